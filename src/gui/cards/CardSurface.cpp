/*
 * Keeps an off-screen pixmap of the table at a logical size. DrawPixmap and Draw draw into it, and
 * CardSurfaceWidget's paintEvent shows it. Made() builds the pixmap on demand from one background
 * source: a painter callback, a picture or a colour, where a deferred picture is produced first.
 * Reallocate and Clear drop the pixmap so the next use rebuilds it. Its pixel ratio is the screen
 * ratio times the view scale, and changes ask the owner to repaint only the touched area in view
 * coordinates. A separate child widget paints a moving overlay picture above the table's other
 * children.
 */
#include "gui/cards/CardSurface.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <utility>

namespace {
// Uses the owner's ratio when there is an owner, otherwise the application's, and 1.0 before a
// QApplication exists.
qreal InitialRatio(QWidget* owner)
{
    if (owner)
        return owner->devicePixelRatioF();
    return qApp ? qApp->devicePixelRatio() : 1.0;
}
} // namespace

CardSurface::CardSurface(QWidget* owner, QSize size)
    : owner_(owner), size_(size), dpr_(InitialRatio(owner)), screenDpr_(dpr_)
{
    Reallocate();
}

void CardSurface::SetBackground(const QColor& colour)
{
    colour_ = colour;
    // Each setter clears the other sources, and PaintBackground prefers a painter, then a picture,
    // then the colour. A pixmap already made keeps the old background until Clear or Reallocate.
    picture_ = QPixmap();
    later_ = nullptr;
    painter_ = nullptr;
}

void CardSurface::SetBackground(const QPixmap& picture)
{
    picture_ = picture;
    later_ = nullptr;
    painter_ = nullptr;
}

void CardSurface::SetBackground(BackgroundPainter painter)
{
    painter_ = std::move(painter);
    picture_ = QPixmap();
    later_ = nullptr;
}

void CardSurface::SetBackgroundLater(std::function<QPixmap()> picture)
{
    // The function runs at most once, when Made() next builds the pixmap.
    later_ = std::move(picture);
    picture_ = QPixmap();
    painter_ = nullptr;
}

void CardSurface::Resize(QSize size)
{
    size_ = size;
    Reallocate();
}

void CardSurface::SetDevicePixelRatio(qreal dpr)
{
    // Comparing dpr * scale_ with dpr_ skips reallocating when paintEvent passes the same screen
    // ratio again.
    if (dpr <= 0 || qFuzzyCompare(dpr * scale_, dpr_))
        return;
    screenDpr_ = dpr;
    dpr_ = dpr * scale_;
    Reallocate();
}

void CardSurface::SetViewScale(qreal scale)
{
    if (scale <= 0 || qFuzzyCompare(scale, scale_))
        return;
    scale_ = scale;
    dpr_ = screenDpr_ * scale_;
    Reallocate();
}

QRect CardSurface::ToView(const QRect& logical) const
{
    // Example: scale 1.5 maps (10, 10, 20, 20) to (15, 15, 30, 30); toAlignedRect rounds
    // fractional edges outward.
    if (qFuzzyCompare(scale_, 1.0))
        return logical;
    const QRectF r(logical.x() * scale_, logical.y() * scale_, logical.width() * scale_, logical.height() * scale_);
    return r.toAlignedRect();
}

void CardSurface::Reallocate()
{
    // Made when first drawn into or shown: a surface whose background is
    // set before then never paints one it throws away.
    pixmap_ = QPixmap();
    Touched(QRect(QPoint(0, 0), size_));
}

QSize CardSurface::PixelSize() const
{
    // Each dimension is at least 1 pixel. Example: 800 by 600 at ratio 1.25 gives 1000 by 750.
    return QSize(qMax(1, qCeil(size_.width() * dpr_)), qMax(1, qCeil(size_.height() * dpr_)));
}

const QPixmap& CardSurface::Pixmap() const { return Made(); }

QPixmap& CardSurface::Made() const
{
    if (pixmap_.isNull()) {
        if (later_)
            picture_ = std::exchange(later_, nullptr)();
        // The picture becomes the pixmap itself only when no painter is set and it already has the
        // pixel size and ratio. Otherwise it is tiled into a new pixmap.
        if (!painter_ && picture_.size() == PixelSize() && qFuzzyCompare(picture_.devicePixelRatio(), dpr_)) {
            pixmap_ = picture_;
        } else {
            pixmap_ = QPixmap(PixelSize());
            pixmap_.setDevicePixelRatio(dpr_);
            PaintBackground(pixmap_);
        }
    }
    return pixmap_;
}

