/*
 * Builds the simulation window: a set-up panel on the left (rules, strategy and counting files,
 * index plays, insurance, bet spread, shoe, rounds, threads, seed, bankroll) and a results panel
 * on the right (progress, a figures table comparing this run with the previous one, and two
 * charts). Run turns the boxes into SimChoices with Choices(), asks the core for a plan, and hands
 * a Job carrying the plan and a fresh shared SimControl to work_, which calls Play with it. While
 * the run plays, a 100 ms timer reads the control's round counter for the progress bar, and
 * Cancel, closing or destroying the window sets its Cancel flag. When work_ reports finished,
 * TakeOutcome moves the current outcome to previous and redraws everything. Number boxes go
 * through the locale converters on the way to the core and back, and two widget lists decide what
 * is locked during a run and what needs a counting system.
 */
#include "gui/training/frmSimulation.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <thread>

#include "core/training/CountingSystem.h"
#include "core/training/StrategyFiles.h"
#include "core/training/sim/SimFiles.h"
#include "core/training/sim/SimInputs.h"
#include "core/training/sim/SimText.h"
#include "gui/common/CoreText.h"
#include "gui/common/LocaleNumbers.h"
#include "gui/common/QtDialogs.h"
#include "gui/common/ReadyFileDialog.h"
#include "gui/training/Charts.h"
#include "gui/training/TrainingNumbers.h"

using namespace sim;

namespace {

// Short converters between Qt and standard strings, used wherever core text or paths cross into
// widgets.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// An empty path shows the core text for `none`; otherwise only the file name, so "/a/b/Basic.TVR"
// shows as "Basic.TVR".
QString FileLabel(const std::string& path, const char* none)
{
    return path.empty() ? CoreText(none) : QFileInfo(Q(path)).fileName();
}

// A number box as the core reads it: the player's separator or the point in, the point out.
std::string Typed(const QLineEdit* box)
{
    // A trailing percent sign is cut off before the separator conversion and put back after, so
    // "12,5%" comes out as the point form of 12,5 followed by "%".
    QString text = box->text().trimmed();
    if (!text.endsWith(QLatin1Char('%'))) return PointFromLocal(text);
    text.chop(1);
    return PointFromLocal(text) + "%";
}

// A whole-number box: the system's thousands separators ("20.000.000" under German)
// read as the core reads its own ("20,000,000"); k, M and G stay.
std::string Whole(const QLineEdit* box)
{
    // Strips one trailing k, K, M or G so the locale parser sees only digits, then puts it back:
    // "10M" parses 10 and returns "10M".
    QString text = box->text().trimmed();
    QString suffix;
    if (!text.isEmpty() && QStringLiteral("kKMG").contains(text.back())) {
        suffix = text.back();
        text.chop(1);
    }
    bool ok = false;
    // A failed parse, including empty text, returns the box's text untouched, so the core's own
    // check sees and reports exactly what was typed.
    const qlonglong n = QLocale().toLongLong(text, &ok);
    return ok ? (QString::number(n) + suffix).toStdString() : box->text().toStdString();
}

// Right-aligned captions for the grid's first and third columns.
QLabel* Caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The empty state of a chart: a sentence where the chart would be.
QLabel* EmptyNote(const QString& name, QWidget* parent)
{
    // The object name lets the note be found by name; the grey text sets it apart from chart
    // content.
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setMargin(24);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0x55, 0x55, 0x55));
    l->setPalette(p);
    return l;
}

// Shows the chart, or the note when there is nothing to draw.
void ShowChartOr(QWidget* chart, QLabel* note, bool drawn, const QString& why)
{
    // Relies on the chart's parent being the stacked widget that chartPage builds; any other
    // parent gets the note's text but no page switch. The text is set even when the chart is
    // drawn, so it is ready for the next empty state.
    auto* stack = qobject_cast<QStackedWidget*>(chart->parentWidget());
    note->setText(why);
    if (stack) stack->setCurrentWidget(drawn ? static_cast<QWidget*>(chart) : note);
}

} // namespace

