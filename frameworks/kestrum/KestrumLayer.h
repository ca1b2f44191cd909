#pragma once
// The physics layers the Kestrum rooms use, each looked up once by its project name, and bit
// tests over masks of them.

#include <cstdint>

#include "engine/physics/LayerMask.h"

namespace game::kestrum {

class KestrumLayer {
public:
    static inline const int32_t Default = engine::LayerMask::NameToLayer("Default");
    static inline const int32_t IgnoreRaycast = engine::LayerMask::NameToLayer("Ignore Raycast");
    static inline const int32_t UI = engine::LayerMask::NameToLayer("UI");
    static inline const int32_t Draggable = engine::LayerMask::NameToLayer("Draggable");
    static inline const int32_t Wall = engine::LayerMask::NameToLayer("Wall");
    static inline const int32_t Interactable = engine::LayerMask::NameToLayer("Interactable");

    [[nodiscard]] static bool ContainsLayer(int32_t mask, int32_t layer) {
        return engine::LayerMask::Contains(mask, layer);
    }
    /// Only that layer's bit; 0 for a layer outside 0..31.
    [[nodiscard]] static int32_t GetLayerMask(int32_t layer);
    /// The layers that the 3D physics lets collide with `layer`.
    [[nodiscard]] static int32_t GetPhysicsLayerMask(int32_t layer);
    /// The same for the 2D physics.
    [[nodiscard]] static int32_t GetPhysics2DLayerMask(int32_t layer);
};

}  // namespace game::kestrum
