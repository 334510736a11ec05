/*
 * Reads and writes one profile file through AtomicFile and ProfileDocument. Reads go through
 * Snapshot, which reads and parses the whole file once. The CIniManager read calls build a fresh
 * snapshot for every call. Writes go through modify, which reads the file again and lets a
 * callback edit the parsed document. It replaces the whole file only when the callback reports a
 * change, and it hands any exception to the failure sink instead of throwing. A file that isn't
 * profile text is refused, or, with a foreign suffix set, copied aside by keepBytes before a new
 * file replaces it.
 */
#include "core/settings/CIniManager.h"

#include <limits>
#include <stdexcept>

#include <sys/stat.h>

#include "core/settings/AtomicFile.h"
#include "core/settings/ProfileDocument.h"
#include "core/settings/ProfileText.h"

using ProfileText::EqualsNoCase;

namespace {

// Windows profile values hold at most 254 characters.
constexpr std::size_t kMaxValueLength = 254;

// Windows drops one pair of surrounding double quotes before the value is cut
// to the buffer; the caller then trims what is left.
std::string cutValue(std::string_view value)
{
    // The order matters: quotes go first, then the cut, then the trim. So "\"  abc  \"" gives
    // "abc", and a long value cut at 254 may lose its trailing spaces and end shorter.
    return std::string(ProfileText::Trim(ProfileText::FirstCodePoints(ProfileText::Unquote(value), kMaxValueLength)));
}

// The explicit length 3 keeps the NUL in the set; built from the bare literal, the view would stop
// at the NUL and search only CR and LF.
bool hasLineBreakOrNul(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

// Names and values that would break a line of the file are refused rather
// than written into something that reads back differently.
void checkSection(std::string_view section)
{
    // A ']' anywhere is refused because SectExist only accepts a header whose first ']' is its
    // last character.
    if (ProfileText::Trim(section).empty() || hasLineBreakOrNul(section) || section.find(']') != std::string_view::npos)
        throw std::invalid_argument("The section name \"" + ProfileText::Shorten(section) + "\" can't be stored in a profile file.");
}

void checkKey(std::string_view key)
{
    std::string_view k = ProfileText::Trim(key);
    // The key is judged after trimming: an '=' would split it into key and value, a leading '['
    // would read as a section header and a leading ';' would be stripped as a comment.
    if (k.empty() || hasLineBreakOrNul(k) || k.find('=') != std::string_view::npos || k.front() == '[' || k.front() == ';')
        throw std::invalid_argument("The key \"" + ProfileText::Shorten(key) + "\" can't be stored in a profile file.");
}

void checkValue(std::string_view key, std::string_view value)
{
    // Only line breaks and NUL are refused in a value; '=', ';' and quotes are written as given.
    // The key is used only in the message.
    if (hasLineBreakOrNul(value))
        throw std::invalid_argument("The value of \"" + ProfileText::Shorten(key) + "\" holds a line break and can't be stored in a profile file.");
}

} // namespace

// A missing file gives state Missing and a failed read gives Unreadable, both with no document, so
// every read answers empty or its default. A non-profile file is also Unreadable, but its document
// is kept.
ProfileSnapshot CIniManager::Snapshot() const
{
    ProfileSnapshot snap;
    snap.path_ = path_;
    auto r = AtomicFile::Read(path_);
    if (r.status == AtomicFile::ReadStatus::Missing) return snap;
    if (r.status == AtomicFile::ReadStatus::Failed) {
        snap.state_ = ProfileSnapshot::State::Unreadable;
        snap.problem_ = r.error;
        return snap;
    }
    snap.doc_ = std::make_shared<ProfileDocument>(std::move(r.bytes));
    // Such a file still answers single reads as before; loads that must trust
    // the whole file ask Readable().
    if (auto why = snap.doc_->NotAProfile()) {
        snap.state_ = ProfileSnapshot::State::Unreadable;
        snap.problem_ = *why;
        return snap;
    }
    snap.state_ = ProfileSnapshot::State::Read;
    return snap;
}

std::string ProfileSnapshot::GetSetting(const std::string& theSection, const std::string& theKey) const
{
    // A key stored empty or as "" also ends empty after cutValue, so this can't tell a missing key
    // from an empty one; HasKey can.
    if (!doc_) return {};
    auto v = doc_->Value(theSection, theKey);
    return v ? cutValue(*v) : std::string();
}

std::string ProfileSnapshot::GetSetting(const std::string& theSection, const std::string& theKey, const std::string& theDefault) const
{
    std::string v = GetSetting(theSection, theKey);
    return v.empty() ? theDefault : v;
}

bool ProfileSnapshot::HasKey(const std::string& theSection, const std::string& theKey) const
{
    // True even for "Key=" with nothing after it.
    return doc_ && doc_->Value(theSection, theKey).has_value();
}

bool ProfileSnapshot::GetTrueFalseSetting(const std::string& theSection, const std::string& theKey, std::optional<bool> theDefault) const
{
    std::string v = GetSetting(theSection, theKey);
    // An empty value without a default falls through and reads false. The match is
    // case-insensitive through UpperAscii, so "yes", "On" and "-1" give true, and "2" gives false.
    if (v.empty() && theDefault) return *theDefault;
    std::string u = ProfileText::UpperAscii(v);
    for (const char* yes : {"YES", "Y", "TRUE", "T", "ON", "1", "-1"})
        if (u == yes) return true;
    // "NO", "N", "FALSE", "F", "OFF", "0" and every other text read as false.
    return false;
}

std::int16_t ProfileSnapshot::GetSectionEntries(const std::string& theSection, std::vector<std::pair<std::string, std::string>>& theArray) const
{
    // With no document or an empty section, theArray is left untouched; otherwise it is cleared
    // first.
    if (!doc_) return 0;
    auto entries = doc_->Entries(theSection);
    if (entries.empty()) return 0;
    constexpr std::size_t kMax = std::numeric_limits<std::int16_t>::max();
    // Capped at 32767 entries so the count fits the int16 result.
    if (entries.size() > kMax) entries.resize(kMax);
    theArray.clear();
    theArray.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        std::string v = cutValue(value);
        // An empty value, as in "Flag=" or "Flag=\"\"", is reported as "True".
        theArray.emplace_back(std::string(key), v.empty() ? std::string("True") : std::move(v));
    }
    return static_cast<std::int16_t>(entries.size());
}

