#include "frameworks/zarim/HLevelConfig.h"

#include <memory>

#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/routine/Waits.h"
#include "frameworks/zarim/FitScreenCamera.h"

namespace game {

void HLevelConfig::CaculateOrthoSize() {
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const float factor = NarrowScreenFactor(aspect);
    othorZoomIn *= factor;
    othorZoomOut *= factor;
    othorZoomEndGame *= factor;
}

engine::Routine HLevelConfig::IELevelIntro(engine::Action<> onDoneIntro) {
    for (const auto& box : boxes)
        if (box) box->isBlock = true;
    co_await engine::Seconds(1);
    if (!cam) co_return;
    cam->SetUp(false, othorZoomIn, othorZoomOut, othorZoomEndGame);
    // Shared, so a zoom that ends after the routine was stopped writes to nothing dead.
    auto zoomed = std::make_shared<bool>(false);
    cam->OnZoomCamera(ZoomType::ZoomIn, [zoomed] { *zoomed = true; });
    co_await engine::Until([zoomed] { return *zoomed; });
    if (onDoneIntro) onDoneIntro.Invoke();
    for (const auto& box : boxes)
        if (box) box->isBlock = false;
    if (allowMoveCam && cam) cam->allowMoveCamera = true;
}

engine::Routine HLevelConfig::IELevelOutro(engine::Action<> onEndCamMove, engine::Action<> onEndCamZoom, float delayEndGame) {
    for (const auto& item : items)
        if (item) item->BlockControl(true);
    if (!cam) co_return;
    cam->allowMoveCamera = true;
    cam->MoveCameraToPos(endPosCamOutro.x, endPosCamOutro.y, moveDuration, false, onEndCamMove);
    co_await engine::Seconds(moveDuration + delayEndGame);
    if (cam) cam->OnZoomCamEndGame(onEndCamZoom);
}

void HLevelConfig::OnEndGame() {
    if (cam) cam->allowMoveCamera = false;
    for (const auto& item : items)
        if (item) item->BlockControl(true);
}

void HLevelConfig::OnZoomCamIn() {
    if (cam) cam->OnZoomCamera(ZoomType::ZoomIn);
}

void HLevelConfig::OnZoomCamOut() {
    if (cam) cam->OnZoomCamera(ZoomType::ZoomOut);
}

void HLevelConfig::OnLevelLoad() {
    multiTouchBefore_ = engine::Input::multiTouchEnabled();
    engine::Input::SetMultiTouchEnabled(allowMultiTouch);
}

void HLevelConfig::OnLevelDestroy() {
    // Setting the opposite of the room's switch would leave multi-touch on for the menus after
    // an ordinary room; the screens that follow get back the switch they had.
    engine::Input::SetMultiTouchEnabled(multiTouchBefore_);
}

}  // namespace game
