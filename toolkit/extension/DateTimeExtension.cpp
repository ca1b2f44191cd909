/*
 * Builds checked date-times and compares them by calendar day.
 */
#include "toolkit/extension/DateTimeExtension.h"

#include <stdexcept>
#include <string>

namespace game::DateTimeExtension {

using namespace std::chrono;

DateTimeValue MakeDateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                           int32_t second, int32_t millisecond) {
    // The ranges are tested on the plain integers because the chrono types hold an unspecified
    // value when given a number too large for them.
    const bool inRange =
        year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    const year_month_day date{std::chrono::year{year},
                              std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // date.ok() rejects what the ranges let through, such as 31 April or 29 February in a common
    // year.
    if (!inRange || !date.ok())
        throw std::out_of_range("not a calendar date: " + std::to_string(year) + "/" +
                                std::to_string(month) + "/" + std::to_string(day));
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        throw std::out_of_range("not a time of day: " + std::to_string(hour) + ":" +
                                std::to_string(minute) + ":" + std::to_string(second) + "." +
                                std::to_string(millisecond));
    return local_days{date} + hours{hour} + minutes{minute} + seconds{second} +
           milliseconds{millisecond};
}

// Rounding down, not towards zero, keeps days before 1970 apart: noon on 1969/12/31 is day -0.5,
// which floors to -1, while truncation would give 0, the same as 1970/1/1.
bool IsSameDay(DateTimeValue date1, DateTimeValue date2) {
    return floor<days>(date1) == floor<days>(date2);
}

}  // namespace game::DateTimeExtension
