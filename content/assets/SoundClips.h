#pragma once
// The sound clips the game loads by key: "sfx-" + each common sound, the four star sounds and
// the home and in-level music, and the clip of a booster flying in.

#include <string>
#include <string_view>

namespace engine {
class AssetCatalog;
}

namespace game::content {

inline constexpr std::string_view kBoosterAppearClip = "sfx-booster-first-appear";

void RegisterSoundClips(engine::AssetCatalog& catalog);
/// A clip of `seconds` under `key`, named by its key.
void RegisterClip(engine::AssetCatalog& catalog, const std::string& key, float seconds);

}  // namespace game::content
