/*
 * Drives one table through many games under random house rules with random clicks, chip and bet
 * moves and play actions, legal or not, and checks every step against Referee. Sweep takes a
 * Snapshot before and after each step, hands Referee::Step the action, the cards read from the
 * log, the felt and balance from before the step and the insurance answer, and Judge compares the
 * Expect it returns with what changed on the table, its labels and the gambler file. Sweep also
 * checks that bank minus table balance stays fixed within a game, that neither balance nor felt
 * goes negative, and that a gambler file's balance follows the bank. A final count of rounds and
 * settled hands shows the sweep really played.
 */
#include <gtest/gtest.h>

#include <random>

#include "support/Referee.h"
#include "support/TableFixture.h"
#include "support/TempFolder.h"

namespace {

// A repeatable shoe for the sweep.
class SeededRandom final : public RandomSource {
public:
    // A fixed seed gives the same shoe every run; Reseed does nothing, so the table cannot change
    // the sequence.
    explicit SeededRandom(unsigned seed) : gen_(seed) {}
    void Reseed() override {}
    // Scaling by 0.99999 keeps the result under 1.
    float Next() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(gen_) * 0.99999f; }
private:
    std::mt19937 gen_;
};

// What one step may change: money, bank outside the table, counters, insurance, play state and the
// status label.
struct Snapshot {
    Currency money, bankMinusTable;
    int wins, losses, pushes;
    bool insured, inPlay;
    std::string status;
};

Snapshot Take(TableFixture& t)
{
    // bankMinusTable is the part of the bank not brought to the table, which no table step may
    // change.
    return {t.Money(), t.game.Money.BankBalance() - t.game.Money.TableBalance(), t.game.Counters.Wins, t.game.Counters.Losses, t.game.Counters.Pushes,
            t.game.Round.InsuranceTaken, t.game.Round.HandInPlay, t.view.labels[TableLabel::CurrentStatus]};
}

// Thousands of rounds of random clicks and actions, legal and not, under
// random house rules. After every step an independent referee, told only the
// action and the cards dealt, says what the money, the counters, the gambler
// file and the turn of play must be; the bank moves with the balance and the
// felt shows what is really bet.
void Sweep(int games, int steps, const std::string& gamblerFile);

TEST(MoneyInvariant, RandomClicksAndActions) { Sweep(120, 500, ""); }

// The same with a gambler: after every action the file holds the bank and
// counts each settled hand once.
TEST(MoneyInvariant, GamblerFileFollowsTheBank)
{
    TempFolder dir;
    const std::string file = dir.File("Ann.GAM");
    CIniManager ini(file);
    ini.SaveSetting("Gambler", "Name", "Ann");
    ini.SaveSetting("Gambler", "CurrentBalance", "1000");
    ini.SaveSetting("Gambler", "CurrentStake", "300");
    Sweep(30, 200, file);
}

// With no gambler file all counters are zero; a missing key reads as "0", and std::stol throws on
// text that is not a number.
Referee::Counters FileCounters(const GameState& g)
{
    Referee::Counters c;
    if (!g.Files.GamblerIni) return c;
    auto n = [&](const char* key) { return std::stol(g.Files.GamblerIni->GetSetting("Gambler", key, "0")); };
    c.hands = n("Hands"); c.wins = n("Wins"); c.losses = n("Losses"); c.pushes = n("Pushes");
    c.blackjacks = n("BlackJacks"); c.surrenders = n("Surrenders");
    return c;
}

// Subtracts field by field, giving what one step added to each file counter.
Referee::Counters Minus(Referee::Counters a, const Referee::Counters& b)
{
    a.hands -= b.hands; a.wins -= b.wins; a.losses -= b.losses; a.pushes -= b.pushes;
    a.blackjacks -= b.blackjacks; a.surrenders -= b.surrenders;
    return a;
}

// Puts all six counters in one string, so one ASSERT_EQ compares them and prints every value on a
// mismatch.
std::string Show(const Referee::Counters& c)
{
    return "hands " + std::to_string(c.hands) + " wins " + std::to_string(c.wins) + " losses " + std::to_string(c.losses) +
           " pushes " + std::to_string(c.pushes) + " blackjacks " + std::to_string(c.blackjacks) + " surrenders " +
           std::to_string(c.surrenders);
}

