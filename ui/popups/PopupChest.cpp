/*
 * Runs the chest popup by handing the progress and reward displays a link to it, and pays the
 * reward when ShowReward is called. The gold and boosters are granted here, while the stars are
 * taken by the reward display that follows.
 */
#include "ui/popups/PopupChest.h"

#include "core/data/GameData.h"
#include "core/statics/Static.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"

namespace game {

namespace {
constexpr int32_t kChestGold = 100;

CurrencyType Booster(int32_t value) { return static_cast<CurrencyType>(value); }
}  // namespace

engine::Task<> PopupChest::Show(std::vector<std::any> args) {
    chestProgress.Init(*this);
    chestRewardUI.Init(*this);
    // Not awaited, so the progress runs beside the panel's opening; both Init calls must come
    // first.
    chestProgress.Show().Forget();
    co_await PopupBase::Show(std::move(args));
}

engine::Task<> PopupChest::Close() {
    // Set before the closing animation starts, so a reward call that arrives during it is refused.
    closing_ = true;
    if (chestProgress.skeChest) chestProgress.skeChest->gameObject()->SetActive(false);
    AdsManager::ShowBanner(BannerPos::Menu);
    co_await PopupBase::Close();
}

void PopupChest::CallClose() {
    if (DialogCanvas::Instance) DialogCanvas::Instance->CloseDialog().Forget();
}

void PopupChest::ShowReward() {
    // A popup on its way out pays nothing and takes no stars.
    if (closing_) return;
    const std::string& source = Static::key_tracking_open_cheststar;
    GameData::ChangeCurrency(CurrencyType::Gold, kChestGold, source);
    // Boosters 1 to 3: the second is one of the other two, each as likely.
    const int32_t first = engine::Random::Range(1, 4);
    // The step is 1 or 2, never 0 or 3, so the second differs from the first: 2 plus 1 gives 3,
    // and 2 plus 2 gives 4, which wraps to 1.
    int32_t second = first + engine::Random::Range(1, 3);
    if (second > 3) second -= 3;
    GameData::ChangeCurrency(Booster(first), 1, source);
    GameData::ChangeCurrency(Booster(second), 1, source);
    chestRewardUI.Show(Booster(first), Booster(second)).Forget();
}

void PopupChest::RefreshProgressbar() { chestProgress.RefreshAfterOpenChest(); }

}  // namespace game
