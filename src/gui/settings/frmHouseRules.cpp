/*
 * Builds the house-rules dialog: option groups stacked on the left and general-rule checks on the
 * right, each with a small figure for how much flipping it would change the house edge. The
 * constructor loads the current choices through OpenHouseRules before it connects any toggle, then
 * asks for figures once. Every later change goes through RequestEdge, which hands the rules to two
 * off-thread workers: one for the basic-strategy edge, one for the worth of each rule. Worths come
 * back one by one as queued calls into TakeWorth, which drops any figure from an older request by
 * comparing generations. OK commits through ConfirmHouseRules, and Cancel leaves the game
 * untouched.
 */
#include "gui/settings/frmHouseRules.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/settings/HouseRuleSettings.h"
#include "core/table/GameState.h"
#include "core/table/TableSettings.h"
#include "core/training/exact/HouseEdge.h"
#include "gui/common/LocaleNumbers.h"

namespace {

constexpr int kWidth = 580, kHeight = 425;
constexpr int kRow = 20;
constexpr int kCheckRow = 21;
constexpr int kWorthWidth = 40;
constexpr int kWideWorth = 52;  // a check may be worth ten per cent and more
// Where the checks start in lblWorth and kRuleChoiceTexts: the constructor's running count of
// group options has to end at this value, and 13 plus the 11 checks fills the 24 labels exactly.
constexpr std::size_t kFirstCheck = 13;  // the worths of the checks follow the groups' options

// The texts of the window that the core's tables hold, named here for the translators;
// the window shows them through tr().
[[maybe_unused]] const char* const kWindowTexts[] = {
    QT_TRANSLATE_NOOP("frmHouseRules", "House Rules"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Variations in House Rules greatly affect your play strategy.  Please set the House Rules  below..."),
    QT_TRANSLATE_NOOP("frmHouseRules", "A hand is in play: the hole card and the dealer's peek change from the next deal."),
    QT_TRANSLATE_NOOP("frmHouseRules", "Double Down"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Any Value"),
    QT_TRANSLATE_NOOP("frmHouseRules", "On 9, 10 or 11"),
    QT_TRANSLATE_NOOP("frmHouseRules", "On 10 or 11"),
    QT_TRANSLATE_NOOP("frmHouseRules", "N&umber of Splits"),
    QT_TRANSLATE_NOOP("frmHouseRules", "One"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Two"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Three"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Four"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Split Base"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Based on Value"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Based on Index"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Dealer Peeks"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Under Ace"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Under Ace and 10"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Surrender"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Never"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Late"),
    QT_TRANSLATE_NOOP("frmHouseRules", "&General Rules"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Allow Double Down after splitting"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Allow Double Down on Soft Hands"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Allow Double Down on any number of cards"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Dealer Hits Soft 17"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Allow Resplitting of Aces"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Allow Drawing to Split Aces"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Six Cards Automatic Win"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Player Loses Ties"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Player Automatically Wins on BlackJack"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Deal Hole Card Face Up"),
    QT_TRANSLATE_NOOP("frmHouseRules", "Dealer Takes No Hole Card"),
    QT_TRANSLATE_NOOP("frmHouseRules", "You may double down on any first two cards."),
    QT_TRANSLATE_NOOP("frmHouseRules", "You may double down only when your cards count 9, 10 or 11 with every Ace as 1."),
    QT_TRANSLATE_NOOP("frmHouseRules", "You may double down only when your cards count 10 or 11 with every Ace as 1."),
    QT_TRANSLATE_NOOP("frmHouseRules", "You may split a pair once, into two hands; a pair dealt to a split hand stays."),
    QT_TRANSLATE_NOOP("frmHouseRules", "You may split and split again, up to three hands."),
    QT_TRANSLATE_NOOP("frmHouseRules", "You may split and split again, up to four hands."),
    QT_TRANSLATE_NOOP("frmHouseRules", "You may split and split again, up to five hands."),
    QT_TRANSLATE_NOOP("frmHouseRules", "Any two ten-valued cards, a King and a Jack say, are a pair to split."),
    QT_TRANSLATE_NOOP("frmHouseRules", "Only cards of the same rank are a pair, so a King and a Jack may not be split (splitting tens is never the better play, so the edge stays)."),
    QT_TRANSLATE_NOOP("frmHouseRules", "With a ten up the dealer does not look for a blackjack and his blackjack only counts as a 21 at the end: it takes your doubled and split bets, but any 21 of yours pushes it and, with \"Player Automatically Wins on BlackJack\", your blackjack is paid before it counts, which is why the edge is lower than with \"Under Ace and 10\"."),
    QT_TRANSLATE_NOOP("frmHouseRules", "The dealer looks for a blackjack under an Ace or a ten before you play, so you never double or split into it, but your own blackjack only pushes against his."),
    QT_TRANSLATE_NOOP("frmHouseRules", "You may not give up a hand."),
    QT_TRANSLATE_NOOP("frmHouseRules", "Once the dealer has looked for a blackjack you may give up your first two cards and keep half your bet."),
    QT_TRANSLATE_NOOP("frmHouseRules", "You may double down on a hand made by a split."),
    QT_TRANSLATE_NOOP("frmHouseRules", "You may double down on a hand that holds an Ace."),
    QT_TRANSLATE_NOOP("frmHouseRules", "You may double down on a hand of three or more cards too."),
    QT_TRANSLATE_NOOP("frmHouseRules", "The dealer draws to a soft 17 instead of standing on it, and ends on a better total more often."),
    QT_TRANSLATE_NOOP("frmHouseRules", "Every hand made by splitting Aces may split again when dealt another Ace; without it only the first hand may."),
    QT_TRANSLATE_NOOP("frmHouseRules", "A hand made by splitting Aces may take more than its one card, and double down where doubling after a split is allowed."),
    QT_TRANSLATE_NOOP("frmHouseRules", "A hand that reaches six cards without busting wins at once."),
    QT_TRANSLATE_NOOP("frmHouseRules", "A tie with the dealer loses your bet instead of pushing, your blackjack against his included."),
    QT_TRANSLATE_NOOP("frmHouseRules", "Your blackjack is paid 3 to 2 at once (unless the dealer has already shown his own); without it your blackjack waits for the dealer and only pushes against any 21 of his."),
    QT_TRANSLATE_NOOP("frmHouseRules", "You see both dealer cards before you play; the figure is for best play using the hole card, which the strategy tables cannot hold."),
    QT_TRANSLATE_NOOP("frmHouseRules", "The dealer takes his second card after you play, so nothing is looked at: his blackjack takes your doubled and split bets too, and a surrender comes before he could have one."),
};

// Uses the same "frmHouseRules" context as the QT_TRANSLATE_NOOP entries, so helpers outside the
// class get the same translations as tr().
QString Tr(const char* text) { return QCoreApplication::translate("frmHouseRules", text); }

// Makes one worth figure, smaller than the default font and right-aligned. Its tooltip starts as
// the rule's explanation; TakeWorth later adds the edge to it. The index picks both the object
// name and the explanation.
QLabel* WorthLabel(QWidget* parent, int x, int y, std::size_t index, int width = kWorthWidth)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("lblWorth%1").arg(index));
    l->setGeometry(x, y, width, kRow);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * 0.8);
    l->setFont(f);
    l->setToolTip(Tr(exact::kRuleChoiceTexts[index].Explanation));
    return l;
}

} // namespace

