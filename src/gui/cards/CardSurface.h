#pragma once
#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>
#include <optional>

class QPainter;

// A drawing surface for cards: a backing pixmap of a window area. Drawing goes
// into the pixmap at once and asks the owner widget to repaint that part; the
// owner paints the pixmap. The pixmap follows the device pixel ratio so cards
// stay sharp on high-DPI screens.
class CardSurface {
public:
    using BackgroundPainter = std::function<void(QPainter&, const QRect&)>;

    // owner may be null (an off-screen surface).
    CardSurface(QWidget* owner, QSize size);

    QWidget* Owner() const { return owner_; }
    QSize Size() const { return size_; }
    // Pixels of the pixmap per logical unit: the screen's ratio times the view scale.
    qreal DevicePixelRatio() const { return dpr_; }
    // Widget pixels per logical unit; drawing stays in logical units.
    qreal ViewScale() const { return scale_; }

    // The background Clear() restores: a colour, a picture tiled from the
    // top-left corner, or a painter called with the whole surface rectangle.
    void SetBackground(const QColor& colour);
    void SetBackground(const QPixmap& picture);
    void SetBackground(BackgroundPainter painter);
    // A picture asked for when the surface is first drawn into or shown:
    // one being painted elsewhere is waited for as late as can be.
    void SetBackgroundLater(std::function<QPixmap()> picture);

    // Both reallocate the pixmap and clear it to the background.
    void Resize(QSize size);
    void SetDevicePixelRatio(qreal dpr);
    // The owner shows the surface this many times larger; the pixmap is
    // reallocated at the finer resolution so nothing is blown up.
    void SetViewScale(qreal scale);
    // A logical area in the owner's pixels, rounded outwards.
    QRect ToView(const QRect& logical) const;

    void Clear();
    void DrawPixmap(const QPixmap& pixmap, QPoint at);
    // Any other drawing; dirty is the logical area it touches.
    void Draw(const std::function<void(QPainter&)>& paint, const QRect& dirty);

    // Made when first asked for: until then there is nothing to keep.
    const QPixmap& Pixmap() const;

    // While set, drawing does not ask the owner to repaint (the owner is
    // painting now and shows the result anyway).
    void SetRepaintRequestsHeld(bool held) { held_ = held; }
    bool RepaintRequestsHeld() const { return held_; }

    // Where dealt cards come from, in logical units (may lie outside the
    // surface). Unset: dealt cards appear in place at once.
    void SetDealOrigin(std::optional<QPoint> origin) { origin_ = origin; }
    std::optional<QPoint> DealOrigin() const { return origin_; }

    // A picture shown on top of the surface without being drawn into it (a
    // card in motion), stretched to a logical area; the owner paints it.
    // Only the old and the new area are repainted.
    void SetOverlay(const QPixmap& picture, const QRectF& area);
    void ClearOverlay();
    // The widget that paints the overlay, above the owner's own children;
    // unset: the owner paints it over the surface.
    void SetOverlayView(QWidget* view) { overlayView_ = view; }
    const QPixmap& OverlayPicture() const { return overlay_; }
    // Empty while there is no overlay.
    QRectF OverlayArea() const { return overlayArea_; }

private:
    void Reallocate();
    QSize PixelSize() const;
    // The pixmap, cleared to the background if it was not there yet.
    QPixmap& Made() const;
    void PaintBackground(QPixmap& into) const;
    void Touched(const QRect& area);

    QPointer<QWidget> owner_;
    QSize size_;
    qreal dpr_ = 1.0;
    qreal screenDpr_ = 1.0;
    qreal scale_ = 1.0;
    mutable QPixmap pixmap_;
    QColor colour_ = QColor(0, 110, 45);
    mutable QPixmap picture_;
    mutable std::function<QPixmap()> later_;
    BackgroundPainter painter_;
    bool held_ = false;
    std::optional<QPoint> origin_;
    QPixmap overlay_;
    QRectF overlayArea_;
    QPointer<QWidget> overlayView_;
};

// A widget that owns a card surface and shows it; the felt, the drills felt,
// the flash-card area and the options preview are made of it.
class CardSurfaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit CardSurfaceWidget(QSize size, QWidget* parent = nullptr);

    CardSurface& Surface() { return surface_; }
    const CardSurface& Surface() const { return surface_; }

    // Shows the surface this many times larger; mouse positions map back
    // with ToLogical.
    void SetScale(qreal scale);
    QPointF ToLogical(QPointF widgetPos) const { return widgetPos / surface_.ViewScale(); }

    QSize sizeHint() const override { return size(); }

signals:
    // At the start of every paint, before the surface is shown: the place to
    // redraw the table from its state when the window system asks. Drawing
    // into the surface from here asks for no further paint.
    void painting();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CardSurface surface_;
    QWidget* overlay_ = nullptr;
};
