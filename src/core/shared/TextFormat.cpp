#include "core/shared/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string_view>

bool FileExists(const std::string& path)
{
    if (path.find_first_not_of(" \t") == std::string::npos) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && !ec;
}

std::string FileNameFromPath(const std::string& path)
{
    std::string s = path;
    auto dropSpaces = [&] { while (!s.empty() && s.back() == ' ') s.pop_back(); };
    dropSpaces();
    if (!s.empty() && s.back() == '\0') s.pop_back();
    dropSpaces();
    auto sep = s.find_last_of("\\/");
    if (sep == std::string::npos || sep == 0) return s;
    return s.substr(sep + 1);
}

std::string RoundedDecimalText(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 17);
    if (!std::isfinite(value)) value = 0;

    // The shortest text that reads back as the value, so 1.005 rounds as the
    // player reads it (to 1.01), not as its binary neighbour 1.00499...
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    std::string_view t(buf, static_cast<std::size_t>(res.ptr - buf));
    bool negative = !t.empty() && t.front() == '-';
    if (negative) t.remove_prefix(1);
    auto point = t.find('.');
    std::string whole(t.substr(0, point));
    std::string frac = point == std::string_view::npos ? std::string() : std::string(t.substr(point + 1));

    bool up = static_cast<int>(frac.size()) > decimals && frac[static_cast<std::size_t>(decimals)] >= '5';
    frac.resize(static_cast<std::size_t>(decimals), '0');
    std::string digits = whole + frac;
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) digits[static_cast<std::size_t>(i)] = '0';
        if (i < 0) digits.insert(digits.begin(), '1');
        else ++digits[static_cast<std::size_t>(i)];
    }
    std::size_t wholeLen = digits.size() - static_cast<std::size_t>(decimals);
    std::string out = digits.substr(0, wholeLen);
    if (decimals > 0) out += "." + digits.substr(wholeLen);
    // No minus sign on a value that rounds to nothing.
    if (negative && digits.find_first_not_of('0') != std::string::npos) out.insert(out.begin(), '-');
    return out;
}

std::string FormatDecimal(double value, int decimals)
{
    // A figure the player reads keeps its leading zero: "0.17", "-0.35".
    if (value == 0) return "0";
    return RoundedDecimalText(value, decimals);
}

std::string FixedPointText(double value, int decimals)
{
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, std::clamp(decimals, 0, 60));
    return std::string(buf, res.ptr);
}

std::string GeneralNumberText(double value, int significantDigits)
{
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, std::clamp(significantDigits, 1, 60));
    return std::string(buf, res.ptr);
}

std::optional<double> ParsePointNumber(std::string_view text)
{
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '-' && text.size() > 1 && text[1] == '+') return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