// Rounds to two decimals before choosing the sign, so the sign matches the digits shown. For
// example, 0.523 becomes "+0.52 %", while -0.004 rounds to zero and prints "0.00 %" with no sign.
// Negative figures get a true minus sign in front of the absolute value.
QString frmHouseRules::WorthText(double points)
{
    const double shown = std::round(points * 100.0) / 100.0;
    // A thin space before the per cent sign: the figures share narrow rows with their rules.
    if (shown == 0) return LocalNumber(0, 2) + QStringLiteral("\u2009%");
    return (shown > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + LocalNumber(std::abs(shown), 2) +
           QStringLiteral("\u2009%");
}

// The edge worker is bound to exact::TablesEdge and the worth worker to ComputeWorths. Nothing is
// computed until RequestEdge makes its first request at the end.
frmHouseRules::frmHouseRules(GameState& game, QWidget* parent)
    : SettingsDialog(Tr(HouseRulesText::Caption), QSize(kWidth, kHeight), parent),
      edge_(&exact::TablesEdge), worths_(&frmHouseRules::ComputeWorths), game_(game)
{
    namespace T = HouseRulesText;
    setObjectName(QStringLiteral("frmHouseRules"));
    AddHeading(tr(T::Heading), kWidth - 66);

    // The five groups stacked on the left; two short options share a row.
    int y = 50;
    // Carries the tab chain through every radio button and then into the checks and buttons, in
    // the order they are built.
    QWidget* previous = nullptr;
    // A running index across all groups into lblWorth and kRuleChoiceTexts; options are numbered
    // group after group.
    std::size_t worth = 0;
    for (std::size_t g = 0; g < T::Groups.size(); ++g) {
        const auto& group = T::Groups[g];
        // A group of four options, or the fifth group, puts two options on each row. Rows are
        // rounded up, so 3 or 4 options take 2 rows and the frame is 24 + 2*20 + 6 = 70 high.
        const bool paired = group.Count == 4 || g == 4;
        const int rows = paired ? (group.Count + 1) / 2 : group.Count;
        auto* frame = new QGroupBox(tr(group.Caption), this);
        frame->setObjectName(QStringLiteral("fraGroup%1").arg(g + 1));
        frame->setGeometry(12, y, 204, 24 + rows * kRow + 6);
        for (int i = 0; i < group.Count; ++i) {
            auto* opt = new QRadioButton(tr(group.Options[static_cast<std::size_t>(i)]), frame);
            opt->setObjectName(QStringLiteral("optRule%1_%2").arg(g + 1).arg(i + 1));
            const int col = paired ? i % 2 : 0;
            const int row = paired ? i / 2 : i;
            // A paired option takes a 96-wide half starting at x 6 or 104; otherwise it takes the
            // full 192. The last 40 of that width go to its worth figure, so in column 1 the
            // figure starts at 104 + 96 - 40 = 160.
            const int x = 6 + col * 98, width = paired ? 96 : 192;
            opt->setGeometry(x, 22 + row * kRow, width - kWorthWidth, kRow);
            opt->setToolTip(tr(exact::kRuleChoiceTexts[worth].Explanation));
            lblWorth[worth] = WorthLabel(frame, x + width - kWorthWidth, 22 + row * kRow, worth);
            ++worth;
            if (previous) setTabOrder(previous, opt);
            previous = opt;
            // Position i in optRule[g] is choice i + 1; Form and the loading code below both rely
            // on this offset.
            optRule[g].push_back(opt);
        }
        fraGroup[g] = frame;
        y += frame->height() + 4;
    }

    fraGeneral = new QGroupBox(tr(T::GeneralRules), this);
    fraGeneral->setObjectName(QStringLiteral("fraGeneral"));
    // High enough for eleven check rows: 24 + 11*21 + 8 = 263. The frame is 580 - 238 = 342 wide.
    fraGeneral->setGeometry(226, 50, kWidth - 238, 24 + 11 * kCheckRow + 8);
    for (std::size_t c = 0; c < T::Checks.size(); ++c) {
        auto* chk = new QCheckBox(tr(T::Checks[c].Caption), fraGeneral);
        chk->setObjectName(QStringLiteral("chkRule%1").arg(c));
        const int rowY = 24 + static_cast<int>(c) * kCheckRow;
        // As wide as its caption: the figure, right-aligned, keeps clear of it.
        chk->setGeometry(4, rowY, std::min(chk->sizeHint().width(), fraGeneral->width() - 8 - kWorthWidth), kCheckRow);
        chk->setToolTip(tr(exact::kRuleChoiceTexts[kFirstCheck + c].Explanation));
        // The wider figure sits flush right in the frame: 342 - 4 - 52 = 286.
        lblWorth[kFirstCheck + c] =
            WorthLabel(fraGeneral, fraGeneral->width() - 4 - kWideWorth, rowY, kFirstCheck + c, kWideWorth);
        // Continues the tab chain from the last radio button.
        setTabOrder(previous, chk);
        previous = chk;
        chkRule[c] = chk;
    }

    // QRect::bottom is top + height - 1, so this is 50 + 263 - 1 + 14 = 326.
    const int buttonsY = fraGeneral->geometry().bottom() + 14;
    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(kWidth - 2 * 96 - 12, buttonsY, 90, 28);
    // Enter presses OK. The other two buttons turn auto-default off so focusing them does not take
    // Enter away from OK.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(kWidth - 96 - 12, buttonsY, 90, 28);
    cmdCancel->setAutoDefault(false);
    cmdCommonRules = new QPushButton(tr("Co&mmon Rules"), this);
    cmdCommonRules->setObjectName(QStringLiteral("cmdCommonRules"));
    cmdCommonRules->setGeometry(226, buttonsY, 110, 28);
    cmdCommonRules->setAutoDefault(false);
    cmdCommonRules->setToolTip(tr(
        "The rules of a common shoe game: double down on any two cards, on soft hands and after splitting, up to "
        "four hands, the dealer peeks under an Ace and a ten, no surrender, a blackjack paid at once."));
    connect(cmdCommonRules, &QPushButton::clicked, this, &frmHouseRules::CommonRules);
    setTabOrder(previous, cmdCommonRules);
    setTabOrder(cmdCommonRules, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, &frmHouseRules::OK);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The note fills what is left below the edge lines: 425 - 326 - 72 = 27 high. It shows only
    // when HouseRulesWaitForDeal reports a hand in play.
    lblNextDeal = new QLabel(tr(T::NextDealNote), this);
    lblNextDeal->setObjectName(QStringLiteral("lblNextDeal"));
    lblNextDeal->setWordWrap(true);
    lblNextDeal->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblNextDeal->setGeometry(226, buttonsY + 70, kWidth - 238, kHeight - buttonsY - 72);
    lblNextDeal->setVisible(HouseRulesWaitForDeal(game_));

    // Starts as "…", because the first figure comes from the RequestEdge call at the end.
    lblHouseEdge = new QLabel(HouseEdgeText(std::nullopt), this);
    lblHouseEdge->setObjectName(QStringLiteral("lblHouseEdge"));
    lblHouseEdge->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblHouseEdge->setGeometry(226, buttonsY + 32, kWidth - 238, 18);

    // Stays hidden until RequestEdge finds the face-up hole card ticked.
    lblHoleCardEdge = new QLabel(this);
    lblHoleCardEdge->setObjectName(QStringLiteral("lblHoleCardEdge"));
    lblHoleCardEdge->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblHoleCardEdge->setGeometry(226, buttonsY + 50, kWidth - 238, 18);
    lblHoleCardEdge->setToolTip(tr(exact::RuleExplanation(exact::RuleChoice::HoleCardFaceUp)));
    lblHoleCardEdge->hide();

    // Choices are 1-based, so each must lie between 1 and its group's option count to pick a
    // button. Values are set before any toggled signal is connected, so loading them starts no
    // computation.
    const HouseRulesForm form = OpenHouseRules(game_);
    for (std::size_t g = 0; g < optRule.size(); ++g)
        optRule[g][static_cast<std::size_t>(form.Choices[g] - 1)]->setChecked(true);
    for (std::size_t c = 0; c < chkRule.size(); ++c) chkRule[c]->setChecked(form.Checks[c]);

    // Must exist before the first RequestEdge, which sets and replaces it.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    // Takes the basic-strategy edge back on the window's thread once the worker finishes.
    connect(&edge_, &OffThreadWorkBase::finished, this,
            [this] { lblHouseEdge->setText(HouseEdgeText(edge_.Result())); });
    for (auto& group : optRule)
        for (QRadioButton* opt : group)
            connect(opt, &QRadioButton::toggled, this, [this](bool on) { if (on) RequestEdge(); });
    for (QCheckBox* chk : chkRule) connect(chk, &QCheckBox::toggled, this, [this] { RequestEdge(); });
    RequestEdge();
}

frmHouseRules::~frmHouseRules()
{
    // A computation still running stops soon; its figures go nowhere.
    if (cancel_) *cancel_ = true;
}

// Reads the controls back. A group with no checked button keeps HouseRulesForm's default for that
// group.
HouseRulesForm frmHouseRules::Form() const
{
    HouseRulesForm form;
    for (std::size_t g = 0; g < optRule.size(); ++g)
        for (std::size_t i = 0; i < optRule[g].size(); ++i)
            if (optRule[g][i]->isChecked()) {
                form.Choices[g] = static_cast<int>(i) + 1;
                break;
            }
    for (std::size_t c = 0; c < chkRule.size(); ++c) form.Checks[c] = chkRule[c]->isChecked();
    return form;
}

// Blanks the edge to "…", builds the rules from the game and the form, and queues the edge. It
// then retires the previous worth job and starts a new one.
void frmHouseRules::RequestEdge()
{
    lblHouseEdge->setText(HouseEdgeText(std::nullopt));
    const HouseRules rules = exact::RulesOfForm(game_, Form());
    edge_.Request(rules);

    // The worths of the rules as ticked before supersede those of any earlier ticks.
    *cancel_ = true;
    // The old job still holds the old flag and now sees it set, so it stops; the new job gets its
    // own cleared flag. Sharing one flag would stop the new job too.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    // Figures already queued from older jobs carry a smaller number and are dropped in TakeWorth.
    ++generation_;
    // A chosen group option shows no figure. Every other option, and every check ticked or not,
    // waits with "…" for its worth.
    for (std::size_t i = 0; i < lblWorth.size(); ++i)
        lblWorth[i]->setText(exact::InForce(rules, exact::kRuleChoiceTexts[i].Choice) && !exact::IsCheck(exact::kRuleChoiceTexts[i].Choice)
                                 ? QString()
                                 : QStringLiteral("\u2026"));
    // With no hole card dealt there is nothing to see, so the extra line shows only for face-up
    // without "Dealer Takes No Hole Card".
    holeCardTicked_ = rules.HoleCardFaceUp && !rules.DealerNoHoleCard;
    lblHoleCardEdge->setText(tr("House edge with the hole card seen and used: %1").arg(QStringLiteral("\u2026")));
    lblHoleCardEdge->setVisible(holeCardTicked_);
    worths_.Request(WorthJob{rules, generation_, this, cancel_});
}

// Runs on the worker's thread. It reaches the window only through queued calls and the QPointer,
// never directly. The job's shared pointer keeps the stop flag alive while the raw pointer is in
// use.
bool frmHouseRules::ComputeWorths(const WorthJob& job)
{
    const QPointer<frmHouseRules> window = job.Window;
    const int generation = job.Generation;
    // Each figure is handed to the window thread as soon as it is known.
    return exact::ComputeRuleWorths(
        job.Rules,
        [window, generation](const exact::RuleWorth& worth) {
            // A queued call on the application object runs the lambda on the main thread. There
            // the QPointer is null if the window has been destroyed, so a late figure is simply
            // dropped.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [window, generation, worth] {
                    if (window) window->TakeWorth(generation, worth);
                },
                Qt::QueuedConnection);
        },
        job.Cancel.get(), 2);
}

