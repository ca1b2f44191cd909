#pragma once
// Frame time, scaled and unscaled. Scaled time stops at time scale 0; unscaled time does not.
// Under the simulated clock "real time" is unscaled simulated time.

#include <cstdint>

namespace engine {

class Time {
public:
    /// Scaled seconds of this frame: the frame's time, at most maximumDeltaTime, times the time
    /// scale; inside a fixed step, fixedDeltaTime.
    [[nodiscard]] static float deltaTime() { return static_cast<float>(s.deltaTime); }
    [[nodiscard]] static float unscaledDeltaTime() { return static_cast<float>(s.unscaledDeltaTime); }
    /// Scaled seconds since the App started; inside a fixed step, fixedTime.
    [[nodiscard]] static float time() { return static_cast<float>(s.time); }
    [[nodiscard]] static double timeAsDouble() { return s.time; }
    [[nodiscard]] static float unscaledTime() { return static_cast<float>(s.unscaledTime); }
    [[nodiscard]] static double unscaledTimeAsDouble() { return s.unscaledTime; }
    [[nodiscard]] static float realtimeSinceStartup() { return static_cast<float>(s.unscaledTime); }
    [[nodiscard]] static double realtimeSinceStartupAsDouble() { return s.unscaledTime; }
    [[nodiscard]] static float timeScale() { return s.timeScale; }
    /// 0 stops scaled time (full-screen ads do this); negative values are treated as 0.
    static void SetTimeScale(float scale) { s.timeScale = scale < 0 ? 0 : scale; }
    [[nodiscard]] static int32_t frameCount() { return s.frameCount; }
    /// Scaled seconds per fixed step (0.02 unless changed).
    [[nodiscard]] static float fixedDeltaTime() { return s.fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds) { s.fixedDeltaTime = seconds; }
    [[nodiscard]] static float fixedTime() { return static_cast<float>(s.fixedTime); }
    /// Upper bound (seconds, 1/3 by default) of one frame's time before scaling: deltaTime and
    /// the fixed steps never take more, so a slow frame cannot spiral. Unscaled time is not capped.
    [[nodiscard]] static float maximumDeltaTime() { return s.maximumDeltaTime; }

private:
    friend class App;
    friend class FrameClock;
    struct State {
        double deltaTime = 0;
        double unscaledDeltaTime = 0;
        double time = 0;
        double unscaledTime = 0;
        double fixedTime = 0;
        float timeScale = 1;
        float fixedDeltaTime = 0.02f;
        float maximumDeltaTime = 1.f / 3.f;
        int32_t frameCount = 0;
    };
    static State s;
    static void Reset() { s = State{}; }
};

}  // namespace engine
