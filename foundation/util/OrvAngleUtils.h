#pragma once
// The direction and angle operations of OrvUtils that need no scene (degrees, x right, y up).

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

struct OrvAngleUtils {
    /// A turn about y by atan2(x, y): a heading from +y toward +x.
    [[nodiscard]] static engine::Quaternion GetRotationFromDirection2D(engine::Vector2 targetDirection);
    /// atan2 of the offset (z ignored) minus 90: 0 straight above, 90 to the left, -90 to the right.
    [[nodiscard]] static float Get2DRotationToward(engine::Vector3 targetPos, engine::Vector3 fromPos);
    /// The angle brought into [min, max] allowing for one turn of 360, else the nearer bound along
    /// the circle (max on a tie).
    [[nodiscard]] static float ClampAngle(float angle, float min, float max);
    /// A negative angle plus 360 after its remainder, one of 360 or more its remainder: -360 gives 360.
    [[nodiscard]] static float FullAngleTo360(float fullAngle);
    /// (sin a × radius, cos a × radius, 0), a from +y toward +x.
    [[nodiscard]] static engine::Vector3 PointOnArc(float radius, float angle);
    /// start ± the segment's normal (dy, -dx) × width: for a segment along +x the first is below.
    [[nodiscard]] static std::array<engine::Vector3, 2> CalcPerpendicularPoints2D(engine::Vector3 startPoint,
                                                                                 engine::Vector3 endPoint,
                                                                                 float width = 1);
    /// (value - min) / (max - min), unguarded.
    [[nodiscard]] static float NormalizeFloat(float value, float min, float max) { return (value - min) / (max - min); }
    [[nodiscard]] static float AddResist(float baseResist, float addedResist) { return baseResist + addedResist; }
};

}  // namespace game
