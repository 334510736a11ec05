#include "core/shell/CommandLine.h"

#include "Version.h"

std::optional<CommandLineAnswer> AnswerCommandLine(const std::vector<std::string>& args)
{
    for (const auto& a : args) {
        if (a == "--version" || a == "-v")
            return CommandLineAnswer{std::string("Tavlora BlackJack ") + TAVLORA_VERSION_TEXT + "\n", 0};
        if (a == "--help" || a == "-h")
            return CommandLineAnswer{
                std::string("Usage: tavlora [--help | --version]\n"
                            "Tavlora BlackJack ") + TAVLORA_VERSION_TEXT + ": a one-seat blackjack table and trainer.\n"
                "\n"
                "  -h, --help     show this text and end\n"
                "  -v, --version  show the version and end\n"
                "\n"
                "Every setting is made in the game and kept in its settings file, TVL.DAT.\n"
                "TVL.DAT and the gambler files (*.GAM) are kept beside the program when its\n"
                "folder can be written; an installed copy keeps them in the user's data folder\n"
                "(~/.local/share/Tavlora BlackJack). Ready strategies (*.TVR) and counting\n"
                "systems (*.TVK) come with the program, in share/tavlora/strategies and\n"
                "share/tavlora/counting under its installation prefix.\n",
                0};
    }
    return std::nullopt;
}
