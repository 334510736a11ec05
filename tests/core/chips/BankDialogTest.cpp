#include <gtest/gtest.h>

#include <filesystem>

#include "core/chips/BankDialog.h"
#include "core/table/UpdateStatistics.h"
#include "core/settings/Settings.h"
#include "core/table/SettingsLoad.h"
#include "core/table/TableGamblerSeat.h"
#include "support/TableFixture.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

Currency C(const char* s) { return Currency::Parse(s); }

// A table on a fresh application folder with the bank dialog's steps beside it.
struct Bank {
    TempFolder dir;
    TableFixture t;
    GameState& g = t.game;
    std::unique_ptr<TableGamblerSeat> seat;
    std::unique_ptr<BankDialog> bank;
    Bank()
    {
        g.Files.AppFolder = dir.Str();
        BindSettings(g);
        seat = std::make_unique<TableGamblerSeat>(g, t.table);
        bank = std::make_unique<BankDialog>(*g.Files.SettingsIni, dir.Str(), *seat);
    }
    void Gambler(const std::string& name, const std::string& body) { dir.Write(name + ".GAM", "[Gambler]\nName=" + name + "\n" + body); }
    std::string Current() { return g.Files.SettingsIni->GetSetting("CurrentGambler", "CurrentGambler", "None"); }
};

TEST(BankDialog, OpensWithNoneOneOrSeveralGamblers)
{
    {
        Bank b;
        b.bank->Open();
        EXPECT_TRUE(b.bank->Names().empty());
        const GamblerFigures f = b.bank->Figures();
        EXPECT_EQ(f.Name, "");
        for (const std::string* s : {&f.Hands, &f.Wins, &f.Losses, &f.Pushes, &f.Surrenders, &f.BlackJacks,
                                     &f.CurrentBalance, &f.CurrentStake, &f.BalanceHigh, &f.BalanceLow})
            EXPECT_EQ(*s, "0");
        EXPECT_FALSE(b.bank->StakesEntry().has_value());
        EXPECT_EQ(b.bank->DeleteRefusal(-1), "Please select a Gambler to delete.");
    }
    {
        Bank b;
        b.dir.Write("TVL.DAT", "[Gamblers]\nAnn=Ann\n");
        b.Gambler("Ann", "Hands=4\nWins=3\nLosses=1\nCurrentBalance=1250\nCurrentStake=100\n");
        b.bank->Open();
        EXPECT_EQ(b.bank->Names(), (std::vector<std::string>{"Ann"}));
        EXPECT_EQ(b.bank->Figures().Name, "Ann");
        EXPECT_EQ(b.bank->Figures().Hands, "4");
        EXPECT_EQ(b.bank->Figures().Wins, "3 (75 %)");
        EXPECT_EQ(b.bank->Figures().Losses, "1 (25 %)");
        EXPECT_EQ(b.bank->Figures().Pushes, "0 (0 %)");
        EXPECT_EQ(b.bank->Figures().CurrentBalance, "1250");
        EXPECT_EQ(b.bank->Figures().BalanceHigh, "");  // missing key
        EXPECT_EQ(b.Current(), "None");                  // opening chooses nobody
    }
    {
        Bank b;
        b.dir.Write("TVL.DAT", "[Gamblers]\nCid=Cid\nAnn=Ann\nBob=Bob\n");
        b.Gambler("Cid", "Hands=3\nWins=1\n");
        b.bank->Open();
        EXPECT_EQ(b.bank->Names(), (std::vector<std::string>{"Cid", "Ann", "Bob"}));  // file order
        EXPECT_EQ(b.bank->Figures().Name, "Cid");
        EXPECT_EQ(b.bank->Figures().Wins, "1 (33.33 %)");
        EXPECT_EQ(b.bank->StakesEntry()->Name, "Cid");
    }
}

