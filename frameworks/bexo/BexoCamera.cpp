/*
 * Sets the camera's orthographic size in Awake: the authored size times a factor for the screen's
 * shape.
 */
#include "frameworks/bexo/BexoCamera.h"

#include "engine/app/Screen.h"
#include "engine/object/GameObject.h"
#include "frameworks/zarim/FitScreenCamera.h"

namespace game {

void BexoCamera::Awake() {
    if (!cam) return;
    // Saved first, because the last line overwrites the camera's value.
    sizeTarget = cam->orthographicSize;
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    cam->orthographicSize = NarrowScreenFactor(aspect, targetW / targetH) * sizeTarget;
}

void BexoCamera::EditorLoadCam() { cam = gameObject()->GetComponent<engine::Camera>(); }

}  // namespace game
