#pragma once
#include <functional>
#include <string>

struct GameState;

// Sections and keys of the settings file "TVL.DAT".
namespace SettingsKeys {
inline constexpr const char* FileName = "TVL.DAT";
inline constexpr const char* Options = "Options";
inline constexpr const char* HouseRules = "House Rules";
inline constexpr const char* Gamblers = "Gamblers";
inline constexpr const char* CurrentGamblerSection = "CurrentGambler";
inline constexpr const char* CurrentGambler = "CurrentGambler";
inline constexpr const char* NoGambler = "None";
} // namespace SettingsKeys

// A file in the application folder: the folder, the platform's separator and
// the file name (the file name alone when no folder is set).
std::string AppFilePath(const std::string& folder, const std::string& fileName);

// Binds game.SettingsIni to "TVL.DAT" in game.AppFolder.
void BindSettings(GameState& game);

// The loading steps that belong to the training tools. Either may be empty;
// an empty step loads nothing.
struct SettingsLoadHooks {
    // TrainingMode is on: fill the strategy tables from game.BasicStrategy.
    std::function<void(GameState&)> LoadBasicStrategy;
    // CountingMode is on: load game.CountingSystem and put it into use (which
    // writes CountingMode and CountingSystem back).
    std::function<void(GameState&)> UseCountingSystem;
};

// Fills the options, house rules, training and counting choices from the
// settings file (binding it first when it is not bound) and binds GamblerIni
// to the current gambler's file. A missing file or key gives the default. A
// value that does not convert or lies outside its allowed values is reported
// (the key, the value and the file, as an error of "frmMain.Form_Load"), the
// key takes its default and loading goes on. An error thrown by a hook is
// thrown again once everything else is loaded.
void LoadSettings(GameState& game, const SettingsLoadHooks& hooks = {});

// "Basic/Counting", "Basic", "Counting" or "OFF".
std::string TrainingModeLabel(bool training, bool counting);

// The start-up error report: "Error # n", two line breaks, the message, a
// line break and "This error occurred in frmMain.Form_Load.".
std::string LoadErrorText(int number, const std::string& message);
