/*
 * Reads the fixed 29-character form of an HTTP date into a DateTime. The length and separators are
 * checked first, so the fixed offsets used afterwards stay inside the text. Names and digits come
 * next, then the calendar and the weekday. Any failed step gives nullopt, so a half-filled date
 * never gets out.
 */
#include "foundation/net/HttpDate.h"

#include <array>
#include <cctype>

#include "foundation/text/NumberParse.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

template <size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (SameName(names[i], name)) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::optional<DateTime> ParseHttpDate(std::string_view s) {
    // "Tue, 03 Jun 2025 10:15:30 GMT"
    if (s.size() != 29 || s.substr(3, 2) != ", " || s[7] != ' ' || s[11] != ' ' || s[16] != ' ' || s[19] != ':' ||
        s[22] != ':' || s.substr(25) != " GMT")
        return std::nullopt;
    DateTime d;
    d.kind = DateTimeKind::Utc;
    // The position in the table is the value itself: Sunday is 0, so "Tue" gives 2, the number
    // DayOfWeek() must return below.
    const int weekday = IndexOf(kDays, s.substr(0, 3));
    const int month = IndexOf(kMonths, s.substr(8, 3));
    if (weekday < 0 || month < 0 || !ParseDigits(s, 5, 2, d.day) || !ParseDigits(s, 12, 4, d.year) ||
        !ParseDigits(s, 17, 2, d.hour) || !ParseDigits(s, 20, 2, d.minute) || !ParseDigits(s, 23, 2, d.second))
        return std::nullopt;
    // Table positions start at 0 and months at 1: "Jun" is found at 5 and becomes 6.
    d.month = month + 1;
    // Must come before DayOfWeek(), so that a weekday is asked only of a date that exists; 31 Feb
    // ends here.
    if (!DateTime::IsValid(d.year, d.month, d.day, d.hour, d.minute, d.second)) return std::nullopt;
    if (d.DayOfWeek() != weekday) return std::nullopt;
    return d;
}

}  // namespace game
