#include "core/table/TableSettings.h"

#include "core/chips/Gambler.h"
#include "core/settings/Settings.h"
#include "core/table/SettingsLoad.h"
#include "core/table/GameState.h"

namespace {

CIniManager& settingsOf(GameState& game)
{
    if (!game.SettingsIni) BindSettings(game);
    return *game.SettingsIni;
}

} // namespace

GameOptions GameOptionsOf(const GameState& g)
{
    GameOptions o;
    o.NumDecks = g.NumDecks;
    o.NumPlayers = g.NumPlayers;
    o.DealSpeed = g.DealSpeed;
    o.TableMin = g.TableMin;
    o.TableMax = g.TableMax;
    o.Sounds = g.Sounds;
    o.DeckBack = g.DeckBack;
    o.ToughHands = g.ToughHands;
    o.ShowHandTotals = g.ShowHandTotals;
    o.TellPlayCost = g.TellPlayCost;
    o.TableSize = g.TableSize;
    o.ShufflePointText = g.ShufflePointText;
    return o;
}

void TakeGameOptions(GameState& g, const GameOptions& o)
{
    g.NumDecks = o.NumDecks;
    g.NumPlayers = o.NumPlayers;
    g.DealSpeed = o.DealSpeed;
    g.TableMin = o.TableMin;
    g.TableMax = o.TableMax;
    g.Sounds = o.Sounds;
    g.DeckBack = o.DeckBack;
    g.ToughHands = o.ToughHands;
    g.ShowHandTotals = o.ShowHandTotals;
    g.TellPlayCost = o.TellPlayCost;
    g.TableSize = o.TableSize;
    g.ShufflePointText = o.ShufflePointText;
}

GameOptionsForm OpenGameOptions(GameState& game)
{
    GameOptions options = GameOptionsOf(game);
    GameOptionsForm form = LoadOptionsDialog(settingsOf(game), options);
    TakeGameOptions(game, options);
    ChooseDeckBack(game, form.DeckBack);
    return form;
}

void ChooseDeckBack(GameState& game, int back)
{
    if (back < 1 || back > 6) return;
    game.DeckBack = static_cast<std::int16_t>(back);
    game.ports.Cards->SetCurrentBack(back);
}

std::string ConfirmGameOptions(GameState& game, const GameOptionsForm& form)
{
    std::string problem = CheckOptionsDialog(form.TableMinText, form.TableMaxText);
    if (!problem.empty()) return problem;
    GameOptions options = GameOptionsOf(game);
    SaveOptionsDialog(settingsOf(game), options, form);
    TakeGameOptions(game, options);
    game.ApplyDealSpeed();
    return {};
}

HouseRuleSettings HouseRuleSettingsOf(const GameState& g)
{
    HouseRuleSettings r;
    r.SplitBase = g.SplitBase;
    r.NumSplits = g.NumSplits;
    r.DoubleDown = g.DoubleDown;
    r.DealerPeeks = g.DealerPeeks;
    r.Surrender = g.Surrender;
    r.DoubleDownAfterSplit = g.DoubleDownAfterSplit;
    r.DoubleDownSoft = g.DoubleDownSoft;
    r.DoubleDownAnyNumber = g.DoubleDownAnyNumber;
    r.HitSoft17 = g.HitSoft17;
    r.ResplitAces = g.ResplitAces;
    r.DrawToSplitAce = g.DrawToSplitAce;
    r.SixCardPlayerWin = g.SixCardPlayerWin;
    r.PlayerLosesTie = g.PlayerLosesTie;
    r.PlayerBlackJackAutoWin = g.PlayerBlackJackAutoWin;
    r.DealerNoHoleCard = g.DealerNoHoleCard;
    r.DealHoleCardFaceUp = g.DealHoleCardFaceUp;
    r.DealerBlackJackAutoWin = g.DealerBlackJackAutoWin;
    // What the player chose last is what the dialog shows, also before it holds.
    if (g.PendingRoundRules) {
        r.DealerPeeks = g.PendingRoundRules->DealerPeeks;
        r.DealerNoHoleCard = g.PendingRoundRules->DealerNoHoleCard;
        r.DealHoleCardFaceUp = g.PendingRoundRules->DealHoleCardFaceUp;
    }
    return r;
}

void TakeHouseRuleSettings(GameState& g, const HouseRuleSettings& r)
{
    g.SplitBase = r.SplitBase;
    g.NumSplits = r.NumSplits;
    g.DoubleDown = r.DoubleDown;
    g.Surrender = r.Surrender;
    g.DoubleDownAfterSplit = r.DoubleDownAfterSplit;
    g.DoubleDownSoft = r.DoubleDownSoft;
    g.DoubleDownAnyNumber = r.DoubleDownAnyNumber;
    g.HitSoft17 = r.HitSoft17;
    g.ResplitAces = r.ResplitAces;
    g.DrawToSplitAce = r.DrawToSplitAce;
    g.SixCardPlayerWin = r.SixCardPlayerWin;
    g.PlayerLosesTie = r.PlayerLosesTie;
    g.PlayerBlackJackAutoWin = r.PlayerBlackJackAutoWin;
    g.DealerBlackJackAutoWin = r.DealerBlackJackAutoWin;
    const GameState::RoundShapeRules shape{r.DealerPeeks, r.DealerNoHoleCard, r.DealHoleCardFaceUp};
    if (g.HandInPlay) {
        if (shape.DealerPeeks == g.DealerPeeks && shape.DealerNoHoleCard == g.DealerNoHoleCard &&
            shape.DealHoleCardFaceUp == g.DealHoleCardFaceUp)
            g.PendingRoundRules.reset();
        else
            g.PendingRoundRules = shape;
        return;
    }
    g.PendingRoundRules = shape;
    ApplyPendingRules(g);
}

void ApplyPendingRules(GameState& g)
{
    if (!g.PendingRoundRules) return;
    g.DealerPeeks = g.PendingRoundRules->DealerPeeks;
    g.DealerNoHoleCard = g.PendingRoundRules->DealerNoHoleCard;
    g.DealHoleCardFaceUp = g.PendingRoundRules->DealHoleCardFaceUp;
    g.PendingRoundRules.reset();
}

HouseRulesForm OpenHouseRules(GameState& game)
{
    HouseRuleSettings rules = HouseRuleSettingsOf(game);
    HouseRulesForm form = LoadHouseRulesDialog(settingsOf(game), rules);
    TakeHouseRuleSettings(game, rules);
    return form;
}

void ConfirmHouseRules(GameState& game, const HouseRulesForm& form)
{
    HouseRuleSettings rules = HouseRuleSettingsOf(game);
    SaveHouseRulesDialog(settingsOf(game), rules, form);
    TakeHouseRuleSettings(game, rules);
}

bool HouseRulesWaitForDeal(const GameState& game) { return game.HandInPlay; }

void TakeChosenGambler(GameState& game)
{
    if (!game.ChosenGambler) return;
    const std::string name = *game.ChosenGambler;
    game.ChosenGambler.reset();
    game.GamblerIni.reset();
    if (name != SettingsKeys::NoGambler)
        game.GamblerIni = OpenGamblerFile(game.AppFolder, name, game.WriteFailures);
}
