#include <gtest/gtest.h>

#include "core/rules/HandClass.h"
#include "core/training/TrainingHistory.h"

namespace {

TEST(TrainingHistory, ADrillAnswerIsKeptWithItsModeClassCardsAndTime)
{
    struct Case {
        DrillStyle style;
        DrillHand hand;
        PlayerAction answer;
        std::optional<PlayerAction> expected;
        bool right;
        const char* mode;
        const char* handClass;
        char letter;
        const char* rightPlay;
    };
    using A = PlayerAction;
    const Case cases[] = {
        {DrillStyle::Ordered, {2, 1, 1}, A::Stand, A::Hit, false, "Ordered", "S13v1", 'S', "H"},
        {DrillStyle::Random, {10, 6, 10}, A::Surrender, A::Surrender, true, "Random", "H16v10", 'R', "R"},
        {DrillStyle::AllHands, {8, 8, 10}, A::Split, A::Split, true, "All hands", "P8v10", 'P', "P"},
        {DrillStyle::WeakSpots, {5, 6, 7}, A::Double, std::nullopt, false, "Weak spots", "H11v7", 'D', ""},
    };
    for (const Case& c : cases) {
        const DrillRecord r = DrillRecordOf(c.style, c.hand, c.answer, c.expected, c.right, 1234);
        EXPECT_EQ(r.Mode, c.mode);
        EXPECT_EQ(r.HandClass, c.handClass);
        EXPECT_EQ(r.First, c.hand.First);
        EXPECT_EQ(r.Second, c.hand.Second);
        EXPECT_EQ(r.Up, c.hand.Up);
        EXPECT_EQ(r.Answer, c.letter);
        EXPECT_EQ(r.RightPlay, c.rightPlay);
        EXPECT_EQ(r.Right, c.right);
        EXPECT_EQ(r.Milliseconds, 1234);
    }
    EXPECT_EQ(DrillRecordOf(DrillStyle::Ordered, {2, 3, 4}, A::Hit, A::Hit, true, -5).Milliseconds, 0);
}

} // namespace
