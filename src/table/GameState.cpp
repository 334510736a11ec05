#include "table/GameState.h"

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
}

GameState::~GameState() = default;

void GameState::ApplyDealSpeed()
{
    if (DealSpeed == "Slow") { LongDelay = 2000; ShortDelay = 1000; }
    else if (DealSpeed == "Normal") { LongDelay = 1000; ShortDelay = 500; }
    else if (DealSpeed == "Fast") { LongDelay = 500; ShortDelay = 250; }
}

void GameState::PlaySound(const char* waveFile)
{
    if (Sounds == 1)
        ports.Sound->PlaySync(waveFile);
}
