/*
 * Turns layer names into numbers and bits, and numbers back into names, over one fixed table of 32
 * strings built on first use. GetMask ors together what BitOfName returns for each name, which in
 * turn relies on the linear search in NameToLayer.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {
namespace {

// The project's layer list. The engine's own come first; 8 and above are the game's.
const std::array<std::string, LayerMask::kLayerCount>& LayerNames() {
    static const std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Draggable";
        n[9] = "Wall";
        n[10] = "Interactable";
        n[11] = "Interactive";
        return n;
    }();
    return names;
}

}  // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match layer 3, the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = LayerNames();
    for (int32_t i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int32_t layer) {
    static const std::string none;
    if (layer < 0 || layer >= kLayerCount) return none;
    return LayerNames()[static_cast<size_t>(layer)];
}

int32_t LayerMask::BitOfName(std::string_view name) {
    const int32_t layer = NameToLayer(name);
    // "Wall", layer 9, gives 512. The -1 of an unknown name must not reach the shift, and the 1 is
    // unsigned so that layer 31 fits.
    return layer < 0 ? 0 : static_cast<int32_t>(1u << layer);
}

}  // namespace engine
