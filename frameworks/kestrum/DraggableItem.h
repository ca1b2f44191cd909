#pragma once
// An object the player puts away in a Kestrum room: a 3D model with a collider and the slots it
// may go to. The drag controller moves it; the item itself animates the pick (scale-up, upright
// turn), the drop (into its slot, or back to floating with a random tilt) and the Hint's flight,
// and tells the level controller through its notifications.

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/Statics.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "frameworks/kestrum/SoundData.h"
#include "frameworks/zarim/HItemData.h"

namespace game::kestrum {

class DraggableSlot;

class DraggableItem : public engine::Behaviour {
public:
    /// The camera pivot and the room, set by the level controller when it is created; they give
    /// a picked item its upright yaw.
    static inline engine::Ref<engine::Transform> TransformToFollowRotation;
    static inline engine::Ref<engine::Transform> TransformToDropRotation;

    /// The visible model, hidden while the in-place animator shows.
    engine::Ref<engine::Transform> _modelTF;
    /// Where the drop ray starts.
    engine::Ref<engine::Transform> _pivotTF;
    /// Not read.
    engine::Ref<engine::Rigidbody> _rigidbody;
    /// On the item's own object; the pick ray hits it.
    engine::Ref<engine::Collider> _collider;
    /// Casts no shadow while loose.
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::OutlineEffect> _outline;
    std::vector<engine::Ref<DraggableSlot>> _targetSlots;
    /// World units the held item rides above the finger, in the front holder's space.
    float _upperOffset = 0;
    SoundData _pickSoundData;
    /// Played on a drop into a slot.
    SoundData _dropSoundData;
    HItemData _itemData;
    /// An animated double shown in place once placed; optional.
    engine::Ref<engine::Animator> _inPlaceAnimator;
    /// An effect shown once placed; optional.
    engine::Ref<engine::GameObject> _inPlaceVFX;

    // Notifications, each with the item.
    engine::MulticastAction<DraggableItem*> Picking;
    engine::MulticastAction<DraggableItem*> Picked;
    engine::MulticastAction<DraggableItem*> Dragging;
    engine::MulticastAction<DraggableItem*> Dropping;
    engine::MulticastAction<DraggableItem*> Dropped;

    const int32_t _endGameAnimHash = engine::Animator::StringToHash("EndGame");
    /// Seconds of one rise of the float (and as long back).
    float _floatingCycleDuration = 1;
    /// Seconds of the pick and drop animations.
    float _animDuration = 0.2f;
    float _scaleFactor = 1.1f;
    /// Degrees of the loose tilt about x and z.
    engine::Vector2 _rotationRange{6, 12};

    /// Whether the drag controller may pick it.
    bool IsDraggable = true;
    /// From the pick until the drop has finished.
    bool IsDragging = false;
    /// Marked by the Compass or flying under the Hint.
    bool IsApplyingBooster = false;
    engine::Color InitialOutlineColor = engine::Color::white();
    float InitialOutlineWidth = 0;

    [[nodiscard]] engine::Transform* PivotTF() const { return _pivotTF.get(); }
    [[nodiscard]] float UpperOffset() const { return _upperOffset; }
    [[nodiscard]] engine::Collider* Collider() const { return _collider.get(); }
    [[nodiscard]] engine::OutlineEffect* Outline() const { return _outline.get(); }
    [[nodiscard]] const HItemData& ItemData() const { return _itemData; }
    /// The slot it sits in, or null; set before Drop runs.
    [[nodiscard]] DraggableSlot* CurrentSlot() const { return _currentSlot.get(); }
    void SetCurrentSlot(DraggableSlot* slot);
    /// The Hint has been applied to it (never cleared).
    [[nodiscard]] bool IsAppliedAutoBooster() const { return _isAppliedAutoBooster; }

    /// Whether the slot is one of its targets; null matches nothing.
    [[nodiscard]] bool HasSlotInTarget(const DraggableSlot* slot) const;
    [[nodiscard]] bool CheckDroppedInPlace() const { return HasSlotInTarget(CurrentSlot()); }
    /// True without targets; otherwise true when a target slot is free and open.
    [[nodiscard]] bool CheckPlaceable() const;
    /// The Hint may take it: not yet hinted, draggable, not held, and a target slot is free and open.
    [[nodiscard]] bool CanBeUsedMoveBooster() const;
    /// The first target slot that holds no item and whose dependants are all filled, or null.
    [[nodiscard]] DraggableSlot* GetAvailableTargetSlot() const;

    /// Starts the endless float: up 0.2 in local y over `_floatingCycleDuration`, and back.
    engine::Tween PlayFloatingAnim();
    /// Shows the in-place double and effect (true) or the model (false).
    void SetInPlaceAnim(bool active);
    /// Fires "EndGame" on the in-place animator when it has that parameter.
    void ShowEndGameAnim();
    /// The Hint's 1.5 s flight into the first free, open target slot.
    void AppliedByMoveBooster(engine::Transform* frontHolder);

    // Virtual operations, in order (the first-frame hook comes first).
    void Start() override;
    virtual void Pick();
    virtual void Drag();
    virtual void Drop();
    virtual void OnStartUsedBooster() { IsApplyingBooster = true; }
    virtual void OnEndUsedBooster() { IsApplyingBooster = false; }

    /// The end of every drop: settled in the slot, or floating; then Dropped.
    void OnEndDrop();

    /// The upright yaw of a picked item, in degrees: the room's local yaw minus the pivot's.
    [[nodiscard]] static float TargetRotationAngleY();
    /// (±[6, 12], picked yaw, ±[6, 12]) local Euler degrees, drawn in that order.
    [[nodiscard]] engine::Vector3 GetRandomEulerAngles() const;

protected:
    engine::Ref<DraggableSlot> _currentSlot;
    bool _isAppliedAutoBooster = false;
    engine::Tween _floatingTween;
    float _yLocalPosition = 0;
    engine::Sequence _animSequence;

private:
    void SetShadows(bool on);
    void OnHintLanded(engine::Ref<DraggableSlot> slot);
    /// Moves the item in world space to `target` over `seconds` with a smoothstep.
    engine::Routine MoveTo(engine::Vector3 target, float seconds);

    static inline engine::StaticReset followReset{TransformToFollowRotation};
    static inline engine::StaticReset dropReset{TransformToDropRotation};
};

}  // namespace game::kestrum
