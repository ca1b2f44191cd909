/*
 * Runs a pick, move and release cycle in which a replaceable blocker decides whether a pick may
 * start, and hands this component to its callbacks.
 */
#include "toolkit/physic/DraggableObjectAdvanced.h"

#include "engine/app/Time.h"
#include "engine/object/Transform.h"
#include "toolkit/physic/PointerWorld.h"

namespace game {

// The callback captures this component, so a change in the blocker's sources reaches
// OnChangedCanDrag and can end a running drag.
DraggableObjectAdvanced::DraggableObjectAdvanced()
    : _blockDragModifiers(std::make_unique<BoolModifierWithRegisteredSource>([this] { OnChangedCanDrag(); })) {}

void DraggableObjectAdvanced::SetBlockDragModifiers(std::unique_ptr<BoolModifierWithRegisteredSource> modifiers) {
    // The swap itself does not end a running drag, even when the new blocker already blocks.
    if (modifiers) _blockDragModifiers = std::move(modifiers);
}

engine::Vector3 DraggableObjectAdvanced::GetMouseWorldPos() const { return PointerWorld::AtDepth(mZCoord); }

void DraggableObjectAdvanced::OnMouseDown() {
    if (!IsAllowDrag() || _isDragging) return;
    mZCoord = PointerWorld::ScreenDepthOf(transform()->position());
    mOffset = transform()->position() - GetMouseWorldPos();
    _isDragging = true;
    onStartDrag.Invoke(this);
}

void DraggableObjectAdvanced::OnMouseDrag() {
    if (!_isDragging || engine::Time::timeScale() <= 0) return;
    engine::Vector3 position = GetMouseWorldPos() + mOffset;
    // The offset is already added, so the object's position is limited and not the pointer's.
    if (clampModule) position = clampModule->Clamp(position);
    transform()->SetPosition(position);
    onDrag.Invoke(this);
}

void DraggableObjectAdvanced::CancelDragging() {
    if (!_isDragging) return;
    _isDragging = false;
    onEndDrag.Invoke(this);
}

void DraggableObjectAdvanced::OnChangedCanDrag() {
    if (!IsAllowDrag() && _isDragging) CancelDragging();
}

}  // namespace game
