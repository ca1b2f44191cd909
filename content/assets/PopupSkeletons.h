#pragma once
// The skeletons of the win and lose popups: the gift box, which drops in, rests, opens and rests
// open, and the mascot of the lose popup, which only rests.

#include <string_view>

namespace engine {
class AssetCatalog;
}

namespace game::content {

inline constexpr std::string_view kGiftBoxSkeletonKey = "ske-gift-box";
inline constexpr std::string_view kMascotSkeletonKey = "ske-wumba";

void RegisterPopupSkeletons(engine::AssetCatalog& catalog);

}  // namespace game::content
