/*
 * Drives every tracked AudioSource once per frame from a hook and keeps a bounded log of started
 * sounds. Sources add themselves when they start playing and are dropped here once silent or
 * destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

AudioSystem::AudioSystem() {
    // The hook and this service both end with the App, so the hook never outlives `this`.
    App::Current().AddHook(FramePhase::Animate, kAnimateOrder, [this] { Advance(); });
}

AudioSystem& AudioSystem::Current() {
    return App::Current().Service<AudioSystem>();
}

void AudioSystem::Track(AudioSource* source) {
    sounding_.emplace_back(source);
}

void AudioSystem::Record(PlayedSound sound) {
    // At capacity the oldest entry makes room for the new one.
    if (played_.size() >= kPlayedCapacity) played_.pop_front();
    played_.push_back(std::move(sound));
}

void AudioSystem::Advance() {
    if (AudioListener::pause) return;
    // Unscaled time keeps sounds running while the time scale is 0.
    const double seconds = Time::unscaledDeltaTime();
    std::erase_if(sounding_, [seconds](const Ref<AudioSource>& ref) {
        AudioSource* source = ref.get();
        if (!source) return true;
        if (source->AdvancePlayback(seconds)) return false;
        // Cleared together with the removal; otherwise the source's next Play would not add it
        // again.
        source->tracked_ = false;
        return true;
    });
}

}  // namespace engine
