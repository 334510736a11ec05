#pragma once
#include <QPixmap>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "core/cards/CardLibrary.h"
#include "gui/cards/CardArt.h"

class CardSurface;

// The card-drawing component on Qt: draws faces and backs into registered
// surfaces. On a surface with a deal origin and a shown owner, a dealt card
// travels there from the origin and a face-down card drawn face up where it
// lies turns over; both wait, holding user input like a pause, until the card
// lies drawn in the surface.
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

    // Milliseconds one card's motion takes, asked at each card; unset or 0:
    // cards appear at once.
    void SetMotionTime(std::function<int()> milliseconds) { motionTime_ = std::move(milliseconds); }
    // True while a card travels or turns over; how many motions have started.
    bool Moving() const { return moving_.has_value(); }
    int MotionsStarted() const { return motions_; }

    // Extra pictures the felt needs (the turn arrow), drawn like a card.
    void DrawPixmap(SurfaceId surface, const QPixmap& pixmap, int x, int y);

    int InitializeDeck(SurfaceId surface) override;
    void SetCurrentBack(int back) override;
    void SetCardStatus(int card, int status) override;
    void DealCard(SurfaceId surface, int card, int x, int y) override;
    void DrawCard(SurfaceId surface, int card, int x, int y) override;
    void DrawBack(SurfaceId surface, int back, int x, int y) override;
    // All the cards fly together, in one card's motion time.
    void TakeOff(SurfaceId surface, const std::vector<CardOnSurface>& cards) override;

private:
    CardSurface* Find(SurfaceId surface, const char* routine) const;
    QPixmap Picture(const CardSurface& s, int card, bool faceDown);
    // The motion time for this surface now; 0 when the card must appear at once.
    int MotionTime(const CardSurface& s) const;
    // Notes which card was drawn at a place and how; true when the same card
    // lay there face down and is now face up.
    bool Turned(SurfaceId surface, int card, QPoint at, bool faceDown);
    // Runs frame(surface, t) for t from 0 to 1 over ms, then draws the card
    // into the surface where it lies.
    void Move(SurfaceId surface, int card, QPoint at, bool faceDown, int ms,
              const std::function<void(CardSurface&, double)>& frame);
    // Shows the frames for ms while input waits.
    void Run(SurfaceId surface, int ms, const std::function<void(CardSurface&, double)>& frame);

    CardArt art_;
    std::map<SurfaceId, CardSurface*> surfaces_;
    SurfaceId next_ = 1;
    int back_ = 1;
    std::array<int, 53> status_{}; // by card number; index 0 unused
    std::function<int()> motionTime_;
    struct Placed {
        int card;
        bool faceDown;
    };
    // The card last drawn at each place, by surface, x and y; kept only for
    // surfaces with a deal origin. Kept by place, not by card number: a
    // shoe of several decks holds the same card more than once.
    std::map<std::pair<SurfaceId, std::pair<int, int>>, Placed> placed_;
    struct InMotion {
        SurfaceId surface;
        int card;
        QPoint at;
    };
    std::optional<InMotion> moving_;
    int motions_ = 0;
};
