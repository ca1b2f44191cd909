/*
 * Pans the camera by dragging and runs its zooms and scripted moves as tweens. Update starts a
 * drag when a press meets neither the interface nor a blocking collider, then calls Move each
 * frame until release. The flag allowMoveCamera gates both dragging and scripted moves, and a
 * scripted move holds it off until its tween completes. Zooms ignore that flag.
 */
#include "frameworks/zarim/HCameraControl.h"

#include <cmath>
#include <limits>

#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/tween/CameraTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"

namespace game {
namespace {

// Below the lower limit gives the lower limit, else the smaller of the value and the upper one,
// which also settles a view wider than the zone.
float ClampLowFirst(float value, float low, float high) { return value < low ? low : (value < high ? value : high); }

}  // namespace

void HCameraControl::Awake() {
    HCameraBase::Awake();
    startCamPos = CameraXY();
}

engine::Vector2 HCameraControl::CameraXY() const {
    const engine::Vector3 at = transform()->position();
    return {at.x, at.y};
}

bool HCameraControl::IsCameraMove() const {
    const engine::Vector2 at = CameraXY();
    // Measured from the last drag start, scripted move end or Awake. A shift of (0.03, 0.04) is
    // 0.05 and does not count; (0.3, 0.4) is 0.5 and does.
    return std::hypot(at.x - startCamPos.x, at.y - startCamPos.y) > 0.1f;
}

void HCameraControl::SetUp(bool allowPan, float zoomIn, float zoomOut, float zoomEnd) {
    allowMoveCamera = allowPan;
    orthorZoomIn = zoomIn;
    orthorZoomOut = zoomOut;
    orthorZoomEndGame = zoomEnd;
}

void HCameraControl::Update() {
    if (!allowMoveCamera) return;
    if (engine::Input::GetMouseButtonDown(0) && !IsTouchToUI()) {
        if (IsTargetToOtherObject()) {
            isMovingCamera = false;
        } else {
            isMovingCamera = true;
            startCamPos = CameraXY();
            const engine::Vector3 p = GetMouseWorldPos();
            prevWorldMousePos = {p.x, p.y};
        }
    } else if (engine::Input::GetMouseButtonUp(0)) {
        isMovingCamera = false;
    }
    if (isMovingCamera) Move();
}

bool HCameraControl::IsTargetToOtherObject() {
    const engine::Vector3 p = GetMouseWorldPos();
    // The ray has no direction, so it tests just the point under the pointer. Despite its name,
    // ignoreLayer is the mask of layers whose colliders stop a pan from starting.
    return static_cast<bool>(engine::Physics2D::Raycast({p.x, p.y}, {0, 0}, 100, ignoreLayer));
}

void HCameraControl::Move() {
    const engine::Vector3 p = GetMouseWorldPos();
    const engine::Vector3 c = transform()->position();
    const engine::Vector3 low = mainCamera->ViewportToWorldPoint({0, 0, 0});
    const engine::Vector3 high = mainCamera->ViewportToWorldPoint({1, 1, 0});
    const float w = high.x - low.x;
    const float h = high.y - low.y;
    // Moves the camera so the grabbed world point returns under the pointer: grabbed at 3, pointer
    // now over 1, camera at 0 gives 2. The grab point stays fixed during the drag, because the
    // pointer's world position already follows the camera.
    float x = c.x + (prevWorldMousePos.x - p.x);
    float y = c.y + (prevWorldMousePos.y - p.y);
    // None leaves both axes free; XAxis or YAxis holds the other one at its current value.
    const bool clampX = onlyMoveAxis != OnlyMoveAxis::YAxis;
    const bool clampY = onlyMoveAxis != OnlyMoveAxis::XAxis;
    // The limits are for the view's centre, hence the half widths: a zone from -10 with width 20
    // and a view 6 wide allow -7 to 7.
    if (clampX)
        x = ClampLowFirst(x, viewZone.x + w / 2, viewZone.x + viewZone.width - w / 2);
    else
        x = c.x;
    if (clampY)
        y = ClampLowFirst(y, viewZone.y + h / 2, viewZone.y + viewZone.height - h / 2);
    else
        y = c.y;
    // The velocity must persist between frames for the easing to work; passing c.z as the target
    // keeps the depth.
    const engine::Vector3 next = engine::Vector3::SmoothDamp(c, {x, y, c.z}, velocity, timeSmooth,
                                                             std::numeric_limits<float>::infinity(), engine::Time::deltaTime());
    transform()->SetPosition(next);
}

void HCameraControl::OnZoomCamera(ZoomType zoom, engine::Action<> onComplete) {
    // The kind is recorded when a zoom starts, so a repeated request completes at once, even while
    // the first is still running.
    if (zoom == type) {
        if (onComplete) onComplete.Invoke();
        return;
    }
    type = zoom;
    engine::tween::KillTweensOf(mainCamera.get());
    // None just halts a running zoom at its current size, without calling onComplete.
    if (zoom == ZoomType::None) return;
    const bool in = zoom == ZoomType::ZoomIn;
    engine::tween::OrthographicSize(mainCamera.get(), in ? orthorZoomIn : orthorZoomOut, in ? durationZoomIn : durationZoomOut)
        .OnComplete([onComplete] {
            if (onComplete) onComplete.Invoke();
        });
}

void HCameraControl::OnZoomCamera(float size, float seconds, engine::Action<> onComplete) {
    // Two tweens must not drive the size together. Moves are tweened on the transform instead, so
    // they carry on.
    engine::tween::KillTweensOf(mainCamera.get());
    engine::tween::OrthographicSize(mainCamera.get(), size, seconds).OnComplete([onComplete] {
        if (onComplete) onComplete.Invoke();
    });
}

void HCameraControl::OnZoomCamEndGame(engine::Action<> onComplete) {
    OnZoomCamera(orthorZoomEndGame, durationZoomOut, std::move(onComplete));
}

void HCameraControl::MoveCameraToPos(float x, float y, float seconds, bool allowMoveWhenDone, engine::Action<> onComplete) {
    // A refused move never calls onComplete.
    if (!allowMoveCamera) return;
    // Stops Update from dragging and turns away a second move until this one ends.
    allowMoveCamera = false;
    engine::tween::KillTweensOf(transform());
    engine::tween::Move(transform(), {x, y, transform()->position().z}, seconds).OnComplete([this, allowMoveWhenDone, onComplete] {
        startCamPos = CameraXY();
        allowMoveCamera = allowMoveWhenDone;
        // A drag still marked as active continues from here; with the old grab point it would pull
        // the camera back.
        const engine::Vector3 p = GetMouseWorldPos();
        prevWorldMousePos = {p.x, p.y};
        if (onComplete) onComplete.Invoke();
    });
}

}  // namespace game

