/*
 * Turns each transform shortcut into a TweenDef and hands it to TweenManager::Create. The public
 * functions choose a channel (world or local position, world or local rotation, local scale) and
 * fill in fixed arguments; the helpers in the unnamed namespace choose the tween kind and set the
 * fields it needs, starting from Def. Some fields change meaning with the kind: end is a
 * destination for moves and jumps but an amplitude for punches and shakes, and count holds hops
 * for the one and vibrato for the others. Nothing is kept here between calls.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Errors.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace {

using detail::TransformChannel;
using detail::TweenDef;
using detail::TweenKind;

// Common start of every helper. The null check runs before a helper reaches
// TweenManager::Current(), so a failing call creates no tween. Fields set neither here nor by the
// helper keep TweenDef's defaults.
TweenDef Def(Transform* transform, TweenKind kind, TransformChannel channel, float seconds) {
    if (!transform) throw NullReferenceError("a tween was asked of a null transform");
    TweenDef def;
    def.kind = kind;
    def.channel = channel;
    def.target = transform;
    def.duration = seconds;
    return def;
}

Tween Vector(Transform* transform, TransformChannel channel, Vector3 end, float seconds) {
    TweenDef def = Def(transform, TweenKind::Vector, channel, seconds);
    def.end = end;
    // Tween::From is checked against dims: 3 admits a Vector3, while a float, Vector2 or Color
    // throws.
    def.dims = 3;
    return TweenManager::Current().Create(def);
}

// axis must be 0, 1 or 2. The value goes into end at its own index and the axes mask gets the
// matching bit: MoveY(t, 5, 1) passes axis 1, so end[1] is 5 and axes is 1 << 1 = 2.
Tween Axis(Transform* transform, TransformChannel channel, int axis, float value, float seconds) {
    TweenDef def = Def(transform, TweenKind::Vector, channel, seconds);
    def.end[axis] = value;
    def.axes = static_cast<uint8_t>(1 << axis);
    // One animated number, so From takes a float here and rejects a Vector3.
    def.dims = 1;
    return TweenManager::Current().Create(def);
}

// end carries either a quaternion's x, y, z, w or Euler degrees in its first three components;
// isQuaternion must say which, as the numbers alone do not.
Tween Rotation(Transform* transform, TransformChannel channel, Vector4 end, bool isQuaternion,
               RotateMode mode, float seconds) {
    TweenDef def = Def(transform, TweenKind::Rotation, channel, seconds);
    def.end = end;
    def.endIsQuaternion = isQuaternion;
    def.rotateMode = mode;
    // Stays 3 for a quaternion end too, so From takes a Vector3 in both cases.
    def.dims = 3;
    return TweenManager::Current().Create(def);
}

// end is the landing point after the last hop, and count carries the number of hops.
Tween JumpTo(Transform* transform, TransformChannel channel, Vector3 end, float height,
             int32_t jumps, float seconds) {
    TweenDef def = Def(transform, TweenKind::Jump, channel, seconds);
    def.end = end;
    def.height = height;
    def.count = jumps;
    return TweenManager::Current().Create(def);
}

// end holds the push, an offset from the rest and not a place to arrive at; count holds the
// vibrato.
Tween Punch(Transform* transform, TransformChannel channel, Vector3 punch, float seconds,
            int32_t vibrato, float elasticity, bool snapping) {
    TweenDef def = Def(transform, TweenKind::Punch, channel, seconds);
    def.end = punch;
    def.count = vibrato;
    def.elasticity = elasticity;
    def.snapping = snapping;
    return TweenManager::Current().Create(def);
}

// end holds the greatest offset per axis, so a zero component leaves that axis without strength.
Tween Shake(Transform* transform, TransformChannel channel, float seconds, Vector3 strength,
            int32_t vibrato, float randomness, bool snapping, bool fadeOut, ShakeRandomness mode) {
    TweenDef def = Def(transform, TweenKind::Shake, channel, seconds);
    def.end = strength;
    def.count = vibrato;
    def.randomness = randomness;
    def.snapping = snapping;
    def.fadeOut = fadeOut;
    def.randomnessMode = mode;
    return TweenManager::Current().Create(def);
}

// Sets no end value, since the points alone describe the route. The span does not own them, so the
// caller's storage must be alive at least for this call.
Tween PathThrough(Transform* transform, TransformChannel channel, std::span<const Vector3> points,
                  float seconds, PathMode mode, int32_t resolution) {
    TweenDef def = Def(transform, TweenKind::Path, channel, seconds);
    def.points = points;
    def.pathMode = mode;
    def.resolution = resolution;
    return TweenManager::Current().Create(def);
}

}  // namespace

Tween Move(Transform* transform, Vector3 end, float seconds) {
    return Vector(transform, TransformChannel::Position, end, seconds);
}
// Goes through Axis with index 0, so From on the returned tween takes a float, unlike From after
// Move.
Tween MoveX(Transform* transform, float x, float seconds) {
    return Axis(transform, TransformChannel::Position, 0, x, seconds);
}
Tween MoveY(Transform* transform, float y, float seconds) {
    return Axis(transform, TransformChannel::Position, 1, y, seconds);
}
Tween MoveZ(Transform* transform, float z, float seconds) {
    return Axis(transform, TransformChannel::Position, 2, z, seconds);
}
Tween LocalMove(Transform* transform, Vector3 end, float seconds) {
    return Vector(transform, TransformChannel::LocalPosition, end, seconds);
}
Tween LocalMoveX(Transform* transform, float x, float seconds) {
    return Axis(transform, TransformChannel::LocalPosition, 0, x, seconds);
}
Tween LocalMoveY(Transform* transform, float y, float seconds) {
    return Axis(transform, TransformChannel::LocalPosition, 1, y, seconds);
}
Tween LocalMoveZ(Transform* transform, float z, float seconds) {
    return Axis(transform, TransformChannel::LocalPosition, 2, z, seconds);
}

Tween Scale(Transform* transform, Vector3 end, float seconds) {
    return Vector(transform, TransformChannel::LocalScale, end, seconds);
}
// Still a three-component tween: an end of 1.5 becomes (1.5, 1.5, 1.5), and a start value must be
// given as From(Vector3). From(float) throws, although the end was a float.
Tween Scale(Transform* transform, float end, float seconds) {
    return Vector(transform, TransformChannel::LocalScale, {end, end, end}, seconds);
}
Tween ScaleX(Transform* transform, float x, float seconds) {
    return Axis(transform, TransformChannel::LocalScale, 0, x, seconds);
}
Tween ScaleY(Transform* transform, float y, float seconds) {
    return Axis(transform, TransformChannel::LocalScale, 1, y, seconds);
}
Tween ScaleZ(Transform* transform, float z, float seconds) {
    return Axis(transform, TransformChannel::LocalScale, 2, z, seconds);
}

// The angles are passed on as degrees, marked as not a quaternion, together with the caller's
// mode.
Tween Rotate(Transform* transform, Vector3 eulerDegrees, float seconds, RotateMode mode) {
    return Rotation(transform, TransformChannel::Rotation, eulerDegrees, false, mode, seconds);
}
// The components are copied in the order x, y, z, w. This overload offers no mode and passes
// RotateMode::Fast.
Tween Rotate(Transform* transform, Quaternion end, float seconds) {
    return Rotation(transform, TransformChannel::Rotation, {end.x, end.y, end.z, end.w}, true,
                    RotateMode::Fast, seconds);
}
Tween LocalRotate(Transform* transform, Vector3 eulerDegrees, float seconds, RotateMode mode) {
    return Rotation(transform, TransformChannel::LocalRotation, eulerDegrees, false, mode, seconds);
}
Tween LocalRotate(Transform* transform, Quaternion end, float seconds) {
    return Rotation(transform, TransformChannel::LocalRotation, {end.x, end.y, end.z, end.w}, true,
                    RotateMode::Fast, seconds);
}

// Differs from LocalJump in the channel alone: here end is a world position, there a position
// relative to the parent.
Tween Jump(Transform* transform, Vector3 end, float height, int32_t jumps, float seconds) {
    return JumpTo(transform, TransformChannel::Position, end, height, jumps, seconds);
}
Tween LocalJump(Transform* transform, Vector3 end, float height, int32_t jumps, float seconds) {
    return JumpTo(transform, TransformChannel::LocalPosition, end, height, jumps, seconds);
}

// Works on the local position, so the punch is measured in the parent's space and turns with a
// rotated parent.
Tween PunchPosition(Transform* transform, Vector3 punch, float seconds, int32_t vibrato,
                    float elasticity, bool snapping) {
    return Punch(transform, TransformChannel::LocalPosition, punch, seconds, vibrato, elasticity,
                 snapping);
}
// Offers no snapping and passes false: rounding to whole units would lose a fractional punch such
// as 0.2.
Tween PunchScale(Transform* transform, Vector3 punch, float seconds, int32_t vibrato,
                 float elasticity) {
    return Punch(transform, TransformChannel::LocalScale, punch, seconds, vibrato, elasticity,
                 false);
}
// The degrees travel in the same end field as a position punch; the LocalRotation channel tells
// the two apart.
Tween PunchRotation(Transform* transform, Vector3 punchDegrees, float seconds, int32_t vibrato,
                    float elasticity) {
    return Punch(transform, TransformChannel::LocalRotation, punchDegrees, seconds, vibrato,
                 elasticity, false);
}

Tween ShakePosition(Transform* transform, float seconds, Vector3 strength, int32_t vibrato,
                    float randomness, bool snapping, bool fadeOut, ShakeRandomness mode) {
    return Shake(transform, TransformChannel::LocalPosition, seconds, strength, vibrato, randomness,
                 snapping, fadeOut, mode);
}
// The braced triple can only match the Vector3 overload, so this forwards to it and does not call
// itself. A strength of 2 becomes (2, 2, 0), which keeps the shake off the z axis.
Tween ShakePosition(Transform* transform, float seconds, float strength, int32_t vibrato,
                    float randomness, bool snapping, bool fadeOut, ShakeRandomness mode) {
    return ShakePosition(transform, seconds, {strength, strength, 0.0f}, vibrato, randomness,
                         snapping, fadeOut, mode);
}
// Snapping is fixed to false, as in PunchScale.
Tween ShakeScale(Transform* transform, float seconds, Vector3 strength, int32_t vibrato,
                 float randomness, bool fadeOut, ShakeRandomness mode) {
    return Shake(transform, TransformChannel::LocalScale, seconds, strength, vibrato, randomness,
                 false, fadeOut, mode);
}
// Only x and y are shaken: a strength of 0.5 becomes (0.5, 0.5, 0), unlike the float overload of
// Scale, which fills all three axes.
Tween ShakeScale(Transform* transform, float seconds, float strength, int32_t vibrato,
                 float randomness, bool fadeOut, ShakeRandomness mode) {
    return ShakeScale(transform, seconds, {strength, strength, 0.0f}, vibrato, randomness, fadeOut,
                      mode);
}
Tween ShakeRotation(Transform* transform, float seconds, Vector3 strength, int32_t vibrato,
                    float randomness, bool fadeOut, ShakeRandomness mode) {
    return Shake(transform, TransformChannel::LocalRotation, seconds, strength, vibrato, randomness,
                 false, fadeOut, mode);
}
// The single strength goes to z and not to x and y as in the other float overloads: 90 becomes (0,
// 0, 90).
Tween ShakeRotation(Transform* transform, float seconds, float strength, int32_t vibrato,
                    float randomness, bool fadeOut, ShakeRandomness mode) {
    return ShakeRotation(transform, seconds, {0.0f, 0.0f, strength}, vibrato, randomness, fadeOut,
                         mode);
}

Tween Path(Transform* transform, std::span<const Vector3> points, float seconds, PathMode mode,
           int32_t resolution) {
    return PathThrough(transform, TransformChannel::Position, points, seconds, mode, resolution);
}
// The points are local positions here, so the route moves along with the parent.
Tween LocalPath(Transform* transform, std::span<const Vector3> points, float seconds, PathMode mode,
                int32_t resolution) {
    return PathThrough(transform, TransformChannel::LocalPosition, points, seconds, mode,
                       resolution);
}

}  // namespace engine::tween
