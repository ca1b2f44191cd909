#pragma once
// A sound whose volume follows the speed of the finger over an area: each frame the volume eases
// the share lerpVolume of the way to volumeMapCurve(speed · speedMultiplier), and drops to 0 at
// once while the game is paused.

#include "engine/audio/AudioSource.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace game {

class AdjustVolumeByTouchSpeed : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    /// Test the area in viewport units (0..1 over the screen) instead of world units.
    bool useViewportSpace = false;
    /// Where the finger must be for its speed to count; left and bottom edges included.
    engine::Rect affectArea{0, 0, 1, 1};
    float speedMultiplier = 0.001f;
    /// Screen pixels.
    engine::Vector2 previousMousePosition;
    /// Screen widths per second measured in the last frame.
    float totalSpeed = 0;
    /// Volume by scaled speed.
    engine::AnimationCurve volumeMapCurve;
    /// Share of the way to the target volume covered each frame, 0..1.
    float lerpVolume = 0.1f;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
