#pragma once
#include <string>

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

// "Basic/Counting", "Basic", "Counting" or "OFF".
std::string TrainingModeLabel(bool training, bool counting);

// The start-up error report: "Error # n", two line breaks, the message, a
// line break and "This error occurred in frmMain.Form_Load.".
std::string LoadErrorText(int number, const std::string& message);
