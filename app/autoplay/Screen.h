#pragma once
// What a player sees: where world points show on the screen, whether they are in view, and what
// a finger would touch at a screen point.

#include <array>
#include <cstdint>

#include "engine/math/Bounds.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game::autoplay {

/// Screen pixels of a world point under the main camera.
[[nodiscard]] engine::Vector2 ScreenOf(engine::Vector3 world);
/// The world point (z 0) under a screen point.
[[nodiscard]] engine::Vector3 WorldOf(engine::Vector2 screen);
/// 0..1 across and up the main camera's view.
[[nodiscard]] engine::Vector2 ViewportOf(engine::Vector3 world);
/// Inside the view, `margin` (a share of the view) from every edge.
[[nodiscard]] bool InView(engine::Vector3 world, float margin);
/// World units per screen pixel under the main camera.
[[nodiscard]] float WorldPerPixel();

/// Points of a collider's bounds to press: the middle first, then halfway to each side.
[[nodiscard]] std::array<engine::Vector3, 5> PressPoints(const engine::Bounds& bounds);

struct Touched {
    /// The object a press would reach: the interface first, then the collider drawn on top.
    engine::GameObject* object = nullptr;
    bool interface = false;
};
/// Screen pixels of a world point on an interface element's canvas, whatever the canvas draws
/// through.
[[nodiscard]] engine::Vector2 InterfaceToScreen(const engine::Transform* element, engine::Vector3 world);
/// Screen pixels of an interface element's pivot.
[[nodiscard]] engine::Vector2 ScreenOfInterface(const engine::Transform* element);
/// Whether a finger on the button would press it: shown, taking presses, and what a press at
/// its centre reaches.
[[nodiscard]] bool CanPress(const engine::Button* button);

/// What a press at the screen point would reach.
[[nodiscard]] Touched TouchedAt(engine::Vector2 screen);
/// Whether a press there lands on no interface element and on no collider of `takenLayers`
/// (objects that take the touch themselves), so that it starts a pan.
[[nodiscard]] bool IsFloor(engine::Vector2 screen, int32_t takenLayers);

}  // namespace game::autoplay
