#include "foundation/text/HExtension.h"

#include <cstdio>

namespace game {
namespace {

// Parses exactly `width` digits at `at`.
bool Digits(std::string_view s, size_t at, size_t width, int32_t& out) {
    out = 0;
    for (size_t i = at; i < at + width; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

std::string HExtension::DateToString(const DateTime& d) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", d.day, d.month, d.year, d.hour, d.minute,
                  d.second);
    return buffer;
}

DateTime HExtension::StringToDate(std::string_view s) {
    DateTime d;
    const bool ok = s.size() == 19 && s[2] == '/' && s[5] == '/' && s[10] == ' ' && s[13] == ':' && s[16] == ':' &&
                    Digits(s, 0, 2, d.day) && Digits(s, 3, 2, d.month) && Digits(s, 6, 4, d.year) &&
                    Digits(s, 11, 2, d.hour) && Digits(s, 14, 2, d.minute) && Digits(s, 17, 2, d.second) &&
                    DateTime::IsValid(d.year, d.month, d.day, d.hour, d.minute, d.second);
    if (!ok) throw FormatError("String '" + std::string(s) + "' was not recognized as a valid DateTime.");
    return d;
}

engine::Task<> HExtension::Until(std::function<bool()> condition) {
    while (!condition()) co_await engine::Yield();
}

}  // namespace game
