/*
 * Update reduces a pinch or the mouse wheel to _difference, and LateUpdate adds that to the target
 * _currentZoomSize and eases the scaler after it. IsControllable gates the input and _isUpdatable
 * the easing, so a target set by code is still followed while input is off.
 */
#include "frameworks/kestrum/IsometricCameraZoom.h"

#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/tween/ValueTweens.h"
#include "frameworks/kestrum/KestrumUtility.h"

namespace game::kestrum {

void IsometricCameraZoom::Awake() { ResetZoom(true); }

void IsometricCameraZoom::WriteZoom(float zoom) {
    if (engine::CameraScaler* scaler = _cameraScaler.get()) {
        scaler->zoom = zoom;
        scaler->Refresh();
    }
}

void IsometricCameraZoom::Update() {
    if (!IsControllable) return;
    if (KestrumUtility::IsOnEditor()) {
        _difference = engine::Input::mouseScrollDelta().y;
        return;
    }
    if (engine::Input::touchCount() != 2) {
        // Without this the last pinch step would go on moving the target after a finger lifts.
        _difference = 0;
        return;
    }
    const engine::Touch a = engine::Input::GetTouch(0);
    const engine::Touch b = engine::Input::GetTouch(1);
    const float now = (a.position - b.position).magnitude();
    // Subtracting each finger's movement gives the gap between them one step earlier.
    const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
    // A gap growing from 200 to 230 gives 0.3; at speed 20 and a 0.02 s frame the target rises by
    // 0.12.
    _difference = (now - before) * 0.01f;
}

void IsometricCameraZoom::LateUpdate() {
    if (!_isUpdatable) return;
    const float dt = engine::Time::deltaTime();
    _currentZoomSize =
        engine::Mathf::Clamp(_currentZoomSize + _difference * _zoomSpeed * dt, _minZoomSize, _maxZoomSize);
    engine::CameraScaler* scaler = _cameraScaler.get();
    if (!scaler) return;
    // At smoothness 5 a 0.02 s frame covers a tenth of the gap; from 0.2 s on the share stays at
    // 1, so a long frame cannot overshoot.
    scaler->zoom += (_currentZoomSize - scaler->zoom) * engine::Mathf::Clamp01(_zoomSmoothness * dt);
    scaler->Refresh();
}

engine::Tween IsometricCameraZoom::ResetZoom(bool immediately, float duration, engine::Action<> onComplete) {
    _currentZoomSize = _startZoomSize;
    if (immediately) {
        WriteZoom(_startZoomSize);
        if (onComplete) onComplete();
        return {};
    }
    engine::CameraScaler* scaler = _cameraScaler.get();
    if (!scaler) {
        // With no scaler to animate, the action still runs, so a caller waiting on it is not left
        // hanging.
        if (onComplete) onComplete();
        return {};
    }
    engine::Tween zoom = engine::tween::To<float>([scaler] { return scaler->zoom; },
                                                  [scaler](float value) {
                                                      scaler->zoom = value;
                                                      scaler->Refresh();
                                                  },
                                                  _startZoomSize, duration)
                             .SetTarget(scaler)
                             .SetEase(engine::Ease::InBack);
    if (onComplete) zoom.OnComplete(std::move(onComplete));
    return zoom;
}

void IsometricCameraZoom::ChangeZoom(ZoomMode mode, bool immediately) {
    _currentZoomSize = mode == ZoomMode::In ? _maxZoomSize : _minZoomSize;
    if (immediately) WriteZoom(_currentZoomSize);
}

}  // namespace game::kestrum
