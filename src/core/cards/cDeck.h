#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/cards/CardLibrary.h"
#include "core/cards/ShoeHost.h"
#include "core/cards/cCard.h"

// The shoe: one to eight decks in dealing order.
class cDeck {
public:
    explicit cDeck(ShoeHost& host);

    void Init(std::int16_t numDecks);
    void PictureBox(SurfaceId box) { box_ = box; }
    SurfaceId PictureBox() const { return box_; }
    std::int16_t NumDecks() const { return numDecks_; }
    std::int16_t TotalCards() const { return totalCards_; }
    std::int16_t CardsRemaining() const { return static_cast<std::int16_t>(cards_.size()); }
    std::int16_t Count() const { return CardsRemaining(); }
    // Share of the shoe still undealt, in whole percent, halves to even.
    std::int16_t PercentDelt() const;

    // 1 is the top of the shoe, the next card to deal.
    const CardPtr& Item(int position) const;
    // The card with that key ("C1".."C416"); null when none.
    CardPtr Item(std::string_view key) const;
    // Shoe order, top first.
    std::vector<CardPtr> Cards() const;

    CardPtr Deal(int x, int y, Face face, bool noSound = false);
    // Deals a card of that name, any of those left alike, the rest keeping
    // their order; the top card when the shoe holds none of that name.
    CardPtr DealSpecific(std::string_view cardName, int x, int y, Face face, bool noSound = false);

    // Moves the card at a position to another position (1 = top). Tests lay
    // out the next cards of the shoe with it.
    void Move(int from, int to);

    static void SortSwap(std::int16_t& a, std::int16_t& b) { std::int16_t t = a; a = b; b = t; }

    // The shuffle threshold for a shuffle-point text and a number of decks;
    // `unchanged` for a text that is none of the seven.
    static std::int32_t ShuffleAtFor(std::string_view shufflePointText, int numDecks, std::int32_t unchanged);

private:
    void BuildShoe(bool keepTableCards);
    void Shuffle();
    CardPtr DealAt(std::size_t index, int x, int y, Face face, bool noSound);
    void PrepareForDeal();
    std::size_t IndexOf(int position) const { return cards_.size() - static_cast<std::size_t>(position); }

    ShoeHost& host_;
    // Stored bottom first so the top card comes off the end.
    std::vector<CardPtr> cards_;
    std::vector<std::int16_t> shuffleOrder_;
    // The cards of the last build; made again in place when nobody holds one.
    std::shared_ptr<std::vector<cCard>> block_;
    std::int16_t totalCards_ = 0;
    std::int16_t numDecks_ = 0;
    SurfaceId box_ = 0;
};
