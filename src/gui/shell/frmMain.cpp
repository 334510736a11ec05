/*
 * Builds the main table window and serves as the table's view. It creates the felt surface, chip
 * area, action and status panels and menus, and owns the cTable that runs the game on game_. It
 * implements the TableView calls through which that table updates labels, felt drawing, chips and
 * screen geometry. Widgets are placed in fixed logical table pixels recorded in placed_, and
 * SetTableScale re-places and redraws everything at a new scale while the frame and menu bar keep
 * their size. Input goes to cTable inside Guard, and work that must follow the current step is
 * deferred to the event loop.
 */
#include "gui/shell/frmMain.h"

#include "gui/assistant/AssistantWindow.h"

#include "core/training/DrillCheck.h"
#include "gui/common/CoreText.h"
#include "gui/training/frmDrills.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "gui/table/ActionControls.h"
#include "gui/cards/CardSurface.h"
#include "gui/table/ChipAreaWidget.h"
#include "gui/cards/DeckStatusWidget.h"
#include "gui/cards/QtCardLibrary.h"
#include "gui/common/ArtAhead.h"
#include "gui/common/BrandArt.h"
#include "gui/table/TableArt.h"
#include "core/shell/theGameShared.h"
#include "gui/chips/frmBank.h"
#include "gui/settings/frmGameOptions.h"
#include "gui/settings/frmHouseRules.h"
#include "gui/training/frmBasicStrategy.h"
#include "core/chips/cChip.h"
#include "core/rules/HandTotals.h"
#include "core/settings/GameOptions.h"
#include "core/table/AssistantPlace.h"
#include "core/table/FeltLayout.h"
#include "core/table/TableHistory.h"
#include "core/training/CheckPlay.h"
#include "core/training/IndexCheck.h"
#include "gui/training/IndexPlaysKeeper.h"
#include "gui/training/frmIndexPlays.h"
#include "gui/training/frmCountingSystems.h"
#include "gui/training/frmFlashCards.h"
#include "gui/training/frmProgress.h"
#include "gui/training/frmSimulation.h"

namespace {

// Logical sizes at scale 1; every rectangle placed below is in these units. The felt sits at
// kFeltAt inside the table, with 5 pixels to spare on each side horizontally.
constexpr int kFeltWidth = 634, kFeltHeight = 436;
constexpr int kTableWidth = 644, kTableHeight = 443;
const QPoint kFeltAt(5, 3);
const QPoint kChipAreaAt(354, 314);
const QSize kActionPanelSize(247, 125), kStatusPanelSize(203, 147);
// Captions for controls 1 to 5, at index i-1. They are only marked here and translated with tr
// when the labels are made.
const char* const kActionCaptions[5] = {QT_TRANSLATE_NOOP("frmMain", "Hit / Deal"), QT_TRANSLATE_NOOP("frmMain", "Stand"),
                                        QT_TRANSLATE_NOOP("frmMain", "Double Down"), QT_TRANSLATE_NOOP("frmMain", "Split"),
                                        QT_TRANSLATE_NOOP("frmMain", "Surrender")};
// Top edges of the five caption labels and five buttons, indexed like the captions.
const int kLabelY[5] = {14, 34, 53, 73, 92};
const int kButtonY[5] = {12, 34, 56, 78, 100};

// Sizes are in pixels, so PutInPlace can scale them with the table.
QFont arial(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Text colour by palette: labels draw no background of their own.
void setTextColour(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

QLabel* textLabel(QWidget* parent, const QString& text, int pixels, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setFont(arial(pixels));
    l->setAlignment(align);
    setTextColour(l, Qt::white);
    // Clicks pass through to the panel beneath. BuildStatusPanel turns this off for the labels
    // that carry tool tips.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// Any button other than left or right, extra buttons included, is reported as the middle one.
int buttonCode(Qt::MouseButton b) { return b == Qt::LeftButton ? cTable::LeftButton : b == Qt::RightButton ? cTable::RightButton : cTable::MiddleButton; }

} // namespace

// Runs body and turns any exception into a report naming where; anything not derived from
// std::exception gets a generic message. Nothing is rethrown, so a failing handler leaves the
// window running.
template <typename F>
void frmMain::Guard(const char* where, F&& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        ReportError(game_, where, e);
    } catch (...) {
        ReportError(game_, where, std::runtime_error("An unexpected error occurred."));
    }
}

// The order matters. RepaintPictures runs before the panels, which take buttonUp_. BuildFelt runs
// before cTable, which is given feltId_. The View port is set before the table is constructed over
// game_.
frmMain::frmMain(GameState& game, QtCardLibrary& cards, QWidget* parent)
    : QMainWindow(parent), game_(game), cards_(cards)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tavlora BlackJack"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* central = new QWidget(this);
    central->setFixedSize(kTableWidth, kTableHeight);
    central->setAutoFillBackground(true);
    QPalette pal = central->palette();
    pal.setColor(QPalette::Window, QColor(28, 20, 14));
    central->setPalette(pal);
    setCentralWidget(central);

    handCursor_ = TableArt::HandCursor();
    RepaintPictures();

    BuildFelt();
    game_.ports.View = this;
    table_ = std::make_unique<cTable>(game_, feltId_);
    table_->CheckPlay = [this](PlayerAction action) { return ::CheckPlay(game_, action); };
    table_->JudgeInsurance = [this](bool taken) { return ::JudgeInsurance(game_, taken); };
    indexPlays_ = new IndexPlaysKeeper(game_, this);
    // After the start-up load: the index plays of the system in use, when they are checked.
    QTimer::singleShot(0, this, [this] { RefreshIndexPlays(); });
    // When the window system asks, the table is drawn again from the hands,
    // unless the assistant stands in front of it or chips are being drawn.
    connect(felt_, &CardSurfaceWidget::painting, this, [this] {
        // inFeltPaint_ stays true while the table redraws, so RefreshFelt ignores update requests
        // made during this paint. Exceptions are turned into text here, and the flag and mask are
        // restored before any report.
        inFeltPaint_ = true;
        std::string failure;
        bool painted = false;
        try {
            painted = table_->FeltPaint();
            if (painted && game_.Options.ShowHandTotals)
                DrawHandTotals();
        } catch (const std::exception& e) {
            failure = ErrorReportText("frmMain.picFelt_Paint", e);
        } catch (...) {
            failure = "An unexpected error occurred.\nThis error occurred in frmMain.picFelt_Paint.";
        }
        inFeltPaint_ = false;
        // Recomputed after every paint because the player's cards may have moved.
        UncoverCards();
        // No message box inside a paint event: it is shown right after.
        if (!failure.empty())
            QMetaObject::invokeMethod(this, [this, failure] { game_.ports.Dialog->Inform(failure, tr("Attention").toStdString()); },
                                      Qt::QueuedConnection);
    });
    // The menus need no fonts yet: they are built while another thread sets
    // up the fonts the panels measure their words with.
    BuildMenus();
    BuildActionPanel();
    BuildStatusPanel();
    // The felt's picture is painted on another thread meanwhile: taken when
    // the felt is first drawn on or shown.
    felt_->Surface().SetBackgroundLater([dpr = devicePixelRatioF()] { return TableArt::Felt(QSize(kFeltWidth, kFeltHeight), dpr); });
    felt_->Surface().Clear();
    // The main window takes its fixed size from the central widget, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The table's keys must reach it whatever holds the keyboard (a menu bar
    // left in keyboard mode after Alt+letter use, for one).
    centralWidget()->setFocusPolicy(Qt::StrongFocus);
    // Filters events for every object in the application; eventFilter narrows them to keys aimed
    // at this window and to clicks on the felt and its chip labels.
    qApp->installEventFilter(this);

    ApplyTableSize();
    if (QScreen* s = screen()) {
        const QRect avail = s->availableGeometry();
        // Opens centred on the free area using the size scaled by ApplyTableSize above.
        move(avail.center() - QPoint(qRound(kTableWidth * scale_ / 2), qRound((kTableHeight + 37) * scale_ / 2)));
    }
}

// Lists the pictures the first window needs at scale 1 and the primary screen's ratio, so TableArt
// can paint them before the window is built. The chip tray gets the felt area right of and below
// kChipAreaAt: 634-354 by 436-314, or 280 by 122.
void frmMain::PaintFirstPicturesAhead()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    TableArt::FirstPictures first;
    first.felt = QSize(kFeltWidth, kFeltHeight);
    first.actionPanel = kActionPanelSize;
    first.statusPanel = kStatusPanelSize;
    first.chipTray = ChipAreaWidget::TrayShown(kFeltWidth - kChipAreaAt.x(), kFeltHeight - kChipAreaAt.y(), 1.0);
    first.piles.assign(ChipDenominations.begin(), ChipDenominations.end());
    // An X window system takes every size of the window's icon as it shows.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        first.before = BrandArt::IconSizesAhead();
    TableArt::PaintAhead(first, screen ? screen->devicePixelRatio() : 1.0);
}

