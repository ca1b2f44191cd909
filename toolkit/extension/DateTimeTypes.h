#pragma once
// Calendar dates, times of day, date-times and inclusive spans of them, as authored values. They
// are not checked when set: converting an impossible one (31 April, hour 24) throws
// std::out_of_range, as does every span query that converts it. Text forms and comparisons of
// dates always succeed.

#include <compare>
#include <cstdint>
#include <string>

#include "toolkit/extension/DateTimeExtension.h"

namespace game {

struct DateStruct {
    int32_t day = 0;
    int32_t month = 0;
    int32_t year = 0;

    /// That day at 00:00:00.
    [[nodiscard]] DateTimeValue ToDateTime() const;
    /// That day at hour = ⌊ratio × 23⌋, minute = second = ⌊ratio × 59⌋ (each scaled on its own:
    /// 0.5 gives 11:29:29, not noon).
    [[nodiscard]] DateTimeValue ToDateTime(float timeRatio) const;
    /// "year/month/day" without leading zeros ("2024/5/7").
    [[nodiscard]] std::string ToString() const;
    /// −1, 0 or 1: by year, then month, then day.
    [[nodiscard]] int CompareTo(const DateStruct& other) const;

    friend bool operator==(const DateStruct& operand1, const DateStruct& operand2) {
        return operand1.CompareTo(operand2) == 0;
    }
    friend std::strong_ordering operator<=>(const DateStruct& operand1,
                                            const DateStruct& operand2) {
        return operand1.CompareTo(operand2) <=> 0;
    }
};

struct TimeStruct {
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;

    /// "hour:minute:second" without leading zeros ("9:5:7").
    [[nodiscard]] std::string ToString() const;
};

struct DateTimeStruct {
    DateStruct date;
    TimeStruct time;

    DateTimeStruct() = default;
    DateTimeStruct(DateStruct date, TimeStruct time) : date(date), time(time) {}
    DateTimeStruct(int32_t day, int32_t month, int32_t year, int32_t hour, int32_t minute,
                   int32_t second)
        : date{day, month, year}, time{hour, minute, second} {}

    [[nodiscard]] DateTimeValue ToDateTime() const;
    /// "year/month/day hour:minute:second".
    [[nodiscard]] std::string ToString() const;
};

/// Whole days: from 00:00:00 of fromDate to 23:59:59 of toDate.
struct DateSpan {
    DateStruct fromDate;
    DateStruct toDate;

    DateSpan() = default;
    DateSpan(DateStruct fromDate, DateStruct toDate) : fromDate(fromDate), toDate(toDate) {}
    DateSpan(int32_t fromDay, int32_t fromMonth, int32_t fromYear, int32_t toDay, int32_t toMonth,
             int32_t toYear)
        : fromDate{fromDay, fromMonth, fromYear}, toDate{toDay, toMonth, toYear} {}

    /// "from - to".
    [[nodiscard]] std::string ToString() const;
    /// From the first instant to the last.
    [[nodiscard]] DateTimeDuration CalculateTimeSpan() const;
    [[nodiscard]] bool CheckIsInSpan(DateTimeValue dateTime) const;
    /// Later than 23:59:59 of toDate.
    [[nodiscard]] bool CheckIsPassed(DateTimeValue dateTime) const;
    /// Until 23:59:59 of toDate; negative once the span has passed.
    [[nodiscard]] DateTimeDuration GetTimeLeft(DateTimeValue dateTime) const;

private:
    [[nodiscard]] DateTimeValue End() const;
};

/// Both ends inclusive, to the second.
struct DateTimeSpan {
    DateTimeStruct fromDateTime;
    DateTimeStruct toDateTime;

    DateTimeSpan() = default;
    DateTimeSpan(DateTimeStruct fromDateTime, DateTimeStruct toDateTime)
        : fromDateTime(fromDateTime), toDateTime(toDateTime) {}
    DateTimeSpan(DateStruct fromDate, TimeStruct fromTime, DateStruct toDate, TimeStruct toTime)
        : fromDateTime(fromDate, fromTime), toDateTime(toDate, toTime) {}
    DateTimeSpan(int32_t fromDay, int32_t fromMonth, int32_t fromYear, int32_t fromHour,
                 int32_t fromMinute, int32_t fromSecond, int32_t toDay, int32_t toMonth,
                 int32_t toYear, int32_t toHour, int32_t toMinute, int32_t toSecond)
        : fromDateTime(fromDay, fromMonth, fromYear, fromHour, fromMinute, fromSecond),
          toDateTime(toDay, toMonth, toYear, toHour, toMinute, toSecond) {}

    [[nodiscard]] bool CheckIsInSpan(DateTimeValue dateTime) const;
    /// "from - to".
    [[nodiscard]] std::string ToString() const;
};

}  // namespace game
