/*
 * Converts between RGB and hue, saturation and value. Both directions split the hue circle into
 * six sectors; alpha is ignored going in and set to 1 coming back.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    const float max = rgb.maxColorComponent();
    const float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float range = max - min;
    v = max;
    // Black would otherwise divide by zero.
    s = max > 0.0f ? range / max : 0.0f;
    // Greys have no hue, and the divisions below need a nonzero range.
    if (range <= 0.0f) {
        h = 0.0f;
        return;
    }
    // The hue is the position on the six-sided colour wheel, measured from the largest channel.
    float sector;
    if (rgb.r == max)
        sector = (rgb.g - rgb.b) / range;
    else if (rgb.g == max)
        sector = 2.0f + (rgb.b - rgb.r) / range;
    else
        sector = 4.0f + (rgb.r - rgb.g) / range;
    // Wraps negative sectors: (1, 0, 0.5) gives -0.5, so a hue of about 0.917.
    h = Mathf::Repeat(sector / 6.0f, 1.0f);
}

Color Color::HSVToRGB(float h, float s, float v) {
    const float hue = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Keeps a hue that rounds up to 6 in the last sector.
    const int sector = Mathf::Min(static_cast<int>(hue), 5);
    const float f = hue - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    // The rising channel, as q is the falling one: h = 1/12 with s = v = 1 gives f = 0.5 and (1,
    // 0.5, 0).
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

}  // namespace engine
