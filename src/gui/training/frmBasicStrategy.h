#pragma once
#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "core/training/cStrategyEditor.h"
#include "core/training/exact/ExactEngine.h"
#include "gui/common/OffThreadWork.h"

class QLabel;
class QPushButton;
struct GameState;

// The 10 x 10 grid of strategy cells with the dealer's up cards above it.
// Cells are 20 x 20 pixels every 19, so neighbours share their border; the
// columns from "7" on sit 3 pixels further right for the double line.
class StrategyGridWidget : public QWidget {
    Q_OBJECT
public:
    StrategyGridWidget(cStrategyEditor& editor, QWidget* parent);
    static constexpr int CaptionHeight = 18;
    // Cell 1..100 in this widget's pixels.
    static QRect CellRect(int cell);
    // The cell under a point, 0 when none.
    static int CellAt(const QPoint& p);

signals:
    // A released mouse button over a cell; true for the left button.
    void cellReleased(int cell, bool left);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    cStrategyEditor& editor_;
};

// The "Basic Strategy" window: one of the three tables at a time, edited by
// clicks, with the buttons that load, save, use and stop using a strategy.
// Edits go straight into the table state; Cancel keeps them.
class frmBasicStrategy : public QDialog {
    Q_OBJECT
public:
    explicit frmBasicStrategy(GameState& game, QWidget* parent = nullptr);

    // The file dialogs; tests replace them. An empty path is a cancel.
    std::function<QString()> AskOpenPath;
    std::function<QString()> AskSavePath;
    // Where Load (save false) or Save opens: the folder last used, else the
    // ready strategies for Load and the player's folder for Save.
    QString StartFolder(bool save) const;

    cStrategyEditor& Editor() { return editor_; }
    StrategyGridWidget* Grid() const { return grid_; }
    QLabel* NameLabel() const { return name_; }
    QLabel* TitleLabel() const { return title_; }
    QLabel* RowCaption(int row) const { return rows_[static_cast<std::size_t>(row - 1)]; }

    // The ready strategies (the installed data folder's, or those beside the
    // program); empty when there are none.
    static QString ReadyStrategiesFolder(const GameState& game);
    // A cell's look: its code on its legend colours, bordered.
    static void PaintCell(class QPainter& p, const QRect& r, const std::string& code);

    void ShowView(StrategyTable view);
    // Opened from the menu: tables that hold no strategy yet (training off,
    // a fresh start) show the one generated for the house rules in force.
    void GenerateWhenNoneHeld();
    // True from "&Generate" until its tables are in (for tests).
    bool Generating() const { return generator_.Busy(); }

private:
    QWidget* BuildPanel();
    void ShowName();
    void RememberFolder(const QString& path, const std::optional<std::string>& problem);
    void Report(const std::optional<std::string>& problem);
    void Load();
    void Save();
    void Generate();
    void TakeGenerated();
    // While the tables are computed: a busy pointer, and nothing that reads or
    // changes them can be used.
    void ShowBusy(bool busy);

    GameState& game_;
    cStrategyEditor editor_;
    OffThreadWork<HouseRules, exact::ExactResult> generator_;
    std::vector<QWidget*> lockedWhileBusy_;
    QWidget* panel_ = nullptr;
    StrategyGridWidget* grid_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* title_ = nullptr;
    std::array<QLabel*, 10> rows_{};
};
