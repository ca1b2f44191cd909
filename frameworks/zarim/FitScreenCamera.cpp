/*
 * Enlarges its object's orthographic camera once, on Awake.
 */
#include "frameworks/zarim/FitScreenCamera.h"

#include "engine/app/Screen.h"
#include "engine/object/GameObject.h"

namespace game {

// An aspect of 0.45 against 0.5625 gives 1.25, so a size of 5 becomes 6.25.
float NarrowScreenFactor(float aspect, float targetAspect) { return aspect < targetAspect ? targetAspect / aspect : 1.0f; }

void FitScreenCamera::Awake() {
    cam = gameObject()->GetComponent<engine::Camera>();
    if (!cam) return;
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    cam->orthographicSize *= NarrowScreenFactor(aspect);
}

}  // namespace game
