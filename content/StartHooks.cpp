#include "content/StartHooks.h"

#include <memory>

#include "core/data/GameData.h"
#include "core/statics/Static.h"
#include "engine/scene/SceneManager.h"

namespace game::content {

void InstallStartHooks() {
    // The scene system announces a load after the build's Awake calls and before any Start.
    auto ran = std::make_shared<bool>(false);
    engine::SceneManager::sceneLoaded.Add([ran](engine::Scene, engine::LoadSceneMode) {
        if (*ran) return;
        *ran = true;
        Static::OnAfterFirstSceneLoad();
        GameData::OnAfterFirstSceneLoad();
    });
}

}  // namespace game::content
