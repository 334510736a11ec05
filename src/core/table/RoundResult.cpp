#include "core/table/RoundResult.h"

#include "core/rules/HandTotals.h"

namespace {

const char* const kDot = " \u00B7 ";
const char* const kDash = " \u2014 ";

const char* OutcomeWords(const HandEnd& h)
{
    if (h.Surrendered)
        return "Surrendered";
    switch (h.Result) {
    case Outcome::PlayerBusts: return "You bust";
    case Outcome::DealerBusts: return "Dealer busts";
    case Outcome::DealerWins: return "Dealer wins";
    case Outcome::Push: return "Push";
    case Outcome::PlayerWins: return "You win";
    }
    return "";
}

std::string TotalWords(int total, bool blackJack)
{
    return blackJack ? std::string("BlackJack") : std::to_string(total);
}

} // namespace

DealerEnd DealerEndOf(const cHand& dealer)
{
    DealerEnd d;
    for (const CardPtr& c : dealer)
        if (!c->FACEUP())
            d.AllFaceUp = false;
    if (d.AllFaceUp) {
        const HandFacts f = FactsOf(dealer);
        d.Total = BestTotal(f);
        d.BlackJack = IsBlackJack(f);
    } else {
        const ShownTotals t = FaceUpTotals(dealer);
        d.Total = BestTotal(t.hard, t.soft);
    }
    return d;
}

HandEnd HandEndOf(const cHand& hand, Outcome result, bool surrendered)
{
    const HandFacts f = FactsOf(hand);
    return HandEnd{BestTotal(f), IsBlackJack(f), result, surrendered};
}

std::string RoundResultText(const DealerEnd& dealer, std::span<const HandEnd> hands)
{
    if (hands.empty())
        return {};
    std::string text = dealer.AllFaceUp ? "Dealer " + TotalWords(dealer.Total, dealer.BlackJack)
                                        : "Dealer shows " + std::to_string(dealer.Total);
    int n = 0;
    for (const HandEnd& h : hands) {
        text += kDot;
        text += hands.size() == 1 ? std::string("You ") : "Hand " + std::to_string(++n) + ": ";
        text += TotalWords(h.Total, h.BlackJack);
        text += kDash;
        text += OutcomeWords(h);
    }
    return text;
}
