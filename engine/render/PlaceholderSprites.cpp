/*
 * Paints placeholder pictures into an RgbaImage and wraps them as sprites. Rectangle and Circle
 * follow the same path: check the size, paint fill and border, stamp the label, then move the
 * image into a texture that the sprite takes over. The label comes last because the fill would
 * otherwise cover it.
 */
#include "engine/render/PlaceholderSprites.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/TextLayout.h"
#include "engine/ui/TextStamp.h"

namespace engine {
namespace {

Color Darker(const PlaceholderStyle& style) {
    const float k = Mathf::Clamp01(style.borderDarken);
    return {style.fill.r * k, style.fill.g * k, style.fill.b * k, style.fill.a};
}

std::unique_ptr<Sprite> MakeSprite(const std::string& name, const PlaceholderStyle& style,
                                   RgbaImage image) {
    auto texture = std::make_unique<Texture2D>(std::move(image), name);
    const Rect rect{0, 0, static_cast<float>(style.size.x), static_cast<float>(style.size.y)};
    return std::make_unique<Sprite>(std::move(texture), rect, style.pivot, style.pixelsPerUnit,
                                    Vector4{}, name);
}

void DrawLabel(RgbaImage& image, const PlaceholderStyle& style) {
    if (style.label.empty()) return;
    TextSettings settings;
    settings.richText = false;
    settings.alignment = TextAnchor::MiddleCenter;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    // The largest em within half the height and, measured at a reference size, 90 % of the width.
    constexpr int kReference = 100;
    settings.fontSize = kReference;
    TextLayoutResult measured;
    // The huge box keeps the measurement independent of the picture's size.
    LayOutText(style.label, settings, {0, 0, 1e6f, 1e6f}, measured);
    const float width = static_cast<float>(image.width()), height = static_cast<float>(image.height());
    float em = height / 2;
    // Scales the measured width linearly: a label 200 wide at size 100, in a 100 x 100 picture,
    // gets min(50, 0.9 * 100 * 100 / 200) = 45. A label that measures no width keeps half the
    // height.
    if (measured.width > 0) em = std::min(em, 0.9f * width * kReference / measured.width);
    settings.fontSize = std::max(1, static_cast<int>(em));
    StampText(image, style.label, settings, {0, 0, width, height}, Darker(style));
}

// Has to run before the image is made and before Circle divides by its radii.
void CheckSize(const PlaceholderStyle& style) {
    if (style.size.x <= 0 || style.size.y <= 0)
        throw std::invalid_argument("placeholder size must be positive");
}

}  // namespace

std::unique_ptr<Sprite> PlaceholderSprites::Rectangle(const std::string& name,
                                                      const PlaceholderStyle& style) {
    CheckSize(style);
    const int w = style.size.x, h = style.size.y;
    RgbaImage image(w, h, style.fill);
    const Color32 border = Darker(style);
    // Corners are written by both loops in the same colour; a picture one or two pixels wide or
    // high is all border.
    for (int x = 0; x < w; ++x) {
        image.Set(x, 0, border);
        image.Set(x, h - 1, border);
    }
    for (int y = 0; y < h; ++y) {
        image.Set(0, y, border);
        image.Set(w - 1, y, border);
    }
    DrawLabel(image, style);
    return MakeSprite(name, style, std::move(image));
}

std::unique_ptr<Sprite> PlaceholderSprites::Circle(const std::string& name,
                                                   const PlaceholderStyle& style) {
    CheckSize(style);
    const int w = style.size.x, h = style.size.y;
    RgbaImage image(w, h);
    const Color32 fill = style.fill, border = Darker(style);
    const float rx = w * 0.5f, ry = h * 0.5f;
    // A pixel is inside when its centre is; it is border when a 4-neighbour's centre is outside.
    auto inside = [&](int x, int y) {
        // In a 4 x 4 picture both radii are 2: pixel (0, 0) gives 0.5625 + 0.5625 = 1.125 and is
        // outside, while (1, 0) gives 0.0625 + 0.5625 = 0.625 and is inside.
        const float dx = (x + 0.5f - rx) / rx, dy = (y + 0.5f - ry) / ry;
        return dx * dx + dy * dy <= 1.0f;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!inside(x, y)) continue;
            // Neighbours may lie beyond the texture, which needs no bounds check: inside() only
            // computes, and at x = -1 or x = w it is false.
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            image.Set(x, y, edge ? border : fill);
        }
    }
    DrawLabel(image, style);
    return MakeSprite(name, style, std::move(image));
}

}  // namespace engine
