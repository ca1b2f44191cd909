/*
 * Each call resolves the effect reference once and does nothing when that yields no effect.
 * Otherwise it sets the transform before starting the effect, so the first particles already come
 * from the new place. Position and rotation are world values, while the scale is local. The group
 * calls go through the single-effect ones, so a missing entry is skipped without ending the loop.
 */
#include "toolkit/extension/ParticleSystemExtension.h"

#include "engine/object/Transform.h"

namespace game::ParticleSystemExtension {
namespace {

engine::Quaternion Facing(engine::Vector2 lookDirection) {
    return engine::Quaternion::LookRotation(engine::Vector3::forward(),
                                            {lookDirection.x, lookDirection.y, 0});
}

}  // namespace

void PlayIfExisted(const EffectRef& particleSystem) {
    if (engine::ParticleSystem* effect = particleSystem.get()) effect->Play();
}

void PlayIfExisted(const EffectRef& particleSystem, engine::Vector3 position) {
    engine::ParticleSystem* effect = particleSystem.get();
    if (!effect) return;
    effect->transform()->SetPosition(position);
    effect->Play();
}

void PlayIfExisted(const EffectRef& particleSystem, engine::Vector3 position,
                   engine::Vector2 lookDirection) {
    engine::ParticleSystem* effect = particleSystem.get();
    if (!effect) return;
    effect->transform()->SetPositionAndRotation(position, Facing(lookDirection));
    effect->Play();
}

// The scale stays on the transform afterwards: a later call through an overload without a scale
// plays the effect at the size set here.
void PlayIfExisted(const EffectRef& particleSystem, engine::Vector3 position, float scale) {
    engine::ParticleSystem* effect = particleSystem.get();
    if (!effect) return;
    effect->transform()->SetPosition(position);
    effect->transform()->SetLocalScale({scale, scale, scale});
    effect->Play();
}

void PlayIfExisted(const EffectRef& particleSystem, engine::Vector3 position,
                   engine::Vector2 lookDirection, float scale) {
    // Facing returns a quaternion, which selects the rotation overload below and not this one
    // again.
    PlayIfExisted(particleSystem, position, Facing(lookDirection), scale);
}

void PlayIfExisted(const EffectRef& particleSystem, engine::Vector3 position,
                   engine::Quaternion rotation, float scale) {
    engine::ParticleSystem* effect = particleSystem.get();
    if (!effect) return;
    effect->transform()->SetPositionAndRotation(position, rotation);
    effect->transform()->SetLocalScale({scale, scale, scale});
    effect->Play();
}

void StopIfExisted(const EffectRef& particleSystem) {
    if (engine::ParticleSystem* effect = particleSystem.get()) effect->Stop();
}

void PlayParticlesGroup(std::span<const EffectRef> particleSystemGroup) {
    // The test compares i before lowering it, so three entries are visited as 2, 1, 0 and an empty
    // span ends at once without the unsigned index wrapping.
    for (size_t i = particleSystemGroup.size(); i-- > 0;) PlayIfExisted(particleSystemGroup[i]);
}

void StopParticlesGroup(std::span<const EffectRef> particleSystemGroup) {
    for (size_t i = particleSystemGroup.size(); i-- > 0;) StopIfExisted(particleSystemGroup[i]);
}

}  // namespace game::ParticleSystemExtension
