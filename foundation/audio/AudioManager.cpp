/*
 * Static entry points look up the live service through ins each time they run, so callers hold no
 * pointer to it. Calls that name a sound build an asset key, start a load without waiting for it,
 * and end in PlayMusic or in the PlaySFX overload that takes a clip. Each switch lives in three
 * places that change together: a flag, the mute of its source and a stored preference. Loops are
 * coroutines on this component, found again through dictCoroutine. StopAllSFX resets both sources,
 * so settings made on them earlier have to be applied again.
 */
#include "foundation/audio/AudioManager.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/AudioTweens.h"
#include "engine/tween/TweenControl.h"
#include "foundation/assets/HAddressable.h"
#include "foundation/text/HString.h"

namespace game {

void AudioManager::Awake() {
    ins = this;
    if (audioMusic) audioMusic->loop = true;
    // Coroutine handles from an earlier run would refer to loops this component no longer runs.
    dictCoroutine.clear();
    // With nothing stored yet the default 1 leaves the effects on.
    isSFXON = engine::Prefs::GetInt("isSFXON", 1) == 1;
    isMusicON = engine::Prefs::GetInt("isMusicON", 1) == 1;
    ApplySwitches();
}

// Only ever mutes, which is enough for sources that start unmuted; turning sound back on is done
// by MusicOnOff and SFXOnOff.
void AudioManager::ApplySwitches() {
    if (audioSfx && !isSFXON) audioSfx->mute = true;
    if (audioMusic && !isMusicON) audioMusic->mute = true;
}

void AudioManager::PlayMusic(engine::AudioClip* clip, float v) {
    AudioManager* self = ins.get();
    if (!self || !self->audioMusic) return;
    engine::AudioSource& music = *self->audioMusic;
    // A level-end fade still running would pull the new track down to its own end volume.
    engine::tween::KillTweensOf(&music);
    // Set after the fade is killed, so the track starts at v even if the last level ended at 0.3.
    music.volume = v;
    music.clip = clip;
    // A new clip replaces the sound that was playing, as the music source plays one track.
    music.Stop();
    music.Play();
}

engine::Task<> AudioManager::LoadAndPlayMusic(std::string key) {
    // Fetched from the catalog directly and never released: each call fetches again.
    auto handle = engine::AssetCatalog::Current().LoadAssetAsync<engine::AudioClip>(key);
    // PlayMusic looks the service up again after this wait. When two loads overlap, the one that
    // finishes last decides the track.
    engine::AudioClip* clip = co_await handle;
    PlayMusic(clip, 1.f);
}

void AudioManager::PlayRandomBGH() {
    if (!ins) return;
    // The upper end of the integer range is excluded, so this draws 1 or 2.
    LoadAndPlayMusic(HString::Joint("sfx_bgm_home_", engine::Random::Range(1, 3))).Forget();
}

void AudioManager::PlayRandomBGP() {
    if (!ins) return;
    LoadAndPlayMusic(HString::Joint("sfx_bgm_play_", engine::Random::Range(1, 6))).Forget();
}

void AudioManager::StopMusic() {
    AudioManager* self = ins.get();
    if (self && self->audioMusic) self->audioMusic->Stop();
}

engine::Task<> AudioManager::LoadAndPlaySFX(std::string key, float volume, bool isRelease) {
    // The Ref stays in this coroutine's frame until PlaySFX has handed the clip to the source.
    engine::Ref<engine::AudioClip> clip = co_await HAddressable::LoadAS<engine::AudioClip>(std::move(key), isRelease);
    // A service that went away while the clip loaded plays nothing.
    PlaySFX(clip.get(), volume);
}

void AudioManager::PlaySFX(CommonSound clip, float volume, bool isRelease) {
    if (!ins) return;
    LoadAndPlaySFX(HString::Joint("sfx-", clip), volume, isRelease).Forget();
}

void AudioManager::PlaySFXGetStar() {
    if (!ins) return;
    // Draws 1 to 4 and appends it to the member's name, because GetStar has no clip under its
    // plain key.
    LoadAndPlaySFX(HString::Joint("sfx-", CommonSound::GetStar, engine::Random::Range(1, 5)), 1.f, false).Forget();
}

// The other effect calls end here. There is no test of isSFXON: with effects off the source is
// muted, so the one-shot runs unheard.
void AudioManager::PlaySFX(engine::AudioClip* clip, float volume) {
    AudioManager* self = ins.get();
    if (!self || !clip || !self->audioSfx) return;
    self->audioSfx->PlayOneShot(clip, volume);
}

void AudioManager::PlaySFX(const std::vector<engine::Ref<engine::AudioClip>>& clips) {
    AudioManager* self = ins.get();
    if (!self || !self->isSFXON || clips.empty()) return;
    // The excluded upper end keeps the index within 0 to size - 1; the empty list was turned away
    // above, as it has no valid index.
    const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())));
    PlaySFX(clips[index].get(), 1.f);
}

