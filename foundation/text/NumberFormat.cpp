#include "foundation/text/NumberFormat.h"

#include <cstdio>

namespace game {

std::string FormatD2(int64_t value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, value < 0 ? "-%02lld" : "%02lld",
                  static_cast<long long>(value < 0 ? -value : value));
    return buffer;
}

std::string FormatFixed(double value, int decimals) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string FormatHexLower(uint32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%x", value);
    return buffer;
}

}  // namespace game
