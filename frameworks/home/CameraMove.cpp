/*
 * Turns the first finger's press, move and release into a camera pan. A press looks for a surface
 * on the configured layers and, if panning is allowed there, stores the finger's offset from the
 * camera. Each move compares the new offset with the stored one, has CameraMoveConfig limit the
 * result and tweens the camera to it. The release clears the selection and ends the pan.
 */
#include "frameworks/home/CameraMove.h"

#include "core/level/LevelRoomBase.h"
#include "engine/app/Time.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "frameworks/corvad/CorvadLevelBase.h"
#include "frameworks/corvad/ItemBase.h"
#include "frameworks/corvad/RoomPointer.h"

namespace game {

namespace {
constexpr float kRayLength = 1000;
}  // namespace

void CameraMove::SetUp(bool enabled, engine::Camera* roomCamera) {
    SetEnabled(enabled);
    camera = roomCamera;
}

void CameraMove::Update() {
    if (!LevelRoomBase::instance || !LevelRoomBase::instance->gameState().isAllowInteract || !camera) return;
    const corvad::PointerEvent pointer = corvad::ReadRoomPointer();
    switch (pointer.phase) {
        case corvad::PointerPhase::Began:
            // In the authoring tool a press while a surface is still held goes on as a move.
            if (pointer.fromMouse && gobSelected)
                MoveEvent(pointer.position);
            else
                BeganEvent(pointer.position);
            return;
        case corvad::PointerPhase::Moved: MoveEvent(pointer.position); return;
        case corvad::PointerPhase::Ended: UpEvent(pointer.position); return;
        case corvad::PointerPhase::None: return;
    }
}

void CameraMove::BeganEvent(engine::Vector2 screen) {
    if (!CorvadLevelBase::instance) return;
    const engine::Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    const int32_t layers = CorvadLevelBase::instance->cameraFunction.cameraMoveConfig.layerForMove;
    // A zero direction makes the ray a test of the single point under the finger.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({w.x, w.y}, {0, 0}, kRayLength, layers);
    if (!hit) return;
    gobSelected = hit.collider->gameObject();
    // An item that is not in its true slot blocks the pan: the object stays selected until the
    // release, but isCanMove is not set, so MoveEvent returns at once.
    if (ItemBase* item = gobSelected->GetComponent<ItemBase>(); item && !item->isItemTrueSlot()) return;
    const engine::Vector3 c = camera->transform()->position();
    // Stored relative to the camera, so the camera's own motion does not count as finger movement:
    // camera x 2 and finger x 5 give 3, and still 3 after both shift by 1.
    lastMovePost = {w.x - c.x, w.y - c.y, 0};
    isCanMove = true;
}

void CameraMove::MoveEvent(engine::Vector2 screen) {
    if (!isCanMove || !CorvadLevelBase::instance) return;
    const engine::Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    const engine::Vector3 c = camera->transform()->position();
    const engine::Vector2 r{w.x - c.x, w.y - c.y};
    const engine::Vector2 d{r.x - lastMovePost.x, r.y - lastMovePost.y};
    // Returns before lastMovePost is renewed, so tiny movements add up until together they pass
    // the threshold.
    if (d.x * d.x + d.y * d.y < kStill) return;
    lastMovePost = {r.x, r.y, w.z - c.z};
    const CameraMoveConfig& config = CorvadLevelBase::instance->cameraFunction.cameraMoveConfig;
    const engine::Vector3 from = panTween_.IsActive() ? panTarget_ : c;
    panTarget_ = config.ValidTargetPos(from, *camera, d);
    panTween_ = engine::tween::Move(camera->transform(), panTarget_, engine::Time::deltaTime()).SetEase(config.easeCameraMove);
}

void CameraMove::UpEvent(engine::Vector2 /*screen*/) {
    if (!gobSelected) return;
    gobSelected = nullptr;
    isCanMove = false;
}

}  // namespace game
