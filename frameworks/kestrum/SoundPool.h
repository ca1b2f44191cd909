#pragma once
// The framework's own pooled sound player: emitters made from one template play a SoundData at
// a point and go back to the pool when their source falls silent; at most `_maxInstances` play
// one record at once. Beside it, a persistent one-source player. The rooms play their sounds
// through the game's sound service instead; these stand ready for rooms that want pooling.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectPool.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "frameworks/kestrum/MonoSingleton.h"
#include "frameworks/kestrum/SoundData.h"

namespace game::kestrum {

/// One source kept across scenes; the namesake of the game's sound service.
class AudioManager : public PersistentMonoSingleton<AudioManager> {
public:
    static constexpr const char* kClassName = "AudioManager";
    engine::Ref<engine::AudioSource> _audioSource;

    /// The record's clip once, at its volume.
    void PlaySound(const SoundData& sound);
};

class SoundEmitter;
class SoundBuilder;

class SoundManager : public MonoSingleton<SoundManager> {
public:
    static constexpr const char* kClassName = "SoundManager";

    /// Its root carries a SoundEmitter with an AudioSource.
    engine::Prefab _soundEmitterTemplate;
    bool _collectionCheck = true;
    int32_t _defaultCapacity = 10;
    int32_t _maxPoolSize = 100;
    /// The most emitters that may play one record at once.
    int32_t _maxInstances = 30;
    std::vector<engine::Ref<SoundEmitter>> _activeSoundEmitterList;
    /// Emitters out of the pool per record (by the record's address).
    std::unordered_map<const SoundData*, int32_t> SoundCountDict;

    [[nodiscard]] SoundBuilder CreateSound();
    [[nodiscard]] bool CanPlaySound(const SoundData& sound) const;
    [[nodiscard]] SoundEmitter* Get();
    void ReturnToPool(SoundEmitter* emitter);

    void Start() override;

private:
    void MakePool();
    std::unique_ptr<engine::ObjectPool<engine::Ref<SoundEmitter>>> _soundEmitterPool;
};

class SoundEmitter : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> _audioSource;

    /// The record played; its address keys the manager's count.
    [[nodiscard]] const SoundData* Sound() const { return _soundKey; }
    /// Takes the record's clip, mixer group, loop and play-on-awake flags (not its volume).
    void Initialize(const SoundData& sound);
    /// A pitch drawn uniformly from [min, max].
    void WithRandomPitch(float min, float max);
    /// Plays and goes back to the pool when the source stops (a looping one only through Stop).
    void Play();
    void Stop();

private:
    engine::Routine WaitForEnd();
    engine::Coroutine _waitRoutine;
    const SoundData* _soundKey = nullptr;
};

/// Settings of one play, ending in Play. Plain and short-lived: made, set and played at once.
class SoundBuilder {
public:
    explicit SoundBuilder(SoundManager* manager) : _soundManager(manager) {}

    /// The record must outlive the play (it is an authored field).
    SoundBuilder& WithSoundData(const SoundData& sound);
    SoundBuilder& WithPosition(engine::Vector3 position);
    /// A pitch within ±0.05 of 1.
    SoundBuilder& WithRandomPitch();
    /// Nothing when the record already plays `_maxInstances` times.
    void Play();

private:
    engine::Ref<SoundManager> _soundManager;
    const SoundData* _soundData = nullptr;
    engine::Vector3 _position;
    bool _randomPitch = false;
};

}  // namespace game::kestrum
