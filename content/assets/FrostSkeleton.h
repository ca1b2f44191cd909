#pragma once
// The frost effect that covers the in-level display while Frozen Time runs: a small skeleton
// with the animations the Frozen Time button plays on track 1.

#include <string_view>

namespace engine {
class AssetCatalog;
}

namespace game::content {

inline constexpr std::string_view kFrostSkeletonKey = "ske-frozen-time";

void RegisterFrostSkeleton(engine::AssetCatalog& catalog);

}  // namespace game::content