// At scale 1.5, a rectangle from left 5 with width 21 gets edges qRound(7.5)=8 and 26*1.5=39, so
// its width is 31. A neighbour starting at 26 also starts at 39, so rounding leaves neither gap
// nor overlap.
QRect frmMain::Scaled(const QRect& r) const
{
    // Edges are scaled, not sizes, so neighbours stay flush.
    const int l = qRound(r.left() * scale_), t = qRound(r.top() * scale_);
    return QRect(l, t, qRound((r.left() + r.width()) * scale_) - l, qRound((r.top() + r.height()) * scale_) - t);
}

// The widget is recorded with its logical rectangle, font size and indent so SetTableScale can
// place it again, then placed at the current scale.
void frmMain::Place(QWidget* w, const QRect& logical, int fontPixels, int indent)
{
    placed_.push_back({w, logical, fontPixels, indent});
    PutInPlace(placed_.back());
}

void frmMain::PutInPlace(const Placed& p)
{
    // The widget is held by a guarded pointer, so one deleted since Place is skipped.
    if (!p.widget)
        return;
    p.widget->setGeometry(Scaled(p.logical));
    // Only entries given a font size are rescaled, never below one pixel; 19 at scale 0.75 gives
    // 14.
    if (p.fontPixels > 0) {
        QFont f = p.widget->font();
        f.setPixelSize(qMax(1, qRound(p.fontPixels * scale_)));
        p.widget->setFont(f);
    }
    if (auto* l = qobject_cast<QLabel*>(p.widget.data()); l && p.indent > 0)
        l->setIndent(qRound(p.indent * scale_));
}

void frmMain::PaintPanels()
{
    actionPanel_->setPixmap(ForLabel([](qreal r) { return TableArt::ActionPanel(kActionPanelSize, r); }));
    statusPanel_->setPixmap(ForLabel([](qreal r) { return TableArt::StatusPanel(kStatusPanelSize, r); }));
}

// The painter gets the device ratio times the scale, and the result is tagged with the device
// ratio alone. The picture thus carries the scale in its logical size and stays sharp on the
// device.
QPixmap frmMain::ForLabel(const std::function<QPixmap(qreal)>& paint) const
{
    const qreal dpr = devicePixelRatioF();
    QPixmap pm = paint(dpr * scale_);
    pm.setDevicePixelRatio(dpr);
    return pm;
}

// Repaints every picture that depends on the scale. Small chips are dropped from the cache and
// repainted when SmallChipPicture next asks for them.
void frmMain::RepaintPictures()
{
    buttonUp_ = ForLabel([](qreal r) { return TableArt::ButtonFace(false, r); });
    buttonDown_ = ForLabel([](qreal r) { return TableArt::ButtonFace(true, r); });
    // Drawn into the felt's surface, which works in table pixels.
    arrow_ = TableArt::Arrow(devicePixelRatioF() * scale_);
    smallChips_.clear();
}

// Returns 1.0 without a screen. Example: a 1920x1040 free area, an 8x36 frame and a 22-pixel menu
// give min(1912/644, 982/443) = min(2.969, 2.217). The result is floored to 2.20.
qreal frmMain::LargestScaleThatFits() const
{
    const QScreen* s = screen();
    if (!s)
        return 1.0;
    const QRect avail = s->availableGeometry();
    // The frame and menu bar keep their size at every scale.
    QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isEmpty())
        frame = QSize(8, 36);  // not shown yet: a typical title bar and border
    const int menu = menuBar()->sizeHint().height();
    const qreal fit = std::min((avail.width() - frame.width()) / qreal(kTableWidth),
                               (avail.height() - frame.height() - menu) / qreal(kTableHeight));
    return std::floor(fit * 20) / 20;  // in steps of 5 %
}

// Valid sizes from 1 to 100 pass a limit of 1.0, so the screen is never measured for them. Every
// other value, 0 and invalid ones included, passes the largest fitting scale; TableScale combines
// size and limit.
void frmMain::ApplyTableSize()
{
    // The table's own size always fits: the screen is measured only for larger ones.
    const int size = game_.Options.TableSize;
    const bool fits = IsTableSize(size) && size > 0 && size <= 100;
    SetTableScale(::TableScale(size, fits ? 1.0 : LargestScaleThatFits()));
}

