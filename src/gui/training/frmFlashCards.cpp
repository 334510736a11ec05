/*
 * Runs flash-card count practice: cards flipped onto a green surface, a panel with the running
 * count, true count, system and decks, and a "check my count" mode where the player types the
 * count at the end of a run. FlashCardSession holds the state and rules, and this dialog is its
 * FlashCardsView. Each menu, button, timer tick and key is passed to the session, mostly through
 * Trapped, which reports exceptions and then calls Sync to copy captions, enabled states and the
 * flip interval back onto the widgets. The session is created after the flash surface is
 * registered and destroyed before it is unregistered.
 */
#include "gui/training/frmFlashCards.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "core/shell/theGameShared.h"
#include "core/table/GameState.h"
#include "gui/cards/CardSurface.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/cards/DeckStatusWidget.h"
#include "gui/common/CoreText.h"
#include "gui/common/LocaleNumbers.h"
#include "gui/training/TrainingNumbers.h"

namespace {

// Pixel size of the flash surface; also sets the width of the text above it.
constexpr int kFlashWidth = 334, kFlashHeight = 114;

// White text for the green panel, with an optional object name.
QLabel* panelText(const QString& text, QWidget* parent, const char* name = nullptr)
{
    auto* l = new QLabel(text, parent);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

// Only std::exception is caught. The timer is stopped first so a failing tick does not fire again,
// and Sync runs whether or not the body threw.
template <typename F> void frmFlashCards::Trapped(const char* where, F&& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        timer_.stop();
        ReportError(game_, where, e);
    }
    Sync();
}

// A fixed-size dialog whose frame has only a title and a close button.
frmFlashCards::frmFlashCards(GameState& game, QtCardLibrary& cards, FlashScore& runScore, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      game_(game), cards_(cards)
{
    setObjectName(QStringLiteral("frmFlashCards"));
    setWindowTitle(CoreText(FlashCardSession::Title));
    setModal(true);

    auto* menus = new QMenuBar(this);
    QMenu* flip = menus->addMenu(tr("Flip "));
    flip->setObjectName(QStringLiteral("mnuFlip"));
    for (int n = 1; n <= 4; ++n) {
        QAction* a = flip->addAction(tr("Flip &%1").arg(n));
        a->setObjectName(QStringLiteral("mnuFlip%1").arg(n));
        connect(a, &QAction::triggered, this, [this, n] { Trapped("frmFlashCards.mnuFlip", [&] { session_->SetFlipCount(n); }); });
    }
    QMenu* autoFlip = menus->addMenu(CoreText(FlashCardSession::AutoFlipCaption));
    autoFlip->setObjectName(QStringLiteral("mnuAutoFlip"));
    for (int ms : FlashCardSession::Intervals) {
        // Intervals are in milliseconds and shown as seconds with one decimal: 1500 shows "1.5
        // Sec".
        QAction* a = autoFlip->addAction(tr("%1 Sec").arg(LocalNumber(ms / 1000.0, 1)));
        a->setObjectName(QStringLiteral("mnuAutoFlip%1").arg(ms));
        connect(a, &QAction::triggered, this, [this, ms] { Trapped("frmFlashCards.mnuAutoFlip", [&] { session_->SetAutoFlip(ms); }); });
    }

    lblText = new QLabel(CoreText(FlashCardSession::Text), this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setWordWrap(true);

    picFlash_ = new CardSurfaceWidget(QSize(kFlashWidth, kFlashHeight), this);
    picFlash_->setObjectName(QStringLiteral("picFlash"));
    picFlash_->setFixedSize(kFlashWidth, kFlashHeight);
    // The surface is matched to the screen's pixel ratio before anything is drawn on it.
    picFlash_->Surface().SetDevicePixelRatio(devicePixelRatioF());
    picFlash_->Surface().SetBackground(QColor(0, 128, 0));
    picFlash_->Surface().Clear();
    // Registered here because the session, created near the end of the constructor, draws to this
    // id.
    flashId_ = cards_.RegisterSurface(&picFlash_->Surface());

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("picPanel"));
    panel->setAutoFillBackground(true);
    QPalette pp = panel->palette();
    pp.setColor(QPalette::Window, QColor(0, 128, 0));
    panel->setPalette(pp);
    panel->setFixedHeight(kFlashHeight);
    auto* pg = new QGridLayout(panel);
    pg->setContentsMargins(10, 8, 10, 8);
    pg->setVerticalSpacing(3);
    lblRunningCount = panelText(QString(), panel, "lblRunningCount");
    lblTrueCount = panelText(QString(), panel, "lblTrueCount");
    lblSystem = panelText(QString(), panel, "lblSystem");
    lblDecks = panelText(QString(), panel, "lblDecks");
    QFont bold = lblRunningCount->font();
    bold.setBold(true);
    for (QLabel* l : {lblRunningCount, lblTrueCount}) l->setFont(bold);
    pg->addWidget(panelText(tr("Running Count:"), panel), 0, 0);
    pg->addWidget(lblRunningCount, 0, 1);
    pg->addWidget(panelText(tr("True Count:"), panel), 1, 0);
    pg->addWidget(lblTrueCount, 1, 1);
    pg->addWidget(panelText(tr("System:"), panel), 2, 0);
    pg->addWidget(lblSystem, 2, 1);
    pg->addWidget(panelText(tr("Decks:"), panel), 3, 0);
    pg->addWidget(lblDecks, 3, 1);
    pg->addWidget(panelText(tr("Cards Left..."), panel), 4, 0);
    picDeckStatus = new DeckStatusWidget(panel);
    picDeckStatus->setObjectName(QStringLiteral("picDeckStatus"));
    pg->addWidget(picDeckStatus, 4, 1);
    pg->setColumnMinimumWidth(1, 130);

    auto button = [this](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    cmdFlip = button(tr("&Flip"), "cmdFlip");
    cmdPause = button(CoreText(FlashCardSession::PauseCaption), "cmdPause");
    cmdShowCount = button(CoreText(FlashCardSession::ShowCountCaption), "cmdShowCount");
    cmdClose = button(tr("&Close"), "cmdClose");
    connect(cmdFlip, &QPushButton::clicked, this, [this] { Flip(); });
    connect(cmdPause, &QPushButton::clicked, this, [this] { Trapped("frmFlashCards.cmdPause", [&] { session_->PauseClicked(); }); });
    connect(cmdShowCount, &QPushButton::clicked, this, [this] { Trapped("frmFlashCards.cmdShowCount", [&] { session_->ShowCountClicked(); }); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdFlip, cmdPause, cmdShowCount}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);

    // Check my count: a run of flips, then the count asked.
    cboRunLength = new QComboBox(this);
    cboRunLength->setObjectName(QStringLiteral("cboRunLength"));
    // A run length of 0 means the rest of the shoe. Index 2 is the default choice.
    for (int n : RunLengths)
        cboRunLength->addItem(n == 0 ? tr("Rest of the shoe") : tr("%1 cards").arg(n));
    cboRunLength->setCurrentIndex(2);
    chkAskTrue = new QCheckBox(tr("Ask the &true count too"), this);
    chkAskTrue->setObjectName(QStringLiteral("chkAskTrue"));
    cmdCheck = button(tr("Chec&k My Count"), "cmdCheck");
    connect(cmdCheck, &QPushButton::clicked, this, [this] { ToggleCheck(); });
    lblAsk = new QLabel(tr("Running count:"), this);
    lblAsk->setObjectName(QStringLiteral("lblAsk"));
    txtRunning = new QLineEdit(this);
    txtRunning->setObjectName(QStringLiteral("txtRunning"));
    txtRunning->setMaxLength(6);
    txtRunning->setFixedWidth(60);
    auto* trueCaption = new QLabel(tr("True count:"), this);
    trueCaption->setObjectName(QStringLiteral("lblAskTrue"));
    txtTrue = new QLineEdit(this);
    txtTrue->setObjectName(QStringLiteral("txtTrue"));
    txtTrue->setMaxLength(8);
    txtTrue->setFixedWidth(60);
    cmdAnswer = button(tr("&Answer"), "cmdAnswer");
    connect(cmdAnswer, &QPushButton::clicked, this, [this] { Answer(); });
    connect(txtRunning, &QLineEdit::returnPressed, this, [this] { Answer(); });
    connect(txtTrue, &QLineEdit::returnPressed, this, [this] { Answer(); });
    lblResult = new QLabel(this);
    lblResult->setObjectName(QStringLiteral("lblResult"));
    lblResult->setWordWrap(true);
    lblScore = new QLabel(this);
    lblScore->setObjectName(QStringLiteral("lblScore"));

    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(new QLabel(tr("Run:"), this));
    checkRow->addWidget(cboRunLength);
    checkRow->addWidget(chkAskTrue);
    checkRow->addStretch(1);
    checkRow->addWidget(cmdCheck);
    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(lblAsk);
    answerRow->addWidget(txtRunning);
    answerRow->addWidget(trueCaption);
    answerRow->addWidget(txtTrue);
    answerRow->addWidget(cmdAnswer);
    answerRow->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(picFlash_);
    top->addWidget(panel, 1);
    auto* all = new QVBoxLayout(this);
    all->setMenuBar(menus);
    all->addWidget(lblText);
    all->addLayout(top);
    all->addLayout(buttons);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    all->addWidget(line);
    all->addLayout(checkRow);
    all->addLayout(answerRow);
    all->addWidget(lblResult);
    all->addWidget(lblScore);
    // The dialog takes the layout's size and cannot be resized.
    all->setSizeConstraint(QLayout::SetFixedSize);
    lblText->setFixedWidth(kFlashWidth + 200);

    connect(&timer_, &QTimer::timeout, this, [this] { Trapped("frmFlashCards.tmrFlip", [&] { session_->TimerTick(); }); });

    // The session receives this dialog as its view, the registered flash surface and the score
    // kept for the run.
    session_ = std::make_unique<FlashCardSession>(game_, flashId_, static_cast<FlashCardsView&>(*this), runScore);
    lblSystem->setText(QString::fromStdString(session_->SystemName()));
    lblDecks->setText(LocalNumber(session_->Decks(), 0));

    // Space flips and Enter answers wherever the focus is.
    installEventFilter(this);
    // Filters every child that exists at this point; widgets created later would not get the
    // filter.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    Sync();
}

// The timer stops first so no tick reaches a destroyed session, and the session goes before the
// surface it draws to is unregistered.
frmFlashCards::~frmFlashCards()
{
    timer_.stop();
    session_.reset();
    cards_.UnregisterSurface(flashId_);
}

void frmFlashCards::ClearFlashArea() { picFlash_->Surface().Clear(); }

void frmFlashCards::DrawDeckStatus(int percent)
{
    if (picDeckStatus) picDeckStatus->SetPercent(percent);
}

// If this flip ends a run, the player is prompted, both answer boxes are emptied and the
// running-count box gets the focus.
void frmFlashCards::Flip()
{
    Trapped("frmFlashCards.Flip", [&] { session_->Flip(); });
    if (session_->Asking()) {
        lblResult->setText(session_->AskTrue()
                               ? tr("The run is over: enter the running count and the true count, then press Enter.")
                               : tr("The run is over: enter the running count, then press Enter."));
        txtRunning->clear();
        txtTrue->clear();
        txtRunning->setFocus();
    }
}

// Ignored unless the session is asking for the count. A rejected answer puts the focus back in the
// running-count box; an accepted one puts it on Flip.
void frmFlashCards::Answer()
{
    if (!session_->Asking()) return;
    Trapped("frmFlashCards.Answer", [&] {
        // The core reads the point; the player types his own separator or the point.
        const FlashCheckResult r = session_->Answer(PointFromLocal(txtRunning->text()), PointFromLocal(txtTrue->text()));
        lblResult->setText(CoreText(r.Message));
        if (!r.Accepted) txtRunning->setFocus();
        else cmdFlip->setFocus();
    });
}

// Stops a check in progress, or starts one with the chosen run length and the true-count option.
// The combo index is clamped to 0..5 before RunLengths is indexed.
void frmFlashCards::ToggleCheck()
{
    Trapped("frmFlashCards.cmdCheck", [&] {
        if (session_->Checking()) {
            session_->StopCheck();
            lblResult->clear();
        } else {
            session_->StartCheck(RunLengths[std::clamp(cboRunLength->currentIndex(), 0, 5)], chkAskTrue->isChecked());
            lblResult->setText(tr("Flip the cards and keep the count; the count is asked at the end of the run."));
        }
    });
}

// Copies everything shown from the session; it runs after every Trapped call.
void frmFlashCards::Sync()
{
    const FlashCardSession& s = *session_;
    lblRunningCount->setText(LocalFromPoint(s.RunningCountLabel()));
    lblTrueCount->setText(LocalFromPoint(s.TrueCountLabel()));
    cmdPause->setText(CoreText(s.PauseButtonCaption()));
    cmdPause->setEnabled(s.PauseEnabled());
    cmdShowCount->setText(CoreText(s.ShowButtonCaption()));
    cmdShowCount->setEnabled(s.ShowEnabled());
    cmdFlip->setEnabled(s.FlipEnabled());
    const bool checking = s.Checking();
    cmdCheck->setText(checking ? tr("Stop Chec&king") : tr("Chec&k My Count"));
    cboRunLength->setEnabled(!checking);
    chkAskTrue->setEnabled(!checking);
    const bool asking = s.Asking();
    for (QWidget* w : std::initializer_list<QWidget*>{lblAsk, txtRunning, cmdAnswer}) w->setEnabled(asking);
    txtTrue->setEnabled(asking && s.AskTrue());
    // The true-count caption has no member, so it is looked up by object name.
    if (QWidget* t = findChild<QWidget*>(QStringLiteral("lblAskTrue"))) t->setEnabled(asking && s.AskTrue());
    lblScore->setText(CoreText(s.Score().Text()));
    if (s.TimerRunning()) {
        // The timer is restarted only when it is stopped or its interval has changed, so repeated
        // Syncs do not reset a countdown in progress.
        if (!timer_.isActive() || timer_.interval() != s.FlipInterval()) timer_.start(s.FlipInterval());
    } else {
        timer_.stop();
    }
}

// Key presses on menus are left alone so menu keyboard navigation works, and modified keys pass
// through. Space flips only while no count is asked, and Enter answers only while one is; both are
// consumed either way, so they never press a focused button or reach a text box.
bool frmFlashCards::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && !qobject_cast<QMenu*>(watched)) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return QDialog::eventFilter(watched, event);
        if (k->key() == Qt::Key_Space) {
            if (!session_->Asking()) Flip();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (session_->Asking()) Answer();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Stops auto-flipping as soon as the dialog closes, before it is destroyed.
void frmFlashCards::closeEvent(QCloseEvent* event)
{
    timer_.stop();
    QDialog::closeEvent(event);
}
