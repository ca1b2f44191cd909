#pragma once
// The home room camera's zoom: the intro (wide at once, close a second later, and the room ready
// a second after that) and the manual zoom in and out.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

namespace game {

struct CameraZoomConfig;

class CameraZoom : public engine::Behaviour {
public:
    engine::Ease easeCameraZoom = engine::Ease::InOutSine;
    /// Seconds of every zoom.
    float timeZoom = 1;
    /// The camera given to Setup.
    engine::Ref<engine::Camera> camera;

    /// With the intro on: keeps the camera and starts the intro, whose first step runs inside the
    /// call. With it off the component is disabled, but keeps the camera (the main camera when
    /// none is given) so that the manual zooms and the size still work.
    void Setup(bool usingIntro, engine::Camera* roomCamera);
    void ZoomInCameraManual(const CameraZoomConfig& config);
    /// Also recentres the camera on (0, 0, -10).
    void ZoomOutCameraManual(const CameraZoomConfig& config);
    /// The camera's orthographic size now (mid-zoom values included); 0 without a camera.
    [[nodiscard]] float GetOthorSize() const;

    /// Seconds from Setup to the room's ReadyPlay, whatever timeZoom is.
    static constexpr float kIntroSeconds = 2;

private:
    engine::Routine Intro();
};

}  // namespace game