std::string CIniManager::GetSetting(const std::string& theSection, const std::string& theKey) const
{
    // Every call reads and parses the whole file again; a load of many keys should take one
    // Snapshot.
    return Snapshot().GetSetting(theSection, theKey);
}

std::string CIniManager::GetSetting(const std::string& theSection, const std::string& theKey, const std::string& theDefault) const
{
    std::string v = GetSetting(theSection, theKey);
    return v.empty() ? theDefault : v;
}

namespace {

// Keeps the bytes under the path and the suffix, or the first free name after
// it ("TVL.DAT.bad2", ...); the name used.
std::string keepBytes(const std::string& path, const std::string& suffix, std::string_view bytes)
{
    std::string last;
    // It tries path+suffix, then path+suffix+"2" and so on up to "99". CreateNew fails on a taken
    // name. When lstat then finds something at that name, which can be a dangling link since lstat
    // doesn't follow links, the next name is tried. When lstat finds nothing, the failure is real
    // and its reason ends the search.
    for (int n = 1; n <= 99; ++n) {
        std::string name = path + suffix + (n == 1 ? std::string() : std::to_string(n));
        try {
            AtomicFile::CreateNew(name, bytes);
            return name;
        } catch (const std::runtime_error& e) {
            struct stat st {};
            if (::lstat(name.c_str(), &st) != 0) {
                last = e.what();
                break;
            }
        }
    }
    throw std::runtime_error("It is not a profile file, and its bytes could not be kept beside it as \"" +
                             ProfileText::Shorten(path + suffix, 120) + "\" (" +
                             (last.empty() ? std::string("every such name is taken.") : last) + ") It is left as it is.");
}

} // namespace

void CIniManager::modify(const std::function<bool(ProfileDocument&)>& edit)
{
    try {
        auto r = AtomicFile::Read(path_);
        // A missing file has status Missing and empty bytes, so it parses as an empty document and
        // the edit creates the file.
        if (r.status == AtomicFile::ReadStatus::Failed)
            throw std::runtime_error("The file could not be read: " + r.error);
        // The copy is taken before the bytes move into the document, and only when they may have
        // to be kept aside.
        std::string original = foreignSuffix_.empty() ? std::string() : r.bytes;
        ProfileDocument doc(std::move(r.bytes));
        if (auto why = doc.NotAProfile()) {
            // Editing such a file would mix the write into bytes that mean nothing here.
            if (foreignSuffix_.empty())
                throw std::runtime_error("It is not a profile file (" + *why + ") It is left as it is.");
            // The new file holds only what this one edit writes into an empty document.
            ProfileDocument fresh{std::string()};
            if (!edit(fresh)) return;
            // The old bytes are kept before Replace overwrites them; if keepBytes throws, Replace
            // never runs and the file stays as it was.
            const std::string keptAs = keepBytes(path_, foreignSuffix_, original);
            AtomicFile::Replace(path_, fresh.Render());
            if (failures_) failures_->FileReplaced(path_, keptAs, *why);
            return;
        }
        // The checks of the Save calls throw inside edit, so a refused name lands in the catch
        // below and reaches the sink; false means nothing changed and the file isn't rewritten.
        if (!edit(doc)) return;
        AtomicFile::Replace(path_, doc.Render());
    } catch (const std::exception& e) {
        if (failures_) failures_->WriteFailed(path_, e.what());
    }
}

void CIniManager::SaveSetting(const std::string& theSection, const std::string& theKey, const std::string& theValue)
{
    modify([&](ProfileDocument& doc) {
        checkSection(theSection);
        checkKey(theKey);
        checkValue(theKey, theValue);
        return doc.Set(theSection, theKey, theValue);
    });
}