// Non-positive scales and the current scale are ignored, so repeated calls do nothing. Otherwise
// the pictures are repainted first, because the buttons and chip images re-placed below take them.
// Every widget is then moved, and the table redraws onto the cleared felt.
void frmMain::SetTableScale(qreal scale)
{
    if (scale <= 0 || qFuzzyCompare(scale, scale_))
        return;
    scale_ = scale;
    RepaintPictures();
    centralWidget()->setFixedSize(qRound(kTableWidth * scale_), qRound(kTableHeight * scale_));
    // Only the felt's corner is scaled here; SetScale on the next line sets its size.
    felt_->move(Scaled(QRect(kFeltAt, QSize(1, 1))).topLeft());
    felt_->SetScale(scale_);
    felt_->Surface().SetBackground(TableArt::Felt(QSize(kFeltWidth, kFeltHeight), devicePixelRatioF() * scale_));
    felt_->Surface().Clear();
    chipArea_->SetScale(scale_);
    deckStatus_->SetScale(scale_);
    for (const Placed& p : placed_)
        PutInPlace(p);
    FitStatusText();
    PaintPanels();
    for (ActionControl* button : actionButtons_)
        button->setPixmap(buttonUp_);
    for (auto* family : {&betImages_, &insuranceImages_})
        for (QLabel* img : *family) {
            // Chip images carry their logical rectangle and chip as properties, set in
            // ShowChipImages, so they are re-placed without asking the table.
            img->setGeometry(Scaled(img->property("logical").toRect()));
            img->setPixmap(SmallChipPicture(img->property("denomination").toInt(), img->property("size").toInt()));
        }
    // The felt's surface was cleared: the table draws itself again.
    ClearFelt();
    // The table is redrawn at once rather than waiting for a paint, because the surface was just
    // cleared.
    Guard("frmMain.Resize", [&] {
        if (table_->FeltPaint() && game_.Options.ShowHandTotals)
            DrawHandTotals();
    });
    UncoverCards();
    // Last, because adjustSize in KeepOnScreen gives the window its new size before it is
    // measured.
    KeepOnScreen();
}

// Example: the free area's right edge is at 1919 and the frame spans 1800 to 2000, so dx = -81. If
// that would push the left edge past the free area's left, the left edge wins instead. A window
// wider than the screen is therefore aligned left, and the top wins over the bottom in the same
// way.
void frmMain::KeepOnScreen()
{
    adjustSize();
    const QScreen* s = screen();
    if (!s)
        return;
    if (!isVisible()) {
        // Not shown yet: it opens in the middle of the screen's free area.
        const QRect avail = s->availableGeometry();
        move(avail.center() - QPoint(width() / 2, height() / 2 + 18));
        return;
    }
    // Moved by the least amount that brings the whole frame onto the screen.
    const QRect avail = s->availableGeometry();
    const QRect f = frameGeometry();
    int dx = 0, dy = 0;
    if (f.right() > avail.right()) dx = avail.right() - f.right();
    if (f.left() + dx < avail.left()) dx = avail.left() - f.left();
    if (f.bottom() > avail.bottom()) dy = avail.bottom() - f.bottom();
    if (f.top() + dy < avail.top()) dy = avail.top() - f.top();
    if (dx || dy)
        move(pos() + QPoint(dx, dy));
}

// Gives up the View port set in the constructor and the felt surface registered in BuildFelt.
frmMain::~frmMain()
{
    game_.ReleasePort(&Ports::View, this);
    cards_.UnregisterSurface(feltId_);
}

// The felt surface is registered with the card library, and feltId_ names it in later calls such
// as DrawArrow. The chip area and the panels are children of the felt, so they move and clip with
// it. The filter on the felt sends its presses and releases to eventFilter.
void frmMain::BuildFelt()
{
    felt_ = new CardSurfaceWidget(QSize(kFeltWidth, kFeltHeight), centralWidget());
    felt_->setObjectName(QStringLiteral("picFelt"));
    felt_->move(kFeltAt);
    felt_->Surface().SetDevicePixelRatio(devicePixelRatioF());
    felt_->installEventFilter(this);
    feltId_ = cards_.RegisterSurface(&felt_->Surface());

    chipArea_ = new ChipAreaWidget(felt_);
    chipArea_->setObjectName(QStringLiteral("picChipArea"));
    Place(chipArea_, QRect(kChipAreaAt, QSize(283, 244)));
    connect(chipArea_, &ChipAreaWidget::mouseReleased, this, [this](int button, int x, int y) {
        Guard("frmMain.picChipArea_MouseUp", [&] { table_->ChipAreaMouseUp(button, x, y); });
    });
    labels_[TableLabel::CurrentBet] = chipArea_->BetLabel();
}

// Each action has a caption label and a button, both ActionControls carrying the same index from 1
// to 5. Pressing either shows that button pressed, and clicking either runs
// PlayerActions[index-1]. Hovering over either colours the caption; the last index hovered is
// remembered separately for labels and buttons.
void frmMain::BuildActionPanel()
{
    auto* panel = new QLabel(felt_);
    actionPanel_ = panel;
    panel->setObjectName(QStringLiteral("picActions"));
    Place(panel, QRect(QPoint(0, 309), kActionPanelSize));
    const QCursor& hand = handCursor_;
    for (int i = 1; i <= 5; ++i) {
        auto* label = new ActionControl(i, panel);
        label->setObjectName(QStringLiteral("lblAction%1").arg(i));
        label->setText(tr(kActionCaptions[i - 1]));
        label->setFont(arial(19));
        Place(label, QRect(39, kLabelY[i - 1], 149, 23), 19);
        setTextColour(label, Qt::white);
        label->setCursor(hand);

        auto* button = new ActionControl(i, panel);
        button->setObjectName(QStringLiteral("imgActionButton%1").arg(i));
        Place(button, QRect(211, kButtonY[i - 1], 21, 22));
        button->setPixmap(buttonUp_);
        button->setCursor(hand);

        // Swaps the picture of the button with this index, whichever control was pressed.
        auto press = [this](int index, bool down) { actionButtons_[static_cast<std::size_t>(index - 1)]->setPixmap(down ? buttonDown_ : buttonUp_); };
        auto click = [this](int index) {
            EndSpeechForInput();
            // The assistant is interrupted first. A bad index makes at throw, which Guard reports.
            Guard("frmMain.lblAction_Click", [&] { table_->Action(PlayerActions.at(index - 1)); });
        };
        for (ActionControl* control : {label, button}) {
            connect(control, &ActionControl::pressed, this, press);
            connect(control, &ActionControl::clicked, this, click);
        }
        connect(label, &ActionControl::hovered, this, [this](int index) { Hover(actionLabels_, hoverLabel_, index); });
        connect(button, &ActionControl::hovered, this, [this](int index) { Hover(actionLabels_, hoverButton_, index); });
        // A label left yellow reads like advice: leaving it turns it white again.
        connect(label, &ActionControl::mouseLeft, this, [this] { Hover(actionLabels_, hoverLabel_, 0); });
        connect(button, &ActionControl::mouseLeft, this, [this] { Hover(actionLabels_, hoverButton_, 0); });
        actionLabels_[static_cast<std::size_t>(i - 1)] = label;
        actionButtons_[static_cast<std::size_t>(i - 1)] = button;
    }
}

