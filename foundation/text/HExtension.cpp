/*
 * Writes dates as fixed-width text and reads back only that exact form, and polls a condition once
 * per frame.
 */
#include "foundation/text/HExtension.h"

#include "foundation/text/DateFormat.h"
#include "foundation/text/NumberParse.h"

namespace game {
std::string HExtension::DateToString(const DateTime& d) { return FormatDate(d, "dd/MM/yyyy HH:mm:ss"); }

DateTime HExtension::StringToDate(std::string_view s) {
    DateTime d;
    // The length test must stay first, as it keeps the fixed indexes in bounds. Milliseconds stay
    // 0 and the kind Unspecified.
    const bool ok = s.size() == 19 && s[2] == '/' && s[5] == '/' && s[10] == ' ' && s[13] == ':' && s[16] == ':' &&
                    ParseDigits(s, 0, 2, d.day) && ParseDigits(s, 3, 2, d.month) && ParseDigits(s, 6, 4, d.year) &&
                    ParseDigits(s, 11, 2, d.hour) && ParseDigits(s, 14, 2, d.minute) &&
                    ParseDigits(s, 17, 2, d.second) &&
                    DateTime::IsValid(d.year, d.month, d.day, d.hour, d.minute, d.second);
    if (!ok) throw FormatError("String '" + std::string(s) + "' was not recognized as a valid DateTime.");
    return d;
}

// Taken by value so that the coroutine still owns the condition after it suspends.
engine::Task<> HExtension::Until(std::function<bool()> condition) {
    while (!condition()) co_await engine::Yield();
}

}  // namespace game
