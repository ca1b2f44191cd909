/*
 * Runs a room item from pick-up to placement. A press lifts it and starts the drag that Update
 * carries on; a release goes through CheckItemPlacement, which either snaps the item to its place
 * or leaves it bobbing where it was dropped. isDragging and isFloating select the work done each
 * frame, while isBlocked stops presses, releases and drag steps but not the bobbing. Each new
 * motion first kills the tweens on the transform, so that old and new ones don't fight over it.
 */
#include "frameworks/zarim/HRoomItemBase.h"

#include <cmath>
#include <limits>

#include "core/vocabulary/GameEnums.h"
#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/Shader.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/extensions/MathExtension.h"
#include "foundation/host/HEvent.h"
#include "platform/core/Services.h"

namespace game {

// Depth is ignored, so an item and a place at different z can still meet.
float FlatDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

HRoomItemBase::HRoomItemBase()
    : OutLineColorID(engine::Shader::PropertyToID("_OutlineColor")),
      OutLineThicknessID(engine::Shader::PropertyToID("_OutlineThickness")) {}

void HRoomItemBase::Awake() {
    // The base sets mainCamera, which the pointer and screen-edge methods need.
    HEventTriggerMonoBehavior::Awake();
    const float angle = engine::Random::Range(0, 2) == 0 ? angle1 : angle2;
    Tf()->SetEulerAngles({0, 0, angle});
    HEvent::AddListener(ToString(KeyAction::Evt_GamePlayChangeState), HEvent::Event::Bind(this, &HRoomItemBase::OnChangeGameState));
}

void HRoomItemBase::OnDestroy() {
    // The binding must name the same object and method as in Awake to match; a listener left
    // behind would call into a destroyed item.
    HEvent::RemoveListener(ToString(KeyAction::Evt_GamePlayChangeState), HEvent::Event::Bind(this, &HRoomItemBase::OnChangeGameState));
}

void HRoomItemBase::OnChangeGameState(const std::vector<std::any>& args) {
    if (args.empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing.
    const auto* state = std::any_cast<GameState>(&args[0]);
    if (!state) return;
    const bool wasBlocked = isBlocked;
    // Just the flag follows the game state; the collider that BlockControl switches is left as it
    // was.
    isBlocked = *state == GameState::TimeOut;
    // MouseUp does nothing while the item is blocked, so a release in that time is made good here.
    if (wasBlocked && !isBlocked) DropIfReleased();
}

void HRoomItemBase::DropIfReleased() {
    // The finger may have been lifted while the room was timed out; without this the item would
    // follow a pointer that is up once play goes on.
    if (!isDragging || engine::Input::GetMouseButton(0)) return;
    OnHandleMouseUp();
    CheckItemPlacement();
}

void HRoomItemBase::MouseDown(engine::PointerEventData& /*eventData*/) {
    if (!isBlocked) OnHandleMouseDown();
}

void HRoomItemBase::MouseUp(engine::PointerEventData& /*eventData*/) {
    if (isBlocked) return;
    OnHandleMouseUp();
    CheckItemPlacement();
}

bool HRoomItemBase::PrerequisiteMet() const { return !firstCorrectItem || firstCorrectItem->IsCorrect(); }

bool HRoomItemBase::HasFreePlace() { return !placeHolders.empty(); }

bool HRoomItemBase::IsCanBeUsedMoveBooster() {
    // The item must be out, not yet placed and not already taken by the booster, with its
    // prerequisite item placed and a place to go to.
    return PrerequisiteMet() && !IsCorrect() && IsAppeared() && !isAppliedAutoBooster && HasFreePlace();
}

void HRoomItemBase::RandomAngle() {
    const float angle = engine::Random::Range(0, 2) == 0 ? angle1 : angle2;
    engine::tween::Rotate(Tf(), engine::Quaternion::Euler({0, 0, angle}), 0.3f);
}

void HRoomItemBase::PlaySoundAndVibrate(engine::AudioClip* clip, platform::HapticType type) {
    if (clip) AudioManager::PlaySFX(std::vector<engine::Ref<engine::AudioClip>>{clip});
    platform::Services::haptics().Play(type);
}

void HRoomItemBase::OnHandleMouseDown() {
    isFloating = false;
    isDragging = true;
    OnPickItem.Invoke(this);

    mouseWorldPos = GetMouseWorldPos();
    // The grab offset keeps the item from jumping to the finger. With the item at (2, 1), the
    // pointer at (1.5, 1) and offsetVector (0, 1), offSet is (0.5, 1) and the goal is (2, 2),
    // limits aside.
    offSet = Tf()->position() - mouseWorldPos + offsetVector;
    targetPos = LiftGoal(offSet, minY);

    engine::tween::KillTweensOf(Tf());
    engine::tween::Scale(Tf(), sizeIncrease, 0.2f);
    engine::tween::Rotate(Tf(), engine::Quaternion::identity(), 0.2f);
    tweenMoveUp = engine::tween::Move(Tf(), targetPos, 0.1f).SetEase(engine::Ease::InOutSine);

    OnHandleChangeLayer();
    PlaySoundAndVibrate(pickSfx.get(), platform::HapticType::MediumImpact);
}

void HRoomItemBase::OnHandleChangeLayer() {
    // Each pick raises the item's own counter, so a start of 150 gives 151 on the first pick.
    ++layer;
    sprite->sortingOrder = layer;
}

void HRoomItemBase::OnHandleMouseUp() { OnDropItem.Invoke(this); }

HPlaceHolder* HRoomItemBase::NearestPlaceTo(engine::Vector3 point) const {
    HPlaceHolder* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& place : placeHolders) {
        if (!place) continue;
        const float d = FlatDistance(point, place->GetPosition());
        // The strict comparison keeps the earlier place on a tie. An empty list, or one of nulls,
        // gives null.
        if (d < bestDistance) {
            bestDistance = d;
            best = place.get();
        }
    }
    return best;
}

HPlaceHolder* HRoomItemBase::GetPlaceHolder() {
    if (placeHolders.size() == 1) return placeHolders[0].get();
    return NearestPlaceTo(Tf()->position());
}

void HRoomItemBase::CheckItemPlacement() {
    // Cleared before the outcome is known, so neither result leaves the item following the
    // pointer.
    isDragging = false;
    curPlaceHolder = GetPlaceHolder();
    // InReach also rejects a null place, so SnapTo can use its argument unchecked. A distance of
    // exactly dropDistance is a miss.
    if (!InReach(curPlaceHolder.get()) || !PrerequisiteMet()) {
        OnFailedSnap();
        return;
    }
    SnapTo(curPlaceHolder.get());
}

void HRoomItemBase::RaiseArrived() {
    OnDoneSort.Invoke();
    OnEndSnap.Invoke(this);
}

bool HRoomItemBase::InReach(HPlaceHolder* place) {
    return place && FlatDistance(Tf()->position(), place->GetPosition()) < dropDistance;
}

void HRoomItemBase::HideInto(HPlaceHolder* place) {
    gameObject()->SetActive(false);
    if (place) place->OnAppear();
    RaiseArrived();
}

// Unlike SnapTo, this neither marks the item correct, blocks it nor raises OnFinish. `place` must
// not be null here; the captured Ref is tested again on arrival, and if it is empty the item isn't
// hidden and no arrival events follow.
void HRoomItemBase::SlideInto(HPlaceHolder* place, bool takeOrder) {
    if (takeOrder) sprite->sortingOrder = place->GetLayer();
    engine::tween::KillTweensOf(Tf());
    Tf()->SetRotation(engine::Quaternion::identity());
    engine::tween::Scale(Tf(), sizeInit, 0.3f);
    engine::Ref<HPlaceHolder> target = place;
    engine::tween::Move(Tf(), place->GetPosition(), 0.15f).OnComplete([this, target] {
        if (target) HideInto(target.get());
    });
}

// Marking, blocking and OnFinish happen at once, while onArrive, the arrival events and
// afterArrive follow in that order when the 0.15 s move ends. The 0.3 s scaling is still running
// then.
void HRoomItemBase::SnapTo(HPlaceHolder* place, engine::Action<> onArrive, engine::Action<> afterArrive) {
    SetIsCorrect(true);
    isFloating = false;
    sprite->sortingOrder = place->GetLayer();
    engine::tween::KillTweensOf(Tf());
    Tf()->SetRotation(engine::Quaternion::identity());
    engine::tween::Scale(Tf(), sizeInit, 0.3f);
    engine::tween::Move(Tf(), place->GetPosition(), 0.15f).OnComplete([this, onArrive, afterArrive] {
        if (onArrive) onArrive.Invoke();
        RaiseArrived();
        if (afterArrive) afterArrive.Invoke();
    });
    // With its collider off, the item can't be grabbed again during the slide.
    BlockControl(true);
    PlaySoundAndVibrate(placeSfx.get(), platform::HapticType::MediumImpact);
    OnFinish.Invoke(this);
}

void HRoomItemBase::OnFailedSnap() {
    isFloating = true;
    isDragging = false;
    SetIsCorrect(false);
    // This has to come before the scale and RandomAngle, or it would kill the tweens they start.
    engine::tween::KillTweensOf(Tf());
    engine::tween::Scale(Tf(), sizeInit, 0.3f);
    RandomAngle();
    UpdateFloatingAnchor();
}

void HRoomItemBase::BlockControl(bool isBlock) {
    isBlocked = isBlock;
    if (coll2d) coll2d->SetEnabled(!isBlock);
}

// Prefers the place chosen at the last drop, even a failed one, then the first listed place, then
// the item's own position.
engine::Vector3 HRoomItemBase::GetEndPosOnAppliedBooster() {
    if (curPlaceHolder) return curPlaceHolder->GetPosition();
    return placeHolders.empty() || !placeHolders[0] ? Tf()->position() : placeHolders[0]->GetPosition();
}

engine::Vector3 HRoomItemBase::GetPlaceHolderPosition() {
    HPlaceHolder* place = GetPlaceHolder();
    return place ? place->GetPosition() : Tf()->position();
}

int32_t HRoomItemBase::GetCurrentLayer() { return sprite->sortingOrder; }

void HRoomItemBase::OnInitItem(engine::Material* outline, int32_t topLayer) {
    outLineMaterial = outline;
    // Reads whatever material the sprite has now, so call this before an outline replaces it.
    defaultMaterial = sprite->sharedMaterial();
    layer = topLayer;
}

void HRoomItemBase::UpdateFloatingAnchor() {
    floatingAnchor = Tf()->position();
    const float now = engine::Time::time();
    const float cycles = static_cast<float>(engine::Mathf::RoundToInt(now / durationFloatingIdle));
    // Shifts the clock so that a bob begins at phase curveTimeOffSet whenever the item is dropped.
    // With a duration of 2, time 5.4 and offset 0.25, 2.7 rounds to 3 and the shift is 3.25 * 2 -
    // 5.4 = 1.1; BobStep then gets 6.5 / 2 = 3.25, phase 0.25.
    timeOffsetFloating = (cycles + curveTimeOffSet) * durationFloatingIdle - now;
}

void HRoomItemBase::Update() {
    if (!isBlocked && isDragging) DragStep();
    if (isFloating) BobStep();
}

void HRoomItemBase::DragStep() {
    // The lift tween and the smoothing would both write the position, so the tween ends once
    // dragging takes over.
    if (tweenMoveUp.IsActive()) tweenMoveUp.Kill();
    targetPos = DragGoal(offSet, minY);
    SmoothTowards(targetPos, velocity, timeSmooth);
}

void HRoomItemBase::BobStep() {
    const float cycles = (engine::Time::time() + timeOffsetFloating) / durationFloatingIdle;
    const float phase = engine::Mathf::Clamp01(cycles - std::floor(cycles));
    // Measured from the fixed anchor, not the current position, so the bobbing doesn't drift away.
    const engine::Vector3 target = floatingAnchor + engine::Vector3{0, curveFloatingIdle.Evaluate(phase), 0};
    engine::Vector3 at = Tf()->position();
    MathExtension::LerpTo(at, target, speedFloatingIdle);
    Tf()->SetPosition(at);
}

}  // namespace game
