#include "core/settings/ProfileText.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include <limits>

namespace ProfileText {

namespace {

// Code points of Windows-1252 bytes 0x80..0x9F; the five unassigned bytes map
// to the C1 control of the same number, as Windows itself converts them.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Length of the valid UTF-8 sequence at pos, 0 when there is none.
std::size_t validSequence(std::string_view s, std::size_t pos)
{
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = b(pos);
    if (c < 0x80) return 1;
    std::size_t len;
    char32_t min;
    if ((c & 0xE0) == 0xC0) { len = 2; min = 0x80; }
    else if ((c & 0xF0) == 0xE0) { len = 3; min = 0x800; }
    else if ((c & 0xF8) == 0xF0) { len = 4; min = 0x10000; }
    else return 0;
    if (pos + len > s.size()) return 0;
    char32_t cp = c & (0x7F >> len);
    for (std::size_t i = 1; i < len; ++i) {
        unsigned char d = b(pos + i);
        if ((d & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

bool IsValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Plain ASCII runs are the common case.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) { ++i; continue; }
        std::size_t n = validSequence(bytes, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) out += ch;
        else if (c < 0xA0) AppendUtf8(out, kCp1252High[c - 0x80]);
        else AppendUtf8(out, c);
    }
    return out;
}

std::string ToUtf8(std::string_view bytes)
{
    return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

char32_t NextCodePoint(std::string_view text, std::size_t& pos)
{
    std::size_t n = validSequence(text, pos);
    auto c = static_cast<unsigned char>(text[pos]);
    if (n <= 1) { ++pos; return c; }
    char32_t cp = c & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    pos += n;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t CodePointCount(std::string_view text)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n)
        NextCodePoint(text, i);
    return n;
}

std::string_view FirstCodePoints(std::string_view text, std::size_t n)
{
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < text.size(); ++k)
        NextCodePoint(text, i);
    return text.substr(0, i);
}

namespace {

// A run of code points first..last (every one, or every second one) that
// map to the code point delta places on.
struct CaseRun {
    char32_t first;
    char32_t last;
    std::int32_t delta;
    std::int32_t stride;
};

#include "core/settings/UnicodeCaseTables.inc"

template <std::size_t N>
char32_t mapped(const CaseRun (&runs)[N], char32_t cp)
{
    auto it = std::upper_bound(std::begin(runs), std::end(runs), cp, [](char32_t c, const CaseRun& r) { return c < r.first; });
    if (it == std::begin(runs)) return cp;
    const CaseRun& r = *(it - 1);
    if (cp > r.last || (cp - r.first) % static_cast<char32_t>(r.stride) != 0) return cp;
    return static_cast<char32_t>(static_cast<std::int32_t>(cp) + r.delta);
}

} // namespace

char32_t ToLower(char32_t cp)
{
    if (cp < 0x80) return cp >= 'A' && cp <= 'Z' ? cp + 32 : cp;
    return mapped(kFoldRuns, cp);
}

char32_t ToUpper(char32_t cp)
{
    if (cp < 0x80) return cp >= 'a' && cp <= 'z' ? cp - 32 : cp;
    return mapped(kUpperRuns, cp);
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        auto ca = static_cast<unsigned char>(a[i]);
        auto cb = static_cast<unsigned char>(b[j]);
        if (ca < 0x80 && cb < 0x80) {
            if (ca != cb && ToLower(ca) != ToLower(cb)) return false;
            ++i; ++j;
            continue;
        }
        if (ToLower(NextCodePoint(a, i)) != ToLower(NextCodePoint(b, j))) return false;
    }
    return i == a.size() && j == b.size();
}

std::string Fold(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            ++i;
            continue;
        }
        std::size_t start = i;
        char32_t cp = NextCodePoint(text, i);
        if (i - start == 1) out += text[start];  // a stray byte stays itself
        else AppendUtf8(out, ToLower(cp));
    }
    return out;
}

std::optional<std::string> Utf16ToUtf8(std::string_view bytes)
{
    if (bytes.size() < 2) return std::nullopt;
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    bool little;
    if (b(0) == 0xFF && b(1) == 0xFE) little = true;
    else if (b(0) == 0xFE && b(1) == 0xFF) little = false;
    else return std::nullopt;
    auto unit = [&](std::size_t i) -> char32_t {
        return little ? (b(i) | (b(i + 1) << 8)) : ((b(i) << 8) | b(i + 1));
    };
    std::string out;
    out.reserve(bytes.size() / 2 + bytes.size() / 8);
    std::size_t i = 2;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            char32_t lo = unit(i + 2);
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? 0xFFFD : u);
    }
    if (i < bytes.size()) AppendUtf8(out, 0xFFFD);
    return out;
}

std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

std::string Shorten(std::string_view text, std::size_t n)
{
    std::string_view head = FirstCodePoints(text, n);
    if (head.size() == text.size()) return std::string(text);
    return std::string(head) + "...";
}

std::string UpperAscii(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

std::string_view Trim(std::string_view text)
{
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    return text.substr(b, e - b);
}

std::string_view TrimSpaces(std::string_view text)
{
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    return text.substr(b, e - b);
}

WholeNumber ParseWholeNumber(std::string_view text, std::int64_t min, std::int64_t max)
{
    using Status = WholeNumber::Status;
    text = Trim(text);
    std::size_t p = 0;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) { negative = text[p] == '-'; ++p; }

    // The magnitude saturates just above the largest 64-bit value, which is
    // already out of every range asked for.
    constexpr std::uint64_t kCap = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 2;
    std::uint64_t mag = 0;
    bool digits = false;
    for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p) {
        digits = true;
        mag = mag >= kCap / 10 ? kCap : mag * 10 + static_cast<std::uint64_t>(text[p] - '0');
        if (mag > kCap) mag = kCap;
    }
    int firstDecimal = -1;
    bool restNonZero = false;
    if (p < text.size() && text[p] == '.') {
        ++p;
        for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p) {
            digits = true;
            if (firstDecimal < 0) firstDecimal = text[p] - '0';
            else if (text[p] != '0') restNonZero = true;
        }
    }
    if (!digits || p != text.size())
        return {Status::NotANumber, 0};

    // A fraction rounds half to even: "2.5" is 2, "3.5" is 4.
    if (firstDecimal > 5 || (firstDecimal == 5 && (restNonZero || mag % 2 == 1)))
        mag = mag >= kCap ? kCap : mag + 1;

    if (negative) {
        if (mag > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1)
            return {Status::OutOfRange, 0};
        std::int64_t v = mag == 0 ? 0 : static_cast<std::int64_t>(0 - mag);
        if (v < min || v > max) return {Status::OutOfRange, v};
        return {Status::Ok, v};
    }
    if (mag > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return {Status::OutOfRange, 0};
    auto v = static_cast<std::int64_t>(mag);
    if (v < min || v > max) return {Status::OutOfRange, v};
    return {Status::Ok, v};
}

} // namespace ProfileText
