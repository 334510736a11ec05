/*
 * Shows one player's kept history as charts, reading and writing it off the GUI thread. Reading
 * runs in two stages: first_ reads what the bankroll-over-rounds chart needs and is drawn at once,
 * then rest_ completes data_ for the other charts, which show "Reading..." meanwhile. write_
 * either exports or clears, and an empty path means clear. Each finished signal lands in
 * TakeFirst, TakeRest or TakeWrite; the first two drop results whose player no longer matches
 * data_.Player, so choosing another player mid-read is safe. ShowState maps data_, loading_ and
 * write_ onto the shown page, the summary and which controls are enabled.
 */
#include "gui/training/frmProgress.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/common/CoreText.h"
#include "gui/common/QtDialogs.h"
#include "gui/common/ReadyFileDialog.h"
#include "gui/training/Charts.h"

using namespace MyProgress;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A gambler's name as he typed it; the house's in the player's language.
QString Name(const HistoryPlayer& p) { return p.Who == HistoryPlayer::Kind::House ? CoreText(Text::House) : Q(PlayerName(p)); }

// In a sentence: "Ann", or "house money".
QString Whose(const HistoryPlayer& p)
{
    // The house's own name is replaced by "house money" when it sits inside a sentence.
    return p.Who == HistoryPlayer::Kind::House ? QCoreApplication::translate("frmProgress", "house money") : Name(p);
}

// A centred, word-wrapped grey label, used for each chart's empty note and for the whole-page
// message.
QLabel* Note(QWidget* parent, int margin)
{
    auto* l = new QLabel(parent);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setMargin(margin);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0x44, 0x44, 0x44));
    l->setPalette(p);
    return l;
}

} // namespace

