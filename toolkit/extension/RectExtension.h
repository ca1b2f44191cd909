#pragma once
// Clamping, containment, wrapping and resizing of rectangles. Every operation reads the rectangle
// through xMin, yMin, xMax and yMax as given: a negative width or height is never normalised.

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace game::RectExtension {

/// Below xMin gives xMin, else above xMax gives xMax.
[[nodiscard]] float ClampX(const engine::Rect& rect, float value);
[[nodiscard]] float ClampY(const engine::Rect& rect, float value);
[[nodiscard]] engine::Vector2 Clamp(const engine::Rect& rect, engine::Vector2 value);
/// x and y clamped, z unchanged.
[[nodiscard]] engine::Vector3 Clamp(const engine::Rect& rect, engine::Vector3 value);
/// Each axis pushed out on its own: a value in the lower half of an axis goes to the minimum
/// edge (or stays when already beyond it), else to the maximum edge. A point inside ends on the
/// nearest corner; the centre goes to (xMax, yMax).
[[nodiscard]] engine::Vector2 ClampOutside(const engine::Rect& rect, engine::Vector2 value);
/// Strictly inside: a point on the border is neither contained nor not contained.
[[nodiscard]] bool IsContain(const engine::Rect& rect, engine::Vector2 position);
/// Strictly outside.
[[nodiscard]] bool IsNotContain(const engine::Rect& rect, engine::Vector2 position);
/// A point drawn from the engine's random source, x first.
[[nodiscard]] engine::Vector2 GetRandomInside(const engine::Rect& rect);
/// The same point for the same seed and data: the seeded ranges of data.x and data.y.
[[nodiscard]] engine::Vector2 GetRandomInside(const engine::Rect& rect, int32_t seed,
                                              engine::Vector2Int data);
/// The point wrapped into the rectangle on each axis; xMax wraps to xMin. A zero width or height
/// gives a non-number on that axis.
[[nodiscard]] engine::Vector2 Repeat(const engine::Rect& rect, engine::Vector2 value);
/// Grown by the amounts on every side.
[[nodiscard]] engine::Rect Expand(const engine::Rect& rect, engine::Vector2 expandSize);
[[nodiscard]] engine::Rect Expand(const engine::Rect& rect, float expandX, float expandY);
/// Shrunk by the amounts on every side; an amount above half the size collapses that axis onto
/// the centre line instead of turning it inside out. A negative amount enlarges.
[[nodiscard]] engine::Rect Shrink(const engine::Rect& rect, engine::Vector2 shrinkSize);
[[nodiscard]] engine::Rect Shrink(const engine::Rect& rect, float shrinkX, float shrinkY);
/// Authoring aid: sets the gizmo colour (and leaves it so) and draws the rectangle as a wire box
/// 0.1 deep at z 0.
void DrawGizmo(const engine::Rect& rect, engine::Color color);

}  // namespace game::RectExtension
