#pragma once
// The home room's camera settings and the camera components they drive: the intro zoom, the
// manual zoom in and out, the pan and the edge follow.

#include "engine/object/Ref.h"
#include "frameworks/home/CameraMoveConfig.h"
#include "frameworks/home/CameraZoomConfig.h"

namespace engine {
class Camera;
}

namespace game {

class CameraMove;
class CameraZoom;

struct CameraFunction {
    bool UsingCameraMove = false;
    /// Read once, when the room is made.
    bool UsingCameraZoomIntro = true;
    bool UsingCameraFollow = false;
    CameraZoomConfig cameraZoomConfig;
    CameraMoveConfig cameraMoveConfig;
    /// Set when the intro zoom has ended.
    bool isCameraIntroCompleted = false;
    /// Taken from the camera by Setup.
    engine::Ref<CameraZoom> cameraZoom;
    engine::Ref<CameraMove> cameraMove;

    /// Takes the camera's zoom and pan components, starts (or skips) the intro and switches
    /// panning on or off. A camera without them leaves that part out.
    void Setup(engine::Camera* camera);
    /// Zooms to the close size.
    void ZoomInCameraWithManual();
    /// Zooms to the wide size and recentres on (0, 0).
    void ZoomOutCameraWithManual();
};

}  // namespace game
