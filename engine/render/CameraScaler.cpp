/*
 * Works out the camera's view from a stored base view rather than from its present one, so
 * repeated calls to Refresh do not compound the zoom.
 */
#include "engine/render/CameraScaler.h"
#include "engine/object/Transform.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

void CameraScaler::Awake() {
    if (!captured_) CaptureBaseView();
}

void CameraScaler::CaptureBaseView() {
    const Camera* camera = gameObject()->GetComponent<Camera>();
    if (!camera) return;
    baseFieldOfView_ = camera->fieldOfView;
    baseOrthographicSize_ = camera->orthographicSize;
    captured_ = true;
}

void CameraScaler::Refresh() {
    Camera* camera = gameObject()->GetComponent<Camera>();
    if (!camera || !(zoom > 0.0f)) return;
    // A scaler refreshed before it woke (by a component that woke first) takes its view now.
    if (!captured_) CaptureBaseView();
    camera->orthographicSize = baseOrthographicSize_ / zoom;
    // Zoom 2 on a 60 degree view halves tan 30, about 0.577, to 0.289, which gives about 32.2
    // degrees. Halving the angle itself would not halve the visible height.
    const float halfTangent = std::tan(baseFieldOfView_ * 0.5f * Mathf::Deg2Rad) / zoom;
    camera->fieldOfView = 2.0f * std::atan(halfTangent) * Mathf::Rad2Deg;
}

}  // namespace engine
