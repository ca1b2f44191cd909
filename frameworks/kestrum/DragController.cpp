/*
 * Moves one item at a time from pick to drop. Update picks with a ray through the pointer, drags
 * while the pointer is held and drops on release; _pickedItem carries the state between frames,
 * and InUse tells others that a gesture runs. A drop looks for a slot with a second ray, cast from
 * the item itself. Without a fitting slot the item goes to the back holder.
 */
#include "frameworks/kestrum/DragController.h"

#include <algorithm>

#include "core/level/LevelRoomBase.h"
#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/3d/Physics.h"
#include "frameworks/kestrum/CachePool.h"
#include "frameworks/kestrum/DraggableItem.h"
#include "frameworks/kestrum/DraggableSlot.h"
#include "frameworks/kestrum/KestrumUtility.h"

namespace game::kestrum {
namespace {

// Without a running level (a bare room) every drop may place.
bool LevelAllowsPlacing() {
    const LevelRoomBase* level = LevelRoomBase::instance.get();
    return !level || level->gameState().isAllowInteract;
}

}  // namespace

// A switch in either direction ends a running drag through the normal drop, so the item may still
// land in a slot.
void DragController::SetControl(bool value) {
    IsControllable = value;
    if (_pickedItem) DropItem();
}

void DragController::Update() {
    if (!IsControllable) return;
    if (!_pickedItem && KestrumUtility::IsPointerDown()) {
        if (KestrumUtility::IsPointerOnUI(0)) return;
        DetectAndPickItem();
    }
    // An item picked just above goes straight on to its first drag step in the same frame.
    if (!_pickedItem) return;
    if (KestrumUtility::IsPointerUp()) DropItem();
    else DragItem();
}

void DragController::DetectAndPickItem() {
    engine::RaycastHit hit;
    if (!KestrumUtility::TryCastRay(_camera.get(), hit, engine::Physics::kInfinity, _draggableLayer)) return;
    DraggableItem* item = nullptr;
    if (!CachePool::TryGetItem(hit.transform, item) || !item->IsDraggable) return;
    _pickedItem = item;
    InUse = true;
    // The local position is kept, so the item can shift on the screen when the holder changes. The
    // offset below is therefore measured afterwards.
    item->transform()->SetParent(_frontItemHolderTF.get(), false);
    item->Pick();
    const engine::Vector3 at = _camera->WorldToScreenPoint(item->transform()->position());
    const engine::Vector3 pointer = KestrumUtility::GetPointerScreenPosition(0);
    // Keeps the item from jumping to the pointer: an item at screen (300, 400) picked at (280,
    // 390) stays (20, 10) away from it.
    _dragOffset = {at.x - pointer.x, at.y - pointer.y, 0};
}

void DragController::DragItem() {
    DraggableItem* item = _pickedItem.get();
    const engine::Vector3 target = GetItemTargetLocalPosition();
    // Covers a share of the remaining way each frame: half of it at 60 frames per second (30 /
    // 60), and all of it once a frame takes 1/30 s or longer.
    const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * 30);
    const engine::Vector3 from = item->transform()->localPosition();
    item->transform()->SetLocalPosition({engine::Mathf::Lerp(from.x, target.x, t),
                                         engine::Mathf::Lerp(from.y, target.y, t), engine::Mathf::Lerp(from.z, 0, t)});
    item->Drag();
}

// Scales the margins from the reference resolution to the real screen. A left margin of 54 at a
// reference width of 1080 becomes 36 pixels on a screen 720 wide. Recomputed on each drag step, so
// a change of screen size is followed.
void DragController::CalculateRelativeOffset() {
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    const auto referenceWidth = static_cast<float>(_referenceResolution.x);
    const auto referenceHeight = static_cast<float>(_referenceResolution.y);
    _leftOffset = static_cast<float>(_dragLimitOffset.left) / referenceWidth * width;
    _rightOffset = static_cast<float>(_dragLimitOffset.right) / referenceWidth * width;
    _topOffset = static_cast<float>(_dragLimitOffset.top) / referenceHeight * height;
    _bottomOffset = static_cast<float>(_dragLimitOffset.bottom) / referenceHeight * height;
}

engine::Vector3 DragController::GetItemTargetLocalPosition() {
    DraggableItem* item = _pickedItem.get();
    // The item's own distance from the camera, needed to turn the screen point back into a world
    // point at the same depth.
    const float depth = _camera->WorldToScreenPoint(item->transform()->position()).z;
    CalculateRelativeOffset();
    const engine::Vector3 pointer = KestrumUtility::GetPointerScreenPosition(0);
    engine::Vector3 p = pointer + _dragOffset;
    // The limits apply to the pointer plus the offset, so the item's point stays inside even when
    // the pointer leaves the area.
    p.x = engine::Mathf::Clamp(p.x, _leftOffset, static_cast<float>(engine::Screen::width()) - _rightOffset);
    p.y = engine::Mathf::Clamp(p.y, _bottomOffset, static_cast<float>(engine::Screen::height()) - _topOffset);
    const engine::Vector3 world = _camera->ScreenToWorldPoint({p.x, p.y, depth + _dragOffset.z});
    const engine::Transform* parent = item->transform()->parent();
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    // The lift is added after the clamp, in the parent's space, so the screen limits do not count
    // it.
    return {local.x, local.y + item->UpperOffset(), 0};
}

void DragController::DropItem() {
    DraggableItem* item = _pickedItem.get();
    // The item died while held: there is nothing to place, only the state to clear.
    if (!item) {
        _pickedItem.Reset();
        InUse = false;
        return;
    }
    DraggableSlot* slot = LevelAllowsPlacing() ? TryFindSlot() : nullptr;
    if (slot) {
        // Slot, item and parent are all set before Drop, so the item's own drop code runs with its
        // final place known.
        item->SetCurrentSlot(slot);
        slot->SetCurrentItem(item);
        item->transform()->SetParent(slot->transform(), true);
    } else {
        item->transform()->SetParent(_backItemHolderTF.get(), false);
    }
    item->Drop();
    _pickedItem.Reset();
    InUse = false;
}

// Returns the first slot along the ray that the item accepts, or null. The ray starts at the
// item's pivot and follows the camera's forward direction, so the item's place decides and not the
// pointer's.
DraggableSlot* DragController::TryFindSlot() {
    DraggableItem* item = _pickedItem.get();
    if (!item || !_camera) return nullptr;
    const engine::Transform* pivot = item->PivotTF() ? item->PivotTF() : item->transform();
    const engine::Ray ray(pivot->position(), _camera->transform()->forward());
    const int count =
        engine::Physics::RaycastNonAlloc(ray, _cachedHits, engine::Physics::kInfinity, _slotLayer | _wallLayer);
    if (count <= 0) return nullptr;
    const auto end = _cachedHits.begin() + count;
    // Only the first count entries belong to this cast; the rest of the buffer may hold older
    // hits. The order matters, as the wall test reads entry 0 and the loop takes the first match.
    std::sort(_cachedHits.begin(), end, _hitComparer);
    // A wall blocks only as the first hit; one behind a slot does not stop the search.
    if (_blockedByWall && KestrumUtility::IsInLayerMask(_cachedHits[0].transform->gameObject(), _wallLayer))
        return nullptr;
    for (auto hit = _cachedHits.begin(); hit != end; ++hit) {
        DraggableSlot* slot = nullptr;
        if (CachePool::TryGetSlot(hit->transform, slot) && item->HasSlotInTarget(slot)) return slot;
    }
    return nullptr;
}

}  // namespace game::kestrum
