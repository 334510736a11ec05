#pragma once
#include <array>

#include "core/cards/CardLibrary.h"
#include "core/settings/GameOptions.h"
#include "gui/common/DialogFrame.h"

class CardSurfaceWidget;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QtCardLibrary;
struct GameState;

// Game options: decks, speed, shuffle point, table limits, the card back,
// sound and tough hands. The steps behind it are the core's.
class frmGameOptions : public SettingsDialog {
    Q_OBJECT
public:
    // `fitsPercent`: the largest table size the screen gives (0: not known).
    frmGameOptions(GameState& game, QtCardLibrary& cards, QWidget* parent = nullptr, int fitsPercent = 0);
    ~frmGameOptions() override;

    CardSurfaceWidget* picBacks = nullptr;
    std::array<QRadioButton*, 6> optBack{};
    QComboBox* cboDecks = nullptr;
    QComboBox* cboSpeed = nullptr;
    QComboBox* cboShufflePoint = nullptr;
    QLineEdit* txtTableMin = nullptr;
    QLineEdit* txtTableMax = nullptr;
    QCheckBox* chkSound = nullptr;
    QCheckBox* chkToughHands = nullptr;
    QCheckBox* chkHandTotals = nullptr;
    QCheckBox* chkPlayCost = nullptr;
    QCheckBox* chkIndexPlays = nullptr;
    QComboBox* cboTableSize = nullptr;
    QComboBox* cboAfterRound = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void PaintBacks();
    void OK();

    GameState& game_;
    QtCardLibrary& cards_;
    SurfaceId backsId_ = 0;
};
