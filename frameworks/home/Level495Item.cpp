/*
 * Carries one object through unpacking, picking, dragging and placing. The jumps and the drag
 * threshold are left to itemJumpFunc, whose isAvailble gates the pick and whose isDragging gates
 * the movement. Placing sets isItemTrue, which blocks dragging until SetItemLeftSlot clears it.
 * While the tutorial runs, the controller hears of the step object's pick, of its failed drop and
 * of placements.
 */
#include "frameworks/home/Level495Item.h"

#include "core/levelmap/LevelManager.h"
#include "core/statics/GameStatic.h"
#include "core/statics/Static.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "frameworks/corvad/CorvadLevelBase.h"
#include "frameworks/home/TutorialControll.h"

namespace game {

namespace {
bool TutorialRuns() { return LevelManager::ins && LevelManager::ins->isLevelTutorial; }

// False when there is no controller, so a caller that got true may use TutorialControll::instance
// without testing it.
bool IsStepObject(const engine::GameObject* item) {
    return TutorialControll::instance && TutorialControll::instance->isCheckItemWithStep(item->name());
}

void SetCollider(engine::GameObject* item, bool on) {
    if (auto* collider = item->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(on);
}
}  // namespace

void Level495Item::Start() { itemJumpFunc.Apply(transform(), itemSize); }

void Level495Item::ItemUnpack(engine::Vector2 point) {
    if (sprItem) engine::tween::Tint(sprItem.get(), engine::Color::white(), 0.2f);
    if (TutorialRuns() && IsStepObject(gameObject())) {
        itemJumpFunc.JumpUnpackTutorial(kTutorialJumpFrom);
        // Leaves before the base's ItemUnpack, which only the plain unpack below runs.
        return;
    }
    itemJumpFunc.JumpUnpack({point.x, point.y, 0});
    ItemBase::ItemUnpack(point);
}

void Level495Item::Lift(float depth) {
    engine::Vector3 p = transform()->position();
    p.z = depth;
    transform()->SetPosition(p);
    itemJumpFunc.BegginDragging();
}

void Level495Item::BeginDrag(const std::vector<std::any>& args) {
    if (!itemJumpFunc.isAvailble) return;
    ItemBase::BeginDrag(args);
    // A tween still moving the object would compete with the positions that dragging sets.
    engine::tween::KillTweensOf(transform());
    // A first argument must hold a float exactly: any_cast throws for an int or a double. Without
    // arguments the object keeps its present depth.
    const float depth = args.empty() ? transform()->position().z : std::any_cast<float>(args[0]);
    if (!TutorialRuns()) {
        Lift(depth);
        return;
    }
    if (!IsStepObject(gameObject())) return;
    Lift(depth);
    TutorialControll::instance->BeginDrag(gameObject());
}

void Level495Item::Dragging(engine::Vector3 movement, float /*seconds*/) {
    if (isItemTrue) return;
    itemJumpFunc.Dragging(movement);
    // Asked after the threshold call, so the movement that passes the threshold is applied as
    // well. A movement of (0.2, 0) measures 0.04 and passes; (0.1, 0) measures 0.01 and does not.
    if (!itemJumpFunc.isDragging || !Static::gameStatic) return;
    engine::tween::Rotate(transform(), engine::Vector3{0, 0, 0}, 0.1f);
    const auto& border = Static::gameStatic->cameraBorder;
    const engine::Vector3 p = transform()->position();
    // The borders are half extents around the origin: with border[0] at 2.5, an x of 2.4 moved by
    // 0.3 stops at 2.5.
    transform()->SetPosition({engine::Mathf::Clamp(p.x + movement.x, -border[0], border[0]),
                              engine::Mathf::Clamp(p.y + movement.y, -border[1], border[1]), p.z});
}

void Level495Item::Drop() {
    ItemBase::Drop();
    if (CorvadLevelBase::instance) CorvadLevelBase::instance->ItemDrop(gameObject());
    // A placed step object has moved the tutorial on already, so only a failed drop gets here.
    if (IsStepObject(gameObject())) TutorialControll::instance->Dropping(gameObject());
}

void Level495Item::SetItemSuccessSlot() {
    ItemBase::SetItemSuccessSlot();
    isItemTrue = true;
    // Together with isItemTrue this takes the placed object out of play; SetItemLeftSlot undoes
    // both.
    SetCollider(gameObject(), false);
    if (TutorialRuns() && TutorialControll::instance) TutorialControll::instance->ItemTrueSlot(gameObject());
}

void Level495Item::SetItemLeftSlot() {
    isItemTrue = false;
    SetCollider(gameObject(), true);
    engine::tween::KillTweensOf(transform());
    if (Static::gameStatic) {
        const float bottom = -Static::gameStatic->cameraBorder[1];
        // The drop stops at the view's lower border: with bottom at -4, an object at y = 1 goes to
        // -0.2, while one at -3 stops at -4 instead of -4.2.
        engine::tween::MoveY(transform(), std::max(transform()->position().y - kLeftSlotDrop, bottom), 0.3f);
    }
    SetItemFailedSlot();
}

}  // namespace game
