#include <gtest/gtest.h>

#include <filesystem>

#include "core/chips/Gambler.h"
#include "core/settings/GameOptions.h"
#include "core/shell/theGame.h"
#include "support/TempFolder.h"

namespace {

TEST(theGame, FileNameFromPath)
{
    struct Case { std::string in; std::string out; } cases[] = {
        {"C:\\Strategies\\Basic.TVR", "Basic.TVR"},
        {"/home/ann/Hi-Lo.TVK", "Hi-Lo.TVK"},
        {"a/b\\c.TVK", "c.TVK"},
        {"C:\\Strategies\\", ""},
        {"Basic.TVR", "Basic.TVR"},
        {"\\Basic.TVR", "\\Basic.TVR"},  // a separator in the first position does not count
        {"/Basic.TVR", "/Basic.TVR"},
        {"C:\\x\\Basic.TVR   ", "Basic.TVR"},
        {std::string("C:\\x\\Basic.TVR\0", 15), "Basic.TVR"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileNameFromPath(c.in), c.out) << c.in;
}

TEST(theGame, FileExistsOnlyForRegularFiles)
{
    TempFolder dir;
    std::string file = dir.Write("Ann.GAM", "[Gambler]\n");
    std::filesystem::create_directory(dir.File("Folder.GAM"));
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(dir.File("Folder.GAM")));
    EXPECT_FALSE(FileExists(dir.File("Bob.GAM")));
    EXPECT_FALSE(FileExists(dir.File("Ann.GAM/x")));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists("   "));
}

