#include "core/cards/cHands.h"

HandPtr cHands::Add()
{
    hands_.push_back(std::make_shared<cHand>());
    return hands_.back();
}
