#include "foundation/text/HUtil.h"

#include "foundation/text/NumberFormat.h"

namespace game {

std::array<int32_t, 2> HUtil::ConvertSecondToMinute(int32_t seconds) { return {seconds / 60, seconds % 60}; }

std::array<int32_t, 4> HUtil::ConvertSecondToFullOptionWithDay(int32_t seconds) {
    std::array<int32_t, 4> units{0, 0, 0, 0};
    // Division gives what repeated subtraction gives, negative inputs included.
    if (seconds > 86399) {
        units[0] = seconds / 86400;
        seconds %= 86400;
    }
    if (seconds >= 3600) {
        units[1] = seconds / 3600;
        seconds %= 3600;
    }
    if (seconds >= 60) {
        units[2] = seconds / 60;
        seconds %= 60;
    }
    units[3] = seconds;
    return units;
}

std::string HUtil::TwoDigit(int32_t value) {
    // A negative number is below ten too, so its zero goes before the minus sign.
    return value < 0 ? "0" + std::to_string(value) : FormatDigits(value, 2);
}

std::pair<std::string, std::string> HUtil::GetStringMS(const std::vector<int32_t>& times) {
    return {TwoDigit(times.at(0)), TwoDigit(times.at(1))};
}

}  // namespace game
