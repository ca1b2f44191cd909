#pragma once
// Zooms the camera on its object by one value: 1 shows the camera as authored, 2 shows half the
// width and height (things look twice as large), 0.5 twice as much. A perspective camera narrows
// its field of view (the tangent of the half angle divides by the zoom), an orthographic one its
// size. The authored view is read when the component wakes (or at the first Refresh, if that
// comes first); Refresh applies the zoom.

#include "engine/object/Behaviour.h"

namespace engine {

class Camera;

class CameraScaler : public Behaviour {
public:
    /// Above 0; values at or below 0 leave the camera as it is.
    float zoom = 1.0f;

    /// Applies `zoom` to the camera now (nothing without a camera on the object).
    void Refresh();
    /// Takes the camera's present view as the one zoom 1 shows.
    void CaptureBaseView();

    [[nodiscard]] float baseFieldOfView() const { return baseFieldOfView_; }
    [[nodiscard]] float baseOrthographicSize() const { return baseOrthographicSize_; }

    void Awake() override;

private:
    float baseFieldOfView_ = 60.0f;
    float baseOrthographicSize_ = 5.0f;
    bool captured_ = false;
};

}  // namespace engine
