#include "core/table/GameState.h"

#include <cmath>

#include "core/cards/DecksRemaining.h"
#include "core/table/TableChips.h"

GameState::GameState()
{
    ports.Cards = &nullCards_;
    ports.Sound = &nullSounds_;
    ports.Pause = &nullPauses_;
    ports.Agent = &nullAgent_;
    ports.Dialog = &nullDialogs_;
    ports.View = &nullView_;
    ports.Random = &clockRandom_;
    ports.BetDrawer = &nullBetDrawer_;
    ports.History = &nullHistory_;
    nullPorts_ = ports;
    FormatCurrency = [](Currency c) { return DefaultCurrencyText(c); };
}

std::string DefaultCurrencyText(Currency c)
{
    // "$10,000.00": grouped, two decimals.
    Currency cents = Currency::FromTicks((c.Ticks() / 100) * 100);
    bool negative = cents < Currency();
    std::string plain = (negative ? -cents : cents).ToString();
    std::string whole = plain.substr(0, plain.find('.'));
    std::string frac = plain.find('.') == std::string::npos ? "" : plain.substr(plain.find('.') + 1);
    frac.resize(2, '0');
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    return (negative ? "($" : "$") + grouped + "." + frac + (negative ? ")" : "");
}

GameState::~GameState() = default;

void GameState::ApplyDealSpeed()
{
    const std::string& speed = Options.DealSpeed;
    if (speed == "Slow") Pace = {2000, 1000};
    else if (speed == "Normal") Pace = {1000, 500};
    else if (speed == "Fast") Pace = {500, 250};
}


void GameState::ShoeShuffled() { PlaySound(Sound::Shuffle); }

void GameState::ShoeBuilt(int numDecks)
{
    Counting.RunningCount = Counting.StartCount;
    Round.ShuffleAt = cDeck::ShuffleAtFor(Options.ShufflePointText, numDecks, Round.ShuffleAt);
}

std::array<std::int16_t, 11> GameState::ShoeCountValues()
{
    return Counting.CountingMode ? Counting.CountValues : std::array<std::int16_t, 11>{};
}

const cHand* GameState::ShoeHeldHand(int index)
{
    switch (index) {
    case 0: return OnTable.DealerHand.get();
    case 1: return OnTable.PlayerHand.get();
    default: return nullptr;
    }
}

bool GameState::ShoeTakeShuffleDue()
{
    const bool due = Round.ShuffleDue;
    Round.ShuffleDue = false;
    return due;
}

void GameState::ShoeShown(const cDeck& shoe) { ports.View->DrawDeckStatus(shoe.PercentDelt()); }

void GameState::ShoeDealt(const cDeck& shoe, const cCard& card, Face face, bool sound)
{
    if (sound)
        PlaySound(Sound::Place);
    ports.Cards->SetCardStatus(card.Absolute(), face == Face::Up ? 1 : 0);
    ports.Cards->DealCard(shoe.PictureBox(), card.Absolute(), card.CurX(), card.CurY());
    if (ViewDraws())
        ports.View->DrawDeckStatus(shoe.PercentDelt());
    if (!Counting.CountingMode || face != Face::Up)
        return;
    Counting.RunningCount = static_cast<std::int16_t>(Counting.RunningCount + card.Count());
    UpdateCountLabel(*this);
}

void GameState::HandPaidIn()
{
    PlaySound(Sound::Chips);
    ports.BetDrawer->DrawBettedChips(false);
}

void GameState::HandPaidOut()
{
    ports.BetDrawer->DrawBettedChips(false);
    // The felt's exact value, not the rounded chips: half units stay money.
    Money.CurrentBet = BetChipsAmount(*this, false);
    ports.View->SetLabel(TableLabel::CurrentBet, Money.CurrentBet.ToString());
    Round.BetPlaced = false;
    PlaySound(Sound::Chips);
}

void UpdateCountLabel(GameState& game)
{
    if (!game.OnTable.Deck)
        return;
    const long trueCount = std::lrint(game.Counting.RunningCount / DecksRemaining(*game.OnTable.Deck));
    game.ports.View->SetLabel(TableLabel::CurrentCount,
                              std::to_string(game.Counting.RunningCount) + " / " + std::to_string(trueCount));
}
