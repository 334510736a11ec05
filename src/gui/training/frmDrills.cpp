/*
 * Runs the strategy drills dialog: a felt with the player's two cards and the dealer's up card,
 * five action buttons, a 5 x 5 matrix of the play made against the play expected, and a choice of
 * drill style. DrillSession keeps the hand, the counts and the matrix. The dialog passes Deal,
 * Answer, Hint and style changes to it, then redraws through PaintFelt and ShowCounters. Whether
 * an answer is right comes from the Checker handed in, and AskAtEnd, ConfirmNewDrill, Answered and
 * HintFor are callbacks the owner may replace. checking_ stops a second Answer or Hint from
 * starting while one of those callbacks is still running.
 */
#include "gui/training/frmDrills.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "core/shell/theGame.h"
#include "core/training/TrainingHistory.h"
#include "gui/cards/CardSurface.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/common/LocaleNumbers.h"
#include "gui/training/TrainingNumbers.h"

namespace {

// Gives the session's accuracy as a localized percent with two decimals, or an em dash when the
// session has no accuracy to give.
QString AccuracyText(const DrillSession& session)
{
    const std::optional<double> a = session.Accuracy();
    // None right reads "0%", not "0.00%".
    return a ? LocalPercent(*a, *a == 0 ? 0 : 2) : QStringLiteral("\u2014");
}

// Used in the question ConfirmNewDrill asks; a value not in the switch gives an empty name.
QString StyleName(DrillStyle style)
{
    switch (style) {
    case DrillStyle::Ordered: return QCoreApplication::translate("frmDrills", "Ordered");
    case DrillStyle::Random: return QCoreApplication::translate("frmDrills", "Random");
    case DrillStyle::AllHands: return QCoreApplication::translate("frmDrills", "All hands");
    case DrillStyle::WeakSpots: return QCoreApplication::translate("frmDrills", "My weak spots");
    case DrillStyle::IndexPlays: return QCoreApplication::translate("frmDrills", "Index plays");
    }
    return {};
}

// Felt, panel and matrix-diagonal colours; the diagonal marks cells where the play made equals the
// play expected.
const QColor FeltGreen(0, 128, 0);
const QColor DarkPanel(0, 96, 0);
const QColor Diagonal(192, 255, 192);

constexpr QSize FeltSize(320, 146);
// Top-left corners of the cards, in the order of session_->Cards(): the two hand cards under "Your
// Hand", then the up card under "Dealer".
constexpr QPoint CardPlaces[3] = {{13, 33}, {94, 33}, {231, 33}};

// Makes a white-text label at a fixed place; the parent widget owns it and deletes it.
QLabel* WhiteText(QWidget* parent, const QString& text, QRect at, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(at);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

// The session starts in Ordered style, which matches the radio button Build checks. Build has to
// run before RegisterSurface because it creates felt_; the deck is then initialized for that
// surface.
frmDrills::frmDrills(QtCardLibrary& cards, std::string strategyName, Checker check, RandomSource& rng,
                     DrillWeakSpots* weakSpots, QWidget* parent)
    : QDialog(parent), cards_(cards), check_(std::move(check)),
      session_(std::make_unique<DrillSession>(DrillStyle::Ordered, rng, weakSpots))
{
    setObjectName(QStringLiteral("frmDrills"));
    setWindowTitle(tr("Strategy Drills"));
    setModal(true);
    Build(strategyName);
    feltId_ = cards_.RegisterSurface(&felt_->Surface());
    cards_.InitializeDeck(feltId_);
    // Default end-of-drill question. The "mistakes" button exists only when some hand was missed;
    // Close, Escape or the window's close button give 0.
    AskAtEnd = [this](const QString& summary, bool anyMissed) {
        QMessageBox box(QMessageBox::Information, tr("Strategy Drills"), summary, QMessageBox::NoButton, this);
        QPushButton* again = box.addButton(tr("Start &Again"), QMessageBox::AcceptRole);
        QPushButton* missed = anyMissed ? box.addButton(tr("Drill &My Mistakes"), QMessageBox::AcceptRole) : nullptr;
        box.addButton(tr("&Close"), QMessageBox::RejectRole);
        box.exec();
        if (box.clickedButton() == again) return 1;
        if (missed != nullptr && box.clickedButton() == missed) return 2;
        return 0;
    };
    // Default confirmation: true only for Yes.
    ConfirmNewDrill = [this](const QString& question) {
        return QMessageBox::question(this, tr("Attention"), question) == QMessageBox::Yes;
    };
    ShowCounters();
}

// The library was given a pointer to the felt's surface, which is destroyed along with this
// dialog's children.
frmDrills::~frmDrills() { cards_.UnregisterSurface(feltId_); }

// Lays out every widget at fixed pixel positions. The first fixed size is a starting point: the
// end of this method widens the window if translated button captions need more room.
void frmDrills::Build(const std::string& strategyName)
{
    setFixedSize(572, 348);

    auto* intro = new QLabel(tr("Practice your currently selected Basic Strategy...Select \"Random\" or \"Ordered\" and then begin..."), this);
    intro->setObjectName(QStringLiteral("lblCaption"));
    intro->setWordWrap(true);
    intro->setGeometry(8, 4, 556, 30);

    felt_ = new CardSurfaceWidget(FeltSize, this);
    felt_->setObjectName(QStringLiteral("picFelt"));
    felt_->move(8, 38);
    felt_->Surface().SetBackground(FeltGreen);
    felt_->Surface().Clear();
    // PaintFelt redraws the cards whenever the felt sends its painting signal.
    connect(felt_, &CardSurfaceWidget::painting, this, &frmDrills::PaintFelt);
    // The felt holds the focus, so Space and Enter deal rather than press a button.
    felt_->setFocusPolicy(Qt::StrongFocus);
    WhiteText(felt_, tr("Your Hand"), QRect(13, 10, 120, 16), true);
    WhiteText(felt_, tr("Dealer"), QRect(231, 10, 80, 16), true);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("fraPanel"));
    panel->setGeometry(336, 38, 228, 214);
    panel->setAutoFillBackground(true);
    QPalette pp = panel->palette();
    pp.setColor(QPalette::Window, DarkPanel);
    panel->setPalette(pp);

    WhiteText(panel, tr("Current Strategy:"), QRect(6, 4, 216, 15));
    // The name on a line of its own: ready strategies have long, telling names.
    const QString fileName = QString::fromStdString(FileNameFromPath(strategyName));
    auto* name = WhiteText(panel, fileName, QRect(6, 20, 216, 15));
    // Long names are shortened in the middle to fit 216 pixels; the tooltip keeps the full path.
    name->setText(name->fontMetrics().elidedText(fileName, Qt::ElideMiddle, 216));
    name->setObjectName(QStringLiteral("lblStrategy"));
    name->setToolTip(QString::fromStdString(strategyName));
    // Captions are as wide as their words; the figures stand after them.
    QLabel* played = WhiteText(panel, tr("Hands Played:"), QRect(6, 38, 100, 15));
    // The caption is at least 100 pixels wide. Its figure starts at x = 106, or 6 pixels past the
    // caption's right edge if the caption is wider.
    played->resize(std::max(100, played->sizeHint().width()), 15);
    handsPlayed_ = WhiteText(panel, QStringLiteral("0"), QRect(std::max(106, played->geometry().right() + 6), 38, 60, 15));
    handsPlayed_->setObjectName(QStringLiteral("lblHandsPlayed"));

    const char* columns[5] = {"H", "S", "D", "P", "R"};
    const QString rows[5] = {tr("Hits:"), tr("Stand:"), tr("Double:"), tr("Split:"), tr("Surrender:")};
    constexpr int top = 56, h = 20;
    int captions = 68;
    // Caption column width: at least 68 pixels, or the widest row caption plus 2.
    for (const QString& r : rows) captions = std::max(captions, QFontMetrics(panel->font()).horizontalAdvance(r) + 2);
    // Longer captions narrow the matrix's cells.
    const int left = 8 + captions, step = std::min(29, (panel->width() - 6 - left) / 5), w = step - 1;
    for (int c = 0; c < 5; ++c) {
        auto* cap = WhiteText(panel, QString::fromLatin1(columns[c]), QRect(left + c * step, top, w, 14), true);
        cap->setAlignment(Qt::AlignCenter);
    }
    // Row r is the play made and column c the play expected, both in H, S, D, P, R order;
    // MatrixCell(played, expected) reads cells_ the same way.
    for (int r = 0; r < 5; ++r) {
        WhiteText(panel, rows[r], QRect(6, top + 16 + r * 22, captions, h));
        for (int c = 0; c < 5; ++c) {
            auto* cell = new QLabel(QStringLiteral("0"), panel);
            cell->setObjectName(QStringLiteral("lblMatrix%1%2").arg(r).arg(c));
            cell->setGeometry(left + c * step, top + 16 + r * 22, w, h);
            cell->setAlignment(Qt::AlignCenter);
            cell->setFrameShape(QFrame::Box);
            cell->setAutoFillBackground(true);
            QPalette cp = cell->palette();
            cp.setColor(QPalette::Window, r == c ? Diagonal : QColor(Qt::white));
            cp.setColor(QPalette::WindowText, Qt::black);
            cell->setPalette(cp);
            cells_[r][c] = cell;
        }
    }
    auto* line = new QFrame(panel);
    line->setGeometry(6, 186, 216, 2);
    line->setFrameShape(QFrame::HLine);
    QPalette lp = line->palette();
    lp.setColor(QPalette::WindowText, Qt::white);
    line->setPalette(lp);
    QLabel* accuracy = WhiteText(panel, tr("Accuracy:"), QRect(6, 192, 80, 16), true);
    accuracy->resize(std::max(80, accuracy->sizeHint().width()), 16);
    accuracy_ = WhiteText(panel, QString(), QRect(std::max(90, accuracy->geometry().right() + 6), 192, 100, 16), true);
    accuracy_->setObjectName(QStringLiteral("lblAccuracy"));

    // Each button's id is its DrillStyle value, so button(int(style)) and idClicked convert
    // directly between buttons and styles.
    styles_ = new QButtonGroup(this);
    const struct { QString caption; DrillStyle style; const char* name; int x; int y; } styleButtons[] = {
        {tr("&Ordered"), DrillStyle::Ordered, "optOrdered", 12, 192},
        {tr("R&andom"), DrillStyle::Random, "optRandom", 12, 216},
        {tr("All ha&nds"), DrillStyle::AllHands, "optAllHands", 150, 192},
        {tr("My &weak spots"), DrillStyle::WeakSpots, "optWeakSpots", 150, 216},
        {tr("Inde&x plays"), DrillStyle::IndexPlays, "optIndexPlays", 12, 240},
    };
    for (const auto& s : styleButtons) {
        auto* b = new QRadioButton(s.caption, this);
        b->setObjectName(QString::fromLatin1(s.name));
        b->setGeometry(s.x, s.y, 170, 20);
        b->setFocusPolicy(Qt::TabFocus);
        styles_->addButton(b, static_cast<int>(s.style));
    }
    styles_->button(static_cast<int>(DrillStyle::Ordered))->setChecked(true);
    // Index plays stays disabled until SetIndexHands supplies hands. Its width is cut to 120 so it
    // ends at x = 132, clear of the Hint button at x = 150 on the same row.
    styles_->button(static_cast<int>(DrillStyle::IndexPlays))->setEnabled(false);
    styles_->button(static_cast<int>(DrillStyle::IndexPlays))->setGeometry(12, 240, 120, 20);
    // On the felt's bottom line; empty unless the current hand carries a true count.
    trueCount_ = WhiteText(felt_, QString(), QRect(13, 130, 300, 15), true);
    trueCount_->setObjectName(QStringLiteral("lblTrueCount"));
    connect(styles_, &QButtonGroup::idClicked, this, [this](int id) { ChangeStyle(static_cast<DrillStyle>(id)); });

    // The numbers in this note come from the session and weak-spot constants. The note is shown
    // only while the style is My weak spots (see ChangeStyle).
    styleNote_ = new QLabel(tr(
        "A hand you miss comes back as the %1th hand after it, until you answer it right at once. "
        "Hands missed in earlier drills weigh 1 + %2 a miss (at most %3) against 1 for each other hand of %4; "
        "every 5th hand is drawn at random.")
        .arg(DrillSession::ReturnAfter).arg(DrillWeakSpots::MissWeight).arg(DrillWeakSpots::MaxWeight + 1).arg(330), this);
    styleNote_->setObjectName(QStringLiteral("lblStyleNote"));
    styleNote_->setWordWrap(true);
    QFont nf = styleNote_->font();
    nf.setPointSizeF(nf.pointSizeF() * 0.85);
    styleNote_->setFont(nf);
    styleNote_->setGeometry(12, 264, 552, 36);
    styleNote_->setVisible(false);

    const struct { QString caption; char action; const char* name; } buttons[] = {
        // One mnemonic each: Alt with a letter shared by two buttons only moves the focus.
        {tr("&Hit"), 'H', "cmdHit"}, {tr("S&tand"), 'S', "cmdStand"}, {tr("&Double"), 'D', "cmdDouble"},
        {tr("S&plit"), 'P', "cmdSplit"}, {tr("Su&rrender"), 'R', "cmdSurrender"},
    };
    // actions_ follows the order of buttons[]. Button() indexes it with DrillActionIndex, so this
    // order has to agree with that index.
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(buttons[i].caption, this);
        b->setObjectName(QString::fromLatin1(buttons[i].name));
        // Not auto-default and focused only by Tab, so clicking a button leaves the focus where it
        // was and Enter is not taken as a button press; keyPressEvent turns Enter into Deal.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        const char action = buttons[i].action;
        connect(b, &QPushButton::clicked, this, [this, action] { Answer(action); });
        actions_[static_cast<std::size_t>(i)] = b;
    }
    hint_ = new QPushButton(tr("H&int (F2)"), this);
    hint_->setObjectName(QStringLiteral("cmdHint"));
    hint_->setGeometry(150, 238, 90, 22);
    hint_->setAutoDefault(false);
    hint_->setFocusPolicy(Qt::TabFocus);
    hint_->setToolTip(tr("The right play for this hand; the hand then no longer counts as right at the first answer"));
    connect(hint_, &QPushButton::clicked, this, &frmDrills::Hint);
    deal_ = new QPushButton(tr("D&eal"), this);
    deal_->setObjectName(QStringLiteral("cmdDeal"));
    deal_->setAutoDefault(false);
    connect(deal_, &QPushButton::clicked, this, &frmDrills::Deal);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // The buttons as wide as their captions need: a longer language widens them, and the window if it must.
    const QFontMetrics fm(font());
    // Width of a caption with its '&' mnemonic marker removed, plus padding.
    const auto need = [&](const QPushButton* b, int padding) { return fm.horizontalAdvance(b->text().remove(QLatin1Char('&'))) + padding; };
    int a = 66;
    for (const QPushButton* b : actions_) a = std::max(a, need(b, 10));
    // With the default a = 66: start = 8 + 5 * 70 + 4 = 362 and d = max(192 / 2, ...) = 96, so
    // width = 362 + 192 + 18 = 572 and Close ends 8 pixels inside the window.
    const int start = 8 + 5 * (a + 4) + 4;
    const int d = std::max({(572 - 8 - start - 10) / 2, need(deal_, 20), need(close, 20)});
    const int width = std::max(572, start + 2 * d + 10 + 8);
    setFixedSize(width, 348);
    for (int i = 0; i < 5; ++i) actions_[static_cast<std::size_t>(i)]->setGeometry(8 + i * (a + 4), 310, a, 30);
    deal_->setGeometry(start, 310, d, 30);
    close->setGeometry(start + d + 10, 310, d, 30);
}