frmSimulation::frmSimulation(const SimTable& table, Dialogs* dialogs, QWidget* parent)
    : SettingsDialog(CoreText(SimulationText::Caption), QSize(1100, 700), parent), table_(table),
      work_(&frmSimulation::Play)
{
    setObjectName(QStringLiteral("frmSimulation"));
    // With no dialogs passed in, the window makes its own and ownDialogs_ keeps it alive as long
    // as the window; dialogs_ is the pointer every message goes through.
    if (!dialogs) {
        ownDialogs_ = std::make_unique<QtDialogs>(this);
        dialogs = ownDialogs_.get();
    }
    dialogs_ = dialogs;
    rules_ = table_.Rules;
    AddHeading(CoreText(SimulationText::Heading), 1030);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 50, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(BuildChoices(), 0);
    layout->addWidget(BuildResults(), 1);

    // titles and filters are indexed by the integer value of kind, so their entries must stay in
    // the order of FileKind's values; QT_TR_NOOP only marks the texts, and tr translates them at
    // call time.
    AskOpenFile = [this](FileKind kind) {
        static const char* const titles[] = {QT_TR_NOOP("Rules from a settings file"), QT_TR_NOOP("Basic strategy"),
                                             QT_TR_NOOP("Counting system"), QT_TR_NOOP("Load a bet spread"), ""};
        static const char* const filters[] = {QT_TR_NOOP("Settings files (*.DAT *.dat);;All files (*)"),
                                              QT_TR_NOOP("Basic strategies (*.TVR *.tvr)"), QT_TR_NOOP("Counting systems (*.TVK *.tvk)"),
                                              QT_TR_NOOP("Bet spreads (*.TVB *.tvb)"), ""};
        const int k = static_cast<int>(kind);
        return OpenReadyFile(this, tr(titles[k]), tr(filters[k]), FolderFor(kind, true), Q(table_.PlayerFolder));
    };
    // Only two save kinds are told apart: Csv gets the results texts, any other kind the bet
    // spread's.
    AskSaveFile = [this](FileKind kind) {
        const bool csv = kind == FileKind::Csv;
        return SaveOwnFile(this, csv ? tr("Save the results") : tr("Save the bet spread"),
                           csv ? CoreText(SimulationText::CsvFilter) : tr("Bet spreads (*.TVB *.tvb)"),
                           FolderFor(kind, true), Q(table_.PlayerFolder));
    };

    // busyChanged drives the locking of the set-up; finished delivers the outcome to TakeOutcome.
    connect(&work_, &OffThreadWorkBase::busyChanged, this, &frmSimulation::ShowBusy);
    connect(&work_, &OffThreadWorkBase::finished, this, &frmSimulation::TakeOutcome);
    // The progress is polled, not pushed: every 100 ms ShowProgress reads the shared round
    // counter.
    progressTimer_.setInterval(100);
    connect(&progressTimer_, &QTimer::timeout, this, &frmSimulation::ShowProgress);

    // hardware_concurrency may return 0, so the default thread count is held to at least 1.
    // ShowBusy and ShowOutcome then set the enabled state and the empty result view before any
    // run.
    ShowChoices(DefaultChoices(table_, static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))));
    ShowBusy(false);
    ShowOutcome();
}

frmSimulation::~frmSimulation()
{
    // A run still playing stops at its next look at the flag; its result is dropped.
    if (control_) control_->Cancel = true;
}

// Only strategy, counting and spread files have a ready-made subfolder. Example: Strategy with
// ready true gives ReadyFolder/<strategy subfolder> when that folder exists; Rules, Csv, a missing
// subfolder or ready false all give the player's folder.
QString frmSimulation::FolderFor(FileKind kind, bool ready) const
{
    const char* sub = kind == FileKind::Strategy   ? StrategyFileKeys::ReadyFolder
                      : kind == FileKind::Counting ? CountingKeys::ReadyFolder
                      : kind == FileKind::Spread   ? BetSpreadKeys::ReadyFolder
                                                   : nullptr;
    if (!ready || !sub) return Q(table_.PlayerFolder);
    const QString folder = QDir(Q(table_.ReadyFolder)).filePath(QString::fromLatin1(sub));
    return QDir(folder).exists() ? folder : Q(table_.PlayerFolder);
}

