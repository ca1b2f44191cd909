/*
 * Plays particle effects at queued positions and offers static routines for random points, text
 * downloads, real-time waits and frame-time tests. The effect queues live on a component that
 * instance() makes on demand: PlayMultiFx fills a queue per particle system and EffectRoutine
 * empties it, one position a frame. The other routines keep their state in their own frames and
 * report through callbacks, if they have one. The frame-rate entry points both end in
 * FrameRateProbe, run on a host that the caller supplies.
 */
#include "foundation/util/OrvUtils.h"

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/text/NumberFormat.h"
#include "foundation/util/OrvCoroutineHost.h"
#include "platform/core/Services.h"

namespace game {
namespace {

// The platform client needs a limit; a long one keeps a dead request from holding its routine
// for the rest of the run.
constexpr int kDownloadLimitMs = 60000;

}  // namespace

// The reference tests false once its component is destroyed, so the next call builds a new object.
// Queues belong to the component, so a new one starts with none of the old positions.
OrvUtils* OrvUtils::instance() {
    if (!_instance) {
        auto* go = engine::GameObject::Create("[OrvUtils]");
        _instance = go->AddComponent<OrvUtils>();
    }
    return _instance.get();
}

// Only the call that creates the entry starts a routine. A call with 3 positions followed in the
// same frame by one with 2 for the same system leaves a single routine to work through all five,
// in order.
void OrvUtils::PlayMultiFx(engine::ParticleSystem* ps, const std::vector<OrvPair_Vector3_AudioClip>& positions) {
    if (!ps) return;
    OrvUtils* self = instance();
    const int32_t key = ps->GetInstanceID();
    mBool = false;
    auto it = self->_multiFxDic.find(key);
    if (it == self->_multiFxDic.end()) {
        it = self->_multiFxDic.emplace(key, PendingFx{ps, {}}).first;
        mBool = true;
    }
    // Must come before the routine starts: a routine that finds its queue empty removes the entry
    // and ends.
    it->second.positions.insert(it->second.positions.end(), positions.begin(), positions.end());
    if (mBool) self->StartCoroutine(self->EffectRoutine(key));
}

engine::Routine OrvUtils::EffectRoutine(int32_t key) {
    for (;;) {
        // Looked up afresh after each wait, so no iterator or reference into the map is carried
        // from one frame to the next.
        auto it = _multiFxDic.find(key);
        if (it == _multiFxDic.end()) co_return;
        PendingFx& pending = it->second;
        // A system destroyed between frames also ends the routine, and its remaining positions are
        // dropped.
        if (pending.positions.empty() || !pending.system) {
            _multiFxDic.erase(it);
            co_return;
        }
        const OrvPair_Vector3_AudioClip entry = pending.positions.front();
        mTransform = pending.system->transform();
        mTransform->SetPosition(entry.position);
        pending.system->Play(true);
        if (entry.audio) AudioManager::PlaySFX(entry.audio.get(), 1.f);
        pending.positions.erase(pending.positions.begin());
        // The entry goes in the same frame as its last position, so the next PlayMultiFx call
        // finds none and starts a new routine.
        if (pending.positions.empty()) {
            _multiFxDic.erase(it);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void OrvUtils::RandomInCircleMinDistance(engine::Vector2 circleCenter, float radius, engine::Vector2 distanceCenter,
                                         float minDistance, PointFound callback, float timeout, int maxLoopsPerFrame) {
    OrvCoroutineHost::StartCor(CorRandomInCircleMinDistance(circleCenter, radius, distanceCenter, minDistance,
                                                            std::move(callback), timeout, maxLoopsPerFrame));
}

// Draws points in the whole circle and rejects those too close to distanceCenter, comparing
// squares to avoid a root. With a minDistance of 3, a point 2 away gives 4 against 9 and is
// rejected. If no point of the circle is far enough, the search runs until the timeout.
engine::Routine OrvUtils::CorRandomInCircleMinDistance(engine::Vector2 circleCenter, float radius,
                                                       engine::Vector2 distanceCenter, float minDistance,
                                                       PointFound callback, float timeout, int maxLoopsPerFrame) {
    const float minDistanceSqr = minDistance * minDistance;
    const double deadline = engine::Time::realtimeSinceStartupAsDouble() + timeout;
    for (;;) {
        // Tested once per frame, before that frame's tries, so a search can end slightly after its
        // timeout.
        if (engine::Time::realtimeSinceStartupAsDouble() > deadline) {
            if (callback) callback(false, engine::Vector2::zero());
            co_return;
        }
        for (int i = 0; i < maxLoopsPerFrame; ++i) {
            const engine::Vector2 p = engine::Random::insideUnitCircle() * radius + circleCenter;
            if ((p - distanceCenter).sqrMagnitude() >= minDistanceSqr) {
                if (callback) callback(true, p);
                co_return;
            }
        }
        co_await engine::NextFrame();
    }
}

// The url is taken by value, so the routine still owns it when the request finishes and the log
// line needs it.
engine::Routine OrvUtils::DownloadText(std::string url, std::function<void(std::optional<std::string>)> onFinish) {
    engine::Task<platform::HttpResponse> request = platform::Services::http().HttpGet(url, kDownloadLimitMs);
    co_await request;
    const platform::HttpResponse response = request.GetResult();
    if (response.succeeded()) {
        engine::Log::Info("DownloadText success: " + response.body);
        if (onFinish) onFinish(response.body);
        co_return;
    }
    // Without an error text the status stands in for it: status 404 gives "HTTP/1.1 404", which
    // the test below then logs as a warning rather than an error.
    const std::string error = !response.error.empty() ? response.error : "HTTP/1.1 " + std::to_string(response.status);
    if (error.find("404") != std::string::npos) engine::Log::Warning("DownloadText 404: " + url);
    else engine::Log::Error("DownloadText Error: " + error);
    if (onFinish) onFinish(std::nullopt);
}

// Ends on the first check at or after the end time, so it can overrun by part of a frame. A zero
// or negative time does not wait for a frame.
engine::Routine OrvUtils::WaitForRealSeconds(float time) {
    const double end = engine::Time::realtimeSinceStartupAsDouble() + time;
    while (engine::Time::realtimeSinceStartupAsDouble() < end) co_await engine::NextFrame();
}

// Counts passing checks in a row. With a target of 0.02 and 3 frames, readings of 0.016, 0.030,
// 0.016, 0.018 and 0.020 count 1, 0, 1, 2, 3 and succeed at the fifth.
engine::Routine OrvUtils::FrameRateProbe(float desiredDeltaTime, engine::Action<> onAchieved, int continuousFrames,
                                         int maxCheckFrames, bool skipFirstFrame) {
    if (skipFirstFrame) co_await engine::Seconds(engine::Time::deltaTime() / 2.f);
    const std::string target = FormatFixed(desiredDeltaTime, 5) + " in continuously " + std::to_string(continuousFrames) +
                               " frames";
    engine::Log::Info("Start testing for achieving deltaTime of " + target + ".");
    int achieved = 0;
    for (int i = 0;; ++i) {
        // Tested before the reading is taken, so exactly maxCheckFrames readings are allowed: with
        // 200, i runs from 0 to 199. onAchieved is not called on giving up.
        if (i >= maxCheckFrames) {
            engine::Log::Info("Failed to achieve deltaTime of " + target + ", tested in totally " +
                              std::to_string(maxCheckFrames) + " frames.");
            co_return;
        }
        achieved = desiredDeltaTime >= engine::Time::deltaTime() ? achieved + 1 : 0;
        if (achieved >= continuousFrames) {
            engine::Log::Info("Achieved deltaTime of " + target + ", tested in totally " + std::to_string(i + 1) +
                              " frames.");
            if (onAchieved) onAchieved();
            co_return;
        }
        co_await engine::EndOfFrame();
    }
}

// Turns the rate into the longest frame time allowed: 50 frames a second becomes 0.02 seconds.
engine::Coroutine OrvUtils::InvokeOnAchievedFrameRate(engine::Behaviour* host, float desiredFrameRate,
                                                      engine::Action<> onAchieved, int continuousFrames,
                                                      int maxCheckFrames, bool skipFirstFrame) {
    return InvokeOnAchievedDeltaTime(host, 1.f / desiredFrameRate, std::move(onAchieved), continuousFrames,
                                     maxCheckFrames, skipFirstFrame);
}

// The routine is started on host, which must therefore be a live component.
engine::Coroutine OrvUtils::InvokeOnAchievedDeltaTime(engine::Behaviour* host, float desiredDeltaTime,
                                                      engine::Action<> onAchieved, int continuousFrames,
                                                      int maxCheckFrames, bool skipFirstFrame) {
    return host->StartCoroutine(
        FrameRateProbe(desiredDeltaTime, std::move(onAchieved), continuousFrames, maxCheckFrames, skipFirstFrame));
}

}  // namespace game
