#include "app/autoplay/BexoStrategy.h"

#include <cmath>

#include "app/autoplay/Gestures.h"
#include "app/autoplay/Screen.h"
#include "engine/app/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "frameworks/bexo/BexoLevelRoomBase.h"

namespace game::autoplay {
namespace {

/// Share of the view kept clear at each edge when deciding what is in view.
constexpr float kMargin = 0.08f;
/// The holder must stand this far inside the view before a drop is aimed at it: the camera
/// scrolls while the finger is in the outer tenth.
constexpr float kAimBand = 0.18f;
/// Viewport x where a carried object is held to scroll the room.
constexpr float kEdge = 0.97f;
constexpr int kDragSteps = 18;
constexpr int kHoldFrames = 25;
/// Frames after a box tap before it is looked at again: its animation throws the object out.
constexpr int kBoxTapPause = 40;
/// Frames the camera may stand still under a held object before the carry is given up.
constexpr int kStillLimit = 30;

float CameraX() { return engine::Camera::main()->transform()->position().x; }

bool InAimBand(engine::Vector3 world) {
    const engine::Vector2 v = ViewportOf(world);
    return v.x >= kAimBand && v.x <= 1 - kAimBand && v.y >= kMargin && v.y <= 1 - kMargin;
}

}  // namespace

bool BexoStrategy::Plays(const LevelRoomBase& room) const { return dynamic_cast<const BexoLevelRoomBase*>(&room) != nullptr; }

void BexoStrategy::Begin(LevelRoomBase& /*room*/) {
    carry_.reset();
    focus_.Reset();
    tried_.clear();
    waitFrames_ = 0;
}

int& BexoStrategy::DragsOf(BexoRoomItemBase& item) {
    for (Tried& entry : tried_)
        if (entry.item == &item) return entry.drags;
    tried_.push_back({&item, 0});
    return tried_.back().drags;
}

bool BexoStrategy::IsLoose(const BexoRoomItemBase& item) {
    return item.gameObject()->activeInHierarchy() && item.IsAppeared() && !item.IsCorrect() && !item.isBlock &&
           !item.isDragging && !item.isAppliedBooster && item.isFloating && item.col2D && item.col2D->enabled();
}

engine::Vector3 BexoStrategy::FingerFor(const BexoRoomItemBase& item, RoomHolder& holder, engine::Vector3 grab) {
    // The drop is measured from the check point, which a lifted object carries at its lifted
    // scale and upright.
    engine::Vector3 check = item.posCheck ? item.posCheck->localPosition() : engine::Vector3{0, 0, 0};
    check = {check.x * item.sizeIncrease.x, check.y * item.sizeIncrease.y, 0};
    const engine::Vector3 at = holder.TF()->position();
    return at - check - grab;
}

void BexoStrategy::Next(PlayContext& context) {
    if (carry_) {
        Carrying(context);
        return;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    auto& room = static_cast<BexoLevelRoomBase&>(context.room);
    const auto placeable = [this](BexoRoomItemBase& item) {
        return IsLoose(item) && DragsOf(item) < kAttemptsPerItem && item.HolderNearest(false, true) != nullptr;
    };
    if (focus_ && !placeable(*focus_)) focus_.Reset();
    if (!focus_) {
        std::vector<BexoRoomItemBase*> loose;
        for (const auto& item : room.items)
            if (item && placeable(*item)) loose.push_back(item.get());
        if (!loose.empty()) focus_ = loose[static_cast<size_t>(context.choices.Index(static_cast<int>(loose.size())))];
    }
    if (focus_ && Move(context, *focus_)) return;
    for (const auto& box : room.boxes)
        if (box && box->gameObject()->activeInHierarchy() && !box->isBlock && box->HasItemsLeft() && box->coll2d &&
            box->coll2d->enabled() && TapBox(context, *box))
            return;
    for (const auto& item : room.items)
        if (item && IsLoose(*item) && DragsOf(*item) >= kAttemptsPerItem && TapHintButton(context)) {
            // The flight takes 1.8 s.
            waitFrames_ = 120;
            return;
        }
}

bool BexoStrategy::Move(PlayContext& context, BexoRoomItemBase& item) {
    RoomHolder* holder = item.HolderNearest(false, true);
    const engine::Vector3 at = item.TF()->position();
    if (!InView(at, kMargin)) return PanBy(context, at.x - CameraX());

    // The finger must reach the object, not the interface or another object over it.
    std::optional<engine::Vector2> press;
    for (const engine::Vector3& point : PressPoints(item.col2D->bounds()))
        if (TouchedAt(ScreenOf(point)).object == item.gameObject()) {
            press = ScreenOf(point);
            break;
        }
    if (!press) {
        ++DragsOf(item);
        focus_.Reset();
        return false;
    }
    const engine::Vector3 grab = at - WorldOf(*press) + item.offsetPick;
    const engine::Vector3 holderAt = holder->TF()->position();
    if (InAimBand(holderAt)) {
        context.input.Drag(DragPath(*press, ScreenOf(FingerFor(item, *holder, grab)), kDragSteps, kHoldFrames));
        ++DragsOf(item);
        return true;
    }
    auto& room = static_cast<BexoLevelRoomBase&>(context.room);
    const BexoRoomMoveCam* cam = room.cam.get();
    if (!cam || !cam->allowMoveCamera || !cam->canMoveCamWhenDrag || cam->onlyMoveAxis == MoveAxis::YAxis) {
        ++DragsOf(item);
        focus_.Reset();
        return false;
    }
    // Out of view: held at the edge on the holder's side, the room scrolls toward it.
    const float edgeY = engine::Mathf::Clamp(ViewportOf(FingerFor(item, *holder, grab)).y, 0.25f, 0.75f);
    const engine::Vector2 edge = ScreenOfViewport(holderAt.x > CameraX() ? kEdge : 1 - kEdge, edgeY);
    context.input.Press(*press);
    MoveFinger(context.input, *press, edge, kDragSteps);
    carry_ = Carry{&item, holder, grab, edge, false, CameraX(), 0};
    return true;
}

void BexoStrategy::Carrying(PlayContext& context) {
    Carry& carry = *carry_;
    if (!carry.item || !carry.item->isDragging || !carry.holder || !carry.holder->isReady) {
        EndCarry(context, false);
        return;
    }
    const engine::Vector2 target = ScreenOf(FingerFor(*carry.item, *carry.holder, carry.grab));
    if (carry.aiming) {
        // The finger is inside the band now, so the room stands still: the last, exact aim.
        std::vector<engine::Vector2> path = DragPath(carry.finger, target, 6, kHoldFrames);
        for (size_t i = 1; i < path.size(); ++i) context.input.Move(path[i]);
        EndCarry(context, true);
        return;
    }
    if (InAimBand(carry.holder->TF()->position())) {
        MoveFinger(context.input, carry.finger, target, 8);
        carry.finger = target;
        carry.aiming = true;
        return;
    }
    const float x = CameraX();
    carry.stillFrames = std::abs(x - carry.lastCameraX) < 1e-4f ? carry.stillFrames + 1 : 0;
    carry.lastCameraX = x;
    // The view zone ends before the holder comes into view: this holder cannot be reached so.
    if (carry.stillFrames > kStillLimit) EndCarry(context, false);
}

void BexoStrategy::EndCarry(PlayContext& context, bool aimed) {
    context.input.Release();
    if (carry_->item) {
        ++DragsOf(*carry_->item);
        if (!aimed) focus_.Reset();
    }
    carry_.reset();
}

bool BexoStrategy::TapBox(PlayContext& context, BexoRoomSpawnBoxBase& box) {
    const engine::Vector3 at = box.coll2d->bounds().center;
    if (!InView(at, kMargin)) return PanBy(context, at.x - CameraX());
    const engine::Vector2 point = ScreenOf(at);
    if (TouchedAt(point).object != box.gameObject()) return false;
    context.input.Tap(point);
    waitFrames_ = kBoxTapPause;
    return true;
}

bool BexoStrategy::PanBy(PlayContext& context, float dx) {
    auto& room = static_cast<BexoLevelRoomBase&>(context.room);
    const BexoRoomMoveCam* cam = room.cam.get();
    if (!cam || !cam->allowMoveCamera || cam->onlyMoveAxis == MoveAxis::YAxis) return false;
    const float perPixel = WorldPerPixel();
    const float width = static_cast<float>(engine::Screen::width());
    // The finger moves the other way, by at most most of the screen.
    const float fingerMove = engine::Mathf::Clamp(-dx / perPixel, -0.7f * width, 0.7f * width);
    if (std::abs(fingerMove) < 5) return false;
    const int taken = engine::LayerMask::GetMask("Draggable", "Interactable");
    for (const float y : {0.55f, 0.45f, 0.65f, 0.35f}) {
        const engine::Vector2 from = ScreenOfViewport(fingerMove > 0 ? 0.15f : 0.85f, y);
        if (!IsFloor(from, taken)) continue;
        context.input.Drag(DragPath(from, {from.x + fingerMove, from.y}, kDragSteps, kHoldFrames));
        return true;
    }
    return false;
}

}  // namespace game::autoplay