// Moving between Ordered and Random keeps the drill. Moving to or from All hands, My weak spots or
// Index plays starts a new one, and the player is asked first only if hands have been played. With
// no ConfirmNewDrill set, the answer counts as yes.
void frmDrills::ChangeStyle(DrillStyle style)
{
    const DrillStyle before = session_->Style();
    if (style == before) return;
    const bool ownList = [](DrillStyle a, DrillStyle b) {
        auto own = [](DrillStyle s) { return s == DrillStyle::AllHands || s == DrillStyle::WeakSpots || s == DrillStyle::IndexPlays; };
        return own(a) || own(b);
    }(before, style);
    // A list of its own starts a new drill; the counts so far are not thrown away unasked.
    if (ownList && session_->HandsPlayed() > 0) {
        const QString question = tr("\"%1\" starts a new drill: the matrix, the hands played and the "
                                                "accuracy of this one are cleared.\n\nChange to \"%1\"?").arg(StyleName(style));
        if (!(ConfirmNewDrill ? ConfirmNewDrill(question) : true)) {
            // The button group has already checked the new button, so refusing has to check the
            // old one again.
            styles_->button(static_cast<int>(before))->setChecked(true);
            return;
        }
    }
    const bool wasReady = session_->DrillReady();
    session_->SetStyle(style);
    styleNote_->setVisible(style == DrillStyle::WeakSpots);
    // If the change ends a drill that was in progress, Deal is enabled again and the old cards are
    // cleared from the felt.
    if (wasReady && !session_->DrillReady()) {
        deal_->setEnabled(true);
        felt_->Surface().Clear();
    }
    ShowCounters();
    repaint();
}

