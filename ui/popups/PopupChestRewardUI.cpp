/*
 * Takes the stars for an opened chest and lays out the reward, which the popup has already
 * granted. Init maps currencies to their objects and must run before Show; Show charges the stars,
 * refreshes the progress and starts one Display per item. Each Display moves its object to a slot
 * while the icon loads, so the layout does not wait for assets.
 */
#include "ui/popups/PopupChestRewardUI.h"

#include <string>

#include "core/data/GameData.h"
#include "core/statics/Static.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/assets/HAddressable.h"
#include "ui/popups/PopupChest.h"
#include "ui/popups/StarChestRule.h"

namespace game {

namespace {
constexpr float kLayoutSeconds = 0.2f;
constexpr float kHoverSeconds = 2.0f;
}  // namespace

void PopupChestRewardUI::Init(PopupChest& popup) {
    popupChest = &popup;
    dictGameobjectBooster.clear();
    dictGameobjectBooster.Set(CurrencyType::BoosterHint, boosterHint);
    dictGameobjectBooster.Set(CurrencyType::BoosterFrozenTime, boosterFrozen);
    dictGameobjectBooster.Set(CurrencyType::BoosterCompass, boosterCompass);
    dictGameobjectBooster.Set(CurrencyType::Gold, gold);
}

engine::Task<> PopupChestRewardUI::Show(CurrencyType currency1, CurrencyType currency2) {
    // This record is a member of the popup and goes with it, so a local reference is taken before
    // the first wait.
    const engine::Ref<PopupChest> popup = popupChest;
    if (!popup) co_return;
    co_await engine::BindTo(popup.get());
    // Charged before the refresh, so the progress is redrawn after the payment: if 20 of 25 stars
    // were needed, 5 are left.
    GameData::ChangeCurrency(CurrencyType::Star, -StarRequiredOpenChest(), Static::key_tracking_open_cheststar);
    popup->chestProgress.RefreshAfterOpenChest();
    Display(CurrencyType::Gold, 0).Forget();
    co_await engine::Delay(100);
    // The gold has had 100 ms alone; both boosters now start together, and the claim button does
    // not wait for their icons.
    Display(currency1, 1).Forget();
    Display(currency2, 2).Forget();
    if (btnClaim) btnClaim->gameObject()->SetActive(true);
}

engine::Task<> PopupChestRewardUI::Display(CurrencyType currency, int32_t slot) {
    const engine::Ref<PopupChest> popup = popupChest;
    const auto found = dictGameobjectBooster.find(currency);
    // A currency outside the four mapped in Init, or one whose object is not set, shows nothing.
    if (!popup || found == dictGameobjectBooster.end() || !found->second) co_return;
    // Object, target and scale are copied to locals, so the code after the waits does not read
    // this record.
    const engine::Ref<engine::GameObject> object = found->second;
    // Null for an object with a plain transform, which is then shown and scaled but not moved.
    auto* rect = dynamic_cast<engine::RectTransform*>(object->transform());
    const engine::Vector2 target = dictBoosterFlyTarget[slot];
    const float scale = dictBoosterScale[slot];
    object->SetActive(true);
    engine::tween::Scale(object->transform(), scale, kLayoutSeconds);
    if (rect) {
        // Once in its slot it hovers a few units up and down without end.
        const float lift = static_cast<float>(engine::Random::Range(5, 10));
        const engine::Ref<engine::RectTransform> slotRect = rect;
        engine::tween::AnchoredPosition(rect, target, kLayoutSeconds).OnComplete([slotRect, target, lift] {
            // With a target y of 100 and a lift of 7, the item swings between 100 and 107, taking
            // 2 s each way.
            if (slotRect)
                engine::tween::AnchoredPositionY(slotRect.get(), target.y + lift, kHoverSeconds)
                    .SetLoops(-1, engine::LoopType::Yoyo);
        });
    }
    co_await engine::BindTo(popup.get());
    // A currency whose name is "Gold" loads "IconGoldBig".
    const std::string key = "Icon" + std::string(ToString(currency)) + "Big";
    const engine::Ref<engine::Sprite> sprite = co_await HAddressable::LoadAS<engine::Sprite>(key, true);
    // The object may have been destroyed while the sprite loaded.
    if (!object) co_return;
    // If the sprite did not load, the image keeps the picture it had.
    if (auto* image = object->GetComponent<engine::Image>(); image && sprite) image->sprite = sprite;
}

}  // namespace game
