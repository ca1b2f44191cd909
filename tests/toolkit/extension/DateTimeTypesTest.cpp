/*
 * Pins down the date and time value types: how they compare, how they print, and how they turn
 * into time points. Comparison and text work on the raw numbers and accept dates that do not
 * exist, while conversion to a time point checks them and throws std::out_of_range. The span tests
 * build on that conversion, so a span with an impossible end fails when it is used. Each test
 * stands alone, with no shared fixture.
 */
#include "toolkit/extension/DateTimeTypes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace game {
namespace {

using namespace std::chrono;
using DateTimeExtension::MakeDateTime;

TEST(DateTimeTypes, DatesCompareByYearThenMonthThenDay) {
    struct Case {
        DateStruct a, b;
        int expected;
    };
    const std::vector<Case> cases{
        {{31, 12, 2023}, {1, 1, 2024}, -1}, {{1, 2, 2024}, {31, 1, 2024}, 1},
        {{5, 5, 2024}, {6, 5, 2024}, -1},   {{7, 5, 2024}, {7, 5, 2024}, 0},
        {{31, 2, 2024}, {1, 3, 2024}, -1},  // not a real date, still comparable
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.CompareTo(c.b), c.expected) << c.a.ToString() << " vs " << c.b.ToString();
        // Swapping the operands must negate the result, so each row also covers the opposite
        // order.
        EXPECT_EQ(c.b.CompareTo(c.a), -c.expected);
        EXPECT_EQ(c.a < c.b, c.expected < 0);
        EXPECT_EQ(c.a > c.b, c.expected > 0);
        EXPECT_EQ(c.a <= c.b, c.expected <= 0);
        EXPECT_EQ(c.a >= c.b, c.expected >= 0);
        EXPECT_EQ(c.a == c.b, c.expected == 0);
        EXPECT_EQ(c.a != c.b, c.expected != 0);
    }
}

TEST(DateTimeTypes, TextFormsHaveNoLeadingZeros) {
    EXPECT_EQ((DateStruct{7, 5, 2024}).ToString(), "2024/5/7");
    EXPECT_EQ((TimeStruct{9, 5, 7}).ToString(), "9:5:7");
    EXPECT_EQ(DateTimeStruct(7, 5, 2024, 13, 0, 9).ToString(), "2024/5/7 13:0:9");
    EXPECT_EQ(DateSpan(1, 5, 2024, 3, 5, 2024).ToString(), "2024/5/1 - 2024/5/3");
    EXPECT_EQ(DateTimeSpan(1, 5, 2024, 8, 0, 0, 1, 5, 2024, 20, 30, 0).ToString(),
              "2024/5/1 8:0:0 - 2024/5/1 20:30:0");
    EXPECT_EQ((DateStruct{31, 4, 2024}).ToString(), "2024/4/31") << "text forms never fail";
}

TEST(DateTimeTypes, ConversionsScaleTheTimeRatioPartByPart) {
    const DateStruct day{7, 5, 2024};
    EXPECT_EQ(day.ToDateTime(), local_days{2024y / May / 7});
    // Hour, minute and second are scaled separately from 23:59:59 and their fractions dropped:
    // 11.5, 29.5 and 29.5 become 11:29:29, not noon.
    EXPECT_EQ(day.ToDateTime(0.5f), MakeDateTime(2024, 5, 7, 11, 29, 29));
    EXPECT_EQ(day.ToDateTime(0), MakeDateTime(2024, 5, 7));
    EXPECT_EQ(day.ToDateTime(1), MakeDateTime(2024, 5, 7, 23, 59, 59));
    EXPECT_EQ(DateTimeStruct(7, 5, 2024, 9, 5, 7).ToDateTime(), MakeDateTime(2024, 5, 7, 9, 5, 7));
}

