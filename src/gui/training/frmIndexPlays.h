#pragma once
#include <QDialog>
#include <QTimer>
#include <functional>
#include <vector>

#include "core/training/IndexCheck.h"

class IndexPlaysKeeper;
class QLabel;
class QProgressBar;
class QPagedPaintDevice;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
struct GameState;

// The "Index Plays" window: the index plays of the counting system and rules in force, the ones
// worth most first; the player may type his own index over a computed one (kept in the index
// file and marked), work them out again, and save the chart as CSV.
class frmIndexPlays : public QDialog {
    Q_OBJECT
public:
    frmIndexPlays(GameState& game, IndexPlaysKeeper& keeper, QWidget* parent = nullptr);

    QTableWidget* Chart() const { return grid_; }
    QLabel* Status() const { return status_; }
    QProgressBar* ProgressBar() const { return progress_; }
    QPushButton* RecomputeButton() const { return recompute_; }
    QPushButton* CancelButton() const { return cancel_; }
    const std::vector<IndexChartRow>& Rows() const { return rows_; }

    // Types an index into the chart's row (as the player does in its Index column).
    void EditIndex(int row, const QString& typed);
    // Writes the chart; empty on success, else the reason.
    std::string SaveCsv(const QString& path) const;
    // The CSV file's name; a test replaces it (empty: cancelled).
    std::function<QString()> ChooseCsvFile;
    // The chart as printed: a heading with what the plays are for, and the table.
    QString ChartHtml() const;
    void PrintTo(QPagedPaintDevice& printer) const;

private:
    void ShowPlays();
    void ShowBusy(bool busy);
    void ShowProgress();
    void IndexEdited(QTableWidgetItem* item);

    GameState& game_;
    IndexPlaysKeeper& keeper_;
    QTableWidget* grid_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* recompute_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* csv_ = nullptr;
    QPushButton* print_ = nullptr;
    QTimer timer_;
    std::vector<IndexChartRow> rows_;
    bool filling_ = false;
};
