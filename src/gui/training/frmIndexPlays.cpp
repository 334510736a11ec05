/*
 * Shows the index plays for the counting system and rules in force as an editable table, and lets
 * the player override an index, recompute, cancel, export CSV or print. Rows come from
 * IndexPlaysInUse through IndexChart into rows_, and the grid is rebuilt from them by ShowPlays.
 * An edit in the Index column goes through IndexEdited: IndexTyped turns the typed words into the
 * core's English words, IndexEditOf checks them, and SaveIndexOverride writes them to the keeper's
 * file. The keeper's busyChanged signal drives the buttons and a 100 ms progress timer. Its queued
 * playsChanged signal rebuilds the chart, and filling_ keeps that rebuild from being read back as
 * edits.
 */
#include "gui/training/frmIndexPlays.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QTextDocument>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QRegularExpression>


#include "core/table/GameState.h"
#include "gui/common/CoreText.h"
#include "gui/common/LocaleNumbers.h"
#include "gui/common/Modules.h"
#include "gui/common/PrintModule.h"
#include "gui/training/IndexPlaysKeeper.h"
#include "gui/training/TrainingNumbers.h"

namespace {

// The order matches the header labels and the per-row texts array; Columns is the count, 6, used
// for both sizes.
enum Column { Hand, UpCard, Play, Index, Gain, Yours, Columns };

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Translates in the "frmIndexPlays" context, the same one the QT_TRANSLATE_NOOP words below are
// marked with, so those marked strings are found at run time.
QString Tr(const char* text) { return QCoreApplication::translate("frmIndexPlays", text); }

// The index words of the chart ("3 or more", "always") in the player's language.
const char* const kAlways = QT_TRANSLATE_NOOP("frmIndexPlays", "always");
const char* const kNever = QT_TRANSLATE_NOOP("frmIndexPlays", "never");
const char* const kOrMore = QT_TRANSLATE_NOOP("frmIndexPlays", "%1 or more");
const char* const kOrLess = QT_TRANSLATE_NOOP("frmIndexPlays", "%1 or less");

// Turns the core's English index text into shown text: "always" and "never" are translated, "N or
// more/less" is rebuilt from the translated phrase, and anything else goes through CoreText. For
// example, "-1 or less" captures "-1" and "less", which gives the translated "%1 or less" with the
// local form of -1 in place of %1.
QString IndexShown(const std::string& index)
{
    // Static so the pattern is built once; anchored, so only a whole text of that form matches,
    // and the sign is optional.
    static const QRegularExpression counted(QStringLiteral("^([+-]?\\d+) or (more|less)$"));
    const QString text = Q(index);
    if (text == QLatin1String("always")) return Tr(kAlways);
    if (text == QLatin1String("never")) return Tr(kNever);
    const QRegularExpressionMatch m = counted.match(text);
    if (!m.hasMatch()) return CoreText(index);
    return Tr(m.captured(2) == QLatin1String("more") ? kOrMore : kOrLess).arg(LocalFromPoint(m.captured(1).toStdString()));
}

// What the player typed, in the words the core reads: the English words or the player's own.
std::string IndexTyped(const QString& typed)
{
    // Compares case-insensitively against the translated words, so "ALWAYS" and the translation
    // both map to "always".
    const QString text = typed.trimmed();
    const auto is = [&](const QString& a, const char* word) { return a.compare(Tr(word), Qt::CaseInsensitive) == 0; };
    if (is(text, kAlways)) return "always";
    if (is(text, kNever)) return "never";
    for (const char* words : {kOrMore, kOrLess}) {
        // The tail is the translated phrase with its %1 removed, for example "or more". The text
        // must be longer than the tail, so a bare "or more" with no number is not taken here and
        // falls through to the number case. "3 or more" yields PointFromLocal("3") + " or more".
        const QString tail = Tr(words).remove(QStringLiteral("%1")).trimmed();
        if (text.endsWith(tail, Qt::CaseInsensitive) && text.size() > tail.size()) {
            const QString number = text.left(text.size() - tail.size()).trimmed();
            return PointFromLocal(number) + (words == kOrMore ? " or more" : " or less");
        }
    }
    // Anything else is read as a plain number in the player's local form.
    return PointFromLocal(text);
}

}  // namespace

