#include "gui/settings/frmGameOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/shell/theGame.h"
#include "core/table/GameState.h"
#include "core/table/TableSettings.h"
#include "gui/cards/CardArt.h"
#include "gui/cards/CardSurface.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/common/TextBoxes.h"

namespace {

constexpr int kBacksWidth = BackLeft(6) + CardArt::Width + 16;
constexpr int kBacksHeight = BackTop + CardArt::Height + 30;
constexpr int kHeight = 433;

// The texts of the window that the core's tables hold, named here for the translators;
// the window shows them through tr().
[[maybe_unused]] const char* const kWindowTexts[] = {
    QT_TRANSLATE_NOOP("frmGameOptions", "Game Options"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Please enter Game Options below..."),
    QT_TRANSLATE_NOOP("frmGameOptions", "Number of Decks:"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Play Speed:"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Shuffle Point:"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Table Min:"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Table Max:"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Sound ON:"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Practice Tough Hands:"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Show hand totals:"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Tell me what a wrong play costs"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Table Size:"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Check index plays"),
    QT_TRANSLATE_NOOP("frmGameOptions", "100 %"),
    QT_TRANSLATE_NOOP("frmGameOptions", "150 %"),
    QT_TRANSLATE_NOOP("frmGameOptions", "200 %"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Largest that fits"),
    QT_TRANSLATE_NOOP("frmGameOptions", "After a round:"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Let winnings ride"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Same bet again"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Slow"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Normal"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Fast"),
    QT_TRANSLATE_NOOP("frmGameOptions", "After Every Round"),
    QT_TRANSLATE_NOOP("frmGameOptions", "1/2 Cards Remaining"),
    QT_TRANSLATE_NOOP("frmGameOptions", "1/3 Cards Remaining"),
    QT_TRANSLATE_NOOP("frmGameOptions", "1/4 Cards Remaining"),
    QT_TRANSLATE_NOOP("frmGameOptions", "1/6 Cards Remaining"),
    QT_TRANSLATE_NOOP("frmGameOptions", "1/8 Cards Remaining"),
    QT_TRANSLATE_NOOP("frmGameOptions", "0 Cards Remaining"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Dots"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Blue"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Red"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Mountain"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Checks"),
    QT_TRANSLATE_NOOP("frmGameOptions", "Piano"),
};

QString Tr(const char* text) { return QCoreApplication::translate("frmGameOptions", text); }

template <std::size_t N>
void fill(QComboBox* box, const std::array<const char*, N>& entries)
{
    for (const char* e : entries) box->addItem(Tr(e));
}

// An entry of the table size list, with the size that fits the screen where
// it tells: below the table's own size nothing is shrunk, 100 % is always given.
QString TableSizeEntry(std::size_t index, int fitsPercent)
{
    namespace T = GameOptionsText;
    const QString entry = Tr(T::TableSizeEntries.at(index));
    const int wanted = T::TableSizeValues.at(index);
    const int given = std::max(fitsPercent, 100);
    if (wanted == 0) return QCoreApplication::translate("frmGameOptions", "%1 (%2 %)").arg(entry).arg(given);
    if (wanted > given) return QCoreApplication::translate("frmGameOptions", "%1 — %2 % fits").arg(entry).arg(given);
    return entry;
}

} // namespace

frmGameOptions::frmGameOptions(GameState& game, QtCardLibrary& cards, QWidget* parent, int fitsPercent)
    : SettingsDialog(Tr(GameOptionsText::Caption), QSize(574, kHeight), parent), game_(game), cards_(cards)
{
    namespace T = GameOptionsText;
    setObjectName(QStringLiteral("frmGameOptions"));
    AddHeading(tr(T::Heading), 480);

    picBacks = new CardSurfaceWidget(QSize(kBacksWidth, kBacksHeight), this);
    picBacks->setObjectName(QStringLiteral("picBacks"));
    picBacks->move((574 - kBacksWidth) / 2, 50);
    picBacks->Surface().SetDevicePixelRatio(devicePixelRatioF());
    picBacks->Surface().SetBackground(QColor(0, 110, 45));
    backsId_ = cards_.RegisterSurface(&picBacks->Surface());
    connect(picBacks, &CardSurfaceWidget::painting, this, &frmGameOptions::PaintBacks);
    QPalette onFelt = palette();
    onFelt.setColor(QPalette::WindowText, Qt::white);
    for (int i = 1; i <= 6; ++i) {
        auto* opt = new QRadioButton(tr(T::BackCaptions[static_cast<std::size_t>(i - 1)]), picBacks);
        opt->setObjectName(QStringLiteral("optBack%1").arg(i));
        opt->setGeometry(BackLeft(i), BackTop + CardArt::Height + 8, 84, 20);
        opt->setPalette(onFelt);
        connect(opt, &QRadioButton::clicked, this, [this, i] { ChooseDeckBack(game_, i); });
        optBack[static_cast<std::size_t>(i - 1)] = opt;
    }

    auto label = [this](const char* text, int x, int y, int w) {
        auto* l = new QLabel(tr(text), this);
        l->setGeometry(x, y, w, 22);
        return l;
    };
    const int top = 50 + kBacksHeight + 10;
    label(T::Decks, 18, top, 110);
    cboDecks = new QComboBox(this);
    cboDecks->setObjectName(QStringLiteral("cboDecks"));
    cboDecks->setGeometry(130, top, 70, 24);
    fill(cboDecks, T::DeckEntries);
    label(T::Speed, 18, top + 32, 110);
    cboSpeed = new QComboBox(this);
    cboSpeed->setObjectName(QStringLiteral("cboSpeed"));
    cboSpeed->setGeometry(130, top + 32, 100, 24);
    fill(cboSpeed, T::SpeedEntries);
    label(T::ShufflePoint, 18, top + 64, 110);
    cboShufflePoint = new QComboBox(this);
    cboShufflePoint->setObjectName(QStringLiteral("cboShufflePoint"));
    cboShufflePoint->setGeometry(130, top + 64, 170, 24);
    fill(cboShufflePoint, T::ShufflePointEntries);
    label(T::TableSize, 18, top + 96, 110);
    cboTableSize = new QComboBox(this);
    cboTableSize->setObjectName(QStringLiteral("cboTableSize"));
    cboTableSize->setGeometry(130, top + 96, 190, 24);
    for (std::size_t i = 0; i < T::TableSizeEntries.size(); ++i)
        cboTableSize->addItem(fitsPercent > 0 ? TableSizeEntry(i, fitsPercent) : tr(T::TableSizeEntries[i]));
    label(T::AfterRound, 18, top + 128, 110);
    cboAfterRound = new QComboBox(this);
    cboAfterRound->setObjectName(QStringLiteral("cboAfterRound"));
    cboAfterRound->setGeometry(130, top + 128, 190, 24);
    fill(cboAfterRound, T::AfterRoundEntries);

    label(T::TableMin, 340, top, 80);
    txtTableMin = new QLineEdit(this);
    txtTableMin->setObjectName(QStringLiteral("txtTableMin"));
    txtTableMin->setGeometry(420, top, 70, 24);
    auto note = [this](QLineEdit* box, const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(box->geometry().right() + 6, box->geometry().top(), 574 - box->geometry().right() - 12, 24);
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * 0.85);
        l->setFont(f);
        l->setWordWrap(true);
        return l;
    };
    AttachAmountKeyFilter(txtTableMin, note(txtTableMin, "lblTableMinNote"), AmountBoxFilter::WholeUnits());
    label(T::TableMax, 340, top + 32, 80);
    txtTableMax = new QLineEdit(this);
    txtTableMax->setObjectName(QStringLiteral("txtTableMax"));
    txtTableMax->setGeometry(420, top + 32, 70, 24);
    AttachAmountKeyFilter(txtTableMax, note(txtTableMax, "lblTableMaxNote"), AmountBoxFilter::WholeUnits());

    // One column of check boxes, each box at the same left edge.
    auto check = [this](const char* text, const char* name, int y) {
        auto* c = new QCheckBox(tr(text), this);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(340, y, 226, 22);
        return c;
    };
    chkSound = check(T::Sound, "chkSound", top + 66);
    chkToughHands = check(T::ToughHands, "chkToughHands", top + 88);
    chkHandTotals = check(T::HandTotals, "chkHandTotals", top + 110);
    chkPlayCost = check(T::PlayCost, "chkPlayCost", top + 132);

    chkIndexPlays = check(T::IndexPlays, "chkIndexPlays", top + 154);
    chkIndexPlays->setToolTip(tr("With a counting system in use, plays are checked by the index plays at the true count"));

    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(574 - 2 * 92 - 12, kHeight - 36, 88, 28);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(574 - 92 - 12, kHeight - 36, 88, 28);
    cmdCancel->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmGameOptions::OK);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    QWidget* order[] = {optBack[0], optBack[1], optBack[2], optBack[3], optBack[4], optBack[5], cboDecks, cboSpeed, cboShufflePoint, cboTableSize, cboAfterRound, txtTableMin, txtTableMax,
                        chkSound,   chkToughHands, chkHandTotals, chkPlayCost, chkIndexPlays, cmdOK, cmdCancel};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    const GameOptionsForm form = OpenGameOptions(game_);
    optBack[static_cast<std::size_t>(form.DeckBack - 1)]->setChecked(true);
    cboDecks->setCurrentIndex(form.DeckIndex);
    cboSpeed->setCurrentIndex(form.SpeedIndex);
    cboShufflePoint->setCurrentIndex(form.ShufflePointIndex);
    cboTableSize->setCurrentIndex(form.TableSizeIndex);
    cboAfterRound->setCurrentIndex(form.AfterRoundIndex);
    txtTableMin->setText(QString::fromStdString(form.TableMinText));
    txtTableMax->setText(QString::fromStdString(form.TableMaxText));
    chkSound->setChecked(form.Sound);
    chkToughHands->setChecked(form.ToughHands);
    chkHandTotals->setChecked(form.HandTotals);
    chkPlayCost->setChecked(form.PlayCost);
    chkIndexPlays->setChecked(form.IndexPlays);
}

frmGameOptions::~frmGameOptions() { cards_.UnregisterSurface(backsId_); }

void frmGameOptions::PaintBacks()
{
    CardSurface& s = picBacks->Surface();
    s.SetRepaintRequestsHeld(true);
    s.Clear();
    for (int i = 1; i <= 6; ++i) cards_.DrawBack(backsId_, i, BackLeft(i), BackTop);
    s.SetRepaintRequestsHeld(false);
}

void frmGameOptions::OK()
{
    GameOptionsForm form;
    for (int i = 1; i <= 6; ++i)
        if (optBack[static_cast<std::size_t>(i - 1)]->isChecked()) form.DeckBack = i;
    form.DeckIndex = cboDecks->currentIndex();
    form.SpeedIndex = cboSpeed->currentIndex();
    form.ShufflePointIndex = cboShufflePoint->currentIndex();
    form.TableSizeIndex = cboTableSize->currentIndex();
    form.AfterRoundIndex = cboAfterRound->currentIndex();
    form.TableMinText = txtTableMin->text().toStdString();
    form.TableMaxText = txtTableMax->text().toStdString();
    form.Sound = chkSound->isChecked();
    form.ToughHands = chkToughHands->isChecked();
    form.HandTotals = chkHandTotals->isChecked();
    form.PlayCost = chkPlayCost->isChecked();
    form.IndexPlays = chkIndexPlays->isChecked();
    const std::string problem = ConfirmGameOptions(game_, form);
    if (!problem.empty()) {
        game_.ports.Dialog->Inform(problem, tr("Attention").toStdString());
        return;
    }
    accept();
}