// Returns nullptr for a letter that is not an action.
QPushButton* frmDrills::Button(char action) const
{
    const std::optional<PlayerAction> a = ActionOfLetter(action);
    return a ? actions_[static_cast<std::size_t>(DrillActionIndex(*a))] : nullptr;
}

QRadioButton* frmDrills::StyleButton(DrillStyle style) const
{
    // Every button Build adds to styles_ is a QRadioButton.
    return static_cast<QRadioButton*>(styles_->button(static_cast<int>(style)));
}

void frmDrills::Deal()
{
    if (session_->DrillReady() && !session_->Finished()) return; // used once per drill
    // A failed Deal goes to the end-of-drill summary instead of showing a hand. A successful one
    // disables Deal and starts timing how long the hand takes to answer.
    if (!session_->Deal()) {
        AtEnd();
        return;
    }
    deal_->setEnabled(false);
    handShown_.start();
    PaintFelt();
    ShowCounters();
    repaint();
}

// Maps the letter to a play, asks check_ whether it is right, and scores it in the session.
// Invalid input or no active drill only refreshes the counters.
void frmDrills::Answer(char letter)
{
    const std::optional<PlayerAction> action = ActionOfLetter(letter);
    // The assistant's wait runs a local event loop: a second click meanwhile is not an answer.
    if (!action || checking_ || !session_->DrillReady() || session_->Finished()) {
        ShowCounters();
        return;
    }
    checking_ = true;
    // With no checker, the answer counts as wrong and has no expected play.
    Verdict v = check_ ? check_(session_->Cards(), *action) : Verdict{};
    checking_ = false;
    // The hand and style are copied before session_->Answer, which may move on to the next hand;
    // the record must describe the hand that was answered.
    const DrillHand hand = session_->Hand();
    const DrillStyle style = session_->Style();
    const bool next = session_->Answer(*action, v.Right, v.Expected);
    // The time recorded is milliseconds since the hand was shown, or 0 if the timer was never
    // started.
    if (Answered) Answered(DrillRecordOf(style, hand, *action, v.Expected, v.Right, handShown_.isValid() ? handShown_.elapsed() : 0));
    if (next) handShown_.start();
    PaintFelt();
    ShowCounters();
    // Painted now, not when the window system next stirs: after the
    // assistant's wait the queued repaint can sit until the mouse moves.
    repaint();
    if (session_->Finished()) AtEnd();
}