frmIndexPlays::frmIndexPlays(GameState& game, IndexPlaysKeeper& keeper, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), game_(game), keeper_(keeper)
{
    setObjectName(QStringLiteral("frmIndexPlays"));
    setWindowTitle(tr("Index Plays"));
    setModal(true);
    resize(620, 560);
    // The default chooser opens a save dialog in the application folder; an empty result means
    // cancelled, and the CSV button then does nothing.
    ChooseCsvFile = [this] {
        return QFileDialog::getSaveFileName(this, tr("Save Index Plays"), QString::fromStdString(game_.Files.AppFolder),
                                            QStringLiteral("*.csv"));
    };

    auto* v = new QVBoxLayout(this);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblStatus"));
    status_->setWordWrap(true);
    v->addWidget(status_);

    grid_ = new QTableWidget(0, Columns, this);
    grid_->setObjectName(QStringLiteral("grdIndexPlays"));
    grid_->setHorizontalHeaderLabels({tr("Hand"), tr("Up Card"), tr("Play"), tr("Index"), tr("Gain per 100 Rounds"), tr("Yours")});
    grid_->verticalHeader()->setVisible(false);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Every cell would be editable by these triggers; ShowPlays removes ItemIsEditable from all
    // but the Index column.
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setSectionResizeMode(Play, QHeaderView::Stretch);
    grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grid_->setToolTip(tr("Double-click an index to type your own: a true count such as 3 or -1, \"%1\" or \"%2\"; "
                         "empty goes back to the computed one").arg(Tr(kAlways), Tr(kNever)));
    v->addWidget(grid_, 1);
    // itemChanged also fires while ShowPlays fills the grid; IndexEdited ignores those through
    // filling_.
    connect(grid_, &QTableWidget::itemChanged, this, &frmIndexPlays::IndexEdited);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("barProgress"));
    // The bar runs 0 to 1000 because the keeper's Progress is multiplied by 1000, so 0.25 shows as
    // 250.
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    v->addWidget(progress_);

    auto* buttons = new QHBoxLayout;
    recompute_ = new QPushButton(tr("&Recompute"), this);
    recompute_->setObjectName(QStringLiteral("cmdRecompute"));
    recompute_->setToolTip(tr("Work the index plays out again; your own indices stay"));
    cancel_ = new QPushButton(tr("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    csv_ = new QPushButton(tr("Save as &CSV..."), this);
    csv_->setObjectName(QStringLiteral("cmdSaveCsv"));
    print_ = new QPushButton(tr("&Print..."), this);
    print_->setObjectName(QStringLiteral("cmdPrint"));
    auto* close = new QPushButton(tr("C&lose"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(recompute_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    buttons->addWidget(print_);
    buttons->addWidget(csv_);
    buttons->addWidget(close);
    v->addLayout(buttons);

    // Both buttons only ask the keeper; the outcome comes back through busyChanged and
    // playsChanged.
    connect(recompute_, &QPushButton::clicked, this, [this] { keeper_.Recompute(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { keeper_.Cancel(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(csv_, &QPushButton::clicked, this, [this] {
        const QString path = ChooseCsvFile();
        if (path.isEmpty()) return;
        if (const std::string problem = SaveCsv(path); !problem.empty())
            game_.ports.Dialog->Inform(problem, tr("Attention").toStdString());
    });
    connect(print_, &QPushButton::clicked, this, [this] {
        QString why;
        // The print module is loaded on demand; when it cannot be loaded, why holds the reason
        // shown to the player.
        if (PrintModule* printing = Modules::Load<PrintModule>(QStringLiteral("print"), &why))
            printing->Print(this, [this](QPagedPaintDevice& printer) { PrintTo(printer); });
        else
            game_.ports.Dialog->Inform(tr("Printing is not possible (%1).").arg(why).toStdString(),
                                       tr("Attention").toStdString());
    });
    connect(&keeper_, &IndexPlaysKeeper::busyChanged, this, &frmIndexPlays::ShowBusy);
    // Queued: the chart is rebuilt after the edit that changed the plays has left the chart.
    connect(&keeper_, &IndexPlaysKeeper::playsChanged, this, &frmIndexPlays::ShowPlays, Qt::QueuedConnection);
    connect(&timer_, &QTimer::timeout, this, &frmIndexPlays::ShowProgress);

    // Refreshes the keeper, then fills the chart and buttons at once instead of waiting for the
    // keeper's signals.
    keeper_.Refresh();
    ShowPlays();
    ShowBusy(keeper_.Busy());
}

void frmIndexPlays::ShowPlays()
{
    // wanted says which system and rules apply. plays stays null while no plays are available,
    // which gives an empty chart and a "being worked out" note.
    const std::optional<IndexPlaysFor> wanted = IndexPlaysWanted(game_);
    const exact::IndexPlays* plays = IndexPlaysInUse(game_);
    rows_ = plays ? IndexChart(*plays) : std::vector<IndexChartRow>{};
    // Set around the fill so every itemChanged raised by setRowCount and setItem is ignored.
    filling_ = true;
    grid_->setRowCount(static_cast<int>(rows_.size()));
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        const IndexChartRow& r = rows_[static_cast<std::size_t>(i)];
        // An empty play is shown as "(basic play)" and the gain with 3 decimals. Overridden rows
        // say "yours" and are bold in every cell.
        const QString texts[Columns] = {CoreText(r.Hand), CoreText(r.UpCard), r.Play.empty() ? tr("(basic play)") : CoreText(r.Play),
                                        IndexShown(r.Index), LocalNumber(r.GainPer100, 3), r.Overridden ? tr("yours") : QString()};
        for (int c = 0; c < Columns; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            if (c != Index) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (c == Gain) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (r.Overridden) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            grid_->setItem(i, c, item);
        }
    }
    filling_ = false;
    if (!wanted) status_->setText(tr("No counting system is in use: put one into use in Counting Systems to see its index plays."));
    else {
        const QString system = wanted->System.empty() ? tr("User Defined") : Q(wanted->System);
        const int decks = wanted->Rules.NumDecks;
        // One deck takes the singular sentence; any other count takes the numbered plural.
        QString text = decks == 1 ? tr("%1, 1 deck: %2.").arg(system, CoreText(IndexRulesText(wanted->Rules)))
                                  : tr("%1, %2 decks: %3.").arg(system, LocalNumber(decks, 0), CoreText(IndexRulesText(wanted->Rules)));
        if (!plays) text += QStringLiteral(" ") + tr("The index plays are being worked out...");
        status_->setText(text);
    }
    // Recompute needs a system in use and an idle keeper; CSV and print need at least one row.
    recompute_->setEnabled(wanted.has_value() && !keeper_.Busy());
    csv_->setEnabled(!rows_.empty());
    print_->setEnabled(!rows_.empty());
}

void frmIndexPlays::ShowBusy(bool busy)
{
    cancel_->setEnabled(busy);
    recompute_->setEnabled(!busy && IndexPlaysWanted(game_).has_value());
    // The timer polls progress every 100 ms only while busy; when idle the bar is reset to 0.
    if (busy) timer_.start(100);
    else timer_.stop();
    progress_->setValue(busy ? static_cast<int>(1000 * keeper_.Progress()) : 0);
}

void frmIndexPlays::ShowProgress() { progress_->setValue(static_cast<int>(1000 * keeper_.Progress())); }

// Setting the text raises itemChanged, so IndexEdited runs synchronously. Delivering this object's
// posted meta-calls then runs any queued ShowPlays, so the chart is rebuilt before this returns.
void frmIndexPlays::EditIndex(int row, const QString& typed)
{
    grid_->item(row, Index)->setText(typed);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void frmIndexPlays::IndexEdited(QTableWidgetItem* item)
{
    // Skips fill-time changes, other columns and rows outside rows_.
    if (filling_ || item->column() != Index || item->row() < 0 || item->row() >= static_cast<int>(rows_.size())) return;
    const IndexChartRow row = rows_[static_cast<std::size_t>(item->row())];
    const exact::IndexPlays* plays = IndexPlaysInUse(game_);
    if (!plays) return;
    // IndexEditOf checks the typed value against the plays. Only when it reports no problem is the
    // value written to the keeper's file for that cell.
    const IndexEdit edit = IndexEditOf(*plays, row, IndexTyped(item->text()));
    std::string problem = edit.Problem;
    if (problem.empty()) problem = SaveIndexOverride(keeper_.Path(), row.Cell, edit.Value);
    if (!problem.empty()) {
        game_.ports.Dialog->Inform(CoreText(problem).toStdString(), tr("Attention").toStdString());
        // Queued so the grid, including the item this itemChanged handler holds, is not rebuilt
        // while the handler still runs.
        QMetaObject::invokeMethod(this, &frmIndexPlays::ShowPlays, Qt::QueuedConnection);  // the index as it was
        return;
    }
    // Each problem from reloading the overrides is shown on its own.
    for (const std::string& p : keeper_.ReloadOverrides())
        game_.ports.Dialog->Inform(CoreText(p).toStdString(), tr("Attention").toStdString());
}

std::string frmIndexPlays::SaveCsv(const QString& path) const
{
    QFile f(path);
    // Captures f, so the message reports the file's latest error.
    const auto failed = [&] { return tr("The chart could not be saved in \"%1\": %2").arg(path, f.errorString()).toStdString(); };
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return failed();
    const std::string csv = IndexChartCsv(rows_);
    // A short write or a failed flush counts as a failure, the same as a failed open.
    if (f.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size()) || !f.flush())
        return failed();
    return {};
}

QString frmIndexPlays::ChartHtml() const
{
    // Every text is HTML-escaped, so names with < or & print literally.
    QString html = QStringLiteral("<h2>") + tr("Index Plays").toHtmlEscaped() + QStringLiteral("</h2><p>") + status_->text().toHtmlEscaped() +
                   QStringLiteral("</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    for (int c = 0; c < grid_->columnCount(); ++c) html += QStringLiteral("<th>") + grid_->horizontalHeaderItem(c)->text().toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (int r = 0; r < grid_->rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        // Relies on ShowPlays having given every cell an item.
        for (int c = 0; c < grid_->columnCount(); ++c) html += QStringLiteral("<td>") + grid_->item(r, c)->text().toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

void frmIndexPlays::PrintTo(QPagedPaintDevice& printer) const
{
    QTextDocument doc;
    doc.setHtml(ChartHtml());
    doc.print(&printer);
}
