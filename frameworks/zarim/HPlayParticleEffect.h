#pragma once
// The effect played where an item lands: one particle system, moved to each landing.

#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "frameworks/zarim/HUMonoBehavior.h"

namespace game {

class HPlayParticleEffect : public HUMonoBehavior {
public:
    /// The particle system of its own object.
    engine::Ref<engine::ParticleSystem> effect;

    void Awake() override;
    /// Moves the effect to (x, y, 0) and plays it.
    void PlayEffect(float x, float y);
};

}  // namespace game
