#include "gui/cards/QtCardLibrary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "gui/cards/CardSurface.h"
#include "gui/cards/DealMotion.h"
#include "gui/common/InputHoldingLoop.h"

Q_DECLARE_LOGGING_CATEGORY(lcCards)

QtCardLibrary::QtCardLibrary() : QtCardLibrary(CardArt::Options{}) {}

QtCardLibrary::QtCardLibrary(const CardArt::Options& options) : art_(options)
{
    status_.fill(1); // cards start face up
}

SurfaceId QtCardLibrary::RegisterSurface(CardSurface* surface)
{
    const SurfaceId id = next_++;
    surfaces_[id] = surface;
    return id;
}

void QtCardLibrary::UnregisterSurface(SurfaceId surface)
{
    surfaces_.erase(surface);
    std::erase_if(placed_, [surface](const auto& entry) { return entry.first.first == surface; });
}

CardSurface* QtCardLibrary::Surface(SurfaceId surface) const
{
    const auto it = surfaces_.find(surface);
    return it == surfaces_.end() ? nullptr : it->second;
}

CardSurface* QtCardLibrary::Find(SurfaceId surface, const char* routine) const
{
    CardSurface* s = Surface(surface);
    if (!s)
        qCWarning(lcCards) << routine << "on unknown surface" << surface;
    return s;
}

int QtCardLibrary::CardStatus(int card) const
{
    return card >= 1 && card <= 52 ? status_[card] : 1;
}

int QtCardLibrary::InitializeDeck(SurfaceId surface)
{
    CardSurface* s = Find(surface, "InitializeDeck");
    if (!s)
        return 0;
    // A back must come out as a real picture. Faces are not drawn here: they
    // fall back to our own drawing when the deck fails, and drawing one would
    // wait for the deck to be parsed before the window is first painted.
    const QPixmap back = art_.Back(back_ >= 1 && back_ <= CardArt::BackCount ? back_ : 1, s->DevicePixelRatio());
    return back.isNull() ? 0 : 1;
}

void QtCardLibrary::SetCurrentBack(int back) { back_ = back; }

void QtCardLibrary::SetCardStatus(int card, int status)
{
    if (card >= 1 && card <= 52)
        status_[card] = status == 0 ? 0 : 1;
    else
        qCWarning(lcCards) << "SetCardStatus of card" << card;
}

QPixmap QtCardLibrary::Picture(const CardSurface& s, int card, bool faceDown)
{
    const qreal dpr = s.DevicePixelRatio();
    return faceDown ? art_.Back(back_, dpr) : art_.Face(card, dpr);
}

int QtCardLibrary::MotionTime(const CardSurface& s) const
{
    // Not inside a paint, nor inside another card's motion, nor where no one
    // would see it.
    if (!motionTime_ || !s.DealOrigin() || moving_ || s.RepaintRequestsHeld() || !QCoreApplication::instance())
        return 0;
    const QWidget* owner = s.Owner();
    if (!owner || !owner->isVisible() || owner->window()->isMinimized())
        return 0;
    return std::max(0, motionTime_());
}

bool QtCardLibrary::Turned(SurfaceId surface, int card, QPoint at, bool faceDown)
{
    const auto [it, fresh] = placed_.try_emplace({surface, {at.x(), at.y()}}, Placed{card, faceDown});
    if (fresh)
        return false;
    const bool turned = it->second.card == card && it->second.faceDown && !faceDown;
    it->second = Placed{card, faceDown};
    return turned;
}

void QtCardLibrary::Move(SurfaceId surface, int card, QPoint at, bool faceDown, int ms,
                         const std::function<void(CardSurface&, double)>& frame)
{
    moving_ = InMotion{surface, card, at};
    Run(surface, ms, frame);
    moving_.reset();
    // The side is the one asked for at the start: while the card moved, a
    // repaint may have set the status of another card of the same number.
    if (CardSurface* s = Surface(surface)) {
        s->ClearOverlay();
        s->DrawPixmap(Picture(*s, card, faceDown), at);
    }
}

void QtCardLibrary::Run(SurfaceId surface, int ms, const std::function<void(CardSurface&, double)>& frame)
{
    ++motions_;
    QElapsedTimer clock;
    clock.start();
    InputHoldingLoop loop;
    auto step = [&] {
        CardSurface* s = Surface(surface);
        const double t = std::min(1.0, static_cast<double>(clock.elapsed()) / ms);
        if (s)
            frame(*s, t);
        if (!s || t >= 1.0)
            loop.Quit();
    };
    step();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames, &QTimer::timeout, step);
    frames.start(16);
    loop.Exec(ms);
    frames.stop();
}

