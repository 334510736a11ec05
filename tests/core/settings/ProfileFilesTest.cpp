/*
 * Tests the settings file layer: LoadSettings on TVL.DAT inside a TempFolder set as the app
 * folder, CIniManager reads and writes, AtomicFile temporary names, WriteFailureReporter and
 * Currency parsing errors. Load problems surface as messages in t.dialogs.informed, and the tests
 * check both how many there are and what they say. The cases cover quote stripping, unreadable
 * files reported and left untouched, UTF-16 input saved back as UTF-8, removal of stale temporary
 * files, kept permissions, shortened messages, and case-insensitive lookups that take the first
 * match.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/settings/AtomicFile.h"
#include "core/settings/CIniManager.h"
#include "core/settings/Settings.h"
#include "core/table/SettingsLoad.h"
#include "core/settings/WriteFailureReporter.h"
#include "core/shell/theGameShared.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// A process id that no process has: a child that has ended and been reaped.
long deadProcessId()
{
    // The child exits at once, and reaping it with waitpid leaves its id belonging to an ended
    // process.
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(ProfileFiles, SurroundingDoubleQuotesAreDropped)
{
    TempFolder dir;
    dir.Write("TVL.DAT", "[Options]\nDealSpeed=\"Fast\"\nNumDecks=\"4\"\nShufflePointText=\" 1/2 Cards Remaining \"\n"
                         "[CurrentGambler]\nCurrentGambler=\"Ann\"\n");
    FakeTable t;
    t.game.Files.AppFolder = dir.Str();
    LoadSettings(t.game);
    // gtest evaluates the streamed message only when the check fails, so informed[0] is read only
    // when it exists.
    EXPECT_TRUE(t.dialogs.informed.empty()) << t.dialogs.informed[0];
    EXPECT_EQ(t.game.Options.DealSpeed, "Fast");
    EXPECT_EQ(t.game.Options.NumDecks, 4);
    // Only the quotes go; the spaces inside them survive, and the outer ones are trimmed.
    EXPECT_EQ(t.game.Options.ShufflePointText, "1/2 Cards Remaining");
    ASSERT_TRUE(t.game.Files.GamblerIni.has_value());
    EXPECT_EQ(t.game.Files.GamblerIni->Path(), dir.File("Ann.GAM"));

    // One pair of double quotes at both ends is removed after trimming, one layer only: "\"a\"b\""
    // reads a"b, while lone or single quotes stay as they are.
    struct Case { const char* value; const char* reads; } cases[] = {
        {"\"Ann\"", "Ann"}, {"\"\"", ""}, {"\"", "\""}, {"\"Ann", "\"Ann"}, {"Ann\"", "Ann\""},
        {"\"a\"b\"", "a\"b"}, {"'Ann'", "'Ann'"}, {"  \"Ann\"  ", "Ann"}, {"\"\"Ann\"\"", "\"Ann\""},
    };
    for (const auto& c : cases) {
        dir.Write("q.ini", std::string("[S]\nK=") + c.value + "\n");
        CIniManager ini(dir.File("q.ini"));
        EXPECT_EQ(ini.GetSetting("S", "K"), c.reads) << c.value;
    }
}

struct Unreadable { const char* what; std::function<void(const TempFolder&)> make; const char* says; };

TEST(ProfileFiles, AnUnreadableSettingsFileIsReportedOnceAndKept)
{
    // The explicit length keeps the embedded NULs, which the plain C-string constructor would stop
    // at.
    const std::string garbage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    Unreadable cases[] = {
        {"fifo", [](const TempFolder& d) { ASSERT_EQ(::mkfifo(d.File("TVL.DAT").c_str(), 0600), 0); }, "It is not a regular file"},
        {"folder", [](const TempFolder& d) { fs::create_directory(d.Path() / "TVL.DAT"); }, "It is a folder, not a file."},
        {"device", [](const TempFolder& d) { fs::create_symlink("/dev/zero", d.Path() / "TVL.DAT"); }, "It is not a regular file"},
        {"oversized", [](const TempFolder& d) {
             std::ofstream f(d.File("TVL.DAT"), std::ios::binary);
             f << "[Options]\nNumDecks=4\n";
             // Seeking to MaxBytes and writing one byte makes the file MaxBytes + 1 bytes long,
             // with the gap read back as zeros.
             f.seekp(AtomicFile::MaxBytes);
             f << "x";
         }, "It is larger than 16 MB."},
        {"binary", [&](const TempFolder& d) { d.Write("TVL.DAT", garbage); }, "It is not a text file."},
        {"text with NULs", [](const TempFolder& d) { d.Write("TVL.DAT", std::string("[Options]\nNumDecks=4\n\0\0", 23)); },
         "It is not a text file."},
        {"no sections", [](const TempFolder& d) { d.Write("TVL.DAT", "just some words\nand more\n"); }, "no [section]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        c.make(dir);
        FakeTable t;
        t.game.Files.AppFolder = dir.Str();
        LoadSettings(t.game);
        // A broken file produces one message for the whole load, not one per setting.
        ASSERT_EQ(t.dialogs.informed.size(), 1u);
        const std::string& m = t.dialogs.informed[0];
        EXPECT_NE(m.find("Error # 75"), std::string::npos) << m;
        EXPECT_NE(m.find(c.says), std::string::npos) << m;
        EXPECT_NE(m.find("The default settings are in use"), std::string::npos) << m;
        // Defaults are in use: one deck and no gambler file chosen.
        EXPECT_EQ(t.game.Options.NumDecks, 1);
        EXPECT_FALSE(t.game.Files.GamblerIni.has_value());
    }
    // Garbage stays as it was: nothing is written at load.
    TempFolder dir;
    dir.Write("TVL.DAT", garbage);
    FakeTable t;
    t.game.Files.AppFolder = dir.Str();
    LoadSettings(t.game);
    // Loading leaves the broken file byte for byte as it was.
    EXPECT_EQ(dir.Read("TVL.DAT"), garbage);
}

TEST(ProfileFiles, Utf16SettingsAreReadAndWrittenBackAsUtf8)
{
    for (bool little : {true, false}) {
        TempFolder dir;
        const std::string text = "[Options]\r\nNumDecks=6\r\n[CurrentGambler]\r\nCurrentGambler=Jos\xC3\xA9\r\n";
        // UTF-16 of the text, é as U+00E9.
        std::string wide = little ? "\xFF\xFE" : "\xFE\xFF";
        // Each byte becomes one UTF-16 unit in the chosen byte order; the two-byte é becomes
        // U+00E9 and its second byte is skipped.
        for (std::size_t i = 0; i < text.size(); ++i) {
            char16_t u = static_cast<unsigned char>(text[i]);
            if (text[i] == '\xC3') { u = 0xE9; ++i; }
            char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
            wide += little ? std::string{lo, hi} : std::string{hi, lo};
        }
        dir.Write("TVL.DAT", wide);
        FakeTable t;
        t.game.Files.AppFolder = dir.Str();
        LoadSettings(t.game);
        EXPECT_TRUE(t.dialogs.informed.empty());
        EXPECT_EQ(t.game.Options.NumDecks, 6);
        ASSERT_TRUE(t.game.Files.GamblerIni.has_value());
        EXPECT_EQ(t.game.Files.GamblerIni->Path(), dir.File("Jos\xC3\xA9.GAM"));
        // Saving a single setting rewrites the whole file as UTF-8 with no byte-order mark,
        // keeping the CRLF line ends.
        t.game.Files.SettingsIni->SaveSetting("Options", "NumDecks", 2);
        EXPECT_EQ(dir.Read("TVL.DAT"), "[Options]\r\nNumDecks=2\r\n[CurrentGambler]\r\nCurrentGambler=Jos\xC3\xA9\r\n");
    }
}

TEST(ProfileFiles, StaleTemporaryFilesOfDeadWritersAreRemoved)
{
    TempFolder dir;
    const long dead = deadProcessId();
    const std::string stale = AtomicFile::TemporaryName(dir.File("TVL.DAT"), dead, 7);
    const std::string staleOther = AtomicFile::TemporaryName(dir.File("Ann.GAM"), dead, 0);
    // The parent process is alive, so its temporary file must be left alone.
    const std::string live = AtomicFile::TemporaryName(dir.File("TVL.DAT"), ::getppid(), 3);
    for (const auto& p : {stale, staleOther, live}) std::ofstream(p) << "half";
    dir.Write(".notes.tmp", "mine");
    dir.Write(".TVL.DAT.12x.1.tmp", "not ours");
    // Another program's temporary file of the same shape, by a writer as dead.
    const std::string foreign = ".report.pdf." + std::to_string(dead) + ".0.tmp";
    dir.Write(foreign, "another program's");
    // Named as the first release named ours.
    const std::string released = ".TVL.DAT." + std::to_string(dead) + ".7.tmp";
    const std::string releasedGambler = ".Ann.gam." + std::to_string(dead) + ".1.tmp";
    dir.Write(released, "half");
    dir.Write(releasedGambler, "half");

    // The save below is what triggers the cleanup checked afterwards.
    CIniManager ini(dir.File("TVL.DAT"));
    ini.SaveSetting("Options", "NumDecks", 2);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(staleOther));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(dir.Path() / ".notes.tmp"));
    EXPECT_TRUE(fs::exists(dir.Path() / ".TVL.DAT.12x.1.tmp"));
    EXPECT_EQ(dir.Read(foreign), "another program's");
    // Names of the older shape are removed too, including the lowercase ".gam" one.
    EXPECT_FALSE(fs::exists(dir.Path() / released));
    EXPECT_FALSE(fs::exists(dir.Path() / releasedGambler));
    // With no TVL.DAT beforehand, the save creates it with LF line ends.
    EXPECT_EQ(dir.Read("TVL.DAT"), "[Options]\nNumDecks=2\n");
}

TEST(ProfileFiles, AReplacedFileKeepsItsPermissions)
{
    TempFolder dir;
    dir.Write("Ann.GAM", "[Gambler]\nHands=1\n");
    ASSERT_EQ(::chmod(dir.File("Ann.GAM").c_str(), 0640), 0);
    CIniManager ini(dir.File("Ann.GAM"));
    ini.SaveSetting("Gambler", "Hands", 2);
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("Ann.GAM").c_str(), &st), 0);
    // The replacement takes on the old mode 0640 and the same owner.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_uid, ::getuid());
}

TEST(ProfileFiles, EachNewCauseOfAFailedWriteIsReported)
{
    FakeTable t;
    TempFolder dir;
    WriteFailureReporter reporter(*t.game.ports.Dialog);
    reporter.WriteFailed("/x/Ann.GAM", "The disk is full.");
    reporter.WriteFailed("/x/Ann.GAM", "The disk is full.");
    reporter.WriteFailed("/x/Ann.GAM", "The file is read-only.");
    // Three failures give two messages, because the repeated "disk is full" for the same file is
    // shown only once.
    ASSERT_EQ(t.dialogs.informed.size(), 2u);
    EXPECT_NE(t.dialogs.informed[1].find("The file is read-only."), std::string::npos);
}

TEST(ProfileFiles, LongValuesAreCutInMessages)
{
    TempFolder dir;
    dir.Write("TVL.DAT", "[Options]\nNumDecks=" + std::string(1000000, '7') + "\n");
    FakeTable t;
    t.game.Files.AppFolder = dir.Str();
    LoadSettings(t.game);
    ASSERT_EQ(t.dialogs.informed.size(), 1u);
    EXPECT_LT(t.dialogs.informed[0].size(), 400u);
    // A million-digit value is cut to 60 digits plus an ellipsis, keeping the whole message under
    // 400 characters.
    EXPECT_NE(t.dialogs.informed[0].find(std::string(60, '7') + "...\""), std::string::npos) << t.dialogs.informed[0];
}

TEST(ProfileFiles, TextThatIsNotAnAmountIsATypeMismatch)
{
    try {
        // Non-numeric text is expected to throw error 13, and the oversized amount below error 6.
        Currency::Parse("abc");
        FAIL();
    } catch (const CurrencyError& e) {
        EXPECT_EQ(ErrorNumber(e), 13);
        EXPECT_NE(std::string(e.what()).find("Type mismatch"), std::string::npos);
    }
    try {
        Currency::Parse("922337203685478");
        FAIL();
    } catch (const CurrencyError& e) {
        EXPECT_EQ(ErrorNumber(e), 6);
        EXPECT_NE(std::string(e.what()).find("Overflow"), std::string::npos);
    }
}

TEST(ProfileFiles, LookupsInALargeFileFindTheFirstOfEachName)
{
    std::string text = "[Big]\n";
    for (int i = 0; i < 64000; ++i) text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    // The later KEY5 and the second section [big] differ from earlier names only in case, so the
    // lookups below return the first match: Key5 gives "5", and Key1 gives "1".
    text += "KEY5=late\n[big]\nKey1=second section\n[Tail]\nA=1\n";
    TempFolder dir;
    CIniManager ini(dir.Write("big.ini", text));
    ProfileSnapshot s = ini.Snapshot();
    EXPECT_EQ(s.GetSetting("BIG", "key63999"), "63999");
    EXPECT_EQ(s.GetSetting("Big", "Key5"), "5");
    EXPECT_EQ(s.GetSetting("Big", "Key1"), "1");
    EXPECT_EQ(s.GetSetting("tail", "a"), "1");
    std::vector<std::pair<std::string, std::string>> entries;
    // The test expects 32767 back from a section that holds more entries than that.
    EXPECT_EQ(s.GetSectionEntries("Big", entries), 32767);
    ini.SaveSettings("Big", {{"Key7", "x"}, {"New", "y"}});
    ini.DeleteSetting("Big", "key5");
    EXPECT_EQ(ini.GetSetting("Big", "Key7"), "x");
    EXPECT_EQ(ini.GetSetting("Big", "New"), "y");
    // An empty result means the deletion also took out KEY5=late, which a lookup would otherwise
    // find.
    EXPECT_EQ(ini.GetSetting("Big", "Key5"), "");
    EXPECT_EQ(ini.GetSetting("Tail", "A"), "1");
    // The new key goes at the end of the first matching section, just before [big].
    EXPECT_NE(dir.Read("big.ini").find("Key63999=63999\nNew=y\n[big]"), std::string::npos);
}

} // namespace
