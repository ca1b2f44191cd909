#pragma once
// Plays, places and stops particle effects only while they exist: an unset or destroyed effect
// is left alone, and nothing is raised for it.

#include <span>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace game::ParticleSystemExtension {

using EffectRef = engine::Ref<engine::ParticleSystem>;

void PlayIfExisted(const EffectRef& particleSystem);
/// Moves it to the world position first.
void PlayIfExisted(const EffectRef& particleSystem, engine::Vector3 position);
/// Moves it and turns it about the view axis so that its up axis points along lookDirection,
/// forward kept on world forward.
void PlayIfExisted(const EffectRef& particleSystem, engine::Vector3 position,
                   engine::Vector2 lookDirection);
/// Moves it and sets a uniform local scale.
void PlayIfExisted(const EffectRef& particleSystem, engine::Vector3 position, float scale);
void PlayIfExisted(const EffectRef& particleSystem, engine::Vector3 position,
                   engine::Vector2 lookDirection, float scale);
void PlayIfExisted(const EffectRef& particleSystem, engine::Vector3 position,
                   engine::Quaternion rotation, float scale);
void StopIfExisted(const EffectRef& particleSystem);
/// Every existing entry, from the last to the first.
void PlayParticlesGroup(std::span<const EffectRef> particleSystemGroup);
void StopParticlesGroup(std::span<const EffectRef> particleSystemGroup);

}  // namespace game::ParticleSystemExtension