namespace {

// Where a hand's total stands: beside its cards, never on a corner index.
// A player's hand has it under its last card, the dealer's right of his last.
QRect TotalBadge(const cHand& hand, bool dealer)
{
    // Needs at least one card, and both callers check Count first. Item(Count()) is taken as the
    // last card. The dealer's badge starts 4 pixels right of that card, with its 17-pixel height
    // ending level with the card's bottom.
    const cCard& last = *hand.Item(hand.Count());
    if (dealer)
        return QRect(last.CurX() + FeltLayout::CardWidth + 4, last.CurY() + FeltLayout::CardHeight - 17, 55, 17);
    return QRect(last.CurX() + 8, last.CurY() + FeltLayout::CardHeight + 2, FeltLayout::CardWidth - 16, 17);
}

} // namespace

// Cards are scaled into window units, cut to the panel and moved by its corner, so the mask is in
// the panel's own coordinates. When nothing overlaps, the empty region removes the mask. setMask
// is called only on a change, which avoids needless repaints.
void frmMain::UncoverCards()
{
    // A hand's fifth and sixth cards (and its total) reach down into the
    // action panel: the panel leaves out their area, so they lie on top of it.
    QRegion cards;
    // Nothing is cut out before the player has a card.
    if (game_.OnTable.PlayerHand && game_.OnTable.PlayerHand->Count() > 0)
        for (const auto& h : *game_.OnTable.PlayerHands) {
            for (const CardPtr& c : *h)
                cards += Scaled(QRect(c->CurX(), c->CurY(), FeltLayout::CardWidth, FeltLayout::CardHeight));
            if (game_.Options.ShowHandTotals && h->Count() > 0)
                cards += Scaled(TotalBadge(*h, false));
        }
    const QRect panel = actionPanel_->geometry();
    const QRegion over = cards.intersected(panel).translated(-panel.topLeft());
    const QRegion shape = over.isEmpty() ? QRegion() : QRegion(actionPanel_->rect()) - over;
    if (shape != actionPanel_->mask())
        actionPanel_->setMask(shape);
}

// Draws a plate for each player hand and the dealer's hand showing the total of its face-up cards.
// A hand with no cards, or with a hard total of 0, gets no plate.
void frmMain::DrawHandTotals()
{
    if (!game_.OnTable.PlayerHand || game_.OnTable.PlayerHand->Count() == 0)
        return;
    auto plate = [this](const cHand& hand, bool dealer) {
        if (hand.Count() == 0)
            return;
        const ShownTotals t = FaceUpTotals(hand);
        if (t.hard == 0)
            return;
        const QRect r = TotalBadge(hand, dealer);
        const QString text = CoreText(HandTotalText(t));
        felt_->Surface().Draw([&](QPainter& p) {
            p.setPen(QPen(QColor(214, 178, 90), 1));
            p.setBrush(QColor(10, 30, 18, 225));
            p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
            p.setFont(arial(12, true));
            p.setPen(Qt::white);
            p.drawText(r, Qt::AlignCenter, text);
        }, r);
    };
    for (const auto& h : *game_.OnTable.PlayerHands)
        plate(*h, false);
    if (game_.OnTable.DealerHand)
        plate(*game_.OnTable.DealerHand, true);
}

// Recolours the group only when the index changes. Index 0 matches no control, since they are
// numbered 1 to 5, so every caption turns white.
void frmMain::Hover(std::array<ActionControl*, 5>& group, int& remembered, int index)
{
    if (index == remembered)
        return;
    for (ActionControl* l : group)
        setTextColour(l, l->Index() == index ? QColor(Qt::yellow) : QColor(Qt::white));
    remembered = index;
}

void frmMain::BuildStatusPanel()
{
    auto* panel = new QLabel(felt_);
    statusPanel_ = panel;
    panel->setObjectName(QStringLiteral("picStatus"));
    Place(panel, QRect(QPoint(420, 1), kStatusPanelSize));
    PaintPanels();

    // Placeholder text until the table sets the status.
    auto* status = textLabel(panel, QStringLiteral("Label1"), 19, Qt::AlignCenter);
    Place(status, QRect(16, 14, 169, 23), 19);
    status->setObjectName(QStringLiteral("lblCurrentStatus"));
    labels_[TableLabel::CurrentStatus] = status;

    struct Row { const char* caption; int x; int y; TableLabel label; const char* name; const char* start; };
    const Row rows[] = {
        {QT_TR_NOOP("Results:"), 20, 37, TableLabel::Wins, "lblWins", "W 0 \u00B7 L 0 \u00B7 P 0"},
        {QT_TR_NOOP("Count:"), 20, 50, TableLabel::CurrentCount, "lblCurrentCount", "0"},
        {QT_TR_NOOP("Balance:"), 22, 63, TableLabel::CurrentBalance, "lblCurrentBalance", "0"},
        {QT_TR_NOOP("Training Mode:"), 20, 76, TableLabel::TrainingMode, "lblTrainingMode", "OFF"},
        {QT_TR_NOOP("Gambler:"), 22, 89, TableLabel::Gambler, "lblGambler", "None"},
    };
    // The first words measured.
    ArtAhead::WaitForFonts();
    for (const Row& r : rows) {
        auto* caption = textLabel(panel, tr(r.caption), 11);
        auto* value = textLabel(panel, CoreText(r.start), 11);
        // The value keeps a gap after the widest caption instead of touching it.
        const int captionEnd = r.x + QFontMetrics(arial(11)).horizontalAdvance(caption->text());
        // A caption at x 20 measuring 60 pixels ends at 80, keeps width max(78, 61) = 78, and
        // indents its value by max(3, 80+4-98) = 3. A 90-pixel caption ending at 110 widens to 91
        // and indents its value by 16.
        Place(caption, QRect(r.x, r.y, std::max(98 - r.x, captionEnd - r.x + 1), 13), 11);
        Place(value, QRect(98, r.y, 96, 13), 11, std::max(3, captionEnd + 4 - 98));
        value->setObjectName(QString::fromLatin1(r.name));
        labels_[r.label] = value;
        if (r.label == TableLabel::Wins || r.label == TableLabel::CurrentCount) {
            const QString tip = r.label == TableLabel::Wins ? tr("Wins, losses and pushes in this game")
                                                            : tr("The running count and the true count (running count per deck left)");
            // The tool tip needs the mouse: these labels take it.
            for (QLabel* l : {caption, value}) {
                l->setToolTip(tip);
                l->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            }
        }
    }
    // Its own label beside the count's, shown while a counting system is in use.
    lblNextRound_ = textLabel(panel, CoreText(NextRoundText(std::nullopt)), 11);
    Place(lblNextRound_, QRect(20, 127, 170, 13), 11);
    lblNextRound_->setObjectName(QStringLiteral("lblNextRound"));
    lblNextRound_->setVisible(game_.Counting.CountingMode);
    // The estimate is worked out off the GUI thread. When it finishes, its result replaces the
    // placeholder shown by RequestNextRound.
    connect(&nextRound_, &OffThreadWorkBase::finished, this, [this] {
        lblNextRound_->setText(CoreText(NextRoundText(nextRound_.Result())));
    });

    auto* decks = textLabel(panel, CoreText("Deck(s)"), 11);
    Place(decks, QRect(22, 109, 44, 13), 11);
    decks->setObjectName(QStringLiteral("lblDecks"));
    labels_[TableLabel::Decks] = decks;
    deckStatus_ = new DeckStatusWidget(panel);
    deckStatus_->setObjectName(QStringLiteral("PicDeckStatus"));
    Place(deckStatus_, QRect(66, 107, 119, 17));
}

