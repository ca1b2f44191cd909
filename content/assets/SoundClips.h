#pragma once
// The sound clips the game loads by key: "sfx-" + each common sound, the four star sounds and
// the home and in-level music, and the clip of a booster flying in.

#include <string_view>

namespace engine {
class AssetCatalog;
}

namespace game::content {

inline constexpr std::string_view kBoosterAppearClip = "sfx-booster-first-appear";

void RegisterSoundClips(engine::AssetCatalog& catalog);

}  // namespace game::content