// Everything the referee expects of one step, against what the table did.
void Judge(TableFixture& t, const Referee::Expect& e, const Snapshot& before, const Snapshot& after,
           const Referee::Counters& fileBefore, const std::string& where)
{
    const GameState& g = t.game;
    ASSERT_EQ(e.error, "") << where;
    // Money is compared in Ticks, the smallest unit, so no rounding can hide a difference.
    ASSERT_EQ((after.money - before.money).Ticks(), e.moneyChange) << where;
    ASSERT_EQ(after.wins - before.wins, e.counted.wins) << where;
    ASSERT_EQ(after.losses - before.losses, e.counted.losses) << where;
    ASSERT_EQ(after.pushes - before.pushes, e.counted.pushes) << where;
    ASSERT_EQ(g.Round.HandInPlay, e.inPlay) << where;
    // The hand count and the current hand are only checked while a hand is in play.
    if (e.inPlay) {
        ASSERT_EQ(g.OnTable.PlayerHands->Count(), e.hands) << where;
        ASSERT_EQ(g.Round.CurrentHand, e.currentHand) << where;
    }
    // At a round's end the felt must hold what the referee expects to stay there, and the wins
    // label must match the counters.
    if (e.roundEnded) {
        ASSERT_EQ(g.Money.FeltBet().Ticks(), e.feltAfterRound) << where;
        ASSERT_EQ(t.view.labels[TableLabel::Wins],
                  "W " + std::to_string(g.Counters.Wins) + " \u00B7 L " + std::to_string(g.Counters.Losses) + " \u00B7 P " +
                      std::to_string(g.Counters.Pushes))
            << where;
    }
    // The file's counters are compared as the change during this step, so counts from earlier
    // steps do not matter.
    if (g.Files.GamblerIni)
        ASSERT_EQ(Show(Minus(FileCounters(g), fileBefore)), Show(e.counted)) << where;
}

