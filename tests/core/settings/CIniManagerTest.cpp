/*
 * Exercises CIniManager, which reads and edits profile-style settings files in place, along with
 * ProfileText's case folding and the path that reports failed writes. Each test writes a file into
 * a TempFolder, builds a CIniManager on its path, and checks either the values returned or the
 * exact bytes left on disk. Two managers on one path each see the other's writes at once. A failed
 * write does not throw: it goes to an optional WriteFailureSink, which RecordingSink collects for
 * checks and WriteFailureReporter turns into dialog boxes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/mount.h>
#include <sys/stat.h>

#include "core/settings/CIniManager.h"
#include "core/settings/ProfileText.h"
#include "core/settings/WriteFailureReporter.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Keeps every (path, reason) pair handed to WriteFailed, in call order, so a test can count the
// failures a run of calls caused and see which came first.
struct RecordingSink final : WriteFailureSink {
    std::vector<std::pair<std::string, std::string>> failures;
    void WriteFailed(const std::string& path, const std::string& reason) override { failures.emplace_back(path, reason); }
};

// A 300-character value, longer than a read returns: the Long case expects only its first 254
// characters back.
const std::string k300(300, 'x');

// The file mixes padded names and values, empty and whitespace-only values, a line with no "=",
// one key written twice in different case, and a header followed by text.
TEST(CIniManager, ReadsValuesLikeTheProfileFunctions)
{
    TempFolder dir;
    std::string path = dir.Write("t.ini",
        "; a comment\n"
        "[Options]\n"
        "  Spaced =   some value  \n"
        "Empty=\n"
        "Blank=    \n"
        "Long=" + k300 + "\n"
        "Path=C:\\a=b\n"
        "Bare\n"
        "Twice=first\n"
        "twice=second\n"
        "[Other] trailing text\n"
        "Key=other\n");
    CIniManager ini(path);

    // When def is empty the one-argument GetSetting runs, so the no-default path is checked apart
    // from an explicit default. Empty and blank values both fall back to a given default, a bare
    // line without "=" is no key, and of two keys that match without regard to case the first one
    // wins.
    struct Case { const char* section; const char* key; std::optional<std::string> def; std::string expected; } cases[] = {
        {"Options", "Spaced", {}, "some value"},
        {"OPTIONS", "spaced", {}, "some value"},  // names match without regard to case
        {"Options", "Empty", "dflt", "dflt"},
        {"Options", "Blank", "dflt", "dflt"},
        {"Options", "Empty", {}, ""},
        {"Options", "Long", {}, std::string(254, 'x')},
        {"Options", "Path", {}, "C:\\a=b"},         // the value is the text after the first "="
        {"Options", "Bare", "d", "d"},
        {"Options", "Twice", {}, "first"},
        {"Other", "Key", {}, "other"},
        {"Options", "Missing", {}, ""},
        {"Options", "Missing", "5", "5"},
        {"Nowhere", "Key", "7", "7"},
        {"Options", "Key", {}, ""},                   // keys belong to their own section only
    };
    for (const auto& c : cases) {
        std::string got = c.def ? ini.GetSetting(c.section, c.key, *c.def) : ini.GetSetting(c.section, c.key);
        EXPECT_EQ(got, c.expected) << c.section << "/" << c.key;
    }

    // A file that does not exist reads like an empty one: GetSetting returns the default, or an
    // empty string when none is given, and does not throw.
    CIniManager missing(dir.File("none.ini"));
    EXPECT_EQ(missing.GetSetting("Options", "Spaced"), "");
    EXPECT_EQ(missing.GetSetting("Options", "Spaced", "d"), "d");
}

// Every yes word reads true even with default false, and every other word reads false even with
// default true, so text that is present but not on the yes list ("2", "truee") gives false rather
// than the default. Only a missing key or an empty value yields the default.
TEST(CIniManager, TrueFalseWordLists)
{
    TempFolder dir;
    std::string file = "[S]\n";
    const char* yes[] = {"YES", "yes", "Y", "y", "TRUE", "true", "T", "t", "ON", "on", "1", "-1"};
    const char* no[] = {"NO", "n", "False", "F", "off", "0", "maybe", "2", "truee"};
    int i = 0;
    // Keys are named y0, y1 and so on, and n0, n1 and so on, after their list position, so a
    // failed check can print the word under test.
    for (const char* v : yes) file += "y" + std::to_string(i++) + "=" + v + "\n";
    i = 0;
    for (const char* v : no) file += "n" + std::to_string(i++) + "=" + v + "\n";
    file += "empty=\n";
    CIniManager ini(dir.Write("t.ini", file));

    for (i = 0; i < static_cast<int>(std::size(yes)); ++i)
        EXPECT_TRUE(ini.GetTrueFalseSetting("S", "y" + std::to_string(i), false)) << yes[i];
    for (i = 0; i < static_cast<int>(std::size(no)); ++i)
        EXPECT_FALSE(ini.GetTrueFalseSetting("S", "n" + std::to_string(i), true)) << no[i];
    EXPECT_TRUE(ini.GetTrueFalseSetting("S", "missing", true));
    EXPECT_FALSE(ini.GetTrueFalseSetting("S", "missing"));
    EXPECT_TRUE(ini.GetTrueFalseSetting("S", "empty", true));
}

// GetSectionEntries returns the section's key/value pairs in file order along with their count.
// Comment and blank lines are skipped, and a key with an empty value comes back as "True".
TEST(CIniManager, SectionEntriesAndSectionScan)
{
    TempFolder dir;
    CIniManager ini(dir.Write("t.ini",
        "[Gamblers]\n"
        "Ann=Ann\n"
        "; not a gambler\n"
        "Bob=\n"
        "\n"
        "[Options] ; a comment after the name\n"
        "[Broken] text\n"
        "[Empty]\n"));

    // Three stale entries go in and two come out, which shows the vector is replaced rather than
    // appended to.
    std::vector<std::pair<std::string, std::string>> entries{{"old", "old"}, {"old2", "old2"}, {"old3", "old3"}};
    ASSERT_EQ(ini.GetSectionEntries("gamblers", entries), 2);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (std::pair<std::string, std::string>{"Ann", "Ann"}));
    EXPECT_EQ(entries[1], (std::pair<std::string, std::string>{"Bob", "True"}));

    // An empty or absent section returns 0 and leaves the vector as it was, whereas a section with
    // entries replaces its contents.
    std::vector<std::pair<std::string, std::string>> kept{{"k", "v"}};
    EXPECT_EQ(ini.GetSectionEntries("Empty", kept), 0);
    EXPECT_EQ(ini.GetSectionEntries("Missing", kept), 0);
    EXPECT_EQ(kept.size(), 1u);

    // SectExist matches header names without regard to case. A comment after the "]" still leaves
    // a valid header, and a mere prefix of a name is no match.
    EXPECT_TRUE(ini.SectExist("Options"));
    EXPECT_TRUE(ini.SectExist("oPtIoNs"));
    EXPECT_TRUE(ini.SectExist("GAMBLERS"));
    EXPECT_FALSE(ini.SectExist("Broken"));  // text after the "]" names no section
    EXPECT_FALSE(ini.SectExist("Gambler"));

    // Unlike GetSetting, SectExist on a missing file throws std::runtime_error, and the message
    // names the file and says "not found". ADD_FAILURE fails the test if nothing is thrown.
    CIniManager missing(dir.File("none.ini"));
    try {
        missing.SectExist("Options");
        ADD_FAILURE() << "a missing file must be an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("not found"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("none.ini"), std::string::npos) << e.what();
    }
}

// StripComment drops everything from the first ";" on and trims the whitespace around what is
// left, so "a;b;c" gives "a" and "  ;x" gives an empty string.
TEST(CIniManager, StripComment)
{
    struct Case { const char* in; const char* out; } cases[] = {
        {"; all comment", ""}, {"[Options] ; note", "[Options]"}, {"  key=value  ", "key=value"},
        {"plain", "plain"}, {"", ""}, {"  ;x", ""}, {"a;b;c", "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CIniManager::StripComment(c.in), c.out) << c.in;
}

// Edits rewrite only the lines they touch. The matched key drops the spaces around "=", a new key
// goes after the last entry of its section ahead of any blank line, a new section is appended at
// the end, and comments and blank lines survive.
TEST(CIniManager, WritesInPlaceKeepingEverythingElse)
{
    TempFolder dir;
    std::string path = dir.Write("t.ini",
        "; settings\n"
        "[Options]\n"
        "NumDecks = 2 \n"
        "; deal speed below\n"
        "DealSpeed=Fast\n"
        "\n"
        "[House Rules]\n"
        "SplitBase=1\n");
    CIniManager ini(path);

    ini.SaveSetting("options", "numdecks", 6);             // in place, the file's spelling kept
    ini.SaveSetting("Options", "TableMin", "5");           // new key at the end of its section
    ini.SaveSetting("CurrentGambler", "CurrentGambler", "Ann");  // new section at the end
    // SaveSetting with a bool writes "True" or "False", whereas SaveTrueFalseSetting writes upper
    // case (see the round-trip test).
    ini.SaveSetting("House Rules", "HitSoft17", true);
    // Deleting DealSpeed removes only its own line; the comment above it stays and now sits right
    // before TableMin.
    ini.DeleteSetting("Options", "DealSpeed");
    EXPECT_EQ(dir.Read("t.ini"),
        "; settings\n"
        "[Options]\n"
        "NumDecks=6\n"
        "; deal speed below\n"
        "TableMin=5\n"
        "\n"
        "[House Rules]\n"
        "SplitBase=1\n"
        "HitSoft17=True\n"
        "[CurrentGambler]\n"
        "CurrentGambler=Ann\n");

    // DeleteSection finds the header without regard to case and removes it together with every
    // line up to the next header, here its two keys. Deleting a key or section that is not there
    // leaves the bytes unchanged.
    ini.DeleteSection("house rules");
    ini.DeleteSetting("Options", "NotThere");
    ini.DeleteSection("NotThere");
    EXPECT_EQ(dir.Read("t.ini"),
        "; settings\n"
        "[Options]\n"
        "NumDecks=6\n"
        "; deal speed below\n"
        "TableMin=5\n"
        "\n"
        "[CurrentGambler]\n"
        "CurrentGambler=Ann\n");

    // A delete on a missing file makes no file.
    CIniManager none(dir.File("none.ini"));
    none.DeleteSetting("A", "B");
    none.DeleteSection("A");
    EXPECT_FALSE(fs::exists(dir.File("none.ini")));
}

// Every Save overload writes text that another manager reads back: integers and 64-bit integers in
// decimal, Currency as "1234.5", bool as True/False, SaveTrueFalseSetting as TRUE/FALSE, and
// non-ASCII text in UTF-8.
TEST(CIniManager, RoundTripOfEveryKindOfValue)
{
    TempFolder dir;
    CIniManager ini(dir.File("new.dat"));
    ini.SaveSetting("S", "Text", "Tavlora BlackJack");
    ini.SaveSetting("S", "Name", "José Müller");
    ini.SaveSetting("S", "Whole", 42);
    ini.SaveSetting("S", "Negative", std::int64_t{-7});
    ini.SaveSetting("S", "Money", Currency::Parse("1234.5"));
    ini.SaveSetting("S", "Yes", true);
    ini.SaveSetting("S", "No", false);
    ini.SaveTrueFalseSetting("S", "Flag", true);
    ini.SaveTrueFalseSetting("S", "Off", false);
    // SaveSettings writes a list into one section. A key given twice ends with its last value in
    // the place of its first, so the section reads A=3 then B=2.
    ini.SaveSettings("T", {{"A", "1"}, {"B", "2"}, {"A", "3"}});

    CIniManager other(dir.File("new.dat"));  // a second object sees every write at once
    EXPECT_EQ(other.GetSetting("S", "Text"), "Tavlora BlackJack");
    EXPECT_EQ(other.GetSetting("s", "NAME"), "José Müller");
    EXPECT_EQ(other.GetSetting("S", "Whole"), "42");
    EXPECT_EQ(other.GetSetting("S", "Negative"), "-7");
    EXPECT_EQ(other.GetSetting("S", "Money"), "1234.5");
    EXPECT_EQ(other.GetSetting("S", "Yes"), "True");
    EXPECT_EQ(other.GetSetting("S", "No"), "False");
    EXPECT_EQ(other.GetSetting("S", "Flag"), "TRUE");
    EXPECT_TRUE(other.GetTrueFalseSetting("S", "Flag"));
    EXPECT_FALSE(other.GetTrueFalseSetting("S", "Off", true));
    EXPECT_EQ(dir.Read("new.dat").substr(dir.Read("new.dat").find("[T]")), "[T]\nA=3\nB=2\n");

    // A write through the second manager is read back at once by the first.
    other.SaveSetting("S", "Whole", 43);
    EXPECT_EQ(ini.GetSetting("S", "Whole"), "43");
}

// A line whose bytes are not UTF-8 is read as Windows-1252 and returned as UTF-8. Saving keeps the
// CRLF line ends, gives the new key CRLF as well, and writes that old line back in UTF-8.
TEST(CIniManager, ReadsAndEditsAFileBroughtFromWindows)
{
    TempFolder dir;
    // Windows-1252 bytes and CRLF line ends, as a file brought from Windows holds them.
    std::string path = dir.Write("Jos\xC3\xA9.GAM",
        "; gambler file\r\n"
        "\r\n"
        "[Gambler]\r\n"
        "Name=Jos\xE9\r\n"
        "CurrentBalance=1000\r\n"
        "CurrentStake=100\r\n"
        "\r\n"
        "; end\r\n");
    CIniManager ini(path);
    EXPECT_EQ(ini.GetSetting("Gambler", "Name"), "José");

    ini.SaveSetting("Gambler", "CurrentBalance", Currency::Parse("950.5"));
    ini.SaveSetting("Gambler", "Hands", 1);
    EXPECT_EQ(dir.Read("José.GAM"),
        "; gambler file\r\n"
        "\r\n"
        "[Gambler]\r\n"
        "Name=José\r\n"
        "CurrentBalance=950.5\r\n"
        "CurrentStake=100\r\n"
        "Hands=1\r\n"
        "\r\n"
        "; end\r\n");
    EXPECT_EQ(ini.GetSetting("Gambler", "Name"), "José");

    // Names fold their case across the letters of Windows-1252 too.
    CIniManager names(dir.Write("n.ini", "[Gamblers]\nJOS\xC9=x\n"));
    EXPECT_EQ(names.GetSetting("Gamblers", "josé"), "x");
}

// A leading UTF-8 byte order mark is kept on rewrite. A file mixing UTF-8 and Windows-1252 lines
// reads each line in its own encoding, and after a save every line is UTF-8.
TEST(CIniManager, ByteOrderMarkAndMixedLinesAreKept)
{
    TempFolder dir;
    std::string path = dir.Write("b.ini", "\xEF\xBB\xBF[S]\nA=Zoë\nB=Ren\xE9\n");
    CIniManager ini(path);
    EXPECT_EQ(ini.GetSetting("S", "A"), "Zoë");
    EXPECT_EQ(ini.GetSetting("S", "B"), "René");  // the one old line reads as Windows-1252
    ini.SaveSetting("S", "C", "1");
    EXPECT_EQ(dir.Read("b.ini"), "\xEF\xBB\xBF[S]\nA=Zoë\nB=René\nC=1\n");

    // A last line without its line end gets one before anything is added.
    std::string bare = dir.Write("e.ini", "[S]\r\nA=1");
    // A temporary manager is enough, since the write reaches the file before it goes. The line end
    // added to the bare last line is CRLF, matching the file's other line.
    CIniManager(bare).SaveSetting("S", "B", "2");
    EXPECT_EQ(dir.Read("e.ini"), "[S]\r\nA=1\r\nB=2\r\n");
}

// Five failures are expected, in call order: the read-only file's save and its section delete, the
// missing folder, a key holding "=", and a value holding a line break. None of the calls throws,
// and the refused writes change nothing on disk.
TEST(CIniManager, FailedWritesAreReportedAndNeverThrow)
{
    TempFolder dir;
    RecordingSink sink;

    std::string ro = dir.Write("ro.dat", "[S]\nA=1\n");
    fs::permissions(ro, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    CIniManager readOnly(ro, &sink);
    EXPECT_NO_THROW(readOnly.SaveSetting("S", "A", "2"));
    EXPECT_NO_THROW(readOnly.DeleteSection("S"));
    EXPECT_EQ(dir.Read("ro.dat"), "[S]\nA=1\n");
    EXPECT_EQ(readOnly.GetSetting("S", "A"), "1");

    // The folder is not created; the reason names the missing folder instead.
    CIniManager noFolder(dir.File("missing/TVL.DAT"), &sink);
    EXPECT_NO_THROW(noFolder.SaveSetting("Options", "NumDecks", 2));

    CIniManager badKey(dir.File("k.dat"), &sink);
    // Both saves are refused before any file is made, as the exists check below confirms. The
    // first reason quotes the key "A=B".
    EXPECT_NO_THROW(badKey.SaveSetting("Gamblers", "A=B", "A=B"));
    EXPECT_NO_THROW(badKey.SaveSetting("S", "Key", "two\nlines"));
    EXPECT_FALSE(fs::exists(dir.File("k.dat")));

    ASSERT_EQ(sink.failures.size(), 5u);
    EXPECT_EQ(sink.failures[0].first, ro);
    EXPECT_EQ(sink.failures[0].second, "The file is read-only.");
    EXPECT_EQ(sink.failures[2].first, dir.File("missing/TVL.DAT"));
    EXPECT_EQ(sink.failures[2].second, "The folder does not exist.");
    EXPECT_NE(sink.failures[3].second.find("A=B"), std::string::npos);

    // No temporary file is left behind by a refused write.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);

    // Without a sink a failure is silent.
    CIniManager quiet(dir.File("missing/x.dat"));
    EXPECT_NO_THROW(quiet.SaveSetting("S", "A", "1"));
}

// WriteFailureReporter shows one informing dialog per file, however many writes fail on it. Three
// failed saves to a.GAM and one to TVL.DAT give two boxes, and each box is also logged under
// "inform Attention: ".
TEST(CIniManager, ReporterShowsOneBoxPerFile)
{
    FakeTable t;
    TempFolder dir;
    WriteFailureReporter reporter(*t.game.ports.Dialog);
    CIniManager a(dir.File("gone/a.GAM"), &reporter);
    CIniManager b(dir.File("gone/TVL.DAT"), &reporter);
    for (int i = 0; i < 3; ++i) a.SaveSetting("Gambler", "Hands", i);
    b.SaveSetting("Options", "NumDecks", 2);
    a.DeleteSetting("Gambler", "Hands");  // a missing file has nothing to delete: no failure

    ASSERT_EQ(t.dialogs.informed.size(), 2u);
    EXPECT_EQ(t.dialogs.informed[0], WriteFailureReporter::MessageText(dir.File("gone/a.GAM"), "The folder does not exist."));
    EXPECT_NE(t.dialogs.informed[1].find("TVL.DAT"), std::string::npos);
    EXPECT_EQ(t.log.With("inform Attention: ").size(), 2u);
}

} // namespace

// Needs permission to mount and is skipped otherwise. A small tmpfs gets a gambler file and is
// then remounted read-only. Both saving to the existing Ann.GAM and creating TVL.DAT must then
// fail, with the read-only mount named as the reason.
TEST(CIniManager, AReadOnlyMountIsNamedAsTheCause)
{
    TempFolder dir;
    const std::string mnt = dir.File("ro");
    fs::create_directory(mnt);
    if (::mount("none", mnt.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "no file system can be mounted here";
    // Detaches the mount when the test leaves, even when a failed ASSERT ends it early.
    struct Unmount {
        std::string path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{mnt};
    { std::ofstream(mnt + "/Ann.GAM") << "[Gambler]\nName=Ann\n"; }
    ::chmod(mnt.c_str(), 0555);
    ASSERT_EQ(::mount("none", mnt.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
    for (const char* name : {"Ann.GAM", "TVL.DAT"}) {
        SCOPED_TRACE(name);
        RecordingSink sink;
        CIniManager ini(mnt + "/" + name, &sink);
        ini.SaveSetting("Gambler", "Hands", 1);
        ASSERT_EQ(sink.failures.size(), 1u);
        EXPECT_EQ(sink.failures[0].second, "The disk (file system) is mounted read-only.");
    }
}

TEST(CIniManager, NamesMatchWithoutRegardToCaseInEveryScript)
{
    struct Case { const char* a; const char* b; bool same; } cases[] = {
        {"ŁUKASZ", "łukasz", true},   {"ŻÓŁĆ", "żółć", true},        {"ĘĄŚŃŹ", "ęąśńź", true},
        {"ΣΩΚΡΆΤΗΣ", "σωκράτης", true}, {"ΆΈΉΊΌΎΏ", "άέήίόύώ", true}, {"µ", "Μ", true},
        {"ОЛЬГА", "ольга", true},     {"ЁЖИК", "ёжик", true},       {"ЇЖАК Ґ", "їжак ґ", true},
        {"ĞÜŞÖÇ", "ğüşöç", true},     {"ẞ", "ß", true},             {"Ǆ", "ǆ", true},
        {"José", "JOSÉ", true},       {"Ann", "ANN", true},
        {"ß", "ss", false},           {"İ", "i", false},            {"Ł", "L", false},
        {"ольга", "oльга", false},  // a Latin o in front
        {"Σ", "Ξ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileText::EqualsNoCase(c.a, c.b), c.same) << c.a << " / " << c.b;

    // ToUpper maps one code point to one code point. ß comes back unchanged while the other
    // letters become capitals.
    std::string upper;
    for (const char* typed : {"ł", "ж", "ω", "ß", "é"}) {
        std::size_t i = 0;
        ProfileText::AppendUtf8(upper, ProfileText::ToUpper(ProfileText::NextCodePoint(typed, i)));
    }
    EXPECT_EQ(upper, "ŁЖΩßÉ");

    // A section or key found whatever the case of its letters.
    TempFolder dir;
    // The same folding holds for section and key names read from a file.
    CIniManager ini(dir.Write("t.ini", "[Гравці]\nŁucja=1\n"));
    EXPECT_EQ(ini.GetSetting("ГРАВЦІ", "ŁUCJA"), "1");
}
