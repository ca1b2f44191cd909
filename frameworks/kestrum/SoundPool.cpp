/*
 * Plays sounds through reusable emitters and limits how many play one record at a time. A
 * SoundBuilder checks the limit, takes an emitter from the manager's pool, sets it up, raises the
 * record's count and starts it. The emitter then waits for its source to fall silent and hands
 * itself back, which lowers the count. Both sides find the count by the record's address, so equal
 * copies of a record are counted apart.
 */
#include "frameworks/kestrum/SoundPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"

namespace game::kestrum {

using EmitterRef = engine::Ref<SoundEmitter>;

void AudioManager::PlaySound(const SoundData& sound) {
    if (_audioSource && sound.Clip) _audioSource->PlayOneShot(sound.Clip.get(), sound.Volume);
}

void SoundManager::Start() {
    if (!_soundEmitterPool) MakePool();
}

void SoundManager::MakePool() {
    _soundEmitterPool = std::make_unique<engine::ObjectPool<EmitterRef>>(
        [this]() -> EmitterRef {
            auto* emitter = engine::Instantiate<SoundEmitter>(_soundEmitterTemplate);
            if (!emitter) throw std::logic_error("SoundManager: the emitter template makes no SoundEmitter");
            // Starts inactive; the take-out step below switches it on.
            emitter->gameObject()->SetActive(false);
            return emitter;
        },
        [this](EmitterRef& emitter) {
            emitter->gameObject()->SetActive(true);
            _activeSoundEmitterList.push_back(emitter);
        },
        [this](EmitterRef& emitter) {
            if (!emitter) return;
            // An emitter that was never initialized has a null key and finds no count; the test
            // for more than 0 keeps a count from going negative.
            if (auto it = SoundCountDict.find(emitter->Sound()); it != SoundCountDict.end() && it->second > 0)
                --it->second;
            emitter->gameObject()->SetActive(false);
            std::erase(_activeSoundEmitterList, emitter);
        },
        [](EmitterRef& emitter) {
            if (emitter) engine::Object::Destroy(emitter->gameObject());
        },
        _collectionCheck, _defaultCapacity, _maxPoolSize);
}

SoundBuilder SoundManager::CreateSound() { return SoundBuilder(this); }

bool SoundManager::CanPlaySound(const SoundData& sound) const {
    const auto it = SoundCountDict.find(&sound);
    // With a limit of 30, a count of 29 passes and the play raises it to 30; the next request is
    // refused. A record not yet played has no entry and passes.
    return it == SoundCountDict.end() || it->second < _maxInstances;
}

SoundEmitter* SoundManager::Get() {
    // Made on demand, so an emitter can be taken before Start has run; Start then keeps this pool.
    if (!_soundEmitterPool) MakePool();
    return _soundEmitterPool->Get();
}

void SoundManager::ReturnToPool(SoundEmitter* emitter) {
    if (!_soundEmitterPool) MakePool();
    _soundEmitterPool->Release(emitter);
}

void SoundEmitter::Initialize(const SoundData& sound) {
    // Set even without a source, so the return to the pool still lowers the right count.
    _soundKey = &sound;
    if (!_audioSource) return;
    _audioSource->clip = sound.Clip;
    _audioSource->outputAudioMixerGroup = sound.MixerGroup;
    _audioSource->loop = sound.Loop;
    _audioSource->playOnAwake = sound.PlayOnAwake;
}

void SoundEmitter::WithRandomPitch(float min, float max) {
    if (_audioSource) _audioSource->pitch = engine::Random::Range(min, max);
}

void SoundEmitter::Play() {
    // Only one wait may be left running, or the emitter would be returned twice.
    if (_waitRoutine) StopCoroutine(_waitRoutine);
    if (_audioSource) _audioSource->Play();
    _waitRoutine = StartCoroutine(WaitForEnd());
}

void SoundEmitter::Stop() {
    // The wait is cancelled before the source stops; otherwise it would see the silence and return
    // the emitter a second time.
    if (_waitRoutine) StopCoroutine(_waitRoutine);
    _waitRoutine = {};
    if (_audioSource) _audioSource->Stop();
    SoundManager::Instance()->ReturnToPool(this);
}

engine::Routine SoundEmitter::WaitForEnd() {
    // Without a source the condition is false, so the emitter goes back with nothing played.
    co_await engine::While([this] { return _audioSource && _audioSource->isPlaying(); });
    SoundManager::Instance()->ReturnToPool(this);
}

SoundBuilder& SoundBuilder::WithSoundData(const SoundData& sound) {
    _soundData = &sound;
    return *this;
}

SoundBuilder& SoundBuilder::WithPosition(engine::Vector3 position) {
    _position = position;
    return *this;
}

SoundBuilder& SoundBuilder::WithRandomPitch() {
    _randomPitch = true;
    return *this;
}

void SoundBuilder::Play() {
    SoundManager* manager = _soundManager.get();
    // Checked before Get, so a refused play takes no emitter out of the pool.
    if (!manager || !_soundData || !manager->CanPlaySound(*_soundData)) return;
    SoundEmitter* emitter = manager->Get();
    emitter->Initialize(*_soundData);
    emitter->transform()->SetPosition(_position);
    emitter->transform()->SetParent(SoundManager::Instance()->transform(), true);
    if (_randomPitch) emitter->WithRandomPitch(0.95f, 1.05f);
    // A first play creates the entry at 0 and raises it to 1. The matching decrement relies on the
    // key that Initialize stored above.
    ++manager->SoundCountDict[_soundData];
    emitter->Play();
}

}  // namespace game::kestrum
