#pragma once
// The Bexo room camera: the player pans it inside a view rectangle, it scrolls while an object is
// dragged near the screen's edge, and it carries out the controller's zooms and scripted moves.
// A finger on a box holds it still; a scripted move asked for meanwhile runs once the hold ends.

#include <optional>

#include "engine/core/Delegate.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "frameworks/bexo/BexoCameraTypes.h"
#include "frameworks/bexo/BexoUnit.h"

namespace game {

class BexoRoomMoveCam : public BexoUnit {
public:
    /// The scroll speed curves' default: -8 units/s at the low edge, 8 at the high one, nothing in
    /// the middle 80 % (viewport 0.1 to 0.9).
    [[nodiscard]] static engine::AnimationCurve DefaultEdgeScroll();

    /// The room camera.
    engine::Ref<engine::Camera> _cam;
    /// The last zoom asked for.
    bexo::ZoomType type = bexo::ZoomType::None;
    /// World units per second by the pointer's viewport x (0..1).
    engine::AnimationCurve _mouseViewportPosXToHorizontalScrollSpeed = DefaultEdgeScroll();
    /// World units per second by the pointer's viewport y (0..1).
    engine::AnimationCurve _mouseViewportPosYToVerticalScrollSpeed = DefaultEdgeScroll();
    /// The world area the view stays inside: x minimum, y minimum, width, height.
    engine::Rect _viewZone{-10, -20, 20, 40};
    /// Seconds.
    float durationZoomIn = 1;
    /// Seconds; also the end-of-game zoom.
    float durationZoomOut = 1;
    /// Smoothing time of the pan, seconds.
    float timeSmooth = 0.07f;
    MoveAxis onlyMoveAxis = MoveAxis::XAxis;
    /// Edge scroll while an object is dragged.
    bool canMoveCamWhenDrag = true;
    /// Orthographic half-heights; the controller sets them in SetUp.
    float orthorZoomIn = 6.9f;
    float orthorZoomOut = 9.6f;
    float orthorZoomEndGame = 11.5f;
    /// A pan is in progress, grabbing this world point at its press.
    bool _isDragMap = false;
    engine::Vector2 _prevWorldMousePos;
    /// Panning, edge scroll and scripted moves are allowed.
    bool allowMoveCamera = false;
    /// The pan smoothing's velocity.
    engine::Vector3 velocity;

    [[nodiscard]] bool IsDragging() const { return isDragging_; }
    void SetIsDragging(bool value) { isDragging_ = value; }
    [[nodiscard]] float OrthorSize() const { return _cam->orthographicSize; }
    [[nodiscard]] float Aspect() const { return _cam->aspect(); }
    /// A finger holds a box.
    [[nodiscard]] bool IsHeldByBox() const { return heldByBox_; }

    /// Stores the three sizes and allows moves when `allowMoveCam`.
    void SetUp(bool allowMoveCam, float zoomIn, float zoomOut, float zoomEndGame);
    void BlockMoveCamera(bool value) { allowMoveCamera = !value; }
    /// In or out over its duration, then the callback; the zoom already asked for calls back at
    /// once; None only stops the running zoom.
    void OnZoomCamera(bexo::ZoomType zoomType, engine::Action<> onComplete = nullptr);
    /// To (pos.x, pos.y, its own z) over `duration` seconds; afterwards moves are allowed as asked
    /// and the callback runs. While moves are not allowed nothing happens and the callback never
    /// runs (false); while a finger holds a box the move waits for the hold to end (the latest
    /// one asked for).
    bool MoveCameraToPos(engine::Vector2 pos, float duration, bool allowMoveCamWhenDone, engine::Action<> onComplete = nullptr);
    /// To the end-game size over durationZoomOut, then the callback.
    void OnZoomCamEndGame(engine::Action<> onComplete = nullptr);
    /// A finger pressed a box: no pan or scroll until EndBoxHold.
    void HoldForBox();
    /// The finger left the box (or the box went): runs a scripted move that waited for it.
    void EndBoxHold();

    void LateUpdate() override;

private:
    struct PendingMove {
        engine::Vector2 pos;
        float duration;
        bool allowMoveCamWhenDone;
        engine::Action<> onComplete;
    };

    void PanStep();
    void EdgeScrollStep();
    /// Half width and height of the view, from its viewport corners.
    [[nodiscard]] engine::Vector2 HalfView() const;
    /// The position with the axes outside onlyMoveAxis kept and the rest clamped to the zone.
    [[nodiscard]] engine::Vector3 Restrict(engine::Vector3 wanted, engine::Vector3 now) const;

    bool isDragging_ = false;
    bool heldByBox_ = false;
    std::optional<PendingMove> pendingMove_;
};

}  // namespace game
