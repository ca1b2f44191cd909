#pragma once
// The first scene's data managers on one kept object, with stand-ins for the "levelMapSO" and
// "StaticSO" assets that content authors, for the tests of the data store, the level map and
// the remote configuration.

#include <memory>
#include <string>

#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "core/levelmap/LevelMapSO.h"
#include "core/statics/GameStatic.h"
#include "core/statics/Static.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeNet.h"

namespace game::testing {

/// Chapter 1: the home room 100, then levels 1 to 4 as 101 to 104.
inline const std::string kStandInLevelMap = "1-0-100-120,1-1-101-180,1-2-102-180,1-3-103-200,1-4-104-200";

inline void RegisterStandInAssets(const std::string& levelMap = kStandInLevelMap) {
    engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
    catalog.Register("levelMapSO", [levelMap] {
        auto asset = std::make_unique<LevelMapSO>("levelMapSO");
        asset->levelString = levelMap;
        return asset;
    });
    catalog.Register("StaticSO", [] { return std::make_unique<GameStatic>("StaticSO"); });
}

struct Managers {
    LevelManager* levelManager = nullptr;
    RemoteConfigManager* remoteConfig = nullptr;
    GameData* gameData = nullptr;
};

struct ManagerOptions {
    CheatMode cheatMode = CheatMode::Final;
    bool withGameData = true;
    NetAdsConfig adsNetworks;
};

/// Builds the kept managers and runs the two start hooks, as the first scene does; their first
/// frames run at the next step. The connectivity poll that the hooks start asks a fake web,
/// which never answers.
inline Managers BuildManagers(const ManagerOptions& options = {}) {
    // Tests reach nothing beyond this machine.
    platform::Services::Install<platform::testing::FakeHttp>();
    Managers managers;
    engine::GameObject* root = nullptr;
    {
        engine::BuildScope build;
        root = engine::GameObject::Create("Managers");
        managers.levelManager = root->AddComponent<LevelManager>();
        managers.remoteConfig = root->AddComponent<RemoteConfigManager>();
        managers.remoteConfig->remoteAdsNetWorkContent = options.adsNetworks;
        if (options.withGameData) {
            managers.gameData = root->AddComponent<GameData>();
            managers.gameData->cheatMode = options.cheatMode;
        }
    }
    engine::Object::DontDestroyOnLoad(root);
    Static::OnAfterFirstSceneLoad();
    GameData::OnAfterFirstSceneLoad();
    if (!managers.gameData) managers.gameData = GameData::ins;
    return managers;
}

}  // namespace game::testing
