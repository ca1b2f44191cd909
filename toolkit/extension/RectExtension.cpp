/*
 * Treats x and y as two independent one-dimensional problems and joins the results. The vector
 * forms of Expand and Shrink pass their components to the two-float forms, which hold the
 * arithmetic. The rectangle passed in is never changed; resizing returns a new one.
 */
#include "toolkit/extension/RectExtension.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Gizmos.h"
#include "toolkit/random/RandomUtility.h"

namespace game::RectExtension {
namespace {

// For min 0 and size 10, 3 gives 0 and 7 gives 10, while -4 and 12 are already outside and stay.
// Exactly 5 counts as the upper half.
float PushOut(float value, float min, float size) {
    const float max = min + size;
    return value < min + size / 2 ? engine::Mathf::Min(value, min) : engine::Mathf::Max(value, max);
}

// Floor, unlike truncation, also brings values below min back in. With min 2 and size 5, 9 has
// offset 7, less one size is 2, giving 4; 1 has offset -1, plus one size is 4, giving 6. The clamp
// absorbs rounding at the ends.
float Wrap(float value, float min, float size) {
    float t = value - min;
    t -= size * std::floor(t / size);
    return min + engine::Mathf::Clamp(t, 0.0f, size);
}

}  // namespace

float ClampX(const engine::Rect& rect, float value) {
    return engine::Mathf::Clamp(value, rect.xMin(), rect.xMax());
}
float ClampY(const engine::Rect& rect, float value) {
    return engine::Mathf::Clamp(value, rect.yMin(), rect.yMax());
}

engine::Vector2 Clamp(const engine::Rect& rect, engine::Vector2 value) {
    return {ClampX(rect, value.x), ClampY(rect, value.y)};
}

engine::Vector3 Clamp(const engine::Rect& rect, engine::Vector3 value) {
    return {ClampX(rect, value.x), ClampY(rect, value.y), value.z};
}

engine::Vector2 ClampOutside(const engine::Rect& rect, engine::Vector2 value) {
    return {PushOut(value.x, rect.x, rect.width), PushOut(value.y, rect.y, rect.height)};
}

bool IsContain(const engine::Rect& rect, engine::Vector2 position) {
    return rect.xMin() < position.x && position.x < rect.xMax() && rect.yMin() < position.y &&
           position.y < rect.yMax();
}

// Not the negation of IsContain. A non-number coordinate also makes both return false.
bool IsNotContain(const engine::Rect& rect, engine::Vector2 position) {
    return position.y < rect.yMin() || position.x < rect.xMin() || position.x > rect.xMax() ||
           position.y > rect.yMax();
}

engine::Vector2 GetRandomInside(const engine::Rect& rect) {
    // Swapping the two draws would change the point that a given random state produces.
    const float x = engine::Random::Range(rect.xMin(), rect.xMax());
    const float y = engine::Random::Range(rect.yMin(), rect.yMax());
    return {x, y};
}

engine::Vector2 GetRandomInside(const engine::Rect& rect, int32_t seed, engine::Vector2Int data) {
    return {RandomUtility::GetRange(rect.xMin(), rect.xMax(), data.x, seed),
            RandomUtility::GetRange(rect.yMin(), rect.yMax(), data.y, seed)};
}

engine::Vector2 Repeat(const engine::Rect& rect, engine::Vector2 value) {
    return {Wrap(value.x, rect.x, rect.width), Wrap(value.y, rect.y, rect.height)};
}

engine::Rect Expand(const engine::Rect& rect, engine::Vector2 expandSize) {
    return Expand(rect, expandSize.x, expandSize.y);
}

engine::Rect Expand(const engine::Rect& rect, float expandX, float expandY) {
    // The size grows by twice the amount because the origin has already moved by one: x 0 and
    // width 10 expanded by 2 give x -2 and width 14, so xMax is 12.
    return {rect.x - expandX, rect.y - expandY, rect.width + 2 * expandX,
            rect.height + 2 * expandY};
}

engine::Rect Shrink(const engine::Rect& rect, engine::Vector2 shrinkSize) {
    return Shrink(rect, shrinkSize.x, shrinkSize.y);
}

engine::Rect Shrink(const engine::Rect& rect, float shrinkX, float shrinkY) {
    // Width 10 with shrinkX 7 is limited to 5, which moves x to the centre and leaves width 0.
    if (rect.width < 2 * shrinkX) shrinkX = rect.width / 2;
    if (rect.height < 2 * shrinkY) shrinkY = rect.height / 2;
    return {rect.x + shrinkX, rect.y + shrinkY, rect.width - 2 * shrinkX,
            rect.height - 2 * shrinkY};
}

void DrawGizmo(const engine::Rect& rect, engine::Color color) {
    engine::Gizmos::SetColor(color);
    engine::Gizmos::DrawWireCube({rect.x + rect.width / 2, rect.y + rect.height / 2, 0},
                                 {rect.width, rect.height, 0.1f});
}

}  // namespace game::RectExtension
