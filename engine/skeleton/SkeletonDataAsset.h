#pragma once
// Skeleton data as an asset of the catalog, shared by every component that plays it.

#include <memory>
#include <string>
#include <string_view>

#include "engine/object/Object.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class AssetCatalog;

class SkeletonDataAsset : public Object {
public:
    /// Throws std::invalid_argument when data is null.
    explicit SkeletonDataAsset(std::shared_ptr<const skeleton::SkeletonData> data);

    /// Shared with the skeletons and states made from it; they keep it after the asset unloads.
    [[nodiscard]] const std::shared_ptr<const skeleton::SkeletonData>& GetSkeletonData() const {
        return data_;
    }

    /// Registers skeleton JSON (see SkeletonJson.h) under a key. The text is parsed now, so a
    /// content mistake shows at start-up: throws skeleton::SkeletonDataError naming the key.
    static void Register(AssetCatalog& catalog, const std::string& key, std::string_view json);

private:
    std::shared_ptr<const skeleton::SkeletonData> data_;
};

}  // namespace engine
