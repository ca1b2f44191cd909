/*
 * Keeps one 32-bit row per layer, where bit n of row m set means that m and n collide. An edit
 * writes both rows of the pair, so either order of the arguments reads the same answer and a row
 * serves directly as a collision mask.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <cstddef>

namespace engine {
namespace {
bool InRange(int32_t layer) { return layer >= 0 && layer < 32; }
}  // namespace

void LayerCollisionMatrix::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    if (!InRange(layer1) || !InRange(layer2)) return;
    const auto a = static_cast<size_t>(layer1);
    const auto b = static_cast<size_t>(layer2);
    if (ignore) {
        // Ignoring layers 4 and 9 clears bit 9 of row 4 and bit 4 of row 9; for a layer paired
        // with itself both lines clear the same bit.
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    } else {
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    }
    ++revision_;
}

bool LayerCollisionMatrix::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const {
    if (!InRange(layer1) || !InRange(layer2)) return true;
    return (rows_[static_cast<size_t>(layer1)] >> layer2 & 1u) == 0;
}

int32_t LayerCollisionMatrix::CollisionMask(int32_t layer) const {
    if (!InRange(layer)) return 0;
    return static_cast<int32_t>(rows_[static_cast<size_t>(layer)]);
}

}  // namespace engine