TEST(BankDialog, ClickChoosesTheGamblerForTheNextNewGame)
{
    Bank b;
    b.dir.Write("TVL.DAT", "[Gamblers]\nAnn=Ann\nBob=Bob\n");
    b.Gambler("Ann", "CurrentBalance=1000\nCurrentStake=100\nBalanceHigh=1000\nBalanceLow=1000\n");
    b.Gambler("Bob", "CurrentBalance=2000\nCurrentStake=300\nBalanceHigh=2000\nBalanceLow=2000\nHands=7\n");
    b.g.Files.GamblerIni = OpenGamblerFile(b.dir.Str(), "Ann");
    b.t.StartWithBet("10");
    EXPECT_EQ(b.g.Money.TableBalance(), C("90"));

    b.bank->Open();
    b.bank->Click(1);
    EXPECT_EQ(b.bank->Figures().Name, "Bob");
    EXPECT_EQ(b.bank->Figures().Hands, "7");
    EXPECT_EQ(b.Current(), "Bob");
    EXPECT_EQ(b.bank->StakesEntry()->Name, "Bob");

    // The round in play still belongs to Ann: only her file is written.
    const std::string bobBefore = b.dir.Read("Bob.GAM");
    b.t.Deal({"10", "9", "10", "7"});
    b.t.table.Stand();
    EXPECT_EQ(b.dir.Read("Bob.GAM"), bobBefore);
    CIniManager ann(b.dir.File("Ann.GAM"));
    EXPECT_EQ(ann.GetSetting("Gambler", "Hands"), "1");
    EXPECT_EQ(ann.GetSetting("Gambler", "Wins"), "1");
    EXPECT_EQ(ann.GetSetting("Gambler", "CurrentBalance"), "990");  // the winnings lie on the felt

    // The next new game returns the felt to Ann, then seats Bob.
    b.t.table.NewGame();
    EXPECT_EQ(ann.GetSetting("Gambler", "CurrentBalance"), "1010");
    EXPECT_EQ(b.g.Money.TableBalance(), C("300"));
    EXPECT_EQ(b.g.Money.BankBalance(), C("2000"));
    EXPECT_EQ(b.t.view.labels[TableLabel::Gambler], "Bob");
    b.t.ClickBox();
    EXPECT_EQ(CIniManager(b.dir.File("Bob.GAM")).GetSetting("Gambler", "CurrentBalance"), "1995");
    EXPECT_EQ(ann.GetSetting("Gambler", "CurrentBalance"), "1010");
}

TEST(BankDialog, NewGamblerIsWrittenInOrderButNotChosen)
{
    Bank b;
    b.bank->Open();
    b.bank->New({"Dee", C("1000"), C("100")});
    EXPECT_EQ(b.bank->Names(), (std::vector<std::string>{"Dee"}));
    EXPECT_EQ(b.dir.Read("Dee.GAM"),
              "[Gambler]\nName=Dee\nCurrentBalance=1000\nBalanceHigh=1000\nBalanceLow=1000\nCurrentStake=100\n");
    EXPECT_EQ(b.g.Files.SettingsIni->GetSetting("Gamblers", "Dee"), "Dee");
    // Shown whole at once: name, amounts, high and low, no hands yet.
    EXPECT_EQ(b.bank->Figures().Name, "Dee");
    EXPECT_EQ(b.bank->Figures().CurrentBalance, "1000");
    EXPECT_EQ(b.bank->Figures().CurrentStake, "100");
    EXPECT_EQ(b.bank->Figures().BalanceHigh, "1000");
    EXPECT_EQ(b.bank->Figures().BalanceLow, "1000");
    EXPECT_EQ(b.bank->Figures().Hands, "0");
    EXPECT_EQ(b.bank->Figures().Wins, "0 (0 %)");
    EXPECT_EQ(b.Current(), "None");
    EXPECT_FALSE(b.g.Files.ChosenGambler.has_value());
}

TEST(BankDialog, StakesChangeWritesStakeThenBalance)
{
    Bank b;
    b.dir.Write("TVL.DAT", "[Gamblers]\nAnn=Ann\n");
    b.Gambler("Ann", "CurrentBalance=0\nCurrentStake=0\n");
    b.bank->Open();
    auto entry = b.bank->StakesEntry();
    ASSERT_TRUE(entry);
    GamblerBoxes boxes = OpenGamblerDialog(GamblerEditMode::ChangeStakes, *entry);
    EXPECT_EQ(boxes.Name, "Ann");
    EXPECT_FALSE(boxes.NameEnabled);
    EXPECT_TRUE(boxes.BalanceEnabled);  // broke: may deposit
    b.bank->SaveStakes({"Ann", C("500"), C("50")});
    EXPECT_EQ(b.dir.Read("Ann.GAM"), "[Gambler]\nName=Ann\nCurrentBalance=500\nCurrentStake=50\n");
    // The panel shows what the file now holds.
    EXPECT_EQ(b.bank->Figures().CurrentBalance, "500");
    EXPECT_EQ(b.bank->Figures().CurrentStake, "50");

    GamblerBoxes rich = OpenGamblerDialog(GamblerEditMode::ChangeStakes, {"Ann", C("500"), C("50")});
    EXPECT_FALSE(rich.BalanceEnabled);
    GamblerBoxes fresh = OpenGamblerDialog(GamblerEditMode::New);
    EXPECT_EQ(fresh.Name, "");
    EXPECT_EQ(fresh.Balance, "1000");
    EXPECT_EQ(fresh.Stake, "100");
    EXPECT_TRUE(fresh.NameEnabled && fresh.BalanceEnabled);
}

