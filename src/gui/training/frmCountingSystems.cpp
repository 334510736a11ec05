#include "gui/training/frmCountingSystems.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <exception>

#include "core/shell/theGameShared.h"
#include "core/table/GameState.h"
#include "gui/common/CoreText.h"
#include "gui/common/ReadyFileDialog.h"
#include "gui/training/TrainingNumbers.h"

namespace {

QString chooseFile(QWidget* parent, bool save, const QString& title, const QString& ready, const QString& player)
{
    ReadyFileChoice c;
    c.Caption = title;
    c.Filter = QString::fromLatin1(CountingKeys::Filter);
    c.ReadyFolder = ready;
    c.PlayerFolder = player;
    c.Save = save;
    if (save) c.DefaultSuffix = QString::fromLatin1(CountingKeys::DefaultExtension);
    c.FileName = QString::fromLatin1(CountingKeys::FileName);
    return ChooseReadyFile(parent, c);
}

} // namespace

template <typename F> void frmCountingSystems::Trapped(const char* where, F&& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        ReportError(game_, where, e);
    }
}

frmCountingSystems::frmCountingSystems(GameState& game, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      game_(game), model_(game)
{
    setObjectName(QStringLiteral("frmCountingSystems"));
    setWindowTitle(CoreText(CountingSystemsDialog::Title));
    setModal(true);
    // Open starts in the ready systems, save in the player's folder; the side
    // bar offers both.
    ChooseOpenFile = [this](const QString& t, const QString& f) {
        return chooseFile(this, false, t, f, QString::fromStdString(model_.SaveFolder()));
    };
    ChooseSaveFile = [this](const QString& t, const QString& f) {
        return chooseFile(this, true, t, QString::fromStdString(model_.ReadyFolder()), f);
    };

    auto* heading = new QLabel(CoreText(CountingSystemsDialog::Heading), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont hf = heading->font();
    hf.setPointSizeF(hf.pointSizeF() * 1.6);
    hf.setBold(true);
    hf.setItalic(true);
    heading->setFont(hf);

    auto* systemCaption = new QLabel(tr("System:"), this);
    lblSystem = new QLabel(this);
    lblSystem->setObjectName(QStringLiteral("lblSystem"));
    QFont bf = lblSystem->font();
    bf.setBold(true);
    lblSystem->setFont(bf);
    auto* systemRow = new QHBoxLayout;
    systemRow->addWidget(systemCaption);
    systemRow->addWidget(lblSystem, 1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    for (int row = 0; row <= 10; ++row) {
        auto* caption = new QLabel(CoreText(CountingSystemsDialog::RowCaptions[static_cast<std::size_t>(row)]), this);
        caption->setObjectName(QStringLiteral("lblCaption%1").arg(row));
        auto* value = new QLabel(QStringLiteral("0"), this);
        value->setObjectName(QStringLiteral("lblValue%1").arg(row));
        value->setMinimumWidth(28);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFrameShape(QFrame::StyledPanel);
        value->setFrameShadow(QFrame::Sunken);
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QStringLiteral("hsbValue%1").arg(row));
        bar->setRange(CountingKeys::Lowest, CountingKeys::Highest);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        // Left and Down lower the value; Right and Up raise it.
        bar->setInvertedControls(false);
        bar->setMinimumWidth(220);
        bar->setFocusPolicy(Qt::StrongFocus);
        caption->setBuddy(bar);
        connect(bar, &QScrollBar::valueChanged, this, [this, row](int v) {
            if (showing_) return;
            model_.SetBar(row, v);
            lblValue[static_cast<std::size_t>(row)]->setText(LocalFromPoint(model_.Label(row)));
        });
        lblValue[static_cast<std::size_t>(row)] = value;
        hsbValue[static_cast<std::size_t>(row)] = bar;
        // The start count stands apart from the card values.
        const int r = row == 0 ? 0 : row + 1;
        grid->addWidget(caption, r, 0);
        grid->addWidget(value, r, 1);
        grid->addWidget(bar, r, 2);
    }
    grid->setRowMinimumHeight(1, 8);

    auto button = [this](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    cmdLoad = button(tr("&Load"), "cmdLoad");
    cmdSave = button(tr("&Save"), "cmdSave");
    cmdUse = button(tr("&Use"), "cmdUse");
    cmdStopUsing = button(tr("S&top Using"), "cmdStopUsing");
    cmdCancel = button(tr("&Cancel"), "cmdCancel");
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdLoad, cmdSave, cmdUse, cmdStopUsing, cmdCancel}) buttons->addWidget(b);
    buttons->addStretch(1);
    connect(cmdLoad, &QPushButton::clicked, this, [this] { Load(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { Save(); });
    connect(cmdUse, &QPushButton::clicked, this, [this] { Use(); });
    connect(cmdStopUsing, &QPushButton::clicked, this, [this] { StopUsing(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(heading);
    left->addLayout(systemRow);
    left->addSpacing(6);
    left->addLayout(grid);
    auto* all = new QHBoxLayout(this);
    all->addLayout(left, 1);
    all->addSpacing(8);
    all->addLayout(buttons);
    all->setSizeConstraint(QLayout::SetFixedSize);

    ShowModel();
}

void frmCountingSystems::ShowModel()
{
    showing_ = true;
    for (int row = 0; row <= 10; ++row) {
        hsbValue[static_cast<std::size_t>(row)]->setValue(model_.Bar(row));
        lblValue[static_cast<std::size_t>(row)]->setText(LocalFromPoint(model_.Label(row)));
    }
    lblSystem->setText(CoreText(model_.SystemLabel()));
    showing_ = false;
}

void frmCountingSystems::Load()
{
    Trapped("frmCountingSystems.LoadCountingSystem", [&] {
        const QString path = ChooseOpenFile(CoreText(CountingKeys::OpenTitle),
                                            QString::fromStdString(model_.LoadFolder()));
        model_.Load(path.toStdString());
        ShowModel();
    });
}

void frmCountingSystems::Save()
{
    Trapped("frmCountingSystems.SaveCountingSystem", [&] {
        const QString path = ChooseSaveFile(CoreText(CountingKeys::SaveTitle),
                                            QString::fromStdString(model_.SaveFolder()));
        model_.Save(path.toStdString());
        ShowModel();
    });
}

void frmCountingSystems::Use()
{
    Trapped("frmCountingSystems.Use", [&] { model_.Use(); });
    accept();
}

void frmCountingSystems::StopUsing()
{
    Trapped("frmCountingSystems.StopUsing", [&] { model_.StopUsing(); });
    accept();
}
