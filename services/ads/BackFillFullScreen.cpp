// The back-fill service's native ads, app-open ad, interstitial and rewarded ad, and the
// reloads after a failed load.

#include <utility>
#include <vector>

#include "core/data/GameData.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Waits.h"
#include "foundation/net/HNet.h"
#include "platform/core/Services.h"
#include "services/ads/BackFillAdsManager.h"

namespace game {

namespace {

bool IsCheatForMKT() { return GameData::ins && GameData::ins->isCheatForMKT(); }

}  // namespace

// The marker is tested before the network is asked, so "notuse" never reaches CanShow as an
// identifier. The same order holds in the two methods below.
bool BackFillAdsManager::isAdsOpenAppAvail() const { return isInited && IsUsed(appOpenUnitId) && Sdk().CanShow(appOpenUnitId); }

bool BackFillAdsManager::isIntersBackFillAvail() const { return IsUsed(interstitialUnitId) && Sdk().CanShow(interstitialUnitId); }

bool BackFillAdsManager::isRewardBackFillAvail() const { return IsUsed(rewardedUnitId) && Sdk().CanShow(rewardedUnitId); }

// Native ads.

void BackFillAdsManager::RequestNativeAd() {
    if (!isInited || !IsUsed(nativeAdUnitId)) return;
    nativeLoading_ = true;
    Sdk().Load(platform::SecondAdFormat::Native, nativeAdUnitId, {});
}

// Builds a sprite from the raw icon of the held ad. Null means no ad or unusable pixel data, and
// the callers then leave the icon they have in place.
engine::Sprite* BackFillAdsManager::NativeIconSprite() const {
    const std::optional<platform::NativeAdContent> ad = Sdk().GetNativeAd(nativeAdUnitId);
    // The sizes must be positive before they are cast to an unsigned type. Each pixel takes four
    // bytes, so an icon 2 wide and 3 high must bring exactly 24; any other length would let the
    // loop read out of bounds.
    if (!ad || ad->iconWidth <= 0 || ad->iconHeight <= 0 ||
        ad->iconPixels.size() != static_cast<size_t>(ad->iconWidth) * static_cast<size_t>(ad->iconHeight) * 4)
        return nullptr;
    // The ad's rows run from the top; the texture's from the bottom.
    std::vector<engine::Color32> pixels;
    pixels.reserve(static_cast<size_t>(ad->iconWidth) * static_cast<size_t>(ad->iconHeight));
    for (int32_t row = ad->iconHeight - 1; row >= 0; --row)
        for (int32_t column = 0; column < ad->iconWidth; ++column) {
            // For that 2 by 3 icon the loop starts at row 2, column 0, which is byte (2 * 2 + 0) *
            // 4 = 16, and ends with row 0.
            const size_t at = (static_cast<size_t>(row) * static_cast<size_t>(ad->iconWidth) + static_cast<size_t>(column)) * 4;
            pixels.push_back({ad->iconPixels[at], ad->iconPixels[at + 1], ad->iconPixels[at + 2], ad->iconPixels[at + 3]});
        }
    engine::Texture2D* texture = engine::Texture2D::Create(ad->iconWidth, ad->iconHeight);
    texture->SetPixels32(pixels);
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(ad->iconWidth), static_cast<float>(ad->iconHeight)},
                                  {0.5f, 0.5f});
}

void BackFillAdsManager::FillNative(engine::Ref<engine::GameObject> view, engine::Ref<engine::Text> headline,
                                    engine::Ref<engine::Text> body) {
    const std::optional<platform::NativeAdContent> ad = Sdk().GetNativeAd(nativeAdUnitId);
    // The held ad now counts as used; OnLoaded sets the flag again when the next one arrives.
    nativeAdsAvail_ = false;
    if (headline && ad) {
        headline->text = ad->headline;
        headline->color = engine::Color(0, 0, 0, 1);
    }
    if (body && ad) body->text = ad->body;
    // The view appears even without an ad, so callers must check that one is held before they come
    // here.
    if (view) view->SetActive(true);
}

void BackFillAdsManager::ShowNativeAds(engine::Ref<engine::GameObject> view, engine::Ref<engine::Image> icon,
                                       engine::Ref<engine::Text> headline, engine::Ref<engine::Text> body) {
    // This version goes by the network's held ad alone and does not look at nativeAdsAvail_,
    // unlike the sprite version below.
    if (IsCheatForMKT() || !Sdk().GetNativeAd(nativeAdUnitId)) return;
    if (engine::Sprite* sprite = NativeIconSprite(); sprite && icon) icon->sprite = sprite;
    FillNative(view, headline, body);
    // The request comes last, after icon and texts have been read from the ad now held.
    RequestNativeAd();
}

