#pragma once
// A small circular jitter of the local position on the game clock: x = anchor x +
// amplitude · cos(t · frequency + randomOffsetX), y = anchor y + amplitude · sin(t · frequency +
// randomOffsetY); z stays. The anchor is read at enable and put back at disable.

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace game {

class LoopAnimVibratePosition : public engine::Behaviour {
public:
    /// Local units.
    float amplitude = 0.1f;
    /// Radians per second.
    float frequency = 1;

    engine::Vector3 initialPosition;
    /// Radians, drawn in 0..2π at every enable.
    float randomOffsetX = 0;
    float randomOffsetY = 0;
    engine::Ref<engine::Transform> cachedTransform;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
