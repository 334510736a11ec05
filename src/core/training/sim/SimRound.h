#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/cards/DecksRemaining.h"
#include "core/rules/HandClass.h"
#include "core/rules/HouseRules.h"
#include "core/rules/Rules.h"
#include "core/training/CountingSystem.h"
#include "core/training/sim/SimStrategy.h"

// One round at a time, played as the table plays it: every rule is asked of the
// rules module; the course of the round (the order of the deal, insurance, the
// peek, when the dealer plays, which cards are seen) follows the table's.
namespace sim {

// The count a round player keeps, with what it does at each true count.
struct RoundCounting {
    CountingValues Values;
    std::vector<IndexPlay> Indices;            // the first that holds in a cell is played
    std::optional<InsuranceIndex> Insurance;   // insurance declined without
};

// What a round came to, in money ticks.
struct RoundOutcome {
    std::int64_t Net = 0;     // won (lost when negative), insurance included
    std::int64_t Action = 0;  // everything put at risk
    int Hands = 0;
};

// The choices of the play check, after the rules' refusals.
enum class Act : std::uint8_t { Hit, Stand, Double, Split, Surrender };

template <class Shoe>
class RoundPlayer {
public:
    // rules.NumDecks and rules.ShuffleAt (cards left at which the shoe is shuffled
    // before a round; -1 before every round) shape the shoe. The strategy's
    // index plays must name rows and up cards of the tables (checked by the engine).
    RoundPlayer(const HouseRules& rules, const Strategy& strategy, const RoundCounting* counting, Shoe& shoe)
        : r_(rules), strategy_(strategy), shoe_(shoe)
    {
        const int cards = 52 * rules.NumDecks;
        decks_.resize(static_cast<std::size_t>(cards) + 1);
        for (int left = 0; left <= cards; ++left) decks_[static_cast<std::size_t>(left)] = DecksRemaining(left);
        if (counting) {
            counting_ = true;
            start_ = counting->Values.StartCount;
            for (int rank = 1; rank <= 13; ++rank) countOf_[rank] = counting->Values.Values[static_cast<std::size_t>(Value(rank))];
            insurance_ = counting->Insurance;
            for (int t = 0; t < 3; ++t)
                for (int cell = 1; cell <= 100; ++cell) {
                    Slot& s = slots_[static_cast<std::size_t>(t)][static_cast<std::size_t>(cell)];
                    s.first = static_cast<std::uint16_t>(indices_.size());
                    for (const IndexPlay& p : counting->Indices)
                        if (static_cast<int>(p.Table) == t && p.Cell() == cell)
                            indices_.push_back({p.Play, p.Index, p.Direction});
                    s.count = static_cast<std::uint16_t>(indices_.size() - s.first);
                }
        }
        running_ = start_;
    }

    // A new shoe, shuffled; the count starts again.
    void NewShoe()
    {
        shoe_.Shuffle();
        running_ = start_;
    }

    // The shuffle before a round, when the shoe has reached its shuffle point.
    void ShuffleIfDue()
    {
        if (r_.ShuffleAt == -1 || shoe_.Remaining() <= r_.ShuffleAt) NewShoe();
    }

    int RunningCount() const { return running_; }
    // The true count the table shows: the running count per deck left, rounded.
    int TrueCount() const
    {
        return static_cast<int>(TrueCountRounded(running_, decks_[static_cast<std::size_t>(shoe_.Remaining())]));
    }

