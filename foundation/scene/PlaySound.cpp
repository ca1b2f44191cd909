/*
 * Waits out the delay, then hands the sound service the whole list for a negative index, or a
 * single clip otherwise.
 */
#include "foundation/scene/PlaySound.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/scene/WaitForSecondCache.h"

namespace game {

engine::Routine PlaySound::Run(int index) {
    if (delay > 0) co_await WaitForSecondCache::Get(delay);
    // Checked after the wait, so disabling the component during the delay silences it.
    if (playOnlyIfEnabled && !enabled()) co_return;
    if (index < 0) {
        if (!clips.empty()) AudioManager::PlaySFX(clips);
    } else {
        AudioManager::PlaySFX(std::vector<engine::Ref<engine::AudioClip>>{clips.at(static_cast<size_t>(index))});
    }
}

}  // namespace game
