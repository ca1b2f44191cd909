/*
 * Hands out a box's objects one per tap, in step with its skeleton animations. A box becomes
 * tappable through SetBoxPackAvailble, called at ReadyPlay for the first box and by the closing of
 * an earlier box for the next ones. BeginDrag claims an object, and ReleaseItem puts it into the
 * room after a delay. isBoxOpening is set by the tap and cleared by ReleaseItem, so taps in
 * between are ignored. When the count runs out on an opened box, CloseBox wakes the following
 * boxes and hides this one.
 */
#include "frameworks/home/BoxUnpackControll.h"

#include <string_view>

#include "core/levelmap/LevelManager.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/routine/Waits.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/host/HEvent.h"
#include "frameworks/corvad/CorvadLevelBase.h"
#include "frameworks/home/TutorialControll.h"
#include "platform/core/Services.h"

namespace game {

namespace {
std::string_view StateEvent() { return ToString(KeyAction::Evt_GamePlayChangeState); }

bool TutorialRuns() { return LevelManager::ins && LevelManager::ins->isLevelTutorial; }
}  // namespace

void BoxUnpackControll::Start() {
    subscribed_ = true;
    HEvent::AddListener(StateEvent(), HEvent::Event::Bind(this, &BoxUnpackControll::OnGamePlayChangeState));
}

void BoxUnpackControll::OnDestroy() {
    // The flag covers a box destroyed before its Start ran, which has no listener to remove.
    if (subscribed_)
        HEvent::RemoveListener(StateEvent(), HEvent::Event::Bind(this, &BoxUnpackControll::OnGamePlayChangeState));
}

void BoxUnpackControll::OnGamePlayChangeState(const std::vector<std::any>& args) {
    if (args.empty() || std::any_cast<GameState>(args[0]) != GameState::ReadyPlay) return;
    if (isFirstBox) SetBoxPackAvailble();
}

void BoxUnpackControll::SetBoxPackAvailble() {
    isBoxCanUnpack = true;
    Play(kAnimPackIdle, true);
    itemTotalOnBox = BoxUnpackManager::GetTotalItem();
}

engine::skeleton::TrackEntry* BoxUnpackControll::Play(const char* animation, bool loop) {
    engine::skeleton::AnimationState* state = skeBox ? skeBox->AnimationState() : nullptr;
    return state ? state->SetAnimation(0, animation, loop) : nullptr;
}

// Outside a tutorial the gate is open. In one, the box's object name must match the tutorial step,
// and a missing controller keeps the gate shut.
bool BoxUnpackControll::isTutorialGate() const {
    if (!TutorialRuns()) return true;
    return TutorialControll::instance && TutorialControll::instance->isCheckItemWithStep(gameObject()->name());
}

void BoxUnpackControll::BeginDrag(const std::vector<std::any>& /*args*/) {
    if (!isTutorialGate() || isBoxOpening || itemTotalOnBox <= 0 || !isBoxCanUnpack || !boxUnpackManager) return;
    // The tap claims its object at once, so a box woken after this one counts only what is left,
    // and a box whose queue has run dry answers nothing.
    engine::Ref<engine::GameObject> item = boxUnpackManager->GetNextItem();
    if (!item) return;
    isBoxOpening = true;
    // The animation callbacks below may fire after the box has been destroyed; they hold this
    // reference and test it instead of using a bare `this`.
    const engine::Ref<BoxUnpackControll> self(this);
    if (!isBoxOpened) {
        engine::skeleton::TrackEntry* opening = Play(kAnimUnpack, false);
        // With a total of 3, this first tap leaves 2, the second leaves 1, and the third leaves 0
        // and starts the closing.
        --itemTotalOnBox;
        auto opened = [self, item](engine::skeleton::TrackEntry*) {
            if (!self) return;
            self->isBoxOpened = true;
            self->Play(kAnimDoneClick, false);
            self->StartCoroutine(self->ReleaseItem(item));
        };
        // Without a skeleton no completion would ever arrive, so the callback runs at once;
        // otherwise the object would not be released and isBoxOpening would stay set.
        if (opening)
            opening->Complete.Add(opened);
        else
            opened(nullptr);
        return;
    }
    if (engine::skeleton::TrackEntry* click = Play(kAnimDoneClick, false)) {
        click->Complete.Add([self](engine::skeleton::TrackEntry*) {
            // The count is read when the click animation completes, after the decrement below. On
            // the last object it is 0, so the loop does not replace the end animation.
            if (self && self->itemTotalOnBox > 0) self->Play(kAnimDoneLoop, true);
        });
    }
    StartCoroutine(ReleaseItem(item));
    --itemTotalOnBox;
    if (itemTotalOnBox > 0) return;
    StartCoroutine(CloseBox(Play(kAnimEnd, false)));
}

engine::Routine BoxUnpackControll::ReleaseItem(engine::Ref<engine::GameObject> item) {
    if (TutorialRuns() && TutorialControll::instance) TutorialControll::instance->CompletedTutorialStep();
    co_await engine::Seconds(kReleaseDelay);
    AudioManager::PlaySFX(pushItemSfx.get(), 0.3f);
    platform::Services::haptics().Play(platform::HapticType::MediumImpact);
    // The object may have been destroyed during the delay, so it is tested only now.
    if (item && trPointItemAppear) {
        const engine::Vector3 appear = trPointItemAppear->position();
        // Takes the depth of the latest pick, or the level's starting depth before any pick;
        // without a shelf room the appear point's own z serves.
        const float z = CorvadLevelBase::instance ? CorvadLevelBase::instance->zPositionForItemSelected : appear.z;
        item->transform()->SetPosition({appear.x, appear.y, z});
        const engine::Vector3 jump = trPointItemJump ? trPointItemJump->position() : appear;
        if (ItemBase* unpacked = item->GetComponent<ItemBase>()) unpacked->ItemUnpack({jump.x, jump.y});
    }
    // Cleared even when there was no object to place, since taps and CloseBox both wait on it.
    isBoxOpening = false;
}

engine::Routine BoxUnpackControll::CloseBox(engine::skeleton::TrackEntry* closing) {
    if (closing) co_await *closing;
    // Hiding the box stops its routines: the last object must be out first.
    co_await engine::Until([this] { return !isBoxOpening; });
    for (const engine::Ref<engine::GameObject>& next : gobNextBoxOpens)
        if (next)
            if (auto* box = next->GetComponent<BoxUnpackControll>()) box->SetBoxPackAvailble();
    // Hiding comes last because it would stop this routine too, before the next boxes were woken.
    gameObject()->SetActive(false);
}

}  // namespace game
