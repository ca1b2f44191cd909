/*
 * Turns hexadecimal digits into numbers and back, and recolours in hue, saturation and value. Both
 * tints split their two colours with RGBToHSV, mix the parts, rebuild with HSVToRGB and then copy
 * alpha from fromColor, because the HSV round trip carries no alpha.
 */
#include "foundation/util/OrvColorUtils.h"

#include <cctype>

#include "engine/math/Mathf.h"
#include "foundation/extensions/OrvColorExtensions.h"

namespace game {

engine::Color OrvColorUtils::HexToRGB(const std::string& hexColor) { return OrvExtensionMethods::ToColor(hexColor); }

char OrvColorUtils::GetHex(int32_t value) {
    constexpr const char* kDigits = "0123456789ABCDEF";
    return value >= 0 && value <= 15 ? kDigits[value] : 'F';
}

int32_t OrvColorUtils::HexToInt(char hexChar) {
    // The cast to unsigned char comes first because toupper is undefined for negative values,
    // which a plain char can hold.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(hexChar)));
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

engine::Color OrvColorUtils::TintColor(engine::Color fromColor, engine::Color toBaseColor) {
    float fromH, fromS, fromV, baseH, baseS, baseV;
    engine::Color::RGBToHSV(fromColor, fromH, fromS, fromV);
    engine::Color::RGBToHSV(toBaseColor, baseH, baseS, baseV);
    engine::Color tinted = engine::Color::HSVToRGB(baseH, fromS, fromV);
    tinted.a = fromColor.a;
    return tinted;
}

engine::Color OrvColorUtils::TintColorPerc(engine::Color fromColor, engine::Color toColor, float percentage) {
    // Clamping once here is what keeps the three unclamped lerps below within their end points.
    const float p = engine::Mathf::Clamp01(percentage);
    float h1, s1, v1, h2, s2, v2;
    engine::Color::RGBToHSV(fromColor, h1, s1, v1);
    engine::Color::RGBToHSV(toColor, h2, s2, v2);
    // Hue is mixed as a plain number: 0.9 to 0.1 at half way gives 0.5, not a hue near 0.
    engine::Color tinted = engine::Color::HSVToRGB(engine::Mathf::LerpUnclamped(h1, h2, p),
                                                   engine::Mathf::LerpUnclamped(s1, s2, p),
                                                   engine::Mathf::LerpUnclamped(v1, v2, p));
    tinted.a = fromColor.a;
    return tinted;
}

}  // namespace game
