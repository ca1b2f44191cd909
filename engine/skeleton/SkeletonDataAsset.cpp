/*
 * Wraps parsed skeleton data as a catalog asset, parsing once at registration and sharing the
 * result with each asset the factory makes.
 */
#include "engine/skeleton/SkeletonDataAsset.h"

#include <stdexcept>

#include "engine/assets/AssetCatalog.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

SkeletonDataAsset::SkeletonDataAsset(std::shared_ptr<const skeleton::SkeletonData> data)
    : Object(data ? data->name : std::string()), data_(std::move(data)) {
    // The base initializer reads the name before data is moved into data_, and tolerates null so
    // that this check can report it.
    if (!data_) throw std::invalid_argument("a skeleton data asset needs skeleton data");
}

void SkeletonDataAsset::Register(AssetCatalog& catalog, const std::string& key,
                                 std::string_view json) {
    std::shared_ptr<const skeleton::SkeletonData> data;
    try {
        data = std::make_shared<const skeleton::SkeletonData>(skeleton::ParseSkeletonJson(json));
    } catch (const skeleton::SkeletonDataError& e) {
        throw skeleton::SkeletonDataError("asset '" + key + "': " + e.what());
    }
    // The factory keeps its own shared_ptr, so the parsed data lives as long as the factory.
    catalog.Register(key, [data] { return std::make_unique<SkeletonDataAsset>(data); });
}

}  // namespace engine
