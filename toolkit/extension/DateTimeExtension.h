#pragma once
// The toolkit's calendar date-time: a clock reading without time zone, to the millisecond, so a
// local and a universal reading compare as they stand.

#include <chrono>
#include <cstdint>

namespace game {

using DateTimeValue = std::chrono::local_time<std::chrono::milliseconds>;
/// A length of time to the millisecond; negative when the end lies before the start.
using DateTimeDuration = std::chrono::milliseconds;

namespace DateTimeExtension {

/// The date-time of those values. Throws std::out_of_range unless they form a calendar date of
/// the years 1 to 9999 and a time of day (hour 0–23, minute and second 0–59, millisecond 0–999).
[[nodiscard]] DateTimeValue MakeDateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0,
                                         int32_t minute = 0, int32_t second = 0,
                                         int32_t millisecond = 0);
/// Equal year, month and day; the time of day is ignored.
[[nodiscard]] bool IsSameDay(DateTimeValue date1, DateTimeValue date2);

}  // namespace DateTimeExtension
}  // namespace game
