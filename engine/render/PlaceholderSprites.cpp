#include "engine/render/PlaceholderSprites.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/BitmapFont.h"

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
    const BitmapFont& font = BitmapFont::Default();
    const RgbaImage& atlas = font.atlas();
    const int count = static_cast<int>(style.label.size());
    const int textWidth = count * BitmapFont::kAdvance - 1;
    const int scale = std::max(1, std::min(image.width() * 9 / 10 / textWidth,
                                           image.height() / 2 / BitmapFont::kGlyphHeight));
    const int left = (image.width() - textWidth * scale) / 2;
    const int bottom = (image.height() - BitmapFont::kGlyphHeight * scale) / 2;
    const Color32 ink = Darker(style);
    for (int i = 0; i < count; ++i) {
        const Rect uv = font.GlyphUV(static_cast<unsigned char>(style.label[static_cast<size_t>(i)]));
        const int gx0 = static_cast<int>(uv.x * atlas.width() + 0.5f);
        const int gy0 = static_cast<int>(uv.y * atlas.height() + 0.5f);
        for (int gy = 0; gy < BitmapFont::kGlyphHeight; ++gy)
            for (int gx = 0; gx < BitmapFont::kGlyphWidth; ++gx) {
                if (atlas.Get(gx0 + gx, gy0 + gy).a == 0) continue;
                const int x0 = left + (i * BitmapFont::kAdvance + gx) * scale, y0 = bottom + gy * scale;
                for (int y = y0; y < y0 + scale; ++y)
                    for (int x = x0; x < x0 + scale; ++x)
                        if (image.Contains(x, y)) image.Set(x, y, ink);
            }
    }
}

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
        const float dx = (x + 0.5f - rx) / rx, dy = (y + 0.5f - ry) / ry;
        return dx * dx + dy * dy <= 1.0f;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!inside(x, y)) continue;
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            image.Set(x, y, edge ? border : fill);
        }
    }
    DrawLabel(image, style);
    return MakeSprite(name, style, std::move(image));
}

}  // namespace engine
