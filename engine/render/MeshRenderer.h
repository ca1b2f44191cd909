#pragma once
// A renderer whose picture comes from another component (the skeleton runtime): that component
// sets `drawer`, which is called at the renderer's place in the sorted order.

#include <functional>

#include "engine/math/Bounds.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class MeshRenderer : public Renderer {
public:
    /// Recorded only: the rasterizer draws no shadows.
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    /// Draws the mesh; may not add or remove renderers. Nothing is drawn while it is empty.
    std::function<void(RenderContext&)> drawer;
    /// The mesh's extent in local space, for bounds() and visibility; set by the drawing component.
    Bounds localBounds;

    [[nodiscard]] Bounds bounds() const override;
    void Draw(RenderContext& context) override;
};

}  // namespace engine
