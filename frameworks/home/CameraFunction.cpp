/*
 * Finds the zoom and pan components on the camera's own object and gives each its switch and the
 * camera. The manual zooms pass cameraZoomConfig on at each call, and do nothing until Setup has
 * found a zoom component.
 */
#include "frameworks/home/CameraFunction.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "frameworks/home/CameraMove.h"
#include "frameworks/home/CameraZoom.h"

namespace game {

void CameraFunction::Setup(engine::Camera* camera) {
    if (!camera) return;
    cameraZoom = camera->gameObject()->GetComponent<CameraZoom>();
    if (cameraZoom) cameraZoom->Setup(UsingCameraZoomIntro, camera);
    cameraMove = camera->gameObject()->GetComponent<CameraMove>();
    if (cameraMove) cameraMove->SetUp(UsingCameraMove, camera);
}

void CameraFunction::ZoomInCameraWithManual() {
    if (cameraZoom) cameraZoom->ZoomInCameraManual(cameraZoomConfig);
}

void CameraFunction::ZoomOutCameraWithManual() {
    if (cameraZoom) cameraZoom->ZoomOutCameraManual(cameraZoomConfig);
}

}  // namespace game
