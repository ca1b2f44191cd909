/*
 * Checks joining of mixed values into text, splitting of seconds into clock units, stored dates,
 * waiting on a condition and time zone conversion. The countdown label builds on the same units
 * and two-digit form that are tested before it, so its odd text for negative input matches theirs.
 * The waiting test drives frames by hand through a test world, and the zone test changes the
 * process environment and puts it back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "engine/testing/World.h"
#include "foundation/text/DateTime.h"
#include "foundation/text/HDateTime.h"
#include "foundation/text/HExtension.h"
#include "foundation/text/HString.h"
#include "foundation/text/HUtil.h"

namespace game {
namespace {

enum class Sound { Click, FormOpen };
// The templates in the headers above come before this overload, so they can find it only by
// argument-dependent lookup: it must stay in the enum's namespace.
const char* ToString(Sound s) { return s == Sound::Click ? "Click" : "FormOpen"; }

TEST(HUtil, JoinsTextFormsWithNothingBetween) {
    EXPECT_EQ(HUtil::JoinString("a", 1, "b"), "a1b");
    EXPECT_EQ(HUtil::JoinString(std::string("x"), -12, Sound::FormOpen, true, 2.5f), "x-12FormOpenTrue2.5");
    // A null string is an error for JoinString, while Joint below treats it as empty text.
    EXPECT_THROW((void)HUtil::JoinString("a", static_cast<const char*>(nullptr)), std::invalid_argument);
    EXPECT_EQ(HString::Joint("sfx-", Sound::Click), "sfx-Click");
    EXPECT_EQ(HString::Joint("sfx_bgm_play_", 5, static_cast<const char*>(nullptr)), "sfx_bgm_play_5");
    EXPECT_EQ(HString::sMother.size(), 67u);
}

TEST(HUtil, SplitsSecondsIntoClockUnits) {
    struct Case {
        int32_t seconds;
        std::array<int32_t, 2> minutes;
        std::array<int32_t, 4> full;
    };
    // Minutes do not carry into hours, so 3600 gives 60 and 0. Negative input differs: -125 splits
    // into -2 and -5 in the short form but stays whole in the seconds of the full form. 90061 is
    // 86400 + 3600 + 60 + 1.
    const Case cases[] = {
        {125, {2, 5}, {0, 0, 2, 5}},
        {-5, {0, -5}, {0, 0, 0, -5}},
        {-125, {-2, -5}, {0, 0, 0, -125}},
        {0, {0, 0}, {0, 0, 0, 0}},
        {59, {0, 59}, {0, 0, 0, 59}},
        {3600, {60, 0}, {0, 1, 0, 0}},
        {86399, {1439, 59}, {0, 23, 59, 59}},
        {86400, {1440, 0}, {1, 0, 0, 0}},
        {90061, {1501, 1}, {1, 1, 1, 1}},
        {11 * 86400, {15840, 0}, {11, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(HUtil::ConvertSecondToMinute(c.seconds), c.minutes);
        EXPECT_EQ(HUtil::ConvertSecondToFullOptionWithDay(c.seconds), c.full);
    }
}

TEST(HUtil, TwoDigitFormPutsAZeroBeforeEverythingBelowTen) {
    EXPECT_EQ(HUtil::GetStringMS({3, 45}), (std::pair<std::string, std::string>{"03", "45"}));
    // Only the first two elements are used; the 99 is ignored.
    EXPECT_EQ(HUtil::GetStringMS({12, 7, 99}), (std::pair<std::string, std::string>{"12", "07"}));
    // The zero goes in front of the finished text of a number below ten, so -5 becomes "0-5".
    EXPECT_EQ(HUtil::GetStringMS({-5, 100}), (std::pair<std::string, std::string>{"0-5", "100"}));
}

TEST(HDateTime, CountdownLabelHasTheTwoLargestUnits) {
    // Smaller units are cut off without rounding: 86399 seconds shows as 23h 59m and loses its 59
    // seconds.
    const std::pair<int32_t, const char*> cases[] = {
        {3725, "01h 02m"}, {125, "02m 05s"},       {59, "00m 59s"},     {0, "00m 00s"},
        {90061, "01d 01h"}, {11 * 86400, "11d 00h"}, {86399, "23h 59m"}, {-5, "00m 0-5s"},
    };
    for (const auto& [seconds, label] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(HDateTime::ToDynamicShowDateTime(seconds), label);
    }
}

TEST(HExtension, StoredDateTextRoundTrips) {
    DateTime d{2024, 3, 5, 14, 7, 9};
    EXPECT_EQ(HExtension::DateToString(d), "05/03/2024 14:07:09");
    const DateTime back = HExtension::StringToDate("05/03/2024 14:07:09");
    EXPECT_EQ(back, d);
    EXPECT_EQ(back.year, 2024);
    EXPECT_EQ(back.month, 3);
    EXPECT_EQ(back.day, 5);
    EXPECT_EQ(back.second, 9);
    EXPECT_EQ(HExtension::DateToString(DateTime{1999, 12, 31, 23, 59, 59}), "31/12/1999 23:59:59");
}

TEST(HExtension, AnyOtherDateTextIsAFormatError) {
    // Some of these have the right shape but name no real moment, such as 31 February, month 13 or
    // hour 24; a single trailing space is also refused.
    for (const char* bad : {"5/03/2024 14:07:09", "05/03/2024 14:07", "05-03-2024 14:07:09", "05/03/2024T14:07:09",
                            "31/02/2024 10:00:00", "05/13/2024 10:00:00", "05/03/2024 24:00:00", "05/03/2024 14:07:09 ",
                            "", "aa/bb/cccc dd:ee:ff"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW((void)HExtension::StringToDate(bad), FormatError);
    }
}

TEST(HExtension, UntilEndsAtTheFirstFrameAtWhichTheConditionHolds) {
    engine::testing::World world;
    int frames = 0;
    // The condition is tested inside the call itself, so a wait that is already satisfied
    // completes without a frame.
    engine::Task<> already = HExtension::Until([] { return true; });
    EXPECT_TRUE(already.IsCompleted());

    int checks = 0;
    engine::Task<> later = HExtension::Until([&] {
        ++checks;
        return frames >= 3;
    });
    for (int i = 0; i < 2; ++i) {
        // The counter goes up before the step, so the check made during that step sees the new
        // value.
        ++frames;
        world.Step();
        EXPECT_FALSE(later.IsCompleted());
    }
    ++frames;
    world.Step();
    EXPECT_TRUE(later.IsCompleted());
    EXPECT_EQ(checks, 4) << "once in the call, then once per frame";
}

TEST(DateTime, ConvertsUniversalTimeIntoTheDeviceZone) {
    const char* oldZone = std::getenv("TZ");
    // Copied because the pointer from getenv may become invalid once setenv changes the variable.
    const std::string saved = oldZone ? oldZone : "";
    setenv("TZ", "XYZ-3", 1);  // three hours east of universal time
    tzset();
    const DateTime utc{2025, 6, 3, 22, 15, 30, 0, DateTimeKind::Utc};
    const DateTime local = utc.ToLocalTime();
    // The old zone is restored before the checks, and removed if it was unset, so that later tests
    // do not run in this one.
    if (oldZone) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    // 22:15 plus three hours passes midnight, giving 01:15 on the 4th.
    EXPECT_EQ(local.day, 4);
    EXPECT_EQ(local.hour, 1);
    EXPECT_EQ(local.minute, 15);
    EXPECT_EQ(utc.DayOfWeek(), 2) << "3 June 2025 is a Tuesday";
    EXPECT_EQ(DateTime::FromUnixMilliseconds(utc.UnixMilliseconds(), DateTimeKind::Utc).hour, 22);
}

}  // namespace
}  // namespace game
