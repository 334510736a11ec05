#include <gtest/gtest.h>

#include <random>

#include "support/TableFixture.h"
#include "support/TempFolder.h"

namespace {

// A repeatable shoe for the sweep.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : gen_(seed) {}
    void Reseed() override {}
    float Next() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(gen_) * 0.99999f; }
private:
    std::mt19937 gen_;
};

struct Snapshot {
    Currency money, bankMinusTable;
    int wins, losses, pushes;
    bool insured, inPlay;
    std::string status;
};

Snapshot Take(TableFixture& t)
{
    return {t.Money(), t.game.BankBalance - t.game.TableBalance, t.game.Wins, t.game.Losses, t.game.Pushes,
            t.game.InsuranceTaken, t.game.HandInPlay, t.view.labels[TableLabel::CurrentStatus]};
}

// Thousands of rounds of random clicks and actions, legal and not: money
// never appears or vanishes except by a settled hand or insurance, the bank
// moves with the balance, and the felt shows what is really bet.
void Sweep(int games, int steps, const std::string& gamblerFile);

TEST(MoneyInvariant, RandomClicksAndActions) { Sweep(120, 500, ""); }

// The same with a gambler: after every action the file holds the bank.
TEST(MoneyInvariant, GamblerFileFollowsTheBank)
{
    TempFolder dir;
    const std::string file = dir.File("Ann.GAM");
    CIniManager ini(file);
    ini.SaveSetting("Gambler", "Name", "Ann");
    ini.SaveSetting("Gambler", "CurrentBalance", "1000");
    ini.SaveSetting("Gambler", "CurrentStake", "300");
    Sweep(8, 150, file);
}

void Sweep(int games, int steps, const std::string& gamblerFile)
{
    std::mt19937 pick(20261213);
    TableFixture t;
    if (!gamblerFile.empty())
        t.game.GamblerIni.emplace(gamblerFile);
    SeededRandom shoeRandom(7);
    t.game.ports.Random = &shoeRandom;
    t.game.ShufflePointText = "1/3 Cards Remaining";
    auto chance = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick) == 0; };
    auto range = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(pick); };

    int rounds = 0, settledActions = 0;
    for (int game = 0; game < games; ++game) {
        GameState& g = t.game;
        g.NumDecks = static_cast<std::int16_t>(range(1, 8));
        g.NumSplits = static_cast<std::int16_t>(range(1, 4));
        g.DoubleDown = static_cast<std::int16_t>(range(1, 3));
        g.DealerPeeks = static_cast<std::int16_t>(range(1, 2));
        g.Surrender = static_cast<std::int16_t>(range(1, 3));
        for (std::int16_t* sw : {&g.DoubleDownAfterSplit, &g.DoubleDownSoft, &g.DoubleDownAnyNumber, &g.HitSoft17, &g.ResplitAces,
                                 &g.DrawToSplitAce, &g.SixCardPlayerWin, &g.PlayerLosesTie, &g.PlayerBlackJackAutoWin,
                                 &g.DealerNoHoleCard, &g.DealHoleCardFaceUp, &g.ToughHands})
            *sw = static_cast<std::int16_t>(range(0, 1));
        g.TableMin = range(1, 10);
        g.TableMax = range(50, 400);
        t.table.NewGame();
        const Currency bankMinusTable = g.BankBalance - g.TableBalance;

        if (!gamblerFile.empty() && t.game.GamblerIni->GetSetting("Gambler", "CurrentBalance") == "0") {
            t.game.GamblerIni->SaveSetting("Gambler", "CurrentBalance", "1000");
            t.table.NewGame();
        }
        for (int step = 0; step < steps; ++step) {
            t.log.Clear();
            t.agent.spoken.clear();
            t.dialogs.answers = {chance(2)};
            const Snapshot before = Take(t);
            const int what = range(0, 12);
            switch (what) {
            case 0: t.ClickBox(); break;
            case 1: t.ClickBox(cTable::RightButton); break;
            case 2: t.table.FeltMouseUp(cTable::LeftButton, range(0, 633), range(0, 435)); break;
            case 3: {
                const cTable::Stack& s = t.table.StackAt(range(0, 5));
                t.table.ChipAreaMouseUp(chance(2) ? cTable::LeftButton : (chance(2) ? cTable::RightButton : cTable::MiddleButton),
                                        s.baseX + range(0, 32), static_cast<int>(s.topY) + range(0, 10));
                break;
            }
            case 4: t.table.BetChipMouseUp(chance(3) ? cTable::LeftButton : cTable::RightButton); break;
            default: t.table.Action(range(1, 5)); break;
            }
            if (before.inPlay && !g.HandInPlay) ++rounds;
            const Snapshot after = Take(t);
            const bool settled = after.wins != before.wins || after.losses != before.losses || after.pushes != before.pushes ||
                                 after.insured != before.insured || after.status == "Surrendered" ||
                                 after.status == "Won Insurance." || after.status == "Lost Insurance." ||
                                 (before.inPlay && !after.inPlay);
            if (settled) ++settledActions;
            else ASSERT_EQ(after.money, before.money) << "game " << game << " step " << step << " action " << what;
            ASSERT_EQ(after.bankMinusTable, bankMinusTable) << "game " << game << " step " << step;
            ASSERT_GE(g.TableBalance, Currency()) << "game " << game << " step " << step;
            ASSERT_GE(g.FeltBet, Currency());
            if (!gamblerFile.empty() && g.Deck)
                ASSERT_EQ(Currency::Parse(g.GamblerIni->GetSetting("Gambler", "CurrentBalance", "0")), g.BankBalance)
                    << "game " << game << " step " << step << " action " << what;
            if (!g.HandInPlay) {
                ASSERT_EQ(after.money, g.TableBalance + g.FeltBet);
                if (g.FeltBet > Currency())
                    ASSERT_EQ(g.CurrentBet, g.FeltBet) << "game " << game << " step " << step;
            }
        }
    }
    EXPECT_GT(rounds, games * steps / 60);
    EXPECT_GT(settledActions, games * steps / 60);
}

} // namespace
