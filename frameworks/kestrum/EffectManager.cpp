/*
 * Lends out effect emitters and takes them back. GetAndPlay takes one from the pool, places it and
 * starts it; the emitter's coroutine then waits for its particles and hands it to ReturnToPool,
 * unless Stop does so earlier. The pool is made by whichever of Start, GetAndPlay and ReturnToPool
 * needs it first.
 */
#include "frameworks/kestrum/EffectManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"

namespace game::kestrum {

using EmitterRef = engine::Ref<EffectEmitter>;

void EffectManager::Start() {
    if (!_effectEmitterPool) MakePool();
}

void EffectManager::MakePool() {
    // The four callbacks make, take, return and destroy an emitter, in that order. Taking and
    // returning also keep _activeEffectEmitterList up to date.
    _effectEmitterPool = std::make_unique<engine::ObjectPool<EmitterRef>>(
        [this]() -> EmitterRef {
            auto* emitter = engine::Instantiate<EffectEmitter>(_effectEmitterTemplate);
            if (!emitter) throw std::logic_error("EffectManager: the emitter template makes no EffectEmitter");
            emitter->gameObject()->SetActive(false);
            return emitter;
        },
        [this](EmitterRef& emitter) {
            emitter->gameObject()->SetActive(true);
            _activeEffectEmitterList.push_back(emitter);
        },
        [this](EmitterRef& emitter) {
            if (emitter) emitter->gameObject()->SetActive(false);
            std::erase(_activeEffectEmitterList, emitter);
        },
        [](EmitterRef& emitter) {
            if (emitter) engine::Object::Destroy(emitter->gameObject());
        },
        _collectionCheck, _defaultCapacity, _maxPoolSize);
}

// The result is the caller's only until the particles end; after that the pool can hand the same
// emitter out for another landing.
EffectEmitter* EffectManager::GetAndPlay(engine::Vector3 position) {
    if (!_effectEmitterTemplate) {
        engine::Log::Error("EffectManager has no emitter template");
        return nullptr;
    }
    // A landing before this manager's first frame still finds its pool.
    if (!_effectEmitterPool) MakePool();
    EffectEmitter* emitter = _effectEmitterPool->Get();
    emitter->transform()->SetParent(transform(), true);
    emitter->transform()->SetPosition(position);
    emitter->Play();
    return emitter;
}

void EffectManager::ReturnToPool(EffectEmitter* emitter) {
    if (!_effectEmitterPool) MakePool();
    _effectEmitterPool->Release(emitter);
}

void EffectEmitter::Play() {
    // An earlier wait left running would return the emitter a second time.
    if (_waitRoutine) StopCoroutine(_waitRoutine);
    if (_particleSystem) _particleSystem->Play();
    _waitRoutine = StartCoroutine(WaitForEnd());
}

void EffectEmitter::Stop() {
    // The wait is ended first; otherwise it would see the particles stop and return the emitter
    // again.
    if (_waitRoutine) StopCoroutine(_waitRoutine);
    _waitRoutine = {};
    if (_particleSystem) _particleSystem->Stop();
    EffectManager::Instance()->ReturnToPool(this);
}

engine::Routine EffectEmitter::WaitForEnd() {
    // Without a particle system the condition is false from the start, so nothing holds the
    // emitter back from the pool.
    co_await engine::While([this] { return _particleSystem && _particleSystem->isPlaying(); });
    EffectManager::Instance()->ReturnToPool(this);
}

}  // namespace game::kestrum
