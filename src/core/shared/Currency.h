#pragma once
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Money as an exact count of ten-thousandths. No floating point ever holds money.
class CurrencyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not an amount at all (a type mismatch, not an overflow).
class CurrencyTextError : public CurrencyError {
public:
    using CurrencyError::CurrencyError;
};

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency FromTicks(std::int64_t ticks) { Currency c; c.ticks_ = ticks; return c; }
    static Currency FromUnits(std::int64_t units);
    // Plain decimal text: optional sign, digits, optional point and up to four
    // decimals. Throws CurrencyTextError for other text, CurrencyError when the
    // amount is outside the range of money.
    static Currency Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr bool IsZero() const { return ticks_ == 0; }
    constexpr bool IsWhole() const { return ticks_ % Scale == 0; }

    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    Currency Times(std::int64_t n) const;
    Currency Times2() const { return Times(2); }
    // Stake plus three to two, rounded half to even at the fourth decimal.
    Currency Times2_5() const;
    Currency Half() const;

    // Whole units, half to even: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
    std::int64_t RoundToWhole() const;
    // Whole part toward minus infinity and the count of half units left over (0 or 1).
    std::int64_t FloorUnits() const;

    // "12.5", "10", "-0.5", "0": no grouping, no trailing zeros.
    std::string ToString() const;

    constexpr auto operator<=>(const Currency&) const = default;

private:
    std::int64_t ticks_ = 0;
};

inline Currency operator""_cur(unsigned long long units) { return Currency::FromUnits(static_cast<std::int64_t>(units)); }
