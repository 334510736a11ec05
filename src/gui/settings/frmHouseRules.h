#pragma once
#include <optional>
#include <array>
#include <atomic>
#include <memory>
#include <vector>

#include <QPointer>

#include "core/rules/HouseRules.h"
#include "core/settings/HouseRuleSettings.h"
#include "core/training/exact/RuleWorth.h"
#include "gui/common/DialogFrame.h"
#include "gui/common/OffThreadWork.h"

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
    ~frmHouseRules() override;

    // The groups from top to bottom; each group's options from index 1.
    std::array<QGroupBox*, 5> fraGroup{};
    std::array<std::vector<QRadioButton*>, 5> optRule{};
    QGroupBox* fraGeneral = nullptr;
    std::array<QCheckBox*, 11> chkRule{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    // Says that some rules wait for the next deal; shown while a hand is in play.
    QLabel* lblNextDeal = nullptr;
    // The house edge of the generated tables under the rules as ticked, worked out off the window's thread.
    QLabel* lblHouseEdge = nullptr;

    // Sets the rules of a common shoe game; the split base stays as shown.
    QPushButton* cmdCommonRules = nullptr;
    // Beside each option and each check: the change in house edge if the player flipped it,
    // in the order of exact::kRuleChoiceTexts (options of the groups, then the checks). Empty
    // beside a chosen option.
    std::array<QLabel*, 24> lblWorth{};
    // With "Deal Hole Card Face Up" ticked: the edge of best play that uses the hole card.
    QLabel* lblHoleCardEdge = nullptr;

    // True while an edge is being worked out (for tests).
    bool EdgePending() const { return edge_.Busy(); }
    // True while the rules' worths are being worked out (for tests).
    bool WorthsPending() const { return worths_.Busy(); }

    // What a flip is worth as the window shows it: "+0.52 %", "−0.08 %", "0.00 %", a thin space before the
    // sign, the figure in the system's number format ("+0,52 %" under German).
    static QString WorthText(double percentPoints);
    // The house edge line under the buttons; "…" while it is being worked out.
    static QString HouseEdgeText(std::optional<double> edgePercent);

    // What each worth computation needs: the rules, where to hand each figure, a stop flag.
    struct WorthJob {
        HouseRules Rules;
        int Generation = 0;
        QPointer<frmHouseRules> Window;
        std::shared_ptr<std::atomic<bool>> Cancel;
    };

private:
    void OK();
    void CommonRules();
    HouseRulesForm Form() const;
    // A rule changed: work out its edge and the worths; a newer change supersedes one not yet shown.
    void RequestEdge();
    void TakeWorth(int generation, const exact::RuleWorth& worth);
    static bool ComputeWorths(const WorthJob& job);

    OffThreadWork<HouseRules, double> edge_;
    OffThreadWork<WorthJob, bool> worths_;
    int generation_ = 0;
    std::shared_ptr<std::atomic<bool>> cancel_;
    bool holeCardTicked_ = false;

    GameState& game_;
};
