#pragma once
// The object the player moves in a Bexo room: pushed out of a box, it bobs slowly, is lifted by a
// press, follows the finger inside its screen range and, on release, joins the nearest ready
// holder within its acceptance distance or tilts and floats where it was dropped. It also flies
// to a holder by Hint and carries the Compass outline. The rooms derive their objects from it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Delegate.h"
#include "engine/core/Statics.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "frameworks/bexo/BexoRoomEventTrigger.h"
#include "frameworks/bexo/BexoRoomLockObjectInScreen.h"
#include "frameworks/bexo/RoomHolder.h"
#include "frameworks/zarim/HItemData.h"

namespace game {

class BexoRoomItemBase : public BexoRoomEventTrigger {
public:
    // Authored per object.
    /// The places this object may join.
    std::vector<engine::Ref<RoomHolder>> targetHolders;
    /// Takes the presses; disabled when the object joins a holder.
    engine::Ref<engine::Collider2D> col2D;
    /// Its sorting order is the object's; its material carries the outline.
    engine::Ref<engine::SpriteRenderer> spr;
    /// The point measured against the holders.
    engine::Ref<engine::Transform> posCheck;
    /// Resting scale.
    engine::Vector3 sizeInit{1, 1, 1};
    /// Scale while lifted.
    engine::Vector3 sizeIncrease{1.1f, 1.1f, 1.1f};
    /// Added to the pointer point when the object is lifted (world units).
    engine::Vector3 offsetPick;
    /// A drop joins a holder strictly nearer than this (world units, x and y only).
    float distanceCheck = 1;
    /// Smoothing time of the drag, seconds.
    float timeSmooth = 0.07f;
    /// The object has settled on its holder.
    engine::AuthoredEvent<> OnSortDone;
    /// A holder accepted it.
    engine::AuthoredEvent<> OnSort;
    /// The screen range of the drag.
    engine::Ref<BexoRoomLockObjectInScreen> lockObject;
    HItemData itemData;
    /// Vertical bob offset (world units) over one cycle's phase 0..1.
    engine::AnimationCurve curveFloatingIdle{{{0, -0.05f}, {0.5f, 0.05f}, {1, -0.05f}}};
    /// Seconds of one bob cycle.
    float durationFloatingIdle = 2.41f;
    /// Phase (cycles) at which a new bob starts: where the default curve passes through 0.
    float curveTimeOffSet = 0.25f;
    /// Speed of the per-frame approach to the bob target.
    float speedFloatingIdle = 0.4f;
    engine::Ref<engine::AudioClip> pickSfx;
    engine::Ref<engine::AudioClip> placeSfx;

    /// Accepted by a holder (counted by the level before the holder takes the object).
    engine::MulticastAction<BexoRoomItemBase*> OnFinish;
    engine::MulticastAction<BexoRoomItemBase*> OnPickItem;
    engine::MulticastAction<BexoRoomItemBase*> OnDropItem;
    /// Settled on its holder.
    engine::MulticastAction<BexoRoomItemBase*> OnEndSnap;

    // Run-time state.
    engine::MaterialPropertyBlock propertyBlock;
    /// Shader names: the room's outline and the object's own at OnInit.
    std::string outlineShader;
    std::string defaultShader;
    /// The running lift move; the first drag step ends it.
    engine::Tween tweenMoveWhenPick;
    /// The bob's rest point and phase offset (seconds).
    engine::Vector3 floatingAnchor;
    float timeOffsetFloating = 0;
    /// Presses ignored.
    bool isBlock = false;
    bool isFloating = false;
    bool isDragging = false;
    /// A Hint flight was started on it.
    bool isAppliedBooster = false;
    engine::Vector3 mouseWorldPos;
    engine::Vector3 targetPos;
    engine::Vector3 currentPos;
    /// The drag smoothing's velocity; kept between drags.
    engine::Vector3 velocity;