void BackFillAdsManager::ShowNativeAds(engine::Ref<engine::GameObject> view, engine::Ref<engine::SpriteRenderer> icon,
                                       engine::Ref<engine::Text> headline, engine::Ref<engine::Text> body) {
    // The flag is cleared by FillNative, so a second call before the next ad has loaded leaves the
    // view as it is.
    if (IsCheatForMKT() || !nativeAdsAvail_ || !Sdk().GetNativeAd(nativeAdUnitId)) return;
    if (engine::Sprite* sprite = NativeIconSprite(); sprite && icon) icon->sprite = sprite;
    FillNative(view, headline, body);
    RequestNativeAd();
}

// Full-screen ads.

void BackFillAdsManager::LoadAOA() {
    // Does not test isInited, and must not: CallBack loads the app-open ad before it sets that
    // flag. The same goes for LoadInterstitialAd.
    if (!IsUsed(appOpenUnitId)) return;
    // The old ad is dropped first, so the unit holds one ad at a time; the interstitial and
    // rewarded loaders do the same.
    Sdk().Destroy(appOpenUnitId);
    Sdk().Load(platform::SecondAdFormat::AppOpen, appOpenUnitId, {});
}

void BackFillAdsManager::OnForceCloseAOA() {
    if (IsUsed(appOpenUnitId)) Sdk().Destroy(appOpenUnitId);
    LoadAOA();
}

bool BackFillAdsManager::ShowAOA() {
    engine::Log::Info("show aoa back-fill");
    if (!isAdsOpenAppAvail()) return false;
    Sdk().Show(appOpenUnitId);
    return true;
}

void BackFillAdsManager::LoadInterstitialAd() {
    if (!IsUsed(interstitialUnitId)) return;
    Sdk().Destroy(interstitialUnitId);
    Sdk().Load(platform::SecondAdFormat::Interstitial, interstitialUnitId, {});
}

void BackFillAdsManager::ShowIntersAd(RewardPos /*pos*/, engine::Action<> action) {
    if (!isIntersBackFillAvail()) {
        // Without an ad the screen goes on at once, as it does through the mediation network.
        if (action) action();
        return;
    }
    // Stored before Show, because the network answers on its own thread and the handlers look for
    // the action here.
    actInterBackFill = std::move(action);
    Sdk().Show(interstitialUnitId);
}

void BackFillAdsManager::LoadRewardedAd() {
    if (!IsUsed(rewardedUnitId)) return;
    Sdk().Destroy(rewardedUnitId);
    Sdk().Load(platform::SecondAdFormat::Rewarded, rewardedUnitId, {});
}

void BackFillAdsManager::ShowRewardedAd(RewardPos /*pos*/, engine::Action<> rewardAction) {
    if (!isRewardBackFillAvail()) return;
    // Replaces any reward still pending from an earlier ad, so only the latest request can be
    // paid.
    actVideoBackFill = std::move(rewardAction);
    Sdk().Show(rewardedUnitId);
}

// Reloads after a failed load, on the main loop.

engine::Task<> BackFillAdsManager::ReloadAds(platform::SecondAdFormat format) {
    // Bound before the first wait, because LoadFormat uses the component after waits during which
    // it may be destroyed.
    co_await engine::BindTo(this);
    while (!co_await HNet::GetInternetStatus()) co_await engine::Delay(kReachabilityPollMs, engine::DelayClock::Unscaled);
    // The wait starts once the network is reachable: two failed looks cost 2 + 2 seconds, so the
    // load follows after about 14, plus the time the looks take. It is real time, so a held game
    // does not stop it.
    co_await engine::Delay(kReloadWaitMs, engine::DelayClock::Unscaled);
    // If this load fails too, HandleLoadFailed starts another round; the number of attempts has no
    // limit.
    LoadFormat(format);
}

engine::Task<> BackFillAdsManager::ReloadNativeAds() {
    // One loop at a time: failures reported while it waits add no second one.
    if (nativeReloading_) co_return;
    nativeReloading_ = true;
    co_await engine::BindTo(this);
    // A mobile device waits 10 seconds per round, others 2. The wait comes before each look, so
    // even with the network reachable the request is at least one wait away.
    const int32_t wait = platform::Services::device().isMobile() ? kReloadWaitMs : kReachabilityPollMs;
    do {
        co_await engine::Delay(wait, engine::DelayClock::Unscaled);
    } while (!co_await HNet::GetInternetStatus());
    // Cleared before the request, so that a failure of that request can start a new loop.
    nativeReloading_ = false;
    RequestNativeAd();
}

}  // namespace game
