#pragma once
// One 8-bit stencil value per pixel of a render target, the same layout as RgbaImage (row 0 at
// the bottom). Masks write it; masked drawing tests it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class StencilBuffer {
public:
    StencilBuffer() = default;
    StencilBuffer(int width, int height) { Resize(width, height); }

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    /// Resizes and clears to 0.
    void Resize(int width, int height);
    void Clear(uint8_t value = 0);
    [[nodiscard]] uint8_t* Row(int y) { return values_.data() + static_cast<size_t>(y) * width_; }
    [[nodiscard]] const uint8_t* Row(int y) const {
        return values_.data() + static_cast<size_t>(y) * width_;
    }
    /// Unchecked.
    [[nodiscard]] uint8_t Get(int x, int y) const { return Row(y)[x]; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> values_;
};

}  // namespace engine
