#pragma once
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "core/training/sim/SimChoices.h"
#include "gui/common/DialogFrame.h"
#include "gui/common/OffThreadWork.h"

class Dialogs;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

// The "Simulation" window: the choices of a run, its progress, its figures
// beside the previous run's, and its charts. The run is played off the window
// thread; the window only asks the core's model and shows what it says.
class frmSimulation : public SettingsDialog {
    Q_OBJECT
public:
    // dialogs: where refusals and failures are told; null for message boxes over this window.
    frmSimulation(const sim::SimTable& table, Dialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~frmSimulation() override;

    // The file dialogs; tests put their own in. Empty when cancelled.
    enum class FileKind { Rules, Strategy, Counting, Spread, Csv };
    std::function<QString(FileKind)> AskOpenFile;
    std::function<QString(FileKind)> AskSaveFile;

    // The choices as the boxes hold them, and put into the boxes.
    sim::SimChoices Choices() const;
    void ShowChoices(const sim::SimChoices& choices);

    void Run();
    void CancelRun();
    void SaveCsv();
    void LoadSpread();
    void SaveSpread();
    void ChooseFile(FileKind kind);
    void UseDefault(FileKind kind);

    bool Running() const { return work_.Busy(); }
    const std::optional<sim::SimOutcome>& Current() const { return current_; }
    const std::optional<sim::SimOutcome>& Previous() const { return previous_; }

    QLineEdit* txtRules = nullptr;
    QLabel* lblRules = nullptr;
    QLineEdit* txtStrategy = nullptr;
    QLineEdit* txtCounting = nullptr;
    QLineEdit* txtIndexPlays = nullptr;
    QLineEdit* txtInsurance = nullptr;
    QTableWidget* grdSpread = nullptr;
    QLineEdit* txtDecks = nullptr;
    QLineEdit* txtPenetration = nullptr;
    QLineEdit* txtRounds = nullptr;
    QLineEdit* txtThreads = nullptr;
    QLineEdit* txtSeed = nullptr;
    QLineEdit* txtBankroll = nullptr;
    QPushButton* cmdRun = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSaveCsv = nullptr;
    QPushButton* cmdClose = nullptr;
    QProgressBar* barProgress = nullptr;
    QLabel* lblProgress = nullptr;
    QTabWidget* tabResults = nullptr;
    QTableWidget* grdFigures = nullptr;
    QWidget* chtTrueCounts = nullptr;
    QWidget* chtBankroll = nullptr;
    QLabel* lblTrueCountsEmpty = nullptr;
    QLabel* lblBankrollEmpty = nullptr;
    QLabel* lblBankrollNote = nullptr;

signals:
    // A run's figures are shown (for tests and the screenshot tool).
    void runShown();

protected:
    void reject() override;

private:
    struct Job {
        sim::SimPlan plan;
        std::shared_ptr<sim::SimControl> control;
    };
    static sim::SimOutcome Play(const Job& job);

    QWidget* BuildChoices();
    QWidget* BuildResults();
    void Tell(const std::string& text);
    void ShowRules();
    void ShowCountingChoices();
    void ShowBusy(bool busy);
    void ShowProgress();
    void TakeOutcome();
    void ShowOutcome();
    void SetSpreadRows(const std::vector<sim::SpreadRow>& rows);
    std::vector<sim::SpreadRow> SpreadRows() const;
    QString FolderFor(FileKind kind, bool ready) const;

    sim::SimTable table_;
    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs* dialogs_ = nullptr;
    // The files chosen; empty for the defaults.
    std::string rulesFile_, strategyFile_, countingFile_;
    HouseRules rules_;  // of the rules chosen, for the read-only text
    OffThreadWork<Job, sim::SimOutcome> work_;
    std::shared_ptr<sim::SimControl> control_;
    std::int64_t roundsAsked_ = 0;
    QTimer progressTimer_;
    QElapsedTimer clock_;
    std::optional<qint64> playStartMs_;
    std::optional<sim::SimOutcome> current_, previous_;
    std::vector<QWidget*> lockedWhileBusy_;
    std::vector<QWidget*> countOnly_;
};
