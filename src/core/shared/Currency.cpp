#include "core/shared/Currency.h"

#include <limits>

namespace {

std::int64_t checkedAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw CurrencyError("Currency overflow: the amount is too large.");
    return r;
}

std::int64_t checkedMul(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r))
        throw CurrencyError("Currency overflow: the amount is too large.");
    return r;
}

// Divides by a positive divisor, rounding a tie to the even quotient.
std::int64_t divideHalfEven(std::int64_t n, std::int64_t d)
{
    std::int64_t q = n / d;
    std::int64_t r = n % d;
    if (r < 0) { r += d; --q; }          // floor division
    std::int64_t twice = r * 2;
    if (twice > d || (twice == d && (q % 2 != 0)))
        ++q;
    return q;
}

// Long texts are cut in messages, so a message box stays readable.
std::string shortText(std::string_view text)
{
    constexpr std::size_t kMax = 40;
    if (text.size() <= kMax) return std::string(text);
    std::size_t n = kMax;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return std::string(text.substr(0, n)) + "...";
}

std::string notAnAmount(std::string_view text, const char* why)
{
    return "Type mismatch: \"" + shortText(text) + "\" is not an amount of money; it " + why + ".";
}

} // namespace

Currency Currency::FromUnits(std::int64_t units)
{
    return FromTicks(checkedMul(units, Scale));
}

Currency Currency::Parse(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t end = text.size();
    while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    text = text.substr(i, end - i);
    if (text.empty())
        throw CurrencyTextError("Type mismatch: an empty text is not an amount of money.");

    bool negative = false;
    std::size_t p = 0;
    if (text[0] == '+' || text[0] == '-') { negative = text[0] == '-'; p = 1; }

    // Accumulate as a negative number so the most negative value still parses.
    std::int64_t whole = 0;
    bool digits = false;
    // Every character is checked before any arithmetic, so a long text of
    // letters is a type mismatch and not an overflow.
    for (std::size_t q = p, points = 0; q < text.size(); ++q) {
        char c = text[q];
        if (c == '.' && points++ == 0) continue;
        if (c < '0' || c > '9')
            throw CurrencyTextError(notAnAmount(text, "holds a character that is not a digit"));
    }
    for (; p < text.size() && text[p] != '.'; ++p) {
        char c = text[p];
        digits = true;
        whole = checkedAdd(checkedMul(whole, 10), -(c - '0'));
    }
    std::int64_t frac = 0;
    int fracDigits = 0;
    if (p < text.size()) {
        ++p;  // the point
        for (; p < text.size(); ++p) {
            char c = text[p];
            digits = true;
            if (fracDigits < 4) { frac = frac * 10 + (c - '0'); ++fracDigits; }
            else if (c != '0')
                throw CurrencyTextError(notAnAmount(text, "has more than four decimals"));
        }
    }
    if (!digits)
        throw CurrencyTextError(notAnAmount(text, "holds no digits"));
    while (fracDigits < 4) { frac *= 10; ++fracDigits; }
    try {
        std::int64_t ticks = checkedAdd(checkedMul(whole, Scale), -frac);
        if (!negative) {
            if (ticks == std::numeric_limits<std::int64_t>::min())
                throw CurrencyError("");
            ticks = -ticks;
        }
        return FromTicks(ticks);
    } catch (const CurrencyError&) {
        throw CurrencyError("Overflow: the amount \"" + shortText(text) + "\" is outside the range of money.");
    }
}

Currency Currency::operator+(Currency o) const { return FromTicks(checkedAdd(ticks_, o.ticks_)); }
Currency Currency::operator-(Currency o) const
{
    std::int64_t r;
    if (__builtin_sub_overflow(ticks_, o.ticks_, &r))
        throw CurrencyError("Currency overflow: the amount is too large.");
    return FromTicks(r);
}
Currency Currency::operator-() const { return Currency() - *this; }
Currency Currency::Times(std::int64_t n) const { return FromTicks(checkedMul(ticks_, n)); }

Currency Currency::Times2_5() const
{
    // x * 2.5 = x * 5 / 2; the tick count is exact, a half tick rounds to even.
    return FromTicks(divideHalfEven(checkedMul(ticks_, 5), 2));
}

Currency Currency::Half() const { return FromTicks(divideHalfEven(ticks_, 2)); }

std::int64_t Currency::RoundToWhole() const { return divideHalfEven(ticks_, Scale); }

std::int64_t Currency::FloorUnits() const
{
    std::int64_t q = ticks_ / Scale;
    if (ticks_ % Scale < 0) --q;
    return q;
}

std::string Currency::ToString() const
{
    // Work in unsigned magnitude so the most negative value prints too.
    bool negative = ticks_ < 0;
    std::uint64_t mag = negative ? (~static_cast<std::uint64_t>(ticks_) + 1) : static_cast<std::uint64_t>(ticks_);
    std::uint64_t whole = mag / Scale;
    std::uint64_t frac = mag % Scale;
    std::string s = negative ? "-" : "";
    s += std::to_string(whole);
    if (frac != 0) {
        char buf[5] = {'0', '0', '0', '0', 0};
        for (int i = 3; i >= 0; --i) { buf[i] = static_cast<char>('0' + frac % 10); frac /= 10; }
        int len = 4;
        while (len > 0 && buf[len - 1] == '0') --len;
        s += '.';
        s.append(buf, len);
    }
    return s;
}
