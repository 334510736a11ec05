#include <gtest/gtest.h>

#include <filesystem>

#include "core/training/CountingSystem.h"

namespace {

struct Ready {
    const char* file;
    std::int16_t start;
    std::array<std::int16_t, 11> values;  // [1] Ace .. [10] tens
};

// The values as each system's published description gives them.
const Ready kReady[] = {
    {"Hi-Lo.TVK", 0, {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1}},
    {"Hi-Opt I.TVK", 0, {0, 0, 0, 1, 1, 1, 1, 0, 0, 0, -1}},
    {"Hi-Opt II.TVK", 0, {0, 0, 1, 1, 2, 2, 1, 1, 0, 0, -2}},
    {"Omega II.TVK", 0, {0, 0, 1, 1, 2, 2, 2, 1, 0, -1, -2}},
    {"Zen Count.TVK", 0, {0, -1, 1, 1, 2, 2, 2, 1, 0, 0, -2}},
    {"KO 1 Deck.TVK", 0, {0, -1, 1, 1, 1, 1, 1, 1, 0, 0, -1}},
    {"KO 2 Decks.TVK", -4, {0, -1, 1, 1, 1, 1, 1, 1, 0, 0, -1}},
};

} // namespace

TEST(ReadyCountingFiles, HoldThePublishedValues)
{
    const std::filesystem::path folder = std::filesystem::path(TAVLORA_DATA_DIR) / "counting";
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        files += e.path().extension() == ".TVK";
    EXPECT_EQ(files, 7);
    for (const Ready& r : kReady) {
        const std::string path = (folder / r.file).string();
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        const CountingFileRead read = ReadCountingFile(path);
        EXPECT_TRUE(read.Clamped.empty()) << r.file;
        EXPECT_EQ(read.Values.StartCount, r.start) << r.file;
        EXPECT_EQ(read.Values.Values, r.values) << r.file;
        // A balanced count sums to 0 over a deck; KO sums to +4.
        int deck = 0;
        for (int v = 1; v <= 9; ++v) deck += 4 * r.values[static_cast<std::size_t>(v)];
        deck += 16 * r.values[10];
        EXPECT_EQ(deck, std::string(r.file).rfind("KO", 0) == 0 ? 4 : 0) << r.file;
    }
}
