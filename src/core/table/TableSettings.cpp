#include "core/table/TableSettings.h"

#include "core/chips/Gambler.h"
#include "core/settings/Settings.h"
#include "core/table/SettingsLoad.h"
#include "core/table/GameState.h"

namespace {

CIniManager& settingsOf(GameState& game)
{
    if (!game.Files.SettingsIni) BindSettings(game);
    return *game.Files.SettingsIni;
}

} // namespace

GameOptionsForm OpenGameOptions(GameState& game)
{
    GameOptionsForm form = LoadOptionsDialog(settingsOf(game), game.Options);
    ChooseDeckBack(game, form.DeckBack);
    return form;
}

void ChooseDeckBack(GameState& game, int back)
{
    if (back < 1 || back > 6) return;
    game.Options.DeckBack = static_cast<std::int16_t>(back);
    game.ports.Cards->SetCurrentBack(back);
}

std::string ConfirmGameOptions(GameState& game, const GameOptionsForm& form)
{
    std::string problem = CheckOptionsDialog(form.TableMinText, form.TableMaxText);
    if (!problem.empty()) return problem;
    // Taken only once written: a write that fails changes nothing.
    GameOptions options = game.Options;
    SaveOptionsDialog(settingsOf(game), options, form);
    game.Options = options;
    game.ApplyDealSpeed();
    return {};
}

HouseRulesForm OpenHouseRules(GameState& game)
{
    const CIniManager& settings = settingsOf(game);
    const ProfileSnapshot file = settings.Snapshot();
    bool stored = false;
    for (const HouseRuleKey& key : HouseRuleKeys)
        stored = stored || (key.DialogReads && file.HasKey(SettingsKeys::HouseRules, key.Key));
    if (stored) return LoadHouseRulesDialog(settings, game.Rules);
    // No rule stored yet: the window shows the rules the table plays by and changes none of them
    // (the start-up surrender, 3, allows it: "Late").
    HouseRulesForm form;
    for (std::size_t g = 0; g < HouseRulesText::Groups.size(); ++g) {
        const auto& group = HouseRulesText::Groups[g];
        const int value = game.Rules.*group.Field;
        const bool surrender = group.Field == &HouseRuleSettings::Surrender;
        form.Choices[g] = value >= 1 && value <= group.Count ? value : surrender ? 2 : 1;
    }
    for (std::size_t c = 0; c < HouseRulesText::Checks.size(); ++c)
        form.Checks[c] = game.Rules.*HouseRulesText::Checks[c].Field == 1;
    return form;
}

void ConfirmHouseRules(GameState& game, const HouseRulesForm& form)
{
    HouseRuleSettings rules = game.Rules;
    SaveHouseRulesDialog(settingsOf(game), rules, form);
    game.Rules = rules;
}

bool HouseRulesWaitForDeal(const GameState& game) { return game.Round.HandInPlay; }

void TakeChosenGambler(GameState& game)
{
    if (!game.Files.ChosenGambler) return;
    const std::string name = *game.Files.ChosenGambler;
    game.Files.ChosenGambler.reset();
    game.Files.GamblerIni.reset();
    if (name != SettingsKeys::NoGambler)
        game.Files.GamblerIni = OpenGamblerFile(game.Files.AppFolder, name, game.Files.WriteFailures);
}
