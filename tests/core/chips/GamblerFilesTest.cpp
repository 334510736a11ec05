#include <gtest/gtest.h>

#include <filesystem>

#include "core/chips/Gambler.h"
#include "core/settings/Settings.h"
#include "core/table/SettingsLoad.h"
#include "support/TableFixture.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::string utf16(const std::string& ascii, bool little)
{
    std::string out = little ? std::string("\xFF\xFE") : std::string("\xFE\xFF");
    for (char c : ascii) {
        if (little) { out += c; out += '\0'; }
        else { out += '\0'; out += c; }
    }
    return out;
}

std::vector<std::string> filesIn(const TempFolder& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.Path()))
        if (e.path().filename() != "TVL.DAT") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A gambler file as players bring it: what they are told at New Game, what
// the table plays with, and the file after a bet and the end of the program.
TEST(GamblerFiles, BadFilesAreReportedAndNeverWritten)
{
    const std::string ann = "[Gambler]\r\nName=Ann\r\nCurrentBalance=1000\r\nCurrentStake=200\r\n";
    struct Case {
        const char* current;   // CurrentGambler in the settings file
        const char* fileName;  // the file in the folder
        std::string bytes;
        const char* says;      // in the report; empty: nothing is reported
        const char* tableBalance;
        const char* gambler;   // the gambler label
        bool unchanged;        // the file's bytes stay as they were
    } cases[] = {
        {"Ann", "Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=922337203685477.5807\nCurrentStake=100\n",
         "Error # 6\n\nOverflow: the value \"922337203685477.5807\" of CurrentBalance in [Gambler] of the gambler file", "500", "None", true},
        {"Ann", "Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=100000000000000.0001\nCurrentStake=100\n",
         "Overflow: the value \"100000000000000.0001\" of CurrentBalance", "500", "None", true},
        {"Ann", "Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=1000\nCurrentStake=abc\n",
         "Error # 13\n\nType mismatch: the value \"abc\" of CurrentStake in [Gambler] of the gambler file", "500", "None", true},
        {"Ann", "Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=1e30\nCurrentStake=100\n",
         "Type mismatch: the value \"1e30\" of CurrentBalance", "500", "None", true},
        {"Ann", "Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=1,234\nCurrentStake=100\n",
         "Type mismatch: the value \"1,234\" of CurrentBalance", "500", "None", true},  // grouping or decimal? unclear
        {"Ann", "Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=1.234,5\nCurrentStake=100\n",
         "Type mismatch: the value \"1.234,5\"", "500", "None", true},
        {"Ann", "Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=1000\nHands=many\n",
         "Type mismatch: the value \"many\" of Hands", "500", "None", true},
        {"Ann", "Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=-500\nCurrentStake=0\n",
         "Error # 380\n\nInvalid value: the value \"-500\" of CurrentBalance in [Gambler] of the gambler file", "500", "None", true},
        {"Ann", "Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=1000\nCurrentStake=-50\n",
         "Invalid value: the value \"-50\" of CurrentStake", "500", "None", true},
        {"Ann", "Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=1000.00005\nCurrentStake=50\n",
         "the value \"1000.00005\" of CurrentBalance in [Gambler] of the gambler file", "500", "None", true},
        {"Ann", "Ann.GAM", std::string("\x01\x02\0\0garbage", 11), "could not be read: It is not a text file.", "500", "None", true},
        {"Ann", "Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=1234,5\nCurrentStake=100,25\n", "", "100.25", "Ann", false},
        {"Ann", "Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=1234,5678\nCurrentStake=1000,5\n", "", "1000.5", "Ann", false},
        {"Ann", "Ann.GAM", "[Gambler]\nName=\"Ann\"\nCurrentBalance=\"1000\"\nCurrentStake=\"200\"\n", "", "200", "Ann", false},
        {"Ann", "Ann.GAM", utf16(ann, true), "", "200", "Ann", false},
        {"Ann", "Ann.GAM", utf16(ann, false), "", "200", "Ann", false},
        {"Ann", "Ann.gam", ann, "", "200", "Ann", false},
        {"ann", "Ann.GAM", ann, "", "200", "Ann", false},
        {"JOSÉ", "José.GAM", "[Gambler]\nName=José\nCurrentBalance=50\nCurrentStake=50\n", "", "50", "José", false},
        {"José", "JOSÉ.gam", "[Gambler]\nName=José\nCurrentBalance=50\nCurrentStake=50\n", "", "50", "José", false},
        // Letter case is matched in every script.
        {"ŁUKASZ", "łukasz.GAM", "[Gambler]\nName=Łukasz\nCurrentBalance=1000\nCurrentStake=100\n", "", "100", "Łukasz", false},
        {"ZOFIA ŻÓŁĆ", "Zofia żółć.gam", "[Gambler]\nName=Zofia Żółć\nCurrentBalance=80\nCurrentStake=80\n", "", "80", "Zofia Żółć", false},
        {"ΣΩΚΡΆΤΗΣ", "Σωκράτης.GAM", "[Gambler]\nName=Σωκράτης\nCurrentBalance=70\nCurrentStake=60\n", "", "60", "Σωκράτης", false},
        {"ольга", "ОЛЬГА.GAM", "[Gambler]\nName=Ольга\nCurrentBalance=90\nCurrentStake=30\n", "", "30", "Ольга", false},
        {"Sammy Jr.", "Sammy Jr..GAM", "[Gambler]\nName=Sammy Jr.\nCurrentBalance=50\nCurrentStake=40\n", "", "40", "Sammy Jr.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " / " + c.fileName + " / " + c.bytes);
        TempFolder dir;
        dir.Write("TVL.DAT", std::string("[CurrentGambler]\nCurrentGambler=") + c.current + "\n");
        dir.Write(c.fileName, c.bytes);
        TableFixture t;
        t.game.Files.AppFolder = dir.Str();
        LoadSettings(t.game);
        ASSERT_TRUE(t.game.Files.GamblerIni.has_value());
        EXPECT_TRUE(t.dialogs.informed.empty());

        t.table.NewGame();
        if (*c.says == '\0') {
            EXPECT_TRUE(t.dialogs.informed.empty()) << (t.dialogs.informed.empty() ? "" : t.dialogs.informed[0]);
        } else {
            ASSERT_EQ(t.dialogs.informed.size(), 1u);
            const std::string& m = t.dialogs.informed[0];
            EXPECT_NE(m.find(c.says), std::string::npos) << m;
            EXPECT_NE(m.find(dir.File(c.fileName)), std::string::npos) << m;
            EXPECT_NE(m.find("house money"), std::string::npos) << m;
            EXPECT_NE(m.find("This error occurred in frmMain.NewGame."), std::string::npos) << m;
        }
        EXPECT_EQ(t.game.Money.TableBalance(), Currency::Parse(c.tableBalance));
        EXPECT_EQ(t.view.labels[TableLabel::Gambler], c.gambler);

        // A bet, then the program ends with the chips on the felt.
        t.game.Money.CurrentBet = Currency::FromUnits(10);
        t.ClickBox();
        EXPECT_TRUE(t.game.Round.BetPlaced || t.game.Money.FeltBet() > Currency());
        t.table.CashInFelt();
        t.table.NewGame();  // told again at every new game while the file is bad
        EXPECT_EQ(t.dialogs.informed.size(), *c.says ? 2u : 0u);

        // Never a second file for the gambler.
        EXPECT_EQ(filesIn(dir), std::vector<std::string>{c.fileName});
        std::string after = dir.Read(c.fileName);
        if (c.unchanged) {
            EXPECT_EQ(after, c.bytes);
        } else {
            // Written back as UTF-8 with the amounts in plain decimal.
            EXPECT_EQ(after.find('\0'), std::string::npos);
            EXPECT_EQ(after.find(","), std::string::npos) << after;
            EXPECT_NE(after.find("Hands="), std::string::npos) << after;
            CIniManager ini(dir.File(c.fileName));
            EXPECT_EQ(ini.GetSetting("Gambler", "Name"), c.gambler);
        }
    }
}

TEST(GamblerFiles, TheReportNamesTheCause)
{
    struct Case { const char* value; const char* cause; const char* notSaid; } cases[] = {
        {"1000.00005", "\" has more than four decimals.", "not an amount"},
        {"1000,00005", "\" has more than four decimals.", "not an amount"},
        {"-500", "\" is less than 0, which a gambler's balance or stake can't be.", "not an amount"},
        {"10x", "\" is not an amount of money.", "decimals"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TempFolder dir;
        const std::string bytes = std::string("[Gambler]\nName=Ann\nCurrentBalance=") + c.value + "\nCurrentStake=10\n";
        dir.Write("Ann.GAM", bytes);
        GamblerMoney m = ReadGamblerMoney(CIniManager(dir.File("Ann.GAM")));
        EXPECT_FALSE(m.Playable);
        EXPECT_NE(m.Problem.find(c.cause), std::string::npos) << m.Problem;
        EXPECT_EQ(m.Problem.find(c.notSaid), std::string::npos) << m.Problem;
        EXPECT_EQ(dir.Read("Ann.GAM"), bytes);
    }
}

TEST(GamblerFiles, AMendedFileIsPlayedAtTheNextNewGame)
{
    TempFolder dir;
    dir.Write("TVL.DAT", "[CurrentGambler]\nCurrentGambler=Ann\n");
    dir.Write("Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=abc\nCurrentStake=100\n");
    TableFixture t;
    t.game.Files.AppFolder = dir.Str();
    LoadSettings(t.game);
    t.table.NewGame();
    EXPECT_EQ(t.game.Money.TableBalance(), Currency::FromUnits(500));
    dir.Write("Ann.GAM", "[Gambler]\nName=Ann\nCurrentBalance=300\nCurrentStake=100\n");
    t.table.NewGame();
    EXPECT_EQ(t.dialogs.informed.size(), 1u);
    EXPECT_EQ(t.game.Money.TableBalance(), Currency::FromUnits(100));
    EXPECT_EQ(t.view.labels[TableLabel::Gambler], "Ann");
}

TEST(GamblerFiles, SpecialFilesAreReportedWithoutWaiting)
{
    TempFolder dir;
    dir.Write("TVL.DAT", "[CurrentGambler]\nCurrentGambler=Ann\n");
    fs::create_directory(dir.Path() / "Ann.GAM");
    TableFixture t;
    t.game.Files.AppFolder = dir.Str();
    LoadSettings(t.game);
    t.table.NewGame();
    ASSERT_EQ(t.dialogs.informed.size(), 1u);
    EXPECT_NE(t.dialogs.informed[0].find("It is a folder, not a file."), std::string::npos) << t.dialogs.informed[0];
    EXPECT_EQ(t.game.Money.TableBalance(), Currency::FromUnits(500));
}

TEST(GamblerFiles, AmountTexts)
{
    using S = FileAmount::Status;
    struct Case { const char* text; S status; const char* value; } cases[] = {
        {"1234,5", S::Ok, "1234.5"}, {"0,25", S::Ok, "0.25"}, {"-12,5", S::Ok, "-12.5"}, {"1234,567", S::Ok, "1234.567"},
        {"12,3456", S::Ok, "12.3456"}, {" 7,5 ", S::Ok, "7.5"}, {"100000000000000", S::Ok, "100000000000000"},
        {"-100000000000000", S::Ok, "-100000000000000"},
        {"1,234", S::NotAnAmount, "0"}, {"999,999", S::NotAnAmount, "0"}, {"1,2,3", S::NotAnAmount, "0"},
        {"1.5,5", S::NotAnAmount, "0"}, {",5", S::Ok, "0.5"}, {"1e30", S::NotAnAmount, "0"},
        {"abc", S::NotAnAmount, "0"}, {"12,34567", S::TooManyDecimals, "0"},
        {"1000.00005", S::TooManyDecimals, "0"}, {"1000.00000", S::Ok, "1000"}, {"-1.123456", S::TooManyDecimals, "0"},
        {"1.2.3", S::NotAnAmount, "0"},
        {"100000000000000.0001", S::TooLarge, "0"}, {"922337203685477.5807", S::TooLarge, "0"},
        {"99999999999999999999", S::TooLarge, "0"}, {"-100000000000001", S::TooLarge, "0"},
    };
    for (const auto& c : cases) {
        FileAmount a = ReadFileAmount(c.text);
        EXPECT_EQ(a.status, c.status) << c.text;
        if (c.status == S::Ok) EXPECT_EQ(a.value, Currency::Parse(c.value)) << c.text;
    }
}

TEST(GamblerFiles, FoundWithoutRegardToCase)
{
    TempFolder dir;
    dir.Write("josé.gam", "[Gambler]\n");
    EXPECT_EQ(FindGamblerFile(dir.Str(), "JOSÉ"), dir.File("josé.gam"));
    EXPECT_EQ(FindGamblerFile(dir.Str(), "Ann"), dir.File("Ann.GAM"));
    dir.Write("JOSÉ.GAM", "[Gambler]\n");
    EXPECT_EQ(FindGamblerFile(dir.Str(), "JOSÉ"), dir.File("JOSÉ.GAM"));  // the exact spelling first
    // Deleting the gambler removes the file as it is spelled.
    TempFolder other;
    other.Write("Bob.gam", "[Gambler]\n");
    CIniManager settings(other.File("TVL.DAT"));
    DeleteGambler(settings, other.Str(), "BOB");
    EXPECT_FALSE(fs::exists(other.Path() / "Bob.gam"));
}

} // namespace
