#include <gtest/gtest.h>

#include "core/shared/Currency.h"
#include "core/shell/theGameShared.h"
#include "support/Fakes.h"

namespace {

TEST(ReportError, TextLayoutAndNumbers)
{
    struct Case { std::function<void()> fail; int number; const char* text; } cases[] = {
        {[] { throw CurrencyError("Currency overflow: the amount is too large."); }, 6, "An amount of money was too large to work with."},
        {[] { throw std::out_of_range("There is no card at position 9 of the shoe."); }, 9, "A card or hand the table needed was not there."},
        {[] { (void)std::vector<int>().at(3); }, 9, "A card or hand the table needed was not there."},
        {[] { throw std::invalid_argument("Not a number"); }, 13, "A value the table read was not in the form it expected."},
        {[] { (void)std::stoi("x"); }, 13, "A value the table read was not in the form it expected."},
        {[] { throw std::runtime_error("The shoe holds no cards to deal."); }, 5, "The table could not finish what it was doing."},
    };
    for (const auto& c : cases) {
        FakeTable t;
        try {
            c.fail();
        } catch (const std::exception& e) {
            ReportError(t.game, "frmMain.NewHand", e);
        }
        ASSERT_EQ(t.dialogs.informed.size(), 1u);
        EXPECT_EQ(t.dialogs.informed[0],
                  "Error # " + std::to_string(c.number) + "\n\n" + c.text + "\nThis error occurred in frmMain.NewHand.");
        EXPECT_TRUE(t.log.Contains("inform Attention: " + t.dialogs.informed[0]));
        // No library's internal text reaches the player.
        for (const char* inner : {"vector", "_M_", "stoi", "::"})
            EXPECT_EQ(t.dialogs.informed[0].find(inner), std::string::npos) << inner;
    }
}

TEST(WaitForAssistant, WaitsUntilHiddenButNeverForever)
{
    FakeTable t;
    t.agent.hideDelayPolls = 3;
    t.agent.Show();
    t.agent.Hide();
    WaitForAssistant(t.game);
    EXPECT_EQ(t.log.With("pause").size(), 3u);
    EXPECT_FALSE(t.agent.Visible());

    // A character that never hides: the wait gives up after its bound.
    FakeTable stuck;
    stuck.agent.Show();
    WaitForAssistant(stuck.game);
    EXPECT_EQ(stuck.log.With("pause").size(), 6000u);
}

} // namespace
