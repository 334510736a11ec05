#include "core/settings/ProfileDocument.h"

#include <algorithm>

#include "core/settings/ProfileText.h"

using ProfileText::EqualsNoCase;
using ProfileText::Trim;

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
#ifdef _WIN32
constexpr std::string_view kNativeNewline = "\r\n";
#else
constexpr std::string_view kNativeNewline = "\n";
#endif

// Converts line by line, so a UTF-8 file that the old table once appended a
// Windows-1252 line to still reads right everywhere else.
std::string convertLines(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::size_t end = nl == std::string_view::npos ? text.size() : nl + 1;
        std::string_view seg = text.substr(start, end - start);
        if (ProfileText::IsValidUtf8(seg)) out += seg;
        else out += ProfileText::Windows1252ToUtf8(seg);
        start = end;
    }
    return out;
}

} // namespace

ProfileDocument::LineInfo ProfileDocument::Classify(std::string_view line)
{
    std::string_view t = Trim(line);
    if (t.empty()) return {LineKind::Blank, {}, {}};
    if (t.front() == ';') return {LineKind::Comment, {}, {}};
    if (t.front() == '[') {
        auto close = t.find(']');
        if (close == std::string_view::npos) return {LineKind::Other, {}, {}};
        return {LineKind::Section, Trim(t.substr(1, close - 1)), {}};
    }
    auto eq = t.find('=');
    std::string_view name = Trim(t.substr(0, eq));
    if (name.empty()) return {LineKind::Other, {}, {}};
    std::string_view value = eq == std::string_view::npos ? std::string_view() : Trim(t.substr(eq + 1));
    return {LineKind::Key, name, value};
}

ProfileDocument::ProfileDocument(std::string bytes) : bytes_(std::move(bytes))
{
    std::string_view text = bytes_;
    if (text.starts_with(kBom)) {
        bom_ = true;
        text.remove_prefix(kBom.size());
    }
    if (!ProfileText::IsValidUtf8(text)) {
        converted_ = convertLines(text);
        text = converted_;
    }

    lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
        if (end == text.size()) {
            lines_.push_back({text.substr(start), {}});
            break;
        }
        std::size_t eolLen = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1;
        lines_.push_back({text.substr(start, end - start), text.substr(end, eolLen)});
        if (newline_.empty()) newline_ = lines_.back().eol;
        start = end + eolLen;
    }
    if (newline_.empty()) newline_ = kNativeNewline;
}

std::optional<std::size_t> ProfileDocument::findSection(std::string_view section) const
{
    section = Trim(section);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Cheap test first: most lines are keys.
        std::string_view t = Trim(lines_[i].text);
        if (t.empty() || t.front() != '[') continue;
        LineInfo info = Classify(t);
        if (info.kind == LineKind::Section && EqualsNoCase(info.name, section))
            return i;
    }
    return std::nullopt;
}

std::size_t ProfileDocument::sectionEnd(std::size_t header) const
{
    for (std::size_t i = header + 1; i < lines_.size(); ++i)
        if (Classify(lines_[i].text).kind == LineKind::Section)
            return i;
    return lines_.size();
}

std::optional<std::size_t> ProfileDocument::findKey(std::size_t header, std::string_view key) const
{
    key = Trim(key);
    for (std::size_t i = header + 1; i < lines_.size(); ++i) {
        LineInfo info = Classify(lines_[i].text);
        if (info.kind == LineKind::Section) break;
        if (info.kind == LineKind::Key && EqualsNoCase(info.name, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string_view> ProfileDocument::Value(std::string_view section, std::string_view key) const
{
    auto header = findSection(section);
    if (!header) return std::nullopt;
    auto k = findKey(*header, key);
    if (!k) return std::nullopt;
    return Classify(lines_[*k].text).value;
}

std::vector<std::pair<std::string_view, std::string_view>> ProfileDocument::Entries(std::string_view section) const
{
    std::vector<std::pair<std::string_view, std::string_view>> out;
    auto header = findSection(section);
    if (!header) return out;
    for (std::size_t i = *header + 1; i < lines_.size(); ++i) {
        LineInfo info = Classify(lines_[i].text);
        if (info.kind == LineKind::Section) break;
        if (info.kind != LineKind::Key) continue;
        // A key written twice reads with the value of its first line, as a lookup by name does.
        std::string_view value = info.value;
        for (const auto& e : out)
            if (EqualsNoCase(e.first, info.name)) { value = e.second; break; }
        out.emplace_back(info.name, value);
    }
    return out;
}

std::string_view ProfileDocument::keep(std::string s)
{
    added_.push_back(std::move(s));
    return added_.back();
}

bool ProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value)
{
    section = Trim(section);
    key = Trim(key);
    std::string line = std::string(key) + "=" + std::string(value);

    auto header = findSection(section);
    if (!header) {
        if (!lines_.empty() && lines_.back().eol.empty()) lines_.back().eol = newline_;
        lines_.push_back({keep("[" + std::string(section) + "]"), newline_});
        lines_.push_back({keep(std::move(line)), newline_});
        return true;
    }
    if (auto k = findKey(*header, key)) {
        // Keep the key as the file spells it and whatever stands before it.
        Line& l = lines_[*k];
        LineInfo info = Classify(l.text);
        std::size_t nameEnd = static_cast<std::size_t>(info.name.data() - l.text.data()) + info.name.size();
        std::string replaced = std::string(l.text.substr(0, nameEnd)) + "=" + std::string(value);
        if (replaced == l.text) return false;
        l.text = keep(std::move(replaced));
        return true;
    }
    // A new key goes after the last key of its section, so blank lines and
    // comments that lead into the next section stay where they are.
    std::size_t end = sectionEnd(*header);
    std::size_t last = *header;
    for (std::size_t i = *header + 1; i < end; ++i)
        if (Classify(lines_[i].text).kind == LineKind::Key) last = i;
    if (lines_[last].eol.empty()) lines_[last].eol = newline_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(last + 1), Line{keep(std::move(line)), newline_});
    return true;
}

bool ProfileDocument::RemoveKey(std::string_view section, std::string_view key)
{
    auto header = findSection(section);
    if (!header) return false;
    bool removed = false;
    // Every line of the key goes, so no older copy shows through afterwards.
    while (auto k = findKey(*header, key)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*k));
        removed = true;
    }
    return removed;
}

bool ProfileDocument::RemoveSection(std::string_view section)
{
    auto header = findSection(section);
    if (!header) return false;
    std::size_t end = sectionEnd(*header);
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*header), lines_.begin() + static_cast<std::ptrdiff_t>(end));
    return true;
}

std::string ProfileDocument::Render() const
{
    std::size_t size = bom_ ? kBom.size() : 0;
    for (const auto& l : lines_) size += l.text.size() + l.eol.size();
    std::string out;
    out.reserve(size);
    if (bom_) out += kBom;
    for (const auto& l : lines_) {
        out += l.text;
        out += l.eol;
    }
    return out;
}
