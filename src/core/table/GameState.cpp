#include "core/table/GameState.h"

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
    if (DealSpeed == "Slow") { LongDelay = 2000; ShortDelay = 1000; }
    else if (DealSpeed == "Normal") { LongDelay = 1000; ShortDelay = 500; }
    else if (DealSpeed == "Fast") { LongDelay = 500; ShortDelay = 250; }
}