    RoundOutcome Play(std::int64_t betTicks)
    {
        shoe_.BeginRound();
        out_ = RoundOutcome{};
        count_hands_ = 1;
        hands_[0] = PHand{};
        hands_[0].bet = betTicks;
        out_.Action = betTicks;
        insured_ = 0;

        PHand& first = hands_[0];
        AddCard(first, Draw(true));
        AddCard(first, Draw(true));
        dealer_ = DHand{};
        const bool noHole = r_.DealerNoHoleCard;
        holeDown_ = false;
        if (!noHole) {
            const int hole = Draw(r_.HoleCardFaceUp);
            dealer_.Add(hole);
            dealer_.hole = hole;
            holeDown_ = !r_.HoleCardFaceUp;
        }
        const int up = Draw(true);
        dealer_.Add(up);
        upValue_ = Value(up);
        const bool dealerBlackJack = IsBlackJack(dealer_.Facts());

        if (upValue_ == 1) {
            // Without a hole card the table settles insurance as lost at the deal, so it is declined.
            if (!noHole && TakeInsurance()) {
                insured_ = InsuranceCost(Currency::FromTicks(betTicks), kBank).Ticks();
                out_.Action += insured_;
                out_.Net -= insured_;
                if (dealerBlackJack) {
                    out_.Net += InsuranceReturn(Currency::FromTicks(insured_)).Ticks();
                    return DealerBlackJackEnds();
                }
            } else if (dealerBlackJack) {
                return DealerBlackJackEnds();
            }
        }
        if (PeeksUnderTen(r_) && dealerBlackJack) return DealerBlackJackEnds();
        if (IsBlackJack(first.Facts()) && r_.PlayerBlackJackAutoWin) {
            first.returned = BlackJackReturn(r_, Currency::FromTicks(first.bet)).Ticks();
            first.settled = true;
            return Finish();
        }

        int current = 0;
        for (;;) {
            PHand& h = hands_[current];
            const Act act = h.cards < 2 ? Act::Hit : Decide(current);
            switch (act) {
            case Act::Hit: {
                const Next next = Hit(current);
                if (next == Next::Dealer) return DealerPlays();
                if (next == Next::End) return Finish();
                if (next == Next::NextHand) ++current;
                break;
            }
            case Act::Stand:
                if (count_hands_ > 1 && current < count_hands_ - 1) ++current;
                else return DealerPlays();
                break;
            case Act::Double: {
                const std::int64_t extra = DoubleStake(Currency::FromTicks(h.bet), kBank).Ticks();
                h.bet += extra;
                out_.Action += extra;
                AddCard(h, Draw(true));
                if (current == count_hands_ - 1) return DealerPlays();
                ++current;
                break;
            }
            case Act::Split: {
                PHand& n = hands_[count_hands_++];
                n = PHand{};
                n.bet = h.bet;
                out_.Action += n.bet;
                AddCard(n, h.second);
                h.hard -= Value(h.second);
                h.second = 0;
                h.cards = 1;
                // The first hand's second card comes at once, by the rules of a hit.
                const Next next = Hit(current);
                if (next == Next::Dealer) return DealerPlays();
                if (next == Next::End) return Finish();
                if (next == Next::NextHand) ++current;
                break;
            }
            case Act::Surrender:
                h.returned = SurrenderKeeps(Currency::FromTicks(h.bet)).Ticks();
                h.settled = true;
                return Finish();
            }
        }
    }

private:
    static constexpr int Value(int rank) { return rank > 10 ? 10 : rank; }
    // Money enough for any double or split: the simulated player never runs short.
    static constexpr Currency kBank = Currency::FromTicks(std::int64_t(1) << 60);

    struct PHand {
        int hard = 0;
        bool ace = false;
        int cards = 0;
        int first = 0, second = 0;  // ranks of the first two cards
        std::int64_t bet = 0;
        std::int64_t returned = 0;  // on the felt for the hand once settled
        bool settled = false;
        HandFacts Facts() const
        {
            HandFacts f;
            f.Hard = hard;
            f.Soft = ace ? hard + 10 : 0;
            f.Cards = cards;
            if (cards >= 1) {
                f.FirstIsAce = first == 1;
                f.FirstValue = Value(first);
                f.FirstRank = first;
            }
            if (cards >= 2) {
                f.SecondValue = Value(second);
                f.SecondRank = second;
            }
            return f;
        }
    };
    struct DHand {
        int hard = 0;
        bool ace = false;
        int cards = 0;
        int hole = 0;
        void Add(int rank)
        {
            hard += Value(rank);
            ace = ace || rank == 1;
            ++cards;
        }
        HandFacts Facts() const
        {
            HandFacts f;
            f.Hard = hard;
            f.Soft = ace ? hard + 10 : 0;
            f.Cards = cards;
            return f;
        }
    };
    struct Slot {
        std::uint16_t first = 0, count = 0;
    };
    struct Index {
        sim::Play play;
        int index;
        IndexDirection direction;
    };
    enum class Next : std::uint8_t { SameHand, NextHand, Dealer, End };