    /// The next sorting order an object takes when it is lifted, pushed or starts a Hint flight;
    /// the controller sets it above its holders' orders when the room starts.
    static inline int32_t MAX_LAYER = 0;
    /// Renderer identifiers of "_OutlineColor" and "_OutlineThickness".
    static const int32_t OutLineColorID;
    static const int32_t OutLineThicknessID;

    /// The holder joined; null until then.
    [[nodiscard]] RoomHolder* Holder() const { return holder_.get(); }
    /// Out of its box (set when the push starts); never cleared.
    [[nodiscard]] bool IsAppeared() const { return isAppeared_; }
    /// Placed; never cleared.
    [[nodiscard]] bool IsCorrect() const { return isCorrect_; }
    [[nodiscard]] int32_t ID() const { return itemData.Id(); }
    [[nodiscard]] ItemSize Size() const { return itemData.Size(); }
    [[nodiscard]] bool IsAppliedBooster() const { return isAppliedBooster; }
    void SetIsAppliedBooster(bool value) { isAppliedBooster = value; }

    // Virtual operations, in slot order after the pointer base's.
    void MouseDown(engine::PointerEventData& eventData) override;
    void MouseUp(engine::PointerEventData& eventData) override;
    [[nodiscard]] virtual int32_t SortingOrder() const;
    virtual void SetSortingOrder(int32_t order);
    virtual void SetBlockControl(bool value);
    /// Not placed, out of its box, one target holder ready, and no Hint flight started on it.
    [[nodiscard]] virtual bool IsCanBeUsedBooster() const;
    /// Blocks the object and keeps the two shaders; the controller calls it once, first.
    virtual void OnInit(const std::string& outlineShaderName);
    /// Shown only inside (true) or only outside (false) a sprite mask.
    virtual void SetMask(bool isVisibleInsideMask);
    /// Ends a drag in place: floating again toward its old rest point, back to its resting scale.
    virtual void OnBlockInteract();
    virtual void OnDoneUsedBooster() {}
    virtual void OnStartUsedBooster() {}
    /// Outline colour and thickness (texture pixels) on the object's own material.
    virtual void ApplyOutLineShader(engine::Color color, float thickness);
    virtual void ReleaseOutLineShader();
    /// The jump out of a box to (pos.x, pos.y, 0), over `duration` seconds.
    virtual void OnPush(engine::Vector2 pos, float duration);
    /// Takes MAX_LAYER as its order and raises it.
    virtual void OnChangeLayerWhenPick();
    /// The wrong drop: tilt by 10 degrees either way and bob where it is.
    virtual void OnFailedSnap();
    virtual void OnHandleMouseDown();
    using BexoRoomEventTrigger::MouseDrag;
    /// One drag step.
    virtual void MouseDrag();
    virtual void OnHandleMouseUp();
    /// The drop test: the nearest ready holder within distanceCheck, else a wrong drop.
    virtual void CheckHolder();
    virtual void OnJoinHolder(RoomHolder* holder);
    /// The target holder nearest to posCheck (x and y only; the first of equals), optionally
    /// only strictly within distanceCheck and only ready ones; null when none qualifies.
    [[nodiscard]] virtual RoomHolder* HolderNearest(bool isCheckByDistance, bool isCheckByReadyHolder);
    /// The Hint flight, 1.8 s to the nearest ready holder; nothing unless IsCanBeUsedBooster.
    virtual void OnApplyBoosterMoveTarget();

    void Update() override;
    /// Re-anchors the bob at the current position, at phase curveTimeOffSet of its cycle.
    void UpdateFloatingAnchor();

private:
    void BobStep();
    /// A Hint landing that came too late (the clock ran out): back to floating, as a wrong drop.
    void ReturnFromHint(RoomHolder* holder);
    void PlayClip(engine::AudioClip* clip);

    engine::Ref<RoomHolder> holder_;
    bool isAppeared_ = false;
    bool isCorrect_ = false;

    static inline engine::StaticReset<int32_t> maxLayerReset{MAX_LAYER};
};

}  // namespace game