// An empty list disables the Index plays style, and whyNone becomes the tooltip explaining why.
void frmDrills::SetIndexHands(std::vector<DrillHand> hands, const QString& whyNone)
{
    QAbstractButton* b = styles_->button(static_cast<int>(DrillStyle::IndexPlays));
    b->setEnabled(!hands.empty());
    b->setToolTip(hands.empty() ? whyNone : tr("A hand, the up card and a true count: play it by the index plays of your count"));
    session_->SetIndexHands(std::move(hands));
}

// The true count is passed only for hands that carry one. Hinted() is told after the callback
// returns, so the session stops counting this hand as right at the first answer.
void frmDrills::Hint()
{
    if (checking_ || !session_->DrillReady() || session_->Finished()) return;
    const DrillHand& h = session_->Hand();
    checking_ = true;
    if (HintFor) HintFor(session_->Cards(), h.Counted ? std::optional<int>(h.TrueCount) : std::nullopt);
    checking_ = false;
    session_->Hinted();
    ShowCounters();
}

// Shows the totals and acts on the choice: 0, or no AskAtEnd set, leaves the drill finished. 2
// restarts with the missed hands and 1 restarts with an empty list. Deal is then enabled to begin
// the new drill.
void frmDrills::AtEnd()
{
    const auto& s = *session_;
    const QString summary = tr("You have played every hand of this drill.\n\nHands played: %1\nWrong answers: %2\nAccuracy: %3\n\n%4")
        .arg(LocalNumber(s.HandsPlayed(), 0), LocalNumber(s.DrillErrors(), 0), AccuracyText(s),
             s.MissedHands().empty() ? tr("Every hand was answered right the first time.")
                                     : tr("%n hand(s) were answered wrong at least once.", nullptr, static_cast<int>(s.MissedHands().size())));
    const int choice = AskAtEnd ? AskAtEnd(summary, !s.MissedHands().empty()) : 0;
    if (choice == 0) return;
    session_->Restart(choice == 2 ? s.MissedHands() : std::vector<DrillHand>{});
    felt_->Surface().Clear();
    deal_->setEnabled(true);
    ShowCounters();
}

