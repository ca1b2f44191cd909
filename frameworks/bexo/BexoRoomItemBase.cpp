/*
 * Runs the life of a movable object under the finger: press, drag, release, drop test and idle
 * bob. A press lifts it and sets isDragging, Update then makes one drag step per frame, and a
 * release stops the drag and looks for a holder. A found holder fixes the object for good, while a
 * miss tilts it and gives the bob a new rest point. The flags isBlock, isDragging and isFloating
 * decide which of these may act, and the level singleton can stop them all. Tweens and per-frame
 * steps write the same transform, so running tweens are killed before a new movement takes over.
 */
#include "frameworks/bexo/BexoRoomItemBase.h"

#include <cmath>
#include <limits>

#include "engine/app/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/render/Shader.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/extensions/MathExtension.h"
#include "frameworks/bexo/BexoLevelRoomBase.h"
#include "frameworks/bexo/BexoRoomUtilities.h"

namespace game {
namespace {

constexpr float kLiftSeconds = 0.15f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kWrongDropTilt = 10;

// A missing level counts as blocked, so objects ignore input and stand still once the controller
// is gone.
bool LevelAllowsInteraction() {
    const BexoLevelRoomBase* level = BexoLevelRoomBase::Ins.get();
    return level && !level->IsBlocked();
}

// Leaves out z, so the depth of an object or holder does not affect the drop test.
float FlatDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

const int32_t BexoRoomItemBase::OutLineColorID = engine::Shader::PropertyToID("_OutlineColor");
const int32_t BexoRoomItemBase::OutLineThicknessID = engine::Shader::PropertyToID("_OutlineThickness");

void BexoRoomItemBase::PlayClip(engine::AudioClip* clip) {
    if (clip) AudioManager::PlaySFX(std::vector<engine::Ref<engine::AudioClip>>{clip});
}

void BexoRoomItemBase::MouseDown(engine::PointerEventData& /*eventData*/) {
    if (!LevelAllowsInteraction() || isBlock) return;
    OnHandleMouseDown();
}

void BexoRoomItemBase::MouseUp(engine::PointerEventData& /*eventData*/) {
    if (!LevelAllowsInteraction() || isBlock) return;
    // Must come before CheckHolder: it kills all tweens of the transform, which would otherwise
    // include the tilt a wrong drop has just started.
    OnHandleMouseUp();
    CheckHolder();
}

int32_t BexoRoomItemBase::SortingOrder() const { return spr->sortingOrder; }

void BexoRoomItemBase::SetSortingOrder(int32_t order) { spr->sortingOrder = order; }

void BexoRoomItemBase::SetBlockControl(bool value) { isBlock = value; }

// A holder reserved by another Hint flight is not ready, so an object whose holders are all taken
// or reserved cannot be hinted.
bool BexoRoomItemBase::IsCanBeUsedBooster() const {
    if (IsCorrect() || !IsAppeared() || isAppliedBooster) return false;
    for (const auto& holder : targetHolders)
        if (holder && holder->isReady) return true;
    return false;
}

void BexoRoomItemBase::OnInit(const std::string& outlineShaderName) {
    SetBlockControl(true);
    propertyBlock = engine::MaterialPropertyBlock();
    outlineShader = outlineShaderName;
    // Read before any outline is applied, since ReleaseOutLineShader restores exactly this name.
    defaultShader = spr->material()->shaderName();
}

void BexoRoomItemBase::SetMask(bool isVisibleInsideMask) {
    spr->maskInteraction =
        isVisibleInsideMask ? engine::SpriteMaskInteraction::VisibleInsideMask : engine::SpriteMaskInteraction::VisibleOutsideMask;
}

void BexoRoomItemBase::OnBlockInteract() {
    isFloating = true;
    isDragging = false;
    engine::tween::KillTweensOf(TF());
    engine::tween::Scale(TF(), sizeInit, kSettleSeconds);
}

void BexoRoomItemBase::ApplyOutLineShader(engine::Color color, float thickness) {
    spr->material()->SetShaderName(outlineShader);
    // Fetching the renderer's current block first keeps its other properties when the block is
    // written back with the two outline values.
    spr->GetPropertyBlock(propertyBlock);
    propertyBlock.SetColor(OutLineColorID, color);
    propertyBlock.SetFloat(OutLineThicknessID, thickness);
    spr->SetPropertyBlock(propertyBlock);
}

void BexoRoomItemBase::ReleaseOutLineShader() { spr->material()->SetShaderName(defaultShader); }

// Uses the counter and then raises it, so the object lifted last lies on top: with MAX_LAYER at 20
// this one gets 20 and the next 21.
void BexoRoomItemBase::OnChangeLayerWhenPick() {
    SetSortingOrder(MAX_LAYER);
    ++MAX_LAYER;
}

void BexoRoomItemBase::OnHandleMouseDown() {
    if (BexoLevelRoomBase* level = BexoLevelRoomBase::Ins.get()) level->SetItemDragging(this);
    isFloating = false;
    isDragging = true;
    PlayClip(pickSfx.get());
    BexoRoomUtilities::OnVibrate(platform::HapticType::MediumImpact);
    OnPickItem.Invoke(this);
    OnChangeLayerWhenPick();

    mouseWorldPos = BexoRoomUtilities::GetMouseWorldPos(0);
    targetPos = mouseWorldPos + offsetPick;
    // Keeps the distance between object and pointer for the drag, while targetPos above leaves it
    // out. With the object at x 2, the pointer at 1.5 and no offsetPick, the lift heads for 1.5
    // and offset.x is 0.5.
    offset = TF()->position() - mouseWorldPos + offsetPick;

    engine::tween::KillTweensOf(TF());
    engine::tween::Scale(TF(), sizeIncrease, kLiftSeconds);
    // Keeps the turn about y and brings x and z to 0, which removes the tilt of an earlier wrong
    // drop.
    engine::tween::Rotate(TF(), {0, TF()->eulerAngles().y, 0}, kLiftSeconds);
    if (lockObject) {
        // The returned vector is a range, with the minimum in x and the maximum in y. The lift
        // limits only the height; the drag steps limit both axes.
        const engine::Vector3 y = lockObject->YPosRestrict();
        targetPos.y = targetPos.y < y.x ? y.x : (targetPos.y > y.y ? y.y : targetPos.y);
    }
    tweenMoveWhenPick = engine::tween::Move(TF(), targetPos, kLiftSeconds).SetEase(engine::Ease::InOutSine);
}

void BexoRoomItemBase::MouseDrag() {
    // The lift move and the drag both write the position, so the lift has to end here. Its scale
    // and rotation tweens run on.
    if (tweenMoveWhenPick.IsActive()) tweenMoveWhenPick.Kill();
    targetPos = BexoRoomUtilities::GetMouseWorldPos(0) + offset;
    if (lockObject) {
        const engine::Vector3 x = lockObject->XPosRestrict();
        const engine::Vector3 y = lockObject->YPosRestrict();
        targetPos.x = targetPos.x < x.x ? x.x : (targetPos.x > x.y ? x.y : targetPos.x);
        targetPos.y = targetPos.y < y.x ? y.x : (targetPos.y > y.y ? y.y : targetPos.y);
    }
    // The speed is unlimited, and velocity carries over from frame to frame, which the smoothing
    // needs to stay continuous.
    TF()->SetPosition(engine::Vector3::SmoothDamp(TF()->position(), targetPos, velocity, timeSmooth,
                                                  std::numeric_limits<float>::infinity(), engine::Time::deltaTime()));
}

void BexoRoomItemBase::OnHandleMouseUp() {
    if (BexoLevelRoomBase* level = BexoLevelRoomBase::Ins.get()) level->SetItemDragging(nullptr);
    isDragging = false;
    engine::tween::KillTweensOf(TF());
    engine::tween::Scale(TF(), sizeInit, kSettleSeconds);
    OnDropItem.Invoke(this);
}

// Keeps the closest candidate seen so far; the strict comparison lets the first of two equal ones
// win. With distanceCheck 1 and holders at 1.0 and 0.8, a check by distance rejects the first and
// returns the second.
RoomHolder* BexoRoomItemBase::HolderNearest(bool isCheckByDistance, bool isCheckByReadyHolder) {
    const engine::Vector3 from = posCheck ? posCheck->position() : TF()->position();
    RoomHolder* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& holder : targetHolders) {
        if (!holder || (isCheckByReadyHolder && !holder->isReady)) continue;
        const float d = FlatDistance(from, holder->TF()->position());
        if (isCheckByDistance && !(d < distanceCheck)) continue;
        if (d < bestDistance) {
            bestDistance = d;
            best = holder.get();
        }
    }
    return best;
}

void BexoRoomItemBase::CheckHolder() {
    RoomHolder* holder = HolderNearest(true, true);
    // Once the clock has run out nothing may be placed: a room must not be won after its time.
    const BexoLevelRoomBase* level = BexoLevelRoomBase::Ins.get();
    if (!holder || (level && level->IsTimedOut())) {
        OnFailedSnap();
        return;
    }
    // The object is marked as placed before the holder takes it; OnSortDone and OnEndSnap wait for
    // the holder's callback.
    OnJoinHolder(holder);
    holder->OnItemJoin(this, [this] {
        OnSortDone.Invoke();
        OnEndSnap.Invoke(this);
    });
}

void BexoRoomItemBase::OnJoinHolder(RoomHolder* holder) {
    holder_ = holder;
    // Set before the events below, so their listeners already see the object as placed.
    isCorrect_ = true;
    OnSort.Invoke();
    PlayClip(placeSfx.get());
    BexoRoomUtilities::OnVibrate(platform::HapticType::MediumImpact);
    isFloating = false;
    // With the collider off, a placed object takes no more presses.
    if (col2D) col2D->SetEnabled(false);
    OnFinish.Invoke(this);
}

void BexoRoomItemBase::OnFailedSnap() {
    isFloating = true;
    const float tilt = engine::Random::value() < 0.5f ? kWrongDropTilt : -kWrongDropTilt;
    engine::tween::Rotate(TF(), {0, TF()->eulerAngles().y, tilt}, kLiftSeconds);
    UpdateFloatingAnchor();
}

// Shifts the clock so that the bob starts at phase curveTimeOffSet whatever the time. At t = 10
// with a 2.41 s cycle, 10 / 2.41 rounds to 4, the offset is 4.25 * 2.41 - 10 = 0.2425, and BobStep
// gets 10.2425 / 2.41 = 4.25, which is phase 0.25.
void BexoRoomItemBase::UpdateFloatingAnchor() {
    floatingAnchor = TF()->position();
    const float t = engine::Time::time();
    const float cycles = static_cast<float>(engine::Mathf::RoundToInt(t / durationFloatingIdle));
    timeOffsetFloating = (cycles + curveTimeOffSet) * durationFloatingIdle - t;
}

void BexoRoomItemBase::Update() {
    if (!LevelAllowsInteraction()) return;
    if (isDragging && !isBlock) MouseDrag();
    if (isFloating) BobStep();
}

void BexoRoomItemBase::BobStep() {
    const float cycles = (engine::Time::time() + timeOffsetFloating) / durationFloatingIdle;
    // Only the fraction of the cycle count matters, so the curve repeats without end.
    const float phase = engine::Mathf::Clamp01(cycles - std::floor(cycles));
    currentPos = TF()->position();
    // Approaches the bob target gradually instead of jumping to it, so an object away from its
    // anchor drifts back.
    MathExtension::LerpTo(currentPos, floatingAnchor + engine::Vector3::up() * curveFloatingIdle.Evaluate(phase), speedFloatingIdle);
    TF()->SetPosition(currentPos);
}

}  // namespace game
