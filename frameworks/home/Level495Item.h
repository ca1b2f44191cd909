#pragma once
// An object of the home room: it waits in the unpacking box, jumps out when the box gives it,
// can be picked once it has landed, follows the finger after a quick first movement, and on
// release asks the room's drop rule. While the tutorial runs only the step's object lifts.

#include <any>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "frameworks/corvad/ItemBase.h"
#include "frameworks/home/ItemActionWithTap.h"

namespace game {

class Level495Item : public ItemBase {
public:
    ItemActionWithTap itemJumpFunc;
    /// The object's picture; tinted white when it leaves the box.
    engine::Ref<engine::SpriteRenderer> sprItem;
    /// Placed.
    bool isItemTrue = false;

    /// Where a tutorial step's object jumps from, whatever the box's jump point.
    static constexpr engine::Vector3 kTutorialJumpFrom{2.53f, 0.6f, 0};
    /// World units a slot's object moves down when it is given back.
    static constexpr float kLeftSlotDrop = 1.2f;

    void Start() override;
    [[nodiscard]] bool isItemTrueSlot() override { return isItemTrue; }
    void ItemUnpack(engine::Vector2 point) override;
    void BeginDrag(const std::vector<std::any>& args) override;
    void Dragging(engine::Vector3 movement, float seconds) override;
    void Drop() override;
    void SetItemSuccessSlot() override;
    /// Loose again below the slot, collider on, tilted; it hovers 5 s later.
    void SetItemLeftSlot() override;

private:
    /// At the picked depth, lifted, the drag threshold armed.
    void Lift(float depth);
};

}  // namespace game
