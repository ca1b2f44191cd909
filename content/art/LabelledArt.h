#pragma once
// Placeholder pictures with a name written on them, so that every item, place and piece of
// furniture of a room can be told apart on screen.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"

namespace engine {
class AssetCatalog;
}  // namespace engine

namespace game::content {

struct LabelledArtDef {
    /// Catalog key.
    std::string key;
    /// Written across the picture in one line.
    std::string label;
    engine::Color fill;
    /// Texture pixels at 100 pixels per world unit.
    engine::Vector2Int size{100, 100};
    bool circle = false;
    /// The label's em, in texture pixels.
    int textSize = 30;
    engine::Color text = engine::Color::black();
    /// Where the label's middle sits, as a share of the height from the bottom.
    float labelHeight = 0.5f;
};

/// Registers the picture under its key; Art(key) then returns it.
void RegisterLabelledArt(engine::AssetCatalog& catalog, const LabelledArtDef& def);

}  // namespace game::content
