/*
 * Turns colours into hexadecimal texts and back, and draws random colours. Both conversions go
 * channel by channel in the order r, g, b, two digits per channel, high digit first. Neither
 * direction carries alpha.
 */
#include "foundation/extensions/OrvColorExtensions.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "foundation/util/OrvColorUtils.h"

namespace game::OrvExtensionMethods {

std::string ToHex(engine::Color colour) {
    std::string out;
    for (float channel : {colour.r, colour.g, colour.b}) {
        // 254, not 255: white comes out as FE, so ToColor does not give the colour back.
        const float v = channel * 254.f;
        // For channel 1, v is 254: 254 / 16 = 15.875 floors to 15 (F), and the remainder 14 gives
        // E.
        out += OrvColorUtils::GetHex(static_cast<int32_t>(std::floor(v * 0.0625f)));
        out += OrvColorUtils::GetHex(engine::Mathf::RoundToInt(std::fmod(v, 16.f)));
    }
    return out;
}

engine::Color ToColor(const std::string& text) {
    auto channel = [&](size_t at) {
        // at() throws std::out_of_range on a text that is too short. "80" gives 8 * 16 + 0 = 128,
        // so about 0.502.
        const int32_t high = OrvColorUtils::HexToInt(text.at(at));
        const int32_t low = OrvColorUtils::HexToInt(text.at(at + 1));
        return static_cast<float>(high * 16 + low) / 255.f;
    };
    return {channel(0), channel(2), channel(4), 1.f};
}

engine::Color Random(engine::Color colour, float min, float max) {
    // The integer draw excludes 3.
    const int full = engine::Random::Range(0, 3);
    engine::Color out;
    out.r = full == 0 ? engine::Random::Range(min, max) : engine::Random::Range(0.f, max);
    out.g = full == 1 ? engine::Random::Range(min, max) : engine::Random::Range(0.f, max);
    out.b = full == 2 ? engine::Random::Range(min, max) : engine::Random::Range(0.f, max);
    out.a = colour.a;
    return out;
}

}  // namespace game::OrvExtensionMethods