// Drops figures from a superseded request. Otherwise it updates every label whose entry carries
// the figure's choice, and its tooltip gives the edge after the flip: "flipped" for a check,
// "chosen" for a group option.
void frmHouseRules::TakeWorth(int generation, const exact::RuleWorth& worth)
{
    if (generation != generation_) return;
    for (std::size_t i = 0; i < lblWorth.size(); ++i) {
        if (exact::kRuleChoiceTexts[i].Choice != worth.Choice) continue;
        lblWorth[i]->setText(WorthText(worth.EdgeChange));
        const QString edge = LocalNumber(worth.Edge, 2);
        const QString tip = tr(exact::kRuleChoiceTexts[i].Explanation) + QLatin1Char('\n') +
                            (exact::IsCheck(worth.Choice) ? tr("House edge with it flipped: %1 %").arg(edge)
                                                          : tr("House edge with it chosen: %1 %").arg(edge));
        lblWorth[i]->setToolTip(tip);
    }
    if (worth.Choice == exact::RuleChoice::HoleCardFaceUp && holeCardTicked_) {
        // Ticked, the flip is to ignore the hole card: the edge with it seen is the flipped edge less the change.
        const double seen = worth.Edge - worth.EdgeChange;
        lblHoleCardEdge->setText(tr("House edge with the hole card seen and used: %1")
                                     .arg(WorthText(seen).remove(QLatin1Char('+'))));
    }
}

