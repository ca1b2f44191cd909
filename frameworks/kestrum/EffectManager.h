#pragma once
// The pooled placement effect of the Kestrum rooms: emitters made from one template, taken from
// the pool where an item lands and given back by themselves when their particles stop. Each
// room carries one with its template; one made on first use has none and plays nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/ObjectPool.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "frameworks/kestrum/MonoSingleton.h"

namespace game::kestrum {

class EffectEmitter;

class EffectManager : public MonoSingleton<EffectManager> {
public:
    static constexpr const char* kClassName = "EffectManager";

    /// The emitter template: its root carries an EffectEmitter.
    engine::Prefab _effectEmitterTemplate;
    /// Returning an emitter the pool already holds is refused with an error.
    bool _collectionCheck = true;
    int32_t _defaultCapacity = 10;
    /// The most idle emitters the pool keeps; more are destroyed as they come back.
    int32_t _maxPoolSize = 100;
    /// Not read.
    int32_t _maxInstances = 30;
    /// Emitters out of the pool, in the order they were taken.
    std::vector<engine::Ref<EffectEmitter>> _activeEffectEmitterList;

    /// Takes an emitter, puts it under this object at `position` (world) and plays it; null
    /// without a template.
    EffectEmitter* GetAndPlay(engine::Vector3 position);
    void ReturnToPool(EffectEmitter* emitter);

    [[nodiscard]] const engine::ObjectPool<engine::Ref<EffectEmitter>>* Pool() const {
        return _effectEmitterPool.get();
    }

    void Start() override;

private:
    void MakePool();
    std::unique_ptr<engine::ObjectPool<engine::Ref<EffectEmitter>>> _effectEmitterPool;
};

class EffectEmitter : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> _particleSystem;

    /// Plays the particles and gives the emitter back to the manager's pool once they stop.
    void Play();
    /// Stops the particles and gives the emitter back at once.
    void Stop();

private:
    engine::Routine WaitForEnd();
    engine::Coroutine _waitRoutine;
};

}  // namespace game::kestrum
