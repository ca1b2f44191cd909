/*
 * Registers clips by key and length in seconds, with no audio file involved. Effects take their
 * key from the enum's names and their length from LengthOf, while star sounds and music are
 * numbered series.
 */
#include "content/assets/SoundClips.h"

#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "foundation/audio/CommonSound.h"

namespace game::content {
namespace {

// Seconds; short cues for taps and flights, longer ones for the end of a level.
float LengthOf(CommonSound sound) {
    // A sound not listed here, a newly added one included, gets 0.6 seconds.
    switch (sound) {
        case CommonSound::LevelEnd:
        case CommonSound::Win:
        case CommonSound::Lose: return 2.5f;
        case CommonSound::FreezeBegin:
        case CommonSound::FreezeEnd:
        case CommonSound::GiftboxOpen:
        case CommonSound::RewardGiftbox: return 1.5f;
        case CommonSound::Click: return 0.15f;
        default: return 0.6f;
    }
}

}  // namespace

void RegisterClip(engine::AssetCatalog& catalog, const std::string& key, float seconds) {
    // The key is copied into the closure, since callers pass temporaries.
    catalog.Register(key, [key, seconds] { return engine::AudioClip::Create(key, seconds); });
}

// GetStar is left out of the loop because four numbered clips stand in for it, so the plain key
// "sfx-GetStar" is not registered here. Music keys use underscores where the effects use hyphens.
void RegisterSoundClips(engine::AssetCatalog& catalog) {
    for (CommonSound sound : AllValues(CommonSound::Click))
        if (sound != CommonSound::GetStar) RegisterClip(catalog, std::string("sfx-") + ToString(sound), LengthOf(sound));
    for (int i = 1; i <= 4; ++i) RegisterClip(catalog, "sfx-GetStar" + std::to_string(i), 0.4f);
    for (int i = 1; i <= 2; ++i) RegisterClip(catalog, "sfx_bgm_home_" + std::to_string(i), 95.f);
    for (int i = 1; i <= 5; ++i) RegisterClip(catalog, "sfx_bgm_play_" + std::to_string(i), 120.f);
    RegisterClip(catalog, std::string(kBoosterAppearClip), 0.8f);
}

}  // namespace game::content
