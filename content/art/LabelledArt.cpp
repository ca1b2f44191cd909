#include "content/art/LabelledArt.h"

#include <memory>

#include "engine/assets/AssetCatalog.h"
#include "engine/render/PlaceholderSprites.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/BitmapFont.h"

namespace game::content {
namespace {

// Copies each lit glyph pixel of the built-in font as a scale x scale block, centred across.
void Stamp(engine::RgbaImage& image, const std::string& text, int scale, engine::Color colour, float heightShare) {
    const engine::BitmapFont& font = engine::BitmapFont::Default();
    const engine::RgbaImage& atlas = font.atlas();
    const int advance = engine::BitmapFont::kAdvance * scale;
    const int width = static_cast<int>(text.size()) * advance - scale;
    const int height = engine::BitmapFont::kGlyphHeight * scale;
    const int left = (image.width() - width) / 2;
    const int bottom = static_cast<int>(static_cast<float>(image.height()) * heightShare) - height / 2;
    const engine::Color32 ink = colour;
    for (size_t i = 0; i < text.size(); ++i) {
        const engine::Rect uv = font.GlyphUV(static_cast<unsigned char>(text[i]));
        const int gx0 = static_cast<int>(uv.x * static_cast<float>(atlas.width()) + 0.5f);
        const int gy0 = static_cast<int>(uv.y * static_cast<float>(atlas.height()) + 0.5f);
        for (int gy = 0; gy < engine::BitmapFont::kGlyphHeight; ++gy)
            for (int gx = 0; gx < engine::BitmapFont::kGlyphWidth; ++gx) {
                if (atlas.Get(gx0 + gx, gy0 + gy).a == 0) continue;
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx) {
                        const int x = left + static_cast<int>(i) * advance + gx * scale + dx;
                        const int y = bottom + gy * scale + dy;
                        // A label longer than its picture is cut at the edges.
                        if (x >= 0 && x < image.width() && y >= 0 && y < image.height()) image.Set(x, y, ink);
                    }
            }
    }
}

}  // namespace

void RegisterLabelledArt(engine::AssetCatalog& catalog, const LabelledArtDef& def) {
    catalog.Register(def.key, [def]() -> std::unique_ptr<engine::Object> {
        const engine::PlaceholderStyle style{.size = def.size, .fill = def.fill};
        std::unique_ptr<engine::Sprite> sprite = def.circle ? engine::PlaceholderSprites::Circle(def.key, style)
                                                            : engine::PlaceholderSprites::Rectangle(def.key, style);
        Stamp(sprite->texture()->image(), def.label, def.textScale, def.text, def.labelHeight);
        return sprite;
    });
}

}  // namespace game::content
