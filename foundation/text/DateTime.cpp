/*
 * Converts between calendar fields and a millisecond count from 1970, and from universal to device
 * time through the C library. The two count conversions undo each other for valid fields, and the
 * comparison operators rest on the count. Only ToLocalTime looks at the kind.
 */
#include "foundation/text/DateTime.h"

#include <chrono>
#include <ctime>

namespace game {
namespace {

using namespace std::chrono;

int64_t NowMilliseconds() {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Rounds down where plain division rounds toward zero: -1 by 1000 gives -1, not 0. Times before
// 1970 need this to keep their remainders non-negative.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

DateTime DateTime::UtcNow() { return FromUnixMilliseconds(NowMilliseconds(), DateTimeKind::Utc); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int64_t DateTime::UnixMilliseconds() const {
    const sys_days days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    // The day count is widened before the multiplication, since more than 24855 days of seconds do
    // not fit in 32 bits.
    const int64_t seconds = static_cast<int64_t>(days.time_since_epoch().count()) * 86400 + hour * 3600 + minute * 60 + second;
    return seconds * 1000 + millisecond;
}

DateTime DateTime::FromUnixMilliseconds(int64_t ms, DateTimeKind kind) {
    const int64_t dayNumber = FloorDiv(ms, 86400000);
    // Lies between 0 and 86399999 even for negative input: -1 gives day -1 and rest 86399999,
    // which is 1969-12-31 23:59:59.999.
    int64_t rest = ms - dayNumber * 86400000;
    const year_month_day ymd{sys_days{days{dayNumber}}};
    DateTime d;
    d.year = static_cast<int32_t>(ymd.year());
    d.month = static_cast<int32_t>(static_cast<unsigned>(ymd.month()));
    d.day = static_cast<int32_t>(static_cast<unsigned>(ymd.day()));
    d.hour = static_cast<int32_t>(rest / 3600000);
    rest %= 3600000;
    d.minute = static_cast<int32_t>(rest / 60000);
    rest %= 60000;
    d.second = static_cast<int32_t>(rest / 1000);
    d.millisecond = static_cast<int32_t>(rest % 1000);
    d.kind = kind;
    return d;
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    const int64_t ms = UnixMilliseconds();
    const std::time_t t = static_cast<std::time_t>(FloorDiv(ms, 1000));
    std::tm local{};
    localtime_r(&t, &local);
    // Copying first keeps the milliseconds, which std::tm does not carry. An Unspecified date is
    // converted as if it were universal.
    DateTime d = *this;
    d.year = local.tm_year + 1900;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    d.hour = local.tm_hour;
    d.minute = local.tm_min;
    d.second = local.tm_sec;
    d.kind = DateTimeKind::Local;
    return d;
}

int32_t DateTime::DayOfWeek() const {
    const sys_days days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    return static_cast<int32_t>(weekday{days}.c_encoding());
}

bool DateTime::IsValid(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi, int32_t s) {
    // These ranges come first so that no negative number is cast to unsigned. ok() then checks the
    // month's length, refusing 29 February 2023.
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31) return false;
    const year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                             std::chrono::day{static_cast<unsigned>(d)}};
    return ymd.ok() && h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60;
}

}  // namespace game
