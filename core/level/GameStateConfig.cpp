/*
 * Carries out the state changes of a running level. Each operation here sets the state and the
 * interaction switch together and publishes last, so a listener that reads this object during the
 * event finds the new values. The clock fields are left alone; whoever owns the object counts
 * them.
 */
#include "core/level/GameStateConfig.h"

#include <any>
#include <vector>

#include "core/facades/PopupHost.h"
#include "core/levelmap/LevelManager.h"
#include "foundation/host/HEvent.h"

namespace game {

namespace {
void CloseEveryPopup() {
    if (PopupHost* popups = PopupHost::Get()) popups->CloseAllPopup();
}
}  // namespace

void GameStateConfig::Set(GameState next, bool allowInteract) {
    state = next;
    isAllowInteract = allowInteract;
}

void GameStateConfig::Publish() const {
    // The state travels as a GameState inside std::any, and any_cast gives it back only as that
    // exact type.
    HEvent::Invoke(ToString(KeyAction::Evt_GamePlayChangeState), {std::any(state)});
}

void GameStateConfig::LoadingState() {
    Set(GameState::Loading, false);
    Publish();
}

void GameStateConfig::ReadyPlayState() {
    Set(GameState::ReadyPlay, false);
    Publish();
}

void GameStateConfig::PlayingState() {
    Set(GameState::Playing, true);
    Publish();
}

void GameStateConfig::PauseState() {
    Set(GameState::Pause, false);
    Publish();
}

void GameStateConfig::UnPauseState(GameState stateBeforePause) {
    Set(stateBeforePause, true);
    Publish();
}

void GameStateConfig::TimeOutState() {
    Set(GameState::TimeOut, false);
    // The state is already TimeOut here, so code that runs while the popups close does not see the
    // old one.
    CloseEveryPopup();
    Publish();
}

void GameStateConfig::PrepairEndState() {
    if (LevelManager::ins) LevelManager::ins->starTempAddByLevel = 0;
    Set(GameState::PrepairEnd, false);
    CloseEveryPopup();
    Publish();
}

void GameStateConfig::EndState() {
    Set(GameState::End, false);
    Publish();
}

void GameStateConfig::AddTimeState() {
    Set(GameState::Playing, true);
    Publish();
}

void GameStateConfig::UsingBoosterFreezeTime() {
    Set(GameState::FreezeTime, true);
    Publish();
}

}  // namespace game
