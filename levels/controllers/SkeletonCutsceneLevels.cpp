/*
 * Each room's end scene is one coroutine, started when the outro's camera move ends, that steps
 * its skeletons and sounds along by timed waits. The outro is not told when a scene finishes, so a
 * longer scene has to fit the delay given to the base constructor.
 */
#include "levels/controllers/SkeletonCutsceneLevels.h"

#include "engine/routine/Waits.h"
#include "levels/animals/SkeletalRoomItem.h"
#include "levels/common/Sounds.h"

namespace game {

void Level503::OnEndCamMove() { StartCoroutine(IEBlanketAndToy()); }

engine::Routine Level503::IEBlanketAndToy() {
    PlayOneShot(questionSfx.get());
    SetTrack0(skeAnimBlanket.get(), "0-start", false);
    // Read after the track is set, so that the length is that of "0-start".
    co_await engine::Seconds(Track0Duration(skeAnimBlanket.get()));
    SetTrack0(skeAnimBlanket.get(), "1-loop-wait", false);
    // It holds its last pose for one more length before running.
    co_await engine::Seconds(2 * Track0Duration(skeAnimBlanket.get()));
    SetTrack0(skeAnimBlanket.get(), "1-run-1", false);
    co_await engine::Seconds(Track0Duration(skeAnimBlanket.get()));
    PlayOneShot(meoSfx.get());
    SetTrack0(skeAnimToy.get(), "1-cat-start", false);
}

void Level504::OnEndCamMove() { StartCoroutine(IEHeroDrinks()); }

engine::Routine Level504::IEHeroDrinks() {
    SetTrack0(skeHero.get(), "1", false);
    PlayOneShot(startSfx.get());
    // The cup goes and the bear's fear loop starts 2.5 s in, which leaves 7 s of the 9.5 s outro.
    co_await engine::Seconds(2.5f);
    PlayOneShot(heroSfx.get());
    if (coffeeCup) coffeeCup->SetActive(false);
    SetTrack0(skeBear.get(), "fear", true);
    PlayOneShot(drinkSfx.get());
}

}  // namespace game
