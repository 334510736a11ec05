#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text rules of the profile files. Files brought from Windows are
// Windows-1252; ours are UTF-8. Names match without regard to letter case.
namespace ProfileText {

bool IsValidUtf8(std::string_view bytes);
std::string Windows1252ToUtf8(std::string_view bytes);
// UTF-8 when the bytes are valid UTF-8, else read as Windows-1252.
std::string ToUtf8(std::string_view bytes);

// Next code point at pos, advancing pos. A byte that starts no valid sequence
// comes back as itself, so damaged text never stops a comparison.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t cp);
std::size_t CodePointCount(std::string_view text);
// The first n code points (all of the text when it is shorter).
std::string_view FirstCodePoints(std::string_view text, std::size_t n);

// Letter case over every script, as Windows' file system matches names:
// ToLower is Unicode's simple case folding (one code point for one, so "ß"
// stays itself), ToUpper the simple upper-case mapping.
char32_t ToLower(char32_t cp);
char32_t ToUpper(char32_t cp);
bool EqualsNoCase(std::string_view a, std::string_view b);
// The text with every letter lowered, so names that match without regard to
// case give the same text (a key for a hash lookup).
std::string Fold(std::string_view text);
std::string UpperAscii(std::string_view text);

// UTF-16 with its byte-order mark (FF FE little end first, FE FF big end
// first) as UTF-8; nothing when the bytes start with neither. A lone
// surrogate or an odd last byte becomes U+FFFD.
std::optional<std::string> Utf16ToUtf8(std::string_view bytes);

// A value between one pair of double quotes loses them, as the profile
// functions of Windows read it.
std::string_view Unquote(std::string_view value);

// Text for a message box: at most n code points, cut with "..." after them.
std::string Shorten(std::string_view text, std::size_t n = 60);

// Spaces and tabs off both ends.
std::string_view Trim(std::string_view text);
// Spaces only: typed text keeps its tabs.
std::string_view TrimSpaces(std::string_view text);

// A whole number as a profile value holds it: optional sign, digits and an
// optional fraction rounded half to even ("2.5" -> 2). Exponents, hex and
// grouping are not numbers here.
struct WholeNumber {
    enum class Status { Ok, NotANumber, OutOfRange };
    Status status = Status::NotANumber;
    std::int64_t value = 0;
    bool Ok() const { return status == Status::Ok; }
};
WholeNumber ParseWholeNumber(std::string_view text, std::int64_t min, std::int64_t max);

} // namespace ProfileText
