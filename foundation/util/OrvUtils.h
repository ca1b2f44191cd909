#pragma once
// The general helper library's utility class: a hidden component (on "[OrvUtils]", not kept
// across scene loads) that plays effects at queues of positions, and the static utilities of its
// families (formatting, colours, angles, chances, scenes, fields, geometry).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "foundation/util/OrvAngleUtils.h"
#include "foundation/util/OrvChanceUtils.h"
#include "foundation/util/OrvColorUtils.h"
#include "foundation/util/OrvContainers.h"
#include "foundation/util/OrvFormatUtils.h"
#include "foundation/util/OrvGeometryUtils.h"
#include "foundation/util/OrvReflectionUtils.h"
#include "foundation/util/OrvSceneUtils.h"

namespace game {

class OrvUtils : public engine::Behaviour,
                 public OrvFormatUtils,
                 public OrvColorUtils,
                 public OrvAngleUtils,
                 public OrvChanceUtils,
                 public OrvSceneUtils,
                 public OrvReflectionUtils,
                 public OrvGeometryUtils {
public:
    /// The hidden instance, made when there is none (also after a scene change).
    [[nodiscard]] static OrvUtils* instance();

    /// Plays the system at each position in turn, one per frame, with its sound if any; a second
    /// call while it runs queues more positions behind the first.
    static void PlayMultiFx(engine::ParticleSystem* ps, const std::vector<OrvPair_Vector3_AudioClip>& positions);

    using PointFound = std::function<void(bool found, engine::Vector2 point)>;
    /// Searches a random point of the circle at least minDistance from distanceCenter on the
    /// coroutine host: up to maxLoopsPerFrame tries a frame, giving up after timeout real seconds.
    static void RandomInCircleMinDistance(engine::Vector2 circleCenter, float radius, engine::Vector2 distanceCenter,
                                          float minDistance, PointFound callback, float timeout = 1,
                                          int maxLoopsPerFrame = 5);
    static engine::Routine CorRandomInCircleMinDistance(engine::Vector2 circleCenter, float radius,
                                                        engine::Vector2 distanceCenter, float minDistance,
                                                        PointFound callback, float timeout = 1, int maxLoopsPerFrame = 5);
    /// GETs the text; onFinish gets it, or nullopt after one log line.
    static engine::Routine DownloadText(std::string url, std::function<void(std::optional<std::string>)> onFinish);
    /// Waits `time` seconds of real time, checked once per frame.
    static engine::Routine WaitForRealSeconds(float time);
    /// Calls onAchieved once continuousFrames frames in a row took at most 1 / desiredFrameRate;
    /// gives up (with a log line) after maxCheckFrames.
    static engine::Coroutine InvokeOnAchievedFrameRate(engine::Behaviour* host, float desiredFrameRate,
                                                       engine::Action<> onAchieved, int continuousFrames,
                                                       int maxCheckFrames = 200, bool skipFirstFrame = true);
    static engine::Coroutine InvokeOnAchievedDeltaTime(engine::Behaviour* host, float desiredDeltaTime,
                                                       engine::Action<> onAchieved, int continuousFrames,
                                                       int maxCheckFrames = 200, bool skipFirstFrame = true);

    /// Scratch slots of PlayMultiFx (main thread only).
    static inline engine::Ref<engine::Transform> mTransform;
    static inline bool mBool = false;

    struct PendingFx {
        engine::Ref<engine::ParticleSystem> system;
        std::vector<OrvPair_Vector3_AudioClip> positions;
    };
    /// Pending positions by the particle system's instance id.
    std::map<int32_t, PendingFx> _multiFxDic;

private:
    engine::Routine EffectRoutine(int32_t key);
    static engine::Routine FrameRateProbe(float desiredDeltaTime, engine::Action<> onAchieved, int continuousFrames,
                                          int maxCheckFrames, bool skipFirstFrame);

    static inline engine::Ref<OrvUtils> _instance;
    static inline engine::StaticReset instanceReset{_instance};
    static inline engine::StaticReset mTransformReset{mTransform};
    static inline engine::StaticReset mBoolReset{mBool};
};

}  // namespace game
