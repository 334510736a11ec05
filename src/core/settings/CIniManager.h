#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/shared/Currency.h"
#include "core/settings/WriteFailureSink.h"

class ProfileDocument;

// One profile (INI) file. Nothing is cached: every call reads or writes the file.
// Every write replaces the whole file at once, so a crash never leaves half of
// it; a write that fails goes to the failure sink and the program goes on.
class CIniManager {
public:
    CIniManager() = default;
    explicit CIniManager(std::string theInifile, WriteFailureSink* failures = nullptr)
        : path_(std::move(theInifile)), failures_(failures) {}

    void Init(const std::string& theInifile) { path_ = theInifile; }
    const std::string& Path() const { return path_; }
    void SetFailureSink(WriteFailureSink* failures) { failures_ = failures; }

    // Trimmed value, at most 254 characters; empty when missing.
    std::string GetSetting(const std::string& theSection, const std::string& theKey) const;
    // As above, but an empty result gives theDefault.
    std::string GetSetting(const std::string& theSection, const std::string& theKey, const std::string& theDefault) const;

    void SaveSetting(const std::string& theSection, const std::string& theKey, const std::string& theValue);
    void SaveSetting(const std::string& theSection, const std::string& theKey, const char* theValue) { SaveSetting(theSection, theKey, std::string(theValue)); }
    void SaveSetting(const std::string& theSection, const std::string& theKey, std::int64_t theValue);
    void SaveSetting(const std::string& theSection, const std::string& theKey, int theValue) { SaveSetting(theSection, theKey, static_cast<std::int64_t>(theValue)); }
    void SaveSetting(const std::string& theSection, const std::string& theKey, Currency theValue);
    // "True" or "False".
    void SaveSetting(const std::string& theSection, const std::string& theKey, bool theValue);
    // Several keys of one section in one write, applied in the order given: the
    // file ends as after the same writes one by one, but a crash can't split them.
    void SaveSettings(const std::string& theSection, const std::vector<std::pair<std::string, std::string>>& theEntries);

    bool GetTrueFalseSetting(const std::string& theSection, const std::string& theKey, std::optional<bool> theDefault = std::nullopt) const;
    void SaveTrueFalseSetting(const std::string& theSection, const std::string& theKey, bool theValue);

    // Entries in file order: (key, value) with an empty value read as "True".
    // Leaves theArray as it was and returns 0 for a missing or empty section.
    std::int16_t GetSectionEntries(const std::string& theSection, std::vector<std::pair<std::string, std::string>>& theArray) const;
    // Throws std::runtime_error when the file is missing or can't be read.
    bool SectExist(const std::string& theSection) const;
    void DeleteSection(const std::string& theSection);
    void DeleteSetting(const std::string& theSection, const std::string& theKey);
    static std::string StripComment(const std::string& StrIn);

private:
    // Reads the file, lets edit change it and writes it back when it changed.
    void modify(const std::function<bool(ProfileDocument&)>& edit);

    std::string path_;
    WriteFailureSink* failures_ = nullptr;
};