void CardSurface::PaintBackground(QPixmap& into) const
{
    const QRect all(QPoint(0, 0), size_);
    QPainter p(&into);
    if (painter_) {
        p.setRenderHint(QPainter::Antialiasing);
        painter_(p, all);
    } else if (!picture_.isNull()) {
        p.drawTiledPixmap(all, picture_);
    } else {
        p.fillRect(all, colour_);
    }
}

void CardSurface::Clear()
{
    // Made again when next drawn into or shown; the picture itself, when it
    // fits, is shared until the first card is drawn.
    pixmap_ = QPixmap();
    Touched(QRect(QPoint(0, 0), size_));
}

void CardSurface::DrawPixmap(const QPixmap& pixmap, QPoint at)
{
    QPainter p(&Made());
    p.drawPixmap(at, pixmap);
    p.end();
    Touched(QRect(at, pixmap.deviceIndependentSize().toSize()));
}

void CardSurface::Draw(const std::function<void(QPainter&)>& paint, const QRect& dirty)
{
    QPainter p(&Made());
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    p.end();
    Touched(dirty);
}

void CardSurface::SetOverlay(const QPixmap& picture, const QRectF& area)
{
    const QRectF old = overlayArea_;
    overlay_ = picture;
    overlayArea_ = picture.isNull() ? QRectF() : area;
    // A stretched picture's smoothed edge may reach a pixel further.
    const QRectF both = old.isEmpty() ? overlayArea_ : overlayArea_.isEmpty() ? old : old.united(overlayArea_);
    QWidget* view = overlayView_ ? overlayView_.data() : owner_.data();
    if (!view || both.isEmpty())
        return;
    // A card in the air passes over the panels and chips on the felt.
    if (overlayView_ && old.isEmpty())
        overlayView_->raise();
    view->update(ToView(both.toAlignedRect().adjusted(-1, -1, 1, 1)));
}

void CardSurface::ClearOverlay() { SetOverlay(QPixmap(), QRectF()); }

void CardSurface::Touched(const QRect& area)
{
    // Requests are held while paintEvent emits painting, so drawing done then raises no further
    // repaints.
    if (owner_ && !held_)
        owner_->update(ToView(area));
}

namespace {
// Paints the surface's overlay above the widget's children.
class OverlayLayer final : public QWidget {
public:
    OverlayLayer(const CardSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QRectF area = surface_.OverlayArea();
        if (area.isEmpty())
            return;
        const QPixmap& picture = surface_.OverlayPicture();
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The area is in logical coordinates, so the view scale is applied before the whole
        // picture is stretched into it.
        p.scale(surface_.ViewScale(), surface_.ViewScale());
        p.drawPixmap(area, picture, QRectF(QPointF(0, 0), QSizeF(picture.size())));
    }

private:
    const CardSurface& surface_;
};
} // namespace

CardSurfaceWidget::CardSurfaceWidget(QSize size, QWidget* parent)
    : QWidget(parent), surface_(this, size)
{
    // The pixmap covers every painted rect, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(size);
    overlay_ = new OverlayLayer(surface_, this);
    overlay_->setGeometry(rect());
    surface_.SetOverlayView(overlay_);
}

void CardSurfaceWidget::resizeEvent(QResizeEvent* event)
{
    overlay_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void CardSurfaceWidget::SetScale(qreal scale)
{
    surface_.SetViewScale(scale);
    setFixedSize(surface_.ToView(QRect(QPoint(0, 0), surface_.Size())).size());
    update();
}

void CardSurfaceWidget::paintEvent(QPaintEvent* event)
{
    // Holding requests lets slots of painting draw into the surface without calling update from
    // inside this paint event. Their drawing still lands in the pixmap shown below.
    surface_.SetRepaintRequestsHeld(true);
    // Moving to a screen of another pixel ratio: redraw at the new ratio.
    surface_.SetDevicePixelRatio(devicePixelRatioF());
    emit painting();
    surface_.SetRepaintRequestsHeld(false);

    QPainter p(this);
    const QRect r = event->rect();
    // Widget pixels to pixmap pixels: the screen's ratio alone, the view
    // scale being already in the pixmap's resolution.
    const qreal s = surface_.DevicePixelRatio() / surface_.ViewScale();
    p.drawPixmap(r, surface_.Pixmap(), QRectF(r.x() * s, r.y() * s, r.width() * s, r.height() * s));
}
