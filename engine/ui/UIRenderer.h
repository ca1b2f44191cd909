#pragma once
// Draws canvas trees with the software rasterizer: graphics in hierarchy order (children over
// their parent, later siblings over earlier ones), tinted by their renderer colour and the
// canvas groups above them, clipped by RectMask2D rectangles and Mask stencils.

#include <optional>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/StencilBuffer.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class RgbaImage;

class UIRenderer {
public:
    /// Prepares for a frame of canvases over target; the stencil (not owned, kept until the
    /// next Begin) is sized to the target and must hold zeros.
    void Begin(const RgbaImage& target, StencilBuffer& stencil);
    /// Draws the tree of a canvas that sorts on its own (nested sorting canvases are skipped:
    /// they draw in their own turn). Target pixels span the screen.
    void DrawCanvas(const Canvas& canvas, RgbaImage& target);

private:
    struct NodeState {
        detail::GroupState groups;
        std::optional<Rect> clip;
        uint8_t stencilDepth = 0;
    };

    void DrawNode(const GameObject& go, NodeState state);
    void Populate(const Graphic& graphic);
    /// Draws the populated list: visibly (tinted) or, when stencilOp is given, into the stencil.
    void DrawList(const Graphic& graphic, const NodeState& state, Color tint,
                  std::optional<StencilOp> stencilOp);
    [[nodiscard]] QuadCorners ToPixels(const QuadCorners& local) const;
    [[nodiscard]] Rect PixelBounds(const QuadCorners& pixels) const;

    UIDrawList list_;
    StencilBuffer* stencil_ = nullptr;
    RgbaImage* target_ = nullptr;
    const Camera* camera_ = nullptr;
    Vector2 pixelScale_{1.0f, 1.0f};
    Matrix4x4 toWorld_;
};

}  // namespace engine
