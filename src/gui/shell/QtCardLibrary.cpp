#include "gui/shell/QtCardLibrary.h"

#include <QLoggingCategory>

#include "gui/shell/CardSurface.h"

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

void QtCardLibrary::UnregisterSurface(SurfaceId surface) { surfaces_.erase(surface); }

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

void QtCardLibrary::DealCard(SurfaceId surface, int card, int x, int y)
{
    // Dealt cards appear in place at once; the table's own pauses pace the deal.
    DrawCard(surface, card, x, y);
}

void QtCardLibrary::DrawCard(SurfaceId surface, int card, int x, int y)
{
    CardSurface* s = Find(surface, "DrawCard");
    if (!s)
        return;
    const qreal dpr = s->DevicePixelRatio();
    s->DrawPixmap(CardStatus(card) == 0 ? art_.Back(back_, dpr) : art_.Face(card, dpr), QPoint(x, y));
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
