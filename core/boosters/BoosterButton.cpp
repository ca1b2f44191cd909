/*
 * Runs the shared life of an in-level booster button: Init settles the unlock and binds the
 * events, ActiveUI and HideUI join and leave a once-a-second list, and Destroy ends the routines.
 * RefreshUI draws lock, badge and opacity, and RefreshBoosterNum draws the count; both read the
 * wallet afresh, so they are called after the stock may have changed. On a first unlock the button
 * keeps its locked look until BoosterFly has passed through FlyIn to FlyLanded, which raises
 * VFXUnlock. Subclasses supply the press, the shake condition and the wallet entry.
 */
#include "core/boosters/BoosterButton.h"

#include <algorithm>
#include <string>

#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "core/facades/PopupHost.h"
#include "core/level/LevelRoomBase.h"
#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioManager.h"
#include "platform/core/Services.h"

namespace game {

namespace {
// Opacity of a button that has stock but cannot be used at the moment.
constexpr float kDimmedAlpha = 0.7f;
constexpr float kShakeAfterUseSeconds = 5.0f;
}  // namespace

// The traits are kept by reference, so they must outlive the button; the subclasses pass static
// objects.
BoosterButton::BoosterButton(const BoosterTraits& traits)
    : levelUnlock(RemoteConfigManager::GetValue(traits.unlockLevelKey)), traits_(traits) {}

// SetFollow comes first because the refreshes below read the wallet entry through follow().
void BoosterButton::Init(CurrencyType boosterType) {
    SetFollow(boosterType);
    // The missing flag marks a first unlock, and >= also catches a player already past the
    // threshold: with levelUnlock 5 and level 7 the stock is still granted.
    if (LevelManager::levelCurrent >= levelUnlock && !engine::Prefs::HasKey(*traits_.unlockFlagKey)) {
        isSessionUnlock = true;
        GameData::SetCurrency(boosterType, RemoteConfigManager::ins->GetBoosterClaimUnlock(boosterType),
                              Static::key_tracking_unlock_booster);
        // Saved at once, so a restart finds the key and does not grant the first stock again.
        engine::Prefs::SetInt(*traits_.unlockFlagKey, 1);
        engine::Prefs::Save();
        // Listening starts before the routine does, so a ReadyPlay sent in between is still
        // latched.
        HEvent::AddListener(ToString(KeyAction::Evt_GamePlayChangeState),
                            HEvent::Event::Bind(this, &BoosterButton::OnGamePlayChangeState));
        corIEAsyncWaitFirstUnlock = HEvent::CallStartCoroutine(IEAsyncWaitFirstUnlock());
    }
    RefreshUI();
    RefreshBoosterNum();
    btn->onClick.AddListener(engine::Action<>::Bind(this, &BoosterButton::OnClick));
    HEvent::AddListener(ToString(KeyAction::Evt_BuyIAP), HEvent::Event::Bind(this, &BoosterButton::Evt_BuyIAP));
}

void BoosterButton::ActiveUI() {
    if (traits_.refreshCountOnShow) RefreshBoosterNum();
    cvg->gameObject()->SetActive(true);
    HEvent::AddActionPerSecond(engine::Action<>::Bind(this, &BoosterButton::LoopCheckForVibrate));
    HEvent::AddActionPerSecond(engine::Action<>::Bind(this, &BoosterButton::RefreshUI));
}

void BoosterButton::HideUI() {
    cvg->gameObject()->SetActive(false);
    HEvent::RemoveActionPerSecond(engine::Action<>::Bind(this, &BoosterButton::LoopCheckForVibrate));
    HEvent::RemoveActionPerSecond(engine::Action<>::Bind(this, &BoosterButton::RefreshUI));
    // Hiding the button before ReadyPlay cancels the new-booster popup for this unlock.
    StopUnlockWait();
    // A button that keeps the listener goes on updating its count while hidden; Destroy drops it
    // in the end.
    if (traits_.hideDropsPurchaseListener) StopListeningForPurchases();
}

// Does not rely on HideUI having run, so it repeats those removals. The routines use this object
// after each wait and must be stopped before it is freed.
void BoosterButton::Destroy() {
    HEvent::RemoveActionPerSecond(engine::Action<>::Bind(this, &BoosterButton::LoopCheckForVibrate));
    HEvent::RemoveActionPerSecond(engine::Action<>::Bind(this, &BoosterButton::RefreshUI));
    StopUnlockWait();
    for (const engine::Coroutine& flyIn : flyIns_) HEvent::CallStopCoroutine(flyIn);
    flyIns_.clear();
    StopListeningForPurchases();
}

void BoosterButton::RefreshUI() {
    // The stock is already granted here, but the lock stays up until the fly-in lands, so the
    // unlock is seen to happen.
    if (isSessionUnlock && !VFXUnlock) {
        imageIcon->gameObject()->SetActive(false);
        gobBoosterExits->SetActive(false);
        gobBoosterLock->SetActive(true);
        return;
    }
    const bool unlocked = isUnlock();
    imageIcon->gameObject()->SetActive(unlocked);
    gobBoosterExits->SetActive(unlocked);
    gobBoosterLock->SetActive(!unlocked);
    if (!unlocked) return;
    const bool inStock = isBoosterAvailble();
    if (auto* badge = gobBoosterExits->GetComponent<engine::Image>()) badge->sprite = sprBorderBooster[inStock ? 1 : 0];
    // While paused the opacity keeps its last value instead of being worked out from a state in
    // which nothing is usable.
    if (RoomState() == GameState::Pause) return;
    // An empty button stays bright: its press opens the quick-buy popup.
    cvg->alpha = FullOpacity() ? 1.f : (inStock ? kDimmedAlpha : 1.f);
}

// The four colours are read in pairs of text and outline: 0 and 1 in stock, 2 and 3 for the "+".
// The list needs all four, as at() throws on a missing index.
void BoosterButton::RefreshBoosterNum() {
    const GameStatic& tuning = *Static::gameStatic;
    if (isBoosterAvailble()) {
        txtBoosterTotal->text = std::to_string(GameData::GetCurrencyCount(follow()));
        txtBoosterTotal->fontSize = Static::fontSizeTextBooster[1];
        txtBoosterTotal->color = tuning.colorTextBoosterExits.at(0);
        outlineBoosterTotal->effectColor = tuning.colorTextBoosterExits.at(1);
    } else {
        txtBoosterTotal->text = "+";
        txtBoosterTotal->fontSize = Static::fontSizeTextBooster[0];
        txtBoosterTotal->color = tuning.colorTextBoosterExits.at(2);
        outlineBoosterTotal->effectColor = tuning.colorTextBoosterExits.at(3);
    }
}

// Only the count is redrawn here; the badge frame and opacity follow with the next RefreshUI, at
// most about a second later while the button is shown.
void BoosterButton::Evt_BuyIAP(const std::vector<std::any>& /*args*/) { RefreshBoosterNum(); }

bool BoosterButton::isBoosterAvailble() const {
    return GameData::GetCurrencyCount(follow()) >= Static::gameStatic->boosterRequiredOnce;
}

// Either test is enough: the saved flag keeps a booster unlocked even if the configured level is
// later raised above the player's.
bool BoosterButton::isUnlock() const {
    return engine::Prefs::HasKey(*traits_.unlockFlagKey) || LevelManager::levelCurrent >= levelUnlock;
}

// Says nothing about stock; the presses test isBoosterAvailble separately to choose between using
// and buying.
bool BoosterButton::isItemAvail() const {
    const GameState state = RoomState();
    const bool usableState = state == GameState::Playing || (traits_.usableInFreezeTime && state == GameState::FreezeTime);
    return usableState && CheckItemAvailBleForBooster();
}

bool BoosterButton::CheckItemAvailBleForBooster() const { return ObjectsLeft(); }

bool BoosterButton::ObjectsLeft() const {
    if (!LevelRoomBase::instance) return false;
    int32_t left = 0;
    for (const auto& [size, count] : LevelRoomBase::instance->CallReturnItemsFailed()) left += count;
    return left > 0;
}

bool BoosterButton::ObjectsShakeCondition() const {
    LevelRoomBase* room = LevelRoomBase::instance.get();
    if (!room) return false;
    const auto failed = room->CallReturnItemsFailed();
    // A size missing from the map counts as zero.
    const auto countOf = [&failed](ItemSize size) {
        const auto it = failed.find(size);
        return it == failed.end() ? 0 : it->second;
    };
    // With Big 0, Medium 2 and Small 1 this is true; one Big left, or nothing left at all, makes
    // it false.
    const bool onlySmallerLeft =
        countOf(ItemSize::Big) == 0 && countOf(ItemSize::Medium) + countOf(ItemSize::Small) > 0;
    return onlySmallerLeft && Now() - room->CallGetLastItemSuccess() >= Static::timeCheckBoosterMoveTarget &&
           Now() - lastTimeUsingBooster >= kShakeAfterUseSeconds && isBoosterAvailble();
}

// Starts or stops the tween only when the condition changes, so the endless shake is never stacked
// on itself by the next tick. After a press has killed the tween, isShaking remains set until a
// tick finds the condition false, and only then can a new shake start.
void BoosterButton::LoopCheckForVibrate() {
    const bool condition = isConditionVibrate();
    if (condition && !isShaking) {
        isShaking = true;
        shakeTween_ = engine::tween::ShakeScale(imageIcon->transform(), 1.5f, 0.1f, 10, 90.f, true,
                                                engine::ShakeRandomness::Full)
                          .SetLoops(-1, engine::LoopType::Yoyo);
    } else if (!condition && isShaking) {
        isShaking = false;
        shakeTween_.Kill();
    }
}

engine::Routine BoosterButton::IEAsyncWaitFirstUnlock() {
    // Tests the current state as well as the latch, which covers a room that was in ReadyPlay
    // before the listener was added.
    co_await engine::Until([this] { return readyPlayReached_ || RoomState() == GameState::ReadyPlay; });
    HEvent::RemoveListener(ToString(KeyAction::Evt_GamePlayChangeState),
                           HEvent::Event::Bind(this, &BoosterButton::OnGamePlayChangeState));
    co_await engine::Seconds(0.1f);
    if (follow() == CurrencyType::BoosterFrozenTime) engine::Log::Error("IEAsyncWaitFirstUnlock");
    if (PopupHost* popups = PopupHost::Get()) popups->ShowPopupNewBooster(follow());
}

void BoosterButton::OnGamePlayChangeState(const std::vector<std::any>& args) {
    // An event without arguments is ignored, but a first argument of another type would make
    // any_cast throw.
    if (!args.empty() && std::any_cast<GameState>(args[0]) == GameState::ReadyPlay) readyPlayReached_ = true;
}

void BoosterButton::StopUnlockWait() {
    HEvent::CallStopCoroutine(corIEAsyncWaitFirstUnlock);
    HEvent::RemoveListener(ToString(KeyAction::Evt_GamePlayChangeState),
                           HEvent::Event::Bind(this, &BoosterButton::OnGamePlayChangeState));
}

void BoosterButton::StopListeningForPurchases() {
    HEvent::RemoveListener(ToString(KeyAction::Evt_BuyIAP), HEvent::Event::Bind(this, &BoosterButton::Evt_BuyIAP));
}

void BoosterButton::BoosterFly(engine::Vector2 position, engine::AudioClip* clip) {
    // Drops finished routines first, so the list does not grow with each flight and Destroy can
    // stop those still running.
    std::erase_if(flyIns_, [](const engine::Coroutine& flyIn) { return !flyIn.IsRunning(); });
    flyIns_.push_back(HEvent::CallStartCoroutine(FlyIn(position, clip)));
}

engine::Routine BoosterButton::FlyIn(engine::Vector2 position, engine::AudioClip* clip) {
    engine::Transform* fly = gobBoosterFly->transform();
    // A start scale of 0 leaves the object's own scale alone.
    if (traits_.flyStartScale > 0) fly->SetLocalScale({traits_.flyStartScale, traits_.flyStartScale, traits_.flyStartScale});
    fly->SetPosition({position.x, position.y, 0});
    gobBoosterFly->SetActive(true);
    engine::tween::PunchScale(fly, {0.5f, 0.5f, 0.5f}, 0.3f, 5, 1);
    if (traits_.flySound == BoosterFlySound::CurrencyFly)
        AudioManager::PlaySFX(CommonSound::CurrencyFly, 1, true);
    else
        AudioManager::PlaySFX(std::vector<engine::Ref<engine::AudioClip>>{engine::Ref<engine::AudioClip>(clip)});
    // Waits as long as the punch lasts, so the flight's scale tween does not compete with it.
    // Being real time, the wait ignores the game's time scale.
    co_await engine::RealSeconds(0.3f);
    // The object may have been destroyed during the wait, so it is tested and its transform
    // fetched again.
    if (!gobBoosterFly) co_return;
    fly = gobBoosterFly->transform();
    engine::tween::Scale(fly, engine::Vector3{1, 1, 0}, 1);
    engine::tween::AnchoredPosition(static_cast<engine::RectTransform*>(fly), traits_.flyTarget, 1)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete(engine::Action<>::Bind(this, &BoosterButton::FlyLanded));
}

void BoosterButton::FlyLanded() {
    if (traits_.flyLandingFeedback) {
        platform::Services::haptics().PlayContinuous(0.5f, 0.5f, 0.01f);
        AudioManager::PlaySFX(CommonSound::CurrencyFlyDone, 1, false);
    }
    // Must be set before RefreshUI, whose first branch would otherwise keep the lock on a newly
    // unlocked booster.
    VFXUnlock = true;
    RefreshUI();
    RefreshBoosterNum();
    gobBoosterFly->SetActive(false);
    // The callback holds its own Ref to the text and tests it, so it depends neither on this
    // button nor on the text still existing when the punch ends.
    engine::Ref<engine::Text> count = txtBoosterTotal;
    engine::tween::PunchScale(count->transform(), {0.5f, 0.5f, 0.5f}, 0.3f, 5, 1).OnComplete([count] {
        if (count) count->transform()->SetLocalScale({1, 1, 1});
    });
}

void BoosterButton::ResetIconScale() { imageIcon->transform()->SetLocalScale({1, 1, 1}); }

void BoosterButton::StopShake() { shakeTween_.Kill(); }

void BoosterButton::OpenQuickBuy() {
    if (PopupHost* popups = PopupHost::Get())
        popups->ShowPopupMoreBooster(follow(), engine::Action<>::Bind(this, &BoosterButton::OnQuickBuyClosed));
}

void BoosterButton::OnQuickBuyClosed() {
    if (traits_.quickBuyRefreshesCount) RefreshBoosterNum();
    // The close is started but not awaited, so RefreshUI runs without waiting for the dialog to
    // finish closing.
    if (PopupHost* popups = PopupHost::Get()) popups->TaskCallCloseDialog().Forget();
    RefreshUI();
}

GameState BoosterButton::RoomState() {
    // Without a room, Loading makes isItemAvail false and is not taken for a pause.
    return LevelRoomBase::instance ? LevelRoomBase::instance->gameState().state : GameState::Loading;
}

float BoosterButton::Now() { return engine::Time::time(); }

}  // namespace game
