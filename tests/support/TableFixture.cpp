#include "support/TableFixture.h"

std::string CardName(const std::string& s)
{
    if (s == "A") return "Ace";
    if (s == "K") return "King";
    if (s == "Q") return "Queen";
    if (s == "J") return "Jack";
    return s;
}

TableFixture::TableFixture()
{
    game.Options.ShufflePointText = "0 Cards Remaining";
    // The tests of the round's money follow the winnings left riding.
    game.Options.AfterRound = GameOptionsText::LetItRide;
    game.AgentLoaded = true;
    game.Options.DealSpeed = "Normal";
    game.ApplyDealSpeed();
}

void TableFixture::StartWithBet(const char* bet)
{
    table.NewGame();
    game.Money.CurrentBet = Currency::Parse(bet);
    ClickBox();
}

void TableFixture::Stack(const std::vector<std::string>& cards)
{
    std::vector<std::string> names;
    for (const auto& c : cards)
        names.push_back(CardName(c));
    StackShoe(*game.OnTable.Deck, names);
}

void TableFixture::Deal(const std::vector<std::string>& cards)
{
    Stack(cards);
    table.NewHand();
}

Currency TableFixture::Money() const
{
    Currency m = game.Money.TableBalance() + game.Money.FeltBet() + game.Money.InsuranceBet();
    if (game.Round.HandInPlay)
        for (const auto& h : *game.OnTable.PlayerHands)
            m += h->Bet();
    return m;
}

std::vector<int> TableFixture::Order(const std::vector<std::string>& lines) const
{
    std::vector<int> out;
    int from = 0;
    for (const auto& l : lines) {
        int at = log.Find(l, from);
        out.push_back(at);
        if (at >= 0)
            from = at + 1;
    }
    return out;
}
