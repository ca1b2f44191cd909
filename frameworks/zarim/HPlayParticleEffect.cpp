/*
 * Moves one particle system to a given point and plays it, or just moves when none was found.
 */
#include "frameworks/zarim/HPlayParticleEffect.h"

#include "engine/object/GameObject.h"

namespace game {

void HPlayParticleEffect::Awake() { effect = gameObject()->GetComponent<engine::ParticleSystem>(); }

void HPlayParticleEffect::PlayEffect(float x, float y) {
    Tf()->SetPosition({x, y, 0});
    if (effect) effect->Play();
}

}  // namespace game
