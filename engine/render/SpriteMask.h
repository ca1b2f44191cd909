#pragma once
// Marks where VisibleInsideMask sprites show (and VisibleOutsideMask ones do not): the sprite's
// texels above alphaCutoff, at the mask's transform. Masks act on every sprite of the camera's
// view, whatever their sorting, and draw nothing themselves.

#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteMask : public Renderer {
public:
    Ref<Sprite> sprite;
    /// 0..1: texels whose alpha is at or below this do not mask.
    float alphaCutoff = 0.2f;

    [[nodiscard]] Bounds bounds() const override;
    /// Writes the mask into the context's stencil.
    void Draw(RenderContext& context) override;
};

}  // namespace engine
