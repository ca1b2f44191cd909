/*
 * Takes room 535 from a closed wall to play. Awake and Start leave the wall visible but inert,
 * with the real wall and the slots hidden. OnLevelWaitToStart lets it be tapped and makes it
 * blink, and OnClick ends both and sets _canContinue, the flag the level reports through
 * CanContinueStartSequence. OnLevelStarting then plays the opening, and OnLevelStarted swaps the
 * closed wall for the real one.
 */
#include "frameworks/kestrum/BookWallLevels.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/ValueTweens.h"

namespace game::kestrum {

void BookWall::OnClick() {
    if (_fakeBookWallInteractaleItem) _fakeBookWallInteractaleItem->SetInteractable(false);
    if (_fakeBookWallOutline) _fakeBookWallOutline->SetEnabled(false);
    _blinkingTween.Kill();
    _canContinue = true;
}

void Level535::Awake() {
    KestrumLevelBase::Awake();
    if (engine::Animator* animator = _bookWall._fakeBookWallAnimator.get()) {
        // Frozen closed until the wall is tapped.
        animator->gameObject()->SetActive(true);
        // Enabling the animator is what plays the opening, so it stays off here while its object
        // stays visible.
        animator->SetEnabled(false);
    }
    if (_bookWall._realBookWallTF) _bookWall._realBookWallTF->gameObject()->SetActive(false);
}

void Level535::Start() {
    KestrumLevelBase::Start();
    if (_bookWall._slotParentTF) _bookWall._slotParentTF->gameObject()->SetActive(false);
    if (_bookWall._fakeBookWallInteractaleItem) _bookWall._fakeBookWallInteractaleItem->SetInteractable(false);
    if (_bookWall._fakeBookWallOutline) _bookWall._fakeBookWallOutline->SetEnabled(false);
}

void Level535::OnLevelWaitToStart() {
    if (_bookWall._fakeBookWallInteractaleItem) _bookWall._fakeBookWallInteractaleItem->SetInteractable(true);
    engine::OutlineEffect* outline = _bookWall._fakeBookWallOutline.get();
    if (!outline) return;
    outline->SetEnabled(true);
    // A loop count of -1 never ends by itself, so the handle is kept for OnClick to kill.
    _bookWall._blinkingTween =
        engine::tween::To<float>([outline] { return outline->outlineColor.a; },
                                 [outline](float alpha) { outline->outlineColor.a = alpha; }, 0.0f, 1.0f)
            .SetTarget(outline)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

void Level535::OnLevelStarting() {
    if (_bookWall._fakeBookWallAnimator) _bookWall._fakeBookWallAnimator->SetEnabled(true);
    PlayClip(_bookWall._openBookWallSoundData);
}

void Level535::OnLevelStarted() {
    // The closed wall goes as the real one appears, so the two are not shown together.
    if (_bookWall._fakeBookWallAnimator) _bookWall._fakeBookWallAnimator->gameObject()->SetActive(false);
    if (_bookWall._realBookWallTF) _bookWall._realBookWallTF->gameObject()->SetActive(true);
    if (_bookWall._slotParentTF) _bookWall._slotParentTF->gameObject()->SetActive(true);
}

}  // namespace game::kestrum
