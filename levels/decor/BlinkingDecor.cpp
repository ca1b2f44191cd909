/*
 * Start fills the countdown and sets the flag; Update then spends frame time through Tick and acts
 * on the frames where it runs out.
 */
#include "levels/decor/BlinkingDecor.h"

#include "engine/app/Time.h"

namespace game {
namespace {

// True when the countdown has run out this frame, and then it starts again from `period`.
bool Tick(float& countdown, float period) {
    countdown -= engine::Time::deltaTime();
    if (countdown > 0) return false;
    // The overshoot is dropped: with a 0.5 s period, a countdown at -0.02 restarts from 0.5, and a
    // long frame still gives one tick.
    countdown = period;
    return true;
}

void Flip(engine::GameObject* object) {
    if (object) object->SetActive(!object->activeSelf());
}

}  // namespace

void HLedDecor::Start() {
    cdTime = timeChangeSprite;
    isPlayAnim = true;
}

void HLedDecor::Update() {
    if (!isPlayAnim || !Tick(cdTime, timeChangeSprite)) return;
    // Each object flips from its own state, so the two alternate only if they start out opposite.
    Flip(ledOn.get());
    Flip(ledOff.get());
}

void HorseAnim::Start() {
    cdTime = timeChangeSprite;
    isPlayAnim = true;
}

void HorseAnim::Update() {
    if (!isPlayAnim || animSprite.empty() || !Tick(cdTime, timeChangeSprite)) return;
    // Wraps round: with 3 pictures, index 2 goes to 3 % 3 = 0. The empty check above also keeps
    // this from dividing by zero.
    indexSprite = (indexSprite + 1) % static_cast<int>(animSprite.size());
    if (mainSprite) mainSprite->sprite = animSprite[static_cast<size_t>(indexSprite)];
}

}  // namespace game
