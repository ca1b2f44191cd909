/*
 * Turns each haptics call into an entry of one list, so a test can check kinds, strengths and
 * order together, stops included.
 */
#pragma once
#include <vector>

#include "platform/haptics/Haptics.h"

namespace platform::testing {

/// Keeps every request as it was made, whatever the switch says.
class FakeHaptics : public Haptics {
public:
    void Play(HapticType type) override { calls.push_back({HapticCall::Kind::Preset, type}); }
    void PlayTransient(float intensity, float sharpness) override {
        // None fills the type's place so that intensity and sharpness land in the fields after it;
        // the duration is left at its default.
        calls.push_back({HapticCall::Kind::Transient, HapticType::None, intensity, sharpness});
    }
    void PlayContinuous(float intensity, float sharpness, float durationSeconds) override {
        calls.push_back({HapticCall::Kind::Continuous, HapticType::None, intensity, sharpness, durationSeconds});
    }
    void StopContinuous() override { calls.push_back({HapticCall::Kind::StopContinuous}); }
    [[nodiscard]] bool hapticsEnabled() const override { return enabled; }
    void SetHapticsEnabled(bool on) override { enabled = on; }

    std::vector<HapticCall> calls;
    bool enabled = true;
};

}  // namespace platform::testing
