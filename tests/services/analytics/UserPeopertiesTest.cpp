/*
 * Checks that a player record survives the trip to JSON text and back, along with the date
 * handling underneath it. A fresh record is written, matched against the exact layout and read
 * again, while damaged copies of the same text must be refused. Dates are compared as
 * milliseconds, so texts with different offsets can stand for one instant. The day check runs from
 * a table of stored dates.
 */
#include "services/analytics/UserPeoperties.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>

#include "engine/testing/World.h"

namespace game {
namespace {

constexpr int64_t kDayMs = 86400000;

// The product is 64-bit because kDayMs is int64_t: 365 days make 31,536,000,000 ms, which would
// overflow a 32-bit int.
DateTime DaysAgo(int days) {
    return DateTime::FromUnixMilliseconds(DateTime::Now().UnixMilliseconds() - days * kDayMs, DateTimeKind::Local);
}

/// The same day of the month in the nearest earlier month that has it.
DateTime SameDayOfAnEarlierMonth() {
    DateTime d = DateTime::Now();
    // January steps back to 12 and takes the year with it. A month without this day is passed
    // over: from 31 March, 31 February is invalid, so the loop ends on 31 January.
    do {
        d.month = d.month == 1 ? 12 : d.month - 1;
        if (d.month == 12) --d.year;
    } while (!DateTime::IsValid(d.year, d.month, d.day, d.hour, d.minute, d.second));
    return d;
}

TEST(UserPeoperties, TheRecordIsOneObjectWithItsEightFieldsInOrder) {
    UserPeoperties record = UserPeoperties::Fresh();
    record.level = 4;
    record.timePlay = 61;
    const std::string json = record.ToJson();
    EXPECT_TRUE(std::regex_match(
        json, std::regex(R"(\{"dateFO":"\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d{1,3})?[+-]\d{2}:\d{2}","dayOpen":1,"level":4,)"
                         R"("levelCount":0,"rvTotal":0,"interTotal":0,"timePlay":61,"iapTotal":0\})")))
        << json;
    const std::optional<UserPeoperties> back = UserPeoperties::FromJson(json);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->level, 4);
    EXPECT_EQ(back->timePlay, 61);
    EXPECT_EQ(back->dateFO.UnixMilliseconds(), record.dateFO.UnixMilliseconds());
}

TEST(UserPeoperties, DatesWithAnOffsetOrInUniversalTimeReadAsLocalTime) {
    // One instant written three ways: 01:30:15.5 less three hours and 20:00:15.5 plus two and a
    // half are both 22:30:15.5 on 9 March in universal time.
    const DateTime utc{2024, 3, 9, 22, 30, 15, 500, DateTimeKind::Utc};
    const DateTime local = utc.ToLocalTime();
    for (const char* text : {"2024-03-09T22:30:15.5Z", "2024-03-10T01:30:15.5+03:00", "2024-03-09T20:00:15.5-02:30"}) {
        const std::optional<DateTime> read = ParseIsoToLocal(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(read->UnixMilliseconds(), local.UnixMilliseconds()) << text;
    }
    const std::optional<DateTime> plain = ParseIsoToLocal("2024-03-09T08:00:00");
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->hour, 8);
    EXPECT_EQ(ParseIsoToLocal(ToIsoLocal(local))->UnixMilliseconds(), local.UnixMilliseconds());
}

TEST(UserPeoperties, ATextThatIsNotTheRecordDoesNotParse) {
    const std::string good = UserPeoperties::Fresh().ToJson();
    // After the first three, the texts are a good record with one change each. 4294967296 is 2^32,
    // which does not fit in 32 bits and would become 0, a valid level, if it were merely cut down.
    for (const std::string& text :
         {std::string("not json"), std::string("[]"), std::string("{}"),
          std::regex_replace(good, std::regex(R"(,"iapTotal":0)"), ""),
          std::regex_replace(good, std::regex(R"("level":0)"), R"("level":"0")"),
          std::regex_replace(good, std::regex(R"("level":0)"), R"("level":4294967296)"),
          std::regex_replace(good, std::regex(R"("dateFO":"\d{4}-\d{2})"), R"("dateFO":"2024-13)"),
          std::regex_replace(good, std::regex(R"("dateFO":"[^"]*")"), R"("dateFO":"yesterday")")}) {
        EXPECT_FALSE(UserPeoperties::FromJson(text).has_value()) << text;
    }
    EXPECT_TRUE(UserPeoperties::FromJson(good).has_value());
}

struct DayCase {
    const char* name;
    DateTime (*stored)();
    bool newDay;
};

class CheckDay : public ::testing::TestWithParam<DayCase> {};

TEST_P(CheckDay, ANewDayIsAnotherCalendarDate) {
    engine::testing::World world;
    UserPeoperties record;
    record.dateFO = GetParam().stored();
    record.dayOpen = 3;
    // The call both answers and counts: a new day takes dayOpen from 3 to 4. The same day number
    // in an earlier month would be missed by comparing day numbers alone.
    EXPECT_EQ(record.CheckDay(), GetParam().newDay);
    EXPECT_EQ(record.dayOpen, GetParam().newDay ? 4 : 3);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, CheckDay,
    ::testing::Values(DayCase{"Today", [] { return DateTime::Now(); }, false},
                      DayCase{"Yesterday", [] { return DaysAgo(1); }, true},
                      DayCase{"SameDayOfAnEarlierMonth", SameDayOfAnEarlierMonth, true},
                      DayCase{"AYearAgo", [] { return DaysAgo(365); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
