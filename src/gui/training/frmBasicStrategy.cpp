#include "gui/training/frmBasicStrategy.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "core/table/GameState.h"
#include "core/training/StrategyFiles.h"
#include "gui/common/CoreText.h"
#include "gui/common/ReadyFileDialog.h"

namespace {

constexpr int kStep = 19;       // cells every 19 pixels
constexpr int kCell = 20;       // each 20 x 20
constexpr int kDoubleGap = 3;   // between "6" and "7"
const QColor kPanelGreen(0, 128, 0);

QFont arial(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QColor colour(Rgb c) { return QColor(c.r, c.g, c.b); }

int columnX(int column) { return (column - 1) * kStep + (column >= 6 ? kDoubleGap : 0); }

QLabel* whiteLabel(QWidget* parent, const QString& text, const QRect& r, int px, bool bold = false,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setFont(arial(px, bold));
    l->setAlignment(align);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    // A longer language's words get a smaller type rather than being cut off.
    QFont f = l->font();
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(text) > r.width()) f.setPixelSize(f.pixelSize() - 1);
    l->setFont(f);
    return l;
}

} // namespace

// ---------------------------------------------------------------- the grid

StrategyGridWidget::StrategyGridWidget(cStrategyEditor& editor, QWidget* parent) : QWidget(parent), editor_(editor)
{
    setFixedSize(columnX(10) + kCell, CaptionHeight + 9 * kStep + kCell);
    setCursor(Qt::PointingHandCursor);
}

QRect StrategyGridWidget::CellRect(int cell)
{
    const int row = (cell - 1) / 10 + 1, column = (cell - 1) % 10 + 1;
    return QRect(columnX(column), CaptionHeight + (row - 1) * kStep, kCell, kCell);
}

int StrategyGridWidget::CellAt(const QPoint& p)
{
    // A shared border belongs to the later cell, as it is drawn last.
    for (int cell = 100; cell >= 1; --cell)
        if (CellRect(cell).contains(p)) return cell;
    return 0;
}

void StrategyGridWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(arial(11, true));
    for (int c = 1; c <= 10; ++c) {
        const QRect r(columnX(c), 0, kCell, CaptionHeight + 1);
        p.fillRect(r, c <= 5 ? QColor(Qt::white) : QColor(224, 224, 224));
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawText(r, Qt::AlignCenter, QString::fromLatin1(StrategyColumnCaption(c)));
    }
    for (int cell = 1; cell <= 100; ++cell)
        frmBasicStrategy::PaintCell(p, CellRect(cell), editor_.CellText(cell));
}

void StrategyGridWidget::mouseReleaseEvent(QMouseEvent* e)
{
    const int cell = CellAt(e->position().toPoint());
    if (cell)
        emit cellReleased(cell, e->button() == Qt::LeftButton);
}

// ---------------------------------------------------------------- the window

