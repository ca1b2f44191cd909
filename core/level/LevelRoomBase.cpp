/*
 * Runs one level from its set-up to its result. Awake prepares the state and clock, Start leads to
 * LoadingState after a short wait, and once ReadyState has been called Update turns the first
 * touch into Playing and counts down to the time-out. Wins, losses and boosters are requested from
 * outside through the Call entry points. Progress is held in gameState_, whose operations announce
 * the changes, while stars and boosters are booked through GameData.
 */
#include "core/level/LevelRoomBase.h"

#include <vector>

#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "core/display/CanvasLevel.h"
#include "core/facades/AdFacade.h"
#include "core/facades/AnalyticsFacade.h"
#include "core/facades/PopupHost.h"
#include "core/levelmap/LevelManager.h"
#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/routine/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TweenSettings.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/host/HEvent.h"
#include "foundation/host/HJobs.h"

namespace game {

void LevelRoomBase::Awake() {
    instance = this;
    // A room may change the default ease for itself (the Bexo rooms make it linear); every room
    // starts from the engine's.
    engine::TweenSettings::defaultEase = engine::TweenSettings::kEngineDefaultEase;
    // The state must be replaced before the clock is set, since the fresh object has levelTime 0
    // and would wipe it.
    gameState_ = GameStateConfig{};
    const int32_t mapTime = LevelManager::GetLevelTimeLimitMap(LevelManager::chapterCurrent, LevelManager::levelCurrent);
    // A result of -1 means no map entry was found, and timeLimitTemp takes over. A limit of 0 is
    // used as it is, so the time-out comes with the first counted frame.
    gameState_.levelTime = static_cast<float>(mapTime == -1 ? timeLimitTemp : mapTime);
    HJobs::Init();
}

void LevelRoomBase::Start() {
    engine::SceneManager::LoadScene(Static::headerLevelSceneName, engine::LoadSceneMode::Additive);
    StartCoroutine(DelayLoading());
}

engine::Routine LevelRoomBase::DelayLoading() {
    co_await engine::Seconds(0.2f);
    LoadingState();
}

void LevelRoomBase::OnDestroy() {
    AudioManager::StopAllSFX();
    AudioManager::StopMusic();
    if (LevelManager::ins) LevelManager::ins->hint = nullptr;
}

void LevelRoomBase::LoadingState() {
    gameState_.LoadingState();
    GameData::LevelStart();
    dictBoosterUsedInGame = Static::NewDictBooster();
    // Stars left from an earlier, unfinished play would otherwise be paid out by PrepareGameWin.
    if (LevelManager::ins) LevelManager::ins->starTempAddByLevel = 0;
    if (CanvasLevel::ins) CanvasLevel::ins->UpdateStarNumber();
    if (AdFacade* ads = AdFacade::Get()) ads->ShowBanner(BannerPos::GamePlay);
    const int32_t retryTime = LevelRetryTime();
    // Until this runs levelID is -1; booster use and the win report are filed under it.
    levelID = LevelManager::GetLevelID(LevelManager::chapterCurrent, LevelManager::levelCurrent, LevelManager::modeCurrent);
    if (AnalyticsFacade* analytics = AnalyticsFacade::Get()) analytics->LevelStart(retryTime);
}

void LevelRoomBase::ReadyState() {
    gameState_.ReadyPlayState();
    if (bgmClip)
        AudioManager::PlayMusic(bgmClip.get(), 1);
    else
        AudioManager::PlayRandomBGP();
}

void LevelRoomBase::GamePlaying() { gameState_.PlayingState(); }

// CallPause and CallUnPause both end here, so the current state alone decides the direction.
// Pausing in FreezeTime stores FreezeTime, and the next call brings it back.
void LevelRoomBase::GamePause() {
    if (gameState_.state == GameState::Pause) {
        gameState_.UnPauseState(stateBeforePause);
        return;
    }
    stateBeforePause = gameState_.state;
    gameState_.PauseState();
}

void LevelRoomBase::PrepareGameWin() {
    // The stars must be credited before PrepairEndState, which zeroes the counter. With 3
    // collected, 3 are paid here, and the zero left behind keeps a second call from paying them
    // again.
    if (LevelManager::ins && LevelManager::ins->starTempAddByLevel > 0)
        GameData::ChangeCurrency(CurrencyType::Star, LevelManager::ins->starTempAddByLevel, Static::key_tracking_pass_level);
    AudioManager::DecreaseVolumeBGM();
    gameState_.PrepairEndState();
    HEvent::Invoke(ToString(KeyAction::Evt_LevelCompleted), {});
}

void LevelRoomBase::ShowGameWin() {
    gameState_.EndState();
    if (AnalyticsFacade* analytics = AnalyticsFacade::Get())
        analytics->LevelComplete(LevelRetryTime(), static_cast<int32_t>(gameState_.duration),
                                 GameData::GetAllBoosterUsing(levelID));
    PopupHost* popups = PopupHost::Get();
    if (!popups) return;
    // The rate popup needs both conditions: the first-pass flag is set and no rating key is
    // stored. Otherwise the win popup opens at once.
    const bool rateFirst = LevelManager::ins && LevelManager::ins->isFlagPassLevel2FirstTime &&
                           !engine::Prefs::HasKey(Static::keyRate);
    if (!rateFirst) {
        popups->ShowPopupWin();
        return;
    }
    // The task runs on by itself, so on this path ShowGameWin can return before the win popup is
    // open.
    ShowWinAfterRate().Forget();
}

engine::Task<> LevelRoomBase::ShowWinAfterRate() {
    co_await engine::BindTo(this);
    // Cleared before the popup opens, so a later win does not ask again on the strength of the
    // same flag.
    LevelManager::ins->isFlagPassLevel2FirstTime = false;
    co_await PopupHost::installed->ShowPopupRate();
    // A vanished popup host also ends the wait, as there would be nothing left to become clear;
    // the host is then looked up again before use.
    co_await engine::WaitUntil([] {
        const PopupHost* popups = PopupHost::Get();
        return !popups || popups->isDialogClear();
    });
    if (PopupHost* popups = PopupHost::Get()) popups->ShowPopupWin();
}

void LevelRoomBase::ShowGameTimeOut() {
    gameState_.TimeOutState();
    // This popup has to open after TimeOutState, which closes every popup.
    if (PopupHost* popups = PopupHost::Get()) popups->ShowPopupTimeOut();
}

void LevelRoomBase::ShowGameLose() {
    gameState_.EndState();
    if (PopupHost* popups = PopupHost::Get()) {
        // EndState, unlike TimeOutState, leaves popups open, so they are closed here before the
        // lose popup appears.
        popups->CloseAllPopup();
        popups->ShowPopupLose();
    }
    const int32_t saveMe = GameData::GetLevelSaveMe();
    if (AnalyticsFacade* analytics = AnalyticsFacade::Get())
        analytics->LevelLose(saveMe, static_cast<int32_t>(gameState_.duration));
}

void LevelRoomBase::UsingSaveMe() {
    // After a time-out the clock stands slightly below 0, so a configured 30 turns -0.02 into
    // 29.98. The time is added before Playing is published, so listeners find a running clock with
    // time on it.
    gameState_.levelTime += static_cast<float>(RemoteConfigManager::GetValue(TypeRemoteConfig::saveme_time));
    gameState_.AddTimeState();
    GameData::UseSaveMe();
}

void LevelRoomBase::SpendBooster(CurrencyType type) {
    ++dictBoosterUsedInGame[type];
    GameData::ChangeCurrency(type, -1, Static::key_tracking_using_gameplay);
    GameData::UsingBooster(levelID, type);
}

void LevelRoomBase::UsingBoosterFreezeTime() {
    // The booster is booked before the state changes, so listeners to the event find the use
    // already counted.
    SpendBooster(CurrencyType::BoosterFrozenTime);
    // Update counts neither the clock nor the duration in FreezeTime. Nothing in this class ends
    // the freeze by itself; a call to GamePlaying resumes the count.
    gameState_.UsingBoosterFreezeTime();
}

void LevelRoomBase::UsingBoosterMoveTarget() {
    SpendBooster(CurrencyType::BoosterHint);
    gameState_.UsingBoosterMoveTarget();
}

void LevelRoomBase::UsingBoosterCompass() {
    // The flag stays set from the purchase until EndBoosterCompass, so further calls in between
    // spend nothing.
    if (isBoosterCompassReady) return;
    isBoosterCompassReady = true;
    SpendBooster(CurrencyType::BoosterCompass);
    gameState_.UsingBoosterCompass();
}

void LevelRoomBase::StartBoosterCompass() {
    // Paying and starting are separate steps: UsingBoosterCompass must have set the flag before
    // this has an effect.
    if (!isBoosterCompassReady) return;
    AudioManager::PlaySFX(CommonSound::CompassActive);
    if (CanvasLevel::ins) CanvasLevel::ins->StartBoosterByUser(CurrencyType::BoosterCompass);
}

void LevelRoomBase::EndBoosterCompass() {
    isBoosterCompassReady = false;
    if (CanvasLevel::ins) CanvasLevel::ins->EndBoosterByGamePlay(CurrencyType::BoosterCompass);
}

float LevelRoomBase::LastTimeItemSuccess() { return 0; }

std::map<ItemSize, int32_t> LevelRoomBase::ReturnItemsFailed() {
    // The three sizes are listed with 0, so a caller can look them up without meeting a missing
    // key.
    return {{ItemSize::Small, 0}, {ItemSize::Medium, 0}, {ItemSize::Big, 0}};
}

std::vector<int32_t> LevelRoomBase::GetAllItemsStuck() { return {}; }

void LevelRoomBase::CollectStar(engine::Vector2 position, int32_t count) {
    // A level recorded as passed gives no stars again: counters, display and sound are all
    // skipped.
    if (GameData::isPassLevel(1, LevelManager::levelCurrent)) return;
    if (LevelManager::ins) {
        // The two counters part ways later: the first is zeroed when a level loads and when it is
        // won, the second is not reset in this class.
        LevelManager::ins->starTempAddByLevel += count;
        LevelManager::ins->starTempAddByMultiLevel += count;
    }
    if (CanvasLevel::ins) CanvasLevel::ins->CollectStar(position, count);
    AudioManager::PlaySFXGetStar();
}

void LevelRoomBase::UpdateLevelProcess(float fraction) { CanvasLevel::ShowProcessing(fraction); }

void LevelRoomBase::Update() {
    // The state is read afresh below, so the frame of the first touch already counts as played.
    if (gameState_.state == GameState::ReadyPlay && engine::Input::GetMouseButton(0)) GamePlaying();
    if (gameState_.state == GameState::Playing) {
        const float frame = engine::Time::deltaTime();
        gameState_.levelTime -= frame;
        gameState_.duration += frame;
    }
    // ShowGameTimeOut leaves Playing, which keeps this from firing again in the next frame. A
    // clock at exactly 0 still runs.
    if (gameState_.levelTime < 0 && gameState_.state == GameState::Playing) ShowGameTimeOut();
}

void LevelRoomBase::CallBooster(CurrencyType type) {
    switch (type) {
        case CurrencyType::BoosterFrozenTime: UsingBoosterFreezeTime(); break;
        case CurrencyType::BoosterHint: UsingBoosterMoveTarget(); break;
        case CurrencyType::BoosterCompass: UsingBoosterCompass(); break;
        default: break;
    }
}

void LevelRoomBase::CallGameWin() {
    // Order matters: this pays the stars and announces the completed level before the state moves
    // on to End.
    PrepareGameWin();
    ShowGameWin();
}

int32_t LevelRoomBase::LevelRetryTime() const {
    return GameData::GetLevelRetryTime(LevelManager::modeCurrent, LevelManager::chapterCurrent, LevelManager::levelCurrent);
}

}  // namespace game
