/*
 * Extends the base level's steps with looping sounds, a delayed win and a vanishing box stand. The
 * overrides of SetUp and SetUpOpenBox run the base step first.
 */
#include "levels/controllers/AmbientLevels.h"

#include "engine/routine/Waits.h"
#include "foundation/audio/AudioManager.h"
#include "levels/common/Sounds.h"

namespace game {

void Level422::SetUp() {
    ZarimLevelBase::SetUp();
    if (windSfx) AudioManager::PlaySFXLoop(windSfx.get(), -1, 1);
}

void Level422::OnEndCamZoom() { StartCoroutine(IEShowWinAfterClip()); }

engine::Routine Level422::IEShowWinAfterClip() {
    AudioManager::StopMusic();
    if (xmasSfx) {
        PlayOneShot(xmasSfx.get());
        // A clip of 3 s holds the win back for 3 s; with no clip it shows at once.
        co_await engine::Seconds(xmasSfx->length());
    }
    ShowGameWin();
}

void Level502::SetUp() {
    ZarimLevelBase::SetUp();
    if (birdSfx) AudioManager::PlaySFXLoop(birdSfx.get(), -1, 1);
}

void Level502::SetUpOpenBox() {
    ZarimLevelBase::SetUpOpenBox();
    for (const auto& box : levelConfig.boxes)
        if (box) box->OnEndPushAllItem.Add(engine::Action<>::Bind(this, &Level502::OnEndPushAllItem));
}

void Level502::OnEndPushAllItem() {
    // Runs for each box that empties; after the first, hiding again changes nothing.
    if (baseBox) baseBox->SetActive(false);
}

}  // namespace game
