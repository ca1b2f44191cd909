#pragma once
// The pictures, box skeleton and sounds of the Zarim sample room.

#include <string_view>

namespace engine {
class AssetCatalog;
}

namespace game::content {

inline constexpr std::string_view kZarimTestBoxSkeleton = "ske-zarim-test-box";

void RegisterZarimTestAssets(engine::AssetCatalog& catalog);

}  // namespace game::content
