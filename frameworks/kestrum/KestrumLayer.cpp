/*
 * Builds layer masks, either for one layer or from the collision matrix of the 3D or 2D physics.
 */
#include "frameworks/kestrum/KestrumLayer.h"

#include "engine/object/Transform.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/physics/3d/Physics.h"

namespace game::kestrum {

int32_t KestrumLayer::GetLayerMask(int32_t layer) {
    if (layer < 0 || layer >= engine::LayerMask::kLayerCount) return 0;
    // The shift is unsigned because layer 31 lands on the sign bit of the result.
    return static_cast<int32_t>(1u << static_cast<uint32_t>(layer));
}

int32_t KestrumLayer::GetPhysicsLayerMask(int32_t layer) {
    return engine::Physics::layerCollisionMatrix().CollisionMask(layer);
}

int32_t KestrumLayer::GetPhysics2DLayerMask(int32_t layer) {
    return engine::Physics2D::layerCollisionMatrix().CollisionMask(layer);
}

}  // namespace game::kestrum