QString frmHouseRules::HouseEdgeText(std::optional<double> edgePercent)
{
    if (!edgePercent) return tr("House edge with basic strategy: %1").arg(QStringLiteral("\u2026"));
    // Rounded to two decimals first, so 0.4567 shows as 0.46 in the local number format.
    return tr("House edge with basic strategy: %1 %").arg(LocalNumber(std::round(*edgePercent * 100.0) / 100.0, 2));
}

// Starts from the game's settings with the form applied, so exact::CommonRules sees the rules as
// currently shown.
void frmHouseRules::CommonRules()
{
    HouseRuleSettings shown = game_.Rules;
    ApplyHouseRulesForm(shown, Form());
    const HouseRuleSettings common = exact::CommonRules(shown);
    namespace T = HouseRulesText;
    // One request for the whole set: the controls change quietly, then the figures are asked for.
    for (auto& group : optRule)
        for (QRadioButton* opt : group) opt->blockSignals(true);
    // Blocking signals keeps each setChecked from starting its own request; the single RequestEdge
    // runs after the signals are restored.
    for (QCheckBox* chk : chkRule) chk->blockSignals(true);
    for (std::size_t g = 0; g < optRule.size(); ++g) {
        // Reads the group's setting through its member pointer. A value matching no option leaves
        // the whole group unchecked.
        const int choice = common.*T::Groups[g].Field;
        for (std::size_t i = 0; i < optRule[g].size(); ++i) optRule[g][i]->setChecked(static_cast<int>(i) + 1 == choice);
    }
    // A check counts as ticked only when its setting is exactly 1.
    for (std::size_t c = 0; c < chkRule.size(); ++c) chkRule[c]->setChecked(common.*T::Checks[c].Field == 1);
    for (auto& group : optRule)
        for (QRadioButton* opt : group) opt->blockSignals(false);
    for (QCheckBox* chk : chkRule) chk->blockSignals(false);
    RequestEdge();
}

void frmHouseRules::OK()
{
    // Commits the form as shown. Computations still running are not awaited; the destructor's flag
    // stops them.
    ConfirmHouseRules(game_, Form());
    accept();
}
