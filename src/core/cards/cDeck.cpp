#include "core/cards/cDeck.h"

#include <cmath>
#include <stdexcept>

#include "core/cards/cHand.h"

namespace {

const std::string kRankNames[14] = {"", "Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King"};

// Nearest integer, a half to the even neighbour.
long roundHalfEven(double v) { return std::lrint(v); }

} // namespace

const std::string& RankName(int rank) { return kRankNames[rank]; }

cCard& cCard::operator=(const cCard& o)
{
    other_ = o.other_;
    name_ = o.name_ == &o.other_ ? &other_ : o.name_;
    value_ = o.value_;
    suit_ = o.suit_;
    faceValue_ = o.faceValue_;
    count_ = o.count_;
    absolute_ = o.absolute_;
    serial_ = o.serial_;
    faceUp_ = o.faceUp_;
    curX_ = o.curX_;
    curY_ = o.curY_;
    return *this;
}

void cCard::RankName(int rank) { name_ = &kRankNames[rank]; }

bool cCard::IsAce() const
{
    if (name_ != &other_)
        return name_ == &kRankNames[1];
    return other_ == "Ace";
}

void cCard::Name(const std::string& v)
{
    for (const std::string& n : kRankNames)
        if (n == v && !n.empty()) { name_ = &n; return; }
    other_ = v;
    name_ = &other_;
}

cDeck::cDeck(ShoeHost& host) : host_(host) {}

void cDeck::Init(std::int16_t numDecks)
{
    numDecks_ = numDecks;
    totalCards_ = static_cast<std::int16_t>(numDecks * 52);
    BuildShoe(false);
}

std::int16_t cDeck::PercentDelt() const
{
    if (cards_.empty() || totalCards_ == 0)
        return 0;
    return static_cast<std::int16_t>(roundHalfEven(static_cast<double>(cards_.size()) / totalCards_ * 100.0));
}

const CardPtr& cDeck::Item(int position) const
{
    if (position < 1 || static_cast<std::size_t>(position) > cards_.size())
        throw std::out_of_range("There is no card at position " + std::to_string(position) + " of the shoe.");
    return cards_[IndexOf(position)];
}

CardPtr cDeck::Item(std::string_view key) const
{
    for (const CardPtr& c : cards_)
        if (c->AbsoluteIndex() == key)
            return c;
    return nullptr;
}

std::vector<CardPtr> cDeck::Cards() const { return {cards_.rbegin(), cards_.rend()}; }

std::int32_t cDeck::ShuffleAtFor(std::string_view text, int numDecks, std::int32_t unchanged)
{
    const double cards = numDecks * 52.0;
    if (text == "After Every Round") return -1;
    if (text == "1/2 Cards Remaining") return static_cast<std::int32_t>(roundHalfEven(cards / 2));
    if (text == "1/3 Cards Remaining") return static_cast<std::int32_t>(roundHalfEven(cards / 3));
    if (text == "1/4 Cards Remaining") return static_cast<std::int32_t>(roundHalfEven(cards / 4));
    if (text == "1/6 Cards Remaining") return static_cast<std::int32_t>(roundHalfEven(cards / 6));
    if (text == "1/8 Cards Remaining") return static_cast<std::int32_t>(roundHalfEven(cards / 8));
    if (text == "0 Cards Remaining") return 0;
    return unchanged;
}

