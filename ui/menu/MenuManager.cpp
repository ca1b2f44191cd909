/*
 * Runs the home screen's start and takes the picture over from the home room's camera. Start plays
 * chapter 1 and launches DelayedStart, which waits for the room's static instance and then picks
 * tutorial or menu by whether level 0 is passed; completing that level launches the same routine
 * again. The three camera methods work on one shared camera: its size is copied from the room,
 * tweened to the menu size, and then the camera is raised while the canvas starts ShowLevel.
 */
#include "ui/menu/MenuManager.h"

#include <string>

#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/tween/CameraTweens.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/host/HEvent.h"
#include "frameworks/corvad/CorvadLevelBase.h"
#include "frameworks/home/CameraZoom.h"

namespace game {

namespace {
const std::string& CompletedEvent() {
    static const std::string name(ToString(KeyAction::Evt_LevelCompleted));
    return name;
}

bool HomeRoomRunning() { return static_cast<bool>(CorvadLevelBase::instance); }
}  // namespace

void MenuManager::Awake() {
    HomeScreen::installed = this;
    HEvent::AddListener(CompletedEvent(), HEvent::Event::Bind(this, &MenuManager::OnLevelCompleted));
}

void MenuManager::OnDestroy() {
    // Removal relies on a binding equal to the one made in Awake, so event name, object and method
    // have to match there and here.
    HEvent::RemoveListener(CompletedEvent(), HEvent::Event::Bind(this, &MenuManager::OnLevelCompleted));
}

void MenuManager::Start() {
    if (LevelManager::ins) LevelManager::ins->isLevelTutorial = false;
    LevelManager::PlayChapter(1);
    StartCoroutine(DelayedStart());
}

engine::Routine MenuManager::DelayedStart() {
    co_await engine::Until(HomeRoomRunning);
    co_await engine::Seconds(1.5f);
    // Level 0 is the home room itself. Until it is passed the routine ends here, before any menu
    // music.
    if (!GameData::isPassLevel(1, 0)) {
        if (camera) camera->gameObject()->SetActive(false);
        co_return;
    }
    co_await engine::Seconds(0.5f);
    AudioManager::PlayRandomBGH();
}

void MenuManager::OnLevelCompleted(const std::vector<std::any>& /*args*/) {
    // The tutorial room was just passed: the menu starts over as for a passed room.
    if (LevelManager::modeCurrent == GameMode::Campaign && LevelManager::levelCurrent == 0) StartCoroutine(DelayedStart());
}

void MenuManager::OpenCameraMenu() {
    if (!camera) return;
    const CorvadLevelBase* room = CorvadLevelBase::instance.get();
    if (room && room->cameraFunction.cameraZoom)
        camera->orthographicSize = room->cameraFunction.cameraZoom->GetOthorSize();
    else if (const engine::Camera* roomCamera = engine::Camera::main())
        camera->orthographicSize = roomCamera->orthographicSize;
    // Activated only after the size is copied, so the picture does not jump away from the room's
    // framing.
    camera->gameObject()->SetActive(true);
}

engine::Task<> MenuManager::ShowCameraMenuEffect() {
    co_await engine::BindTo(this);
    if (const CorvadLevelBase* room = CorvadLevelBase::instance.get(); room && camera)
        engine::tween::OrthographicSize(camera.get(), room->cameraFunction.cameraZoomConfig.GetZoomEndOnMenu(), 0.5f);
    // The tween itself is not awaited; the 500 ms pass even when there is no room or camera to
    // zoom.
    co_await engine::Delay(500, engine::DelayClock::Unscaled);
}

void MenuManager::MoveCameraMenu() {
    const engine::Camera* main = engine::Camera::main();
    if (camera && main) {
        // With aspect921 at 9/21, a 9:16 camera (0.5625) gives 0.42857 × 6.3 ÷ 0.5625 = 4.8 and a
        // 9:21 camera gives 6.3, so wider screens raise the camera less.
        const float y = Static::gameStatic->aspect921 * 6.3f / main->aspect();
        engine::tween::MoveY(camera->transform(), y, 1.5f).SetEase(engine::Ease::OutBack);
    }
    if (menuCanvas) menuCanvas->ShowLevel().Forget();
}

}  // namespace game