frmBasicStrategy::frmBasicStrategy(GameState& game, QWidget* parent)
    : QDialog(parent), game_(game), editor_(game), generator_(&exact::ComputeExact)
{
    setObjectName(QStringLiteral("frmBasicStrategy"));
    setWindowTitle(tr("Basic Strategy"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFixedSize(536, 378);

    name_ = new QLabel(CoreText(cStrategyEditor::UserDefined), this);
    name_->setObjectName(QStringLiteral("lblName"));
    name_->setGeometry(12, 6, 512, 20);
    name_->setFont(arial(12, true));

    struct ViewButton { QString caption; const char* name; StrategyTable view; };
    const ViewButton views[] = {{tr("&Hard"), "cmdHard", StrategyTable::Hard},
                                {tr("&Soft"), "cmdSoft", StrategyTable::Soft},
                                {tr("&Pairs"), "cmdPairs", StrategyTable::Pair}};
    int x = 12;
    for (const ViewButton& v : views) {
        auto* b = new QPushButton(v.caption, this);
        b->setObjectName(QString::fromLatin1(v.name));
        b->setGeometry(x, 30, 80, 26);
        b->setAutoDefault(false);
        const StrategyTable view = v.view;
        connect(b, &QPushButton::clicked, this, [this, view] { ShowView(view); });
        x += 86;
    }

    panel_ = BuildPanel();
    panel_->move(12, 62);

    struct Button { QString caption; const char* name; std::function<void()> run; };
    const Button buttons[] = {
        {tr("&Load"), "cmdLoad", [this] { Load(); }},
        {tr("&Save"), "cmdSave", [this] { Save(); }},
        {tr("&Generate"), "cmdGenerate", [this] { Generate(); }},
        {tr("&Use"), "cmdUse", [this] { Report(editor_.Use()); accept(); }},
        {tr("S&top Using"), "cmdStopUsing", [this] { editor_.StopUsing(); accept(); }},
        {tr("&Cancel"), "cmdCancel", [this] { reject(); }},
    };
    // The buttons as wide as the longest caption needs; the window grows with them.
    int buttonWidth = 90;
    for (const Button& b : buttons)
        buttonWidth = std::max(buttonWidth, fontMetrics().horizontalAdvance(QString(b.caption).remove(QLatin1Char('&'))) + 16);
    setFixedSize(536 + buttonWidth - 90, 378);
    int y = 62;
    for (const Button& b : buttons) {
        auto* button = new QPushButton(b.caption, this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(434, y, buttonWidth, 28);
        button->setAutoDefault(false);
        auto run = b.run;
        connect(button, &QPushButton::clicked, this, [run] { run(); });
        if (button->objectName() != QLatin1String("cmdCancel"))
            lockedWhileBusy_.push_back(button);
        y += 36;
    }
    lockedWhileBusy_.push_back(grid_);
    connect(&generator_, &OffThreadWorkBase::busyChanged, this, &frmBasicStrategy::ShowBusy);
    connect(&generator_, &OffThreadWorkBase::finished, this, &frmBasicStrategy::TakeGenerated);

    // Both start in the folder last used; at first, open starts in the ready
    // strategies and save in the player's folder. The side bar offers both.
    auto choose = [this](bool save) {
        ReadyFileChoice c;
        c.Caption = CoreText(save ? StrategyFileKeys::SaveTitle : StrategyFileKeys::OpenTitle);
        c.Filter = QString::fromLatin1(StrategyFileKeys::Pattern);
        c.ReadyFolder = ReadyStrategiesFolder(game_);
        c.PlayerFolder = QString::fromStdString(game_.Files.AppFolder);
        c.Save = save;
        c.StartFolder = StartFolder(save);
        if (save) c.DefaultSuffix = QString::fromLatin1(StrategyFileKeys::Extension);
        return ChooseReadyFile(this, c);
    };
    AskOpenPath = [choose] { return choose(false); };
    AskSavePath = [choose] { return choose(true); };

    // The opening step: the strategy in use is read again, then the Hard view.
    Report(editor_.Open());
    ShowView(StrategyTable::Hard);
    ShowName();

    if (parent) {
        const QRect pr = parent->frameGeometry();
        move(pr.center() - rect().center());
    }
}

QWidget* frmBasicStrategy::BuildPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("picStrategy"));
    panel->setFixedSize(412, 304);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, kPanelGreen);
    panel->setPalette(pal);

    constexpr int gridX = 40, gridY = 44;
    title_ = whiteLabel(panel, QString(), QRect(8, 4, 230, 20), 14, true);
    title_->setObjectName(QStringLiteral("lblTitle"));
    whiteLabel(panel, tr("Dealer's Up Card"), QRect(gridX, 24, columnX(10) + kCell, 18), 12, true, Qt::AlignCenter);

    grid_ = new StrategyGridWidget(editor_, panel);
    grid_->setObjectName(QStringLiteral("picGrid"));
    grid_->move(gridX, gridY);
    connect(grid_, &StrategyGridWidget::cellReleased, this, [this](int cell, bool left) {
        editor_.Click(cell, left);
        grid_->update(StrategyGridWidget::CellRect(cell));
    });
    for (int r = 1; r <= 10; ++r) {
        QLabel* l = whiteLabel(panel, QString(), QRect(4, gridY + StrategyGridWidget::CaptionHeight + (r - 1) * kStep, 32, kCell),
                               12, true, Qt::AlignRight | Qt::AlignVCenter);
        l->setObjectName(QStringLiteral("lblRow%1").arg(r));
        rows_[static_cast<std::size_t>(r - 1)] = l;
    }

    // The legend: each code on its colours with its caption.
    const int legendX = gridX + grid_->width() + 16;
    int y = gridY + StrategyGridWidget::CaptionHeight;
    for (const StrategyCodeLook& look : StrategyLegend()) {
        auto* square = new QLabel(panel);
        square->setGeometry(legendX, y, kCell, kCell);
        QPixmap pm(kCell, kCell);
        QPainter p(&pm);
        PaintCell(p, QRect(0, 0, kCell, kCell), look.Code);
        p.end();
        square->setPixmap(pm);
        whiteLabel(panel, CoreText(look.Caption), QRect(legendX + kCell + 6, y, 140, kCell), 12);
        y += 22;
    }
    auto* note = whiteLabel(panel, CoreText(kLegendNote), QRect(8, gridY + grid_->height() + 10, 400, 18), 11);
    note->setObjectName(QStringLiteral("lblNote"));
    auto* note2 = whiteLabel(panel, CoreText(kLegendNoteSurrenderSplit),
                             QRect(8, gridY + grid_->height() + 28, 400, 18), 11);
    note2->setObjectName(QStringLiteral("lblNoteRp"));
    return panel;
}

