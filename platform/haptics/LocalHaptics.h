#pragma once
#include <cstddef>
#include <vector>

#include "platform/haptics/Haptics.h"

namespace platform {

/// This machine has no motor: it keeps what the phone would have played, with the switch
/// applied and the values clamped.
class LocalHaptics : public Haptics {
public:
    void Play(HapticType type) override;
    void PlayTransient(float intensity, float sharpness) override;
    void PlayContinuous(float intensity, float sharpness, float durationSeconds) override;
    /// Recorded only while a continuous vibration played is still running.
    void StopContinuous() override;
    [[nodiscard]] bool hapticsEnabled() const override { return enabled_; }
    void SetHapticsEnabled(bool enabled) override { enabled_ = enabled; }

    /// What was played, oldest first: at least the last kPlayedCapacity calls, so a long
    /// headless run does not grow without end.
    [[nodiscard]] const std::vector<HapticCall>& played() const { return played_; }
    static constexpr size_t kPlayedCapacity = 1000;

private:
    void Record(HapticCall call);
    bool enabled_ = true;
    /// Unscaled seconds at which the last continuous vibration ends.
    double continuousEnd_ = 0;
    std::vector<HapticCall> played_;
};

}  // namespace platform
