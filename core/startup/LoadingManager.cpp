#include "core/startup/LoadingManager.h"

#include "core/data/GameData.h"
#include "core/startup/SceneLoader.h"
#include "engine/routine/Waits.h"

namespace game {

void LoadingManager::Start() { LoadMenu().Forget(); }

engine::Task<> LoadingManager::LoadMenu() {
    co_await engine::BindTo(this);
    // No GameData and no data means waiting without end: the first scene must carry one.
    co_await engine::WaitUntil([] { return static_cast<bool>(GameData::ins); });
    co_await engine::WaitUntil([] { return GameData::ins && GameData::ins->isDataAvail(); });
    if (gobCheat) gobCheat->SetActive(GameData::ins->isCheatForTester());
    co_await engine::Delay(200, engine::DelayClock::Unscaled);
    SceneLoader::ins->Load("Menu").Forget();
}

}  // namespace game
