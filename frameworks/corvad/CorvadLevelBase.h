#pragma once
// The level controller of the shelf rooms: it reads the first finger itself, picks the object
// under it with a 2D ray cast, hands the finger's movement to the picked object, and on release
// lets the object ask for the drop rule: the first slot of the room's list that is ready, empty,
// accepts the object's name and lies within reach takes it. It has no stars and no booster
// effects; a room decides its completion in CheckWin.

#include <any>
#include <cstdint>
#include <vector>

#include "core/level/LevelRoomBase.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "frameworks/corvad/ItemBase.h"
#include "frameworks/corvad/SlotBase.h"
#include "frameworks/home/CameraFunction.h"

namespace game {

class CorvadLevelBase : public LevelRoomBase {
public:
    /// The shelf room made last; null once it is destroyed.
    static inline engine::Ref<CorvadLevelBase> instance;

    /// Every slot of the room, in the order the drop rule tries them.
    std::vector<engine::Ref<SlotBase>> slotBases;
    CameraFunction cameraFunction;
    /// Touch points become world points through it.
    engine::Ref<engine::Camera> cameraGamePlay;
    /// Layers the pick sees.
    int32_t layerMask = ~0;
    engine::Ref<engine::GameObject> gobBoxUnpack;
    /// World z of the next picked object: it drops by 0.001 at every pick, so the object picked
    /// last lies in front of every other.
    float zPositionForItemSelected = -0.5f;
    /// The picked object, from the pick to the release.
    engine::Ref<engine::GameObject> gobTouchSelected;
    /// World points of the finger at the previous and the current touch event, and their
    /// difference.
    engine::Vector3 lastMovePost;
    engine::Vector3 currentMovePost;
    engine::Vector3 distanceMove;
    /// Scaled seconds since start at the previous and current touch event, and between them.
    float lastTimeMove = 0;
    float currentTimeMove = 0;
    float offsetTimeMove = 0;

    /// Registers as `instance`, then the level's creation, then listens to "Evt_ItemDrop".
    void Awake() override;
    /// The level's first frame, then the view bounds of "StaticSO" from the close zoom.
    void Start() override;
    /// Stops listening; the level's sound stop is not run.
    void OnDestroy() override;
    void LoadingState() override;
    /// The end state and "Evt_LevelCompleted": no stars are credited, the music stays.
    void PrepareGameWin() override;
    void ZoomIn() override { cameraFunction.ZoomInCameraWithManual(); }
    void ZoomOut() override { cameraFunction.ZoomOutCameraWithManual(); }
    /// The level's clock, then the first finger while interaction is allowed.
    void Update() override;

    // Virtual operations after the level's, in slot order; screen points in pixels.
    virtual void BeginDrag(engine::Vector2 screen);
    virtual void Dragging(engine::Vector2 screen);
    virtual void Drop(engine::Vector2 screen);
    /// Appends the shelf's slots, in order, to slotBases.
    virtual void AddSlotBaseByItemShelf(const std::vector<engine::Ref<SlotBase>>& slots);
    /// The drop rule for a released object: placed by the first slot that takes it, else tilted.
    virtual void ItemDrop(engine::GameObject* item);
    virtual void CheckWin() {}
    /// A slot gave `item` back to make room for an object that counts there.
    virtual void ItemLeftSlot(ItemBase& /*item*/) {}

    /// The handler of "Evt_ItemDrop": the first argument is the released scene object.
    void TempFuncItemDrop(const std::vector<std::any>& args);

    /// World units the pick ray runs.
    static constexpr float kRayLength = 1000;
    /// How much nearer the camera each pick puts the picked object.
    static constexpr float kDepthStep = 0.001f;

private:
    [[nodiscard]] engine::Vector3 ToWorld(engine::Vector2 screen) const;

    static inline engine::StaticReset instanceReset{instance};
};

}  // namespace game
