/*
 * Seats the dog by swapping objects instead of snapping, so the drop handler carries out the
 * finishing steps itself.
 */
#include "levels/animals/HDrDog533.h"

namespace game {

void HDrDog533::SitDown() {
    gameObject()->SetActive(false);
    if (curPlaceHolder) curPlaceHolder->OnAppear();
    if (chair) chair->SetActive(false);
}

void HDrDog533::CheckItemPlacement() {
    if (!AcceptStandardDrop()) return;
    // Marked correct before OnFinish fires, because the level recounts its placed items in that
    // handler.
    SetIsCorrect(true);
    isFloating = false;
    SitDown();
    RaiseArrived();
    BlockControl(true);
    PlaySoundAndVibrate(placeSfx.get(), platform::HapticType::MediumImpact);
    OnFinish.Invoke(this);
}

void HDrDog533::OnDoneUsedBooster() {
    SitDown();
    SetTrack0(skeAnim.get(), animIdle1Chair, true);
}

}  // namespace game
