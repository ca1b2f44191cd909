#pragma once
// The game as content builds it, booted in a test World from its first scene.

#include <functional>
#include <optional>
#include <string>

#include "content/ContentNames.h"
#include "content/RegisterAll.h"
#include "content/rooms/MapRooms.h"
#include "content/rooms/OffMapRooms.h"
#include "core/level/LevelRoomBase.h"
#include "core/startup/SceneLoader.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeNet.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupLevelCompleted.h"

namespace game::testing {

class GameHarness {
public:
    explicit GameHarness(engine::AppConfig config = {}) : world(std::move(config)) { Register(); }

    /// Registers the content with the App, whose web requests stay unanswered (tests stay on
    /// this machine); again after Restart, as a second run of the game.
    void Register() {
        platform::Services::Install<platform::testing::FakeHttp>();
        content::RegisterAll(world.app());
    }
    void LoadFirstScene() {
        engine::SceneManager::LoadScene(content::kFirstScene);
        world.Step();
    }

    /// Steps frames until `done` holds or `seconds` have passed; returns whether it holds.
    bool StepUntil(const std::function<bool()>& done, double seconds = 30) {
        for (double t = 0; t < seconds; t += engine::testing::World::kFrame) {
            if (done()) return true;
            world.Step();
        }
        return done();
    }

    /// Lets `player` (anything with a `Frame()` that decides one frame's touches) play until the
    /// level-complete popup has opened or `seconds` have passed; `afterEachDecision` runs after
    /// each of its decisions. No decision is taken once the popup is open, so the test takes over
    /// there. Returns whether it opened.
    template <typename Player>
    bool PlayUntilLevelComplete(Player& player, double seconds, const std::function<void()>& afterEachDecision = {}) {
        return StepUntil(
            [&] {
                if (TopPopup<PopupLevelCompleted>()) return true;
                player.Frame();
                if (afterEachDecision) afterEachDecision();
                return false;
            },
            seconds);
    }

    static bool Loaded(const char* scene) { return engine::SceneManager::GetSceneByName(scene).isLoaded(); }
    static bool LoadingScreenShown() { return SceneLoader::ins && SceneLoader::ins->gobLoading->activeSelf(); }
    static GameState RoomState() {
        return LevelRoomBase::instance ? LevelRoomBase::instance->gameState().state : GameState::Loading;
    }
    /// The popup on top when it has finished opening; null otherwise.
    template <typename T>
    static T* TopPopup() {
        const DialogCanvas* host = DialogCanvas::Instance.get();
        if (!host || host->isBlockBack || host->stackDialogs.empty()) return nullptr;
        return dynamic_cast<T*>(host->stackDialogs.back().get());
    }

    /// No popup open and the dimmer, which takes every tap while it shows, faded out.
    static bool NothingOverTheRoom() {
        const DialogCanvas* host = DialogCanvas::Instance.get();
        return host && host->isDialogClear() && !host->imgBG->gameObject()->activeSelf();
    }

    /// Boots to the menu with the home room ready in it.
    bool BootToMenu() {
        LoadFirstScene();
        return StepUntil([] { return Loaded(content::kHomeRoomScene) && RoomState() == GameState::ReadyPlay; });
    }

    /// Boots to the menu, then starts a room off the level map and waits until it is in view.
    bool StartOffMapRoom(const char* scene) {
        if (!BootToMenu()) return false;
        content::PlayRoomOffTheMap(scene);
        return StepUntil([scene] { return Loaded(scene) && !LoadingScreenShown() && LevelRoomBase::instance; });
    }
    /// The same for a room of the level map, started as its level.
    bool StartMapRoom(const char* scene) {
        if (!BootToMenu()) return false;
        const std::optional<int32_t> level = content::MapLevelOfScene(scene);
        if (!level) return false;
        content::PlayRoomOnTheMap(*level);
        return StepUntil([scene] { return Loaded(scene) && !LoadingScreenShown() && LevelRoomBase::instance; });
    }

    /// As StartMapRoom, with every booster met before so that no unlock popup covers the room,
    /// and on until the room is ready to play; the room as `Room`, or null.
    template <typename Room>
    Room* StartMapRoomReady(const char* scene) {
        for (const char* flag : {"UnlockFreezeTime", "UnlockMoveTarget", "UnlockCompass"}) engine::Prefs::SetInt(flag, 1);
        if (!StartMapRoom(scene) || !StepUntil([] { return RoomState() == GameState::ReadyPlay; })) return nullptr;
        return dynamic_cast<Room*>(LevelRoomBase::instance.get());
    }

    /// Screen pixels of a world point under the main camera, or of a user-interface node (an
    /// overlay canvas's world units are screen pixels).
    static engine::Vector2 ScreenOfWorld(const engine::Transform* t) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(t->position());
        return {p.x, p.y};
    }
    static engine::Vector2 ScreenOfUi(const engine::Transform* t) { return {t->position().x, t->position().y}; }

    engine::testing::World world;
};

}  // namespace game::testing
