#pragma once
#include <array>
#include <vector>

#include "gui/settings/DialogFrame.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
struct GameState;

// The house rules: five option groups and eleven general rules. The steps
// behind it are the core's.
class frmHouseRules : public SettingsDialog {
    Q_OBJECT
public:
    explicit frmHouseRules(GameState& game, QWidget* parent = nullptr);

    // The groups from top to bottom; each group's options from index 1.
    std::array<QGroupBox*, 5> fraGroup{};
    std::array<std::vector<QRadioButton*>, 5> optRule{};
    QGroupBox* fraGeneral = nullptr;
    std::array<QCheckBox*, 11> chkRule{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    // Says that some rules wait for the next deal; shown while a hand is in play.
    QLabel* lblNextDeal = nullptr;

private:
    void OK();

    GameState& game_;
};
