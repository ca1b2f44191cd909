/*
 * Hands out shared assets by key and counts their holders, building each through its factory when
 * it is first acquired. StartLoad and InstantiateAsync create a load record and start
 * CompleteLoad, which waits some frames, acquires the asset and writes the outcome into the record
 * that the handle reads. Releasing a successful handle gives its reference back or destroys its
 * instance. Loads in progress share ownership of the core with the catalog, while load records
 * point to it weakly.
 */
#include "engine/assets/AssetCatalog.h"

#include "engine/core/Log.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/Transform.h"
#include "engine/task/Task.h"

namespace engine {
namespace detail {

Object* AssetCatalogCore::Acquire(const std::string& key) {
    auto it = entries.find(key);
    if (it == entries.end()) return nullptr;
    Entry& e = it->second;
    // `alive` turns null when the game destroys the asset, and the raw pointer must not be used
    // after that; a new asset is built and counting restarts at 0.
    if (!e.asset || !e.alive) {
        e.asset = e.factory ? e.factory().release() : nullptr;
        e.alive = e.asset;
        e.references = 0;
        if (!e.asset) return nullptr;
    }
    ++e.references;
    return e.asset;
}

void AssetCatalogCore::Unreference(const std::string& key) {
    auto it = entries.find(key);
    if (it == entries.end()) return;
    Entry& e = it->second;
    // Two holders count 2, then 1, and the release that reaches 0 deletes the asset; a permanent
    // one stays whatever the count.
    if (--e.references > 0 || e.permanent) return;
    if (e.alive) delete e.asset;
    e.asset = nullptr;
    e.alive = nullptr;
    e.references = 0;
}

AssetCatalogCore::~AssetCatalogCore() {
    for (auto& [key, e] : entries)
        if (e.alive) delete e.asset;
}

void AssetLoad::Release() {
    if (released) return;
    released = true;
    // A pending or failed load holds nothing to give back; a pending one stops in CompleteLoad
    // once it sees `released`.
    if (status != AsyncStatus::Succeeded) return;
    if (isInstance) {
        if (Object* instance = result.get()) Object::Destroy(instance);
        return;
    }
    // A handle may outlive the core, whose destructor has by then deleted the assets.
    if (auto core = catalog.lock()) core->Unreference(key);
}

}  // namespace detail

AssetCatalog::AssetCatalog() : core_(std::make_shared<detail::AssetCatalogCore>()) {}
AssetCatalog::~AssetCatalog() = default;

AssetCatalog& AssetCatalog::Current() { return App::Current().Service<AssetCatalog>(); }

void AssetCatalog::Register(const std::string& key, Factory factory) {
    // Replacing a factory leaves an asset that is already loaded in place; the new factory runs at
    // the next build.
    auto& e = core_->entries[key];
    e.factory = std::move(factory);
}

void AssetCatalog::RegisterPrefab(const std::string& key, std::function<GameObject*()> build) {
    // One Prefab for the key, so a reload after an unload is still the same template.
    Register(key, [prefab = Prefab{key, std::move(build)}] { return std::make_unique<PrefabAsset>(prefab); });
}

bool AssetCatalog::Has(const std::string& key) const { return core_->entries.count(key) > 0; }

Object* AssetCatalog::GetObject(const std::string& key) {
    Object* o = core_->Acquire(key);
    if (!o) {
        Log::Error("Asset '" + key + "' is not in the catalog.");
        return nullptr;
    }
    core_->entries[key].permanent = true;
    return o;
}

void AssetCatalog::LogWrongType(const std::string& key) {
    Log::Error("Asset '" + key + "' is not of the requested type.");
}

Prefab AssetCatalog::GetPrefab(const std::string& key) {
    auto* asset = Get<PrefabAsset>(key);
    return asset ? asset->prefab : Prefab{};
}

int AssetCatalog::ReferenceCount(const std::string& key) const {
    auto it = core_->entries.find(key);
    return it == core_->entries.end() || !it->second.alive ? 0 : it->second.references;
}

namespace {
// Parameters are taken by value because the coroutine's frame must own them after the caller has
// returned.
Task<> CompleteLoad(std::shared_ptr<detail::AssetLoad> load, std::shared_ptr<detail::AssetCatalogCore> core,
                    std::function<bool(Object*)> typeCheck, int frames, Ref<Transform> parent, bool hasParent) {
    for (int i = 0; i < frames; ++i) co_await Yield();
    if (load->released) {
        // Released before it finished: nothing to hand out, but whoever awaits it must go on.
        load->status = AsyncStatus::Failed;
        co_return;
    }
    Object* asset = core->Acquire(load->key);
    if (!asset) {
        load->status = AsyncStatus::Failed;
        Log::Error("Asset '" + load->key + "' could not be loaded: no such key.");
        co_return;
    }
    if (load->isInstance) {
        auto* prefab = dynamic_cast<PrefabAsset*>(asset);
        GameObject* instance = nullptr;
        // `hasParent` tells a parent destroyed during the wait, which fails the load, from no
        // parent requested, which builds a root.
        if (prefab && (!hasParent || parent)) instance = Instantiate(prefab->prefab, parent.get(), false);
        // The handle will own the instance, not the PrefabAsset, so the reference goes back at
        // once.
        core->Unreference(load->key);
        if (!instance) {
            load->status = AsyncStatus::Failed;
            Log::Error("Asset '" + load->key + "' could not be instantiated.");
            co_return;
        }
        load->result = instance;
        load->status = AsyncStatus::Succeeded;
        co_return;
    }
    if (!typeCheck(asset)) {
        // Release skips failed loads, so the reference just acquired must be returned here.
        core->Unreference(load->key);
        load->status = AsyncStatus::Failed;
        Log::Error("Asset '" + load->key + "' is not of the requested type.");
        co_return;
    }
    load->result = asset;
    load->status = AsyncStatus::Succeeded;
}
}  // namespace

std::shared_ptr<detail::AssetLoad> AssetCatalog::StartLoad(const std::string& key,
                                                           std::function<bool(Object*)> typeCheck) {
    auto load = std::make_shared<detail::AssetLoad>();
    load->key = key;
    load->id = core_->nextLoadId++;
    load->catalog = core_;
    CompleteLoad(load, core_, std::move(typeCheck), loadFrames, nullptr, false).Forget();
    return load;
}

AssetHandle<GameObject> AssetCatalog::InstantiateAsync(const std::string& key, Transform* parent) {
    auto load = std::make_shared<detail::AssetLoad>();
    load->key = key;
    load->id = core_->nextLoadId++;
    load->catalog = core_;
    load->isInstance = true;
    // The type check can be null: the instance branch of CompleteLoad returns before calling it.
    CompleteLoad(load, core_, nullptr, loadFrames, parent, parent != nullptr).Forget();
    return AssetHandle<GameObject>(load);
}

}  // namespace engine
