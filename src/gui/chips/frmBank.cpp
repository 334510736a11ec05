#include "gui/chips/frmBank.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/history/MyProgress.h"
#include "core/settings/Settings.h"
#include "core/table/SettingsLoad.h"
#include "core/table/GameState.h"
#include "gui/chips/frmGambler.h"
#include "gui/common/CoreText.h"

namespace {

constexpr int kWidth = 560, kHeight = 408;

// The texts of the window that the core's tables hold, named here for the translators;
// the window shows them through tr().
[[maybe_unused]] const char* const kWindowTexts[] = {
    QT_TRANSLATE_NOOP("frmBank", "Bank/Gambler Statistics"),
    QT_TRANSLATE_NOOP("frmBank", "Add, Remove Players...Change Stakes and View Statistics Below..."),
    QT_TRANSLATE_NOOP("frmBank", "Gamblers:"),
    QT_TRANSLATE_NOOP("frmBank", "Gambler's Statistics:"),
    QT_TRANSLATE_NOOP("frmBank", "Stats:"),
    QT_TRANSLATE_NOOP("frmBank", "Bank:"),
    QT_TRANSLATE_NOOP("frmBank", "Name:"),
    QT_TRANSLATE_NOOP("frmBank", "Hands Played:"),
    QT_TRANSLATE_NOOP("frmBank", "Wins:"),
    QT_TRANSLATE_NOOP("frmBank", "Losses:"),
    QT_TRANSLATE_NOOP("frmBank", "Pushes:"),
    QT_TRANSLATE_NOOP("frmBank", "Surrenders:"),
    QT_TRANSLATE_NOOP("frmBank", "Black Jacks:"),
    QT_TRANSLATE_NOOP("frmBank", "Current Balance:"),
    QT_TRANSLATE_NOOP("frmBank", "Current Stake:"),
    QT_TRANSLATE_NOOP("frmBank", "Balance High:"),
    QT_TRANSLATE_NOOP("frmBank", "Balance Low:"),
};

QString Tr(const char* text) { return QCoreApplication::translate("frmBank", text); }

QLabel* figure(QWidget* parent, const char* caption, const QString& name, int y)
{
    auto* c = new QLabel(Tr(caption), parent);
    c->setGeometry(10, y, 108, 18);
    auto* f = new QLabel(parent);
    f->setObjectName(name);
    f->setGeometry(120, y, 170, 18);
    return f;
}

} // namespace

frmBank::frmBank(GameState& game, cTable& table, QWidget* parent)
    : SettingsDialog(Tr(BankText::Caption), QSize(kWidth, kHeight), parent), game_(game),
      seat_(game, table)
{
    namespace T = BankText;
    setObjectName(QStringLiteral("frmBank"));
    AddHeading(tr(T::Heading), kWidth - 66);
    if (!game_.Files.SettingsIni) BindSettings(game_);
    bank_ = std::make_unique<BankDialog>(*game_.Files.SettingsIni, game_.Files.AppFolder, seat_, game_.Files.WriteFailures,
                                         game_.FormatCurrency);

    auto* lblGamblers = new QLabel(tr(T::Gamblers), this);
    lblGamblers->setGeometry(14, 52, 180, 18);
    lstNames = new QListWidget(this);
    lstNames->setObjectName(QStringLiteral("lstNames"));
    lstNames->setGeometry(14, 72, 190, 282);
    connect(lstNames, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        bank_->Click(lstNames->row(item));
        ShowFigures();
    });

    auto* lblStatistics = new QLabel(tr(T::Statistics), this);
    lblStatistics->setGeometry(220, 52, 200, 18);
    auto* fraStats = new QGroupBox(tr(T::Stats), this);
    fraStats->setObjectName(QStringLiteral("fraStats"));
    fraStats->setGeometry(220, 72, 326, 22 + 7 * 20 + 6);
    for (std::size_t i = 0; i < lblStats.size(); ++i)
        lblStats[i] = figure(fraStats, T::StatsCaptions[i], QStringLiteral("lblStats%1").arg(i), 22 + static_cast<int>(i) * 20);
    auto* fraBank = new QGroupBox(tr(T::Bank), this);
    fraBank->setObjectName(QStringLiteral("fraBank"));
    fraBank->setGeometry(220, fraStats->geometry().bottom() + 6, 326, 22 + 4 * 20 + 6);
    for (std::size_t i = 0; i < lblBank.size(); ++i)
        lblBank[i] = figure(fraBank, T::BankCaptions[i], QStringLiteral("lblBank%1").arg(i), 22 + static_cast<int>(i) * 20);

    auto button = [this](const char* caption, const char* name, int x, int y) {
        auto* b = new QPushButton(tr(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, 90, 28);
        b->setAutoDefault(false);
        return b;
    };
    const int y = kHeight - 42;
    cmdNew = button(QT_TR_NOOP("&New"), "cmdNew", 14, y);
    cmdDelete = button(QT_TR_NOOP("&Delete"), "cmdDelete", 110, y);
    cmdStakes = button(QT_TR_NOOP("&Stakes..."), "cmdStakes", 206, y);
    cmdOK = button(QT_TR_NOOP("&OK"), "cmdOK", kWidth - 2 * 96 - 10, y);
    cmdClose = button(QT_TR_NOOP("&Close"), "cmdClose", kWidth - 96 - 10, y);
    cmdOK->setDefault(true);
    connect(cmdNew, &QPushButton::clicked, this, &frmBank::NewGambler);
    connect(cmdDelete, &QPushButton::clicked, this, &frmBank::DeleteGambler);
    connect(cmdStakes, &QPushButton::clicked, this, &frmBank::ChangeStakes);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    QWidget* order[] = {lstNames, cmdNew, cmdDelete, cmdStakes, cmdOK, cmdClose};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    bank_->Open();
    for (const std::string& name : bank_->Names()) lstNames->addItem(QString::fromStdString(name));
    lstNames->setCurrentRow(-1);
    lstNames->clearSelection();
    ShowFigures();
}