void QtCardLibrary::DealCard(SurfaceId surface, int card, int x, int y)
{
    CardSurface* s = Find(surface, "DealCard");
    if (!s)
        return;
    const QPoint at(x, y);
    const bool faceDown = CardStatus(card) == 0;
    if (s->DealOrigin())
        Turned(surface, card, at, faceDown);
    const int ms = MotionTime(*s);
    if (ms <= 0) {
        s->DrawPixmap(Picture(*s, card, faceDown), at);
        return;
    }
    const QPixmap picture = Picture(*s, card, faceDown);
    const QPointF from(*s->DealOrigin());
    Move(surface, card, at, faceDown, ms, [&](CardSurface& on, double t) {
        // On whole device pixels, so the card stays sharp while it moves.
        const qreal k = on.DevicePixelRatio();
        const QPointF p = DealMotion::FlightPosition(from, at, t);
        on.SetOverlay(picture, QRectF(QPointF(std::round(p.x() * k) / k, std::round(p.y() * k) / k),
                                      picture.deviceIndependentSize()));
    });
}

void QtCardLibrary::DrawCard(SurfaceId surface, int card, int x, int y)
{
    CardSurface* s = Find(surface, "DrawCard");
    if (!s)
        return;
    const QPoint at(x, y);
    const bool faceDown = CardStatus(card) == 0;
    const bool turned = s->DealOrigin() && Turned(surface, card, at, faceDown);
    // The card in motion is shown by its overlay and drawn where it lands.
    if (moving_ && moving_->surface == surface && moving_->card == card && moving_->at == at)
        return;
    const int ms = turned ? MotionTime(*s) : 0;
    if (ms <= 0) {
        s->DrawPixmap(Picture(*s, card, faceDown), at);
        return;
    }
    const QPixmap back = Picture(*s, card, true);
    const QPixmap face = Picture(*s, card, false);
    Move(surface, card, at, false, ms, [&](CardSurface& on, double t) {
        const DealMotion::FlipFrame f = DealMotion::FlipAt(at, face.deviceIndependentSize(), t);
        if (f.area.width() * on.DevicePixelRatio() < 1.0)
            on.ClearOverlay();
        else
            on.SetOverlay(f.face ? face : back, f.area);
    });
}

void QtCardLibrary::TakeOff(SurfaceId surface, const std::vector<CardOnSurface>& cards)
{
    CardSurface* s = Find(surface, "TakeOff");
    if (!s)
        return;
    // Those places are bare now: a card dealt there next is not a turn.
    for (const CardOnSurface& c : cards)
        placed_.erase(std::make_pair(surface, std::make_pair(c.x, c.y)));
    const int ms = cards.empty() ? 0 : MotionTime(*s);
    if (ms <= 0)
        return;
    struct Leaving {
        QPixmap picture;
        QPointF place;
    };
    std::vector<Leaving> leaving;
    for (const CardOnSurface& c : cards)
        leaving.push_back({Picture(*s, c.card, !c.faceUp), QPointF(c.x, c.y)});
    const QPointF shoe(*s->DealOrigin());
    moving_ = InMotion{surface, 0, shoe.toPoint()};
    // The overlay holds one picture: every card where it is now.
    Run(surface, ms, [&](CardSurface& on, double t) {
        const qreal k = on.DevicePixelRatio();
        std::vector<QPointF> at;
        QRectF box;
        for (const Leaving& l : leaving) {
            const QPointF p = DealMotion::TakeOffPosition(l.place, shoe, t);
            at.emplace_back(std::round(p.x() * k) / k, std::round(p.y() * k) / k);
            box |= QRectF(at.back(), l.picture.deviceIndependentSize());
        }
        QPixmap frame((box.size() * k).toSize());
        frame.setDevicePixelRatio(k);
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        for (std::size_t i = 0; i < leaving.size(); ++i)
            painter.drawPixmap(at[i] - box.topLeft(), leaving[i].picture);
        painter.end();
        on.SetOverlay(frame, box);
    });
    moving_.reset();
    if (CardSurface* after = Surface(surface))
        after->ClearOverlay();
}

void QtCardLibrary::DrawBack(SurfaceId surface, int back, int x, int y)
{
    CardSurface* s = Find(surface, "DrawBack");
    if (!s)
        return;
    s->DrawPixmap(art_.Back(back, s->DevicePixelRatio()), QPoint(x, y));
}

void QtCardLibrary::DrawPixmap(SurfaceId surface, const QPixmap& pixmap, int x, int y)
{
    if (CardSurface* s = Find(surface, "DrawPixmap"))
        s->DrawPixmap(pixmap, QPoint(x, y));
}
