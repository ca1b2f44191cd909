#pragma once
// An object of a shelf room: picked by the level's touch input, dragged, and offered to the
// room's slots on release. It carries the pick and place sounds and haptics, the tilt after a
// wrong drop and the idle hover. The virtual operations below are in their slot order.

#include <any>
#include <string>
#include <vector>

#include "core/vocabulary/GameEnums.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

class ItemBase : public engine::Behaviour {
public:
    /// The name slots know the object by; compared whole and case-sensitive.
    std::string itemName;
    ItemSize itemSize = ItemSize::Small;
    /// Played when the object is picked; none plays nothing.
    engine::Ref<engine::AudioClip> sfxPick;
    /// Played when the object is placed.
    engine::Ref<engine::AudioClip> sfxDrop;
    /// The last idle hover started; stopping the hover does not clear it.
    engine::Coroutine hoverRoutine;

    /// Whether the object has been placed; the base never is.
    [[nodiscard]] virtual bool isItemTrueSlot() { return false; }
    /// The object leaves its box toward `point` (world x, y): the idle hover starts.
    virtual void ItemUnpack(engine::Vector2 point);
    /// A pick; the level passes one boxed float, the picked object's new depth.
    virtual void BeginDrag(const std::vector<std::any>& args);
    /// `movement`: the finger's world movement since the previous touch event; `seconds` since it.
    virtual void Dragging(engine::Vector3 movement, float seconds);
    virtual void Drop() {}
    /// A slot took the object.
    virtual void SetItemSuccessSlot();
    /// No slot took it: it tilts where it was released and hovers later.
    virtual void SetItemFailedSlot();
    /// Waits 5 s, then bobs 0.1 up and down every second until its tweens are killed.
    virtual engine::Routine ItemHovering();
    /// Its slot gave it back to make room for an object that counts there: loose again.
    virtual void SetItemLeftSlot() { SetItemFailedSlot(); }
};

}  // namespace game
