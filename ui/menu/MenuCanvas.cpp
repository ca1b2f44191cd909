/*
 * Brings up the home screen's widgets in one delayed pass and gives flying stars their landing
 * point. Awake publishes the canvas through the static ins and makes itself the shop button's
 * owner, which bounds that button's clock wait, so it has to run before ShowLevel. The gold, star
 * and chest widgets register event listeners when activated, and OnDestroy hides these three so
 * that no listener outlives the canvas.
 */
#include "ui/menu/MenuCanvas.h"

#include "engine/routine/Waits.h"
#include "engine/ui/Canvas.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void MenuCanvas::Awake() {
    ins = this;
    uiButtonShop.owner = this;
}

void MenuCanvas::OnDestroy() {
    uiStar.Hide();
    uiGold.Hide();
    uiChestStar.Hide();
}

engine::Task<> MenuCanvas::ShowLevel() {
    co_await engine::BindTo(this);
    co_await engine::Delay(1000);
    if (scrollLevel) scrollLevel->Init(chapter);
    SetActive(gobSetting, true);
    uiStar.Active();
    uiGold.Active();
    uiButtonRemoveAds.Active();
    uiChestStar.Active();
    // Not awaited, because it waits for the web clock; the avatar, the top bar and the banner
    // appear without that delay.
    uiButtonShop.ActiveAsync().Forget();
    SetActive(gobAvatar, true);
    SetActive(gobTop, true);
    AdsManager::ShowBanner(BannerPos::Menu);
}

void MenuCanvas::HideLevel() {
    SetActive(gobAvatar, false);
    SetActive(gobSetting, false);
}

void MenuCanvas::ButtonSetting() {
    if (DialogCanvas::Instance) DialogCanvas::Instance->ShowPopupSetting();
}

engine::Vector2 MenuCanvas::GetChestPositionConvert() const {
    if (!uiChestStar.chest) return {};
    const engine::Vector3 world = uiChestStar.chest->transform()->position();
    const auto* canvas = GetComponentInParent<engine::Canvas>();
    // On any other canvas the chest already stands in world coordinates and needs no conversion.
    if (canvas && canvas->effectiveRenderMode() != engine::RenderMode::ScreenSpaceOverlay) return {world.x, world.y};
    // An overlay canvas stands in screen pixels.
    engine::Camera* camera = roomCamera && roomCamera->isActiveAndEnabled() ? roomCamera.get() : engine::Camera::main();
    if (!camera) return {world.x, world.y};
    // The depth is the camera's distance to the plane z = 0: a camera at z = -10 passes 10.
    const engine::Vector3 inRoom = camera->ScreenToWorldPoint({world.x, world.y, -camera->transform()->position().z});
    return {inRoom.x, inRoom.y};
}

void MenuCanvas::AddOneStarToChest() { uiChestStar.AddMoreOne(); }

void MenuCanvas::RefreshChestStar() { uiChestStar.RefreshUI(); }

}  // namespace game
