// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

// Every phrase the core can hand to a window, in English as the core writes
// it; a composed text is a pattern whose %1, %2... stand for the parts the
// core fills in (numbers, totals, card and hand names, file paths, names).
struct CorePhrase {
    const char* source;
    // Arguments shown as the core wrote them (bit 0 for %1): names and paths.
    unsigned verbatim = 0;
    // Arguments that are numbers only (bit 0 for %1), so that the pattern
    // takes no other text ("blackjack pays %1 to %2").
    unsigned numbers = 0;
};

inline constexpr const char* kCorePhraseContext = "CorePhrases";

// In any order: CoreText tries the patterns with more text of their own first.
std::span<const CorePhrase> CorePhrases();
