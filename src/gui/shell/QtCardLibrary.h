#pragma once
#include <QPixmap>
#include <array>
#include <map>

#include "core/cards/CardLibrary.h"
#include "gui/shell/CardArt.h"

class CardSurface;

// The card-drawing component on Qt: draws faces and backs into registered
// surfaces at once.
class QtCardLibrary final : public CardLibrary {
public:
    QtCardLibrary();
    explicit QtCardLibrary(const CardArt::Options& options);

    // The number the core passes for this surface. The surface must outlive
    // its registration.
    SurfaceId RegisterSurface(CardSurface* surface);
    void UnregisterSurface(SurfaceId surface);
    CardSurface* Surface(SurfaceId surface) const;

    CardArt& Art() { return art_; }
    int CurrentBack() const { return back_; }
    int CardStatus(int card) const;

    // Extra pictures the felt needs (the turn arrow), drawn like a card.
    void DrawPixmap(SurfaceId surface, const QPixmap& pixmap, int x, int y);

    int InitializeDeck(SurfaceId surface) override;
    void SetCurrentBack(int back) override;
    void SetCardStatus(int card, int status) override;
    void DealCard(SurfaceId surface, int card, int x, int y) override;
    void DrawCard(SurfaceId surface, int card, int x, int y) override;
    void DrawBack(SurfaceId surface, int back, int x, int y) override;

private:
    CardSurface* Find(SurfaceId surface, const char* routine) const;

    CardArt art_;
    std::map<SurfaceId, CardSurface*> surfaces_;
    SurfaceId next_ = 1;
    int back_ = 1;
    std::array<int, 53> status_{}; // by card number; index 0 unused
};
