#pragma once
// The broom of level 533. It bobs until first touched; held, it sweeps the dirt layer under it
// away; once less than 2 % of the dirt is left it leaves on its own, held or not: the dirt fades
// out over 0.5 s, then the broom flies up and reports.

#include "engine/audio/AudioClip.h"
#include "engine/core/Delegate.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PaintBrush.h"
#include "engine/render/PaintSurface.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "frameworks/zarim/HEventTriggerMonoBehavior.h"
#include "platform/haptics/Haptics.h"

namespace game {

class HBroomController533 : public HEventTriggerMonoBehavior {
public:
    /// The dirt layer; its material colour fades out at the end.
    engine::Ref<engine::MeshRenderer> dirtyMesh;
    /// The brush on the broom; erases the dirt while enabled.
    engine::Ref<engine::PaintBrush> hitBetween;
    /// The dirt; its alpha share is the share of dirt still there.
    engine::Ref<engine::PaintSurface> cleanCounters;
    /// Dirt share (0 to 1) below which the sweeping is done.
    float thresHoldFinish = 0.02f;
    engine::Ref<engine::AudioClip> pickSfx;
    engine::Ref<engine::AudioClip> dropSfx;
    engine::Ref<engine::AudioClip> cleanSfx;
    /// Change of the dirt share between two cleaning sounds.
    float deltaRatioTriggerFx = 0.05f;
    /// Hidden when the sweeping ends.
    engine::Ref<engine::GameObject> dirtyEffect;
    engine::Ref<engine::Collider2D> coll2d;
    engine::Vector3 sizeIncrease{1.1f, 1.1f, 1.1f};
    engine::Vector3 sizeInit{1, 1, 1};
    /// Smoothing time of the drag, seconds.
    float timeSmooth = 0.07f;
    /// Lowest world height the broom can be dragged to.
    float minnY = -1.9f;
    engine::Vector2 velocity;
    engine::Vector3 offSet;
    bool isCleaning = false;
    bool isBlocked = false;
    bool isDragging = false;
    bool isDoneClean = false;
    bool isStopAnimIdle = false;
    bool isDisappear = false;
    /// The dirt share when the cleaning sound last played.
    float lastRatioTriggerFx = 1;
    /// The dirt share last read.
    float progress = 1;
    /// The idle bob.
    engine::Tween seqAnim;
    /// Raised as the broom flies off.
    engine::MulticastAction<> OnDoneClean;

    /// Shows the broom, bobbing.
    void OnAppear();
    void MouseDown(engine::PointerEventData& eventData) override;
    void MouseUp(engine::PointerEventData& eventData) override;
    /// Blocked, the broom ignores the pointer and its collider is off.
    void BlockControl(bool isBlock);
    /// Done once the dirt share has fallen below thresHoldFinish; stays done.
    [[nodiscard]] bool IsDoneClean();
    /// The dirt share now (0 to 1); 1 without a dirt layer.
    [[nodiscard]] float DirtShare() const;
    /// Starts the leaving sequence.
    void OnDisAppear();

    void Update() override;

    // Virtual operations, in slot order after the pointer base's.
    virtual void PlaySoundAndVibrate(engine::AudioClip* clip, platform::HapticType type);

private:
    void StopAnim();
    engine::Routine IEDisappear();
};

}  // namespace game
