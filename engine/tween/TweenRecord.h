#pragma once
// The pooled state behind tween handles, shared by the parts of the tween library; game code
// has no use for it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector4.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine::detail {

enum class TweenKind : uint8_t { Value, Vector, Rotation, Jump, Punch, Shake, Path, Sequence };

/// The transform property a transform tween animates.
enum class TransformChannel : uint8_t {
    None,
    Position,
    LocalPosition,
    LocalScale,
    Rotation,
    LocalRotation
};

inline constexpr uint32_t kNoSlot = UINT32_MAX;

/// Tweens end within this many seconds of their time, as the routines' waits do, so that frame
/// times that sum a hair short of a duration do not cost a frame.
inline constexpr double kTimeEpsilon = 1e-5;

struct TweenOutcome;  // Tween.h

/// What a creator asks for; the manager copies it into a pooled record.
struct TweenDef {
    TweenKind kind = TweenKind::Value;
    TransformChannel channel = TransformChannel::None;
    Object* target = nullptr;
    float duration = 0;
    /// End value; rotation: Euler degrees (or a quaternion); punch and shake: the strength.
    Vector4 end;
    uint8_t axes = 0b111;  ///< Vector kind: the axes it moves (x 1, y 2, z 4)
    uint8_t dims = 0;      ///< components a From() value must have; 0: From() is not allowed
    bool endIsQuaternion = false;
    RotateMode rotateMode = RotateMode::Fast;
    float height = 0;       ///< jump height, world units
    int32_t count = 0;      ///< jumps, or the vibrato of a punch or shake
    float elasticity = 1;   ///< punch, 0..1
    float randomness = 90;  ///< shake, degrees
    bool snapping = false;  ///< punch and shake of positions: whole units
    bool fadeOut = true;    ///< shake
    ShakeRandomness randomnessMode = ShakeRandomness::Full;
    PathMode pathMode = PathMode::Full3D;
    int32_t resolution = 10;          ///< path samples per segment
    std::span<const Vector3> points;  ///< path waypoints after the start point
    std::function<Vector4()> get;
    std::function<void(const Vector4&)> set;
};

/// Bits of TweenRecord::callbacks: which callbacks are set, so the update skips the rest.
enum TweenCallbackBit : uint8_t {
    kOnStart = 1,
    kOnUpdate = 2,
    kOnStepComplete = 4,
    kOnComplete = 8,
    kOnKill = 16,
};

/// The per-frame part of a tween.
struct TweenRecord {
    uint32_t generation = 0;    ///< equal to its live handles' generation; changes when it ends
    uint32_t parent = kNoSlot;  ///< the owning sequence
    int32_t createdFrame = 0;
    int32_t loops = 1;  ///< -1 endless
    int32_t completedLoops = 0;
    uint32_t restarts = 0;
    float delay = 0;
    float duration = 0;
    /// Seconds on the playhead, delay included; a sequence's member starts at -1 (never shown).
    double elapsed = 0;
    Ref<Object> target;
    Vector4 start, end, from;
    TweenKind kind = TweenKind::Value;
    TransformChannel channel = TransformChannel::None;
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    ShakeRandomness randomnessMode = ShakeRandomness::Full;
    PathMode pathMode = PathMode::Full3D;
    uint8_t axes = 0b111;
    uint8_t dims = 0;
    uint8_t callbacks = 0;
    bool alive = false;
    bool playing = true;
    bool started = false;
    bool completing = false;  ///< inside its completion, so a Kill there still counts as completed
    bool unscaled = false;
    bool relative = false;
    bool hasTarget = false;
    bool useCurve = false;
    bool hasFrom = false;
    bool completeFired = false;  ///< a sequence's child: OnComplete ran for this pass
    bool endIsQuaternion = false;
    bool snapping = false;
    bool fadeOut = true;
    float height = 0;
    float elasticity = 1;
    float randomness = 90;
    int32_t count = 0;
    int32_t resolution = 10;
};

/// A step member of a sequence: a child tween, or a callback when child is kNoSlot.
struct SequenceEntry {
    double start = 0;   ///< seconds into the sequence
    double length = 0;  ///< the child's delay plus all its loops
    uint32_t child = kNoSlot;
    Action<> callback;
};

/// The part of a tween that the update reads only when the record says so.
struct TweenExtras {
    Action<> onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::optional<AnimationCurve> curve;
    std::function<Vector4()> get;
    std::function<void(const Vector4&)> set;
    std::vector<Vector3> points;  ///< path control points, or shake waypoints
    std::vector<float> lengths;   ///< path: arc length at every sample
    /// Sequence: its steps sorted by start, where its children were last shown, where Join puts
    /// the next child.
    std::vector<SequenceEntry> entries;
    double position = -1;  ///< -1: before its start in this loop
    int32_t shownLoop = 0;
    double lastStart = 0;
    std::string id;
    std::shared_ptr<TweenOutcome> outcome;  ///< made when someone awaits it
    /// Kept after the slot is freed, for a handle awaited after its tween ended.
    uint32_t endedGeneration = 0;
    bool endedCompleted = false;
};

/// Start values and per-frame values of every kind but sequences (TweenValues.cpp).
void StartValues(TweenRecord& record, TweenExtras& extras);
/// Shows the value `share` of the way through loop `loop` (share 0 and 1 land exactly).
void ApplyValues(TweenRecord& record, TweenExtras& extras, int32_t loop, float share);

}  // namespace engine::detail
