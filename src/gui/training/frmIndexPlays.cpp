#include "gui/training/frmIndexPlays.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "core/table/GameState.h"
#include "gui/training/IndexPlaysKeeper.h"

namespace {

enum Column { Hand, UpCard, Play, Index, Gain, Yours, Columns };

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmIndexPlays::frmIndexPlays(GameState& game, IndexPlaysKeeper& keeper, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), game_(game), keeper_(keeper)
{
    setObjectName(QStringLiteral("frmIndexPlays"));
    setWindowTitle(QStringLiteral("Index Plays"));
    setModal(true);
    resize(620, 560);
    ChooseCsvFile = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Save Index Plays"), QString::fromStdString(game_.Files.AppFolder),
                                            QStringLiteral("*.csv"));
    };

    auto* v = new QVBoxLayout(this);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblStatus"));
    status_->setWordWrap(true);
    v->addWidget(status_);

    grid_ = new QTableWidget(0, Columns, this);
    grid_->setObjectName(QStringLiteral("grdIndexPlays"));
    grid_->setHorizontalHeaderLabels({QStringLiteral("Hand"), QStringLiteral("Up Card"), QStringLiteral("Play"), QStringLiteral("Index"),
                                      QStringLiteral("Gain per 100 Rounds"), QStringLiteral("Yours")});
    grid_->verticalHeader()->setVisible(false);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setSectionResizeMode(Play, QHeaderView::Stretch);
    grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grid_->setToolTip(QStringLiteral("Double-click an index to type your own: a true count such as 3 or -1, \"always\" or \"never\"; "
                                     "empty goes back to the computed one"));
    v->addWidget(grid_, 1);
    connect(grid_, &QTableWidget::itemChanged, this, &frmIndexPlays::IndexEdited);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("barProgress"));
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    v->addWidget(progress_);

    auto* buttons = new QHBoxLayout;
    recompute_ = new QPushButton(QStringLiteral("&Recompute"), this);
    recompute_->setObjectName(QStringLiteral("cmdRecompute"));
    recompute_->setToolTip(QStringLiteral("Work the index plays out again; your own indices stay"));
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    csv_ = new QPushButton(QStringLiteral("Save as &CSV..."), this);
    csv_->setObjectName(QStringLiteral("cmdSaveCsv"));
    print_ = new QPushButton(QStringLiteral("&Print..."), this);
    print_->setObjectName(QStringLiteral("cmdPrint"));
    auto* close = new QPushButton(QStringLiteral("C&lose"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(recompute_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    buttons->addWidget(print_);
    buttons->addWidget(csv_);
    buttons->addWidget(close);
    v->addLayout(buttons);

    connect(recompute_, &QPushButton::clicked, this, [this] { keeper_.Recompute(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { keeper_.Cancel(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(csv_, &QPushButton::clicked, this, [this] {
        const QString path = ChooseCsvFile();
        if (path.isEmpty()) return;
        if (const std::string problem = SaveCsv(path); !problem.empty()) game_.ports.Dialog->Inform(problem, "Attention");
    });
    connect(print_, &QPushButton::clicked, this, [this] {
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
    });
    connect(&keeper_, &IndexPlaysKeeper::busyChanged, this, &frmIndexPlays::ShowBusy);
    // Queued: the chart is rebuilt after the edit that changed the plays has left the chart.
    connect(&keeper_, &IndexPlaysKeeper::playsChanged, this, &frmIndexPlays::ShowPlays, Qt::QueuedConnection);
    connect(&timer_, &QTimer::timeout, this, &frmIndexPlays::ShowProgress);

    keeper_.Refresh();
    ShowPlays();
    ShowBusy(keeper_.Busy());
}

void frmIndexPlays::ShowPlays()
{
    const std::optional<IndexPlaysFor> wanted = IndexPlaysWanted(game_);
    const exact::IndexPlays* plays = IndexPlaysInUse(game_);
    rows_ = plays ? IndexChart(*plays) : std::vector<IndexChartRow>{};
    filling_ = true;
    grid_->setRowCount(static_cast<int>(rows_.size()));
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        const IndexChartRow& r = rows_[static_cast<std::size_t>(i)];
        char gain[32];
        std::snprintf(gain, sizeof gain, "%.3f", r.GainPer100);
        const QString texts[Columns] = {Q(r.Hand), Q(r.UpCard), r.Play.empty() ? QStringLiteral("(basic play)") : Q(r.Play), Q(r.Index),
                                        QString::fromLatin1(gain), r.Overridden ? QStringLiteral("yours") : QString()};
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
    if (!wanted) status_->setText(QStringLiteral("No counting system is in use: put one into use in Counting Systems to see its index plays."));
    else {
        const std::string decks = std::to_string(wanted->Rules.NumDecks) + (wanted->Rules.NumDecks == 1 ? " deck" : " decks");
        status_->setText(Q((wanted->System.empty() ? std::string("User Defined") : wanted->System) + ", " + decks + ": " +
                           IndexRulesText(wanted->Rules) + "." + (plays ? "" : " The index plays are being worked out...")));
    }
    recompute_->setEnabled(wanted.has_value() && !keeper_.Busy());
    csv_->setEnabled(!rows_.empty());
    print_->setEnabled(!rows_.empty());
}

void frmIndexPlays::ShowBusy(bool busy)
{
    cancel_->setEnabled(busy);
    recompute_->setEnabled(!busy && IndexPlaysWanted(game_).has_value());
    if (busy) timer_.start(100);
    else timer_.stop();
    progress_->setValue(busy ? static_cast<int>(1000 * keeper_.Progress()) : 0);
}

void frmIndexPlays::ShowProgress() { progress_->setValue(static_cast<int>(1000 * keeper_.Progress())); }

void frmIndexPlays::EditIndex(int row, const QString& typed)
{
    grid_->item(row, Index)->setText(typed);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void frmIndexPlays::IndexEdited(QTableWidgetItem* item)
{
    if (filling_ || item->column() != Index || item->row() < 0 || item->row() >= static_cast<int>(rows_.size())) return;
    const IndexChartRow row = rows_[static_cast<std::size_t>(item->row())];
    const exact::IndexPlays* plays = IndexPlaysInUse(game_);
    if (!plays) return;
    const IndexEdit edit = IndexEditOf(*plays, row, item->text().toStdString());
    std::string problem = edit.Problem;
    if (problem.empty()) problem = SaveIndexOverride(keeper_.Path(), row.Cell, edit.Value);
    if (!problem.empty()) {
        game_.ports.Dialog->Inform(problem, "Attention");
        QMetaObject::invokeMethod(this, &frmIndexPlays::ShowPlays, Qt::QueuedConnection);  // the index as it was
        return;
    }
    for (const std::string& p : keeper_.ReloadOverrides()) game_.ports.Dialog->Inform(p, "Attention");
}

std::string frmIndexPlays::SaveCsv(const QString& path) const
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return "The chart could not be saved in \"" + path.toStdString() + "\": " + f.errorString().toStdString();
    const std::string csv = IndexChartCsv(rows_);
    if (f.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size()) || !f.flush())
        return "The chart could not be saved in \"" + path.toStdString() + "\": " + f.errorString().toStdString();
    return {};
}

QString frmIndexPlays::ChartHtml() const
{
    QString html = QStringLiteral("<h2>Index Plays</h2><p>") + status_->text().toHtmlEscaped() +
                   QStringLiteral("</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    for (int c = 0; c < grid_->columnCount(); ++c) html += QStringLiteral("<th>") + grid_->horizontalHeaderItem(c)->text().toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (int r = 0; r < grid_->rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < grid_->columnCount(); ++c) html += QStringLiteral("<td>") + grid_->item(r, c)->text().toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

void frmIndexPlays::PrintTo(QPrinter& printer) const
{
    QTextDocument doc;
    doc.setHtml(ChartHtml());
    doc.print(&printer);
}