QWidget* frmSimulation::BuildChoices()
{
    auto* box = new QGroupBox(tr("Set-up"), this);
    box->setFixedWidth(400);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    int row = 0;

    // Captures row by reference and advances it, so rows are laid out in call order. The path box
    // is read-only and takes no focus: a path changes only through the choose and reset buttons,
    // and only those buttons join the busy lock.
    auto fileRow = [&](const QString& caption, QLineEdit*& edit, const char* name, FileKind kind, const QString& resetTip) {
        grid->addWidget(Caption(caption, box), row, 0);
        edit = new QLineEdit(box);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        auto* choose = new QToolButton(box);
        choose->setText(QStringLiteral("..."));
        choose->setObjectName(QString::fromLatin1(name) + QStringLiteral("Choose"));
        choose->setToolTip(tr("Choose a file"));
        auto* reset = new QToolButton(box);
        reset->setText(QStringLiteral("\u00d7"));
        reset->setObjectName(QString::fromLatin1(name) + QStringLiteral("Default"));
        reset->setToolTip(resetTip);
        connect(choose, &QToolButton::clicked, this, [this, kind] { ChooseFile(kind); });
        connect(reset, &QToolButton::clicked, this, [this, kind] { UseDefault(kind); });
        auto* line = new QHBoxLayout;
        line->setSpacing(3);
        line->addWidget(edit, 1);
        line->addWidget(choose);
        line->addWidget(reset);
        grid->addLayout(line, row, 1, 1, 3);
        lockedWhileBusy_.insert(lockedWhileBusy_.end(), {choose, reset});
        ++row;
    };

    fileRow(tr("Rules:"), txtRules, "txtRules", FileKind::Rules, tr("Play the table's rules"));
    lblRules = new QLabel(box);
    lblRules->setObjectName(QStringLiteral("lblRules"));
    lblRules->setWordWrap(true);
    lblRules->setMinimumHeight(48);
    lblRules->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A 90% font, reused below for the units note.
    QFont small = lblRules->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    lblRules->setFont(small);
    grid->addWidget(lblRules, row++, 1, 1, 3);
    fileRow(tr("Strategy:"), txtStrategy, "txtStrategy", FileKind::Strategy, tr("Play the exact tables for the rules"));
    fileRow(tr("Counting:"), txtCounting, "txtCounting", FileKind::Counting, tr("Play without a count"));

    grid->addWidget(Caption(tr("Index plays:"), box), row, 0);
    txtIndexPlays = new QLineEdit(box);
    txtIndexPlays->setObjectName(QStringLiteral("txtIndexPlays"));
    txtIndexPlays->setPlaceholderText(tr("none; such as 16v10 S >= 0; 15v10 S >= 4"));
    grid->addWidget(txtIndexPlays, row++, 1, 1, 3);
    grid->addWidget(Caption(tr("Insurance at:"), box), row, 0);
    txtInsurance = new QLineEdit(box);
    txtInsurance->setObjectName(QStringLiteral("txtInsurance"));
    txtInsurance->setPlaceholderText(tr("never"));
    txtInsurance->setToolTip(tr("Take insurance at this true count or more"));
    grid->addWidget(txtInsurance, row, 1);
    auto* tcNote = new QLabel(tr("true count or more"), box);
    grid->addWidget(tcNote, row++, 2, 1, 2);

    auto* spreadCaption = new QLabel(tr("Bet spread, units by true count:"), box);
    grid->addWidget(spreadCaption, row++, 0, 1, 4);
    grdSpread = new QTableWidget(0, 2, box);
    grdSpread->setObjectName(QStringLiteral("grdSpread"));
    grdSpread->setHorizontalHeaderLabels({tr("From true count"), tr("Units")});
    grdSpread->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdSpread->verticalHeader()->setVisible(false);
    grdSpread->verticalHeader()->setDefaultSectionSize(22);
    grdSpread->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSpread->setFixedHeight(186);
    grid->addWidget(grdSpread, row, 0, 1, 3);
    auto* spreadButtons = new QVBoxLayout;
    spreadButtons->setSpacing(4);
    // Every spread button is both count-only and locked while busy, so it is usable only with a
    // counting system and no run.
    auto spreadButton = [&](const QString& text, const char* name, auto slot) {
        auto* b = new QPushButton(text, box);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, slot);
        spreadButtons->addWidget(b);
        countOnly_.push_back(b);
        lockedWhileBusy_.push_back(b);
        return b;
    };
    // The new row continues the last one: last row "3" / "4" gives a new row "4" / "4". An empty
    // grid, a missing cell or a true count that isn't a whole number (toInt gives 0) starts the
    // new row at true count 1.
    spreadButton(tr("&Add"), "cmdAddStep", [this] {
        const int n = grdSpread->rowCount();
        const QString tc = n ? QString::number(grdSpread->item(n - 1, 0) ? grdSpread->item(n - 1, 0)->text().toInt() + 1 : 1)
                             : QStringLiteral("1");
        const QString units = n && grdSpread->item(n - 1, 1) ? grdSpread->item(n - 1, 1)->text() : QStringLiteral("1");
        grdSpread->insertRow(n);
        grdSpread->setItem(n, 0, new QTableWidgetItem(tc));
        grdSpread->setItem(n, 1, new QTableWidgetItem(units));
        // Puts the cursor on the new units cell, the value most often changed.
        grdSpread->setCurrentCell(n, 1);
    });
    // Removes nothing when no row is current.
    spreadButton(tr("&Remove"), "cmdRemoveStep", [this] {
        const int r = grdSpread->currentRow();
        if (r >= 0) grdSpread->removeRow(r);
    });
    spreadButton(tr("&Load..."), "cmdLoadSpread", [this] { LoadSpread(); });
    spreadButton(tr("Sa&ve..."), "cmdSaveSpread", [this] { SaveSpread(); });
    spreadButtons->addStretch(1);
    grid->addLayout(spreadButtons, row++, 3);
    // The labels are in the count-only list too, so the whole spread block greys out without a
    // counting system.
    countOnly_.insert(countOnly_.end(), {txtIndexPlays, txtInsurance, grdSpread, tcNote, spreadCaption});

    // Lays two caption-and-box pairs on one grid row and advances the row.
    auto pair = [&](const QString& a, QLineEdit*& ea, const char* na, const QString& b, QLineEdit*& eb, const char* nb) {
        ea = new QLineEdit(box);
        ea->setObjectName(QString::fromLatin1(na));
        eb = new QLineEdit(box);
        eb->setObjectName(QString::fromLatin1(nb));
        grid->addWidget(Caption(a, box), row, 0);
        grid->addWidget(ea, row, 1);
        grid->addWidget(Caption(b, box), row, 2);
        grid->addWidget(eb, row++, 3);
    };
    pair(tr("Decks:"), txtDecks, "txtDecks", tr("Dealt (%):"), txtPenetration, "txtPenetration");
    txtPenetration->setToolTip(tr("The share of the shoe dealt before the shuffle; 0 for a fresh shoe every round"));
    pair(tr("Rounds:"), txtRounds, "txtRounds", tr("Threads:"), txtThreads, "txtThreads");
    txtRounds->setToolTip(tr("k, M and G stand for thousands, millions and billions: 10M"));
    pair(tr("Seed:"), txtSeed, "txtSeed", tr("Bankroll:"), txtBankroll, "txtBankroll");
    txtBankroll->setToolTip(tr("Units, for the risk of ruin and the paths; empty for none"));
    txtBankroll->setPlaceholderText(tr("none"));
    // ShowRules folds these two boxes into the rules text, so it must be refreshed as they are
    // typed.
    for (QLineEdit* e : {txtDecks, txtPenetration}) connect(e, &QLineEdit::textChanged, this, [this] { ShowRules(); });
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto* units = new QLabel(tr("Amounts are in units: one unit is the flat bet, or the unit of the spread. "
                                            "Each run starts from the seed, so the same choices give the same figures."),
                             box);
    units->setWordWrap(true);
    units->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    units->setFont(small);
    QPalette grey = units->palette();
    grey.setColor(QPalette::WindowText, QColor(0x55, 0x55, 0x55));
    units->setPalette(grey);
    grid->addWidget(units, row, 0, 1, 4);
    grid->setRowStretch(row++, 1);

    cmdRun = new QPushButton(tr("&Run"), box);
    cmdRun->setObjectName(QStringLiteral("cmdRun"));
    cmdRun->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), box);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(tr("Stop the run now and keep the rounds played"));
    connect(cmdRun, &QPushButton::clicked, this, &frmSimulation::Run);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSimulation::CancelRun);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdRun);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, row++, 0, 1, 4);

    // The file boxes are not listed: they are read-only and their buttons are already locked.
    for (QLineEdit* e : {txtIndexPlays, txtInsurance, txtDecks, txtPenetration, txtRounds, txtThreads, txtSeed, txtBankroll})
        lockedWhileBusy_.push_back(e);
    lockedWhileBusy_.push_back(grdSpread);
    lockedWhileBusy_.push_back(cmdRun);
    return box;
}

