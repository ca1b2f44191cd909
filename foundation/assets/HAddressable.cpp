/*
 * Instantiates templates through the asset catalog and can hold on to a load's handle until a
 * scene unloads. Init subscribes the unload handler, which then empties both queues, releasing
 * handles first and destroying instances second.
 */
#include "foundation/assets/HAddressable.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace game {

void HAddressable::Init() {
    if (isInited) return;
    isInited = true;
    queuAOH.clear();
    queuGOB.clear();
    engine::SceneManager::sceneUnloaded.Add(&HAddressable::OnSceneUnloaded);
}

engine::Task<engine::Ref<engine::GameObject>> HAddressable::Instance(std::string key,
                                                                     engine::Ref<engine::Transform> parent,
                                                                     bool isAddRelease) {
    auto handle = engine::AssetCatalog::Current().InstantiateAsync(key, parent.get());
    engine::GameObject* instance = co_await handle;
    // A failed load leaves before the queue is touched, so it adds no handle.
    if (handle.Status() != engine::AsyncStatus::Succeeded) co_return nullptr;
    if (isAddRelease) QueueRelease(handle.load());
    co_return instance;
}

void HAddressable::OnSceneUnloaded(engine::Scene) {
    engine::Log::Info("release asset: " + std::to_string(queuAOH.size()));
    // The handles are moved to a local list and the queue is emptied first, so one queued while
    // this loop runs waits for the next unload.
    std::vector<engine::AssetHandle<engine::Object>> handles(queuAOH.begin(), queuAOH.end());
    queuAOH.clear();
    engine::Log::Info("release asset: " + std::to_string(handles.size()));
    for (auto& handle : handles) {
        // A handle released by other means is skipped without a word.
        if (!handle.IsValid()) continue;
        engine::Log::Info("release asset: " + handle.ToString());
        handle.Release();
    }
    while (!queuGOB.empty()) {
        engine::Ref<engine::GameObject> instance = queuGOB.front();
        // Removed before the null check, so the loop also advances past instances that no longer
        // exist.
        queuGOB.pop_front();
        engine::Log::Warning("release gob");
        if (instance) engine::Object::Destroy(instance.get());
    }
}

}  // namespace game
