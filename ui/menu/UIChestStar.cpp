/*
 * Shows the star chest's count, bar and ready marker, from the wallet or one landing star at a
 * time. Active holds the pending stars back from starTemp, AddMoreOne counts them in again, and
 * RefreshUI writes the wallet's own total. The currency listener is bound to this struct's
 * address, so Hide has to run before the struct goes.
 */
#include "ui/menu/UIChestStar.h"

#include <string>
#include <utility>

#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "foundation/host/HEvent.h"
#include "ui/menu/UICurrency.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/StarChestRule.h"

namespace game {

namespace {
const std::string& ChangeEvent() {
    static const std::string name(ToString(KeyAction::Evt_ChangeCurrency));
    return name;
}
}  // namespace

void SetWobble(const engine::Ref<engine::GameObject>& marker, bool on) {
    if (!marker) return;
    engine::Transform* t = marker->transform();
    // Ending the old tween first keeps repeated calls from stacking endless loops, and the reset
    // clears whatever angle it stopped at.
    engine::tween::KillTweensOf(t);
    t->SetLocalEulerAngles({0, 0, 0});
    marker->SetActive(on);
    if (on)
        engine::tween::PunchRotation(t, {0, 0, 10}, 0.5f, 2, 1)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

void UIChestStar::Active() {
    if (GameData::GetTotalLevelCampaignCompleted() > 1) {
        currencyFollow = CurrencyType::Star;
        int32_t pending = 0;
        // The exchange reads and zeroes the pending stars in one step, so a second activation does
        // not subtract them again.
        if (LevelManager::ins) pending = std::exchange(LevelManager::ins->starTempAddByMultiLevel, 0);
        // A wallet of 12 with 3 pending starts at 9, and three landings bring it back to 12.
        starTemp = GameData::GetCurrencyCount(CurrencyType::Star) - pending;
        Show(starTemp);
        if (ChestParent) ChestParent->SetActive(true);
        if (btnChest) {
            btnChest->onClick.RemoveListener(engine::Action<>::Bind(this, &UIChestStar::OnTap));
            btnChest->onClick.AddListener(engine::Action<>::Bind(this, &UIChestStar::OnTap));
        }
    }
    HEvent::AddListener(ChangeEvent(), HEvent::Event::Bind(this, &UIChestStar::EvtChangeCurrency));
}

void UIChestStar::Hide() {
    HEvent::RemoveListener(ChangeEvent(), HEvent::Event::Bind(this, &UIChestStar::EvtChangeCurrency));
    if (LevelManager::ins) LevelManager::ins->starTempAddByMultiLevel = 0;
    // The wobble loops without end, so it has to be stopped explicitly.
    if (chestNoti) engine::tween::KillTweensOf(chestNoti->transform());
}

// Leaves starTemp alone. With 20 required, 12 stars read "12/20" with the marker hidden, and 20
// stars bring it out.
void UIChestStar::Show(int32_t stars) {
    const int32_t required = StarRequiredOpenChest();
    if (txtStarOpenChest) txtStarOpenChest->text = std::to_string(stars) + "/" + std::to_string(required);
    if (imgProgress) imgProgress->SetFillAmount(ChestShare(stars, required));
    SetWobble(chestNoti, stars >= required);
}

void UIChestStar::RefreshUI() { Show(GameData::GetCurrencyCount(CurrencyType::Star)); }

// Moves only the count, the bar and the chest; the ready marker waits for the next Show.
void UIChestStar::AddMoreOne() {
    ++starTemp;
    const int32_t required = StarRequiredOpenChest();
    if (txtStarOpenChest) txtStarOpenChest->text = std::to_string(starTemp) + "/" + std::to_string(required);
    if (imgProgress) imgProgress->SetFillAmount(ChestShare(starTemp, required));
    if (!chest) return;
    engine::Transform* t = chest->transform();
    // Stars can land while the last punch still plays. Starting again from scale 1 keeps the chest
    // from growing out of a half-finished one.
    engine::tween::KillTweensOf(t);
    t->SetLocalScale({1, 1, 1});
    const engine::Ref<engine::Transform> target = t;
    // The callback tests its own reference, since the chest may be gone when the punch ends.
    engine::tween::PunchScale(t, {0.2f, 0.2f, 0}, 0.1f, 2, 1).OnComplete([target] {
        if (target) engine::tween::Scale(target.get(), 1.0f, 0.1f);
    });
}

void UIChestStar::EvtChangeCurrency(const std::vector<std::any>& args) {
    if (ChangedCurrency(args) == currencyFollow) RefreshUI();
}

void UIChestStar::OnTap() {
    if (DialogCanvas::Instance) DialogCanvas::Instance->ShowDialogChest();
}

}  // namespace game