QWidget* frmSimulation::BuildResults()
{
    auto* panel = new QWidget(this);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 6, 0, 0);
    v->setSpacing(6);
    barProgress = new QProgressBar(panel);
    barProgress->setObjectName(QStringLiteral("barProgress"));
    // A range of 1000 gives the bar tenths of a percent; ShowProgress switches to 0..0 for the
    // busy look and back.
    barProgress->setRange(0, 1000);
    barProgress->setTextVisible(false);
    barProgress->setFixedHeight(16);
    lblProgress = new QLabel(panel);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    v->addWidget(barProgress);
    v->addWidget(lblProgress);

    tabResults = new QTabWidget(panel);
    tabResults->setObjectName(QStringLiteral("tabResults"));
    grdFigures = new QTableWidget(0, 3, tabResults);
    grdFigures->setObjectName(QStringLiteral("grdFigures"));
    grdFigures->setHorizontalHeaderLabels({tr("Figure"), tr("This run"), tr("Previous run")});
    grdFigures->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    grdFigures->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grdFigures->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grdFigures->verticalHeader()->setVisible(false);
    grdFigures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFigures->setSelectionMode(QAbstractItemView::NoSelection);
    grdFigures->setAlternatingRowColors(true);
    grdFigures->setFocusPolicy(Qt::NoFocus);
    grdFigures->setWordWrap(true);
    tabResults->addTab(grdFigures, tr("&Figures"));

    // Each chart sits at page 0 of its own stack with its empty note at page 1; ShowChartOr finds
    // the stack as the chart's parent.
    auto chartPage = [&](QWidget*& chart, QLabel*& empty, const char* chartName, const char* emptyName) {
        auto* stack = new QStackedWidget(tabResults);
        chart = Charts::MakeView(QString::fromLatin1(chartName), stack);
        empty = EmptyNote(QString::fromLatin1(emptyName), stack);
        stack->addWidget(chart);
        stack->addWidget(empty);
        return stack;
    };
    tabResults->addTab(chartPage(chtTrueCounts, lblTrueCountsEmpty, "chtTrueCounts", "lblTrueCountsEmpty"),
                       tr("EV by &true count"));
    // The bankroll page adds a note under its chart, filled by ShowOutcome after a run.
    auto* bankPage = new QWidget(tabResults);
    auto* bv = new QVBoxLayout(bankPage);
    bv->setContentsMargins(0, 0, 0, 4);
    bv->addWidget(chartPage(chtBankroll, lblBankrollEmpty, "chtBankroll", "lblBankrollEmpty"), 1);
    lblBankrollNote = new QLabel(bankPage);
    lblBankrollNote->setObjectName(QStringLiteral("lblBankrollNote"));
    lblBankrollNote->setWordWrap(true);
    lblBankrollNote->setContentsMargins(8, 0, 8, 0);
    bv->addWidget(lblBankrollNote);
    tabResults->addTab(bankPage, tr("&Bankroll paths"));
    v->addWidget(tabResults, 1);

    cmdSaveCsv = new QPushButton(tr("Save C&SV..."), panel);
    cmdSaveCsv->setObjectName(QStringLiteral("cmdSaveCsv"));
    cmdClose = new QPushButton(tr("C&lose"), panel);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdSaveCsv, &QPushButton::clicked, this, &frmSimulation::SaveCsv);
    // Close goes through the reject override, which cancels a run first.
    connect(cmdClose, &QPushButton::clicked, this, &frmSimulation::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSaveCsv);
    buttons->addWidget(cmdClose);
    v->addLayout(buttons);
    return panel;
}

