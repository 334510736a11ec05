#pragma once
#include <QDialog>
#include <QElapsedTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/cards/CardLibrary.h"
#include "core/table/HistoryPort.h"
#include "core/training/DrillSession.h"

class CardSurfaceWidget;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QtCardLibrary;
class RandomSource;

// The "Strategy Drills" window: a two-card hand against an up card, answered
// with the action buttons and scored in a 5 x 5 matrix. The window only shows
// the session; the check of an answer is handed in.
class frmDrills : public QDialog {
    Q_OBJECT
public:
    // Right or wrong, and the play the strategy called for (none when the check failed).
    struct Verdict {
        bool Right = false;
        std::optional<PlayerAction> Expected;
    };
    using Checker = std::function<Verdict(const std::array<cCard, 3>& cards, PlayerAction action)>;

    frmDrills(QtCardLibrary& cards, std::string strategyName, Checker check, RandomSource& rng,
              DrillWeakSpots* weakSpots, QWidget* parent = nullptr);
    ~frmDrills() override;

    DrillSession& Session() { return *session_; }
    QPushButton* Button(char action) const;
    QPushButton* DealButton() const { return deal_; }
    QRadioButton* StyleButton(DrillStyle style) const;
    QLabel* MatrixCell(int played, int expected) const { return cells_[played][expected]; }
    QLabel* AccuracyLabel() const { return accuracy_; }
    QLabel* HandsPlayedLabel() const { return handsPlayed_; }
    QLabel* StyleNote() const { return styleNote_; }
    CardSurfaceWidget* Felt() const { return felt_; }

    // What to do when the list is used up: shown as a question; tests replace it.
    // Returns 0 to stop, 1 to start again, 2 to drill the hands missed.
    std::function<int(const QString& summary, bool anyMissed)> AskAtEnd;
    // Asked before a change of style throws away the drill so far; true goes on.
    std::function<bool(const QString& question)> ConfirmNewDrill;
    // Told each answer, for the player's history.
    std::function<void(const DrillRecord&)> Answered;

    void Answer(char action);
    void Deal();

    // The index drill's hands (none: the style can't be chosen, with the reason as its tip).
    void SetIndexHands(std::vector<DrillHand> hands, const QString& whyNone = {});
    // Shows the right play for the hand on the felt through HintFor; the hand no longer counts
    // as right at the first answer.
    void Hint();
    std::function<void(const std::array<cCard, 3>& cards, std::optional<int> trueCount)> HintFor;
    QLabel* TrueCountLabel() const { return trueCount_; }
    QPushButton* HintButton() const { return hint_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Build(const std::string& strategyName);
    void PaintFelt();
    void ShowCounters();
    void AtEnd();
    void ChangeStyle(DrillStyle style);

    QtCardLibrary& cards_;
    Checker check_;
    std::unique_ptr<DrillSession> session_;
    CardSurfaceWidget* felt_ = nullptr;
    SurfaceId feltId_ = 0;
    std::array<QPushButton*, 5> actions_{};
    QPushButton* deal_ = nullptr;
    QPushButton* hint_ = nullptr;
    QLabel* trueCount_ = nullptr;
    QButtonGroup* styles_ = nullptr;
    QLabel* handsPlayed_ = nullptr;
    QLabel* accuracy_ = nullptr;
    QLabel* styleNote_ = nullptr;
    QLabel* cells_[5][5] = {};
    bool checking_ = false;
    QElapsedTimer handShown_;
};
