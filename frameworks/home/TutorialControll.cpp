/*
 * Leads the player through four steps with a pointing hand, a dimmed background and target marks.
 * The change to ReadyPlay starts step 1; odd steps point at an object to tap, even ones show a
 * drag towards a target. stepTutorial holds the current step, and through isCheckItemWithStep it
 * decides which object counts. CompletedTutorialStep cancels the running hint and starts the next
 * step, or after step 4 ends the tutorial and destroys the controller's object.
 */
#include "frameworks/home/TutorialControll.h"

#include <string_view>

#include "core/levelmap/LevelManager.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "foundation/host/HEvent.h"

namespace game {

namespace {
std::string_view StateEvent() { return ToString(KeyAction::Evt_GamePlayChangeState); }

// The hand points at the step's object from below it.
constexpr float kHandBelowBox = 1;
constexpr float kHandBelowObject = 1.5f;
constexpr float kHandNearer = 0.1f;
constexpr float kHandBelowTarget = 0.5f;
}  // namespace

void TutorialControll::Awake() { instance = this; }

void TutorialControll::OnDestroy() {
    // Binds the same object and method as SetUptutorial did, and only if that listener was added.
    if (subscribed_)
        HEvent::RemoveListener(StateEvent(), HEvent::Event::Bind(this, &TutorialControll::OnGamePlayChangeState));
}

void TutorialControll::SetUptutorial(bool isShow) {
    if (!isShow) {
        if (gobBackgroundTut) gobBackgroundTut->SetActive(false);
        return;
    }
    if (gobBackgroundTut) gobBackgroundTut->SetActive(true);
    // Showing the tutorial twice must not add a second listener, which would start step 1 twice
    // for one state change.
    if (subscribed_) return;
    subscribed_ = true;
    HEvent::AddListener(StateEvent(), HEvent::Event::Bind(this, &TutorialControll::OnGamePlayChangeState));
}

void TutorialControll::OnGamePlayChangeState(const std::vector<std::any>& args) {
    // The empty test has to come first, since it guards args[0]. That argument must hold a
    // GameState, or any_cast throws.
    if (args.empty() || std::any_cast<GameState>(args[0]) != GameState::ReadyPlay) return;
    StartCoroutine(StepTap(1));
}

bool TutorialControll::isCheckItemWithStep(const std::string& name) const {
    // These two values mean that no step is running, so no object matches before the start or
    // after the end.
    if (stepTutorial == -1 || stepTutorial == kStepOver) return false;
    const engine::GameObject* step = StepObject(stepTutorial);
    return step && step->name() == name;
}

engine::GameObject* TutorialControll::StepObject(int32_t step) const {
    // Steps count from 1 and the list from 0, so step 4 reads index 3. Step 0 would wrap to a huge
    // index here, but the step >= 1 test below rejects it before the list is read.
    const auto index = static_cast<size_t>(step - 1);
    return step >= 1 && index < gobTutorialItemStep.size() ? gobTutorialItemStep[index].get() : nullptr;
}

engine::GameObject* TutorialControll::StepTarget(int32_t step) const {
    const auto index = static_cast<size_t>(step - 1);
    return step >= 1 && index < gobPointTargetStep.size() ? gobPointTargetStep[index].get() : nullptr;
}

void TutorialControll::FadeBackground(float alpha, float seconds) {
    if (!gobBackgroundTut) return;
    if (auto* picture = gobBackgroundTut->GetComponent<engine::SpriteRenderer>())
        engine::tween::Fade(picture, alpha, seconds);
}

engine::Routine TutorialControll::StepTap(int32_t step) {
    // Set before the first wait, so the step's object is already recognised while the background
    // is still fading.
    stepTutorial = step;
    FadeBackground(kDimAlpha, 0.4f);
    co_await engine::Seconds(0.4f);
    const engine::GameObject* box = StepObject(step);
    if (!box || !gobHandTut) co_return;
    const engine::Vector3 p = box->transform()->position();
    engine::Transform* hand = gobHandTut->transform();
    hand->SetPosition({p.x, p.y - kHandBelowBox, p.z});
    gobHandTut->SetActive(true);
    // Loops without end; it stops only when the hand's tweens are killed, as CompletedTutorialStep
    // does.
    engine::tween::MoveY(hand, hand->position().y + 0.1f, 0.2f).SetLoops(-1, engine::LoopType::Yoyo);
}

engine::Routine TutorialControll::StepDrag(int32_t step) {
    stepTutorial = step;
    // Outlasts the 0.3 s fade-out that CompletedTutorialStep begins, so the dimming starts from a
    // clear background.
    co_await engine::Seconds(0.6f);
    FadeBackground(kDimAlpha, 0.3f);
    co_await engine::Seconds(0.3f);
    co_await PointToTarget(step);
}

engine::Routine TutorialControll::RestartHint(int32_t step) {
    if (stepTutorial != step || !gobHandTut) co_return;
    // The earlier endless move has to go first, or two moves would pull the same hand.
    engine::tween::KillTweensOf(gobHandTut->transform());
    gobHandTut->SetActive(true);
    co_await PointToTarget(step);
}

engine::Routine TutorialControll::PointToTarget(int32_t step) {
    const engine::GameObject* item = StepObject(step);
    engine::GameObject* target = StepTarget(step);
    if (!item || !target || !gobHandTut) co_return;
    const engine::Vector3 p = item->transform()->position();
    engine::Transform* hand = gobHandTut->transform();
    // For an object at (1, 2, 0) the hand starts at (1, 0.5, -0.1).
    hand->SetPosition({p.x, p.y - kHandBelowObject, p.z - kHandNearer});
    co_await engine::Seconds(0.1f);
    // Read once: the hand keeps aiming at this point even if the target moves later.
    const engine::Vector3 aim = target->transform()->position();
    engine::tween::Move(hand, {aim.x, aim.y - kHandBelowTarget, hand->position().z}, 1).SetLoops(-1);
    gobHandTut->SetActive(true);
    co_await engine::Seconds(0.2f);
    target->SetActive(true);
}

void TutorialControll::BeginDrag(engine::GameObject* item) {
    if (!item || !gobHandTut || !isCheckItemWithStep(item->name())) return;
    // Only the drag steps hide the hand on a pick, since the object now follows the finger; after
    // a failed drop, Dropping brings it back through RestartHint. In the tap steps it stays
    // visible.
    if (stepTutorial == 2 || stepTutorial == 4) gobHandTut->SetActive(false);
}

void TutorialControll::Dropping(engine::GameObject* item) {
    if (!item || !isCheckItemWithStep(item->name())) return;
    if (stepTutorial == 2 || stepTutorial == 4) StartCoroutine(RestartHint(stepTutorial));
}

void TutorialControll::ItemTrueSlot(engine::GameObject* item) {
    if (item && isCheckItemWithStep(item->name())) CompletedTutorialStep();
}

void TutorialControll::CompletedTutorialStep() {
    // A step done before its hint has shown never shows that hint over the next step.
    StopAllCoroutines();
    switch (stepTutorial) {
        case 1: StartCoroutine(StepDrag(2)); break;
        case 2:
            if (engine::GameObject* target = StepTarget(2)) target->SetActive(false);
            StartCoroutine(StepTap(3));
            break;
        case 3: StartCoroutine(StepDrag(4)); break;
        case 4:
            if (engine::GameObject* target = StepTarget(4)) target->SetActive(false);
            // Level495Item::Drop asks about the step object again after a placement. With
            // kStepOver set the answer is no, so the finished step does not get its hint back.
            stepTutorial = kStepOver;
            EndTutorial();
            break;
        // With no step running nothing new starts, yet the background still fades and the hand is
        // still hidden below.
        default: break;
    }
    FadeBackground(0, 0.3f);
    if (!gobHandTut) return;
    // The next step's routine has been started by now, but it shows the hand only after its waits:
    // 0.4 s for a tap step, 0.6 + 0.3 + 0.1 = 1 s for a drag step. Hiding the hand here therefore
    // does not undo the new hint.
    engine::tween::KillTweensOf(gobHandTut->transform());
    gobHandTut->SetActive(false);
}

void TutorialControll::EndTutorial() {
    // Level495Item reads this flag on each pick and unpack; once it is off, picks are no longer
    // limited to a step's object.
    if (LevelManager::ins) LevelManager::ins->isLevelTutorial = false;
    engine::Object::Destroy(gameObject());
}

}  // namespace game
