#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/settings/SettingKey.h"

class CIniManager;

// The seventeen house rules as the [House Rules] section keeps them: five
// choices by the number of the option, twelve switches 1 on and 0 off. Each
// field's initializer is its key's default at start-up (the dialog's own
// default is the first option, or off).
struct HouseRuleSettings {
    std::int16_t SplitBase = 1;
    std::int16_t NumSplits = 1;
    std::int16_t DoubleDown = 1;
    std::int16_t DealerPeeks = 1;
    std::int16_t Surrender = 3;  // any value but 1 allows it
    std::int16_t DoubleDownAfterSplit = 0;
    std::int16_t DoubleDownSoft = 0;
    std::int16_t DoubleDownAnyNumber = 0;
    std::int16_t HitSoft17 = 0;
    std::int16_t ResplitAces = 0;
    std::int16_t DrawToSplitAce = 0;
    std::int16_t SixCardPlayerWin = 0;
    std::int16_t PlayerLosesTie = 0;
    std::int16_t PlayerBlackJackAutoWin = 0;
    std::int16_t DealerNoHoleCard = 0;
    std::int16_t DealHoleCardFaceUp = 0;
    std::int16_t DealerBlackJackAutoWin = 0;

    friend bool operator==(const HouseRuleSettings&, const HouseRuleSettings&) = default;
};

// [House Rules], one row per key of the record, in the order the file has
// them (the order the dialog writes them). Surrender may hold 3 as well: the
// start-up default, which allows it.
using HouseRuleKey = SettingKey<HouseRuleSettings>;
inline constexpr std::array<HouseRuleKey, 17> HouseRuleKeys = {{
    {"SplitBase", &HouseRuleSettings::SplitBase, KeyKind::Number, 1, 2},
    {"NumSplits", &HouseRuleSettings::NumSplits, KeyKind::Number, 1, 4},
    {"DoubleDown", &HouseRuleSettings::DoubleDown, KeyKind::Number, 1, 3},
    {"DealerPeeks", &HouseRuleSettings::DealerPeeks, KeyKind::Number, 1, 2},
    {"Surrender", &HouseRuleSettings::Surrender, KeyKind::Number, 1, 3},
    {"DoubleDownAfterSplit", &HouseRuleSettings::DoubleDownAfterSplit, KeyKind::Switch, 0, 1},
    {"DoubleDownSoft", &HouseRuleSettings::DoubleDownSoft, KeyKind::Switch, 0, 1},
    {"DoubleDownAnyNumber", &HouseRuleSettings::DoubleDownAnyNumber, KeyKind::Switch, 0, 1},
    {"HitSoft17", &HouseRuleSettings::HitSoft17, KeyKind::Switch, 0, 1},
    {"ResplitAces", &HouseRuleSettings::ResplitAces, KeyKind::Switch, 0, 1},
    {"DrawToSplitAce", &HouseRuleSettings::DrawToSplitAce, KeyKind::Switch, 0, 1},
    {"SixCardPlayerWin", &HouseRuleSettings::SixCardPlayerWin, KeyKind::Switch, 0, 1},
    {"PlayerLosesTie", &HouseRuleSettings::PlayerLosesTie, KeyKind::Switch, 0, 1},
    {"PlayerBlackJackAutoWin", &HouseRuleSettings::PlayerBlackJackAutoWin, KeyKind::Switch, 0, 1},
    {"DealerBlackJackAutoWin", &HouseRuleSettings::DealerBlackJackAutoWin, KeyKind::Switch, 0, 1, {}, {}, nullptr, false},
    {"DealHoleCardFaceUp", &HouseRuleSettings::DealHoleCardFaceUp, KeyKind::Switch, 0, 1},
    {"DealerNoHoleCard", &HouseRuleSettings::DealerNoHoleCard, KeyKind::Switch, 0, 1},
}};

// The option groups of the dialog from top to bottom, and the general rules
// from check 0 to check 10.
namespace HouseRulesText {
inline constexpr const char* Caption = "House Rules";
inline constexpr const char* Heading =
    "Variations in House Rules greatly affect your play strategy.  Please set the House Rules  below...";
// Shown under the buttons while a hand is in play.
inline constexpr const char* NextDealNote =
    "A hand is in play: the hole card and the dealer's peek change from the next deal.";

struct Group {
    const char* Caption;
    std::int16_t HouseRuleSettings::*Field;
    std::array<const char*, 4> Options;  // unused places are null
    int Count;
};
inline constexpr std::array<Group, 5> Groups = {{
    {"Double Down", &HouseRuleSettings::DoubleDown, {"Any Value", "On 9, 10 or 11", "On 10 or 11", nullptr}, 3},
    {"N&umber of Splits", &HouseRuleSettings::NumSplits, {"One", "Two", "Three", "Four"}, 4},
    {"Split Base", &HouseRuleSettings::SplitBase, {"Based on Value", "Based on Index", nullptr, nullptr}, 2},
    {"Dealer Peeks", &HouseRuleSettings::DealerPeeks, {"Under Ace", "Under Ace and 10", nullptr, nullptr}, 2},
    {"Surrender", &HouseRuleSettings::Surrender, {"Never", "Late", nullptr, nullptr}, 2},
}};

inline constexpr const char* GeneralRules = "&General Rules";
struct Check {
    const char* Caption;
    std::int16_t HouseRuleSettings::*Field;
};
inline constexpr std::array<Check, 11> Checks = {{
    {"Allow Double Down after splitting", &HouseRuleSettings::DoubleDownAfterSplit},
    {"Allow Double Down on Soft Hands", &HouseRuleSettings::DoubleDownSoft},
    {"Allow Double Down on any number of cards", &HouseRuleSettings::DoubleDownAnyNumber},
    {"Dealer Hits Soft 17", &HouseRuleSettings::HitSoft17},
    {"Allow Resplitting of Aces", &HouseRuleSettings::ResplitAces},
    {"Allow Drawing to Split Aces", &HouseRuleSettings::DrawToSplitAce},
    {"Six Cards Automatic Win", &HouseRuleSettings::SixCardPlayerWin},
    {"Player Loses Ties", &HouseRuleSettings::PlayerLosesTie},
    {"Player Automatically Wins on BlackJack", &HouseRuleSettings::PlayerBlackJackAutoWin},
    {"Deal Hole Card Face Up", &HouseRuleSettings::DealHoleCardFaceUp},
    {"Dealer Takes No Hole Card", &HouseRuleSettings::DealerNoHoleCard},
}};
} // namespace HouseRulesText

// What the dialog shows: the chosen option of each group (1 upward, in the
// order of HouseRulesText::Groups) and the eleven check boxes.
struct HouseRulesForm {
    std::array<int, 5> Choices{1, 1, 1, 1, 1};
    std::array<bool, 11> Checks{};
};

// The load step: sixteen rules from the file into rules (DealerBlackJackAutoWin
// is kept as it is); a missing key, or a value outside its group or not 0 or
// 1, gives the default: the first option, or off. Returns what the dialog shows.
HouseRulesForm LoadHouseRulesDialog(const CIniManager& settings, HouseRuleSettings& rules);

// The form's choices into rules (a choice outside its group gives the first option).
void ApplyHouseRulesForm(HouseRuleSettings& rules, const HouseRulesForm& form);

// The save step: the form into rules, then every key of HouseRuleKeys in one
// write, in its order.
void SaveHouseRulesDialog(CIniManager& settings, HouseRuleSettings& rules, const HouseRulesForm& form);
