#pragma once
// The catalog of assets by key: prefabs, sprites, sound clips, data assets and texts. Content
// registers factories; an asset is made on its first load and unloaded when every handle that
// loaded it has been released. Synchronous gets (scene builders) keep the asset for the run.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/app/App.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/DataAssets.h"

namespace engine {

class Transform;

namespace detail {
struct AssetCatalogCore {
    struct Entry {
        std::function<std::unique_ptr<Object>()> factory;
        Object* asset = nullptr;  // owned while loaded
        Ref<Object> alive;        // the game may destroy an asset itself
        int references = 0;
        bool permanent = false;
    };
    std::unordered_map<std::string, Entry> entries;
    int nextLoadId = 1;

    Object* Acquire(const std::string& key);
    void Unreference(const std::string& key);
    ~AssetCatalogCore();
};
}  // namespace detail

class AssetCatalog : public AppService {
public:
    AssetCatalog();
    ~AssetCatalog() override;

    /// The App's catalog.
    static AssetCatalog& Current();

    using Factory = std::function<std::unique_ptr<Object>()>;
    /// Registers (or replaces) the factory of a key.
    void Register(const std::string& key, Factory factory);
    /// Registers a prefab under a key, as a PrefabAsset.
    void RegisterPrefab(const std::string& key, std::function<GameObject*()> build);
    [[nodiscard]] bool Has(const std::string& key) const;

    /// The asset now, kept for the rest of the run; nullptr (and one log line) when missing or
    /// of another type.
    template <typename T>
    T* Get(const std::string& key) {
        return Typed<T>(key, GetObject(key));
    }
    /// A prefab by key; an empty prefab (and one log line) when missing.
    Prefab GetPrefab(const std::string& key);

    /// Loads on a later frame; a missing key or a wrong type fails the handle with one log line.
    template <typename T>
    AssetHandle<T> LoadAssetAsync(const std::string& key) {
        return AssetHandle<T>(StartLoad(key, [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }));
    }
    /// Instantiates a prefab by key under parent (keeping its local values) on a later frame;
    /// releasing the handle destroys the instance.
    AssetHandle<GameObject> InstantiateAsync(const std::string& key, Transform* parent = nullptr);

    /// How many handles and gets hold the asset now (0 when unloaded).
    [[nodiscard]] int ReferenceCount(const std::string& key) const;
    /// Frames a load takes (default 1).
    int loadFrames = 1;

private:
    Object* GetObject(const std::string& key);
    template <typename T>
    T* Typed(const std::string& key, Object* o) {
        if (!o) return nullptr;
        if (auto* t = dynamic_cast<T*>(o)) return t;
        LogWrongType(key);
        return nullptr;
    }
    void LogWrongType(const std::string& key);
    std::shared_ptr<detail::AssetLoad> StartLoad(const std::string& key, std::function<bool(Object*)> typeCheck);

    std::shared_ptr<detail::AssetCatalogCore> core_;
};

}  // namespace engine
