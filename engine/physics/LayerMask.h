#pragma once
// The project's named layers (0..31) and masks of them. The same names serve the 2D and 3D
// physics, ray casts and cameras.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int32_t kLayerCount = 32;

    /// One bit per layer; bit n set means layer n is in the mask.
    int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int32_t bits) : value(bits) {}  // NOLINT: masks and ints mix freely, as in the game
    constexpr operator int32_t() const { return value; }  // NOLINT

    /// The mask of the named layers; a name that no layer has adds nothing.
    template <typename... Names>
    [[nodiscard]] static int32_t GetMask(const Names&... names) {
        return (0 | ... | BitOfName(names));
    }
    /// The layer of that name, or -1 when no layer has it.
    [[nodiscard]] static int32_t NameToLayer(std::string_view name);
    /// The name of a layer; empty for an unnamed layer or one outside 0..31.
    [[nodiscard]] static const std::string& LayerToName(int32_t layer);

    /// Whether the layer's bit is set; false for a layer outside 0..31.
    [[nodiscard]] static constexpr bool Contains(int32_t mask, int32_t layer) {
        return layer >= 0 && layer < kLayerCount && (static_cast<uint32_t>(mask) >> layer & 1u) != 0;
    }

private:
    static int32_t BitOfName(std::string_view name);
};

}  // namespace engine
