#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/history/MyProgress.h"
#include "gui/common/DialogFrame.h"
#include "gui/common/OffThreadWork.h"

class Dialogs;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;

// The "My Progress" window: a player's history drawn as charts, each titled
// by the question it answers. Every read of the store runs off the window
// thread: the bankroll first (the first chart), then the rest.
class frmProgress : public SettingsDialog {
    Q_OBJECT
public:
    // folder: the folder of TVL.DAT, which holds History.db. current: the
    // player at the table. dialogs: null for message boxes over this window.
    frmProgress(const std::string& folder, const HistoryPlayer& current, Dialogs* dialogs = nullptr,
                QWidget* parent = nullptr);
    ~frmProgress() override;

    // The export's file dialog; tests put their own in. Empty when cancelled.
    std::function<QString(const QString& suggested)> AskSaveFile;

    void ShowPlayer(const HistoryPlayer& player);
    void Export();
    void Clear();

    const MyProgress::Data& Shown() const { return data_; }
    // A read, an export or a clearing is under way.
    bool Busy() const;

    QComboBox* cboPlayer = nullptr;
    QLabel* lblSummary = nullptr;
    QStackedWidget* stkPages = nullptr;
    QLabel* lblEmpty = nullptr;
    QTabWidget* tabCharts = nullptr;
    QRadioButton* optOverRounds = nullptr;
    QRadioButton* optOverDays = nullptr;
    QWidget* chtBankroll = nullptr;
    QWidget* chtDays = nullptr;
    QWidget* chtMistakes = nullptr;
    QWidget* chtCostliest = nullptr;
    QWidget* chtDrillAccuracy = nullptr;
    QWidget* chtDrillSpeed = nullptr;
    QWidget* chtCountAccuracy = nullptr;
    QWidget* chtCountSpeed = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdClose = nullptr;

    // The note shown in place of a chart with nothing to draw.
    QLabel* NoteOf(QWidget* chart) const;
    bool ChartShown(QWidget* chart) const;

signals:
    // The bankroll chart is drawn for the player chosen.
    void firstChartShown();
    // Every chart is drawn (or says why it is empty).
    void allShown();

private:
    struct Load {
        std::string folder;
        HistoryPlayer player;
    };
    struct Rest {
        std::string folder;
        MyProgress::Data first;
    };
    struct Write {
        std::string folder;
        HistoryPlayer player;
        std::string path;  // empty: clear the history
    };
    static MyProgress::Data ReadFirst(const Load& in);
    static MyProgress::Data ReadRest(const Rest& in);
    static std::string DoWrite(const Write& in);

    QWidget* ChartPage(QWidget*& chart, const char* name, const QString& empty);
    QWidget* TwoCharts(QWidget* left, QWidget* right);
    void TakeFirst();
    void TakeRest();
    void TakeWrite();
    void ShowChooser();
    void ShowBankroll();
    void ShowRest();
    void ShowState();
    void ShowChart(QWidget* chart, bool drawn, const QString& empty);
    void Report(const std::string& problem);

    std::string folder_;
    HistoryPlayer current_;
    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs* dialogs_ = nullptr;
    MyProgress::Data data_;
    bool reported_ = false;
    bool loading_ = false;
    bool clearing_ = false;
    OffThreadWork<Load, MyProgress::Data> first_;
    OffThreadWork<Rest, MyProgress::Data> rest_;
    OffThreadWork<Write, std::string> write_;
};
