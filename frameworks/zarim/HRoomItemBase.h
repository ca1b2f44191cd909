#pragma once
// The item the player moves in a Zarim room: it comes out of a box with a jump, bobs where it
// landed, follows the finger while held and, on release, snaps onto its nearest place or tilts
// and bobs again where it was dropped. It also carries its side of the Hint flight and of the
// Compass outline. The level controller subscribes to its four events; item variants and level
// scripts override its virtual operations, so its fields are an interface others rely on.

#include <any>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Delegate.h"
#include "engine/core/Statics.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "frameworks/zarim/HEventTriggerMonoBehavior.h"
#include "frameworks/zarim/HItemData.h"
#include "frameworks/zarim/HPlaceHolder.h"
#include "platform/haptics/Haptics.h"

namespace game {

class HRoomItemBase : public HEventTriggerMonoBehavior {
public:
    // Authored per item.
    /// The places that accept this item.
    std::vector<engine::Ref<HPlaceHolder>> placeHolders;
    /// Prerequisite: while set and not yet placed, this item can be neither placed nor hinted.
    engine::Ref<HRoomItemBase> firstCorrectItem;
    /// Takes the pointer; disabled while the item is blocked.
    engine::Ref<engine::Collider2D> coll2d;
    engine::Ref<engine::SpriteRenderer> sprite;
    /// Resting scale.
    engine::Vector3 sizeInit{1, 1, 1};
    /// Scale while lifted.
    engine::Vector3 sizeIncrease{1.1f, 1.1f, 1.1f};
    /// Added to the grab offset, so the item can sit off the finger (world units).
    engine::Vector3 offsetVector{0, 0, 0};
    engine::Ref<engine::AudioClip> pickSfx;
    engine::Ref<engine::AudioClip> placeSfx;
    HItemData itemData;
    /// Smoothing time of the drag, seconds.
    float timeSmooth = 0.07f;
    /// Bob height (world units) over the phase 0..1; flat by default.
    engine::AnimationCurve curveFloatingIdle = engine::AnimationCurve::Constant(0, 1, 0);
    /// Period of the bob, seconds.
    float durationFloatingIdle = 2.41f;
    /// Phase (cycles) at which a new bob starts.
    float curveTimeOffSet = 0.25f;
    /// Speed of the per-frame approach to the bob target.
    float speedFloatingIdle = 0.4f;
    /// Snap radius, world units (a drop must be strictly closer).
    float dropDistance = 0.5f;
    /// The two idle tilts about the view axis, degrees.
    float angle1 = -30;
    float angle2 = 30;
    /// Lowest world y the held item may reach.
    float minY = -4.36f;
    /// Runs when the item has arrived on its place.
    engine::AuthoredEvent<> OnDoneSort;

    /// Top-of-stack sorting order shared by every item of the room; only grows during a level.
    static inline int32_t layer = 0;

    // Run-time state.
    /// Phase offset of the bob, seconds.
    float timeOffsetFloating = 0;
    bool isFloating = false;
    bool isDragging = false;
    bool isBlocked = false;
    bool isAppliedAutoBooster = false;
    engine::Tween tweenMoveUp;
    /// Drag smoothing state.
    engine::Vector2 velocity;
    engine::Vector3 floatingAnchor;
    engine::Vector3 offSet;
    engine::Vector3 mouseWorldPos;
    engine::Vector3 targetPos;
    engine::Ref<engine::Material> outLineMaterial;
    engine::Ref<engine::Material> defaultMaterial;
    /// Made on first use, then reused.
    engine::MaterialPropertyBlock propertyBlock;
    int32_t OutLineColorID;
    int32_t OutLineThicknessID;
    /// Placed (counted by the level before the item has arrived).
    engine::MulticastAction<HRoomItemBase*> OnFinish;
    engine::MulticastAction<HRoomItemBase*> OnPickItem;
    engine::MulticastAction<HRoomItemBase*> OnDropItem;
    /// Arrived on its place.
    engine::MulticastAction<HRoomItemBase*> OnEndSnap;
    /// The place chosen by the last drop test or Hint.
    engine::Ref<HPlaceHolder> curPlaceHolder;

    HRoomItemBase();

    /// Came out of its box; never cleared.
    [[nodiscard]] bool IsAppeared() const { return isAppeared_; }
    void SetIsAppeared(bool value) { isAppeared_ = value; }
    /// A Hint flight was started on it; never cleared.
    [[nodiscard]] bool IsAppiedMoveBooster() const { return isAppiedMoveBooster_; }
    void SetIsAppiedMoveBooster(bool value) { isAppiedMoveBooster_ = value; }
    /// Placed.
    [[nodiscard]] bool IsCorrect() const { return isCorrect_; }
    void SetIsCorrect(bool value) { isCorrect_ = value; }
    [[nodiscard]] int32_t ID() const { return itemData.Id(); }
    [[nodiscard]] ItemSize Size() const { return itemData.Size(); }

