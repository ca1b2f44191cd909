#pragma once
// The base of every level controller: owns the level's GameStateConfig, drives the state machine
// and the clock, and keeps the level's books (start, boosters, stars, win, time-out, loss). The
// virtual operations below are in their fixed slot order; frameworks override them and, unless
// they say otherwise, call the base. The display, the booster buttons and the popups reach the
// running level through `instance` and the non-virtual Call... entry points.

#include <cstdint>
#include <map>
#include <vector>

#include "core/level/GameStateConfig.h"
#include "core/statics/Static.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/task/Task.h"

namespace game {

class LevelRoomBase : public engine::Behaviour {
public:
    /// The running level controller, set when one is created; null once it is destroyed.
    static inline engine::Ref<LevelRoomBase> instance;

    /// Seconds on the clock when the level map has no time for the level.
    int32_t timeLimitTemp = 0;
    /// The level's music; when absent a random in-level track plays.
    engine::Ref<engine::AudioClip> bgmClip;
    /// Nothing reads it.
    bool isHideBaseConfig = false;
    /// Set and cleared by the frameworks and the home-room camera; the zoom button reads it.
    bool isCameraZoomIn = false;
    /// Boosters spent in this play of the level.
    Static::BoosterCounts dictBoosterUsedInGame;

    [[nodiscard]] GameStateConfig& gameState() { return gameState_; }
    [[nodiscard]] const GameStateConfig& gameState() const { return gameState_; }
    void SetGameState(const GameStateConfig& value) { gameState_ = value; }

    // Virtual operations, in slot order.
    /// Registers as `instance`, makes the state, sets the clock and puts the engine's default
    /// ease back.
    void Awake() override;
    /// Adds the shared scene "Level" and calls LoadingState 0.2 s (scaled) later.
    void Start() override;
    /// Stops the sound and clears the hint picture.
    void OnDestroy() override;
    virtual void LoadingState();
    virtual void ReadyState();
    virtual void GamePlaying();
    /// A toggle: Pause returns to the state before it; any other state enters Pause.
    virtual void GamePause();
    virtual void PrepareGameWin();
    virtual void ShowGameWin();
    virtual void ShowGameTimeOut();
    virtual void ShowGameLose();
    virtual void UsingSaveMe();
    virtual void UsingBoosterFreezeTime();
    virtual void UsingBoosterMoveTarget();
    virtual void UsingBoosterCompass();
    virtual void StartBoosterCompass();
    virtual void EndBoosterCompass();
    /// Engine time (scaled seconds) of the last object placed; 0 in the base.
    virtual float LastTimeItemSuccess();
    /// Objects not yet placed, by size.
    virtual std::map<ItemSize, int32_t> ReturnItemsFailed();
    /// Identifiers of the objects not yet placed.
    virtual std::vector<int32_t> GetAllItemsStuck();
    virtual void ZoomIn() {}
    virtual void ZoomOut() {}
    /// `position` in scene coordinates; `count` stars.
    virtual void CollectStar(engine::Vector2 position, int32_t count);
    /// `fraction` 0 to 1.
    virtual void UpdateLevelProcess(float fraction);
    /// The first touch in ReadyPlay, the clock, the time-out.
    void Update() override;

    // Entry points.
    void CallBooster(CurrencyType type);
    void CallSaveMe() { UsingSaveMe(); }
    void CallGamePlaying() { GamePlaying(); }
    void CallZoomIn() { ZoomIn(); }
    void CallZoomOut() { ZoomOut(); }
    void CallPause() { GamePause(); }
    void CallUnPause() { GamePause(); }
    void CallGameWin();
    void CallGameTimeOut() { ShowGameTimeOut(); }
    void CallGameLose() { ShowGameLose(); }
    void CallGameReady() { ReadyState(); }
    void CallUpdateProgess(float fraction) { UpdateLevelProcess(fraction); }
    [[nodiscard]] std::map<ItemSize, int32_t> CallReturnItemsFailed() { return ReturnItemsFailed(); }
    [[nodiscard]] float CallGetLastItemSuccess() { return LastTimeItemSuccess(); }
    [[nodiscard]] std::vector<int32_t> GetAllItemFailedByID() { return GetAllItemsStuck(); }
    void CallEndBoosterCompass() { EndBoosterCompass(); }
    void CallCollectStar(engine::Vector2 position, int32_t count) { CollectStar(position, count); }
    void CallUsingBoosterCompas() { UsingBoosterCompass(); }
    void CallUsingBoosterMoveTarget() { UsingBoosterMoveTarget(); }
    void CallUsingBoosterFreeze() { UsingBoosterFreezeTime(); }

private:
    engine::Routine DelayLoading();
    /// The first pass of level 2 shows the rate popup and waits for every popup to close first.
    engine::Task<> ShowWinAfterRate();
    /// Counts one use in this play, takes one from the wallet and counts it in the level's record.
    void SpendBooster(CurrencyType type);
    [[nodiscard]] int32_t LevelRetryTime() const;

    GameStateConfig gameState_;
    bool isBoosterCompassReady = false;
    int32_t levelID = -1;
    GameState stateBeforePause = GameState::Loading;

    static inline engine::StaticReset instanceReset{instance};
};

}  // namespace game
