/*
 * Checks that once a gambler's file has been refused, nothing in the program writes it again until
 * a later New Game reads it and finds it good. RefusedAnn sets up a folder whose current gambler
 * file holds a balance the load refuses, runs New Game so the refusal is recorded in
 * game.Files.GamblerRefused, then overwrites the file with the given content. Each Writer then
 * performs one kind of save (table cash-in, flash-card check, drill weak spots, bank stakes), and
 * the test compares the file's text before and after. The other two tests cover lifting the
 * refusal with a second New Game, and a bad file first met by a trainer's save.
 */
#include <gtest/gtest.h>

#include "core/chips/BankDialog.h"
#include "core/settings/Settings.h"
#include "core/table/GamblerFileGuard.h"
#include "core/table/SettingsLoad.h"
#include "core/table/TableGamblerSeat.h"
#include "core/training/CountingSystem.h"
#include "core/training/DrillSession.h"
#include "core/training/FlashCards.h"
#include "support/TableFixture.h"
#include "support/TempFolder.h"

namespace {

// Draws nothing, so a flash-card session can run without a screen.
struct NoFlashView final : FlashCardsView {
    void ClearFlashArea() override {}
    void DrawDeckStatus(int) override {}
};

// kTooRich holds a balance the settings load refuses; kGood is the same file with a balance of
// 1000, standing for a file mended by hand.
const std::string kTooRich = "[Gambler]\nName=Ann\nCurrentBalance=922337203685477.5807\nCurrentStake=100\n";
const std::string kGood = "[Gambler]\nName=Ann\nCurrentBalance=1000\nCurrentStake=100\n";

// Ann's file refused at New Game; `after` is what the file holds from then on
// (a bad file still, or one mended while the refusal stands).
struct RefusedAnn : TableFixture {
    TempFolder dir;
    // The order matters: the file must be bad when NewGame reads it so the refusal is set, and
    // only then is `after` written, so a kGood file tests that the refusal outlasts a repair.
    explicit RefusedAnn(const std::string& after)
    {
        // Lists Ann and makes her the current gambler, so LoadSettings opens Ann.GAM.
        dir.Write("TVL.DAT", "[Gamblers]\nAnn=Ann\n[CurrentGambler]\nCurrentGambler=Ann\n");
        dir.Write("Ann.GAM", kTooRich);
        game.Files.AppFolder = dir.Str();
        LoadSettings(game);
        table.NewGame();
        dir.Write("Ann.GAM", after);
    }
};

// Every writer of a gambler file, each run against a refused file.
using Writer = void (*)(RefusedAnn&);

// Bets 10, places it and cashes the felt in, the table path that records money in the gambler
// file.
void TableBetAndCashIn(RefusedAnn& t)
{
    t.game.Money.CurrentBet = Currency::FromUnits(10);
    t.ClickBox();
    t.table.CashInFelt();
}

void FlashCardsCheck(RefusedAnn& t)
{
    CountingValues v;
    v.Values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    // The counting system file path lies inside the temp folder, so the check writes nothing
    // outside it.
    t.game.Counting.CountingSystem = t.dir.File("Hi-Lo.TVK");
    UseCountingSystem(t.game, v);
    NoFlashView view;
    FlashScore run;
    FlashCardSession s(t.game, 7, view, run);
    s.StartCheck(2, false);
    s.Flip();
    s.Flip();
    EXPECT_TRUE(s.Answer("0").Accepted);
    // The score is kept for the run, as for house money.
    EXPECT_EQ(run.Runs, 1);
}

void DrillWeakSpotsSaved(RefusedAnn& t)
{
    DrillWeakSpots spots;
    // The refused file yields no weak spots; the miss recorded next is then saved, which must not
    // reach the file.
    EXPECT_FALSE(LoadGamblerWeakSpots(t.game, spots));
    spots.Missed({10, 6, 10});
    SaveGamblerWeakSpots(t.game, spots);
}

void BankStakesChanged(RefusedAnn& t)
{
    TableGamblerSeat seat(t.game, t.table);
    // Opening the bank finds no stakes entry and a message saying the file is left as it is; a
    // stakes change is then refused with false.
    BankDialog bank(*t.game.Files.SettingsIni, t.dir.Str(), seat);
    bank.Open();
    EXPECT_FALSE(bank.StakesEntry().has_value());
    EXPECT_NE(bank.StakesProblem().find("left as it is"), std::string::npos) << bank.StakesProblem();
    EXPECT_FALSE(bank.SaveStakes({"Ann", Currency::FromUnits(900), Currency::FromUnits(50)}));
}

TEST(GamblerFileGuard, NoWriterChangesARefusedFile)
{
    const std::pair<const char*, Writer> writers[] = {
        {"table", TableBetAndCashIn},
        {"flash cards", FlashCardsCheck},
        {"drills", DrillWeakSpotsSaved},
        {"bank", BankStakesChanged},
    };
    // Both contents run through every writer, each in a fresh fixture so no writer's changes carry
    // into the next case.
    for (const std::string& after : {kTooRich, kGood}) {
        for (const auto& [name, write] : writers) {
            SCOPED_TRACE(std::string(name) + " / " + after);
            RefusedAnn t(after);
            ASSERT_TRUE(t.game.Files.GamblerRefused);
            EXPECT_FALSE(MayWriteGamblerFile(t.game));
            write(t);
            EXPECT_EQ(t.dir.Read("Ann.GAM"), after);
        }
    }
}

TEST(GamblerFileGuard, AMendedFileIsWrittenAgainAfterANewGame)
{
    RefusedAnn t(kGood);
    // The second NewGame reads the mended file and lifts the refusal.
    t.table.NewGame();
    ASSERT_TRUE(MayWriteGamblerFile(t.game));
    DrillWeakSpots spots;
    EXPECT_TRUE(LoadGamblerWeakSpots(t.game, spots));
    spots.Missed({10, 6, 10});
    SaveGamblerWeakSpots(t.game, spots);
    TableBetAndCashIn(t);
    // The drill section and a Hands count show that both the drills and the table reached the
    // file.
    const std::string now = t.dir.Read("Ann.GAM");
    EXPECT_NE(now.find("[Drill Weak Spots]"), std::string::npos) << now;
    EXPECT_NE(now.find("Hands="), std::string::npos) << now;
}

TEST(GamblerFileGuard, AFileSpoiledBeforeAnyNewGameIsRefusedByTheTrainers)
{
    // No new game has looked at the file yet: the trainers' write finds it bad,
    // says so once, and from then on nothing writes it.
    TempFolder dir;
    // No NewGame runs here, so only LoadSettings has seen the bad file and writing is still
    // allowed.
    dir.Write("TVL.DAT", "[CurrentGambler]\nCurrentGambler=Ann\n");
    dir.Write("Ann.GAM", kTooRich);
    TableFixture t;
    t.game.Files.AppFolder = dir.Str();
    LoadSettings(t.game);
    ASSERT_TRUE(MayWriteGamblerFile(t.game));
    DrillWeakSpots spots;
    spots.Missed({10, 6, 10});
    SaveGamblerWeakSpots(t.game, spots);
    EXPECT_EQ(dir.Read("Ann.GAM"), kTooRich);
    // Exactly one message, carrying the refused balance and the text "frmDrills.Close".
    ASSERT_EQ(t.dialogs.informed.size(), 1u);
    EXPECT_NE(t.dialogs.informed[0].find("922337203685477.5807"), std::string::npos);
    EXPECT_NE(t.dialogs.informed[0].find("frmDrills.Close"), std::string::npos);
    // After that message the refusal holds for every later writer.
    EXPECT_FALSE(MayWriteGamblerFile(t.game));
}

} // namespace
