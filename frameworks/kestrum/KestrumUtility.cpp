/*
 * Answers pointer queries from the mouse in the authoring tool and from the touch list elsewhere,
 * and adds small helpers for directions, coloured text, ranges and random picks.
 * GetPointerScreenPosition feeds the interface test, the ray cast and the world-point conversion,
 * so a change to it reaches all three. The down and up tests hold for the current frame alone, so
 * a caller has to poll them every frame. The one thing kept here between calls is the hit buffer
 * of IsPointerOnUI.
 */
#include "frameworks/kestrum/KestrumUtility.h"

#include <cmath>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Color32.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "frameworks/kestrum/KestrumLayer.h"

namespace game::kestrum::KestrumUtility {
namespace {

using engine::Input;

// The index is a place in the current touch list, not a finger's identity, so it has to be tested
// again each frame. With two touches, 0 and 1 pass while 2 and -1 fail.
bool HasTouch(int32_t index) { return Input::touchCount() > 0 && index >= 0 && index < Input::touchCount(); }

// The main camera may be missing too, so callers still test the result for null.
const engine::Camera* OrMain(const engine::Camera* camera) { return camera ? camera : engine::Camera::main(); }

}  // namespace

bool IsOnEditor() { return engine::Application::isEditor(); }

engine::Vector3 GetPointerScreenPosition(int32_t touchIndex) {
    if (IsOnEditor()) return Input::mousePosition();
    // Zero is also a real screen point, so the result alone cannot tell a missing touch from one
    // at the origin.
    if (!HasTouch(touchIndex)) return engine::Vector3::zero();
    const engine::Vector2 at = Input::GetTouch(touchIndex).position;
    return {at.x, at.y, 0};
}

bool IsPointerDown() {
    if (IsOnEditor()) return Input::GetMouseButtonDown(0);
    // The count is tested first because GetTouch(0) needs a touch to exist.
    return Input::touchCount() > 0 && Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

bool IsPointerUp() {
    if (IsOnEditor()) return Input::GetMouseButtonUp(0);
    return Input::touchCount() > 0 && Input::GetTouch(0).phase == engine::TouchPhase::Ended;
}

bool IsPointerActive() {
    if (IsOnEditor()) return Input::GetMouseButton(0);
    // Any phase counts, so on the phone this is still true in the frame where IsPointerUp is true.
    return Input::touchCount() > 0;
}

engine::Vector2 GetPointerDeltaPosition(int32_t touchIndex) {
    if (IsOnEditor()) {
        if (!Input::GetMouseButton(0)) return engine::Vector2::zero();
        return {Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")};
    }
    if (!HasTouch(touchIndex)) return engine::Vector2::zero();
    const engine::Vector2 delta = Input::GetTouch(touchIndex).deltaPosition;
    // Dividing by the screen size makes a swipe independent of resolution: 108 pixels across a
    // width of 1080 give 108 / 1080 * 40 = 4. Each axis has its own divisor, so equal pixel moves
    // differ in x and y unless the screen is square.
    return {delta.x / static_cast<float>(engine::Screen::width()) * 40.0f,
            delta.y / static_cast<float>(engine::Screen::height()) * 40.0f};
}

bool IsPointerOnUI(int32_t touchIndex) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    // Reused between calls: pointer-downs are rare, but each would otherwise allocate.
    static std::vector<engine::RaycastResult> hits;
    const engine::Vector3 at = GetPointerScreenPosition(touchIndex);
    engine::PointerEventData data;
    data.position = {at.x, at.y};
    events->RaycastAll(data, hits);
    // A hit at any depth counts, not just the topmost one.
    for (const engine::RaycastResult& hit : hits)
        if (hit.layer == KestrumLayer::UI) return true;
    return false;
}

bool TryCastRay(const engine::Camera* camera, engine::RaycastHit& hit, float maxDistance, int32_t layerMask,
                engine::QueryTriggerInteraction triggers) {
    // No fallback to the main camera here, unlike the world-point helpers: null means no hit, and
    // `hit` stays untouched.
    if (!camera) return false;
    const engine::Vector3 screen = GetPointerScreenPosition(0);
    // The same pixel is projected at both clip depths, and the ray runs through the two points. It
    // starts on the near plane, so maxDistance is measured from there and not from the camera.
    const engine::Vector3 nearPoint = camera->ScreenToWorldPoint({screen.x, screen.y, camera->nearClipPlane});
    const engine::Vector3 farPoint = camera->ScreenToWorldPoint({screen.x, screen.y, camera->farClipPlane});
    return engine::Physics::Raycast(nearPoint, farPoint - nearPoint, hit, maxDistance, layerMask, triggers);
}

engine::Vector3 GetPointerWorldPosition(const engine::Camera* camera, float depth, int32_t touchIndex) {
    camera = OrMain(camera);
    if (!camera) return engine::Vector3::zero();
    const engine::Vector3 screen = GetPointerScreenPosition(touchIndex);
    // The pointer's own z is 0, so `depth` has to take its place.
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

engine::Vector3 ScreenToWorldPosition(engine::Vector3 screenPoint, const engine::Camera* camera) {
    camera = OrMain(camera);
    return camera ? camera->ScreenToWorldPoint(screenPoint) : engine::Vector3::zero();
}

bool IsAnyPointerDown(std::vector<TouchData>& touches) {
    // Cleared before the branch, so the mouse path cannot leave touches of an earlier call in the
    // list.
    touches.clear();
    if (IsOnEditor()) return Input::GetMouseButtonDown(0);
    const std::vector<engine::Touch>& all = Input::touches();
    // The stored index is the place in the full touch list, so it fits the touchIndex of the other
    // queries this frame: an old finger followed by a new one gives a single entry with index 1.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].phase == engine::TouchPhase::Began)
            touches.push_back({static_cast<int32_t>(i), {all[i].position.x, all[i].position.y, 0}});
    return !touches.empty();
}

Direction GetDragDirection(engine::Vector2 vector) {
    // The longer axis wins and a tie goes to the vertical: (-4, 3) is Left, (5, 5) is Up. A zero
    // vector comes out as Down, so callers should rule out a missing drag first.
    if (std::abs(vector.x) > std::abs(vector.y)) return vector.x > 0 ? Direction::Right : Direction::Left;
    return vector.y > 0 ? Direction::Up : Direction::Down;
}

float GetAngleByDirection(Direction direction) {
    // Combined flags match no case: Up | Right is 3 and yields 0, the same as Up.
    switch (direction) {
        case Direction::Up: return 0;
        case Direction::Right: return -90;
        case Direction::Down: return -180;
        case Direction::Left: return 90;
        default: return 0;
    }
}

std::pair<int32_t, int32_t> GetNextLocationByDirection(int32_t x, int32_t y, Direction direction) {
    // y grows upwards and nothing is clamped: Down from (2, 0) gives (2, -1), so bounds are the
    // caller's concern.
    switch (direction) {
        case Direction::Up: return {x, y + 1};
        case Direction::Right: return {x + 1, y};
        case Direction::Down: return {x, y - 1};
        case Direction::Left: return {x - 1, y};
        default: return {x, y};
    }
}

std::string GetTextboxColor(const std::string& color, const std::string& text) {
    return "<color=" + color + ">" + text + "</color>";
}

std::string GetTextboxColor(engine::Color color, const std::string& text) {
    const engine::Color32 bytes = color;
    // Exactly "#", eight hex digits and the terminator; opaque red becomes "#FF0000FF".
    char hex[10];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X%02X", bytes.r, bytes.g, bytes.b, bytes.a);
    return GetTextboxColor(std::string(hex), text);
}

float Remap(float value, float from1, float to1, float from2, float to2) {
    // Not clamped: from 0..10 to 100..200, 5 gives 150 and 15 gives 250. from1 and to1 must
    // differ, as their difference is the divisor.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

std::vector<int32_t> GetRandomsInRange(int32_t length, int32_t min, int32_t max) {
    // Widened to 64 bits because max - min can overflow 32. A reversed or empty range is caught
    // here too, its difference being below any positive length.
    if (length <= 0 || static_cast<int64_t>(max) - min < length) return {};
    std::vector<int32_t> candidates;
    candidates.reserve(static_cast<size_t>(static_cast<int64_t>(max) - min));
    for (int64_t v = min; v < max; ++v) candidates.push_back(static_cast<int32_t>(v));
    std::vector<int32_t> picked;
    picked.reserve(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i) {
        // Each drawn value leaves the candidates, which keeps the picks distinct. From [0, 4),
        // drawing index 1 takes 1 and leaves 0, 2, 3; index 1 again then takes 2. The whole range
        // is held in memory, so cost follows its width, not just `length`.
        const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
        picked.push_back(candidates[at]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return picked;
}

void DrawRect(engine::Rect rect) {
    engine::Gizmos::DrawWireCube({rect.center().x, rect.center().y, 0.01f}, {rect.width, rect.height, 0.01f});
}

bool IsInLayerMask(const engine::GameObject* object, int32_t mask) {
    return object && IsInLayerMask(object->layer, mask);
}

// Contains takes the mask first, the reverse of this signature; both are integers, so a swap would
// still compile.
bool IsInLayerMask(int32_t layer, int32_t mask) { return engine::LayerMask::Contains(mask, layer); }

}  // namespace game::kestrum::KestrumUtility
