/*
 * Plays clips from a list after an optional delay. Each call starts its own routine, so several
 * sounds can be waiting at once.
 */
#include "frameworks/zarim/HPlaySound.h"

#include "engine/math/Random.h"
#include "engine/routine/Waits.h"
#include "foundation/audio/AudioManager.h"

namespace game {

void HPlaySound::PlayRandom() { StartCoroutine(AfterDelay(-1, false)); }

void HPlaySound::Play(int index) { StartCoroutine(AfterDelay(index, false)); }

void HPlaySound::PlaySFXLoop(int index) { StartCoroutine(AfterDelay(index, true)); }

engine::Routine HPlaySound::AfterDelay(int index, bool loop) {
    if (delay > 0) co_await engine::Seconds(delay);
    // The list is checked after the wait. A negative index means a random clip, and one past the
    // end plays nothing.
    if (clips.empty()) co_return;
    if (index < 0) index = engine::Random::Range(0, static_cast<int>(clips.size()));
    if (index >= static_cast<int>(clips.size())) co_return;
    engine::AudioClip* clip = clips[static_cast<size_t>(index)].get();
    if (loop)
        AudioManager::PlaySFXLoop(clip, -1, volume);
    else
        AudioManager::PlaySFX(clip, volume);
}

}  // namespace game
