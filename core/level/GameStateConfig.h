#pragma once
// The running level's state, interaction switch and clock. Every state operation publishes
// "Evt_GamePlayChangeState" with the new state; none of them looks at the state it leaves.

#include "core/vocabulary/GameEnums.h"

namespace game {

class GameStateConfig {
public:
    GameState state = GameState::Loading;
    /// Objects may be picked and moved.
    bool isAllowInteract = false;
    /// Seconds left on the clock.
    float levelTime = 0;
    /// Seconds played, counted only in Playing.
    float duration = 0;

    void LoadingState();
    void ReadyPlayState();
    void PlayingState();
    void PauseState();
    /// Returns to `stateBeforePause` with interaction on, whatever that state is.
    void UnPauseState(GameState stateBeforePause);
    /// Also closes every popup before publishing.
    void TimeOutState();
    /// Also zeroes the level's uncredited stars first and closes every popup before publishing.
    void PrepairEndState();
    void EndState();
    /// Playing again after extra time.
    void AddTimeState();
    void UsingBoosterFreezeTime();
    void UsingBoosterCompass() {}
    void UsingBoosterMoveTarget() {}

private:
    void Set(GameState next, bool allowInteract);
    void Publish() const;
};

}  // namespace game