// File choices come from the members, not the boxes. Whole-number boxes go through Whole, decimal
// ones (dealt percent, bankroll) through Typed, and the index plays are passed as typed.
SimChoices frmSimulation::Choices() const
{
    SimChoices c;
    c.RulesFile = rulesFile_;
    c.StrategyFile = strategyFile_;
    c.CountingFile = countingFile_;
    c.IndexPlays = S(txtIndexPlays->text());
    c.InsuranceAt = Whole(txtInsurance);
    c.Spread = SpreadRows();
    c.Decks = Whole(txtDecks);
    c.Penetration = Typed(txtPenetration);
    c.Rounds = Whole(txtRounds);
    c.Threads = Whole(txtThreads);
    c.Seed = Whole(txtSeed);
    c.Bankroll = Typed(txtBankroll);
    return c;
}

// Re-reads the rules file; one whose read reports a problem leaves the table's rules in rules_.
void frmSimulation::ShowChoices(const SimChoices& c)
{
    rulesFile_ = c.RulesFile;
    strategyFile_ = c.StrategyFile;
    countingFile_ = c.CountingFile;
    rules_ = table_.Rules;
    if (!rulesFile_.empty()) {
        const RulesFileRead read = ReadRulesFile(rulesFile_);
        if (read.Problem.empty()) rules_ = read.Rules;
    }
    txtIndexPlays->setText(Q(c.IndexPlays));
    // Decimal values are shown in the player's local form; the whole-number values are shown as
    // given.
    txtInsurance->setText(LocalFromPoint(c.InsuranceAt));
    SetSpreadRows(c.Spread);
    txtDecks->setText(Q(c.Decks));
    txtPenetration->setText(LocalFromPoint(c.Penetration));
    txtRounds->setText(Q(c.Rounds));
    txtThreads->setText(Q(c.Threads));
    txtSeed->setText(Q(c.Seed));
    txtBankroll->setText(LocalFromPoint(c.Bankroll));
    // ShowRules reads the decks and dealt boxes, so it must come after they are filled.
    ShowRules();
    ShowCountingChoices();
}

