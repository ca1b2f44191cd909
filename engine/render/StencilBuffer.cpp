/*
 * Allocates and fills the stencil values; Resize always refills the array with 0, even when the
 * size is unchanged.
 */
#include "engine/render/StencilBuffer.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void StencilBuffer::Resize(int width, int height) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("StencilBuffer size must not be negative");
    width_ = width;
    height_ = height;
    // Both factors are widened before multiplying, so the product is not computed in int.
    values_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}

void StencilBuffer::Clear(uint8_t value) {
    std::fill(values_.begin(), values_.end(), value);
}

}  // namespace engine
