#include <gtest/gtest.h>

#include "core/shell/CommandLine.h"

TEST(CommandLine, HelpAndVersionAnswerWithoutAWindow)
{
    struct Case { std::vector<std::string> args; const char* starts; } cases[] = {
        {{"--version"}, "Tavlora BlackJack 1."},
        {{"-v"}, "Tavlora BlackJack 1."},
        {{"--help"}, "Usage: tavlora [--help | --version]\n"},
        {{"-h"}, "Usage: tavlora"},
        {{"-platform", "offscreen", "--version"}, "Tavlora BlackJack 1."},
        {{"--help", "--version"}, "Usage: tavlora"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const auto a = AnswerCommandLine(c.args);
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->Text.rfind(c.starts, 0), 0u) << a->Text;
        EXPECT_EQ(a->Text.back(), '\n');
        EXPECT_EQ(a->ExitCode, 0);
    }
    // The version line is one line.
    EXPECT_EQ(AnswerCommandLine({"--version"})->Text.find('\n'), AnswerCommandLine({"--version"})->Text.size() - 1);
    EXPECT_NE(AnswerCommandLine({"--help"})->Text.find("Tavlora BlackJack"), std::string::npos);
}

TEST(CommandLine, OtherArgumentsStartTheGame)
{
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"-platform", "offscreen"},
                                                 {"--style", "Fusion"}, {"version"}, {"--versions"}})
        EXPECT_FALSE(AnswerCommandLine(args).has_value());
}