    static void AddCard(PHand& h, int rank)
    {
        if (h.cards == 0) h.first = rank;
        else if (h.cards == 1) h.second = rank;
        h.hard += Value(rank);
        h.ace = h.ace || rank == 1;
        ++h.cards;
    }

    int Draw(bool faceUp)
    {
        if (shoe_.Remaining() == 0) {
            shoe_.ShuffleKeepingRound();
            running_ = start_;
        }
        const int rank = shoe_.Deal();
        if (faceUp) running_ += countOf_[rank];
        return rank;
    }

    bool TakeInsurance() const
    {
        return insurance_ && IndexHolds(TrueCount(), insurance_->Index, insurance_->Direction);
    }

    sim::Play PlayFor(const HandClass& c) const { return IndexPlayAt(c.Table, c.Cell).value_or(strategy_.At(c.Table, c.Cell)); }

    // The index play of a cell that holds at the true count, if any.
    std::optional<sim::Play> IndexPlayAt(StrategyTable table, int cell) const
    {
        if (!counting_) return std::nullopt;
        const Slot& s = slots_[static_cast<std::size_t>(table)][static_cast<std::size_t>(cell)];
        if (s.count == 0) return std::nullopt;
        const int tc = TrueCount();
        for (int i = s.first; i < s.first + s.count; ++i) {
            const Index& x = indices_[static_cast<std::size_t>(i)];
            if (IndexHolds(tc, x.index, x.direction)) return x.play;
        }
        return std::nullopt;
    }

    // The cell's play resolved as the play check resolves it: a first choice
    // the rules refuse gives the second, and a hand that may take no card stands.
    Act Decide(int current) const
    {
        const PHand& h = hands_[current];
        const HandFacts f = h.Facts();
        const HandClass c = ClassifyHand(f, upValue_);
        // A hard 8 has no cell of its own and is hit, unless an index play names its row.
        const sim::Play p = c.HasCell() ? PlayFor(c)
                            : c.Table == StrategyTable::Hard && f.Hard == 8
                                ? IndexPlayAt(StrategyTable::Hard, CellNumber(kHardEightRow, c.Column)).value_or(sim::Play::Hit)
                                : sim::Play::Hit;
        Act act;
        switch (p) {
        case sim::Play::Hit: act = Act::Hit; break;
        case sim::Play::Stand: act = Act::Stand; break;
        case sim::Play::DoubleHit:
        case sim::Play::DoubleStand:
            act = MayDouble(r_, f, count_hands_) == Refusal::None ? Act::Double
                  : p == sim::Play::DoubleHit                 ? Act::Hit
                                                                  : Act::Stand;
            break;
        case sim::Play::SplitHit:
        case sim::Play::SplitStand:
            act = MaySplit(r_, f, count_hands_, current + 1, kBank, Currency::FromTicks(h.bet)) == Refusal::None ? Act::Split
                  : p == sim::Play::SplitHit ? Act::Hit
                                                 : Act::Stand;
            break;
        case sim::Play::SurrenderHit:
        case sim::Play::SurrenderStand:
            act = MaySurrender(r_, count_hands_, hands_[0].cards) == Refusal::None ? Act::Surrender
                  : p == sim::Play::SurrenderHit                               ? Act::Hit
                                                                                   : Act::Stand;
            break;
        case sim::Play::SurrenderSplit:
            act = MaySurrender(r_, count_hands_, hands_[0].cards) == Refusal::None ? Act::Surrender
                  : MaySplit(r_, f, count_hands_, current + 1, kBank, Currency::FromTicks(h.bet)) == Refusal::None
                      ? Act::Split
                      : Act::Hit;
            break;
        default: act = Act::Stand; break;
        }
        if ((act == Act::Hit || act == Act::Double) && MayHit(r_, f, count_hands_) != Refusal::None) act = Act::Stand;
        return act;
    }

