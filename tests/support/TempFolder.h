#pragma once
#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything
// in it when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string Str() const { return path_.string(); }
    // The path of a file in the folder.
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // Writes raw bytes to a file in the folder; returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    // The raw bytes of a file in the folder; empty when it is missing.
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path path_;
};
