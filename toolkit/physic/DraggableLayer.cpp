/*
 * Raises the object picked last above the rest of its group. An adapter beside a DraggableObject
 * passes its drag events on as layer events; the group subscribes to its members in Start and
 * answers through SetSortOrder and SetZPosition. The members share one running sort order and z,
 * which advance at each pick and do not go back on release.
 */
#include "toolkit/physic/DraggableLayer.h"

#include "toolkit/physic/DraggableObject.h"

namespace game {
namespace {
using Listener = IDraggableLayerBehaviour::Listener;
}  // namespace

void DraggableObjectLayerBehaviour::Start() {
    _draggable = gameObject()->GetComponent<DraggableObject>();
    // Without a drag component nothing is subscribed, and OnDestroy then has nothing to undo.
    if (!_draggable) return;
    _draggable->OnStartDrag.AddListener(engine::Action<>::Bind(this, &DraggableObjectLayerBehaviour::RaiseDragStart));
    _draggable->OnEndDrag.AddListener(engine::Action<>::Bind(this, &DraggableObjectLayerBehaviour::RaiseEndStart));
}

// The drag component may outlive this one; it must not call back into it then.
void DraggableObjectLayerBehaviour::OnDestroy() {
    if (!_draggable) return;
    _draggable->OnStartDrag.RemoveListener(
        engine::Action<>::Bind(this, &DraggableObjectLayerBehaviour::RaiseDragStart));
    _draggable->OnEndDrag.RemoveListener(engine::Action<>::Bind(this, &DraggableObjectLayerBehaviour::RaiseEndStart));
}

void DraggableObjectLayerBehaviour::SetSortOrder(int32_t value) {
    // The sorting group takes precedence when both are set; with neither, the call does nothing.
    if (sortingGroup) sortingGroup->sortingOrder = value;
    else if (spriteRenderer) spriteRenderer->sortingOrder = value;
}

void DraggableObjectLayerBehaviour::SetZPosition(float value) {
    // Falls back to the component's own transform on first use and keeps it.
    if (!objTransform) objTransform = transform();
    engine::Vector3 local = objTransform->localPosition();
    local.z = value;
    objTransform->SetLocalPosition(local);
}

void DraggableGroupLayerControl::Start() {
    for (const auto& member : _draggableObjectLayerBehaviours) {
        if (!member) continue;
        for (engine::Component* component : member->components()) {
            // Members are found by interface, so different kinds of drag can share a group. The
            // break below takes the first match only, giving one registration per listed entry.
            auto* behaviour = dynamic_cast<IDraggableLayerBehaviour*>(component);
            if (!behaviour) continue;
            behaviour->AddOnDragStartListener(Listener::Bind(this, &DraggableGroupLayerControl::OnDragStart));
            behaviour->AddOnEndStartListener(Listener::Bind(this, &DraggableGroupLayerControl::OnEndDrag));
            // The owner is stored as well because OnDestroy checks it before using the interface
            // pointer, which cannot tell by itself that its component is gone.
            _members.push_back({component, behaviour});
            break;
        }
    }
    _currentSortOrder = _initialSortOrder;
    _currentZPosition = _initialZPosition;
}

// The members may outlive the group; they must not call back into it then.
void DraggableGroupLayerControl::OnDestroy() {
    for (const Member& member : _members) {
        if (!member.owner) continue;
        member.behaviour->RemoveOnDragStartListener(Listener::Bind(this, &DraggableGroupLayerControl::OnDragStart));
        member.behaviour->RemoveOnEndStartListener(Listener::Bind(this, &DraggableGroupLayerControl::OnEndDrag));
    }
    _members.clear();
}

void DraggableGroupLayerControl::OnDragStart(IDraggableLayerBehaviour* behaviour) {
    // Advanced before use: from an initial order of 10 the first pick gets 11 and the next 12,
    // even when it is the same object.
    ++_currentSortOrder;
    _currentZPosition += _zPosInc;
    behaviour->SetSortOrder(_currentSortOrder);
    behaviour->SetZPosition(_currentZPosition);
}

void DraggableGroupLayerControl::OnEndDrag(IDraggableLayerBehaviour* behaviour) {
    // Sets z again after the drag, using the group's latest value, not one remembered for this
    // member; the sort order from the pick stays.
    behaviour->SetZPosition(_currentZPosition);
}

}  // namespace game
