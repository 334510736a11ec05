#include "core/settings/Settings.h"

#include <filesystem>

std::string AppFilePath(const std::string& folder, const std::string& fileName)
{
    if (folder.empty()) return fileName;
    constexpr char sep = static_cast<char>(std::filesystem::path::preferred_separator);
    if (folder.back() == sep || folder.back() == '/') return folder + fileName;
    return folder + sep + fileName;
}

std::string TrainingModeLabel(bool training, bool counting)
{
    if (training && counting) return "Basic/Counting";
    if (training) return "Basic";
    if (counting) return "Counting";
    return "OFF";
}

std::string LoadErrorText(int number, const std::string& message)
{
    return "Error # " + std::to_string(number) + "\n\n" + message + "\nThis error occurred in frmMain.Form_Load.";
}
