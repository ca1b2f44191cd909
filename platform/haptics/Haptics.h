#pragma once
// Haptic feedback: preset patterns, a transient pulse, a continuous vibration, and the player's
// global switch.

#include <cstdint>

namespace platform {

/// In the toolkit's order.
enum class HapticType : uint8_t {
    Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact, None
};

/// The member's name ("LightImpact").
[[nodiscard]] const char* ToString(HapticType type);

class Haptics {
public:
    virtual ~Haptics() = default;
    /// None plays nothing.
    virtual void Play(HapticType type) = 0;
    /// Intensity and sharpness in [0, 1]; values outside are clamped.
    virtual void PlayTransient(float intensity, float sharpness) = 0;
    /// Intensity and sharpness in [0, 1] (clamped); duration in seconds.
    virtual void PlayContinuous(float intensity, float sharpness, float durationSeconds) = 0;
    /// Cuts a continuous vibration short; nothing when none runs.
    virtual void StopContinuous() = 0;
    /// While off, nothing plays. On at start.
    [[nodiscard]] virtual bool hapticsEnabled() const = 0;
    virtual void SetHapticsEnabled(bool enabled) = 0;
};

/// One haptic request as the recorders keep it.
struct HapticCall {
    enum class Kind : uint8_t { Preset, Transient, Continuous, StopContinuous };
    Kind kind = Kind::Preset;
    HapticType type = HapticType::None;
    float intensity = 0;
    float sharpness = 0;
    float durationSeconds = 0;
    friend bool operator==(const HapticCall&, const HapticCall&) = default;
};

}  // namespace platform
