/*
 * Leads the room into its second phase: a one-second pause, a camera move to the origin, then the
 * new room part and the second box appear.
 */
#include "frameworks/bexo/santorini/LevelSantorini.h"

#include "foundation/audio/AudioManager.h"
#include "frameworks/bexo/BexoCache.h"

namespace game {

void LevelSantorini::EndPhase1() { StartCoroutine(IEEndPhase1()); }

engine::Routine LevelSantorini::IEEndPhase1() {
    co_await BexoCache::GetWFS(1);
    // A refused move never runs its callback, so without a camera or an accepted move the phase is
    // shown directly.
    if (!cam || !cam->MoveCameraToPos({0, 0}, camMoveDuration, true, engine::Action<>::Bind(this, &LevelSantorini::ShowPhase2)))
        ShowPhase2();
}

void LevelSantorini::ShowPhase2() {
    if (baseRoomPhase2) baseRoomPhase2->SetActive(true);
    if (appearbaseRoomPhase2Vfx) appearbaseRoomPhase2Vfx->Play();
    if (appearBaseRoomPhase2Sfx) AudioManager::PlaySFX(std::vector<engine::Ref<engine::AudioClip>>{appearBaseRoomPhase2Sfx});
    if (boxes.size() > 1 && boxes[1]) boxes[1]->OnAppear();
}

}  // namespace game