// A figure the file can't give is never shown as 0 nor written over: the
// stakes step refuses with the file, the key and the value.
TEST(BankDialog, StakesOfAnUnreadableFileAreRefusedAndTheFileKept)
{
    struct Case {
        const char* body;
        const char* says;
    };
    const Case cases[] = {
        {"CurrentBalance=abc\nCurrentStake=10\n", "the value \"abc\" of CurrentBalance in [Gambler]"},
        {"CurrentBalance=0\nCurrentStake=1..5\n", "the value \"1..5\" of CurrentStake in [Gambler]"},
        {"CurrentBalance=0\nBalanceLow=zero\n", "the value \"zero\" of BalanceLow in [Gambler]"},
        {"CurrentBalance=0\nHands=many\n", "the value \"many\" of Hands in [Gambler]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Bank b;
        b.dir.Write("TVL.DAT", "[Gamblers]\nAnn=Ann\n");
        b.Gambler("Ann", c.body);
        const std::string before = b.dir.Read("Ann.GAM");
        b.bank->Open();
        EXPECT_FALSE(b.bank->StakesEntry().has_value());
        const std::string& why = b.bank->StakesProblem();
        EXPECT_EQ(why.rfind("Error # 13\n\nType mismatch: ", 0), 0u) << why;
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        EXPECT_NE(why.find(b.dir.File("Ann.GAM")), std::string::npos) << why;
        EXPECT_NE(why.find("The stakes are not changed, and the file is left as it is until it is mended."),
                  std::string::npos) << why;
        EXPECT_NE(why.find("This error occurred in frmBank.ChangeStakes."), std::string::npos) << why;
        // Even a deposit typed anyway writes nothing.
        EXPECT_FALSE(b.bank->SaveStakes({"Ann", C("500"), C("50")}));
        EXPECT_EQ(b.bank->StakesProblem(), why);
        EXPECT_EQ(b.dir.Read("Ann.GAM"), before);
    }
}

TEST(BankDialog, StakesAreNotWrittenOverAFileSpoiledWhileTheDialogWasOpen)
{
    Bank b;
    b.dir.Write("TVL.DAT", "[Gamblers]\nAnn=Ann\n");
    b.Gambler("Ann", "CurrentBalance=0\nCurrentStake=0\n");
    b.bank->Open();
    ASSERT_TRUE(b.bank->StakesEntry().has_value());
    EXPECT_EQ(b.bank->StakesProblem(), "");
    b.Gambler("Ann", "CurrentBalance=12O0\nCurrentStake=0\n");
    const std::string before = b.dir.Read("Ann.GAM");
    EXPECT_FALSE(b.bank->SaveStakes({"Ann", C("500"), C("50")}));
    EXPECT_NE(b.bank->StakesProblem().find("\"12O0\" of CurrentBalance"), std::string::npos);
    EXPECT_EQ(b.dir.Read("Ann.GAM"), before);
}

TEST(BankDialog, StakesOfThePlayingGamblerAreNotUndoneByTheTable)
{
    Bank b;
    b.dir.Write("TVL.DAT", "[Gamblers]\nAnn=Ann\n");
    b.Gambler("Ann", "CurrentBalance=1000\nCurrentStake=100\n");
    b.g.Files.GamblerIni = OpenGamblerFile(b.dir.Str(), "Ann");
    b.t.StartWithBet("10");
    b.bank->Open();
    b.bank->SaveStakes({"Ann", C("990"), C("200")});
    b.t.table.BetChipMouseUp(cTable::RightButton);  // takes the bet back: the file is written
    EXPECT_EQ(CIniManager(b.dir.File("Ann.GAM")).GetSetting("Gambler", "CurrentStake"), "200");
}

TEST(BankDialog, DeleteRemovesFileKeyAndCurrentGambler)
{
    Bank b;
    b.dir.Write("TVL.DAT", "[Gamblers]\nAnn=Ann\nBob=Bob\n[CurrentGambler]\nCurrentGambler=Bob\n");
    b.Gambler("Ann", "Hands=1\n");
    b.Gambler("Bob", "Hands=2\n");
    b.bank->Open();
    EXPECT_EQ(b.bank->DeleteRefusal(-1), "Please select a Gambler to delete.");
    EXPECT_EQ(b.bank->DeleteRefusal(1), "");
    b.bank->Delete(1);
    EXPECT_FALSE(fs::exists(b.dir.File("Bob.GAM")));
    EXPECT_TRUE(fs::exists(b.dir.File("Ann.GAM")));
    EXPECT_EQ(b.bank->Names(), (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(b.g.Files.SettingsIni->GetSetting("Gamblers", "Bob"), "");
    EXPECT_EQ(b.bank->Figures().Name, "");
    EXPECT_EQ(b.bank->Figures().Hands, "0");
    EXPECT_EQ(b.Current(), "None");
    EXPECT_EQ(b.g.Files.ChosenGambler, std::optional<std::string>("None"));

    // Deleting a gambler who is not the current one leaves the key alone.
    Bank c;
    c.dir.Write("TVL.DAT", "[Gamblers]\nAnn=Ann\nBob=Bob\n[CurrentGambler]\nCurrentGambler=Ann\n");
    c.bank->Open();
    c.bank->Delete(1);
    EXPECT_EQ(c.Current(), "Ann");
    EXPECT_FALSE(c.g.Files.ChosenGambler.has_value());
}

TEST(BankDialog, DeletingThePlayingGamblerWaitsForTheHandThenReturnsTheFeltFirst)
{
    Bank b;
    b.dir.Write("TVL.DAT", "[Options]\nAfterRound=Let winnings ride\n[Gamblers]\nAnn=Ann\n[CurrentGambler]\nCurrentGambler=Ann\n");
    b.Gambler("Ann", "CurrentBalance=1000\nCurrentStake=100\n");
    LoadSettings(b.g);
    b.t.StartWithBet("10");
    b.t.Deal({"10", "9", "10", "7"});
    b.bank->Open();
    EXPECT_EQ(b.bank->DeleteRefusal(0),
              "Ann is playing a hand at the table.  Please finish the hand before deleting this Gambler.");
    b.bank->Delete(0);  // refused: nothing happens
    EXPECT_TRUE(fs::exists(b.dir.File("Ann.GAM")));

    b.t.table.Stand();  // won: 20 lies on the felt
    ASSERT_EQ(b.g.Money.FeltBet(), C("20"));
    EXPECT_EQ(b.bank->DeleteRefusal(0), "");
    b.bank->Delete(0);
    EXPECT_FALSE(fs::exists(b.dir.File("Ann.GAM")));
    EXPECT_FALSE(b.g.Files.GamblerIni.has_value());
    EXPECT_EQ(b.g.Money.FeltBet(), Currency());
    EXPECT_EQ(b.g.Money.TableBalance(), Currency());
    EXPECT_EQ(b.t.view.labels[TableLabel::Gambler], "None");
    // Nothing the table does later brings the file back, and a new game plays on house money.
    b.t.table.NewHand();
    b.t.table.NewGame();
    EXPECT_FALSE(fs::exists(b.dir.File("Ann.GAM")));
    EXPECT_EQ(b.g.Money.TableBalance(), C("500"));
    EXPECT_EQ(b.t.view.labels[TableLabel::Gambler], "None");
    b.t.ClickBox();
    EXPECT_FALSE(fs::exists(b.dir.File("Ann.GAM")));
}

} // namespace

TEST(BankDialog, AFigureThatIsNoAmountIsReportedWhenTheGamblerIsShown)
{
    Bank b;
    b.dir.Write("TVL.DAT", "[Gamblers]\nAnn=Ann\nBob=Bob\n");
    b.Gambler("Ann", "Hands=2\nCurrentBalance=1000\nCurrentStake=100\nBalanceHigh=1.500,50\n");
    b.Gambler("Bob", "CurrentBalance=10\nCurrentStake=5\n");
    const std::string annBefore = b.dir.Read("Ann.GAM");
    b.bank->Open();
    EXPECT_EQ(b.bank->Figures().BalanceHigh, "");
    const std::string& said = b.bank->FiguresProblem();
    EXPECT_NE(said.find("\"1.500,50\" of BalanceHigh"), std::string::npos) << said;
    EXPECT_NE(said.find("shown blank"), std::string::npos) << said;
    EXPECT_NE(said.find("frmBank.ShowGamblerStats"), std::string::npos) << said;
    b.bank->Click(1);
    EXPECT_EQ(b.bank->FiguresProblem(), "");
    b.bank->Click(0);
    EXPECT_NE(b.bank->FiguresProblem(), "");
    b.bank->New({"Cy", C("50"), C("10")});
    EXPECT_EQ(b.bank->FiguresProblem(), "");
    EXPECT_EQ(b.dir.Read("Ann.GAM"), annBefore);
}
