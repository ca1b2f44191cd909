#pragma once
// An 8-bit RGBA pixel buffer with straight (not premultiplied) alpha. Row 0 is the BOTTOM row, as
// in screen coordinates; the PNG reader and writer flip rows at the file boundary.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

class RgbaImage {
public:
    RgbaImage() = default;
    /// Negative sizes throw std::invalid_argument.
    RgbaImage(int width, int height, Color32 fill = {});

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool empty() const { return width_ == 0 || height_ == 0; }
    /// Row-major, bottom row first; width * height entries.
    [[nodiscard]] std::span<Color32> pixels() { return pixels_; }
    [[nodiscard]] std::span<const Color32> pixels() const { return pixels_; }
    /// The start of row y (0 = bottom); unchecked, for inner loops.
    [[nodiscard]] Color32* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    [[nodiscard]] const Color32* Row(int y) const {
        return pixels_.data() + static_cast<size_t>(y) * width_;
    }

    /// Out-of-range coordinates throw std::out_of_range.
    [[nodiscard]] Color32 Get(int x, int y) const;
    void Set(int x, int y, Color32 color);
    [[nodiscard]] bool Contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }

    void Clear(Color32 color);
    /// Changes the size; the contents become `fill`.
    void Resize(int width, int height, Color32 fill = {});

    friend bool operator==(const RgbaImage&, const RgbaImage&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace engine