// item adds a translated entry with an object name for MenuItem to find. It runs the callback
// under Guard, reporting "frmMain.<name>_Click" as the place, and an entry without a callback is
// disabled.
void frmMain::BuildMenus()
{
    auto item = [this](QMenu* menu, const char* caption, const char* name, std::function<void()> run) {
        QAction* a = menu->addAction(tr(caption));
        a->setObjectName(QString::fromLatin1(name));
        if (run)
            connect(a, &QAction::triggered, this, [this, run, where = "frmMain." + std::string(name) + "_Click"] {
                Guard(where.c_str(), run);
            });
        else
            a->setEnabled(false);  // its window is not part of the game yet
        return a;
    };
    // Returns a callable that shows the text in an Attention notice, so it can be run at once or
    // kept.
    auto attention = [this](const std::string& text) {
        return [this, text] { game_.ports.Dialog->Inform(text, tr("Attention").toStdString()); };
    };

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    item(file, QT_TR_NOOP("&New Game"), "mnuNewGame", [this] {
        // A new game starts only when the player agrees to leave a round in play.
        if (table_->ConfirmLeaveRound())
            table_->NewGame();
        RefreshIndexPlays();
    });
    item(file, QT_TR_NOOP("&Bank && Players"), "mnuBank", [this] { frmBank(game_, *table_, this).exec(); });
    file->addSeparator();
    item(file, QT_TR_NOOP("E&xit"), "mnuExit", [this] { close(); });

    // The bet from the keyboard; the keys are the table's own, shown here.
    QMenu* bet = menuBar()->addMenu(tr("&Bet"));
    bet->setObjectName(QStringLiteral("mnuBet"));
    item(bet, QT_TR_NOOP("&Raise by the Chip in Hand\t+"), "mnuRaiseBet", [this] { table_->RaiseBetByChipInHand(); });
    item(bet, QT_TR_NOOP("&Lower by the Chip in Hand\t-"), "mnuLowerBet", [this] { table_->LowerBetByChipInHand(); });
    item(bet, QT_TR_NOOP("&Same Bet Again\tB"), "mnuSameBet", [this] { table_->PlaceLastBetAgain(); });

    QMenu* options = menuBar()->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    // After the rules dialog closes, the next-round estimate and the index plays are looked at
    // again.
    item(options, QT_TR_NOOP("&House Rules"), "mnuHouseRules", [this] {
        frmHouseRules(game_, this).exec();
        ScheduleNextRound();
        RefreshIndexPlays();
    });
    item(options, QT_TR_NOOP("&Game Options"), "mnuGameOptions", [this] {
        // The largest fitting scale is passed as a whole percentage, so 2.20 becomes 220. The
        // table is resized to the chosen size afterwards.
        frmGameOptions(game_, cards_, this, qRound(LargestScaleThatFits() * 100)).exec();
        RefreshIndexPlays();
        ApplyTableSize();
        felt_->update();  // the hand totals may have been turned on or off
    });

    QMenu* training = menuBar()->addMenu(tr("&Training"));
    training->setObjectName(QStringLiteral("mnuTraining"));
    item(training, QT_TR_NOOP("Select/Create &Basic Strategies"), "mnuBasicStrategies", [this] {
        frmBasicStrategy strategies(game_, this);
        strategies.GenerateWhenNoneHeld();
        strategies.exec();
    });
    item(training, QT_TR_NOOP("Strategy &Drills"), "mnuDrills", [this, attention] {
        // Without TrainingMode, only the notice is shown and no drills open.
        if (!game_.Training.TrainingMode) attention(tr("Please Select a Basic Strategy.").toStdString())();
        else OpenDrills();
    });
    QMenu* counting = training->addMenu(tr("&Card Counting"));
    counting->setObjectName(QStringLiteral("mnuCardCounting"));
    item(counting, QT_TR_NOOP("Counting &Systems"), "mnuCountingSystems", [this] {
        frmCountingSystems dialog(game_, this);
        dialog.exec();
        ScheduleNextRound();
        RefreshIndexPlays();
    });
    item(training, QT_TR_NOOP("&Index Plays..."), "mnuIndexPlays", [this] {
        frmIndexPlays window(game_, *indexPlays_, this);
        window.exec();
    });
    item(counting, QT_TR_NOOP("&Flash Cards"), "mnuFlashCards", [this, attention] {
        if (!game_.Counting.CountingMode) {
            attention(FlashCardSession::NoSystemMessage)();
            return;
        }
        frmFlashCards flash(game_, cards_, flashRunScore_, this);
        flash.exec();
    });
    // WindowShortcut makes F2 work only while this window is active. F1 below is an
    // ApplicationShortcut and works from any window of the program.
    QAction* hint = item(training, QT_TR_NOOP("&Hint"), "mnuHint", [this] { GiveHint(game_); });
    hint->setShortcut(QKeySequence(Qt::Key_F2));
    hint->setShortcutContext(Qt::WindowShortcut);
    hint->setToolTip(tr("The right play for the hand in front of you"));
    training->addSeparator();
    item(training, QT_TR_NOOP("&Simulation..."), "mnuSimulation", [this] {
        frmSimulation simulation(sim::SimTableOf(game_), nullptr, this);
        simulation.exec();
    });
    item(training, QT_TR_NOOP("My &Progress..."), "mnuProgress", [this] {
        frmProgress progress(game_.Files.AppFolder, MyProgress::CurrentPlayer(game_), nullptr, this);
        progress.exec();
    });

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* contents = item(help, QT_TR_NOOP("&Contents..."), "mnuContents", [this] { emit helpRequested(); });
    contents->setShortcut(QKeySequence(Qt::Key_F1));
    contents->setShortcutContext(Qt::ApplicationShortcut);
    item(help, QT_TR_NOOP("&About..."), "mnuAbout", [this] { emit aboutRequested(); });
}

