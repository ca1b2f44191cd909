#pragma once
// Zooms the Kestrum room's camera through its scaler: a pinch (or the mouse wheel in the
// authoring tool) moves the target within [min, max], and the scaler eases to the target every
// frame. In the rooms the pinch stays off; the level's zoom button sets the target.

#include <cstdint>

#include "engine/core/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraScaler.h"
#include "engine/tween/Tween.h"
#include "frameworks/kestrum/BaseController.h"

namespace game::kestrum {

class IsometricCameraZoom : public BaseController {
public:
    enum class ZoomMode : int32_t { In = 0, Out = 1 };

    /// Not read.
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::CameraScaler> _cameraScaler;
    /// Not read.
    int32_t _blockLayer = 0;
    float _zoomSpeed = 20;
    float _zoomSmoothness = 5;
    float _startZoomSize = 1;
    float _minZoomSize = 0.8f;
    float _maxZoomSize = 1.2f;

    [[nodiscard]] bool IsUpdatable() const { return _isUpdatable; }
    void SetUpdatable(bool value) { _isUpdatable = value; }
    /// The zoom the scaler eases to.
    [[nodiscard]] float CurrentZoomSize() const { return _currentZoomSize; }
    void SetCurrentZoomSize(float value) { _currentZoomSize = value; }
    /// This frame's zoom input.
    [[nodiscard]] float Difference() const { return _difference; }

    /// Back to the start zoom: at once (the action called, no tween) or over `duration` (in-back).
    engine::Tween ResetZoom(bool immediately, float duration = 0, engine::Action<> onComplete = {});
    /// In: the target becomes the maximum, Out: the minimum; `immediately` also writes it.
    void ChangeZoom(ZoomMode mode, bool immediately);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void WriteZoom(float zoom);

    float _difference = 0;
    float _currentZoomSize = 1;
    bool _isUpdatable = true;
};

}  // namespace game::kestrum
