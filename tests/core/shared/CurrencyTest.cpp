#include <gtest/gtest.h>

#include <limits>

#include "core/shared/Currency.h"

namespace {

Currency C(const char* s) { return Currency::Parse(s); }

TEST(Currency, RoundsToWholeHalfToEven)
{
    struct Case { const char* in; std::int64_t out; } cases[] = {
        {"2.5", 2}, {"3.5", 4}, {"12.5", 12}, {"13.5", 14}, {"-2.5", -2}, {"-3.5", -4},
        {"2.4999", 2}, {"2.5001", 3}, {"0", 0}, {"7.5", 8}, {"-0.5", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(C(c.in).RoundToWhole(), c.out) << c.in;
}

TEST(Currency, PlainText)
{
    struct Case { const char* in; const char* out; } cases[] = {
        {"12.5", "12.5"}, {"10", "10"}, {"-0.5", "-0.5"}, {"0", "0"}, {"0.0000", "0"},
        {"1.2500", "1.25"}, {"+7", "7"}, {"  3.1  ", "3.1"}, {".25", "0.25"}, {"-.25", "-0.25"},
        {"900000000000000", "900000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(C(c.in).ToString(), c.out) << c.in;
    EXPECT_EQ(Currency::FromTicks(std::numeric_limits<std::int64_t>::min()).ToString(), "-922337203685477.5808");
}

TEST(Currency, PayoutArithmetic)
{
    EXPECT_EQ(C("5").Times2_5(), C("12.5"));
    EXPECT_EQ(C("0.5").Times2_5(), C("1.25"));
    EXPECT_EQ(C("0.0001").Times2_5(), C("0.0002"));  // 2.5 ticks, half to even
    EXPECT_EQ(C("0.0003").Times2_5(), C("0.0008"));  // 7.5 ticks
    EXPECT_EQ(C("25").Half(), C("12.5"));
    EXPECT_EQ(C("0.0001").Half(), C("0"));
    EXPECT_EQ(C("0.0003").Half(), C("0.0002"));
    EXPECT_EQ(C("12.5").Times2(), C("25"));
    EXPECT_EQ(C("10") - C("12.5"), C("-2.5"));
}

TEST(Currency, BadTextGivesClearError)
{
    for (const char* bad : {"", "-", "+", "abc", "12a", "1.2.3", "1.23456", "99999999999999999999", "922337203685478"}) {
        try {
            C(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const CurrencyError& e) {
            EXPECT_NE(std::string(e.what()).find("amount"), std::string::npos) << e.what();
        }
    }
}

TEST(Currency, OverflowRaisesInsteadOfWrapping)
{
    Currency big = Currency::FromTicks(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(big + Currency::FromTicks(1), CurrencyError);
    EXPECT_THROW(big.Times2(), CurrencyError);
    EXPECT_THROW(big.Times2_5(), CurrencyError);
    EXPECT_THROW(Currency::FromUnits(std::numeric_limits<std::int64_t>::max() / 100), CurrencyError);
    EXPECT_THROW(-Currency::FromTicks(std::numeric_limits<std::int64_t>::min()), CurrencyError);
}

} // namespace
