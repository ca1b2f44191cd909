#include "app/autoplay/KestrumSight.h"

#include <vector>

#include "engine/app/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Physics.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "frameworks/kestrum/DragController.h"
#include "frameworks/kestrum/DraggableItem.h"
#include "frameworks/kestrum/DraggableSlot.h"

namespace game::autoplay {
namespace {

using engine::Vector3;

/// Pixels kept clear inside the drag margins, so that rounding never clamps the item.
constexpr float kSlack = 4;

// Whether the drop ray from `from` along `direction` takes `slot`, as the drag controller finds it.
bool RayTakes(const kestrum::DragController& drag, const kestrum::DraggableSlot& slot, Vector3 from, Vector3 direction) {
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(from, direction, engine::Physics::kInfinity, drag._slotLayer | drag._wallLayer);
    if (hits.empty()) return false;
    const auto layerOf = [](const engine::RaycastHit& hit) { return hit.collider->gameObject()->layer; };
    if (drag._blockedByWall && engine::LayerMask::Contains(drag._wallLayer, layerOf(hits.front()))) return false;
    for (size_t i = 0; i < hits.size() && i < kestrum::DragController::kHitBufferSize; ++i)
        if (hits[i].collider->gameObject() == slot.gameObject()) return true;
    return false;
}

}  // namespace

std::optional<DropAim> AimAt(const kestrum::DragController& drag, const kestrum::DraggableItem& item,
                             const kestrum::DraggableSlot& slot, float turn) {
    const engine::Camera* camera = drag._camera.get();
    const engine::Transform* front = drag._frontItemHolderTF.get();
    if (!camera || !front) return std::nullopt;
    const engine::Transform* eye = camera->transform();
    const Vector3 pivot = eye->parent() ? eye->parent()->position() : eye->position();
    const engine::Quaternion spin = engine::Quaternion::Euler(0, turn, 0);
    const Vector3 forward = spin * eye->forward();
    const Vector3 up = spin * eye->up();
    const Vector3 at = pivot + spin * (eye->position() - pivot);
    // Held items stay in the front holder's plane.
    const float depth = Vector3::Dot(front->position() - eye->position(), eye->forward());
    const Vector3 place = slot.transform()->position();
    const Vector3 itemAt = place - forward * (Vector3::Dot(place - at, forward) - depth);
    if (!RayTakes(drag, slot, itemAt, forward)) return std::nullopt;

    // The held point rides the item's lift below its pivot; seen by the turned camera, which is
    // the present camera looking at the room turned back.
    const Vector3 held = itemAt - up * item.UpperOffset();
    const Vector3 seen = camera->WorldToScreenPoint(pivot + engine::Quaternion::Inverse(spin) * (held - pivot));
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const float sx = width / static_cast<float>(drag._referenceResolution.x);
    const float sy = height / static_cast<float>(drag._referenceResolution.y);
    const kestrum::DragLimitOffset& limit = drag._dragLimitOffset;
    const bool inside = seen.x >= limit.left * sx + kSlack && seen.x <= width - limit.right * sx - kSlack &&
                        seen.y >= limit.bottom * sy + kSlack && seen.y <= height - limit.top * sy - kSlack;
    if (!inside) return std::nullopt;
    return DropAim{itemAt, {seen.x, seen.y}};
}

}  // namespace game::autoplay
