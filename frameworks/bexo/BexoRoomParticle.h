#pragma once
// An effect a Bexo room plays at a point: one particle system, moved to each play.

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "frameworks/bexo/BexoUnit.h"

namespace game {

class BexoRoomParticle : public BexoUnit {
public:
    engine::Ref<engine::ParticleSystem> effect;

    /// Moves the effect to `pos` and plays it; nothing without an effect.
    void PlayEffect(engine::Vector3 pos);
};

}  // namespace game
