#pragma once
// Frame-rate-normalised interpolation toward a target, and small angle helpers (degrees).

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

class MathExtension {
public:
    MathExtension() = delete;

    /// The reference frame rate: at 50 frames a second a speed of 1 covers the whole gap.
    static constexpr float AVG_FRAME_RATE = 50.0f;

    /// Moves `current` toward target by clamp01(scaled frame time × speed × 50) of the gap.
    static void LerpTo(float& current, float target, float speed);
    static void LerpTo(engine::Vector2& current, engine::Vector2 target, float speed);
    static void LerpTo(engine::Vector3& current, engine::Vector3 target, float speed);
    static void LerpTo(engine::Quaternion& current, engine::Quaternion target, float speed);
    /// The same with the fraction clamp01(speed) per call, whatever the frame time.
    static void LerpToWithUnscaledTime(float& current, float target, float speed);
    static void LerpToWithUnscaledTime(engine::Vector2& current, engine::Vector2 target, float speed);
    static void LerpToWithUnscaledTime(engine::Vector3& current, engine::Vector3 target, float speed);
    static void LerpToWithUnscaledTime(engine::Quaternion& current, engine::Quaternion target, float speed);

    /// (v.y, -v.x).
    [[nodiscard]] static engine::Vector2 GetPerpendicular(engine::Vector2 v);
    /// With d the angle from +y toward +x: 360 - d when v.x >= 0, else 360 + d.
    [[nodiscard]] static float ShortestAngleFromRightVector(engine::Vector2 v);
    /// The angle from +x, counter-clockwise, in [0, 360].
    [[nodiscard]] static float SignedAngleFromRightVector(engine::Vector2 v);
    /// val wrapped into the range by adding its remainder to the range's lower end, then clamped
    /// to [min, max]: 190 gives 10, and 0 gives -180 with the default range.
    [[nodiscard]] static float ModularClamp(float val, float min, float max, float rangemin = -180.f,
                                            float rangemax = 180.f);
};

}  // namespace game
