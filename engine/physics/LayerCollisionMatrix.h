#pragma once
// Which pairs of layers may touch. Each physics (2D, 3D) keeps its own; every pair collides until
// told otherwise.

#include <array>
#include <cstdint>

namespace engine {

class LayerCollisionMatrix {
public:
    /// Layers outside 0..31 are ignored by the setter and never collide for the getters.
    void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore);
    [[nodiscard]] bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const;
    [[nodiscard]] bool Collides(int32_t layer1, int32_t layer2) const { return !GetIgnoreLayerCollision(layer1, layer2); }
    /// The mask of the layers that collide with this layer.
    [[nodiscard]] int32_t CollisionMask(int32_t layer) const;
    /// Changes on every edit, so that a physics world can tell when to refilter its contacts.
    [[nodiscard]] uint32_t revision() const { return revision_; }

private:
    std::array<uint32_t, 32> rows_ = Everything();
    uint32_t revision_ = 0;

    static constexpr std::array<uint32_t, 32> Everything() {
        std::array<uint32_t, 32> rows{};
        for (auto& row : rows) row = ~0u;
        return rows;
    }
};

}  // namespace engine
