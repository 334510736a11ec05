#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "core/training/StrategyCodes.h"
#include "core/training/StrategyFiles.h"
#include "support/Fakes.h"

namespace {

const std::string kFolder = std::string(TAV_DATA_DIR) + "/strategies/";
const std::string kStands = "4-8 decks, dealer stands on soft 17, double after split, late surrender.TVR";
const std::string kHits = "4-8 decks, dealer hits soft 17, double after split, late surrender.TVR";

// Cell of a hand: row by the table's captions, column by the up card (2..10, 11 for an Ace).
int Cell(int row, int up) { return (row - 1) * 10 + (up == 11 ? 10 : up - 1); }

TEST(ReadyStrategies, EveryCellHoldsACodeOfItsTable)
{
    const std::set<std::string> hard{"S", "H", "Dh", "Ds", "Rh", "Rs"}, soft{"S", "H", "Dh", "Ds"},
        pair{"S", "H", "Dh", "Ds", "Ph", "Ps", "Rp"};
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        ++files;
        FakeTable t;
        ASSERT_EQ(LoadStrategy(t.game, entry.path().string()), std::nullopt);
        for (int i = 1; i <= 100; ++i) {
            const auto c = static_cast<std::size_t>(i);
            EXPECT_TRUE(hard.count(t.game.Training.HardStrategy[c].Text())) << entry.path() << " hard " << i;
            EXPECT_TRUE(soft.count(t.game.Training.SoftStrategy[c].Text())) << entry.path() << " soft " << i;
            EXPECT_TRUE(pair.count(t.game.Training.PairStrategy[c].Text())) << entry.path() << " pairs " << i;
        }
        // The file holds every key itself, none left to the default.
        const std::string text = [&] {
            std::ifstream in(entry.path(), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        EXPECT_NE(text.find("\n100="), std::string::npos);
    }
    EXPECT_GE(files, 2);
}

TEST(ReadyStrategies, KnownPlaysOfTheMultiDeckCharts)
{
    struct Case { StrategyTable table; int row; int up; const char* stands; const char* hits; } cases[] = {
        {StrategyTable::Hard, 2, 10, "Rh", "Rh"},  // 16 v 10
        {StrategyTable::Hard, 2, 9, "Rh", "Rh"},   // 16 v 9
        {StrategyTable::Hard, 3, 10, "Rh", "Rh"},  // 15 v 10
        {StrategyTable::Hard, 3, 11, "H", "Rh"},   // 15 v A
        {StrategyTable::Hard, 6, 2, "H", "H"},     // 12 v 2
        {StrategyTable::Hard, 6, 4, "S", "S"},     // 12 v 4
        {StrategyTable::Hard, 7, 10, "Dh", "Dh"},  // 11 v 10
        {StrategyTable::Hard, 7, 11, "H", "Dh"},   // 11 v A
        {StrategyTable::Hard, 9, 2, "H", "H"},     // 9 v 2
        {StrategyTable::Hard, 9, 3, "Dh", "Dh"},   // 9 v 3
        {StrategyTable::Hard, 1, 11, "S", "S"},    // 17 v A: one row stands for 17 to 21
        {StrategyTable::Soft, 5, 2, "S", "Ds"},    // A7 v 2
        {StrategyTable::Soft, 5, 3, "Ds", "Ds"},   // A7 v 3
        {StrategyTable::Soft, 5, 9, "H", "H"},     // A7 v 9
        {StrategyTable::Soft, 4, 6, "S", "Ds"},    // A8 v 6
        {StrategyTable::Soft, 9, 4, "H", "H"},     // A3 v 4
        {StrategyTable::Soft, 9, 5, "Dh", "Dh"},   // A3 v 5
        {StrategyTable::Pair, 1, 11, "Ph", "Ph"},  // AA v A
        {StrategyTable::Pair, 2, 6, "S", "S"},     // TT v 6
        {StrategyTable::Pair, 3, 7, "S", "S"},     // 99 v 7
        {StrategyTable::Pair, 3, 8, "Ps", "Ps"},   // 99 v 8
        {StrategyTable::Pair, 4, 10, "Ph", "Ph"},  // 88 v 10
        {StrategyTable::Pair, 4, 11, "Ph", "Rp"},  // 88 v A: surrender, else split, where the dealer hits soft 17
        {StrategyTable::Pair, 7, 9, "Dh", "Dh"},   // 55 v 9
        {StrategyTable::Pair, 8, 5, "Ph", "Ph"},   // 44 v 5
        {StrategyTable::Pair, 6, 2, "Ph", "Ph"},   // 66 v 2
        {StrategyTable::Pair, 10, 8, "H", "H"},    // 22 v 8
    };
    FakeTable s, h;
    ASSERT_EQ(LoadStrategy(s.game, kFolder + kStands), std::nullopt);
    ASSERT_EQ(LoadStrategy(h.game, kFolder + kHits), std::nullopt);
    for (const auto& c : cases) {
        const auto cell = static_cast<std::size_t>(Cell(c.row, c.up));
        EXPECT_EQ(StrategyCells(s.game, c.table)[cell].Text(), c.stands) << int(c.table) << " row " << c.row << " v " << c.up;
        EXPECT_EQ(StrategyCells(h.game, c.table)[cell].Text(), c.hits) << int(c.table) << " row " << c.row << " v " << c.up;
    }
}

} // namespace
