// The program runs with the system's locale (Qt sets it at start), where the
// C library and the streams write and read "0,5". Files keep the point: a
// file written under German is byte for byte the file written under English.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

#include "core/chips/Gambler.h"
#include "core/settings/CIniManager.h"
#include "core/settings/Settings.h"
#include "core/shared/TextFormat.h"
#include "core/table/SettingsLoad.h"
#include "core/table/TableSettings.h"
#include "core/training/FlashCards.h"
#include "core/training/IndexFile.h"
#include "core/training/PlayCost.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"

namespace {

struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// de_DE.UTF-8 for the C library: the system's, else one made with localedef
// in a folder of the test's own (LOCPATH). Empty when neither can be had.
std::string GermanCLocale(const TempFolder& folder)
{
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        std::setlocale(LC_ALL, "C");
        return "de_DE.UTF-8";
    }
    const std::string made = folder.Str() + "/locales";
    std::filesystem::create_directories(made);
    const std::string command = "localedef -i de_DE -f UTF-8 '" + made + "/de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return {};
    ::setenv("LOCPATH", made.c_str(), 1);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        std::setlocale(LC_ALL, "C");
        return "de_DE.UTF-8";
    }
    ::unsetenv("LOCPATH");
    return {};
}

// German numbers for the C library (when the machine has them) and for the streams.
class UnderGerman {
public:
    explicit UnderGerman(const std::string& cLocale)
    {
        if (!cLocale.empty()) std::setlocale(LC_ALL, cLocale.c_str());
        std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    }
    ~UnderGerman()
    {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
    }
};

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What a game writes to its settings file and a gambler file: the options, the
// house rules, a new gambler with money in cents, stakes changed, a flash score,
// the index plays with their gains.
void WriteFiles(const std::string& folder)
{
    FakeTable t;
    t.game.Files.AppFolder = folder;
    BindSettings(t.game);
    LoadSettings(t.game);
    GameOptionsForm options = OpenGameOptions(t.game);
    ConfirmGameOptions(t.game, options);
    ConfirmHouseRules(t.game, OpenHouseRules(t.game));
    CIniManager gambler(GamblerFilePath(folder, "Ann"));
    CreateGambler(*t.game.Files.SettingsIni, gambler, GamblerEntry{"Ann", Currency::Parse("1000.5"), Currency::Parse("100.25")});
    ChangeStakes(gambler, Currency::Parse("12.25"), Currency::Parse("52.5"));
    FlashScore score;
    score.Runs = 3;
    score.Right = 2;
    score.RightCards = 9;
    score.RightMilliseconds = 4567;
    score.BestMillisecondsPerCard = 480;
    WriteFlashScore(gambler, score);

    IndexPlaysFor what;
    what.System = "Hi-Lo";
    what.Values.Values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    exact::IndexPlays plays;
    plays.Insurance.Reach = exact::IndexReach::AtIndex;
    plays.Insurance.GainPer100 = 0.125;
    exact::IndexPlayEntry e;
    e.Play.Table = StrategyTable::Hard;
    e.Play.Row = 2;
    e.Play.UpCard = 10;
    e.Play.Index = 0;
    e.GainPer100 = 1.5e-05;
    plays.Plays.push_back(e);
    e.Play.UpCard = 9;
    e.Play.Index = 4;
    e.GainPer100 = 2.75;
    plays.Plays.push_back(e);
    WriteIndexFile(folder + "/index.TVI", what, plays);
}

class FilesUnderGerman : public ::testing::Test {
protected:
    // Made once: localedef takes seconds.
    static const std::string& TheLocale()
    {
        static TempFolder* folder = new TempFolder;
        static const std::string name = GermanCLocale(*folder);
        return name;
    }
    const std::string cLocale = TheLocale();
};

} // namespace

TEST_F(FilesUnderGerman, NumbersForFilesAndWindowsKeepThePoint)
{
    if (cLocale.empty())
        GTEST_SKIP() << "No German locale for the C library on this machine (de_DE.UTF-8 is not installed and "
                        "localedef could not make one), so printf and strtod can't be tried under German.";
    UnderGerman german(cLocale);
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    ASSERT_STREQ(probe, "0,5") << "the German locale is not in force";

    EXPECT_EQ(FixedPointText(0.5, 1), "0.5");
    EXPECT_EQ(FixedPointText(-34.25, 2), "-34.25");
    EXPECT_EQ(GeneralNumberText(1.5e-05, 6), "1.5e-05");
    EXPECT_EQ(GeneralNumberText(2.75, 10), "2.75");
    EXPECT_EQ(ParsePointNumber("0.5"), 0.5);
    EXPECT_EQ(ParsePointNumber("+2"), 2.0);
    EXPECT_EQ(ParsePointNumber("0,5"), std::nullopt);
    // The core writes its texts with the point; the window puts them in the player's format.
    EXPECT_EQ(PlayCostText(34.5), "That play costs you about 34.5 % of your bet.");
}

TEST_F(FilesUnderGerman, SettingsGamblerAndIndexFilesAreTheFilesWrittenUnderEnglish)
{
    TempFolder english, german;
    WriteFiles(english.Str());
    {
        UnderGerman under(cLocale);
        WriteFiles(german.Str());
    }
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(english.Str())) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(Bytes(german.File(name)), Bytes(entry.path().string())) << name;
        ++compared;
    }
    EXPECT_GE(compared, 3);  // settings, gambler, index plays

    // Read under English, the German game's files hold what it wrote.
    CIniManager gambler(GamblerFilePath(german.Str(), "Ann"));
    const GamblerMoney money = ReadGamblerMoney(gambler);
    EXPECT_EQ(Bytes(GamblerFilePath(german.Str(), "Ann")).find(','), std::string::npos);
    EXPECT_EQ(gambler.GetSetting("Gambler", "CurrentBalance"), "52.5");
    EXPECT_EQ(gambler.GetSetting("Gambler", "CurrentStake"), "12.25");
    EXPECT_EQ(ReadFlashScore(gambler).RightMilliseconds, 4567);
    IndexPlaysFor what;
    what.System = "Hi-Lo";
    what.Values.Values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    const IndexFileRead index = ReadIndexFile(german.File("index.TVI"), what);
    ASSERT_TRUE(index.Current) << Bytes(german.File("index.TVI"));
    ASSERT_EQ(index.Computed.Plays.size(), 2u);
    EXPECT_EQ(index.Computed.Plays[0].GainPer100, 1.5e-05);
    EXPECT_EQ(index.Computed.Plays[1].GainPer100, 2.75);
    EXPECT_EQ(index.Computed.Insurance.GainPer100, 0.125);
    (void)money;
}