    // Virtual operations, in slot order after the pointer base's.
    void Awake() override;
    void MouseDown(engine::PointerEventData& eventData) override;
    void MouseUp(engine::PointerEventData& eventData) override;
    /// Whether Hint may take this item.
    [[nodiscard]] virtual bool IsCanBeUsedMoveBooster();
    /// Tweens to one of the two idle tilts.
    virtual void RandomAngle();
    /// Plays the clip (nothing when missing or with effects off) and a haptic impulse.
    virtual void PlaySoundAndVibrate(engine::AudioClip* clip, platform::HapticType type);
    /// The pick.
    virtual void OnHandleMouseDown();
    /// Brings the sprite above every other item.
    virtual void OnHandleChangeLayer();
    /// Raises OnDropItem.
    virtual void OnHandleMouseUp();
    /// The drop test and snap.
    virtual void CheckItemPlacement();
    /// The wrong-drop reaction: tilt and bob where it was dropped.
    virtual void OnFailedSnap();
    /// The jump out of a box to a world point, over `duration` seconds.
    virtual void OnPush(engine::Vector2 targetPosition, float duration);
    /// Blocked items ignore the pointer; the collider is enabled exactly when not blocked.
    virtual void BlockControl(bool isBlock);
    /// The Hint flight: 1.8 s to its place.
    virtual void OnBeAppliedMoveBooster();
    /// The place a drop goes to; null when the item has none.
    [[nodiscard]] virtual HPlaceHolder* GetPlaceHolder();
    [[nodiscard]] virtual engine::Vector3 GetEndPosOnAppliedBooster();
    /// Where the item's place is; the item's own position when it has none.
    [[nodiscard]] virtual engine::Vector3 GetPlaceHolderPosition();
    /// Outline colour and thickness (texture pixels).
    virtual void ApplyOutLineShader(engine::Color color, float thickness);
    virtual void ReleaseOutLineShader();
    [[nodiscard]] virtual int32_t GetCurrentLayer();
    virtual void OnDoneUsedBooster() {}
    virtual void OnStartUsedBooster();
    /// Whether a place is still free for this item (a shared slot or stack may be full).
    [[nodiscard]] virtual bool HasFreePlace();

    void Update() override;
    void OnDestroy() override;

    /// Stores the level's outline material and the sprite's own, and sets the shared top order.
    void OnInitItem(engine::Material* outline, int32_t topLayer);
    /// Re-anchors the bob at the current position, a quarter of a cycle in.
    void UpdateFloatingAnchor();
    /// The handler of "Evt_GamePlayChangeState".
    void OnChangeGameState(const std::vector<std::any>& args);

protected:
    /// The snap every accepting variant ends with: placed, moved onto `place` (0.15 s; then
    /// OnDoneSort and OnEndSnap, between `onArrive` and `afterArrive` when given), blocked, the
    /// place sound, OnFinish.
    void SnapTo(HPlaceHolder* place, engine::Action<> onArrive = nullptr, engine::Action<> afterArrive = nullptr);
    /// Whether the prerequisite, if any, is placed.
    [[nodiscard]] bool PrerequisiteMet() const;
    /// Whether the item lies strictly within dropDistance of the place (x and y); false for none.
    [[nodiscard]] bool InReach(HPlaceHolder* place);
    /// The acceptance the variants share: the prerequisite placed, then their own `rule` (asked
    /// only then, as it may take a slot), then a place to go to in curPlaceHolder. A refused
    /// drop gets OnFailedSnap.
    template <typename Rule>
    bool Accept(Rule&& rule) {
        isDragging = false;
        if (PrerequisiteMet() && rule()) {
            curPlaceHolder = GetPlaceHolder();
            if (curPlaceHolder) return true;
        }
        OnFailedSnap();
        return false;
    }
    /// The first of equally near places wins.
    [[nodiscard]] HPlaceHolder* NearestPlaceTo(engine::Vector3 point) const;
    void RaiseArrived();
    /// Hides the item and shows `place`, then OnDoneSort and OnEndSnap.
    void HideInto(HPlaceHolder* place);
    /// Slides onto `place` upright and at rest scale (0.15 s), then HideInto; with takeOrder the
    /// sprite first takes the place's sorting order.
    void SlideInto(HPlaceHolder* place, bool takeOrder);

private:
    void DragStep();
    void BobStep();
    /// A release taken while the room was in TimeOut, played out once the room goes on.
    void DropIfReleased();

    bool isAppeared_ = false;
    bool isAppiedMoveBooster_ = false;
    bool isCorrect_ = false;

    static inline engine::StaticReset<int32_t> layerReset{layer};
};

/// Distance in x and y only.
[[nodiscard]] float FlatDistance(engine::Vector3 a, engine::Vector3 b);

}  // namespace game
