#pragma once
// The Kestrum rooms' pointer primitives and small helpers. On the phone the pointer is touch 0
// (a second finger never starts or ends a gesture); in the authoring tool it is the mouse.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/3d/Physics.h"
#include "engine/physics/3d/RaycastHit.h"
#include "frameworks/kestrum/KestrumTypes.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game::kestrum::KestrumUtility {

/// Whether the build runs in the authoring tool (the mouse branch).
[[nodiscard]] bool IsOnEditor();

/// Screen pixels of the pointer `touchIndex` (z 0); zero when there is no such pointer.
[[nodiscard]] engine::Vector3 GetPointerScreenPosition(int32_t touchIndex = 0);
/// The pointer went down this frame.
[[nodiscard]] bool IsPointerDown();
/// The pointer was lifted this frame; a cancelled touch does not count.
[[nodiscard]] bool IsPointerUp();
/// The pointer is down.
[[nodiscard]] bool IsPointerActive();
/// The pointer's movement this frame: on the phone the pixels moved over the screen's width
/// (x) and height (y), times 40; in the authoring tool the mouse axes while the button is held.
[[nodiscard]] engine::Vector2 GetPointerDeltaPosition(int32_t touchIndex = 0);
/// Whether an element of the interface on the layer "UI" lies under the pointer.
[[nodiscard]] bool IsPointerOnUI(int32_t touchIndex = 0);
/// A physics ray from touch 0's point on the camera's near plane towards its far plane.
bool TryCastRay(const engine::Camera* camera, engine::RaycastHit& hit, float maxDistance, int32_t layerMask,
                engine::QueryTriggerInteraction triggers = engine::QueryTriggerInteraction::UseGlobal);

/// The world point of the pointer at `depth` in front of the camera (null: the main camera);
/// zero without a camera.
[[nodiscard]] engine::Vector3 GetPointerWorldPosition(const engine::Camera* camera, float depth,
                                                      int32_t touchIndex = 0);
/// The camera's world point of a screen point (null: the main camera); zero without a camera.
[[nodiscard]] engine::Vector3 ScreenToWorldPosition(engine::Vector3 screenPoint,
                                                    const engine::Camera* camera = nullptr);
/// Clears `touches` and lists every touch that began this frame; whether any did (in the
/// authoring tool: whether the mouse button went down, the list staying empty).
bool IsAnyPointerDown(std::vector<TouchData>& touches);

[[nodiscard]] Direction GetDragDirection(engine::Vector2 vector);
/// Degrees: Up 0, Right −90, Down −180, Left 90, anything else 0.
[[nodiscard]] float GetAngleByDirection(Direction direction);
/// One grid step from (x, y) in the direction.
[[nodiscard]] std::pair<int32_t, int32_t> GetNextLocationByDirection(int32_t x, int32_t y, Direction direction);
/// "<color=" + colour + ">" + text + "</color>".
[[nodiscard]] std::string GetTextboxColor(const std::string& color, const std::string& text);
/// The colour written as "#" and its RGBA hex digits.
[[nodiscard]] std::string GetTextboxColor(engine::Color color, const std::string& text);
[[nodiscard]] float Remap(float value, float from1, float to1, float from2, float to2);
/// `length` distinct integers of [min, max); empty when length ≤ 0 or the range is too short.
[[nodiscard]] std::vector<int32_t> GetRandomsInRange(int32_t length, int32_t min, int32_t max);
/// A wire box of the rectangle at z 0.01, depth 0.01, among the authoring tool's guide shapes.
void DrawRect(engine::Rect rect);
[[nodiscard]] bool IsInLayerMask(const engine::GameObject* object, int32_t mask);
[[nodiscard]] bool IsInLayerMask(int32_t layer, int32_t mask);

}  // namespace game::kestrum::KestrumUtility