frmBank::~frmBank() = default;

void frmBank::ShowFigures()
{
    const GamblerFigures& f = bank_->Figures();
    const std::string* stats[] = {&f.Name, &f.Hands, &f.Wins, &f.Losses, &f.Pushes, &f.Surrenders, &f.BlackJacks};
    for (std::size_t i = 0; i < lblStats.size(); ++i) lblStats[i]->setText(i == 0 ? QString::fromStdString(*stats[i]) : CoreText(*stats[i]));
    const std::string* bank[] = {&f.CurrentBalance, &f.CurrentStake, &f.BalanceHigh, &f.BalanceLow};
    for (std::size_t i = 0; i < lblBank.size(); ++i) lblBank[i]->setText(CoreText(*bank[i]));
    if (!bank_->FiguresProblem().empty()) game_.ports.Dialog->Inform(bank_->FiguresProblem(), tr("Attention").toStdString());
}

int frmBank::Selected() const
{
    const auto items = lstNames->selectedItems();
    return items.isEmpty() ? -1 : lstNames->row(items.front());
}

void frmBank::NewGambler()
{
    frmGambler gambler(game_, GamblerEditMode::New, {}, {}, {}, this);
    emit gamblerDialogOpening(gambler);
    gambler.exec();
    if (!gambler.OKClicked) return;
    bank_->New({gambler.GamblersName, gambler.Balance, gambler.Stake});
    lstNames->addItem(QString::fromStdString(gambler.GamblersName));
    ShowFigures();
}

void frmBank::DeleteGambler()
{
    if (lstNames->count() == 0) return;
    const int selected = Selected();
    const std::string refusal = bank_->DeleteRefusal(selected);
    if (!refusal.empty()) {
        game_.ports.Dialog->Inform(refusal, tr("Attention").toStdString());
        return;
    }
    if (!game_.ports.Dialog->AskYesNo(BankText::DeleteQuestion, tr("Attention").toStdString())) return;
    const std::string name = lstNames->item(selected)->text().toStdString();
    const bool history = game_.ports.Dialog->AskYesNo(MyProgress::DeleteHistoryQuestionFor(name), tr("Attention").toStdString());
    bank_->Delete(selected);
    if (history) {
        const std::string problem = MyProgress::Clear(game_.Files.AppFolder, HistoryPlayer::Gambler(name));
        if (!problem.empty()) game_.ports.Dialog->Inform(problem, tr("Attention").toStdString());
    }
    delete lstNames->takeItem(selected);
    lstNames->clearSelection();
    ShowFigures();
}

void frmBank::ChangeStakes()
{
    const auto entry = bank_->StakesEntry();
    if (!entry) {
        if (!bank_->StakesProblem().empty()) game_.ports.Dialog->Inform(bank_->StakesProblem(), tr("Attention").toStdString());
        return;
    }
    frmGambler gambler(game_, GamblerEditMode::ChangeStakes, entry->Name, entry->Balance, entry->Stake, this);
    emit gamblerDialogOpening(gambler);
    gambler.exec();
    if (!gambler.OKClicked) return;
    if (!bank_->SaveStakes({gambler.GamblersName, gambler.Balance, gambler.Stake}))
        if (!bank_->StakesProblem().empty()) game_.ports.Dialog->Inform(bank_->StakesProblem(), tr("Attention").toStdString());
    ShowFigures();
}
