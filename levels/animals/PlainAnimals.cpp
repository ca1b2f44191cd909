/*
 * Accepted drops end in SnapWithMesh, while a finished booster flight only needs the place's
 * sorting order and, for some animals, the loop.
 */
#include "levels/animals/PlainAnimals.h"

namespace game {

void HPigControl::CheckItemPlacement() {
    if (AcceptStandardDrop()) SnapWithMesh();
}

void HCatItem470::CheckItemPlacement() {
    if (AcceptStandardDrop()) SnapWithMesh();
}

void HPig533::CheckItemPlacement() {
    if (!AcceptStandardDrop()) return;
    BlockControl(true);
    SnapWithMesh();
}

void HBear504::CheckItemPlacement() {
    // Passed as onArrive, so the loop waits for the snap; the booster path has no snap and sets it
    // directly.
    if (AcceptStandardDrop()) SnapWithMesh([this] { SetTrack0(skeAnim.get(), animIdle, true); });
}

void HBear504::OnDoneUsedBooster() {
    SetTrack0(skeAnim.get(), animIdle, true);
    TakePlaceOrder();
}

void HWumbaBird532::CheckItemPlacement() {
    if (AcceptStandardDrop()) SnapWithMesh([this] { SetTrack0(skeAnim.get(), animIdle2, true); });
}

void HWumbaBird532::OnDoneUsedBooster() {
    TakePlaceOrder();
    SetTrack0(skeAnim.get(), animIdle2, true);
}

}  // namespace game
