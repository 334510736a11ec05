#pragma once
#include <optional>
#include <string>
#include <vector>

// What the program answers on its command line without opening a window.
struct CommandLineAnswer {
    std::string Text;   // for standard output
    int ExitCode = 0;
};

inline constexpr const char* kDesktopId = "org.tavlora.BlackJack";

// "--help"/"-h" and "--version"/"-v" (the first one given wins); anything
// else belongs to the window system's toolkit and starts the game (nullopt).
// args: the arguments after the program name.
std::optional<CommandLineAnswer> AnswerCommandLine(const std::vector<std::string>& args);
