#include "core/rules/HandTotals.h"

ShownTotals FaceUpTotals(const cHand& hand)
{
    ShownTotals t;
    bool ace = false;
    for (const CardPtr& c : hand) {
        if (!c->FACEUP())
            continue;
        t.hard += c->Value();
        ace = ace || c->IsAce();
    }
    // The first Ace counts 11 instead of 1.
    t.soft = ace ? t.hard + 10 : 0;
    return t;
}

std::string HandTotalText(const ShownTotals& t)
{
    if (t.soft != 0 && t.soft < 22 && t.soft > t.hard)
        return "soft " + std::to_string(t.soft);
    return std::to_string(t.hard);
}
