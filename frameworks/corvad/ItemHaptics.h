#pragma once
// The touch feedback of the shelf rooms' objects. Builds other than Final vibrate for a fixed
// time instead of pulsing, so that testers feel every pick and landing on any phone.

namespace game::corvad {

/// Intensity and sharpness 0 to 1; `testSeconds` is the continuous vibration (at full intensity
/// and sharpness) that replaces the pulse outside Final builds.
void PlayItemHaptic(float intensity, float sharpness, float testSeconds);

/// A transient pulse in every build.
void PlayPulse(float intensity, float sharpness);

}  // namespace game::corvad
