#pragma once
// The colour and hexadecimal-digit operations of OrvUtils.

#include <cstdint>
#include <string>

#include "engine/math/Color.h"

namespace game {

struct OrvColorUtils {
    /// The same as ToColor of OrvExtensionMethods.
    [[nodiscard]] static engine::Color HexToRGB(const std::string& hexColor);
    /// The digit of "0123456789ABCDEF" at that index; 'F' outside 0 to 15.
    [[nodiscard]] static char GetHex(int32_t value);
    /// 0 to 15 for a hexadecimal digit of either case; -1 otherwise.
    [[nodiscard]] static int32_t HexToInt(char hexChar);
    /// The hue of toBaseColor with the saturation and value of fromColor, alpha of fromColor.
    [[nodiscard]] static engine::Color TintColor(engine::Color fromColor, engine::Color toBaseColor);
    /// Hue, saturation and value of fromColor moved by percentage (clamped to [0, 1]) toward
    /// toColor's, the hue without going round the circle; alpha of fromColor.
    [[nodiscard]] static engine::Color TintColorPerc(engine::Color fromColor, engine::Color toColor, float percentage = 1);
};

}  // namespace game
