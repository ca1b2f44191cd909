/*
 * Turns plain date and time fields into date-times and answers questions about spans of them. The
 * fields are unchecked until a conversion goes through MakeDateTime, so the conversions and span
 * checks can throw std::out_of_range, while ToString and CompareTo accept any numbers.
 */
#include "toolkit/extension/DateTimeTypes.h"

#include <stdexcept>

namespace game {
namespace {

using DateTimeExtension::MakeDateTime;

int Compare(int32_t a, int32_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

/// ⌊ratio × scale⌋ truncated towards zero, as an int cast would; a value that no time of day can
/// hold throws.
int32_t ScaledPart(float timeRatio, float scale, int32_t limit, const char* what) {
    const float scaled = timeRatio * scale;
    // Written as a negated test so that NaN, which fails both comparisons, throws too. For limit
    // 23, 23.9 passes and becomes 23, and -0.9 becomes 0.
    if (!(scaled > -1.0f && scaled < static_cast<float>(limit) + 1.0f))
        throw std::out_of_range(std::string("the time ratio gives no ") + what);
    return static_cast<int32_t>(scaled);
}

}  // namespace

DateTimeValue DateStruct::ToDateTime() const {
    return MakeDateTime(year, month, day);
}

// Hour and minute are scaled separately, not taken as a fraction of the day: 0.5 gives 11.5 and
// 29.5, cut to 11:29:29, and 1 gives 23:59:59.
DateTimeValue DateStruct::ToDateTime(float timeRatio) const {
    const int32_t hour = ScaledPart(timeRatio, 23, 23, "hour");
    const int32_t minute = ScaledPart(timeRatio, 59, 59, "minute");
    return MakeDateTime(year, month, day, hour, minute, minute);
}

std::string DateStruct::ToString() const {
    return std::to_string(year) + "/" + std::to_string(month) + "/" + std::to_string(day);
}

// The first differing field decides, so 2024/12/31 comes before 2025/1/1.
int DateStruct::CompareTo(const DateStruct& other) const {
    if (year != other.year) return Compare(year, other.year);
    if (month != other.month) return Compare(month, other.month);
    return Compare(day, other.day);
}

// Numbers are not padded: five past nine reads 9:5:0.
std::string TimeStruct::ToString() const {
    return std::to_string(hour) + ":" + std::to_string(minute) + ":" + std::to_string(second);
}

DateTimeValue DateTimeStruct::ToDateTime() const {
    return MakeDateTime(date.year, date.month, date.day, time.hour, time.minute, time.second);
}

std::string DateTimeStruct::ToString() const {
    return date.ToString() + " " + time.ToString();
}

std::string DateSpan::ToString() const {
    return fromDate.ToString() + " - " + toDate.ToString();
}

// The last day counts up to 23:59:59.000, and the other span methods measure against this same
// instant.
DateTimeValue DateSpan::End() const {
    return MakeDateTime(toDate.year, toDate.month, toDate.day, 23, 59, 59);
}

// A span with equal dates lasts 86,399 seconds.
DateTimeDuration DateSpan::CalculateTimeSpan() const {
    return End() - fromDate.ToDateTime();
}

bool DateSpan::CheckIsInSpan(DateTimeValue dateTime) const {
    return fromDate.ToDateTime() <= dateTime && dateTime <= End();
}

bool DateSpan::CheckIsPassed(DateTimeValue dateTime) const {
    return dateTime > End();
}

// Negative once the end has passed, zero at the end itself.
DateTimeDuration DateSpan::GetTimeLeft(DateTimeValue dateTime) const {
    return End() - dateTime;
}

// Both ends are included, and the end is the exact time given, not stretched to the close of its
// day as in DateSpan.
bool DateTimeSpan::CheckIsInSpan(DateTimeValue dateTime) const {
    return fromDateTime.ToDateTime() <= dateTime && dateTime <= toDateTime.ToDateTime();
}

std::string DateTimeSpan::ToString() const {
    return fromDateTime.ToString() + " - " + toDateTime.ToString();
}

}  // namespace game
