#pragma once
// Placeholder art: flat shapes in the catalog under "spr-" keys, until the drawn art arrives.

#include <string>

namespace engine {
class AssetCatalog;
class Sprite;
}  // namespace engine

namespace game::content {

void RegisterPlaceholderArt(engine::AssetCatalog& catalog);

/// The sprite of a key registered above, kept for the run; throws std::out_of_range for a key
/// that is not, since a builder asking for it is a content mistake.
[[nodiscard]] engine::Sprite* Art(const std::string& key);

}  // namespace game::content
