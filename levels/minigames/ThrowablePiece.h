#pragma once
// What the pieces thrown into a bin share (the paper balls of level 470, the trash of levels 508
// and 533): picked, each is drawn above every earlier pick of its kind, rides above the finger
// within the screen and above a lowest height, and, released away from the bin, tilts and stays
// where it was let go. Released over the bin it is thrown, in each kind's own way, and reports.

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Delegate.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "frameworks/zarim/HEventTriggerMonoBehavior.h"
#include "platform/haptics/Haptics.h"

namespace game {

class ThrowablePiece : public HEventTriggerMonoBehavior {
public:
    /// The sorting order every kind's counter starts from.
    static constexpr int32_t kFirstLayer = 15;

    engine::Ref<engine::Collider2D> coll2d;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::AudioClip> pickSfx;
    engine::Ref<engine::AudioClip> placeSfx;
    /// Scale while held.
    engine::Vector3 sizeIncrease{1.1f, 1.1f, 1.1f};
    /// Scale at rest.
    engine::Vector3 sizeInit{1, 1, 1};
    /// Added to the grab offset, so the piece rides above the finger (world units).
    engine::Vector3 offSetVector{0, 1, 0};
    /// Smoothing time of the drag, seconds.
    float timeSmooth = 0.07f;
    /// Lowest world height the piece can be dragged to.
    float minnY = -1.9f;
    /// The lift of the current pick.
    engine::Tween tweenMoveUp;
    /// Drag smoothing state.
    engine::Vector2 velocity;
    /// The two resting tilts, degrees.
    float angle1 = -30;
    float angle2 = 30;
    /// The grab offset of the current pick.
    engine::Vector3 offSet;
    bool isDragging = false;
    bool isBlocked = false;
    /// Raised in the frame of the throw, before the piece has come to rest in the bin.
    engine::MulticastAction<> OnThrowTrash;

    /// Thrown; final.
    [[nodiscard]] bool IsDone() const { return isDone_; }
    void SetIsDone(bool value) { isDone_ = value; }
    /// The world point at which a release counts as a throw.
    [[nodiscard]] virtual engine::Vector3 ThrowPoint() const = 0;

    void Start() override;
    void Update() override;
    /// Ignored while blocked.
    void MouseDown(engine::PointerEventData& eventData) override;
    /// Ignored while blocked.
    void MouseUp(engine::PointerEventData& eventData) override;
    /// Blocked pieces ignore the pointer; the collider is off while blocked.
    void BlockControl(bool isBlock);
    /// Fills the collider and the picture from the object's own components.
    void InitCollAndSprite();

    // Virtual operations, in slot order after the pointer base's.
    /// Plays the clip (nothing when missing or with effects off) and a haptic pulse.
    virtual void PlaySoundAndVibrate(engine::AudioClip* clip, platform::HapticType type);
    /// The pick.
    virtual void OnHandleMouseDown();
    /// Tilts to one of the two resting tilts over 0.3 s.
    virtual void RandomAngle();

protected:
    /// The kind's own sorting counter.
    [[nodiscard]] virtual int32_t& SortingCounter() = 0;
    /// The tilt while held, degrees.
    [[nodiscard]] virtual float PickAngle() const { return 0; }
    /// Whether a release here counts as a throw.
    [[nodiscard]] virtual bool IsOverBin() = 0;
    /// The throw.
    virtual void Throw() = 0;
    /// The release.
    void CheckItemPlacement();

private:
    bool isDone_ = false;
};

}  // namespace game
