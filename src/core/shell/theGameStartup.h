#pragma once
#include <functional>

struct GameState;
class cTable;

// What the main window's load step asks of the windows around it.
struct LoadStepHooks {
    // Makes the assistant character; false when it cannot be loaded.
    std::function<bool()> LoadAssistant;
    std::function<void()> CloseSplash;
    // Ends the program (the card drawing or the assistant failed).
    std::function<void()> ShutDown;
};

inline constexpr const char* kCardLibraryFailed =
    "Unable to initialize the card drawing library.\nTavlora BlackJack was not properly installed.";
inline constexpr const char* kAssistantFailed =
    "Could not load the assistant character.\nTavlora BlackJack was not properly installed.";

// The main window's load step: settings, card drawing, the table, the
// assistant beside the window. False when the program must end. Any other
// error is reported as "frmMain.Form_Load" and ends the step where it stands
// (the window stays, the splash window too).
bool RunLoadStep(GameState& game, cTable& table, const LoadStepHooks& hooks);

// Places the assistant left of the main window, level with its middle.
void PlaceAssistant(GameState& game);
