/*
 * Declares the flash-card dialog, which owns a FlashCardSession and privately implements
 * FlashCardsView, so the session-facing callbacks are reachable only through a FlashCardsView
 * reference and not through the dialog's own interface. The public accessors and widget pointers
 * let outside code drive the session, the timer and each control directly.
 */
#pragma once
#include <QDialog>
#include <QTimer>
#include <memory>

#include "core/training/FlashCards.h"

class CardSurfaceWidget;
class DeckStatusWidget;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QtCardLibrary;
struct GameState;

// The "Flash Cards" window: the face of FlashCardSession, with a timer for
// the automatic flips and the check mode below the panel.
class frmFlashCards : public QDialog, private FlashCardsView {
    Q_OBJECT
public:
    // The game state and card library are held below by reference, not copied, so both must
    // outlive the dialog.
    frmFlashCards(GameState& game, QtCardLibrary& cards, FlashScore& runScore, QWidget* parent = nullptr);
    ~frmFlashCards() override;

    // Dereferences session_ without a check, so it is only valid while session_ holds a session.
    FlashCardSession& Session() { return *session_; }
    QTimer& Timer() { return timer_; }
    CardSurfaceWidget* FlashArea() const { return picFlash_; }

    void Flip();
    void Answer();
    void ToggleCheck();

    // Each control pointer starts null and is only usable once the dialog has created that widget.
    QLabel* lblText = nullptr;
    QLabel* lblRunningCount = nullptr;
    QLabel* lblTrueCount = nullptr;
    QLabel* lblSystem = nullptr;
    QLabel* lblDecks = nullptr;
    DeckStatusWidget* picDeckStatus = nullptr;
    QPushButton* cmdFlip = nullptr;
    QPushButton* cmdPause = nullptr;
    QPushButton* cmdShowCount = nullptr;
    QPushButton* cmdClose = nullptr;
    QComboBox* cboRunLength = nullptr;
    QCheckBox* chkAskTrue = nullptr;
    QPushButton* cmdCheck = nullptr;
    QLineEdit* txtRunning = nullptr;
    QLineEdit* txtTrue = nullptr;
    QPushButton* cmdAnswer = nullptr;
    QLabel* lblAsk = nullptr;
    QLabel* lblResult = nullptr;
    QLabel* lblScore = nullptr;

    // Run lengths offered in the check mode; 0 is the rest of the shoe.
    static constexpr int RunLengths[6] = {4, 8, 12, 20, 52, 0};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // These two override FlashCardsView; being private, they are called only through a base-class
    // reference or pointer.
    void ClearFlashArea() override;
    void DrawDeckStatus(int percent) override;
    void Sync();
    // Template member, so its definition has to be visible wherever it is instantiated.
    template <typename F> void Trapped(const char* where, F&& body);

    GameState& game_;
    QtCardLibrary& cards_;
    CardSurfaceWidget* picFlash_ = nullptr;
    // Zero until a surface id is assigned to the flash area.
    SurfaceId flashId_ = 0;
    std::unique_ptr<FlashCardSession> session_;
    QTimer timer_;
};
