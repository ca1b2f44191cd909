/*
 * Carries an object along with the pointer: the pick stores depth and offset, and each move adds
 * that offset to the pointer's present world position. The drag flag gates the moves and the
 * release, so without a pick they do nothing.
 */
#include "toolkit/physic/DraggableObject.h"

#include "engine/app/Time.h"
#include "engine/object/Transform.h"
#include "toolkit/physic/DraggableModuleClamp.h"
#include "toolkit/physic/PointerWorld.h"

namespace game {

engine::Vector3 DraggableObject::GetMouseWorldPos() const { return PointerWorld::AtDepth(mZCoord); }

void DraggableObject::OnMouseDown() {
    if (isPreventDrag.Value() || _isDragging) return;
    // Must come before the offset, because GetMouseWorldPos reads mZCoord.
    mZCoord = PointerWorld::ScreenDepthOf(transform()->position());
    mOffset = transform()->position() - GetMouseWorldPos();
    _isDragging = true;
    OnStartDrag.Invoke();
}

void DraggableObject::OnMouseDrag() {
    if (!_isDragging || engine::Time::timeScale() <= 0) return;
    engine::Vector3 position = GetMouseWorldPos() + mOffset;
    if (isClampPosition)
        position = DraggableModuleClamp::ClampToArea(position, areaClampPosition, isClampRelativeToViewport);
    transform()->SetPosition(position);
    OnDrag.Invoke();
}

void DraggableObject::CancelDragging() {
    if (!_isDragging) return;
    // Cleared before the event, so a handler that cancels again returns at once.
    _isDragging = false;
    OnEndDrag.Invoke();
}

void DraggableObject::OnChangedCanDrag() {
    if (isPreventDrag.Value() && _isDragging) CancelDragging();
}

}  // namespace game