void frmMain::RefreshIndexPlays()
{
    // Index plays are kept current only while CheckIndexPlays equals 1.
    if (game_.Options.CheckIndexPlays == 1) indexPlays_->Refresh();
}

QAction* frmMain::MenuItem(const QString& name) const { return findChild<QAction*>(name); }

std::vector<QLabel*> frmMain::ChipImages(ChipFamily family) const
{
    // Returns a copy of the list, so callers cannot change which images are shown.
    return family == ChipFamily::Bet ? betImages_ : insuranceImages_;
}

// ---------------------------------------------------------------- TableView

void frmMain::SetLabel(TableLabel label, const std::string& text)
{
    // Every call schedules the next-round look first, even for a label this window lacks.
    // ScheduleNextRound merges the calls of one step into one.
    auto it = labels_.find(label);
    ScheduleNextRound();
    if (it == labels_.end())
        return;
    // A gambler's name is his own, even one that reads like a phrase of the table.
    const bool name = label == TableLabel::Gambler && text != "None";
    // The table's phrases go through CoreText for translation, including "None" for no gambler.
    it->second->setText(name ? QString::fromStdString(text) : CoreText(text));
    if (label == TableLabel::CurrentStatus)
        FitStatusText();
}

// Tries pixel sizes from the scaled full 19 down to half of it and stops at the first at which the
// wrapped text fits the label. If none fits, the half size stays, so at scale 1 the sizes run from
// 19 down to 9. Word wrap is on only when the size dropped.
void frmMain::FitStatusText()
{
    // A long status (a hint of what to do) wraps and shrinks to stay in its line.
    QLabel* status = labels_.at(TableLabel::CurrentStatus);
    const int full = qMax(1, qRound(19 * scale_));
    QFont f = status->font();
    f.setPixelSize(full);
    const QRect box(QPoint(0, 0), status->size());
    for (int px = full; px >= qMax(1, full / 2); --px) {
        f.setPixelSize(px);
        const QRect need = QFontMetrics(f).boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, status->text());
        if (need.width() <= box.width() && need.height() <= box.height())
            break;
    }
    status->setWordWrap(f.pixelSize() < full);
    status->setFont(f);
}

void frmMain::ClearFelt()
{
    felt_->Surface().Clear();
    // Clearing wipes the round result and advice too, so they are drawn again on the cleared
    // surface.
    DrawRoundResult();
    ScheduleNextRound();
}

// nextRoundScheduled_ lets only one timer wait at a time, so many calls within one step cost a
// single look. Nothing happens before BuildStatusPanel has made lblNextRound_.
void frmMain::ScheduleNextRound()
{
    // Looked at once the table's step is over: a round ends with its table cleared and the
    // hand no longer in play, in either order.
    if (nextRoundScheduled_ || !lblNextRound_) return;
    nextRoundScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        nextRoundScheduled_ = false;
        RequestNextRound();
    });
}

// The label's visibility follows CountingMode. A shoe equal to the last one asked for is not asked
// again, so the last result stays shown. A new shoe shows the placeholder until nextRound_
// finishes.
void frmMain::RequestNextRound()
{
    lblNextRound_->setVisible(game_.Counting.CountingMode);
    if (!game_.Counting.CountingMode) return;
    std::optional<NextRoundShoe> next = NextRoundShoeOf(game_);
    if (!next || next == nextRoundAsked_) return;
    nextRoundAsked_ = next;
    lblNextRound_->setText(CoreText(NextRoundText(std::nullopt)));
    nextRound_.Request(*next);
}

// Only stored here. It appears when ClearFelt next runs DrawRoundResult.
void frmMain::ShowRoundResult(const std::string& text) { roundResult_ = CoreText(text); }

// Line breaks become spaces and runs of white space collapse before the units are kept together
// for wrapping. update then asks for a felt paint.
void frmMain::ShowLastAdvice(const std::string& text)
{
    lastAdvice_ = SpeechBalloonWindow::KeepUnitsTogether(
        CoreText(text).replace(QLatin1String("\r\n"), QLatin1String(" ")).simplified());
    felt_->update();
}

// Draws the result on top and the advice below it after a 2-pixel gap. The advice box is cut to
// the space left, so long advice stays inside the area. The plate hugs both text boxes, padded 10
// by 4 and cut to the area.
void frmMain::DrawRoundResult()
{
    if (roundResult_.isEmpty() && lastAdvice_.isEmpty())
        return;
    const auto& b = FeltLayout::RoundResult;
    const QRect r(b.x, b.y, b.width, b.height);
    felt_->Surface().Draw([&](QPainter& p) {
        // The result on top, the last advice under it, smaller.
        const QFont bold = arial(13, true), small = arial(11);
        const QRect inner = r.adjusted(10, 4, -10, -4);
        QRect result, advice;
        if (!roundResult_.isEmpty()) {
            p.setFont(bold);
            result = p.boundingRect(inner, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, roundResult_);
        }
        if (!lastAdvice_.isEmpty()) {
            p.setFont(small);
            const QRect below = inner.adjusted(0, result.isNull() ? 0 : result.height() + 2, 0, 0);
            advice = p.boundingRect(below, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, lastAdvice_).intersected(below);
        }
        const QRect text = (result.isNull() ? advice : advice.isNull() ? result : result.united(advice));
        const QRect plate = text.adjusted(-10, -4, 10, 4).intersected(r);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(214, 178, 90), 1));
        p.setBrush(QColor(10, 30, 18, 215));
        p.drawRoundedRect(QRectF(plate).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        if (!result.isNull()) {
            p.setFont(bold);
            p.setPen(Qt::white);
            p.drawText(result, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, roundResult_);
        }
        if (!advice.isNull()) {
            p.setFont(small);
            p.setPen(QColor(255, 236, 170));
            p.drawText(advice, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, lastAdvice_);
        }
    }, r);
}

void frmMain::DrawArrow(int x, int y) { cards_.DrawPixmap(feltId_, arrow_, x, y); }

void frmMain::DrawDeckStatus(int percent)
{
    // A changed deck level triggers a fresh next-round look.
    deckStatus_->SetPercent(percent);
    ScheduleNextRound();
}

void frmMain::PaintChipArea(std::span<const ChipImage> chips) { chipArea_->PaintChips(chips); }

