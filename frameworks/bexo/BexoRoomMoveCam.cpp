/*
 * Each frame LateUpdate picks one of two pointer-driven motions, a pan by the pressed pointer or
 * an edge scroll during an item drag, and both pass their wanted position through Restrict before
 * setting it. Scripted moves and zooms run as tweens instead and are not clamped to the view zone.
 * A scripted move clears allowMoveCamera while it runs; a box hold sets heldByBox_, which makes
 * MoveCameraToPos store its request until EndBoxHold. allowMoveCamera starts out false, so no pan,
 * scroll or scripted move happens until SetUp or BlockMoveCamera allows it.
 */
#include "frameworks/bexo/BexoRoomMoveCam.h"

#include <limits>

#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/CameraTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "frameworks/bexo/BexoLevelRoomBase.h"

namespace game {
namespace {

// Below the lower limit gives the lower limit, else above the upper one the upper one.
float ClampLowFirst(float value, float low, float high) { return value < low ? low : (value > high ? high : value); }

}  // namespace

engine::AnimationCurve BexoRoomMoveCam::DefaultEdgeScroll() { return engine::AnimationCurve({{0, -8}, {0.1f, 0}, {0.9f, 0}, {1, 8}}); }

void BexoRoomMoveCam::SetUp(bool allowMoveCam, float zoomIn, float zoomOut, float zoomEndGame) {
    orthorZoomIn = zoomIn;
    orthorZoomOut = zoomOut;
    orthorZoomEndGame = zoomEndGame;
    allowMoveCamera = allowMoveCam;
}

void BexoRoomMoveCam::OnZoomCamera(bexo::ZoomType zoomType, engine::Action<> onComplete) {
    if (zoomType == type) {
        if (onComplete) onComplete.Invoke();
        return;
    }
    // Recorded when asked for, not when reached: a repeat of the same zoom during its tween calls
    // back at once.
    type = zoomType;
    engine::tween::KillTweensOf(_cam.get());
    if (zoomType == bexo::ZoomType::None) return;
    const bool in = zoomType == bexo::ZoomType::ZoomIn;
    engine::tween::OrthographicSize(_cam.get(), in ? orthorZoomIn : orthorZoomOut, in ? durationZoomIn : durationZoomOut)
        .OnComplete([onComplete] {
            if (onComplete) onComplete.Invoke();
        });
}

bool BexoRoomMoveCam::MoveCameraToPos(engine::Vector2 pos, float duration, bool allowMoveCamWhenDone, engine::Action<> onComplete) {
    if (!allowMoveCamera) return false;
    if (heldByBox_) {
        pendingMove_ = PendingMove{pos, duration, allowMoveCamWhenDone, std::move(onComplete)};
        return true;
    }
    // Cleared for the length of the tween, which keeps LateUpdate off the transform and refuses
    // further scripted moves meanwhile.
    allowMoveCamera = false;
    // The move takes the camera where a pan in progress would not: that pan ends here.
    _isDragMap = false;
    // Moves tween the transform and zooms tween the camera, so stopping one kind leaves the other
    // running.
    engine::tween::KillTweensOf(TF());
    engine::tween::Move(TF(), {pos.x, pos.y, TF()->position().z}, duration).OnComplete([this, allowMoveCamWhenDone, onComplete] {
        allowMoveCamera = allowMoveCamWhenDone;
        if (onComplete) onComplete.Invoke();
    });
    return true;
}

void BexoRoomMoveCam::OnZoomCamEndGame(engine::Action<> onComplete) {
    engine::tween::KillTweensOf(_cam.get());
    engine::tween::OrthographicSize(_cam.get(), orthorZoomEndGame, durationZoomOut).OnComplete([onComplete] {
        if (onComplete) onComplete.Invoke();
    });
}

void BexoRoomMoveCam::HoldForBox() { heldByBox_ = true; }

void BexoRoomMoveCam::EndBoxHold() {
    // Cleared before the call below, which would otherwise store the move again instead of
    // starting it.
    heldByBox_ = false;
    if (!pendingMove_) return;
    PendingMove move = std::move(*pendingMove_);
    pendingMove_.reset();
    MoveCameraToPos(move.pos, move.duration, move.allowMoveCamWhenDone, std::move(move.onComplete));
}

void BexoRoomMoveCam::LateUpdate() {
    const BexoLevelRoomBase* level = BexoLevelRoomBase::Ins.get();
    if (!level || level->IsBlocked() || !allowMoveCamera || heldByBox_) return;
    if (!level->ItemDragging()) {
        if (engine::Input::GetMouseButtonDown(0)) {
            _isDragMap = true;
            const engine::Vector3 screen = engine::Input::mousePosition();
            const engine::Vector3 grabbed = _cam->ScreenToWorldPoint({screen.x, screen.y, 0});
            _prevWorldMousePos = {grabbed.x, grabbed.y};
        } else if (engine::Input::GetMouseButtonUp(0)) {
            _isDragMap = false;
        }
        if (_isDragMap) PanStep();
    } else if (canMoveCamWhenDrag) {
        EdgeScrollStep();
    }
}

// Follows the current zoom: an orthographic size of 6.9 with an aspect of 0.5 gives 3.45 by 6.9.
engine::Vector2 BexoRoomMoveCam::HalfView() const {
    const engine::Vector3 low = _cam->ViewportToWorldPoint({0, 0, 0});
    const engine::Vector3 high = _cam->ViewportToWorldPoint({1, 1, 0});
    return {(high.x - low.x) / 2, (high.y - low.y) / 2};
}

// Keeps the camera's centre half a view inside the zone's borders: with the default zone's x from
// -10 to 10 and a half width of 3.45, x is held between -6.55 and 6.55.
engine::Vector3 BexoRoomMoveCam::Restrict(engine::Vector3 wanted, engine::Vector3 now) const {
    const engine::Vector2 half = HalfView();
    engine::Vector3 at = now;
    if (onlyMoveAxis != MoveAxis::YAxis)
        at.x = ClampLowFirst(wanted.x, _viewZone.x + half.x, _viewZone.x + _viewZone.width - half.x);
    if (onlyMoveAxis != MoveAxis::XAxis)
        at.y = ClampLowFirst(wanted.y, _viewZone.y + half.y, _viewZone.y + _viewZone.height - half.y);
    return at;
}

void BexoRoomMoveCam::PanStep() {
    const engine::Vector3 p = TF()->position();
    const engine::Vector3 screen = engine::Input::mousePosition();
    const engine::Vector3 w = _cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The camera shifts by the grabbed point minus the point now under the pointer: grabbed at x
    // 2, pointer over 1.5 and camera at 0 give 0.5, which brings 2 back under the pointer.
    const engine::Vector3 target = Restrict({_prevWorldMousePos.x - w.x + p.x, _prevWorldMousePos.y - w.y + p.y, p.z}, p);
    TF()->SetPosition(engine::Vector3::SmoothDamp(p, target, velocity, timeSmooth, std::numeric_limits<float>::infinity(),
                                                  engine::Time::deltaTime()));
}

void BexoRoomMoveCam::EdgeScrollStep() {
    const engine::Vector3 v = _cam->ScreenToViewportPoint(engine::Input::mousePosition());
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 p = TF()->position();
    // Speed times frame time keeps the scroll independent of the frame rate: 8 units/s at the
    // right edge over a 0.02 s frame moves 0.16 units.
    const engine::Vector3 moved{p.x + _mouseViewportPosXToHorizontalScrollSpeed.Evaluate(v.x) * dt,
                                p.y + _mouseViewportPosYToVerticalScrollSpeed.Evaluate(v.y) * dt, p.z};
    TF()->SetPosition(Restrict(moved, p));
}

}  // namespace game