QString frmBasicStrategy::ReadyStrategiesFolder(const GameState& game)
{
    if (game.Files.ReadyFolder.empty()) return {};
    const QString ready = QDir(QString::fromStdString(game.Files.ReadyFolder)).filePath(QString::fromLatin1(StrategyFileKeys::ReadyFolder));
    return QDir(ready).exists() ? ready : QString();
}

void frmBasicStrategy::PaintCell(QPainter& p, const QRect& r, const std::string& code)
{
    const StrategyCodeLook& look = LookOf(code);
    p.fillRect(r, colour(look.Cell));
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(colour(look.Text));
    p.setFont(arial(11, true));
    p.drawText(r, Qt::AlignCenter, QString::fromStdString(code));
}

void frmBasicStrategy::ShowView(StrategyTable view)
{
    // The new view appears in one step.
    panel_->setUpdatesEnabled(false);
    editor_.SetView(view);
    title_->setText(CoreText(editor_.Title()));
    for (int r = 1; r <= 10; ++r)
        rows_[static_cast<std::size_t>(r - 1)]->setText(CoreText(editor_.RowCaption(r)));
    grid_->update();
    panel_->setUpdatesEnabled(true);
}

void frmBasicStrategy::ShowName() { name_->setText(CoreText(editor_.NameLabel())); }

void frmBasicStrategy::Report(const std::optional<std::string>& problem)
{
    if (problem) game_.ports.Dialog->Inform(CoreText(*problem).toStdString(), tr("Attention").toStdString());
}

QString frmBasicStrategy::StartFolder(bool save) const
{
    const QString last = QString::fromStdString(game_.Files.LastStrategyFolder);
    if (!last.isEmpty() && QDir(last).exists()) return last;
    // Ready files may not be writable (installed): a first save goes to the player's folder.
    if (save) return QString::fromStdString(game_.Files.AppFolder);
    const QString ready = ReadyStrategiesFolder(game_);
    return ready.isEmpty() ? QString::fromStdString(game_.Files.AppFolder) : ready;
}

void frmBasicStrategy::RememberFolder(const QString& path, const std::optional<std::string>& problem)
{
    if (path.isEmpty() || problem) return;
    game_.Files.LastStrategyFolder = QFileInfo(path).absolutePath().toStdString();
}

void frmBasicStrategy::Load()
{
    const QString path = AskOpenPath ? AskOpenPath() : QString();
    const std::optional<std::string> problem = editor_.Load(path.toStdString());
    // A file taken with cells reported missing still came from that folder.
    RememberFolder(path, editor_.LastLoadTook() ? std::nullopt : problem);
    Report(problem);
    ShowView(editor_.View());
    ShowName();
}

void frmBasicStrategy::Generate() { generator_.Request(editor_.GenerateRules()); }

void frmBasicStrategy::GenerateWhenNoneHeld()
{
    if (!editor_.GenerateWhenNoneHeld()) return;
    grid_->update();
    ShowName();
}

void frmBasicStrategy::TakeGenerated()
{
    editor_.TakeGenerated(generator_.Result());
    grid_->update();
    ShowName();
}

void frmBasicStrategy::ShowBusy(bool busy)
{
    for (QWidget* w : lockedWhileBusy_)
        w->setEnabled(!busy);
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void frmBasicStrategy::Save()
{
    const QString path = AskSavePath ? AskSavePath() : QString();
    const std::optional<std::string> problem = editor_.Save(path.toStdString());
    RememberFolder(path, problem);
    Report(problem);
    ShowName();
}
