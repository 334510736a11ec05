#include <gtest/gtest.h>

#include <functional>

#include "support/TableFixture.h"
#include "support/TempFolder.h"

namespace {

// A gambler with every counter at 0 and a bank of 1000, stake 500.
struct GamblerTable : TableFixture {
    TempFolder dir;
    GamblerTable()
    {
        const std::string file = dir.File("Ann.GAM");
        CIniManager ini(file);
        ini.SaveSetting("Gambler", "Name", "Ann");
        ini.SaveSetting("Gambler", "CurrentBalance", "1000");
        ini.SaveSetting("Gambler", "CurrentStake", "500");
        game.Files.GamblerIni.emplace(file);
    }
    std::string Counters()
    {
        std::string out;
        for (const char* k : {"Hands", "Wins", "Losses", "Pushes", "BlackJacks", "Surrenders"})
            out += (out.empty() ? "" : " ") + game.Files.GamblerIni->GetSetting("Gambler", k, "0");
        return out;
    }
    void Play(const std::string& actions)
    {
        for (char a : actions) {
            switch (a) {
            case 'H': table.DealToPlayer(); break;
            case 'S': table.Stand(); break;
            case 'D': table.DoubleDown(); break;
            case 'P': table.Split(); break;
            case 'R': table.Surrender(); break;
            default: break;
            }
        }
    }
};

auto set(std::int16_t HouseRuleSettings::*field, std::int16_t v) { return [=](GameState& g) { g.Rules.*field = v; }; }

// One table of rounds: the cards in, the gambler file's counters and the
// window's Wins - Losses - Pushes out. Every settled hand counts once in Hands
// and in exactly one of Wins, Losses, Pushes; a surrender is a loss as well;
// BlackJacks counts blackjacks paid.
TEST(StatisticsCodes, EachSettledHandCountsOnce)
{
    struct Case {
        const char* name;
        std::function<void(GameState&)> rules;
        std::vector<std::string> cards;  // player, player, hole, up, then draws in order
        bool insure;
        const char* actions;
        const char* counters;  // Hands Wins Losses Pushes BlackJacks Surrenders
        const char* window;
        const char* money;     // change of what the player owns, bet 10
    } cases[] = {
        {"win", nullptr, {"10", "Q", "10", "8"}, false, "S", "1 1 0 0 0 0", "W 1 \u00B7 L 0 \u00B7 P 0", "10"},
        {"loss", nullptr, {"10", "7", "10", "8"}, false, "S", "1 0 1 0 0 0", "W 0 \u00B7 L 1 \u00B7 P 0", "-10"},
        {"push", nullptr, {"10", "Q", "10", "J"}, false, "S", "1 0 0 1 0 0", "W 0 \u00B7 L 0 \u00B7 P 1", "0"},
        {"bust", nullptr, {"10", "6", "10", "7", "K"}, false, "H", "1 0 1 0 0 0", "W 0 \u00B7 L 1 \u00B7 P 0", "-10"},
        {"blackjack paid at the settlement", nullptr, {"A", "K", "10", "8"}, false, "S", "1 1 0 0 1 0", "W 1 \u00B7 L 0 \u00B7 P 0", "15"},
        {"blackjack paid at once", set(&HouseRuleSettings::PlayerBlackJackAutoWin, 1), {"A", "K", "10", "8"}, false, "", "1 1 0 0 1 0",
         "W 1 \u00B7 L 0 \u00B7 P 0", "15"},
        {"blackjack pushes a dealer 21", nullptr, {"A", "K", "10", "5", "6"}, false, "S", "1 0 0 1 0 0", "W 0 \u00B7 L 0 \u00B7 P 1", "0"},
        {"blackjack loses a dealer 21 when ties lose", set(&HouseRuleSettings::PlayerLosesTie, 1), {"A", "K", "10", "5", "6"}, false, "S",
         "1 0 1 0 0 0", "W 0 \u00B7 L 1 \u00B7 P 0", "-10"},
        {"blackjack pushes a dealer blackjack under an Ace", nullptr, {"A", "K", "K", "A"}, false, "", "1 0 0 1 0 0", "W 0 \u00B7 L 0 \u00B7 P 1",
         "0"},
        {"blackjack, insured, against a dealer blackjack", nullptr, {"A", "K", "K", "A"}, true, "", "1 0 0 1 0 0", "W 0 \u00B7 L 0 \u00B7 P 1",
         "10"},
        {"blackjack pushes a dealer blackjack under a ten", set(&HouseRuleSettings::DealerPeeks, 2), {"A", "K", "A", "K"}, false, "",
         "1 0 0 1 0 0", "W 0 \u00B7 L 0 \u00B7 P 1", "0"},
        {"blackjack loses a dealer blackjack at the deal when ties lose", set(&HouseRuleSettings::PlayerLosesTie, 1), {"A", "K", "K", "A"},
         false, "", "1 0 1 0 0 0", "W 0 \u00B7 L 1 \u00B7 P 0", "-10"},
        {"blackjack paid at once stays paid against a hidden dealer blackjack", set(&HouseRuleSettings::PlayerBlackJackAutoWin, 1),
         {"A", "K", "A", "K"}, false, "", "1 1 0 0 1 0", "W 1 \u00B7 L 0 \u00B7 P 0", "15"},
        {"loss to a dealer blackjack at the deal", nullptr, {"9", "8", "K", "A"}, false, "", "1 0 1 0 0 0", "W 0 \u00B7 L 1 \u00B7 P 0", "-10"},
        {"insured loss to a dealer blackjack breaks even", nullptr, {"9", "8", "K", "A"}, true, "", "1 0 1 0 0 0", "W 0 \u00B7 L 1 \u00B7 P 0",
         "0"},
        {"surrender", nullptr, {"10", "6", "10", "7"}, false, "R", "1 0 1 0 0 1", "W 0 \u00B7 L 1 \u00B7 P 0", "-5"},
        {"split: one lost, one won", nullptr, {"8", "8", "10", "7", "3", "10"}, false, "PSHS", "2 1 1 0 0 0", "W 1 \u00B7 L 1 \u00B7 P 0", "0"},
        {"split of a hit hand: the bust is counted once", nullptr, {"2", "2", "10", "7", "10", "K", "9"}, false, "HPHS",
         "2 0 2 0 0 0", "W 0 \u00B7 L 2 \u00B7 P 0", "-20"},
        {"split 21 is paid even money", set(&HouseRuleSettings::DrawToSplitAce, 1), {"A", "A", "10", "8", "K", "9"}, false, "PSHS",
         "2 2 0 0 0 0", "W 2 \u00B7 L 0 \u00B7 P 0", "20"},
        {"six cards win", set(&HouseRuleSettings::SixCardPlayerWin, 1), {"2", "2", "10", "7", "3", "2", "A", "3"}, false, "HHHH",
         "1 1 0 0 0 0", "W 1 \u00B7 L 0 \u00B7 P 0", "10"},
    };
    for (const auto& c : cases) {
        GamblerTable t;
        if (c.rules) c.rules(t.game);
        t.StartWithBet("10");
        const Currency before = t.Money();
        t.dialogs.answers = {c.insure};
        t.Deal(c.cards);
        t.Play(c.actions);
        EXPECT_FALSE(t.game.Round.HandInPlay) << c.name;
        EXPECT_EQ(t.Counters(), c.counters) << c.name;
        EXPECT_EQ(t.view.labels[TableLabel::Wins], c.window) << c.name;
        EXPECT_EQ(t.Money() - before, Currency::Parse(c.money)) << c.name;
        EXPECT_TRUE(t.dialogs.informed.empty()) << c.name;
    }
}

TEST(StatisticsCodes, WindowAndFileAgreeOverManyRounds)
{
    GamblerTable t;
    t.game.Options.NumDecks = 2;
    t.game.Rules.DealerPeeks = 2;
    t.StartWithBet("10");
    for (int round = 0; round < 200; ++round) {
        if (t.game.Money.TableBalance() < Currency::FromUnits(20)) {
            t.game.Files.GamblerIni->SaveSetting("Gambler", "CurrentBalance", "1000");
            t.table.NewGame();
        }
        if (t.game.Money.FeltBet().IsZero()) t.ClickBox();
        t.dialogs.answers = {round % 3 == 0};
        t.table.NewHand();
        for (int guard = 0; t.game.Round.HandInPlay && guard < 12; ++guard) {
            const cHand& h = *t.game.OnTable.PlayerHands->Item(t.game.Round.CurrentHand);
            if (guard == 0 && round % 5 == 0) t.table.Split();
            else if (guard == 0 && round % 7 == 0) t.table.Surrender();
            else t.table.Action(h.BestTotal() < 17 ? PlayerAction::Hit : PlayerAction::Stand);
        }
        const auto n = [&](const char* k) { return std::stol(t.game.Files.GamblerIni->GetSetting("Gambler", k, "0")); };
        ASSERT_EQ(n("Hands"), n("Wins") + n("Losses") + n("Pushes")) << "round " << round;
        ASSERT_LE(n("BlackJacks"), n("Wins")) << "round " << round;
        ASSERT_LE(n("Surrenders"), n("Losses")) << "round " << round;
    }
}

TEST(Insurance, PaysTwoToOneAndShowsIt)
{
    TableFixture t;
    t.StartWithBet("10");
    const Currency before = t.Money();
    t.dialogs.answers = {true};
    t.Deal({"9", "8", "K", "A"});
    // 5 insured comes back as 15: the lost 10 is made up exactly.
    EXPECT_EQ(t.Money(), before);
    bool shownFifteen = false;
    for (const auto& pile : t.view.insuranceShown) {
        int halves = 0;
        for (const ChipImage& c : pile) halves += c.denomination == 0 ? 1 : 2 * c.denomination;
        if (halves == 30) shownFifteen = true;
    }
    EXPECT_TRUE(shownFifteen);
}

} // namespace