// Changes only what lblRules shows; rules_ itself keeps the file's or the table's decks and
// shuffle point.
void frmSimulation::ShowRules()
{
    txtRules->setText(rulesFile_.empty() ? CoreText(SimulationText::TableRules) : FileLabel(rulesFile_, ""));
    txtRules->setToolTip(Q(rulesFile_));
    // The rules themselves; the decks and shuffle point are the boxes' below.
    HouseRules shown = rules_;
    // The dealt percent is applied only when the decks box holds a whole number from 1 to 8,
    // because the shuffle point depends on the deck count. Example: "6" and "75%" give six decks
    // and ShuffleAtFor(75, 6); a percent outside 0..100 keeps the rules' own ShuffleAt.
    if (const auto decks = ParseWhole(S(txtDecks->text()), 1, 8)) {
        shown.NumDecks = static_cast<int>(*decks);
        QString dealt = txtPenetration->text().trimmed();
        if (dealt.endsWith(QLatin1Char('%'))) dealt.chop(1);
        const std::optional<double> percent = ParseLocalNumber(dealt);
        if (percent && *percent >= 0 && *percent <= 100) shown.ShuffleAt = ShuffleAtFor(*percent, shown.NumDecks);
    }
    lblRules->setText(CoreText(RulesText(shown)));
    txtStrategy->setText(FileLabel(strategyFile_, SimulationText::ExactTables));
    txtStrategy->setToolTip(Q(strategyFile_));
}

// Called from ShowBusy as well, so the count-only widgets reflect both conditions: a counting file
// chosen and no run under way.
void frmSimulation::ShowCountingChoices()
{
    txtCounting->setText(FileLabel(countingFile_, SimulationText::NoCount));
    txtCounting->setToolTip(Q(countingFile_));
    const bool counting = !countingFile_.empty();
    for (QWidget* w : countOnly_) w->setEnabled(counting && !Running());
}

// Clears first, so the grid holds exactly the given rows, shown in local number form.
void frmSimulation::SetSpreadRows(const std::vector<SpreadRow>& rows)
{
    grdSpread->setRowCount(0);
    for (const SpreadRow& r : rows) {
        const int n = grdSpread->rowCount();
        grdSpread->insertRow(n);
        grdSpread->setItem(n, 0, new QTableWidgetItem(LocalFromPoint(r.TrueCount)));
        grdSpread->setItem(n, 1, new QTableWidgetItem(LocalFromPoint(r.Units)));
    }
}

// A missing cell becomes an empty string, left for the core's spread check to report.
std::vector<SpreadRow> frmSimulation::SpreadRows() const
{
    std::vector<SpreadRow> rows;
    for (int r = 0; r < grdSpread->rowCount(); ++r) {
        const QTableWidgetItem* tc = grdSpread->item(r, 0);
        const QTableWidgetItem* units = grdSpread->item(r, 1);
        rows.push_back({tc ? PointFromLocal(tc->text()) : std::string(), units ? PointFromLocal(units->text()) : std::string()});
    }
    return rows;
}

// Every message goes through the window's dialogs under the title "Attention", with the text
// passed through CoreText first.
void frmSimulation::Tell(const std::string& text) { dialogs_->Inform(CoreText(text).toStdString(), tr("Attention").toStdString()); }

// No callback or a cancelled dialog changes nothing. A file whose read reports a problem is told
// to the player and not taken.
void frmSimulation::ChooseFile(FileKind kind)
{
    const QString path = AskOpenFile ? AskOpenFile(kind) : QString();
    if (path.isEmpty()) return;
    const std::string file = S(path);
    switch (kind) {
    case FileKind::Rules: {
        const RulesFileRead read = ReadRulesFile(file);
        if (!read.Problem.empty()) return Tell(read.Problem);
        rulesFile_ = file;
        rules_ = read.Rules;
        // A new rules file also brings its own shoe: TakeShoeOf rewrites the decks and dealt
        // values of the current choices from the file's rules.
        SimChoices c = Choices();
        TakeShoeOf(read.Rules, c);
        txtDecks->setText(Q(c.Decks));
        txtPenetration->setText(Q(c.Penetration));
        break;
    }
    case FileKind::Strategy: {
        const StrategyRead read = ReadStrategyFile(file);
        if (!read.Problem.empty()) return Tell(read.Problem);
        strategyFile_ = file;
        break;
    }
    case FileKind::Counting: {
        const CountingRead read = ReadCountingForSim(file);
        if (!read.Problem.empty()) return Tell(read.Problem);
        countingFile_ = file;
        break;
    }
    // Spread and Csv have no use here and return without refreshing.
    default:
        return;
    }
    ShowRules();
    ShowCountingChoices();
}

