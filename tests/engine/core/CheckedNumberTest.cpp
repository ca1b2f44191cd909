/*
 * Checks two numeric helpers at the edges of the integer and floating types. A conversion yields
 * an optional that is empty when the target type cannot represent the value, and an addition
 * clamps to the limits of its type. Limits are paired with the first value beyond them, so a bound
 * that is off by one in either direction fails a test.
 */
#include "engine/core/CheckedNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ToInt32Case {
    double value;
    std::optional<int32_t> expected;
};

TEST(CheckedNumber, ADoubleBecomesAnInt32OnlyWhenItIsAWholeNumberInRange) {
    const ToInt32Case cases[] = {
        {0, 0},
        {-0.0, 0},
        {42, 42},
        {2147483647.0, 2147483647},
        {-2147483648.0, std::numeric_limits<int32_t>::min()},
        {2147483648.0, std::nullopt},
        {-2147483649.0, std::nullopt},
        {1e20, std::nullopt},
        {-1e300, std::nullopt},
        {2.5, std::nullopt},
        {kInf, std::nullopt},
        {-kInf, std::nullopt},
        {kNaN, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CheckedNumber<int32_t>(c.value), c.expected);
    }
}

TEST(CheckedNumber, IntegersChangeTypeOnlyWhenTheTargetHoldsThem) {
    EXPECT_EQ(CheckedNumber<int32_t>(int64_t{2147483647}), 2147483647);
    EXPECT_EQ(CheckedNumber<int32_t>(int64_t{2147483648}), std::nullopt);
    // All 64 bits are set here, so a plain cast to int32_t would give -1. The range has to be
    // judged on the source value, before any narrowing.
    EXPECT_EQ(CheckedNumber<int32_t>(std::numeric_limits<uint64_t>::max()), std::nullopt);
    EXPECT_EQ(CheckedNumber<uint32_t>(int64_t{-1}), std::nullopt);
    EXPECT_EQ(CheckedNumber<uint32_t>(int64_t{4294967295}), 4294967295u);
    EXPECT_EQ(CheckedNumber<uint32_t>(int64_t{4294967296}), std::nullopt);
    EXPECT_EQ(CheckedNumber<uint64_t>(std::numeric_limits<int64_t>::min()), std::nullopt);
}

TEST(CheckedNumber, The64BitLimitsAreExactWhenComingFromADouble) {
    // The largest uint64_t, 2^64 - 1, has no exact double and rounds up to 2^64. A bound written
    // as value <= double(max) would therefore let this value through.
    EXPECT_EQ(CheckedNumber<uint64_t>(18446744073709551616.0), std::nullopt);  // 2^64
    EXPECT_EQ(CheckedNumber<uint64_t>(9223372036854775808.0), uint64_t{1} << 63);
    EXPECT_EQ(CheckedNumber<uint64_t>(-1.0), std::nullopt);
    EXPECT_EQ(CheckedNumber<int64_t>(9223372036854775808.0), std::nullopt);  // 2^63
    // The lower limit is a power of two, so a double holds it exactly and it must be accepted.
    EXPECT_EQ(CheckedNumber<int64_t>(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
}

TEST(CheckedNumber, AFloatRefusesOnlyFiniteValuesBeyondItsRange) {
    // 1e39 is finite as a double but lies above the largest float, about 3.4e38; infinity below
    // passes because float has its own.
    EXPECT_EQ(CheckedNumber<float>(1e39), std::nullopt);
    EXPECT_EQ(CheckedNumber<float>(-1e39), std::nullopt);
    EXPECT_EQ(CheckedNumber<float>(0.5), 0.5f);
    EXPECT_EQ(CheckedNumber<float>(kInf), std::numeric_limits<float>::infinity());
    EXPECT_EQ(CheckedNumber<double>(int64_t{-7}), -7.0);
}

TEST(SaturatingAdd, StopsAtTheLimitsInsteadOfOverflowing) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(SaturatingAdd(kMax - 1, 1), kMax);
    EXPECT_EQ(SaturatingAdd(kMin, -1), kMin);
    // Both operands are limits, yet the sum fits, so nothing is clamped.
    EXPECT_EQ(SaturatingAdd(kMax, kMin), -1);
    EXPECT_EQ(SaturatingAdd(3, -5), -2);
}

}  // namespace
}  // namespace engine
