#pragma once
#include <cstdint>
#include <memory>

#include "core/shared/Currency.h"
#include "core/chips/cChips.h"

// Whole amount W: W div 1000 chips of 1000, then 100, 25, 5 and 1.
void AppendWholeBreakdown(cChips& pile, std::int64_t W);
// Any amount: its whole units as above, then one half-unit chip when half a
// unit or more is left over. Nothing for zero or less.
void AppendBreakdown(cChips& pile, Currency amount);

// The player's six stacks for a balance: small change for the first 100 units.
std::unique_ptr<cChips> PlayerChipsFor(Currency balance);
void AppendPlayerChips(cChips& pile, Currency balance);
