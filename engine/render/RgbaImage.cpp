/*
 * Stores pixels in one contiguous vector whose length always follows the size. Get and Set check
 * their coordinates, while Row leaves that to its caller.
 */
#include "engine/render/RgbaImage.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

RgbaImage::RgbaImage(int width, int height, Color32 fill) {
    Resize(width, height, fill);
}

Color32 RgbaImage::Get(int x, int y) const {
    if (!Contains(x, y)) throw std::out_of_range("RgbaImage::Get outside the image");
    return Row(y)[x];
}

void RgbaImage::Set(int x, int y, Color32 color) {
    if (!Contains(x, y)) throw std::out_of_range("RgbaImage::Set outside the image");
    Row(y)[x] = color;
}

void RgbaImage::Clear(Color32 color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
}

void RgbaImage::Resize(int width, int height, Color32 fill) {
    // Checked before any member changes, so a refused size leaves the image as it was.
    if (width < 0 || height < 0) throw std::invalid_argument("RgbaImage size must not be negative");
    width_ = width;
    height_ = height;
    // Widened before multiplying: 50000 x 50000 is 2.5 billion, too large for a 32-bit int.
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

}  // namespace engine