TEST(DateTimeTypes, ImpossibleValuesThrowOutOfRange) {
    EXPECT_THROW((void)(DateStruct{31, 4, 2024}).ToDateTime(), std::out_of_range);
    EXPECT_THROW((void)(DateStruct{29, 2, 2023}).ToDateTime(), std::out_of_range);
    EXPECT_NO_THROW((void)(DateStruct{29, 2, 2024}).ToDateTime());
    EXPECT_THROW((void)(DateStruct{0, 0, 0}).ToDateTime(), std::out_of_range);
    EXPECT_THROW((void)DateTimeStruct(1, 1, 2024, 24, 0, 0).ToDateTime(), std::out_of_range);
    EXPECT_THROW((void)DateTimeStruct(1, 1, 2024, 0, 60, 0).ToDateTime(), std::out_of_range);
    // The ratio is not clamped: 1.1 turns 23 hours into 25 and 59 minutes into 64, both outside a
    // day.
    EXPECT_THROW((void)(DateStruct{1, 1, 2024}).ToDateTime(1.1f), std::out_of_range) << "minute 64";
    EXPECT_THROW((void)(DateStruct{1, 1, 2024}).ToDateTime(-2), std::out_of_range);
    // Converting NaN to an integer is undefined in C++, so the promised exception needs a test
    // before any cast.
    EXPECT_THROW((void)(DateStruct{1, 1, 2024}).ToDateTime(std::nanf("")), std::out_of_range);
    // June has 30 days, so the end of this span cannot be converted, and asking about 2 May throws
    // although the start date is valid.
    EXPECT_THROW((void)DateSpan(1, 5, 2024, 31, 6, 2024).CheckIsInSpan(MakeDateTime(2024, 5, 2)),
                 std::out_of_range);
}

TEST(DateTimeTypes, ADateSpanRunsFromTheFirstMidnightToTheLastSecond) {
    const DateSpan span(1, 5, 2024, 3, 5, 2024);
    // Both days count in full, from 1 May 0:00:00 to 3 May 23:59:59, which is one second short of
    // three days.
    EXPECT_EQ(span.CalculateTimeSpan(), days{2} + hours{23} + minutes{59} + seconds{59});
    const auto lastSecond = MakeDateTime(2024, 5, 3, 23, 59, 59);
    EXPECT_TRUE(span.CheckIsInSpan(lastSecond));
    EXPECT_FALSE(span.CheckIsPassed(lastSecond));
    // The end is the instant 23:59:59 itself, so the rest of that last second is already past the
    // span, though still on 3 May.
    const auto halfPast = lastSecond + milliseconds{500};
    EXPECT_FALSE(span.CheckIsInSpan(halfPast));
    EXPECT_TRUE(span.CheckIsPassed(halfPast));
    EXPECT_TRUE(span.CheckIsInSpan(MakeDateTime(2024, 5, 1)));
    EXPECT_FALSE(span.CheckIsInSpan(MakeDateTime(2024, 4, 30, 23, 59, 59, 999)));
    EXPECT_EQ(span.GetTimeLeft(MakeDateTime(2024, 5, 3, 12)),
              hours{11} + minutes{59} + seconds{59});
    // Midnight of 4 May lies one second after the end. The result is not cut off at zero, so
    // callers can see how long ago the span ended.
    EXPECT_EQ(span.GetTimeLeft(MakeDateTime(2024, 5, 4)), -seconds{1}) << "negative once passed";
}

TEST(DateTimeTypes, ADateTimeSpanIncludesBothEnds) {
    const DateTimeSpan span(DateStruct{1, 5, 2024}, TimeStruct{8, 0, 0}, DateStruct{1, 5, 2024},
                            TimeStruct{20, 30, 0});
    EXPECT_TRUE(span.CheckIsInSpan(MakeDateTime(2024, 5, 1, 8)));
    EXPECT_TRUE(span.CheckIsInSpan(MakeDateTime(2024, 5, 1, 20, 30)));
    // The last argument is milliseconds: one past the closing time is already outside, while the
    // closing time itself is inside.
    EXPECT_FALSE(span.CheckIsInSpan(MakeDateTime(2024, 5, 1, 20, 30, 0, 1)));
    EXPECT_FALSE(span.CheckIsInSpan(MakeDateTime(2024, 5, 1, 7, 59, 59)));
}

TEST(DateTimeExtension, SameDayIgnoresTheTimeOfDay) {
    EXPECT_TRUE(DateTimeExtension::IsSameDay(MakeDateTime(2024, 5, 7),
                                             MakeDateTime(2024, 5, 7, 23, 59, 59, 999)));
    EXPECT_FALSE(DateTimeExtension::IsSameDay(MakeDateTime(2024, 5, 7, 23, 59, 59),
                                              MakeDateTime(2024, 5, 8)));
    // The same day and month in another year must not match, so the year takes part in the
    // comparison.
    EXPECT_FALSE(DateTimeExtension::IsSameDay(MakeDateTime(2024, 5, 7), MakeDateTime(2023, 5, 7)));
}

}  // namespace
}  // namespace game