void CIniManager::SaveSetting(const std::string& theSection, const std::string& theKey, std::int64_t theValue)
{
    SaveSetting(theSection, theKey, std::to_string(theValue));
}

void CIniManager::SaveSetting(const std::string& theSection, const std::string& theKey, Currency theValue)
{
    SaveSetting(theSection, theKey, theValue.ToString());
}

void CIniManager::SaveSetting(const std::string& theSection, const std::string& theKey, bool theValue)
{
    SaveSetting(theSection, theKey, std::string(theValue ? "True" : "False"));
}

void CIniManager::SaveSettings(const std::string& theSection, const std::vector<std::pair<std::string, std::string>>& theEntries)
{
    // All entries are checked before any Set, so one bad key leaves the document unchanged and
    // nothing is written.
    modify([&](ProfileDocument& doc) {
        checkSection(theSection);
        for (const auto& [key, value] : theEntries) {
            checkKey(key);
            checkValue(key, value);
        }
        bool changed = false;
        for (const auto& [key, value] : theEntries)
            changed = doc.Set(theSection, key, value) || changed;
        return changed;
    });
}

void CIniManager::SaveSettingsFrom(const std::string& theSection,
                                   const std::function<std::optional<Entries>(const ProfileSnapshot&)>& decide)
{
    ProfileSnapshot snap = Snapshot();
    std::optional<Entries> entries = decide(snap);
    if (!entries) return;
    // A missing, unreadable or non-profile file goes through SaveSettings, which reads it again in
    // modify and applies the foreign-file rules there.
    if (!snap.doc_ || !snap.Readable()) {
        SaveSettings(theSection, *entries);
        return;
    }
    try {
        checkSection(theSection);
        for (const auto& [key, value] : *entries) {
            checkKey(key);
            checkValue(key, value);
        }
        bool changed = false;
        for (const auto& [key, value] : *entries)
            changed = snap.doc_->Set(theSection, key, value) || changed;
        if (changed) AtomicFile::Replace(path_, snap.doc_->Render());
    } catch (const std::exception& e) {
        if (failures_) failures_->WriteFailed(path_, e.what());
    }
}

bool CIniManager::GetTrueFalseSetting(const std::string& theSection, const std::string& theKey, std::optional<bool> theDefault) const
{
    return Snapshot().GetTrueFalseSetting(theSection, theKey, theDefault);
}

void CIniManager::SaveTrueFalseSetting(const std::string& theSection, const std::string& theKey, bool theValue)
{
    // Writes "TRUE" or "FALSE", while SaveSetting(bool) writes "True" or "False";
    // GetTrueFalseSetting reads both.
    SaveSetting(theSection, theKey, std::string(theValue ? "TRUE" : "FALSE"));
}

std::int16_t CIniManager::GetSectionEntries(const std::string& theSection, std::vector<std::pair<std::string, std::string>>& theArray) const
{
    return Snapshot().GetSectionEntries(theSection, theArray);
}

bool CIniManager::SectExist(const std::string& theSection) const
{
    // Unlike the other reads, a missing or unreadable file throws instead of giving false. It
    // works on raw lines, so a non-profile file is searched too.
    auto r = AtomicFile::Read(path_);
    if (r.status == AtomicFile::ReadStatus::Missing)
        throw std::runtime_error("File not found: \"" + path_ + "\".");
    if (r.status == AtomicFile::ReadStatus::Failed)
        throw std::runtime_error("The file \"" + path_ + "\" could not be read: " + r.error);
    ProfileDocument doc(std::move(r.bytes));
    for (std::size_t i = 0; i < doc.LineCount(); ++i) {
        // Stricter than a lookup: the "]" must end the line once the comment is gone.
        std::string line = StripComment(std::string(doc.LineText(i)));
        // "[Options] ; note" strips to "[Options]" and matches "options"; "[Options]x" fails
        // because the ']' isn't last.
        if (line.size() >= 2 && line.front() == '[' && line.find(']') == line.size() - 1 &&
            EqualsNoCase(std::string_view(line).substr(1, line.size() - 2), theSection))
            return true;
    }
    return false;
}

void CIniManager::DeleteSection(const std::string& theSection)
{
    // The file is rewritten only when the removal reports a change; names aren't checked here.
    modify([&](ProfileDocument& doc) { return doc.RemoveSection(theSection); });
}

void CIniManager::DeleteSetting(const std::string& theSection, const std::string& theKey)
{
    modify([&](ProfileDocument& doc) { return doc.RemoveKey(theSection, theKey); });
}

std::string CIniManager::StripComment(const std::string& StrIn)
{
    auto semi = StrIn.find(';');
    // A ';' at the start drops the whole line. Otherwise the text before the first ';' is kept and
    // trimmed, so "Key=1 ; c" gives "Key=1". With no ';', find gives npos and the whole string is
    // trimmed.
    if (semi == 0) return {};
    return std::string(ProfileText::TrimSpaces(std::string_view(StrIn).substr(0, semi)));
}
