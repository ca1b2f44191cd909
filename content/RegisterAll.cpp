/*
 * Connects the game's content to an engine app, in one pass at start-up. Assets and prefabs go
 * into the app's single asset catalog, then scenes go into its scene system as a name, a build
 * index and a builder function. The event system and the start hooks come last, once both tables
 * are filled. Nothing is returned, so the effect lies wholly in the app's services and in what the
 * hooks install.
 */
#include "content/RegisterAll.h"

#include "content/ContentNames.h"
#include "content/StartHooks.h"
#include "content/art/MenuArt.h"
#include "content/art/PlaceholderArt.h"
#include "content/assets/ChestSkeleton.h"
#include "content/assets/PopupSkeletons.h"
#include "content/assets/FrostSkeleton.h"
#include "content/assets/ShopBenefits.h"
#include "content/assets/SoundClips.h"
#include "content/assets/TuningAssets.h"
#include "content/prefabs/EffectPrefabs.h"
#include "content/prefabs/MenuEffectPrefabs.h"
#include "content/prefabs/LevelPopupPrefabs.h"
#include "content/prefabs/MenuPopupPrefabs.h"
#include "content/prefabs/PopupPrefabs.h"
#include "content/prefabs/SettingsPrefab.h"
#include "content/prefabs/ShopPrefab.h"
#include "content/prefabs/StarFlightPrefab.h"
#include "content/rooms/HomeRoom.h"
#include "content/rooms/LevelTestRoom.h"
#include "content/rooms/bexo/BexoRoomAssets.h"
#include "content/rooms/bexo/PoolPartyRoom.h"
#include "content/rooms/bexo/SantoriniRoom.h"
#include "content/rooms/kestrum/KestrumRoomAssets.h"
#include "content/rooms/kestrum/KestrumRooms.h"
#include "content/rooms/zarim/LevelZarimTest.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "content/rooms/zarim/ZarimTestAssets.h"
#include "content/scenes/FirstScene.h"
#include "content/scenes/LanguageNamesScene.h"
#include "content/scenes/LevelUiScene.h"
#include "content/scenes/MenuScene.h"
#include "engine/app/App.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/events/EventSystem.h"
#include "engine/scene/SceneSystem.h"

namespace game::content {

void RegisterAll(engine::App& app) {
    engine::AssetCatalog& catalog = app.Service<engine::AssetCatalog>();
    RegisterPlaceholderArt(catalog);
    RegisterTuningAssets(catalog);
    RegisterSoundClips(catalog);
    RegisterFrostSkeleton(catalog);
    RegisterStarFlightPrefab(catalog);
    RegisterMenuArt(catalog);
    RegisterChestSkeleton(catalog);
    RegisterPopupSkeletons(catalog);
    RegisterShopBenefits(catalog);
    RegisterPopupPrefabs(catalog);
    RegisterLevelPopupPrefabs(catalog);
    RegisterSettingsPrefab(catalog);
    RegisterEffectPrefabs(catalog);
    RegisterHomeRoomAssets(catalog);
    RegisterZarimTestAssets(catalog);
    RegisterBexoRoomAssets(catalog);
    RegisterZarimRoomAssets(catalog);
    RegisterMenuPopupPrefabs(catalog);
    RegisterMenuEffectPrefabs(catalog);
    RegisterShopPrefab(catalog);
    kestrumkit::RegisterKestrumRoomAssets(catalog);

    // The builders are only handed over here, not called, so a scene's objects do not exist until
    // the scene system runs its builder.
    RegisterScenes(app.scenes());

    // Every scene takes taps on its buttons and colliders.
    app.Service<engine::EventSystem>();
    // Kept last, so the hooks are installed when the catalog and the scene table are already
    // complete.
    InstallStartHooks();
}

// Name and index come in pairs from ContentNames.h, and each pair must stay with its own builder:
// a swapped builder would still compile, yet open the wrong room. The calls here take indices 0 to
// 10, so a new scene needs a free name and an index outside that range.
void RegisterScenes(engine::SceneSystem& scenes) {
    scenes.Register(kFirstScene, kFirstSceneIndex, BuildFirstScene);
    scenes.Register(kMenuScene, kMenuSceneIndex, BuildMenuScene);
    scenes.Register(kLevelUiScene, kLevelUiSceneIndex, BuildLevelUiScene);
    scenes.Register(kHomeRoomScene, kHomeRoomSceneIndex, BuildHomeRoomScene);
    scenes.Register(kTestRoomScene, kTestRoomSceneIndex, BuildTestRoomScene);
    scenes.Register(kZarimTestScene, kZarimTestSceneIndex, BuildZarimTestScene);
    scenes.Register(kLanguageNamesScene, kLanguageNamesSceneIndex, BuildLanguageNamesScene);
    scenes.Register(kSantoriniScene, kSantoriniSceneIndex, BuildSantoriniScene);
    scenes.Register(kLevel501Scene, kLevel501SceneIndex, BuildPoolPartyScene);
    scenes.Register(kLevel535Scene, kLevel535SceneIndex, BuildLevel535Scene);
    scenes.Register(kLevel539Scene, kLevel539SceneIndex, BuildLevel539Scene);
    // The Zarim rooms add their scenes to the same table, so their names and indices must not
    // collide with those above.
    RegisterZarimRoomScenes(scenes);
}

}  // namespace game::content
