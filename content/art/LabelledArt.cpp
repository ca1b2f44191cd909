/*
 * Makes a picture in two steps inside one factory: a flat circle or rectangle first, then the
 * label stamped into that sprite's own texture. RegisterLabelledArt hands the catalog this factory
 * rather than a finished sprite, and the definition it carries supplies both steps.
 */
#include "content/art/LabelledArt.h"

#include <memory>

#include "engine/assets/AssetCatalog.h"
#include "engine/render/PlaceholderSprites.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TextStamp.h"

namespace game::content {
namespace {

// The label across the picture at its height, in one line; one longer than the picture is cut
// at the edges.
void Stamp(engine::RgbaImage& image, const LabelledArtDef& def) {
    if (def.label.empty()) return;
    engine::TextSettings settings;
    settings.fontSize = def.textSize;
    settings.alignment = engine::TextAnchor::MiddleCenter;
    settings.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
    const auto size = static_cast<float>(def.textSize);
    // The band is one em high and centred on the label's middle: in a picture 100 pixels high, the
    // defaults 0.5 and 30 put the middle at 50 and the band from 35 to 65.
    const float middle = static_cast<float>(image.height()) * def.labelHeight;
    engine::StampText(image, def.label, settings,
                      {0, middle - size / 2, static_cast<float>(image.width()), size}, def.text);
}

}  // namespace

void RegisterLabelledArt(engine::AssetCatalog& catalog, const LabelledArtDef& def) {
    // The capture copies the definition, so the caller's own need not outlive this call.
    catalog.Register(def.key, [def]() -> std::unique_ptr<engine::Object> {
        const engine::PlaceholderStyle style{.size = def.size, .fill = def.fill};
        std::unique_ptr<engine::Sprite> sprite = def.circle ? engine::PlaceholderSprites::Circle(def.key, style)
                                                            : engine::PlaceholderSprites::Rectangle(def.key, style);
        Stamp(sprite->texture()->image(), def);
        return sprite;
    });
}

}  // namespace game::content
