#pragma once
// Tweens of a Transform: moves, scales, rotations, jumps, punches, shakes and paths. Each tween's
// target is the transform (so KillTweensOf(transform) finds it, and it ends when the transform's
// object is destroyed). A null transform throws NullReferenceError. Durations are seconds.

#include <cstdint>
#include <span>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class Transform;
}

namespace engine::tween {

// A tween runs whether or not its handle is kept, so the creators are not [[nodiscard]].

/// World position.
Tween Move(Transform* transform, Vector3 end, float seconds);
Tween MoveX(Transform* transform, float x, float seconds);
Tween MoveY(Transform* transform, float y, float seconds);
Tween MoveZ(Transform* transform, float z, float seconds);
Tween LocalMove(Transform* transform, Vector3 end, float seconds);
Tween LocalMoveX(Transform* transform, float x, float seconds);
Tween LocalMoveY(Transform* transform, float y, float seconds);
Tween LocalMoveZ(Transform* transform, float z, float seconds);

/// Local scale.
Tween Scale(Transform* transform, Vector3 end, float seconds);
/// The same scale on all three axes.
Tween Scale(Transform* transform, float end, float seconds);
Tween ScaleX(Transform* transform, float x, float seconds);
Tween ScaleY(Transform* transform, float y, float seconds);
Tween ScaleZ(Transform* transform, float z, float seconds);

/// World rotation to Euler degrees.
Tween Rotate(Transform* transform, Vector3 eulerDegrees, float seconds,
             RotateMode mode = RotateMode::Fast);
/// World rotation, the shortest way.
Tween Rotate(Transform* transform, Quaternion end, float seconds);
Tween LocalRotate(Transform* transform, Vector3 eulerDegrees, float seconds,
                  RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* transform, Quaternion end, float seconds);

/// World position to `end` in `jumps` hops of `height` world units above the straight way.
Tween Jump(Transform* transform, Vector3 end, float height, int32_t jumps, float seconds);
Tween LocalJump(Transform* transform, Vector3 end, float height, int32_t jumps, float seconds);

/// Local position pushed towards `punch` and back in `vibrato` decaying oscillations; elasticity
/// (0..1) scales the swings behind the rest; snapping rounds to whole units. Ends at the rest.
Tween PunchPosition(Transform* transform, Vector3 punch, float seconds, int32_t vibrato = 10,
                    float elasticity = 1.0f, bool snapping = false);
Tween PunchScale(Transform* transform, Vector3 punch, float seconds, int32_t vibrato = 10,
                 float elasticity = 1.0f);
/// Local rotation, punch in Euler degrees.
Tween PunchRotation(Transform* transform, Vector3 punchDegrees, float seconds, int32_t vibrato = 10,
                    float elasticity = 1.0f);

/// Local position shaken through `vibrato` random offsets within `strength` per axis, each
/// turned by up to `randomness` degrees (0..180) from swinging straight back; fadeOut shrinks
/// them to nothing; snapping rounds to whole units. Ends at the rest. Draws from Random.
Tween ShakePosition(Transform* transform, float seconds, Vector3 strength, int32_t vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                    ShakeRandomness mode = ShakeRandomness::Full);
/// The same strength on x and y.
Tween ShakePosition(Transform* transform, float seconds, float strength = 1.0f,
                    int32_t vibrato = 10, float randomness = 90.0f, bool snapping = false,
                    bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
Tween ShakeScale(Transform* transform, float seconds, Vector3 strength, int32_t vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true,
                 ShakeRandomness mode = ShakeRandomness::Full);
/// The same strength on x and y.
Tween ShakeScale(Transform* transform, float seconds, float strength = 1.0f, int32_t vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true,
                 ShakeRandomness mode = ShakeRandomness::Full);
/// Local rotation, strength in Euler degrees.
Tween ShakeRotation(Transform* transform, float seconds, Vector3 strength, int32_t vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true,
                    ShakeRandomness mode = ShakeRandomness::Full);
/// About z only (the view axis of 2D scenes).
Tween ShakeRotation(Transform* transform, float seconds, float strength = 90.0f,
                    int32_t vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
                    ShakeRandomness mode = ShakeRandomness::Full);

/// World position along a Catmull-Rom curve from the present position through `points`, at
/// constant speed; `resolution` is the number of samples per segment that measure its length.
Tween Path(Transform* transform, std::span<const Vector3> points, float seconds,
           PathMode mode = PathMode::Full3D, int32_t resolution = 10);
Tween LocalPath(Transform* transform, std::span<const Vector3> points, float seconds,
                PathMode mode = PathMode::Full3D, int32_t resolution = 10);

}  // namespace engine::tween
