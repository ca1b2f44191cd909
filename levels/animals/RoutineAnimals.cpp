/*
 * Chains animations in coroutines that set one, wait out its length and set the next. A drop and a
 * booster flight start the same coroutine, but the moment differs by animal: on arrival, after
 * arrival or before the snap.
 */
#include "levels/animals/RoutineAnimals.h"

#include "engine/routine/Waits.h"

namespace game {

engine::Routine HSnake493::IEPlace() {
    SetTrack0(skeAnim.get(), animPlace, false);
    // Read after SetTrack0, since the length is that of the animation now on the track; without a
    // skeleton it is 0.
    co_await engine::Seconds(Track0Duration(skeAnim.get()));
    SetTrack0(skeAnim.get(), animIdle, true);
}

void HSnake493::CheckItemPlacement() {
    if (AcceptStandardDrop()) SnapWithMesh([this] { StartCoroutine(IEPlace()); });
}

void HSnake493::OnDoneUsedBooster() {
    TakePlaceOrder();
    StartCoroutine(IEPlace());
}

engine::Routine HRabit494::IEDone() {
    SetTrack0(skeAnim.get(), animPlace, false);
    co_await engine::Seconds(Track0Duration(skeAnim.get()));
    SetTrack0(skeAnim.get(), animDone, false);
    co_await engine::Seconds(Track0Duration(skeAnim.get()));
    SetTrack0(skeAnim.get(), animDoneLoop, true);
}

void HRabit494::CheckItemPlacement() {
    // The null fills onArrive, which leaves the chain to the later afterArrive callback.
    if (AcceptStandardDrop()) SnapWithMesh(nullptr, [this] { StartCoroutine(IEDone()); });
}

void HRabit494::OnDoneUsedBooster() {
    TakePlaceOrder();
    StartCoroutine(IEDone());
}

engine::Routine HRabit505::IEOpen() {
    PlayAnim(animStart, false);
    co_await engine::Seconds(Track0Duration(skeAnim.get()));
    PlayAnim(animIdle, true);
}

void HRabit505::CheckItemPlacement() {
    if (!AcceptStandardDrop()) return;
    // Started ahead of the snap, so opening does not wait for arrival.
    StartCoroutine(IEOpen());
    SnapWithMesh();
}

void HRabit505::OnDoneUsedBooster() {
    StartCoroutine(IEOpen());
    TakePlaceOrder();
}

}  // namespace game
