#include "core/shell/theGameStartup.h"

#include "core/settings/Settings.h"
#include "core/table/AssistantPlace.h"
#include "core/table/SettingsLoad.h"
#include "core/shell/theGameShared.h"
#include "core/table/cTable.h"
#include "core/training/CountingSystem.h"
#include "core/training/StrategyFiles.h"

void PlaceAssistant(GameState& game) { PlaceAssistantBesideTable(game); }

bool RunLoadStep(GameState& game, cTable& table, const LoadStepHooks& hooks)
{
    auto fail = [&](const char* text) {
        if (hooks.CloseSplash) hooks.CloseSplash();
        game.ports.Dialog->Critical(text, "Attention");
        if (hooks.ShutDown) hooks.ShutDown();
        return false;
    };
    try {
        BindSettings(game);
        SettingsLoadHooks loadHooks;
        loadHooks.LoadBasicStrategy = LoadStrategyAtStartup;
        loadHooks.UseCountingSystem = UseCountingSystemAtStartUp;
        LoadSettings(game, loadHooks);
        if (game.ports.Cards->InitializeDeck(table.Felt()) == 0)
            return fail(kCardLibraryFailed);
        game.ports.Cards->SetCurrentBack(game.Options.DeckBack);
        game.ports.View->SetLabel(TableLabel::CurrentStatus, "Start a New Game");
        // The current gambler shows from the start, not only after New Game.
        if (game.Files.GamblerIni)
            game.ports.View->SetLabel(TableLabel::Gambler, game.Files.GamblerIni->GetSetting("Gambler", "Name", "None"));
        table.ClearTable();
        game.AgentLoaded = true;
        bool loaded = false;
        try {
            loaded = hooks.LoadAssistant && hooks.LoadAssistant();
        } catch (const std::exception&) {
            loaded = false;
        }
        if (!loaded)
            return fail(kAssistantFailed);
        PlaceAssistant(game);
        if (hooks.CloseSplash) hooks.CloseSplash();
    } catch (const std::exception& e) {
        ReportError(game, "frmMain.Form_Load", e);
    }
    return true;
}
