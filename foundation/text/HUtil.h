#pragma once
// Joins values into keys and splits seconds into clock units.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/TextForm.h"

namespace game {

class HUtil {
public:
    HUtil() = delete;

    /// The text forms of all values, in order, with nothing between; every value must be present.
    template <typename... Ts>
    [[nodiscard]] static std::string JoinString(const Ts&... objs) {
        std::string out;
        (Append(out, objs), ...);
        return out;
    }

    /// {minutes, seconds}, both truncated toward zero (the seconds keep the sign of `seconds`).
    [[nodiscard]] static std::array<int32_t, 2> ConvertSecondToMinute(int32_t seconds);
    /// {days, hours, minutes, seconds}; a negative input gives {0, 0, 0, seconds}.
    [[nodiscard]] static std::array<int32_t, 4> ConvertSecondToFullOptionWithDay(int32_t seconds);
    /// The first two elements in two-digit form; `times` holds at least two.
    [[nodiscard]] static std::pair<std::string, std::string> GetStringMS(const std::vector<int32_t>& times);

    /// "0" + the number below 10 (so "0-5" for -5), the plain number otherwise.
    [[nodiscard]] static std::string TwoDigit(int32_t value);

private:
    template <typename T>
    static void Append(std::string& out, const T& value) {
        if (IsMissingText(value)) throw std::invalid_argument("JoinString: a value is missing");
        AppendTextForm(out, value);
    }
};

}  // namespace game
