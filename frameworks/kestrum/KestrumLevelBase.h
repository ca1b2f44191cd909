#pragma once
// The level controller of the Kestrum 3D rooms: switches the drag controller and the camera rig
// on after the opening (zoom in, ready, an optional room condition, then play), counts stars and
// progress as items land in their slots, does the Kestrum side of Hint and Compass, and on
// completion plays the camera show before the win popup. A landing while the level does not
// allow play (the clock ran out) waits until play resumes before it counts.

#include <cstdint>
#include <map>
#include <vector>

#include "core/level/LevelRoomBase.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "foundation/host/HEvent.h"
#include "frameworks/kestrum/BoxItem.h"
#include "frameworks/kestrum/CompassController.h"
#include "frameworks/kestrum/DragController.h"
#include "frameworks/kestrum/DraggableItem.h"
#include "frameworks/kestrum/IsometricCameraRotation.h"
#include "frameworks/kestrum/IsometricCameraZoom.h"
#include "frameworks/kestrum/SoundData.h"

namespace game::kestrum {

class KestrumLevelBase : public LevelRoomBase {
public:
    /// At most this many items are marked by one Compass.
    static constexpr size_t kMaxItemsOnCompass = 3;
    /// Every this many placed items earns a star.
    static constexpr int32_t kItemsPerStar = 3;

    engine::Ref<DragController> _dragController;
    engine::Ref<IsometricCameraRotation> _cameraRotationController;
    engine::Ref<IsometricCameraZoom> _cameraZoomController;
    engine::Ref<engine::Transform> _cameraPivotTF;
    engine::Ref<engine::Transform> _roomTF;
    engine::Ref<BoxItem> _boxItem;
    engine::Ref<CompassController> _compassController;
    /// Shown on the first use of the Compass ever.
    engine::Ref<engine::GameObject> _compassBackgroundGO;
    /// Played during the end camera show.
    SoundData _finishSoundData;
    /// Not played.
    SoundData _correctSoundData;
    engine::Ref<engine::Material> _skyboxMaterial;

    [[nodiscard]] bool IsEnded() const { return _isEnded; }
    [[nodiscard]] bool IsUsingBoosterCompass() const { return _isUsingBoosterCompass; }
    [[nodiscard]] bool IsStartBoosterCompass() const { return _isStartBoosterCompass; }
    [[nodiscard]] const std::vector<engine::Ref<DraggableItem>>& ItemsOnCompass() const {
        return _itemOnBoosterCompassList;
    }
    /// Popped out of the box and not yet placed.
    [[nodiscard]] const std::vector<engine::Ref<DraggableItem>>& ItemsFailed() const { return _itemFailedList; }

    // Overrides of the level base.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Spends the Hint only when an item has a free, open slot to fly to.
    void UsingBoosterMoveTarget() override;
    void UsingBoosterCompass() override;
    void StartBoosterCompass() override;
    void EndBoosterCompass() override;
    std::map<ItemSize, int32_t> ReturnItemsFailed() override;
    std::vector<int32_t> GetAllItemsStuck() override;
    void ZoomIn() override;
    void ZoomOut() override;

    // New virtual operations, in order.
    virtual void OnLevelStarting() {}
    virtual void OnLevelWaitToStart() {}
    virtual void OnLevelStarted() {}
    /// Seconds between the room's condition and play.
    [[nodiscard]] virtual float GetStartDelayTime() { return 0; }
    virtual void CollectItemStar(engine::Vector3 position);
    virtual void UpdateProgress();
    virtual void PrepareEndGame();
    [[nodiscard]] virtual float GetLeftOffsetCameraLimit() { return 0; }
    [[nodiscard]] virtual float GetRightOffsetCameraLimit() { return 0; }
    /// Seconds.
    [[nodiscard]] virtual float GetDurationRotatingToFarthestCameraLimit() { return 2; }
    /// Box items that sit in a slot.
    [[nodiscard]] virtual int32_t GetTotalItemInPlace();
    virtual void CheckCompletion();
    /// Whether the opening may go on to play.
    [[nodiscard]] virtual bool CanContinueStartSequence() { return true; }
    virtual void BoxItem_OnPopped(DraggableItem* item);
    virtual void DraggableItem_OnPicking(DraggableItem* item);
    virtual void DraggableItem_OnDropping(DraggableItem* item);
    virtual void DraggableItem_OnDropped(DraggableItem* item);

protected:
    /// The opening's wait for the room's condition, then play.
    engine::Routine WaitToStart();

private:
    void BeginPlay();
    void CountLanding(DraggableItem* item);
    void OnGameStateChanged(const std::vector<std::any>& args);
    [[nodiscard]] bool IsOnCompass(const DraggableItem* item) const;
    [[nodiscard]] HEvent::Event StateListener() {
        return HEvent::Event::Bind(this, &KestrumLevelBase::OnGameStateChanged);
    }

    bool _isEnded = false;
    bool _isUsingBoosterCompass = false;
    bool _isStartBoosterCompass = false;
    std::vector<engine::Ref<DraggableItem>> _itemOnBoosterCompassList;
    std::vector<engine::Ref<DraggableItem>> _itemFailedList;
    std::map<ItemSize, int32_t> _itemFailedDict;
    /// Landings that came while play was not allowed, counted when it resumes.
    std::vector<engine::Ref<DraggableItem>> _landingsOnHold;
    engine::Tween _openingSequence;
    engine::Tween _endSequence;
};

}  // namespace game::kestrum