TEST(theGame, FormatDecimal)
{
    struct Case { double value; int decimals; const char* out; } cases[] = {
        {0, 2, "0"}, {0, 0, "0"}, {0.5, 2, "0.50"}, {-0.25, 2, "-0.25"}, {3, 0, "3"},
        {3.14159, 2, "3.14"}, {2.675, 2, "2.68"}, {1.005, 2, "1.01"}, {99.996, 2, "100.00"},
        {12.5, 0, "13"}, {-12.5, 0, "-13"}, {0.3, 0, "0"}, {0.004, 2, "0.00"}, {-0.004, 2, "0.00"},
        {0.75, 1, "0.8"}, {1234567.891, 1, "1234567.9"}, {-3.5, 1, "-3.5"}, {0.04567, 4, "0.0457"},
        {0.17, 2, "0.17"}, {-0.35, 2, "-0.35"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDecimal(c.value, c.decimals), c.out) << c.value << " with " << c.decimals;
}

TEST(theGame, NumericKeyFilter)
{
    struct Case { int key; const char* text; int selStart, selLength; bool decimals; std::optional<int> max; int out; } cases[] = {
        {'-', "", 0, 0, false, {}, '-'},
        {'-', "5", 1, 0, false, {}, 0},        // a sign after a digit
        {'+', "5", 0, 0, false, {}, '+'},      // the caret at the start
        {'.', "12", 2, 0, false, {}, 0},
        {'.', "12", 2, 0, true, {}, '.'},
        {'.', "1.2", 3, 0, true, {}, 0},
        {'7', "123", 3, 0, false, {}, '7'},
        {'7', "1.2", 3, 0, true, 2, '7'},
        {'7', "1.23", 4, 0, true, 2, 0},       // no third decimal
        {'7', "1.23", 0, 4, true, 2, '7'},     // the whole text selected is replaced
        {'7', "1.23", 4, 0, true, {}, '7'},
        {'0', "", 0, 0, true, 0, '0'},
        {KeyBackspace, "1.23", 4, 0, true, 2, KeyBackspace},
        {KeyPaste, "abc", 1, 0, false, {}, KeyPaste},
        {'a', "", 0, 0, true, {}, 0}, {' ', "1", 1, 0, false, {}, 0}, {13, "1", 1, 0, false, {}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumericKeyFilter(c.key, c.text, c.selStart, c.selLength, c.decimals, c.max), c.out)
            << static_cast<char>(c.key) << " into \"" << c.text << "\"";
}

// What a name box shows after the keys are typed into it one by one.
std::string typeName(const std::u32string& keys)
{
    std::string text;
    for (char32_t k : keys) {
        int out = NameKeyFilter(static_cast<int>(k), text, static_cast<int>(text.size()), 0);
        if (out == 0) continue;
        std::u32string one(1, static_cast<char32_t>(out));
        text += std::string(one.begin(), one.end());  // ASCII keys only in this helper
    }
    return text;
}

TEST(theGame, NameKeyFilter)
{
    EXPECT_EQ(typeName(U"john smith"), "John Smith");
    EXPECT_EQ(typeName(U"  ann lee"), "Ann Lee");  // leading spaces are dropped

    struct Case { int key; const char* text; int selStart, selLength; int out; } cases[] = {
        {'a', "", 0, 0, 'A'}, {' ', "", 0, 0, 0}, {'1', "", 0, 0, '1'},
        {'b', "Jo", 2, 0, 'b'}, {'s', "John ", 5, 0, 'S'}, {'x', "John", 0, 4, 'X'}, {'x', "John", 0, 0, 'x'},
        {0xE9, "", 0, 0, 0xC9}, {0xFF, "Ann ", 4, 0, 0x178}, {KeyBackspace, "", 0, 0, KeyBackspace},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameKeyFilter(c.key, c.text, c.selStart, c.selLength), c.out) << c.key << " into \"" << c.text << "\"";
}

TEST(theGame, SelectListEntry)
{
    std::vector<std::string> list{"Slow", "Normal", "Fast", "Normal"};
    EXPECT_EQ(SelectListEntry(list, "Normal"), 1);
    EXPECT_EQ(SelectListEntry(list, "Fast"), 2);
    EXPECT_EQ(SelectListEntry(list, "fast"), -1);  // letter case counts
    EXPECT_EQ(SelectListEntry(list, ""), -1);
    EXPECT_EQ(SelectListEntry({}, "Slow"), -1);
}

} // namespace

namespace {

// Types the keys one by one at the end of the box ('\b' is Backspace).
std::string typeInto(AmountBoxFilter& box, const std::string& keys)
{
    std::string text;
    for (char k : keys) {
        const int code = k == '\b' ? KeyBackspace : k;
        const int put = box.Key(code, text, static_cast<int>(text.size()), 0);
        if (put == KeyBackspace) {
            if (!text.empty()) text.pop_back();
        } else if (put != 0) {
            text += static_cast<char>(put);
        }
    }
    return text;
}

} // namespace

TEST(theGame, TypedAmountsMeanWhatWasTyped)
{
    enum Box { Cents, Whole };
    struct Case {
        Box box;
        char system;       // the system's decimal separator
        const char* keys;
        const char* text;  // what the box then holds
        const char* note;  // what it says beside it
    } cases[] = {
        {Cents, '.', "150.50", "150.50", ""},
        {Cents, ',', "150,50", "150,50", ""},
        {Cents, ',', "150.50", "150.50", ""},
        {Cents, '.', "150,50", "150", AmountBoxFilter::PointNote},
        {Cents, '.', "20,5", "20", AmountBoxFilter::PointNote},
        {Cents, ',', "20,5", "20,5", ""},
        {Cents, '.', "1.234", "1.23", AmountBoxFilter::TwoDecimalsNote},
        {Cents, '.', "1.2.3", "1.2", AmountBoxFilter::OneSeparatorNote},
        {Cents, '.', "150,\b", "150", ""},  // Backspace takes the refused separator away, not the 0
        {Cents, '.', "150,\b\b", "15", ""},
        {Whole, '.', "12,5", "12", AmountBoxFilter::WholeUnitsNote},
        {Whole, ',', "12,5", "12", AmountBoxFilter::WholeUnitsNote},
        {Whole, '.', "5000.5", "5000", AmountBoxFilter::WholeUnitsNote},
        {Whole, '.', "5000.\b0", "50000", ""},
        {Whole, '.', "-25", "-25", ""},
        {Whole, '.', "2x5", "25", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " / " + c.system);
        AmountBoxFilter box = c.box == Whole ? AmountBoxFilter::WholeUnits() : AmountBoxFilter::Cents(c.system);
        EXPECT_EQ(typeInto(box, c.keys), c.text);
        EXPECT_EQ(box.Note(), c.note);
    }
}

TEST(theGame, TypedAmountsAreTakenWithTheirDecimals)
{
    struct Case { const char* balance; const char* stake; char system; const char* message; const char* balanceIs; const char* stakeIs; } cases[] = {
        {"150.50", "20.5", '.', "", "150.5", "20.5"},
        {"150,50", "20,5", ',', "", "150.5", "20.5"},
        {"150.50", "20,5", ',', "", "150.5", "20.5"},
        {"150,50", "20", '.', "The Bank Balance must be an amount of money, such as 1000.", "", ""},
        {"1,000", "20", '.', "The Bank Balance must be an amount of money, such as 1000.", "", ""},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.balance) + " / " + c.stake);
        GamblerEntryCheck r = CheckGamblerEntry("Ann", c.balance, c.stake, GamblerEditMode::New, dir.Str(), c.system);
        EXPECT_EQ(r.Message, c.message);
        if (r.Ok()) {
            EXPECT_EQ(r.Entry.Balance, Currency::Parse(c.balanceIs));
            EXPECT_EQ(r.Entry.Stake, Currency::Parse(c.stakeIs));
        }
    }
    // Pasted limits with a separator are refused, never read as 125 or 12.
    EXPECT_EQ(CheckOptionsDialog("12,5", "100"), "The Table Minimum must be in whole units only.");
    EXPECT_EQ(CheckOptionsDialog("10", "5000.5"), "The Table Maximum must be in whole units only.");
    EXPECT_EQ(CheckOptionsDialog("10", "5000"), "");
}