    // A card to the current hand; a six-card win (whatever its total) or a bust
    // settles it at once, a hard 21 ends its turn.
    Next Hit(int current)
    {
        PHand& h = hands_[current];
        AddCard(h, Draw(true));
        const HandFacts f = h.Facts();
        const bool only = count_hands_ == 1;
        const bool last = current == count_hands_ - 1;
        const bool sixCards = SixCardWins(r_, f);
        if (sixCards || IsBust(f)) {
            h.settled = true;
            h.returned = sixCards ? WinReturn(Currency::FromTicks(h.bet)).Ticks() : 0;
            if (only) return Next::End;
            if (last) return AfterLastHandSettled();
            return Next::NextHand;
        }
        if (HandDoneAt21(f)) return only || last ? Next::Dealer : Next::NextHand;
        return Next::SameHand;
    }

    // The dealer plays only while an earlier hand still stands; a doubled hand
    // that went over 21 is left to the settlement and loses.
    Next AfterLastHandSettled()
    {
        for (int i = 0; i < count_hands_ - 1; ++i)
            if (!hands_[i].settled && !IsBust(hands_[i].Facts())) return Next::Dealer;
        return Next::End;
    }

    void TurnHoleCard()
    {
        if (holeDown_) running_ += countOf_[dealer_.hole];
        holeDown_ = false;
    }

    RoundOutcome DealerBlackJackEnds()
    {
        TurnHoleCard();
        PHand& h = hands_[0];
        h.returned = SettleAgainstDealerBlackJack(r_, h.Facts(), Currency::FromTicks(h.bet)).Returned.Ticks();
        h.settled = true;
        return Finish();
    }

    RoundOutcome DealerPlays()
    {
        if (r_.DealerNoHoleCard) dealer_.Add(Draw(true));
        else TurnHoleCard();
        if (insured_ != 0 && IsBlackJack(dealer_.Facts()))
            out_.Net += InsuranceReturn(Currency::FromTicks(insured_)).Ticks();
        while (DealerMustDraw(r_, dealer_.hard, dealer_.ace ? dealer_.hard + 10 : 0)) dealer_.Add(Draw(true));
        const int total = BestTotal(dealer_.Facts());
        for (int i = 0; i < count_hands_; ++i) {
            PHand& h = hands_[i];
            if (h.settled) continue;
            h.returned = Settle(r_, h.Facts(), count_hands_, total, Currency::FromTicks(h.bet)).Returned.Ticks();
            h.settled = true;
        }
        return Finish();
    }

    // Hands still open lose (a busted double when the dealer does not play).
    RoundOutcome Finish()
    {
        for (int i = 0; i < count_hands_; ++i) out_.Net += hands_[i].returned - hands_[i].bet;
        out_.Hands = count_hands_;
        return out_;
    }

    // Copies: a player outlives the setup it was made from.
    const HouseRules r_;
    const Strategy strategy_;
    Shoe& shoe_;
    std::vector<double> decks_;  // decks left by cards left, as the table estimates them
    bool counting_ = false;
    int start_ = 0;
    int running_ = 0;
    std::array<int, 14> countOf_{};  // count value by rank
    std::optional<InsuranceIndex> insurance_;
    std::array<std::array<Slot, 101>, 3> slots_{};
    std::vector<Index> indices_;

    std::array<PHand, 8> hands_{};
    int count_hands_ = 0;
    DHand dealer_;
    int upValue_ = 0;
    bool holeDown_ = false;
    std::int64_t insured_ = 0;
    RoundOutcome out_;
};

}  // namespace sim
