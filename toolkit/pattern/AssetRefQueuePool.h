#pragma once
// The queue pool for a template named by an asset key: it makes and hands out nothing until the
// template has been loaded from the catalog.

#include <string>

#include "engine/assets/AssetCatalog.h"
#include "toolkit/pattern/TemplatePool.h"

namespace game {

template <typename T>
class AssetRefQueuePool : public TemplatePool<T, PoolOrder::Fifo> {
public:
    AssetRefQueuePool(std::string assetRef, engine::Transform* container, int32_t capacity)
        : TemplatePool<T, PoolOrder::Fifo>(engine::Prefab{}, container, capacity),
          _assetRef(std::move(assetRef)) {}

    [[nodiscard]] const std::string& assetRef() const { return _assetRef; }
    /// Takes the template from the asset catalog now; false (with the catalog's log line) when
    /// the key names no prefab.
    bool LoadTemplate() {
        this->_template = engine::AssetCatalog::Current().GetPrefab(_assetRef);
        return static_cast<bool>(this->_template);
    }

private:
    std::string _assetRef;
};

}  // namespace game
