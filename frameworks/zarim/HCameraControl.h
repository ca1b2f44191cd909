#pragma once
// The Zarim room camera: the player pans it by dragging on empty parts of the room, inside an
// authored view zone and along one axis or both; the level zooms it and moves it to scripted
// positions. IsCameraMove lets tappable objects ignore a touch that was a pan.

#include <cstdint>

#include "engine/core/Delegate.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "frameworks/zarim/CameraTypes.h"
#include "frameworks/zarim/HCameraBase.h"

namespace game {

class HCameraControl : public HCameraBase {
public:
    /// Objects on these layers take the touch themselves: no pan starts on them.
    engine::LayerMask ignoreLayer;
    OnlyMoveAxis onlyMoveAxis = OnlyMoveAxis::XAxis;
    /// The last zoom asked for by type.
    ZoomType type = ZoomType::None;
    /// The area the view stays inside while panning: x, y, width, height in world units.
    engine::Rect viewZone{-10, 0, 20, 15};
    /// Seconds.
    float durationZoomIn = 1;
    /// Seconds; also the end-of-level zoom.
    float durationZoomOut = 1;
    /// Smoothing time of the pan, seconds.
    float timeSmooth = 0.04f;
    /// Orthographic half-heights; the level sets all three at its intro.
    float orthorZoomIn = 6.9f;
    float orthorZoomOut = 9.6f;
    float orthorZoomEndGame = 11.5f;
    engine::Vector3 velocity;
    /// Camera (x, y) when the last pan touch began or the last scripted move ended.
    engine::Vector2 startCamPos;
    /// World point under the finger when the pan touch began.
    engine::Vector2 prevWorldMousePos;
    bool isMovingCamera = false;
    /// Panning and scripted moves are allowed.
    bool allowMoveCamera = false;

    void Awake() override;
    void Update() override;

    /// The camera lies more than 0.1 from where the current pan began: the touch was a pan.
    [[nodiscard]] bool IsCameraMove() const;
    void BlockMoveCamera(bool isBlock) { allowMoveCamera = !isBlock; }
    void SetUp(bool allowPan, float zoomIn, float zoomOut, float zoomEnd);
    /// In or out over its duration, then the callback; a zoom already asked for calls back at
    /// once; None stops the zoom and never calls back.
    void OnZoomCamera(ZoomType zoom, engine::Action<> onComplete = nullptr);
    /// To a size over `seconds`, then the callback; `type` is left as it was.
    void OnZoomCamera(float size, float seconds, engine::Action<> onComplete = nullptr);
    void OnZoomCamEndGame(engine::Action<> onComplete = nullptr);
    /// Moves to (x, y) over `seconds`, then allows panning as asked and calls back; does nothing
    /// at all while panning is not allowed.
    void MoveCameraToPos(float x, float y, float seconds, bool allowMoveWhenDone, engine::Action<> onComplete = nullptr);
    /// Whether a collider on ignoreLayer lies under the pointer.
    [[nodiscard]] bool IsTargetToOtherObject();
    /// One pan step toward keeping the first touched point under the finger.
    void Move();

private:
    [[nodiscard]] engine::Vector2 CameraXY() const;
};

}  // namespace game