// Resetting the rules also brings back the table's shoe; other kinds only forget their file. Every
// kind ends in a refresh of the labels and count-only widgets.
void frmSimulation::UseDefault(FileKind kind)
{
    if (kind == FileKind::Rules) {
        rulesFile_.clear();
        rules_ = table_.Rules;
        SimChoices c = Choices();
        TakeShoeOf(table_.Rules, c);
        txtDecks->setText(Q(c.Decks));
        txtPenetration->setText(Q(c.Penetration));
    } else if (kind == FileKind::Strategy) {
        strategyFile_.clear();
    } else if (kind == FileKind::Counting) {
        countingFile_.clear();
    }
    ShowRules();
    ShowCountingChoices();
}

// A failed read leaves the grid as it was.
void frmSimulation::LoadSpread()
{
    const QString path = AskOpenFile ? AskOpenFile(FileKind::Spread) : QString();
    if (path.isEmpty()) return;
    const BetSpreadRead read = ReadBetSpreadFile(S(path));
    if (!read.Problem.empty()) return Tell(read.Problem);
    SetSpreadRows(RowsOf(read.Spread));
}

// The rows are checked before any file dialog opens, so nothing invalid is asked for; a spread
// with no steps is refused with its own message.
void frmSimulation::SaveSpread()
{
    const SpreadFromRows spread = SpreadOfRows(SpreadRows());
    if (!spread.Problem.empty()) return Tell(spread.Problem);
    if (spread.Spread.Steps.empty()) return Tell(tr("The bet spread has no row to save: add a true count and its units.").toStdString());
    QString path = AskSaveFile ? AskSaveFile(FileKind::Spread) : QString();
    if (path.isEmpty()) return;
    // A name without a suffix gets the spread extension: "mine" becomes "mine." followed by
    // BetSpreadKeys::Extension.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".") + QString::fromLatin1(BetSpreadKeys::Extension);
    if (const std::string why = WriteBetSpreadFile(S(path), spread.Spread); !why.empty()) return Tell(why);
    // After a successful write the grid is redrawn from the spread as parsed, so it shows what was
    // saved.
    SetSpreadRows(RowsOf(spread.Spread));
}

// A second press during a run does nothing; a plan with a problem is told and no run starts.
void frmSimulation::Run()
{
    if (Running()) return;
    const SimPlan plan = PlanSimulation(Choices(), table_);
    if (!plan.Problem.empty()) return Tell(plan.Problem);
    // Each run gets a fresh control; the Job holds its own shared pointer, so the playing side
    // keeps a valid control whatever happens to control_.
    control_ = std::make_shared<SimControl>();
    roundsAsked_ = plan.Setup.Rounds;
    // playStartMs_ is set only when the first rounds are seen, so the speed leaves out the set-up
    // time before play.
    playStartMs_.reset();
    clock_.start();
    work_.Request(Job{plan, control_});
    progressTimer_.start();
    // Drawn at once so the bar turns busy without waiting for the first tick.
    ShowProgress();
}

// Only raises the flag; the run stops at its next look and still delivers its outcome through
// TakeOutcome.
void frmSimulation::CancelRun()
{
    if (control_ && Running()) control_->Cancel = true;
}

// Plays with the job's own control, never with the window's members.
sim::SimOutcome frmSimulation::Play(const Job& job) { return RunPlan(job.plan, *job.control); }

// Saving a CSV needs no run under way and a current outcome without a problem.
void frmSimulation::ShowBusy(bool busy)
{
    for (QWidget* w : lockedWhileBusy_) w->setEnabled(!busy);
    cmdCancel->setEnabled(busy);
    cmdSaveCsv->setEnabled(!busy && current_.has_value() && current_->Problem.empty());
    ShowCountingChoices();
}

void frmSimulation::ShowProgress()
{
    // A tick that arrives after the run is over does nothing.
    if (!control_ || !Running()) return;
    const std::int64_t done = control_->RoundsDone.load();
    // Before any round is done the range 0..0 shows Qt's busy bar; the text differs when no
    // strategy file is chosen.
    if (done == 0) {
        barProgress->setRange(0, 0);  // busy: the tables or the first rounds
        lblProgress->setText(strategyFile_.empty() ? CoreText(SimulationText::Working) : tr("Starting..."));
        return;
    }
    if (!playStartMs_) playStartMs_ = clock_.elapsed();
    barProgress->setRange(0, 1000);
    // Example: 2,500,000 of 10,000,000 rounds gives 250 of 1000; the max with 1 keeps an asked
    // count of 0 from dividing by zero.
    barProgress->setValue(static_cast<int>(1000 * static_cast<long double>(done) / std::max<std::int64_t>(roundsAsked_, 1)));
    const double seconds = double(clock_.elapsed() - *playStartMs_) / 1000.0;
    lblProgress->setText(CoreText(ProgressText(done, roundsAsked_, seconds)));
}