// Runs until it is stopped or the clip is gone. The clip is tested on each pass because it can be
// destroyed during the wait, and its length is read afterwards.
engine::Routine AudioManager::Loop(engine::Ref<engine::AudioClip> clip, float volume) {
    for (;;) {
        if (!clip) co_return;
        PlaySFX(clip.get(), volume);
        co_await engine::Seconds(clip->length());
    }
}

void AudioManager::PlaySFXLoop(engine::AudioClip* clip, int32_t /*timeLoop*/, float volume) {
    AudioManager* self = ins.get();
    if (!self || !clip) return;
    // Must come before the new entry is stored: overwriting the handle would leave the old loop
    // running with no way for StopSFXLoop to find it.
    StopSFXLoop(clip);
    self->dictCoroutine[clip->GetInstanceID()] = self->StartCoroutine(self->Loop(clip, volume));
}

void AudioManager::StopSFXLoop(engine::AudioClip* clip) {
    AudioManager* self = ins.get();
    if (!self || !clip) return;
    auto it = self->dictCoroutine.find(clip->GetInstanceID());
    if (it == self->dictCoroutine.end()) return;
    // Ends the repetition only; a one-shot already handed to the effects source plays to its end.
    self->StopCoroutine(it->second);
    self->dictCoroutine.erase(it);
}

void AudioManager::StopAllSFX() {
    AudioManager* self = ins.get();
    if (!self) return;
    // Loops are stopped before the sources are replaced, otherwise they would go on playing
    // through the new effects source.
    self->StopAllCoroutines();
    self->dictCoroutine.clear();
    // Removing the sources cuts off what they play; the fresh ones have default settings.
    if (self->audioMusic) engine::Object::DestroyImmediate(self->audioMusic.get());
    if (self->audioSfx) engine::Object::DestroyImmediate(self->audioSfx.get());
    self->audioMusic = self->gameObject()->AddComponent<engine::AudioSource>();
    self->audioMusic->loop = true;
    self->audioSfx = self->gameObject()->AddComponent<engine::AudioSource>();
    // Fresh sources are unmuted, so a player who had switched sound off would hear it again
    // without this.
    self->ApplySwitches();
}

void AudioManager::MusicOnOff(int32_t value) {
    AudioManager* self = ins.get();
    if (!self) return;
    self->isMusicON = value == 1;
    if (self->audioMusic) self->audioMusic->mute = value == 0;
    engine::Prefs::SetInt("isMusicON", value);
    engine::Prefs::Save();
}

void AudioManager::SFXOnOff(int32_t value) {
    AudioManager* self = ins.get();
    if (!self) return;
    self->isSFXON = value == 1;
    if (self->audioSfx) self->audioSfx->mute = value == 0;
    engine::Prefs::SetInt("isSFXON", value);
    engine::Prefs::Save();
}

void AudioManager::DecreaseVolumeBGM() {
    AudioManager* self = ins.get();
    if (!self || !self->audioMusic) return;
    // Ends with the source: StopAllSFX replaces it, and the fade does not carry over.
    engine::tween::Volume(self->audioMusic.get(), 0.3f, 2.f);
}

}  // namespace game
