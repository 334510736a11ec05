#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The text of one profile file, parsed once. Edits keep every other line,
// comment, blank line and line end as it was. Sections and keys are found
// through hash tables built when first asked for, so a lookup costs the same
// in a file of ten lines or of a hundred thousand.
class ProfileDocument {
public:
    enum class LineKind { Blank, Comment, Section, Key, Other };
    struct LineInfo {
        LineKind kind = LineKind::Other;
        std::string_view name;   // section or key name, trimmed
        std::string_view value;  // key value, trimmed
    };
    // How a single line reads: "[name]" opens a section, "key=value" (or a bare
    // key) belongs to it, ";" starts a comment line.
    static LineInfo Classify(std::string_view line);

    // The bytes of a file: CRLF, LF or CR line ends; an optional UTF-8 byte-order
    // mark; UTF-16 with its byte-order mark; else each line UTF-8 when valid,
    // else Windows-1252.
    explicit ProfileDocument(std::string bytes);
    ProfileDocument(const ProfileDocument&) = delete;
    ProfileDocument& operator=(const ProfileDocument&) = delete;

    std::size_t LineCount() const { return lines_.size(); }
    std::string_view LineText(std::size_t i) const { return lines_[i].text; }

    // Why the bytes are not a profile file (they hold NUL characters, or text
    // without a single section); nothing when they are one or are empty.
    std::optional<std::string> NotAProfile() const;
    // The file was UTF-16; it is written back as UTF-8.
    bool WasUtf16() const { return utf16_; }

    // Trimmed value of the first matching key of the first matching section.
    std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;
    // Keys of a section in file order with their trimmed values.
    std::vector<std::pair<std::string_view, std::string_view>> Entries(std::string_view section) const;

    // Each returns true when the text changed. The caller makes sure names and
    // values hold nothing that would break a line.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    bool RemoveKey(std::string_view section, std::string_view key);
    bool RemoveSection(std::string_view section);

    // UTF-8, with the byte-order mark when the file had one.
    std::string Render() const;

private:
    struct Line {
        std::string_view text;
        std::string_view eol;
        LineInfo info;
    };
    // Names as the file spells them, hashed and compared without regard to case.
    struct NoCaseHash { std::size_t operator()(std::string_view s) const; };
    struct NoCaseEqual { bool operator()(std::string_view a, std::string_view b) const; };
    using KeyIndex = std::unordered_map<std::string_view, std::size_t, NoCaseHash, NoCaseEqual>;

    std::optional<std::size_t> findSection(std::string_view section) const;
    std::size_t sectionEnd(std::size_t header) const;
    std::optional<std::size_t> findKey(std::size_t header, std::string_view key) const;
    const KeyIndex& keysOf(std::size_t header) const;
    std::string_view keep(std::string s);
    // Lines were added or removed: line numbers in the indexes are stale.
    void reindex() const;

    std::string bytes_;
    std::string converted_;
    std::deque<std::string> added_;  // text of changed and new lines; a deque keeps views valid
    std::vector<Line> lines_;
    bool bom_ = false;
    bool utf16_ = false;
    std::string_view newline_;

    mutable bool sectionsIndexed_ = false;
    mutable KeyIndex sections_;                                // section name -> header line
    mutable std::unordered_map<std::size_t, KeyIndex> keys_;   // header line -> key name -> line
};
