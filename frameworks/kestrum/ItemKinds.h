#pragma once
// The kinds of Kestrum item: a normal one, one that becomes a wall once placed, and the tappable
// special items (one of which switches a light).

#include "engine/core/Delegate.h"
#include "engine/events/PointerEvents.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "frameworks/kestrum/DraggableItem.h"
#include "frameworks/kestrum/SoundData.h"

namespace game::kestrum {

class NormalItem : public DraggableItem {};

class WallItem : public DraggableItem {
public:
    /// Once placed, the item and its collider go on the layer "Wall" and block drop rays. The
    /// room's authoring decides what calls it (for one, the item's own Dropped).
    void OnDroppedInPlace();
};

/// Something that can be tapped: `Interact` runs it, `IsInteractable` allows it.
struct IInteractable {
    virtual ~IInteractable() = default;
    [[nodiscard]] virtual bool IsInteractable() const = 0;
    virtual void Interact() = 0;
};

class SpecialItem : public DraggableItem, public IInteractable, public engine::IPointerClickHandler {
public:
    engine::MulticastAction<> Interacted;
    /// Off until the level controller allows taps once the item is placed.
    bool _isInteractable = false;

    [[nodiscard]] bool IsInteractable() const override { return _isInteractable; }
    void SetInteractable(bool value) { _isInteractable = value; }

    // Virtual operations, in order.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void Interact() override { Interacted.Invoke(); }
};

class LightItem : public SpecialItem {
public:
    /// Switched on and off by each tap.
    engine::Ref<engine::GameObject> _lightGO;
    SoundData _toggleSoundData;

    void Interact() override;

private:
    engine::Tween _interactedTween;
};

}  // namespace game::kestrum
