/*
 * Measures how fast the pointer moves while held and eases the volume towards the curve's value
 * for that speed. With no button held, or the pointer outside the area, the speed is 0 and the
 * volume eases to the curve's value at 0.
 */
#include "toolkit/tool/AdjustVolumeByTouchSpeed.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {

void AdjustVolumeByTouchSpeed::OnEnable() { audioSource->volume = 0; }

void AdjustVolumeByTouchSpeed::OnDisable() {
    if (audioSource) audioSource->volume = 0;
}

void AdjustVolumeByTouchSpeed::Update() {
    // Tested first because deltaTime is 0 at time scale 0, and the speed below divides by it.
    if (engine::Time::timeScale() <= std::numeric_limits<float>::denorm_min()) {
        totalSpeed = 0;
        audioSource->volume = 0;
        return;
    }
    float speed = 0;
    // A press only records its position; measuring here would count the jump from the previous
    // touch as speed.
    if (engine::Input::GetMouseButtonDown(0)) {
        previousMousePosition = engine::Vector2(engine::Input::mousePosition());
    } else if (engine::Input::GetMouseButton(0)) {
        const engine::Vector2 screen = engine::Vector2(engine::Input::mousePosition());
        const engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 point =
            useViewportSpace ? camera->ScreenToViewportPoint(screen) : camera->ScreenToWorldPoint(screen);
        if (point.x >= affectArea.xMin() && point.x < affectArea.xMax() && point.y >= affectArea.yMin() &&
            point.y < affectArea.yMax()) {
            // Both axes over the screen's width, so a vertical stroke counts as a horizontal one.
            const float width = static_cast<float>(engine::Screen::width());
            const float dt = engine::Time::deltaTime();
            // With a width of 1000 pixels, 20 pixels in 0.02 s make 1 screen width per second.
            const float sx = std::abs(screen.x - previousMousePosition.x) / width / dt;
            const float sy = std::abs(screen.y - previousMousePosition.y) / width / dt;
            speed = std::sqrt(sx * sx + sy * sy);
        }
        // Stored outside the area too, so entering it measures one frame's movement only.
        previousMousePosition = screen;
    }
    const float v = audioSource->volume;
    const float target = volumeMapCurve.Evaluate(speed * speedMultiplier);
    // Volume 0.2, target 1 and share 0.1 give 0.28.
    audioSource->volume = v + (target - v) * std::clamp(lerpVolume, 0.0f, 1.0f);
    totalSpeed = speed;
}

}  // namespace game