// Only bet chips take the mouse, through the event filter, so a click can take the bet back;
// insurance chips let clicks through. Labels are reused by position, so a call with fewer images
// deletes the surplus from the end.
void frmMain::ShowChipImages(ChipFamily family, std::span<const ChipImage> images)
{
    std::vector<QLabel*>& shown = family == ChipFamily::Bet ? betImages_ : insuranceImages_;
    // Reuse the images there are, make the missing ones, drop the extra ones.
    while (shown.size() > images.size()) {
        delete shown.back();
        shown.pop_back();
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (i == shown.size()) {
            auto* img = new QLabel(felt_);
            img->setObjectName(family == ChipFamily::Bet ? QStringLiteral("imgChipS") : QStringLiteral("imgInsuranceChipS"));
            img->setAttribute(Qt::WA_TranslucentBackground);
            if (family == ChipFamily::Bet) {
                img->installEventFilter(this);
                img->setCursor(handCursor_);
                img->setToolTip(tr("Right click to take your bet back"));
            } else {
                img->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
            shown.push_back(img);
        }
        QLabel* img = shown[i];
        const ChipImage& c = images[i];
        const QPixmap& pm = SmallChipPicture(c.denomination, c.size);
        img->setPixmap(pm);
        // A 1-chip at size 16 is 15 high, matching the 16x15 picture that SmallChipPicture paints
        // for it.
        const QRect logical(c.x, c.y, c.size, c.denomination == 1 && c.size == 16 ? 15 : c.size);
        img->setGeometry(Scaled(logical));
        img->setProperty("logical", logical);
        img->setProperty("denomination", c.denomination);
        img->setProperty("size", c.size);
        img->show();
        // raise puts each chip above the ones placed before it and above the panels on the felt.
        img->raise();
    }
}

void frmMain::RefreshFelt()
{
    // Requests made while the felt is painting are ignored, because that paint already draws the
    // table.
    if (!inFeltPaint_)
        felt_->update();
}

ScreenRect frmMain::ScreenArea() const
{
    const QScreen* s = screen();
    if (!s)
        return {};
    const QRect a = s->availableGeometry();
    return {a.left(), a.top(), a.width(), a.height()};
}

ScreenRect frmMain::FreeCorner() const
{
    // Between the action panel and the chip area, below the betting box:
    // no card, chip, control or label reaches there.
    const QRect onFelt(249, 250, 104, 186);
    // Scaled within the felt, then moved by the felt's screen position.
    const QRect r = Scaled(onFelt).translated(felt_->mapToGlobal(QPoint(0, 0)));
    return {r.left(), r.top(), r.width(), r.height()};
}

void frmMain::KeepAssistantBeside()
{
    // Runs on every move and resize, but only once the assistant is loaded and the window is
    // shown.
    if (game_.AgentLoaded && isVisible())
        Guard("frmMain.Form_Move", [&] { PlaceAssistantBesideTable(game_); });
}

void frmMain::moveEvent(QMoveEvent* e)
{
    QMainWindow::moveEvent(e);
    KeepAssistantBeside();
}

void frmMain::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    KeepAssistantBeside();
}

int frmMain::WindowLeft() const { return frameGeometry().left(); }
int frmMain::WindowTop() const { return frameGeometry().top(); }
int frmMain::WindowWidth() const { return frameGeometry().width(); }
int frmMain::WindowHeight() const { return frameGeometry().height(); }

// windowX and windowY are unscaled units measured from the frame's corner. The offset to the table
// keeps its size, and only the part beyond the table's corner is scaled. With the table at 8,50 in
// the frame and scale 1.5, point 108,150 lands at 8+150 and 50+150 from the frame's corner.
ScreenPoint frmMain::ToScreen(int windowX, int windowY) const
{
    // The frame and menu bar are not scaled; the table under them is.
    const QPoint frameTopLeft = frameGeometry().topLeft();
    const QPoint table = centralWidget()->mapToGlobal(QPoint(0, 0)) - frameTopLeft;
    const QPoint onTable(qRound((windowX - table.x()) * scale_), qRound((windowY - table.y()) * scale_));
    const QPoint p = frameTopLeft + table + onTable;
    return {p.x(), p.y()};
}

// ---------------------------------------------------------------- events

namespace {

// The table's own keys: the actions, the deal, and the bet.
bool IsTableKey(int key)
{
    switch (key) {
    case Qt::Key_H: case Qt::Key_S: case Qt::Key_D: case Qt::Key_P: case Qt::Key_R:
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Space:
    case Qt::Key_Plus: case Qt::Key_Equal: case Qt::Key_Minus: case Qt::Key_B:
        return true;
    default:
        return false;
    }
}

} // namespace

// Any table key returns true even when its action does nothing, so the key is consumed. Return,
// Enter and Space fall to the default branch, which acts as Hit only when no hand is in play.
bool frmMain::TableKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Shift makes "+" on many keyboards; the keypad's keys count as the others.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (!IsTableKey(key))
        return false;
    EndSpeechForInput();
    Guard("frmMain.Form_KeyDown", [&] {
        switch (key) {
        case Qt::Key_H: table_->Action(PlayerAction::Hit); break;
        case Qt::Key_S: table_->Action(PlayerAction::Stand); break;
        case Qt::Key_D: table_->Action(PlayerAction::Double); break;
        case Qt::Key_P: table_->Action(PlayerAction::Split); break;
        case Qt::Key_R: table_->Action(PlayerAction::Surrender); break;
        case Qt::Key_Plus: case Qt::Key_Equal: table_->RaiseBetByChipInHand(); break;
        case Qt::Key_Minus: table_->LowerBetByChipInHand(); break;
        case Qt::Key_B: table_->PlaceLastBetAgain(); break;
        default:
            if (!game_.Round.HandInPlay)
                table_->Action(PlayerAction::Hit);
            break;
        }
    });
    return true;
}

void frmMain::EndSpeechForInput()
{
    Assistant* agent = game_.ports.Agent;
    // Any input meant for the table interrupts the assistant while it is visible.
    if (agent && agent->Visible())
        agent->Interrupt();
}

void frmMain::LeaveMenuKeyboardMode()
{
    // Losing the focus ends the menu bar's keyboard mode.
    if (menuBar()->hasFocus() || menuBar()->activeAction())
        centralWidget()->setFocus(Qt::OtherFocusReason);
}

