#include "platform/haptics/LocalHaptics.h"

#include <algorithm>

namespace platform {
namespace {
float Unit(float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; }  // NaN counts as 0
}  // namespace

void LocalHaptics::Play(HapticType type) {
    if (!enabled_ || type == HapticType::None) return;
    played_.push_back({HapticCall::Kind::Preset, type});
}

void LocalHaptics::PlayTransient(float intensity, float sharpness) {
    if (!enabled_) return;
    played_.push_back({HapticCall::Kind::Transient, HapticType::None, Unit(intensity), Unit(sharpness)});
}

void LocalHaptics::PlayContinuous(float intensity, float sharpness, float durationSeconds) {
    if (!enabled_ || !(durationSeconds > 0)) return;
    played_.push_back({HapticCall::Kind::Continuous, HapticType::None, Unit(intensity), Unit(sharpness), durationSeconds});
}

}  // namespace platform