// The three workers are bound to the static reader and writer functions. If no Dialogs is given,
// the dialog creates and owns a QtDialogs for its messages.
frmProgress::frmProgress(const std::string& folder, const HistoryPlayer& current, Dialogs* dialogs, QWidget* parent)
    : SettingsDialog(CoreText(Text::Caption), QSize(1000, 680), parent), folder_(folder), current_(current),
      first_(&frmProgress::ReadFirst), rest_(&frmProgress::ReadRest), write_(&frmProgress::DoWrite)
{
    setObjectName(QStringLiteral("frmProgress"));
    if (!dialogs) {
        ownDialogs_ = std::make_unique<QtDialogs>(this);
        dialogs = ownDialogs_.get();
    }
    dialogs_ = dialogs;
    AddHeading(CoreText(Text::Heading), 930);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 50, 12, 12);
    v->setSpacing(8);

    auto* top = new QHBoxLayout;
    auto* who = new QLabel(tr("&Player:"), this);
    cboPlayer = new QComboBox(this);
    cboPlayer->setObjectName(QStringLiteral("cboPlayer"));
    cboPlayer->setMinimumWidth(220);
    who->setBuddy(cboPlayer);
    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    top->addWidget(who);
    top->addWidget(cboPlayer);
    top->addSpacing(12);
    top->addWidget(lblSummary, 1);
    v->addLayout(top);

    stkPages = new QStackedWidget(this);
    stkPages->setObjectName(QStringLiteral("stkPages"));
    tabCharts = new QTabWidget(stkPages);
    tabCharts->setObjectName(QStringLiteral("tabCharts"));

    auto* bankroll = new QWidget(tabCharts);
    auto* bv = new QVBoxLayout(bankroll);
    bv->setContentsMargins(4, 4, 4, 4);
    auto* over = new QHBoxLayout;
    over->addStretch(1);
    optOverRounds = new QRadioButton(tr("Over &rounds"), bankroll);
    optOverRounds->setObjectName(QStringLiteral("optOverRounds"));
    optOverDays = new QRadioButton(tr("Over &days"), bankroll);
    optOverDays->setObjectName(QStringLiteral("optOverDays"));
    // Over rounds is the default because it can be drawn from the first stage alone; over days
    // waits for the complete data.
    optOverRounds->setChecked(true);
    over->addWidget(optOverRounds);
    over->addWidget(optOverDays);
    bv->addLayout(over);
    bv->addWidget(ChartPage(chtBankroll, "chtBankroll", QString()), 1);
    // The two radio buttons share a parent and are auto-exclusive, so toggling either one fires
    // this signal and one connection covers both.
    connect(optOverRounds, &QRadioButton::toggled, this, [this] { ShowBankroll(); });
    tabCharts->addTab(bankroll, tr("&Bankroll"));
    tabCharts->addTab(ChartPage(chtDays, "chtDays", QString()), tr("D&ays"));
    tabCharts->addTab(TwoCharts(ChartPage(chtMistakes, "chtMistakes", QString()), ChartPage(chtCostliest, "chtCostliest", QString())),
                      tr("&Mistakes"));
    tabCharts->addTab(TwoCharts(ChartPage(chtDrillAccuracy, "chtDrillAccuracy", QString()),
                                ChartPage(chtDrillSpeed, "chtDrillSpeed", QString())),
                      tr("D&rills"));
    tabCharts->addTab(TwoCharts(ChartPage(chtCountAccuracy, "chtCountAccuracy", QString()),
                                ChartPage(chtCountSpeed, "chtCountSpeed", QString())),
                      tr("Count c&hecks"));
    // Second page of stkPages, shown instead of the charts when nothing is kept, while reading
    // with nothing kept yet, or when the history is off.
    lblEmpty = Note(stkPages, 40);
    lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
    QFont big = lblEmpty->font();
    big.setPointSizeF(big.pointSizeF() * 1.15);
    lblEmpty->setFont(big);
    // Rich text because ShowState puts HTML paragraphs into this label.
    lblEmpty->setTextFormat(Qt::RichText);
    stkPages->addWidget(tabCharts);
    stkPages->addWidget(lblEmpty);
    v->addWidget(stkPages, 1);

    auto* bottom = new QHBoxLayout;
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdExport = new QPushButton(tr("&Export CSV..."), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdClear = new QPushButton(tr("C&lear history..."), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    bottom->addWidget(lblStatus, 1);
    bottom->addWidget(cmdExport);
    bottom->addWidget(cmdClear);
    bottom->addSpacing(12);
    bottom->addWidget(cmdClose);
    v->addLayout(bottom);
    connect(cmdExport, &QPushButton::clicked, this, &frmProgress::Export);
    connect(cmdClear, &QPushButton::clicked, this, &frmProgress::Clear);
    connect(cmdClose, &QPushButton::clicked, this, &frmProgress::reject);

    // Returns the chosen path, or empty when the dialog is cancelled or no file is selected;
    // Export treats empty as cancelled.
    AskSaveFile = [this](const QString& suggested) {
        QFileDialog d(this, tr("Export the history"), QString(), tr("CSV files (*.csv)"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        PrepareReadyFileDialog(d, Q(folder_), Q(folder_), Q(folder_));
        d.setDefaultSuffix(QStringLiteral("csv"));
        d.selectFile(suggested);
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().front() : QString();
    };

    connect(&first_, &OffThreadWorkBase::finished, this, &frmProgress::TakeFirst);
    connect(&rest_, &OffThreadWorkBase::finished, this, &frmProgress::TakeRest);
    connect(&write_, &OffThreadWorkBase::finished, this, &frmProgress::TakeWrite);
    // The index is mapped into the same Choices list ShowChooser builds; ShowChooser blocks
    // signals while refilling, so its refill does not land here.
    connect(cboPlayer, &QComboBox::currentIndexChanged, this, [this](int i) {
        const std::vector<Choice> choices = Choices(current_, data_.Players);
        if (i >= 0 && i < static_cast<int>(choices.size())) ShowPlayer(choices[static_cast<std::size_t>(i)].Player);
    });

    // Sets the player first so ShowChooser can select the current player before any data arrives.
    data_.Player = current_;
    ShowChooser();
    ShowPlayer(current_);
}

frmProgress::~frmProgress() = default;

// Puts each chart in its own stack, with the chart at index 0 and its note at index 1. NoteOf and
// ShowChart depend on that order. The chart pointer is returned through the reference.
QWidget* frmProgress::ChartPage(QWidget*& chart, const char* name, const QString& empty)
{
    auto* stack = new QStackedWidget(this);
    chart = Charts::MakeView(QString::fromLatin1(name), stack, false);
    QLabel* note = Note(stack, 16);
    note->setObjectName(QString::fromLatin1(name) + QStringLiteral("Note"));
    note->setText(empty);
    stack->addWidget(chart);
    stack->addWidget(note);
    return stack;
}

QWidget* frmProgress::TwoCharts(QWidget* left, QWidget* right)
{
    auto* page = new QWidget(this);
    auto* h = new QHBoxLayout(page);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(6);
    h->addWidget(left, 1);
    h->addWidget(right, 1);
    return page;
}

QLabel* frmProgress::NoteOf(QWidget* chart) const
{
    // Returns null if the chart is not inside a stack or its second page is not a label.
    auto* stack = qobject_cast<QStackedWidget*>(chart->parentWidget());
    return stack ? qobject_cast<QLabel*>(stack->widget(1)) : nullptr;
}

bool frmProgress::ChartShown(QWidget* chart) const
{
    auto* stack = qobject_cast<QStackedWidget*>(chart->parentWidget());
    // True only when the chart, not its note, is on top and the tab pages are shown rather than
    // the empty message.
    return stack && stack->currentWidget() == chart && stkPages->currentWidget() == tabCharts;
}

bool frmProgress::Busy() const { return first_.Busy() || rest_.Busy() || write_.Busy(); }

MyProgress::Data frmProgress::ReadFirst(const Load& in) { return LoadFirst(in.folder, in.player); }
MyProgress::Data frmProgress::ReadRest(const Rest& in) { return LoadRest(in.folder, in.first); }
std::string frmProgress::DoWrite(const Write& in)
{
    // An empty path selects clearing; any other path selects export to that file.
    return in.path.empty() ? MyProgress::Clear(in.folder, in.player) : MyProgress::Export(in.folder, in.player, in.path);
}

// Starts over for the player but keeps the known players list, so the chooser keeps its entries
// while the new read runs. loading_ stays true until the last stage arrives.
void frmProgress::ShowPlayer(const HistoryPlayer& player)
{
    MyProgress::Data fresh;
    fresh.Player = player;
    fresh.Players = data_.Players;
    data_ = std::move(fresh);
    loading_ = true;
    lblStatus->clear();
    first_.Request({folder_, player});
    ShowState();
}

void frmProgress::TakeFirst()
{
    MyProgress::Data d = first_.Result();
    if (!(d.Player == data_.Player)) return;  // overtaken by another choice
    data_ = std::move(d);
    ShowChooser();
    // The history could not be opened: loading stops and the problem is reported. Report shows
    // only the first problem.
    if (data_.Off) {
        loading_ = false;
        Report(data_.Problem);
    } else if (data_.Kept) {
        // Something is kept: the bankroll is drawn now, the other charts show "Reading..." and the
        // second stage starts from the first stage's data.
        ShowBankroll();
        for (QWidget* c : {chtDays, chtMistakes, chtCostliest, chtDrillAccuracy, chtDrillSpeed, chtCountAccuracy, chtCountSpeed})
            ShowChart(c, false, tr("Reading..."));
        rest_.Request({folder_, data_});
    } else {
        // Nothing is kept, so there is no second stage and loading ends here.
        loading_ = false;
    }
    ShowState();
    // firstChartShown fires only when charts are shown; allShown fires only once loading has ended
    // on this path.
    if (!data_.Off && data_.Kept) emit firstChartShown();
    if (!loading_) emit allShown();
}

void frmProgress::TakeRest()
{
    MyProgress::Data d = rest_.Result();
    // Also dropped when the data is already complete, so a late duplicate result cannot replace
    // it.
    if (!(d.Player == data_.Player) || data_.Complete) return;
    data_ = std::move(d);
    loading_ = false;
    if (data_.Off) Report(data_.Problem);
    else ShowRest();
    ShowState();
    emit allShown();
}

void frmProgress::ShowChooser()
{
    const std::vector<Choice> choices = Choices(current_, data_.Players);
    const QSignalBlocker block(cboPlayer);
    cboPlayer->clear();
    // Falls back to the first entry when the player is not among the choices.
    int selected = 0;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        cboPlayer->addItem(CoreText(choices[i].Label));
        if (choices[i].Player == data_.Player) selected = static_cast<int>(i);
    }
    cboPlayer->setCurrentIndex(selected);
}

void frmProgress::ShowChart(QWidget* chart, bool drawn, const QString& empty)
{
    auto* stack = qobject_cast<QStackedWidget*>(chart->parentWidget());
    QLabel* note = NoteOf(chart);
    if (note) note->setText(empty);
    // A drawn chart is put on top; otherwise the note with the given text is.
    if (stack) stack->setCurrentWidget(drawn ? static_cast<QWidget*>(chart) : note);
}

void frmProgress::ShowBankroll()
{
    const bool overDays = optOverDays->isChecked();
    // Over rounds needs only the first stage; over days shows "Reading..." until data_ is
    // complete.
    if (!overDays) {
        ShowChart(chtBankroll, Charts::Draw(ProgressChart::BankrollOverRounds, chtBankroll, data_),
                  tr("No rounds at the table are kept for %1 yet.").arg(Whose(data_.Player)));
    } else if (!data_.Complete) {
        ShowChart(chtBankroll, false, tr("Reading..."));
    } else {
        ShowChart(chtBankroll, Charts::Draw(ProgressChart::BankrollOverDays, chtBankroll, data_),
                  tr("No rounds at the table are kept for %1 yet.").arg(Whose(data_.Player)));
    }
}

void frmProgress::ShowRest()
{
    const QString who = Whose(data_.Player);
    const QString noRounds = tr("No rounds at the table are kept for %1 yet.").arg(who);
    ShowBankroll();
    ShowChart(chtDays, Charts::Draw(ProgressChart::ResultsByDay, chtDays, data_), noRounds);
    ShowChart(chtMistakes, Charts::Draw(ProgressChart::MistakeCost, chtMistakes, data_), noRounds);
    // With rounds kept but none judged wrong, this says nothing cost money instead of "no rounds".
    ShowChart(chtCostliest, Charts::Draw(ProgressChart::Costliest, chtCostliest, data_),
              data_.Rounds.empty() ? noRounds
                                   : tr("No play of %1 at the table was judged wrong: nothing cost money.").arg(who));
    const QString noDrills =
        tr("No drill answers are kept for %1 yet: Training \u25b8 Strategy Drills puts them here.").arg(who);
    ShowChart(chtDrillAccuracy, Charts::Draw(ProgressChart::DrillAccuracy, chtDrillAccuracy, data_), noDrills);
    ShowChart(chtDrillSpeed, Charts::Draw(ProgressChart::DrillSpeed, chtDrillSpeed, data_), noDrills);
    const QString noChecks =
        tr("No count checks are kept for %1 yet: the flash cards (Training \u25b8 Card Counting) put them here.").arg(who);
    ShowChart(chtCountAccuracy, Charts::Draw(ProgressChart::CountAccuracy, chtCountAccuracy, data_), noChecks);
    // With checks kept but none right, this explains that there is no speed to show.
    ShowChart(chtCountSpeed, Charts::Draw(ProgressChart::CountSpeed, chtCountSpeed, data_),
              data_.Counts.empty() ? noChecks : tr("No count of %1 was right yet, so there is no speed to show.").arg(who));
}

void frmProgress::ShowState()
{
    const QString who = Name(data_.Player).toHtmlEscaped();
    // The charts are shown only when the history is open and something is kept; every other state
    // shows lblEmpty.
    const bool kept = !data_.Off && data_.Kept;
    if (data_.Off) {
        lblEmpty->setText(tr("<p><b>%1</b></p><p>%2</p><p>The game plays on without it; nothing is kept until the "
                             "history can be opened again.</p>")
                              .arg(CoreText(Text::Off).toHtmlEscaped(), CoreText(data_.Problem).toHtmlEscaped()));
    } else if (loading_ && !kept) {
        lblEmpty->setText(tr("Reading the history of %1...").arg(who));
    } else if (!kept) {
        const QString whose = Whose(data_.Player).toHtmlEscaped();
        lblEmpty->setText(
            tr("<p><b>Nothing is kept for %1 yet.</b></p>"
                           "<p>Play a few rounds at the table, answer a strategy drill or check your count with the flash "
                           "cards, and come back: your bankroll, your days, the mistakes that cost you most and how your "
                           "drills and counting improve will show here.</p>")
                .arg(whose));
    }
    stkPages->setCurrentWidget(kept ? static_cast<QWidget*>(tabCharts) : lblEmpty);
    lblSummary->setText(data_.Off ? tr("%1.").arg(CoreText(Text::Off)) : CoreText(Summary(data_)));
    // While a write runs, export, clear and the player chooser are disabled, so only one write can
    // be in flight.
    const bool idle = !write_.Busy();
    cmdExport->setEnabled(kept && idle);
    cmdClear->setEnabled(kept && idle);
    cboPlayer->setEnabled(!data_.Off && idle);
}

void frmProgress::Report(const std::string& problem)
{
    // reported_ is set here and never cleared in this file, so one dialog shows at most one
    // history problem.
    if (reported_ || problem.empty()) return;
    reported_ = true;
    dialogs_->Inform(CoreText(problem).toStdString(), tr("Attention").toStdString());
}

void frmProgress::Export()
{
    if (!data_.Kept || data_.Off || write_.Busy()) return;
    const QString suggested = tr("%1 history.csv").arg(Name(data_.Player));
    // Without a chooser there is no path, and the export is dropped like a cancel.
    QString path = AskSaveFile ? AskSaveFile(QDir(Q(folder_)).filePath(suggested)) : QString();
    if (path.isEmpty()) return;
    // A name typed without an extension gets ".csv".
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
    // Tells TakeWrite which success message to show.
    clearing_ = false;
    lblStatus->setText(tr("Writing %1...").arg(QDir::toNativeSeparators(path)));
    write_.Request({folder_, data_.Player, path.toStdString()});
    ShowState();
}

void frmProgress::Clear()
{
    if (!data_.Kept || data_.Off || write_.Busy()) return;
    // The core's question names its player by "%s"; the name goes in after the translation.
    QString question = CoreText(Text::ClearQuestion);
    question.replace(QStringLiteral("%s"), Name(data_.Player));
    // Clears nothing unless the player answers yes.
    if (!dialogs_->AskYesNo(question.toStdString(), tr("Attention").toStdString())) return;
    clearing_ = true;
    lblStatus->setText(tr("Clearing..."));
    write_.Request({folder_, data_.Player, std::string()});
    ShowState();
}

void frmProgress::TakeWrite()
{
    const std::string problem = write_.Result();
    if (!problem.empty()) {
        lblStatus->clear();
        dialogs_->Inform(CoreText(problem).toStdString(), tr("Attention").toStdString());
    } else if (clearing_) {
        lblStatus->setText(tr("The history of %1 was cleared.").arg(Name(data_.Player)));
    } else {
        lblStatus->setText(tr("The history was written to the file."));
    }
    ShowState();
    // After a successful clear the player is read again to show the empty history. ShowPlayer
    // clears the status line, so the message is saved and put back.
    if (clearing_ && problem.empty()) {
        const QString status = lblStatus->text();
        ShowPlayer(data_.Player);
        lblStatus->setText(status);
    }
}
