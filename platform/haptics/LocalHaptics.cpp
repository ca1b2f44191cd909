/*
 * Records haptic requests in played_ instead of vibrating, and keeps the unscaled end time of the
 * continuous vibration so that StopContinuous can tell whether one is still running.
 */
#include "platform/haptics/LocalHaptics.h"

#include <algorithm>

#include "engine/app/Time.h"

namespace platform {
namespace {
float Unit(float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; }  // NaN counts as 0
}  // namespace

// The newest kPlayedCapacity calls are always kept: with a capacity of 100, the list grows to 200,
// and the next call drops the oldest 100 and leaves 101.
void LocalHaptics::Record(HapticCall call) {
    // Dropping the older half at twice the capacity keeps the cost per call constant.
    if (played_.size() >= 2 * kPlayedCapacity)
        played_.erase(played_.begin(), played_.begin() + static_cast<std::ptrdiff_t>(kPlayedCapacity));
    played_.push_back(call);
}

void LocalHaptics::Play(HapticType type) {
    if (!enabled_ || type == HapticType::None) return;
    Record({HapticCall::Kind::Preset, type});
}

void LocalHaptics::PlayTransient(float intensity, float sharpness) {
    if (!enabled_) return;
    Record({HapticCall::Kind::Transient, HapticType::None, Unit(intensity), Unit(sharpness)});
}

void LocalHaptics::PlayContinuous(float intensity, float sharpness, float durationSeconds) {
    // Written as !(x > 0) so that a NaN duration is refused along with zero and negative ones.
    if (!enabled_ || !(durationSeconds > 0)) return;
    Record({HapticCall::Kind::Continuous, HapticType::None, Unit(intensity), Unit(sharpness), durationSeconds});
    // A new vibration replaces the earlier end: 2 s started at 10 ends at 12, and 0.5 s started at
    // 11 moves that to 11.5.
    continuousEnd_ = engine::Time::unscaledTimeAsDouble() + durationSeconds;
}

void LocalHaptics::StopContinuous() {
    if (engine::Time::unscaledTimeAsDouble() >= continuousEnd_) return;
    // Cleared so that a second stop returns early and records nothing.
    continuousEnd_ = 0;
    Record({HapticCall::Kind::StopContinuous});
}

}  // namespace platform
