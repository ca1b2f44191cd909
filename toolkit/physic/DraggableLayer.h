#pragma once
// Keeps the sorting order and depth of a group of draggable objects: each pick brings the picked
// object in front of every earlier pick.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class DraggableObject;

/// A draggable object as a layer group sees it; both events pass the behaviour itself.
class IDraggableLayerBehaviour {
public:
    using Listener = engine::Action<IDraggableLayerBehaviour*>;
    virtual ~IDraggableLayerBehaviour() = default;
    virtual void AddOnDragStartListener(Listener listener) = 0;
    virtual void RemoveOnDragStartListener(const Listener& listener) = 0;
    /// The release.
    virtual void AddOnEndStartListener(Listener listener) = 0;
    virtual void RemoveOnEndStartListener(const Listener& listener) = 0;
    virtual void SetSortOrder(int32_t value) = 0;
    /// Local depth; local x and y stay.
    virtual void SetZPosition(float value) = 0;
};

/// Relays the pick and release of the DraggableObject on its own object.
class DraggableObjectLayerBehaviour : public engine::Behaviour, public IDraggableLayerBehaviour {
public:
    /// Takes the sorting order first; the sprite only without it.
    engine::Ref<engine::SortingGroup> sortingGroup;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// The node whose depth is set; its own when unset.
    engine::Ref<engine::Transform> objTransform;
    engine::MulticastAction<IDraggableLayerBehaviour*> onDragStart;
    engine::MulticastAction<IDraggableLayerBehaviour*> onEndStart;

    void AddOnDragStartListener(Listener listener) override { onDragStart.Add(std::move(listener)); }
    void RemoveOnDragStartListener(const Listener& listener) override { onDragStart.Remove(listener); }
    void AddOnEndStartListener(Listener listener) override { onEndStart.Add(std::move(listener)); }
    void RemoveOnEndStartListener(const Listener& listener) override { onEndStart.Remove(listener); }
    void SetSortOrder(int32_t value) override;
    void SetZPosition(float value) override;

    void Start() override;
    void OnDestroy() override;

private:
    void RaiseDragStart() { onDragStart.Invoke(this); }
    void RaiseEndStart() { onEndStart.Invoke(this); }
    engine::Ref<DraggableObject> _draggable;
};

/// Order grows by one and depth by _zPosInc with every pick of any member, never reset; a
/// release puts the member at the group's latest depth.
class DraggableGroupLayerControl : public engine::Behaviour {
public:
    /// Objects without an IDraggableLayerBehaviour are skipped.
    std::vector<engine::Ref<engine::GameObject>> _draggableObjectLayerBehaviours;
    int32_t _initialSortOrder = 0;
    float _initialZPosition = 0;
    float _zPosInc = -0.001f;
    int32_t _currentSortOrder = 0;
    float _currentZPosition = 0;

    void OnDragStart(IDraggableLayerBehaviour* behaviour);
    void OnEndDrag(IDraggableLayerBehaviour* behaviour);

    void Start() override;
    void OnDestroy() override;

private:
    struct Member {
        engine::Ref<engine::Component> owner;
        IDraggableLayerBehaviour* behaviour;
    };
    std::vector<Member> _members;
};

}  // namespace game