// A failed run shows the problem and keeps both stored outcomes. A good one pushes the current
// outcome to previous only if there was one, so previous always holds the run before the current.
void frmSimulation::TakeOutcome()
{
    progressTimer_.stop();
    SimOutcome outcome = work_.Result();
    barProgress->setRange(0, 1000);
    if (!outcome.Problem.empty()) {
        barProgress->setValue(0);
        lblProgress->setText(tr("The run failed."));
        Tell(outcome.Problem);
        return;
    }
    if (current_) previous_ = std::move(current_);
    current_ = std::move(outcome);
    ShowOutcome();
    ShowBusy(false);
    emit runShown();
}

// A cancelled run fills the bar only to its share: 4,000,000 played of 10,000,000 asked gives 400.
void frmSimulation::ShowOutcome()
{
    const SimOutcome* now = current_ ? &*current_ : nullptr;
    const SimOutcome* before = previous_ ? &*previous_ : nullptr;
    if (now) {
        const std::int64_t played = now->Figures.Rounds;
        barProgress->setValue(static_cast<int>(1000 * static_cast<long double>(played) / std::max<std::int64_t>(now->RoundsAsked, 1)));
        // The speed is rounds per second in millions: 30,000,000 rounds in 12 s shows 2.50. With 0
        // seconds the speed is left out rather than divided by zero.
        const QString rounds = now->Seconds > 0
                                   ? tr("%1 rounds in %2 (%3 M rounds/s)")
                                         .arg(LocalGrouped(played), CoreText(DurationText(now->Seconds)),
                                              LocalNumber(played / now->Seconds / 1e6, 2))
                                   : tr("%1 rounds in %2").arg(LocalGrouped(played), CoreText(DurationText(now->Seconds)));
        lblProgress->setText(now->Cancelled ? tr("%1 %2.").arg(CoreText(SimulationText::Cancelled), rounds)
                                            : tr("Done: %1.").arg(rounds));
    } else {
        barProgress->setValue(0);
        lblProgress->setText(tr("Choose the set-up on the left and press Run."));
    }

    const std::vector<FigureRow> rows = ComparisonRows(now, before);
    grdFigures->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const FigureRow& f = rows[static_cast<std::size_t>(r)];
        auto* name = new QTableWidgetItem(CoreText(f.Name));
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        grdFigures->setItem(r, 0, name);
        grdFigures->setItem(r, 1, new QTableWidgetItem(CoreText(f.Now)));
        auto* old = new QTableWidgetItem(CoreText(f.Before));
        old->setForeground(QColor(0x60, 0x60, 0x60));
        grdFigures->setItem(r, 2, old);
    }
    grdFigures->resizeRowsToContents();
    // Adds 6 pixels to each row after fitting its contents, for wrapped figure texts.
    for (int r = 0; r < grdFigures->rowCount(); ++r) grdFigures->setRowHeight(r, grdFigures->rowHeight(r) + 6);

    // A default outcome stands in when there is no run, so each chart is still redrawn; the notes
    // tell apart "no run yet" from a run that gives nothing to draw.
    const SimOutcome empty;
    const bool counts = Charts::DrawTrueCounts(chtTrueCounts, now ? *now : empty, before);
    ShowChartOr(chtTrueCounts, lblTrueCountsEmpty, counts,
                !now ? tr("The EV at each true count shows here after a run with a counting system.")
                     : tr("This run kept no count: choose a counting system to see what each true count is worth."));
    const bool paths = Charts::DrawBankroll(chtBankroll, now ? *now : empty);
    ShowChartOr(chtBankroll, lblBankrollEmpty, paths,
                !now ? tr("Twenty players' bankrolls over the run show here after a run.")
                     : tr("The run was too short for the bankroll paths: each player plays at least %1 rounds.")
                           .arg(LocalGrouped(kShortestPath)));
    lblBankrollNote->setText(now ? Charts::BankrollNote(*now) : QString());
}

void frmSimulation::SaveCsv()
{
    // Does nothing without a good outcome or during a run, matching the button's enabled state.
    if (!current_ || !current_->Problem.empty() || Running()) return;
    QString path = AskSaveFile ? AskSaveFile(FileKind::Csv) : QString();
    if (path.isEmpty()) return;
    // A name without a suffix gets ".csv".
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
    if (const std::string why = WriteWholeFile(S(path), OutcomeCsv(*current_)); !why.empty()) Tell(why);
}

// Closing the window first stops a run still playing.
void frmSimulation::reject()
{
    CancelRun();
    SettingsDialog::reject();
}
