#pragma once
// The base of every image a renderer or material can sample: Texture2D and RenderTexture.

#include <string>

#include "engine/object/Object.h"
#include "engine/render/RgbaImage.h"

namespace engine {

class Texture : public Object {
public:
    explicit Texture(std::string name = {}) : Object(std::move(name)) {}

    /// Pixels.
    [[nodiscard]] int width() const { return image().width(); }
    [[nodiscard]] int height() const { return image().height(); }
    [[nodiscard]] virtual const RgbaImage& image() const = 0;
};

}  // namespace engine