void Sweep(int games, int steps, const std::string& gamblerFile)
{
    // A fixed seed for every choice makes each run identical, so the game, step and action in
    // `where` reproduce a failure.
    std::mt19937 pick(20261213);
    TableFixture t;
    if (!gamblerFile.empty())
        t.game.Files.GamblerIni.emplace(gamblerFile);
    SeededRandom shoeRandom(7);
    t.game.ports.Random = &shoeRandom;
    t.game.Options.ShufflePointText = "1/3 Cards Remaining";
    // chance(n) is true one time in n; range includes both ends.
    auto chance = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick) == 0; };
    auto range = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(pick); };

    Referee ref;
    int rounds = 0, settledHands = 0;
    for (int game = 0; game < games; ++game) {
        GameState& g = t.game;
        // Stands out a round left in play, each Stand judged, so rules never change mid-hand; the
        // guard caps it at 10 Stands if the round keeps going.
        for (int guard = 0; g.Round.HandInPlay && guard < 10; ++guard) {
            // A round still in play is stood out before the rules change.
            t.log.Clear();
            const Snapshot before = Take(t);
            const Referee::Counters fileBefore = FileCounters(g);
            t.table.Stand();
            const Referee::Expect e = ref.Step(g, Referee::Act::Stand, Referee::DealtIn(t.log), g.Money.FeltBet(), g.Money.TableBalance(), false);
            Judge(t, e, before, Take(t), fileBefore, "standing out game " + std::to_string(game));
            // An ASSERT inside Judge only leaves Judge, so a fatal failure is checked here to stop
            // the sweep.
            if (::testing::Test::HasFatalFailure()) return;
        }
        g.Options.NumDecks = static_cast<std::int16_t>(range(1, 8));
        g.Rules.NumSplits = static_cast<std::int16_t>(range(1, 4));
        g.Rules.DoubleDown = static_cast<std::int16_t>(range(1, 3));
        g.Rules.DealerPeeks = static_cast<std::int16_t>(range(1, 2));
        g.Rules.Surrender = static_cast<std::int16_t>(range(1, 3));
        for (std::int16_t* sw : {&g.Rules.DoubleDownAfterSplit, &g.Rules.DoubleDownSoft, &g.Rules.DoubleDownAnyNumber, &g.Rules.HitSoft17, &g.Rules.ResplitAces,
                                 &g.Rules.DrawToSplitAce, &g.Rules.SixCardPlayerWin, &g.Rules.PlayerLosesTie, &g.Rules.PlayerBlackJackAutoWin,
                                 &g.Rules.DealerNoHoleCard, &g.Rules.DealHoleCardFaceUp, &g.Options.ToughHands})
            *sw = static_cast<std::int16_t>(range(0, 1));
        g.Options.TableMin = range(1, 10);
        g.Options.TableMax = range(50, 400);
        t.table.NewGame();
        // A game that ended with the file's balance at "0" gets 1000 put back and a second
        // NewGame, so later games still have money to bet.
        if (!gamblerFile.empty() && t.game.Files.GamblerIni->GetSetting("Gambler", "CurrentBalance") == "0") {
            t.game.Files.GamblerIni->SaveSetting("Gambler", "CurrentBalance", "1000");
            t.table.NewGame();
        }
        // Taken once after NewGame, fixed for every step of this game.
        const Currency bankMinusTable = g.Money.BankBalance() - g.Money.TableBalance();
        for (int step = 0; step < steps; ++step) {
            t.log.Clear();
            t.agent.spoken.clear();
            const bool insure = chance(2);
            // Every question this step is answered the same way, and the same value goes to the
            // referee.
            t.dialogs.answers = {insure};
            const Snapshot before = Take(t);
            const Referee::Counters fileBefore = FileCounters(g);
            const Currency feltBefore = g.Money.FeltBet(), balanceBefore = g.Money.TableBalance();
            // 13 choices: 0 to 4 are clicks and chip moves, 5 to 12 a play action, so actions come
            // up 8 times in 13; only box and felt left clicks and actions tell the referee what
            // was done, the rest go as Other.
            const int what = range(0, 12);
            Referee::Act act = Referee::Act::Other;
            switch (what) {
            case 0: t.ClickBox(); act = Referee::Act::Click; break;
            case 1: t.ClickBox(cTable::RightButton); break;
            // A left click anywhere from 0 to 633 across and 0 to 435 down.
            case 2: t.table.FeltMouseUp(cTable::LeftButton, range(0, 633), range(0, 435)); act = Referee::Act::Click; break;
            case 3: {
                // One of six chip stacks, clicked with a random button within 32 pixels across and
                // 10 down from its top.
                const cTable::Stack& s = t.table.StackAt(range(0, 5));
                t.table.ChipAreaMouseUp(chance(2) ? cTable::LeftButton : (chance(2) ? cTable::RightButton : cTable::MiddleButton),
                                        s.baseX + range(0, 32), static_cast<int>(s.topY) + range(0, 10));
                break;
            }
            case 4: t.table.BetChipMouseUp(chance(3) ? cTable::LeftButton : cTable::RightButton); break;
            default: {
                const int a = range(1, 5);
                t.table.Action(PlayerActions[static_cast<std::size_t>(a - 1)]);
                const Referee::Act acts[] = {Referee::Act::Hit, Referee::Act::Stand, Referee::Act::Double, Referee::Act::Split,
                                             Referee::Act::Surrender};
                // acts lists the referee's name for each action in the same order as the index a.
                act = acts[a - 1];
                break;
            }
            }
            // A round counts when a step ends a hand that was in play before it.
            if (before.inPlay && !g.Round.HandInPlay) ++rounds;
            const Snapshot after = Take(t);
            const std::string where = "game " + std::to_string(game) + " step " + std::to_string(step) + " action " + std::to_string(what);
            const Referee::Expect e = ref.Step(g, act, Referee::DealtIn(t.log), feltBefore, balanceBefore, insure);
            settledHands += static_cast<int>(e.counted.hands);
            Judge(t, e, before, after, fileBefore, where);
            if (::testing::Test::HasFatalFailure()) return;
            // Bank minus table balance must equal its value at the game's start.
            ASSERT_EQ(after.bankMinusTable, bankMinusTable) << where;
            ASSERT_GE(g.Money.TableBalance(), Currency()) << where;
            ASSERT_GE(g.Money.FeltBet(), Currency());
            // While a deck is on the table, the file's CurrentBalance must equal the bank.
            if (!gamblerFile.empty() && g.OnTable.Deck)
                ASSERT_EQ(Currency::Parse(g.Files.GamblerIni->GetSetting("Gambler", "CurrentBalance", "0")), g.Money.BankBalance()) << where;
            if (!g.Round.HandInPlay) {
                // Between rounds all the money is the balance plus the felt, and any bet on the
                // felt must equal CurrentBet.
                ASSERT_EQ(after.money, g.Money.TableBalance() + g.Money.FeltBet());
                if (g.Money.FeltBet() > Currency())
                    ASSERT_EQ(g.Money.CurrentBet, g.Money.FeltBet()) << where;
            }
        }
    }
    // The first test needs over 120 × 500 / 60 = 1000 rounds, the gambler test over 30 × 200 / 60
    // = 100.
    EXPECT_GT(rounds, games * steps / 60);
    EXPECT_GT(settledHands, games * steps / 60);
}

} // namespace
