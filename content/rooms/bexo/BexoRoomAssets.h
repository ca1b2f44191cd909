#pragma once
// The pictures, skeletons and sounds of the two Bexo rooms.

#include <string_view>

namespace engine {
class AssetCatalog;
}

namespace game::content {

/// The box skeletons: the two Santorini boxes and the pool-party box, in their own colours.
inline constexpr std::string_view kSantoriniBox1Skeleton = "ske-bexo-box-santorini-1";
inline constexpr std::string_view kSantoriniBox2Skeleton = "ske-bexo-box-santorini-2";
inline constexpr std::string_view kPartyBoxSkeleton = "ske-bexo-box-party";
/// Santorini's dog and its bougainvillea.
inline constexpr std::string_view kDogSkeleton = "ske-bexo-shiba";
inline constexpr std::string_view kFlowersSkeleton = "ske-bexo-bougainvillea";

void RegisterBexoRoomAssets(engine::AssetCatalog& catalog);

}  // namespace game::content
