#include "ui/menu/MenuManager.h"

#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/tween/CameraTweens.h"
#include "engine/tween/TransformTweens.h"
#include "frameworks/corvad/CorvadLevelBase.h"
#include "frameworks/home/CameraZoom.h"
#include "services/ads/AdsManager.h"

namespace game {

void MenuManager::Awake() { HomeScreen::installed = this; }

void MenuManager::Start() {
    if (LevelManager::ins) LevelManager::ins->isLevelTutorial = false;
    LevelManager::PlayChapter(1);
}

void MenuManager::OpenCameraMenu() {
    const CorvadLevelBase* room = CorvadLevelBase::instance.get();
    if (room && room->cameraFunction.cameraZoom)
        camera->orthographicSize = room->cameraFunction.cameraZoom->GetOthorSize();
    else if (const engine::Camera* roomCamera = engine::Camera::main())
        camera->orthographicSize = roomCamera->orthographicSize;
    camera->gameObject()->SetActive(true);
}

engine::Task<> MenuManager::ShowCameraMenuEffect() {
    co_await engine::BindTo(this);
    if (const CorvadLevelBase* room = CorvadLevelBase::instance.get())
        engine::tween::OrthographicSize(camera.get(), room->cameraFunction.cameraZoomConfig.GetZoomEndOnMenu(), 0.5f);
    co_await engine::Delay(500, engine::DelayClock::Unscaled);
}

void MenuManager::MoveCameraMenu() {
    const float y = Static::gameStatic->aspect921 * 6.3f / engine::Camera::main()->aspect();
    engine::tween::MoveY(camera->transform(), y, 1.5f).SetEase(engine::Ease::OutBack);
    AdsManager::ShowBanner(BannerPos::Menu);
}

}  // namespace game
