#include "app/autoplay/KestrumStrategy.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "app/autoplay/KestrumSight.h"
#include "app/autoplay/Screen.h"
#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Physics.h"
#include "engine/render/Camera.h"
#include "frameworks/kestrum/BookWallLevels.h"
#include "frameworks/kestrum/DraggableSlot.h"
#include "frameworks/kestrum/KestrumLevelBase.h"

namespace game::autoplay {
namespace {

using engine::Vector2;
using engine::Vector3;

/// Frames to leave the box alone after a tap, while the item jumps out.
constexpr int kBoxTapPause = 40;
/// Frames after a drop, while the item settles into its slot.
constexpr int kDropPause = 15;
/// Pixels the finger moves per frame while carrying.
constexpr float kFingerStep = 90;
/// Degrees the camera may be off the wanted angle.
constexpr float kYawTolerance = 0.6f;
/// Share of the screen width one swipe move may take.
constexpr float kSwipeMove = 0.38f;

float Width() { return static_cast<float>(engine::Screen::width()); }
float Height() { return static_cast<float>(engine::Screen::height()); }

// Degrees in (-180, 180].
float Signed(float degrees) {
    const float d = engine::Mathf::Repeat(degrees + 180, 360) - 180;
    return d == -180 ? 180 : d;
}

// A screen point of the collider where a press reaches its object first.
std::optional<Vector2> PressPoint(const engine::Collider& collider) {
    const engine::Bounds bounds = collider.bounds();
    const Vector3 c = bounds.center;
    const Vector3 e = bounds.extents * 0.5f;
    for (const Vector3& point : std::array<Vector3, 5>{c, c - Vector3{0, e.y, 0}, c + Vector3{0, e.y, 0},
                                                       c - Vector3{e.x, 0, e.z}, c + Vector3{e.x, 0, e.z}}) {
        const Vector2 screen = ScreenOf(point);
        const Touched touched = TouchedAt(screen);
        if (!touched.interface && touched.object == collider.gameObject()) return screen;
    }
    return std::nullopt;
}

// The first target slot that is free and open, as the Hint would choose it.
kestrum::DraggableSlot* OpenSlotOf(const kestrum::DraggableItem& item) {
    for (const auto& slot : item._targetSlots)
        if (slot && !slot->CurrentItem() && slot->gameObject()->activeInHierarchy() && slot->Collider() &&
            slot->Collider()->enabled())
            return slot.get();
    return nullptr;
}

bool IsLoose(const kestrum::DraggableItem& item) {
    return item.gameObject()->activeInHierarchy() && item.IsDraggable && !item.IsDragging && !item.CurrentSlot() &&
           item.Collider() && item.Collider()->enabled();
}

}  // namespace

bool KestrumStrategy::Plays(const LevelRoomBase& room) const {
    return dynamic_cast<const kestrum::KestrumLevelBase*>(&room) != nullptr;
}

void KestrumStrategy::Begin(LevelRoomBase& /*room*/) {
    held_.reset();
    waitFrames_ = 0;
}

void KestrumStrategy::Next(PlayContext& context) {
    auto& room = static_cast<kestrum::KestrumLevelBase&>(context.room);
    if (held_) {
        Carry(context, room);
        return;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    if (room.IsEnded() || TapBookWall(context, room)) return;
    if (!room._dragController || !room._dragController->IsControllable) return;
    if (StartDrag(context, room)) return;
    TapBox(context, room);
}

bool KestrumStrategy::TapBookWall(PlayContext& context, kestrum::KestrumLevelBase& room) {
    auto* study = dynamic_cast<kestrum::Level535*>(&room);
    if (!study || study->_bookWall._canContinue) return false;
    const kestrum::InteractaleItem* wall = study->_bookWall._fakeBookWallInteractaleItem.get();
    if (!wall || !wall->IsInteractable()) return false;
    const auto* collider = wall->gameObject()->GetComponent<engine::Collider>();
    const std::optional<Vector2> point = collider ? PressPoint(*collider) : std::nullopt;
    if (!point) return false;
    context.input.Tap(*point);
    waitFrames_ = kBoxTapPause;
    return true;
}

bool KestrumStrategy::TapBox(PlayContext& context, kestrum::KestrumLevelBase& room) {
    kestrum::BoxItem* box = room._boxItem.get();
    if (!box || !box->gameObject()->activeInHierarchy() || !box->HasAnyItem() || !box->IsInteractable()) return false;
    const auto* collider = box->gameObject()->GetComponent<engine::Collider>();
    const std::optional<Vector2> point = collider ? PressPoint(*collider) : std::nullopt;
    if (!point) return false;
    context.input.Tap(*point);
    waitFrames_ = kBoxTapPause;
    return true;
}

bool KestrumStrategy::StartDrag(PlayContext& context, kestrum::KestrumLevelBase& room) {
    const kestrum::DragController& drag = *room._dragController;
    if (!room._boxItem) return false;
    std::vector<std::pair<kestrum::DraggableItem*, kestrum::DraggableSlot*>> ready, hidden;
    for (const auto& item : room._boxItem->ItemList()) {
        if (!item || !IsLoose(*item)) continue;
        kestrum::DraggableSlot* slot = OpenSlotOf(*item);
        if (!slot) continue;
        (AimAt(drag, *item, *slot) ? ready : hidden).emplace_back(item.get(), slot);
    }
    // Items first that a press reaches: another item may float in front of one.
    while (!ready.empty()) {
        const size_t pick = static_cast<size_t>(context.choices.Index(static_cast<int>(ready.size())));
        const auto [item, slot] = ready[pick];
        if (const std::optional<Vector2> press = PressPoint(*item->Collider())) {
            context.input.Press(*press);
            held_ = Held{item, slot, *press};
            return true;
        }
        ready.erase(ready.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    if (hidden.empty() || !room._cameraPivotTF || !room._cameraRotationController) return false;

    // Turn to the nearest angle, within the limits, from which one of the slots can be hit; a
    // step past the first such angle keeps the slot clear of the wall's edge.
    const kestrum::IsometricCameraRotation& rotation = *room._cameraRotationController;
    const float now = Signed(room._cameraPivotTF->localEulerAngles().y);
    const float low = std::min(rotation._leftAngleLimit, rotation._rightAngleLimit);
    const float high = std::max(rotation._leftAngleLimit, rotation._rightAngleLimit);
    std::optional<float> best;
    for (const auto& [item, slot] : hidden)
        for (float turn = kYawStep; turn <= high - low; turn += kYawStep)
            for (const float sign : {1.0f, -1.0f}) {
                const float yaw = now + sign * turn;
                if (yaw < low || yaw > high || (best && std::abs(*best - now) <= turn)) continue;
                if (!AimAt(drag, *item, *slot, yaw - now)) continue;
                const float further = yaw + sign * kYawStep;
                best = further >= low && further <= high && AimAt(drag, *item, *slot, further - now) ? further : yaw;
            }
    return best && TurnTowards(context, room, *best);
}

void KestrumStrategy::Carry(PlayContext& context, kestrum::KestrumLevelBase& room) {
    Held& held = *held_;
    const kestrum::DragController* drag = room._dragController.get();
    const bool holding = drag && held.item && held.slot && drag->PickedItem() == held.item.get();
    const std::optional<DropAim> aim = holding ? AimAt(*drag, *held.item, *held.slot) : std::nullopt;
    if (!aim || held.frames++ > kMaxHoldFrames) {
        context.input.Release();
        held_.reset();
        waitFrames_ = kDropPause;
        return;
    }
    // The item keeps the offset from the finger that it had when it was picked.
    const Vector2 want{aim->point.x - drag->_dragOffset.x, aim->point.y - drag->_dragOffset.y};
    const Vector2 gap = want - held.finger;
    if (gap.magnitude() > 1) {
        held.finger = gap.magnitude() > kFingerStep ? held.finger + gap.normalized() * kFingerStep : want;
        context.input.Move(held.finger);
        held.still = 0;
        return;
    }
    const Vector2 itemAt = ScreenOf(held.item->PivotTF()->position());
    const Vector2 itemAim = ScreenOf(aim->item);
    if (++held.still < kSettleFrames || (itemAt - itemAim).magnitude() > 2) return;
    context.input.Release();
    held_.reset();
    waitFrames_ = kDropPause;
}

bool KestrumStrategy::TurnTowards(PlayContext& context, kestrum::KestrumLevelBase& room, float yaw) {
    const kestrum::IsometricCameraRotation& rotation = *room._cameraRotationController;
    const float ahead = yaw - rotation.TargetAngleY();
    if (std::abs(ahead) <= kYawTolerance) {
        // Set: wait while the camera follows.
        return std::abs(Signed(room._cameraPivotTF->localEulerAngles().y - yaw)) > kYawTolerance;
    }
    // The camera turns by the finger's share of the screen width x 40 x its speed x frame time.
    const float perWidth = 40 * rotation._rotationSpeed * std::max(engine::Time::deltaTime(), 1e-3f);
    const float move = engine::Mathf::Clamp(ahead / perWidth, -2 * kSwipeMove, 2 * kSwipeMove) * Width();
    const engine::Camera* camera = rotation._camera.get();
    for (const float y : {0.55f, 0.45f, 0.65f, 0.35f}) {
        const Vector2 from{move > 0 ? 0.1f * Width() : 0.9f * Width(), y * Height()};
        // The swipe must start where neither the interface nor a blocking object takes it.
        if (TouchedAt(from).interface || !camera ||
            engine::Physics::Raycast(camera->ScreenPointToRay({from.x, from.y, 0}), engine::Physics::kInfinity,
                                     rotation._blockLayer))
            continue;
        context.input.Press(from);
        context.input.Move({from.x + move / 2, from.y});
        context.input.Move({from.x + move, from.y});
        context.input.Release();
        return true;
    }
    return false;
}

}  // namespace game::autoplay
