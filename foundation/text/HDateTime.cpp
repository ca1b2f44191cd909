/*
 * Splits the seconds into units and labels the two largest, starting at the first non-zero one.
 */
#include "foundation/text/HDateTime.h"

#include "foundation/text/HUtil.h"

namespace game {

std::string HDateTime::ToDynamicShowDateTime(int32_t sec) {
    const auto [days, hours, minutes, seconds] = HUtil::ConvertSecondToFullOptionWithDay(sec);
    // Smaller units are dropped, not rounded: 90061 seconds give "01d 01h".
    if (days >= 1) return HUtil::TwoDigit(days) + "d " + HUtil::TwoDigit(hours) + "h";
    if (hours >= 1) return HUtil::TwoDigit(hours) + "h " + HUtil::TwoDigit(minutes) + "m";
    return HUtil::TwoDigit(minutes) + "m " + HUtil::TwoDigit(seconds) + "s";
}

}  // namespace game
