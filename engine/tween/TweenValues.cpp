// Start values and per-frame values of every tween kind but sequences.

#include <bit>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/Vibration.h"

namespace engine::detail {
namespace {

// The cast is unchecked, so it holds only for kinds whose target is a Transform. StartValues and
// ApplyValues deal with Value tweens, which may target any Object, before they call it.
Transform* TransformOf(const TweenRecord& record) {
    return static_cast<Transform*>(record.target.get());
}

Vector3 ToVector3(const Vector4& v) {
    return {v.x, v.y, v.z};
}
Vector4 ToVector4(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion ToQuaternion(const Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}

// Decides whether a punch or shake keeps its rest as a quaternion or as a vector; StartValues and
// WriteOffset must agree on this.
bool IsRotation(TransformChannel channel) {
    return channel == TransformChannel::Rotation || channel == TransformChannel::LocalRotation;
}

// Rotation channels read as zero here; they go through ReadRotation instead.
Vector3 ReadVector(const Transform& transform, TransformChannel channel) {
    switch (channel) {
        case TransformChannel::Position:
            return transform.position();
        case TransformChannel::LocalPosition:
            return transform.localPosition();
        case TransformChannel::LocalScale:
            return transform.localScale();
        default:
            return Vector3::zero();
    }
}

void WriteVector(Transform& transform, TransformChannel channel, Vector3 value) {
    switch (channel) {
        case TransformChannel::Position:
            transform.SetPosition(value);
            break;
        case TransformChannel::LocalPosition:
            transform.SetLocalPosition(value);
            break;
        case TransformChannel::LocalScale:
            transform.SetLocalScale(value);
            break;
        default:
            break;
    }
}

Quaternion ReadRotation(const Transform& transform, TransformChannel channel) {
    return channel == TransformChannel::Rotation ? transform.rotation() : transform.localRotation();
}

void WriteRotation(Transform& transform, TransformChannel channel, Quaternion value) {
    if (channel == TransformChannel::Rotation)
        transform.SetRotation(value);
    else
        transform.SetLocalRotation(value);
}

// Exact at both ends, so a finished tween holds exactly its end (or start) value.
Vector4 Lerp(const Vector4& a, const Vector4& b, float share) {
    // The share is not clamped, so one below 0 or above 1 runs past the ends.
    if (share == 1.0f) return b;
    if (share == 0.0f) return a;
    return a + (b - a) * share;
}

// The value `share` of the way through loop `loop`: an incremental loop adds the whole change
// once more for every loop before it.
Vector4 LoopValue(const TweenRecord& record, int32_t loop, float share) {
    const Vector4 value = Lerp(record.start, record.end, share);
    if (record.loopType != LoopType::Incremental || loop == 0) return value;
    // With start 2, end 5, loop 2 and share 0.5 this is 3.5 + 3 * 2 = 9.5.
    return value + (record.end - record.start) * static_cast<float>(loop);
}

float JumpHeight(float share, int32_t jumps, float height) {
    // Written as a negated comparison so that NaN also gives 0.
    if (!(share > 0.0f) || share >= 1.0f) return 0.0f;
    // Each hop is a parabola over its share of the way, peaking at `height`.
    const float hop = share * static_cast<float>(std::max(1, jumps));
    // With 2 jumps and a share of 0.25, hop and within are both 0.5, and 4 * 0.5 * 0.5 = 1 gives
    // the full height. At 0.5, hop is 1 and within 0: the landing between the jumps.
    const float within = hop - std::floor(hop);
    return height * 4.0f * within * (1.0f - within);
}

// In the default rounding mode std::rint takes halves to the even neighbour, so 2.5 becomes 2 and
// 3.5 becomes 4.
Vector3 Snap(Vector3 v) {
    return {std::rint(v.x), std::rint(v.y), std::rint(v.z)};
}

void StartVector(TweenRecord& r, const Vector4& current) {
    Vector4 start = current;
    if (r.hasFrom) {
        if (r.dims == 1) {
            // A one-dimensional From value sits in from.x whichever axis it is for; the lowest set
            // bit names that axis, so 0b010 gives 1. At least one axis bit must be set.
            const int axis = std::countr_zero(static_cast<unsigned>(r.axes));
            start[axis] = r.relative ? current[axis] + r.from.x : r.from.x;
        } else {
            start = r.relative ? current + r.from : r.from;
        }
    }
    // Relative ends count from the current value, not from the From value: current 10, From 2 and
    // end 5 give a start of 12 and an end of 15. Axes that are not tweened end where they start,
    // so an incremental loop adds nothing to them.
    for (int axis = 0; axis < 3; ++axis) {
        if (r.axes & (1 << axis))
            r.end[axis] = r.relative ? current[axis] + r.end[axis] : r.end[axis];
        else
            r.end[axis] = start[axis];
    }
    r.start = start;
}

// Leaves Euler angles in start and end for FastBeyond360 and quaternions for Fast. ApplyValues
// reads them back by the same rotateMode, so the mode must not change once the tween has started.
void StartRotation(TweenRecord& r, const Quaternion& current) {
    const Vector3 currentEuler = current.eulerAngles();
    const Vector3 by = ToVector3(r.end);
    if (r.rotateMode == RotateMode::FastBeyond360) {
        const Vector3 endEuler = r.endIsQuaternion ? ToQuaternion(r.end).eulerAngles() : by;
        r.start = r.hasFrom ? (r.relative ? currentEuler + ToVector3(r.from) : ToVector3(r.from))
                            : currentEuler;
        // The angles are not wrapped, which is what allows turns of more than 180 degrees: a
        // relative 360 about z from 30 ends at 390.
        r.end = r.relative ? currentEuler + endEuler : endEuler;
        return;
    }
    const Quaternion start =
        r.hasFrom
            ? Quaternion::Euler(r.relative ? currentEuler + ToVector3(r.from) : ToVector3(r.from))
            : current;
    Quaternion end;
    // As with vectors, a relative end builds on the current rotation even when a From value is
    // given.
    if (r.endIsQuaternion)
        end = r.relative ? ToQuaternion(r.end) * current : ToQuaternion(r.end);
    else
        end = Quaternion::Euler(r.relative ? currentEuler + by : by);
    r.start = ToVector4(start);
    r.end = ToVector4(end);
}

// Turns the given points into the whole path in place. Each call puts one more point in front, so
// it must run only once for a set of points.
void StartPath(TweenRecord& r, TweenExtras& x, Vector3 current) {
    if (r.relative)
        for (Vector3& point : x.points) point += current;
    // Comes after the relative shift, which would otherwise move the starting point as well.
    x.points.insert(x.points.begin(), current);
    if (r.pathMode == PathMode::Planar2D)
        for (Vector3& point : x.points) point.z = current.z;
    // The lengths belong to these exact points, so sampling has to wait until they are shifted,
    // completed and flattened.
    SamplePath(x.points, r.resolution, x.lengths);
    // ApplyValues takes the path itself from the points; start and end give the distance an
    // incremental loop adds.
    r.start = current;
    r.end = x.points.back();
}

Quaternion FastRotation(const TweenRecord& r, int32_t loop, float share) {
    const Quaternion start = ToQuaternion(r.start);
    const Quaternion end = ToQuaternion(r.end);
    // Both ends bypass the interpolation, so they are hit exactly.
    Quaternion q = share == 1.0f   ? end
                   : share == 0.0f ? start
                                   : Quaternion::SlerpUnclamped(start, end, share);
    if (r.loopType == LoopType::Incremental && loop > 0) {
        float angle = 0.0f;
        Vector3 axis;
        (end * Quaternion::Inverse(start)).ToAngleAxis(angle, axis);
        // The turn from start to end is repeated once for each earlier loop. For a tween from 0 to
        // 90 degrees about z, loop 2 at share 0.5 puts 180 on top of 45, giving 225.
        q = Quaternion::AngleAxis(angle * static_cast<float>(loop), axis) * q;
    }
    return q;
}

void WriteOffset(TweenRecord& r, Transform& transform, Vector3 offset) {
    if (IsRotation(r.channel)) {
        const Quaternion rest = ToQuaternion(r.start);
        // A rotation offset is read as Euler angles in degrees. A zero offset writes the rest
        // itself, free of any rounding from the multiplication.
        WriteRotation(transform, r.channel,
                      offset == Vector3::zero() ? rest : rest * Quaternion::Euler(offset));
        return;
    }
    Vector3 value = ToVector3(r.start) + offset;
    // The sum is rounded, not the offset, so the written position lies on whole units even if the
    // rest does not.
    if (r.snapping) value = Snap(value);
    WriteVector(transform, r.channel, value);
}

}  // namespace

// Fixes what the tween runs between, reading the target as it is now. Relative ends are replaced
// by absolute ones in r.end, so a second run on the same record would add the change again.
// ApplyValues relies on this having run.
void StartValues(TweenRecord& r, TweenExtras& x) {
    // A callback earlier in the frame may have destroyed the target.
    if (r.hasTarget && !r.target) return;
    if (r.kind == TweenKind::Value) {
        // Without a getter the current value counts as zero.
        const Vector4 current = x.get ? x.get() : Vector4::zero();
        r.start = r.hasFrom ? (r.relative ? current + r.from : r.from) : current;
        if (r.relative) r.end = current + r.end;
        return;
    }
    Transform* transform = TransformOf(r);
    if (!transform) return;
    switch (r.kind) {
        case TweenKind::Vector:
            StartVector(r, ReadVector(*transform, r.channel));
            break;
        case TweenKind::Rotation:
            StartRotation(r, ReadRotation(*transform, r.channel));
            break;
        case TweenKind::Jump: {
            const Vector4 current = ReadVector(*transform, r.channel);
            r.start = current;
            if (r.relative) r.end = current + r.end;
            break;
        }
        case TweenKind::Punch:
        case TweenKind::Shake: {
            // The end keeps the strength; the start is the rest the offsets are added to.
            r.start = IsRotation(r.channel) ? ToVector4(ReadRotation(*transform, r.channel))
                                            : Vector4(ReadVector(*transform, r.channel));
            // The points are drawn here once, so every frame and loop follows the same shake.
            if (r.kind == TweenKind::Shake)
                MakeShakePoints(ToVector3(r.end), r.count, r.randomness, r.fadeOut,
                                r.randomnessMode, x.points);
            break;
        }
        case TweenKind::Path:
            StartPath(r, x, ReadVector(*transform, r.channel));
            break;
        default:
            break;
    }
}

// Computes the value afresh from start, end, loop and share, so frames may come in any order or be
// skipped. Only incremental loops are treated specially here; a yoyo loop has to arrive as a share
// that already runs backwards.
void ApplyValues(TweenRecord& r, TweenExtras& x, int32_t loop, float share) {
    if (r.hasTarget && !r.target) return;
    if (r.kind == TweenKind::Value) {
        if (x.set) x.set(LoopValue(r, loop, share));
        return;
    }
    Transform* transform = TransformOf(r);
    if (!transform) return;
    switch (r.kind) {
        case TweenKind::Vector: {
            const Vector3 value = ToVector3(LoopValue(r, loop, share));
            // With all three axes tweened, nothing needs to be read back first.
            if (r.axes == 0b111) {
                WriteVector(*transform, r.channel, value);
            } else {
                // One-axis tweens leave the other axes to whoever else moves them.
                Vector3 current = ReadVector(*transform, r.channel);
                for (int axis = 0; axis < 3; ++axis)
                    if (r.axes & (1 << axis)) current[axis] = value[axis];
                WriteVector(*transform, r.channel, current);
            }
            break;
        }
        case TweenKind::Rotation:
            if (r.rotateMode == RotateMode::FastBeyond360) {
                const Vector4 euler = LoopValue(r, loop, share);
                WriteRotation(*transform, r.channel, Quaternion::Euler(ToVector3(euler)));
            } else {
                WriteRotation(*transform, r.channel, FastRotation(r, loop, share));
            }
            break;
        case TweenKind::Jump: {
            Vector3 value = ToVector3(LoopValue(r, loop, share));
            // The hop is added to the straight line from start to end, so y still moves to its own
            // end value while jumping.
            value.y += JumpHeight(share, r.count, r.height);
            WriteVector(*transform, r.channel, value);
            break;
        }
        case TweenKind::Punch:
            // The wave is 0 at both ends, so a punch finishes on its rest. Punches and shakes
            // ignore the loop number: each loop swings about the same rest.
            WriteOffset(r, *transform, ToVector3(r.end) * PunchWave(share, r.count, r.elasticity));
            break;
        case TweenKind::Shake:
            WriteOffset(r, *transform, ShakeOffset(x.points, share));
            break;
        case TweenKind::Path: {
            Vector3 value = PointOnPath(x.points, x.lengths, r.resolution, share);
            // Each earlier loop moves the path by its whole displacement: from x = 0 to x = 4,
            // loop 2 adds 8.
            if (r.loopType == LoopType::Incremental && loop > 0)
                value += (ToVector3(r.end) - ToVector3(r.start)) * static_cast<float>(loop);
            WriteVector(*transform, r.channel, value);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine::detail
