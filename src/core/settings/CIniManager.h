#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/shared/Currency.h"
#include "core/settings/WriteFailureSink.h"

class ProfileDocument;

// A profile file read and parsed once, for a load that asks for many keys.
// Reads follow the rules of the calls of CIniManager of the same names.
class ProfileSnapshot {
public:
    enum class State { Missing, Read, Unreadable };
    State Status() const { return state_; }
    // Why the file could not be read (or is not a profile file); empty otherwise.
    const std::string& Problem() const { return problem_; }
    const std::string& Path() const { return path_; }
    // The file can be read and holds profile text (or is missing or empty).
    // A file of other text still answers the reads below, as far as it can.
    bool Readable() const { return problem_.empty(); }

    // Trimmed, without one pair of surrounding double quotes, at most 254
    // characters; empty when missing.
    std::string GetSetting(const std::string& theSection, const std::string& theKey) const;
    std::string GetSetting(const std::string& theSection, const std::string& theKey, const std::string& theDefault) const;
    bool GetTrueFalseSetting(const std::string& theSection, const std::string& theKey, std::optional<bool> theDefault = std::nullopt) const;
    std::int16_t GetSectionEntries(const std::string& theSection, std::vector<std::pair<std::string, std::string>>& theArray) const;
    // The same file with nothing in it: every read gives its default.
    ProfileSnapshot Emptied() const
    {
        ProfileSnapshot s = *this;
        s.doc_.reset();
        return s;
    }
    // Whether the key is in the file (with any value).
    bool HasKey(const std::string& theSection, const std::string& theKey) const;

private:
    friend class CIniManager;
    std::string path_;
    State state_ = State::Missing;
    std::string problem_;
    std::shared_ptr<ProfileDocument> doc_;
};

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
    // A file that is not a profile file is never edited in place. With a
    // suffix given here, the first write keeps its bytes beside it (the path
    // and the suffix, or a free name after it), writes a whole new file and
    // tells the sink; without one, or when the bytes can't be kept, the write
    // is refused and reported.
    void KeepForeignFileAs(std::string suffix) { foreignSuffix_ = std::move(suffix); }

    // The file as it is now, parsed once.
    ProfileSnapshot Snapshot() const;

    // Trimmed value without one pair of surrounding double quotes, at most 254
    // characters; empty when missing.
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

    // Reads the file once; decide sees it as it is and gives the keys to
    // write to the section (as SaveSettings writes them), or nothing to leave
    // the file alone. For an update that depends on what the file holds.
    using Entries = std::vector<std::pair<std::string, std::string>>;
    void SaveSettingsFrom(const std::string& theSection, const std::function<std::optional<Entries>(const ProfileSnapshot&)>& decide);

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
    std::string foreignSuffix_;
};