// Nothing is drawn until a drill is ready. Repaint requests are held while the surface is cleared
// and all three cards are drawn, then one update shows them together.
void frmDrills::PaintFelt()
{
    if (!session_->DrillReady()) return;
    felt_->Surface().SetRepaintRequestsHeld(true);
    felt_->Surface().Clear();
    for (int i = 0; i < 3; ++i) {
        const cCard& c = session_->Cards()[static_cast<std::size_t>(i)];
        cards_.SetCardStatus(c.Absolute(), 1);
        cards_.DrawCard(feltId_, c.Absolute(), CardPlaces[i].x(), CardPlaces[i].y());
    }
    felt_->Surface().SetRepaintRequestsHeld(false);
    felt_->update();
}

// Refreshes every label from the session. The true count appears only for a counted hand in an
// active drill, with a plus sign only when positive: 3 shows "+3", 0 shows "0".
void frmDrills::ShowCounters()
{
    const DrillHand& h = session_->Hand();
    const bool counted = session_->DrillReady() && !session_->Finished() && h.Counted;
    trueCount_->setText(counted ? tr("True count: %1").arg(h.TrueCount > 0 ? QStringLiteral("+") + LocalNumber(h.TrueCount, 0) : LocalNumber(h.TrueCount, 0))
                                : QString());
    handsPlayed_->setText(LocalNumber(session_->HandsPlayed(), 0));
    accuracy_->setText(AccuracyText(*session_));
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) cells_[r][c]->setText(QString::number(session_->Matrix(r, c)));
}

// Keys with Ctrl, Alt or Meta go to QDialog so Alt mnemonics still work. U is a second key for
// surrender. Space and Enter deal only while Deal is enabled, and every other key goes to QDialog,
// so Escape still closes the dialog.
void frmDrills::keyPressEvent(QKeyEvent* e)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QDialog::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_H: Answer('H'); return;
    case Qt::Key_S: Answer('S'); return;
    case Qt::Key_D: Answer('D'); return;
    case Qt::Key_P: Answer('P'); return;
    case Qt::Key_R: case Qt::Key_U: Answer('R'); return;
    case Qt::Key_F2: Hint(); return;
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Space:
        if (deal_->isEnabled()) Deal();
        return;
    default: QDialog::keyPressEvent(e);
    }
}
