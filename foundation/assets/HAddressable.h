#pragma once
// The game's layer over the asset catalog: instantiate a template or load an asset by key, and
// optionally hand the load's handle to a queue that is released at the next scene unload.

#include <deque>
#include <memory>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetHandle.h"
#include "engine/core/Statics.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/task/Task.h"

namespace game {

class HAddressable {
public:
    HAddressable() = delete;

    /// Registers the release at scene unload once (the handler stays for the run).
    static void Init();

    /// A new instance of the template under parent (none: the scene root), keeping its local
    /// placement; null when the load fails. With isAddRelease it is released at the next unload.
    static engine::Task<engine::Ref<engine::GameObject>> Instance(std::string key, engine::Ref<engine::Transform> parent,
                                                                  bool isAddRelease);

    /// The asset of type T under key, or null when it fails (the catalog logs why).
    template <typename T>
    static engine::Task<engine::Ref<T>> LoadAS(std::string key, bool isAddRelease) {
        auto handle = engine::AssetCatalog::Current().LoadAssetAsync<T>(key);
        T* asset = co_await handle;
        if (handle.Status() == engine::AsyncStatus::Succeeded && isAddRelease) QueueRelease(handle.load());
        co_return engine::Ref<T>(asset);
    }

    static inline bool isInited = false;
    /// Handles to release at the next scene unload, in the order their loads completed.
    static inline std::deque<engine::AssetHandle<engine::Object>> queuAOH;
    /// Instances to give back at the next scene unload.
    static inline std::deque<engine::Ref<engine::GameObject>> queuGOB;

private:
    static void QueueRelease(const std::shared_ptr<engine::detail::AssetLoad>& load) {
        queuAOH.emplace_back(load);
    }
    static void OnSceneUnloaded(engine::Scene scene);

    static inline engine::StaticReset isInitedReset{isInited};
    static inline engine::StaticReset queuAOHReset{queuAOH};
    static inline engine::StaticReset queuGOBReset{queuGOB};
};

}  // namespace game
