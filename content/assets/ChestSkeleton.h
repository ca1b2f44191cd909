#pragma once
// The star chest of the chest popup as a skeleton: it drops in, rests, opens its lid and rests open.

#include <string_view>

namespace engine {
class AssetCatalog;
}

namespace game::content {

inline constexpr std::string_view kChestSkeletonKey = "ske-star-chest";

void RegisterChestSkeleton(engine::AssetCatalog& catalog);

}  // namespace game::content
