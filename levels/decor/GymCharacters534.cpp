/*
 * Both characters play a start animation and then a loop on track 0, and OnEndGame starts a second
 * coroutine that takes over the same track. The first coroutine is not stopped, so the entrance
 * has to be over before the end move begins, or the in-game loop would replace it.
 */
#include "levels/decor/GymCharacters534.h"

#include "engine/routine/Waits.h"
#include "levels/animals/SkeletalRoomItem.h"
#include "levels/common/Sounds.h"

namespace game {

void HDogGymerAnim534::Start() { StartCoroutine(IEStart()); }

void HDogGymerAnim534::OnEndGame() { StartCoroutine(IEEndGame()); }

engine::Routine HDogGymerAnim534::IEStart() {
    PlayOneShot(sfxStartAnm.get());
    SetTrack0(skeAnim.get(), animStart, false);
    co_await engine::Seconds(Track0Duration(skeAnim.get()));
    SetTrack0(skeAnim.get(), animLoopInGame, true);
}

engine::Routine HDogGymerAnim534::IEEndGame() {
    co_await engine::Seconds(1);
    PlayOneShot(sfxEndGame.get());
    SetTrack0(skeAnim.get(), animStartEndGame, false);
    co_await engine::Seconds(Track0Duration(skeAnim.get()));
    SetTrack0(skeAnim.get(), animLoopEndGame, true);
}

void HRabitRunnerAnim534::Start() { StartCoroutine(IEStart()); }

void HRabitRunnerAnim534::OnEndGame() { StartCoroutine(IEEndGame()); }

engine::Routine HRabitRunnerAnim534::IEStart() {
    PlayOneShot(appearSfx.get());
    // Without a picture the mesh keeps its own sorting order.
    if (parentSprite) {
        // Disables the renderer alone, which leaves the picture's game object active.
        parentSprite->SetEnabled(false);
        if (mesh) mesh->sortingOrder = parentSprite->sortingOrder;
    }
    SetTrack0(skeAnim.get(), animStart, false);
    co_await engine::Seconds(Track0Duration(skeAnim.get()));
    SetTrack0(skeAnim.get(), animLoop, true);
}

engine::Routine HRabitRunnerAnim534::IEEndGame() {
    co_await engine::Seconds(1);
    PlayOneShot(endSfx.get());
    // Loops from the start, so there is no entrance to wait out as there is for the dog.
    SetTrack0(skeAnim.get(), animEnd, true);
}

}  // namespace game