// Sees key events before the focused widget. Escape on the menu bar leaves its keyboard mode. On
// ShortcutOverride, a table key without Ctrl, Alt or Meta is accepted so it arrives as a key press
// instead of firing a menu mnemonic, and on that key press TableKey acts. Mouse releases on the
// felt and on bet chips go to the table and are consumed.
bool frmMain::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
        // Only keys meant for this window with no dialog or open menu in between.
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this && !QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
            auto* ke = static_cast<QKeyEvent*>(e);
            if (ke->key() == Qt::Key_Escape && w == menuBar()) {
                LeaveMenuKeyboardMode();
                return true;
            }
            if (e->type() == QEvent::ShortcutOverride) {
                // Keeps a menu-bar mnemonic from taking the table's keys.
                if (!(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && IsTableKey(ke->key())) {
                    e->accept();
                    return true;
                }
                return false;
            }
            if (TableKey(ke->key(), ke->modifiers())) {
                LeaveMenuKeyboardMode();
                return true;
            }
        }
    }
    // A press on the felt also ends the menu bar's keyboard mode.
    if (e->type() == QEvent::MouseButtonPress && watched == felt_)
        LeaveMenuKeyboardMode();
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (watched == felt_) {
            EndSpeechForInput();
            Guard("frmMain.picFelt_MouseUp", [&] {
                const QPointF at = felt_->ToLogical(me->position());
                table_->FeltMouseUp(buttonCode(me->button()), static_cast<int>(at.x()), static_cast<int>(at.y()));
            });
            return true;
        }
        if (auto* img = qobject_cast<QLabel*>(watched); img && img->parent() == felt_) {
            Guard("frmMain.imgChipS_MouseUp", [&] { table_->BetChipMouseUp(buttonCode(me->button())); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

// Keys that reach the window itself take the same path as the filtered ones.
void frmMain::keyPressEvent(QKeyEvent* e)
{
    if (TableKey(e->key(), e->modifiers()))
        e->accept();
    else
        QMainWindow::keyPressEvent(e);
}

void frmMain::closeEvent(QCloseEvent* e)
{
    // Also when the window manager closes the window: a round in play is
    // given up only when the player agrees.
    if (!table_->ConfirmLeaveRound()) {
        e->ignore();
        return;
    }
    // Chips lying on the felt go back to the balance and the gambler first;
    // a failure there is reported and the program still ends.
    Guard("frmMain.Form_Unload", [&] { table_->CashInFelt(); });
    e->accept();
    // Emitted after the close is accepted; TableApp answers with ShutDown, which quits the event
    // loop.
    Guard("frmMain.Form_Unload", [&] { emit exitRequested(); });
}

// The key packs denomination and size, so 25 at size 16 gives 25016. An unknown denomination
// caches an empty picture and is not looked up again. The reference returned stays valid until
// RepaintPictures clears the cache.
const QPixmap& frmMain::SmallChipPicture(int denomination, int size)
{
    // Painted at the first bet, not at start-up: no bet chip shows before then.
    const int key = denomination * 1000 + size;
    auto it = smallChips_.find(key);
    if (it == smallChips_.end()) {
        QPixmap pm;
        if (std::find(std::begin(ChipDenominations), std::end(ChipDenominations), denomination) != std::end(ChipDenominations))
            pm = ForLabel([&](qreal r) {
                return TableArt::SmallChip(denomination, denomination == 1 && size == 16 ? QSize(16, 15) : QSize(size, size), r);
            });
        it = smallChips_.emplace(key, pm).first;
    }
    return it->second;
}

// Weak spots come from the gambler's file when it loads, otherwise from this run's store, and are
// weighed with the history. Only the gambler's copy is saved back after the drills close. The
// assistant is placed for the drills first, then moved beside the drills window once exec's event
// loop runs, if that window is visible by then.
void frmMain::OpenDrills()
{
    // Mistakes are kept in the gambler's file, or for this run without a gambler.
    DrillWeakSpots gamblerSpots;
    DrillWeakSpots* spots = &runWeakSpots_;
    if (LoadGamblerWeakSpots(game_, gamblerSpots)) spots = &gamblerSpots;
    // The weak spots are the history's too: the table's mistakes and earlier drills.
    MyProgress::WeighWeakSpots(game_.Files.AppFolder, HistoryPlayerNow(game_), *spots);
    PlaceAssistantForDrills(*game_.ports.Agent, WindowLeft(), WindowTop(), WindowHeight());
    // The strategy in use by name: its file, or what stands in for it.
    const std::string strategyName = !game_.Training.StandIn.empty()    ? tr("Generated for the house rules").toStdString()
                                     : game_.Training.BasicStrategy.empty() ? tr("User Defined").toStdString()
                                                                            : game_.Training.BasicStrategy;
    // Once the drills stand on the screen the assistant goes beside them, off their cards.
    auto drillsWindow = std::make_shared<QPointer<QWidget>>();
    QTimer::singleShot(0, this, [this, drillsWindow] {
        if (!*drillsWindow || !(*drillsWindow)->isVisible())
            return;
        const QRect f = (*drillsWindow)->frameGeometry();
        Assistant& a = *game_.ports.Agent;
        const ScreenPoint at = AssistantPlace({f.left(), f.top(), f.width(), f.height()}, ScreenArea(), {}, a.Width(), a.Height());
        a.MoveTo(at.x, at.y);
    });
    // The check callback reads open, which is set right after the dialog is constructed.
    frmDrills* open = nullptr;
    frmDrills drills(cards_, strategyName,
                     [this, &open](const std::array<cCard, 3>& cards, PlayerAction action) {
                         const DrillHand& h = open->Session().Hand();
                         frmDrills::Verdict v;
                         v.Right = DrillCheckPlay(game_, cards, action, v.Expected, h.Counted ? std::optional<int>(h.TrueCount) : std::nullopt);
                         return v;
                     },
                     *game_.ports.Random, spots, this);
    open = &drills;
    *drillsWindow = &drills;
    drills.HintFor = [this](const std::array<cCard, 3>& cards, std::optional<int> trueCount) {
        Guard("frmDrills.Hint", [&] { GiveAdvice(game_, DrillHintText(game_, cards, trueCount)); });
    };
    // The index drill: the index plays of the count in use, once they are at hand.
    const auto indexHands = [this, &drills] {
        if (!drills.Session().IndexHands().empty()) return;  // a drill under way keeps its hands
        const exact::IndexPlays* plays = IndexPlaysInUse(game_);
        const QString why = !game_.Counting.CountingMode ? tr("Put a counting system into use to drill its index plays.")
                            : plays                      ? tr("Your count has no index plays under these rules.")
                                                         : tr("The index plays of your count are being worked out.");
        drills.SetIndexHands(plays ? IndexDrillList(*plays, *game_.ports.Random) : std::vector<DrillHand>{}, why);
    };
    indexHands();
    const QMetaObject::Connection refreshed = connect(indexPlays_, &IndexPlaysKeeper::playsChanged, &drills, indexHands);
    // Refresh can emit playsChanged later, which fills the index drill once the plays are worked
    // out.
    if (game_.Counting.CountingMode) indexPlays_->Refresh();
    drills.Answered = [this](const DrillRecord& answer) {
        if (HistoryPort* history = HistoryFor(game_)) history->DrillAnswered(answer);
    };
    drills.exec();
    disconnect(refreshed);
    if (spots == &gamblerSpots) SaveGamblerWeakSpots(game_, gamblerSpots);
}
