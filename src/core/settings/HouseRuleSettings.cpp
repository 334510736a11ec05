#include "core/settings/HouseRuleSettings.h"

#include <limits>
#include <utility>
#include <vector>

#include "core/settings/CIniManager.h"
#include "core/settings/ProfileText.h"
#include "core/settings/Settings.h"

namespace {

std::int16_t readNumber(const CIniManager& ini, const char* key, std::int16_t def, std::int16_t lo, std::int16_t hi)
{
    auto n = ProfileText::ParseWholeNumber(ini.GetSetting(SettingsKeys::HouseRules, key), lo, hi);
    return n.Ok() ? static_cast<std::int16_t>(n.value) : def;
}

// The keys in the order the file gets them.
const std::pair<const char*, std::int16_t HouseRuleSettings::*> kKeys[] = {
    {"SplitBase", &HouseRuleSettings::SplitBase},
    {"NumSplits", &HouseRuleSettings::NumSplits},
    {"DoubleDown", &HouseRuleSettings::DoubleDown},
    {"DealerPeeks", &HouseRuleSettings::DealerPeeks},
    {"Surrender", &HouseRuleSettings::Surrender},
    {"DoubleDownAfterSplit", &HouseRuleSettings::DoubleDownAfterSplit},
    {"DoubleDownSoft", &HouseRuleSettings::DoubleDownSoft},
    {"DoubleDownAnyNumber", &HouseRuleSettings::DoubleDownAnyNumber},
    {"HitSoft17", &HouseRuleSettings::HitSoft17},
    {"ResplitAces", &HouseRuleSettings::ResplitAces},
    {"DrawToSplitAce", &HouseRuleSettings::DrawToSplitAce},
    {"SixCardPlayerWin", &HouseRuleSettings::SixCardPlayerWin},
    {"PlayerLosesTie", &HouseRuleSettings::PlayerLosesTie},
    {"PlayerBlackJackAutoWin", &HouseRuleSettings::PlayerBlackJackAutoWin},
    {"DealerBlackJackAutoWin", &HouseRuleSettings::DealerBlackJackAutoWin},
    {"DealHoleCardFaceUp", &HouseRuleSettings::DealHoleCardFaceUp},
    {"DealerNoHoleCard", &HouseRuleSettings::DealerNoHoleCard},
};

const char* keyOf(std::int16_t HouseRuleSettings::*field)
{
    for (const auto& [key, f] : kKeys)
        if (f == field) return key;
    return "";
}

} // namespace

HouseRulesForm LoadHouseRulesDialog(const CIniManager& settings, HouseRuleSettings& rules)
{
    HouseRulesForm form;
    for (std::size_t g = 0; g < HouseRulesText::Groups.size(); ++g) {
        const auto& group = HouseRulesText::Groups[g];
        rules.*group.Field = readNumber(settings, keyOf(group.Field), 1, 1, static_cast<std::int16_t>(group.Count));
        form.Choices[g] = rules.*group.Field;
    }
    for (std::size_t c = 0; c < HouseRulesText::Checks.size(); ++c) {
        const auto& check = HouseRulesText::Checks[c];
        rules.*check.Field = readNumber(settings, keyOf(check.Field), 0, 0, 1);
        form.Checks[c] = rules.*check.Field == 1;
    }
    return form;
}

void ApplyHouseRulesForm(HouseRuleSettings& rules, const HouseRulesForm& form)
{
    for (std::size_t g = 0; g < HouseRulesText::Groups.size(); ++g) {
        const auto& group = HouseRulesText::Groups[g];
        const int choice = form.Choices[g];
        rules.*group.Field = static_cast<std::int16_t>(choice >= 1 && choice <= group.Count ? choice : 1);
    }
    for (std::size_t c = 0; c < HouseRulesText::Checks.size(); ++c)
        rules.*HouseRulesText::Checks[c].Field = form.Checks[c] ? 1 : 0;
}

void SaveHouseRulesDialog(CIniManager& settings, HouseRuleSettings& rules, const HouseRulesForm& form)
{
    ApplyHouseRulesForm(rules, form);
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [key, field] : kKeys)
        entries.emplace_back(key, std::to_string(rules.*field));
    settings.SaveSettings(SettingsKeys::HouseRules, entries);
}
