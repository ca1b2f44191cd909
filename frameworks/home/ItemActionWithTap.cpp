/*
 * Moves an object by tweens when it is picked up, dragged or released from a box. Apply must first
 * supply the transform, without which the motions do nothing, and the size that selects jump
 * heights and curves. BegginDragging starts the pick's jump and rearms Dragging, which finishes
 * that jump once the finger has really moved.
 */
#include "frameworks/home/ItemActionWithTap.h"

#include "core/statics/GameStatic.h"
#include "core/statics/Static.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "frameworks/corvad/ItemHaptics.h"

namespace game {

namespace {
const GameStatic& Tuning() {
    if (!Static::gameStatic) throw std::logic_error("the home room's objects need the loaded \"StaticSO\"");
    return *Static::gameStatic;
}
}  // namespace

void ItemActionWithTap::Apply(engine::Transform* transform, ItemSize size) {
    trans = transform;
    itemSize = size;
    isDragging = false;
}

void ItemActionWithTap::JumpWithDrag() {
    if (!trans) return;
    const GameStatic& tuning = Tuning();
    engine::tween::KillTweensOf(trans.get());
    const float top = tuning.cameraBorder[1];
    // Keeps the jump within the camera border, 0.2 lower at the top: with a border of 5, a jump
    // from 4.5 by 1 stops at 4.8.
    const float y = engine::Mathf::Clamp(trans->position().y + tuning.itemStatic.GetJumpDrag(itemSize).y, -top, top - 0.2f);
    engine::tween::MoveY(trans.get(), y, 0.3f).SetEase(tuning.itemStatic.GetCurve(itemSize));
    engine::tween::Rotate(trans.get(), engine::Vector3{0, 0, 0}, 0.3f);
}

void ItemActionWithTap::BegginDragging() {
    JumpWithDrag();
    isDragging = false;
}

void ItemActionWithTap::Dragging(engine::Vector3 movement) {
    // The threshold is compared with the squared distance. Once isDragging is set, later movements
    // return here, so tweens are completed once per pick.
    if (isDragging || !trans || movement.x * movement.x + movement.y * movement.y < kDragThreshold) return;
    // The pick's jump ends where it was going, so the object then follows the finger one to one.
    engine::tween::CompleteTweensOf(trans.get());
    isDragging = true;
}

void ItemActionWithTap::JumpUnpack(engine::Vector3 from) {
    if (!trans) return;
    const GameStatic& tuning = Tuning();
    // A landing x measured from world 0, not from the box; only the height of from is used.
    const float r = engine::Random::Range(-kUnpackSpread, kUnpackSpread);
    const float side = tuning.cameraBorder[0];
    engine::Transform* t = trans.get();
    engine::tween::Scale(t, 1.0f, 0.3f);
    engine::tween::MoveY(t, from.y + tuning.itemStatic.GetJumpUnpack(itemSize).y, 0.5f)
        .SetEase(tuning.itemStatic.GetCurve(itemSize));
    // The object becomes available only when this move completes, and the callback holds this,
    // which must still exist then.
    engine::tween::MoveX(t, engine::Mathf::Clamp(r, -side, side), 0.5f).OnComplete([this] {
        corvad::PlayItemHaptic(0.05f, 0.5f, 0.01f);
        isAvailble = true;
    });
    // A random tilt of up to 30 degrees either way, which JumpWithDrag turns back upright.
    const float a = engine::Random::Range(-30.0f, 30.0f);
    engine::tween::Rotate(t, engine::Vector3{0, 0, a}, 0.5f);
}

}  // namespace game
