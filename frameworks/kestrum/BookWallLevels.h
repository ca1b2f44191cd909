#pragma once
// The two Kestrum rooms. Both carry a closed book wall that a tap opens; in 535 play waits for
// that tap: the wall blinks until tapped, then opens, and a second later the real wall and the
// room's slots appear and play begins. 539 plays at once and turns its camera show differently.

#include "engine/animation/Animator.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/OutlineEffect.h"
#include "engine/tween/Tween.h"
#include "frameworks/kestrum/InteractaleItem.h"
#include "frameworks/kestrum/KestrumLevelBase.h"
#include "frameworks/kestrum/SoundData.h"

namespace game::kestrum {

/// The book wall's authored objects and state, the same in both rooms.
struct BookWall {
    /// On the closed wall; enabled, it plays the opening.
    engine::Ref<engine::Animator> _fakeBookWallAnimator;
    engine::Ref<InteractaleItem> _fakeBookWallInteractaleItem;
    engine::Ref<engine::OutlineEffect> _fakeBookWallOutline;
    /// Shown once the wall has opened.
    engine::Ref<engine::Transform> _realBookWallTF;
    /// The parent of the room's slots.
    engine::Ref<engine::Transform> _slotParentTF;
    SoundData _openBookWallSoundData;
    bool _canContinue = false;
    engine::Tween _blinkingTween;

    /// The tap: the wall stops taking taps and blinking, and the opening may go on.
    void OnClick();
};

class Level535 : public KestrumLevelBase {
public:
    BookWall _bookWall;

    /// Bound by the room's authoring to the wall's tap.
    void OnBookWallClick() { _bookWall.OnClick(); }

    void Awake() override;
    void Start() override;
    void OnLevelStarting() override;
    void OnLevelWaitToStart() override;
    void OnLevelStarted() override;
    [[nodiscard]] float GetStartDelayTime() override { return 1; }
    [[nodiscard]] float GetLeftOffsetCameraLimit() override { return -15; }
    [[nodiscard]] float GetRightOffsetCameraLimit() override { return -15; }
    [[nodiscard]] bool CanContinueStartSequence() override { return _bookWall._canContinue; }
};

class Level539 : public KestrumLevelBase {
public:
    BookWall _bookWall;

    /// Bound by the room's authoring to the wall's tap; nothing waits for it here.
    void OnBookWallClick() { _bookWall.OnClick(); }

    [[nodiscard]] float GetLeftOffsetCameraLimit() override { return 0; }
    [[nodiscard]] float GetRightOffsetCameraLimit() override { return -10; }
    [[nodiscard]] float GetDurationRotatingToFarthestCameraLimit() override { return 2.5f; }
};

}  // namespace game::kestrum
