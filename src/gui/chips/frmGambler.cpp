#include "gui/chips/frmGambler.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/chips/BankDialog.h"
#include "core/shell/theGame.h"
#include "core/table/GameState.h"
#include "gui/common/TextBoxes.h"

// The texts of the window that the core's tables hold, named here for the translators;
// the window shows them through tr().
namespace {
[[maybe_unused]] const char* const kWindowTexts[] = {
    QT_TRANSLATE_NOOP("frmGambler", "Gambler"),
    QT_TRANSLATE_NOOP("frmGambler", "Enter Gambler's Details Below..."),
    QT_TRANSLATE_NOOP("frmGambler", "Bank Balance:"),
    QT_TRANSLATE_NOOP("frmGambler", "Name:"),
    QT_TRANSLATE_NOOP("frmGambler", "Current Stake:"),
};
} // namespace

frmGambler::frmGambler(GameState& game, std::int16_t editMode, const std::string& name, Currency balance, Currency stake,
                       QWidget* parent)
    : SettingsDialog(QCoreApplication::translate("frmGambler", GamblerText::Caption), QSize(340, 220), parent), GamblersName(name),
      Stake(stake), Balance(balance), EditMode(editMode), game_(game)
{
    namespace T = GamblerText;
    setObjectName(QStringLiteral("frmGambler"));
    AddHeading(tr(T::Heading), 270);

    auto row = [this](const char* caption, const char* name, int y) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(130, y, 190, 24);
        auto* l = new QLabel(tr(caption), this);
        l->setGeometry(20, y, 106, 24);
        l->setBuddy(box);
        return box;
    };
    txtName = row(T::Name, "txtName", 54);
    txtStake = row(T::Stake, "txtStake", 88);
    txtBalance = row(T::Balance, "txtBalance", 132);
    txtName->setMaxLength(static_cast<int>(MaxGamblerNameLength));
    AttachNameKeyFilter(txtName);
    // Beside each amount box, what it says about a key it refused.
    auto note = [this](QLineEdit* box, const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(box->geometry().left(), box->geometry().bottom() + 1, box->width(), 14);
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * 0.8);
        l->setFont(f);
        return l;
    };
    AttachAmountKeyFilter(txtStake, note(txtStake, "lblStakeNote"), AmountBoxFilter::Cents(SystemDecimalSeparator()));
    AttachAmountKeyFilter(txtBalance, note(txtBalance, "lblBalanceNote"), AmountBoxFilter::Cents(SystemDecimalSeparator()));

    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(340 - 2 * 92 - 12, 220 - 40, 86, 28);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(340 - 92 - 12, 220 - 40, 86, 28);
    cmdCancel->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmGambler::OK);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        OKClicked = false;
        reject();
    });
    setTabOrder(txtName, txtStake);
    setTabOrder(txtStake, txtBalance);
    setTabOrder(txtBalance, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    const GamblerBoxes boxes = OpenGamblerDialog(EditMode, {GamblersName, Balance, Stake});
    txtName->setText(QString::fromStdString(boxes.Name));
    // The amounts as the player writes them: with the system's decimal separator.
    const auto shown = [](const std::string& amount) {
        QString text = QString::fromStdString(amount);
        if (SystemDecimalSeparator() == ',') text.replace(QLatin1Char('.'), QLatin1Char(','));
        return text;
    };
    txtStake->setText(shown(boxes.Stake));
    txtBalance->setText(shown(boxes.Balance));
    txtName->setEnabled(boxes.NameEnabled);
    txtBalance->setEnabled(boxes.BalanceEnabled);
}

void frmGambler::OK()
{
    const GamblerEntryCheck check = CheckGamblerEntry(txtName->text().toStdString(), txtBalance->text().toStdString(),
                                                      txtStake->text().toStdString(), EditMode, game_.Files.AppFolder,
                                                      SystemDecimalSeparator());
    if (!check.Ok()) {
        game_.ports.Dialog->Inform(check.Message, tr("Attention").toStdString());
        return;
    }
    GamblersName = check.Entry.Name;
    Balance = check.Entry.Balance;
    Stake = check.Entry.Stake;
    OKClicked = true;
    accept();
}
