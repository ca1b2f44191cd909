#include "foundation/text/NumberFormat.h"

#include <cstdio>

namespace game {

std::string FormatDigits(int64_t value, int minDigits) {
    // The magnitude in unsigned arithmetic, so that the most negative value has one too.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s%0*llu", value < 0 ? "-" : "", minDigits,
                  static_cast<unsigned long long>(magnitude));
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
