#pragma once
// A calendar date and time to the millisecond, with whether it is universal or local time.

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace game {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A text that is not in the expected date form.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DateTime {
    int32_t year = 1;
    int32_t month = 1;  ///< 1 to 12
    int32_t day = 1;    ///< 1 to the month's length
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t millisecond = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    [[nodiscard]] static DateTime UtcNow();
    /// Now in the device's time zone.
    [[nodiscard]] static DateTime Now();
    /// Milliseconds since 1970-01-01 00:00 of the same clock (the kind is not applied).
    [[nodiscard]] int64_t UnixMilliseconds() const;
    [[nodiscard]] static DateTime FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind);
    /// A universal time in the device's time zone; a local time is returned as it is.
    [[nodiscard]] DateTime ToLocalTime() const;
    /// 0 for Sunday to 6 for Saturday.
    [[nodiscard]] int32_t DayOfWeek() const;
    [[nodiscard]] static bool IsValid(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                      int32_t second);

    /// Instants compare by their fields; the kind does not take part.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.UnixMilliseconds() == b.UnixMilliseconds(); }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.UnixMilliseconds() <=> b.UnixMilliseconds();
    }
};

}  // namespace game
