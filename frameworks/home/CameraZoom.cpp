/*
 * Animates the camera's orthographic size between the two configured sizes, either as a timed
 * intro that ends by making the room ready or on request. Setup must come first, since it supplies
 * the camera the manual zooms need. Each path also keeps the room's isCameraZoomIn flag, set when
 * a zoom starts rather than when it ends.
 */
#include "frameworks/home/CameraZoom.h"

#include "core/level/LevelRoomBase.h"
#include "engine/routine/Waits.h"
#include "engine/tween/CameraTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "frameworks/corvad/CorvadLevelBase.h"

namespace game {

namespace {
void SetZoomedIn(bool zoomedIn) {
    if (LevelRoomBase::instance) LevelRoomBase::instance->isCameraZoomIn = zoomedIn;
}
}  // namespace

void CameraZoom::Setup(bool usingIntro, engine::Camera* roomCamera) {
    camera = roomCamera ? roomCamera : engine::Camera::main();
    if (!usingIntro) {
        SetEnabled(false);
        return;
    }
    StartCoroutine(Intro());
}

engine::Routine CameraZoom::Intro() {
    SetZoomedIn(true);
    // A copy, so the coroutine can still use it after the wait. CorvadLevelBase::instance must
    // already be set when Setup is called with the intro on.
    const CameraZoomConfig config = CorvadLevelBase::instance->cameraFunction.cameraZoomConfig;
    camera->orthographicSize = config.GetZoomStart();
    co_await engine::Seconds(1);
    engine::tween::OrthographicSize(camera.get(), config.GetZoomEnd(), timeZoom).SetEase(easeCameraZoom);
    // A fixed wait, not tied to the tween: with timeZoom at 1.5 the room becomes ready while half
    // a second of zoom remains.
    co_await engine::Seconds(1);
    if (CorvadLevelBase::instance) CorvadLevelBase::instance->cameraFunction.isCameraIntroCompleted = true;
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallGameReady();
}

void CameraZoom::ZoomInCameraManual(const CameraZoomConfig& config) {
    if (!camera) return;
    engine::tween::KillTweensOf(camera.get());
    engine::tween::OrthographicSize(camera.get(), config.GetZoomEnd(), timeZoom).SetEase(easeCameraZoom);
    SetZoomedIn(true);
}

void CameraZoom::ZoomOutCameraManual(const CameraZoomConfig& config) {
    if (!camera) return;
    engine::tween::KillTweensOf(camera.get());
    // Moves belong to the transform and size tweens to the camera, so both need stopping, or a
    // running pan would compete with the recentring.
    engine::tween::KillTweensOf(camera->transform());
    engine::tween::OrthographicSize(camera.get(), config.GetZoomStart(), timeZoom).SetEase(easeCameraZoom);
    engine::tween::Move(camera->transform(), engine::Vector3{0, 0, -10}, timeZoom).SetEase(easeCameraZoom);
    SetZoomedIn(false);
}

float CameraZoom::GetOthorSize() const { return camera ? camera->orthographicSize : 0; }

}  // namespace game