void cDeck::BuildShoe(bool keepTableCards)
{
    cards_.clear();
    host_.ShoeBuilt(numDecks_);

    // One block holds every card of the shoe; each card keeps the block alive
    // while a hand still holds it. A block no card of which is held any more
    // is stamped afresh instead of being made again.
    if (!block_ || block_.use_count() != 1 || block_->size() != static_cast<std::size_t>(totalCards_))
        block_ = std::make_shared<std::vector<cCard>>(static_cast<std::size_t>(totalCards_));
    const auto& block = block_;
    const std::array<std::int16_t, 11> countValues = host_.ShoeCountValues();
    int n = 0;
    for (int deck = 1; deck <= numDecks_; ++deck) {
        for (int suit = 1; suit <= 4; ++suit) {
            for (int rank = 1; rank <= 13; ++rank) {
                cCard& c = (*block)[static_cast<std::size_t>(n)];
                ++n;
                c.RankName(rank);
                c.Value(static_cast<std::int16_t>(rank == 1 ? 1 : (rank > 10 ? 10 : rank)));
                c.FaceValue(static_cast<std::int16_t>(rank));
                c.Suit(static_cast<std::int16_t>(suit));
                c.Absolute(static_cast<std::int16_t>((suit - 1) * 13 + rank));
                c.Serial(n);
                c.Count(countValues[static_cast<std::size_t>(c.Value())]);
                c.FACEUP(false);
                c.CurX(0);
                c.CurY(0);
            }
        }
    }
    // Build order is kept top first in shuffleOrder_ terms: position i = card i.
    cards_.resize(block->size());
    for (std::size_t i = 0; i < block->size(); ++i)
        cards_[cards_.size() - 1 - i] = CardPtr(block, &(*block)[i]);

    shuffleOrder_.resize(static_cast<std::size_t>(totalCards_) + 1);
    for (int i = 1; i <= totalCards_; ++i)
        shuffleOrder_[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
    Shuffle();

    if (keepTableCards) {
        auto keepOut = [&](const cHand& hand) {
            for (const CardPtr& held : hand) {
                for (auto it = cards_.begin(); it != cards_.end(); ++it) {
                    if ((*it)->Serial() == held->Serial()) { cards_.erase(it); break; }
                }
            }
        };
        for (int i = 0; const cHand* held = host_.ShoeHeldHand(i); ++i)
            keepOut(*held);
    }
    host_.ShoeShown(*this);
}

void cDeck::Shuffle()
{
    RandomSource& rng = host_.ShoeRandom();
    rng.Reseed();
    for (int i = totalCards_; i >= 1; --i) {
        int j = RandomInRange(rng, 1, i);
        SortSwap(shuffleOrder_[static_cast<std::size_t>(i)], shuffleOrder_[static_cast<std::size_t>(j)]);
    }
    std::vector<CardPtr> shuffled(cards_.size());
    const std::size_t n = cards_.size();
    for (std::size_t i = 1; i <= n; ++i) {
        // Position p of the old collection lives at index n - p.
        std::size_t p = static_cast<std::size_t>(shuffleOrder_[i]);
        shuffled[n - i] = std::move(cards_[n - p]);
    }
    cards_ = std::move(shuffled);
    host_.ShoeShuffled();
}

void cDeck::PrepareForDeal()
{
    if (cards_.empty())
        BuildShoe(true);
    if (host_.ShoeTakeShuffleDue())
        BuildShoe(true);
}

CardPtr cDeck::Deal(int x, int y, Face face, bool noSound)
{
    PrepareForDeal();
    return DealAt(cards_.size() - 1, x, y, face, noSound);
}

CardPtr cDeck::DealSpecific(std::string_view cardName, int x, int y, Face face, bool noSound)
{
    PrepareForDeal();
    // Any card of the name, each alike: taking the first one found would
    // leave the top of the shoe short of that rank for the cards dealt next.
    int matching = 0;
    for (const CardPtr& c : cards_)
        if (c->Name() == cardName) ++matching;
    std::size_t index = cards_.size() - 1;
    if (matching > 0) {
        int pick = RandomInRange(host_.ShoeRandom(), 1, matching);
        for (std::size_t k = cards_.size(); k-- > 0;)
            if (cards_[k]->Name() == cardName && --pick == 0) { index = k; break; }
    }
    return DealAt(index, x, y, face, noSound);
}

CardPtr cDeck::DealAt(std::size_t index, int x, int y, Face face, bool noSound)
{
    if (cards_.empty())
        throw std::runtime_error("The shoe holds no cards to deal.");
    CardPtr card = std::move(cards_[index]);
    cards_.erase(cards_.begin() + static_cast<std::ptrdiff_t>(index));
    card->FACEUP(face == Face::Up);
    card->CurX(x);
    card->CurY(y);
    host_.ShoeDealt(*this, *card, face, !noSound);
    return card;
}

void cDeck::Move(int from, int to)
{
    CardPtr c = Item(from);
    cards_.erase(cards_.begin() + static_cast<std::ptrdiff_t>(IndexOf(from)));
    cards_.insert(cards_.begin() + static_cast<std::ptrdiff_t>(cards_.size() + 1 - static_cast<std::size_t>(to)), std::move(c));
}
