/*
 * Forwards drawing to the drawer callback and derives the renderer's bounds from the local extent.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderBounds.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    return TransformBounds(*transform(), localBounds);
}

void MeshRenderer::Draw(RenderContext& context) {
    if (drawer) drawer(context);
}

}  // namespace engine
