/*
 * Turns the object tree of a canvas into rasterizer calls. Begin supplies the stencil and must run
 * before DrawCanvas, which sets the target, camera and pixel scale and then walks the tree through
 * DrawNode. For a drawn graphic, Populate fills the shared list_ and DrawList maps its quads to
 * pixels. Clip, group state and stencil depth travel down by value, while list_ and toWorld_ are
 * overwritten along the way and must be set again before use. A mask raises the stencil before its
 * children and lowers it after them.
 */
#include "engine/ui/UIRenderer.h"

#include <algorithm>
#include <array>

#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Raster.h"
#include "engine/render/Shader.h"
#include "engine/text/GlyphBlit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicEffect.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A missing first rectangle means no limit yet. Rectangles that do not overlap give an empty
// result rather than a negative size: x ranges 0..10 and 20..30 give a minimum of 20 and a maximum
// of 10, which is lifted to 20.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float xMin = std::max(a->xMin(), b.xMin()), yMin = std::max(a->yMin(), b.yMin());
    const float xMax = std::min(a->xMax(), b.xMax()), yMax = std::min(a->yMax(), b.yMax());
    return Rect::MinMaxRect(xMin, yMin, std::max(xMin, xMax), std::max(yMin, yMax));
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The stencil test a graphic's material asks for, when it differs from the masks' own test
// (equal to the depth, which the renderer applies anyway).
std::optional<StencilState> MaterialStencil(const Material* material, uint8_t depth,
                                            StencilBuffer* stencil) {
    static const int compareId = Shader::PropertyToID("_StencilComp");
    static const int referenceId = Shader::PropertyToID("_Stencil");
    if (!material || !material->HasProperty(compareId)) return std::nullopt;
    const int compare = material->GetInt(compareId);
    // A number outside the enum's range is rejected before the cast, and the graphic falls back to
    // the masks' own test.
    if (compare < static_cast<int>(StencilCompare::Never) ||
        compare > static_cast<int>(StencilCompare::Always))
        return std::nullopt;
    // Clamped before narrowing: 300 becomes 255, where a bare cast would wrap it to 44.
    const auto reference = static_cast<uint8_t>(std::clamp(material->GetInt(referenceId), 0, 255));
    // Returning nothing here keeps the graphic on the ordinary path in DrawList, where the quads'
    // shape limits still apply.
    if (compare == static_cast<int>(StencilCompare::Equal) && reference == depth)
        return std::nullopt;
    return StencilState{stencil, static_cast<StencilCompare>(compare), reference, StencilOp::Keep};
}

}  // namespace

void UIRenderer::Begin(const RgbaImage& target, StencilBuffer& stencil) {
    // At an unchanged size the stencil's contents are left as they are, which is why the caller
    // has to supply zeros.
    if (stencil.width() != target.width() || stencil.height() != target.height())
        stencil.Resize(target.width(), target.height());
    stencil_ = &stencil;
}

void UIRenderer::DrawCanvas(const Canvas& canvas, RgbaImage& target) {
    target_ = &target;
    camera_ = canvas.eventCamera();
    // Converts screen units to target pixels: a target 960 wide for a screen 1920 wide gives 0.5,
    // so screen x 100 lands on pixel 50. The lower bound of 1 prevents division by zero.
    pixelScale_ = {
        static_cast<float>(target.width()) / static_cast<float>(std::max(1, Screen::width())),
        static_cast<float>(target.height()) / static_cast<float>(std::max(1, Screen::height()))};
    NodeState state;
    state.groups = detail::GroupsAbove(canvas.transform());
    DrawNode(*canvas.gameObject(), state);
    target_ = nullptr;
}

// Reads toWorld_, so the caller must first set it to the matrix of the object whose local space
// the corners are in.
QuadCorners UIRenderer::ToPixels(const QuadCorners& local) const {
    QuadCorners pixels;
    for (size_t i = 0; i < 4; ++i) {
        const Vector3 world = toWorld_.MultiplyPoint3x4(local[i]);
        const Vector2 screen =
            camera_ ? Vector2(camera_->WorldToScreenPoint(world)) : Vector2(world);
        pixels[i] = Vector2::Scale(screen, pixelScale_);
    }
    return pixels;
}

// The result is axis-aligned, so a rotated RectMask2D clips to the box around it. Corners (10,0),
// (20,10), (10,20), (0,10) give 0..20 on both axes, twice the area of the shape.
Rect UIRenderer::PixelBounds(const QuadCorners& pixels) const {
    Vector2 min = pixels[0], max = pixels[0];
    for (const Vector2& p : pixels) {
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

void UIRenderer::DrawNode(const GameObject& go, NodeState state) {
    if (!go.activeInHierarchy()) return;
    state.groups = detail::ApplyGroups(go, state.groups);
    const auto* rt = dynamic_cast<const RectTransform*>(go.transform());
    if (const auto* clip = go.GetComponent<RectMask2D>(); clip && clip->enabled() && rt) {
        std::array<Vector3, 4> corners;
        rt->GetLocalCorners(corners);
        // Needed by ToPixels just below; DrawList sets the matrix again for the graphic itself.
        toWorld_ = rt->localToWorldMatrix();
        state.clip = Intersect(
            state.clip, PixelBounds(ToPixels({corners[0], corners[1], corners[2], corners[3]})));
    }

    const Graphic* graphic = detail::DrawnGraphic(go);
    const auto* mask = go.GetComponent<Mask>();
    // At depth 255 the mask is ignored: the increment would saturate and leave the stencil at 255,
    // yet the later decrement would still lower it.
    const bool masking = graphic && mask && mask->MaskEnabled() && mask->graphic() == graphic &&
                         state.stencilDepth < 255;
    if (graphic) {
        Populate(*graphic);
        const Color tint = graphic->rendererColor();
        // The visible pass has to come before the stencil is raised. At depth 1 it tests for 1,
        // but after the raise the mask's shape holds 2 and the graphic would fail its own test.
        if (!masking || mask->showMaskGraphic) DrawList(*graphic, state, tint, std::nullopt);
        if (masking) DrawList(*graphic, state, tint, StencilOp::IncrementSaturate);
    }

    NodeState inner = state;
    // Children test for the raised value, so inside two nested masks they draw where the stencil
    // is 2, which is where both shapes overlap.
    if (masking) ++inner.stencilDepth;
    for (const Transform* child : go.transform()->children()) {
        const GameObject& childObject = *child->gameObject();
        if (detail::StartsSortingCanvas(childObject)) continue;
        DrawNode(childObject, inner);
    }

    if (masking) {
        // The children reused the list; rebuild it to take the mask's stencil back out.
        Populate(*graphic);
        // Uses the inner state because the shape now holds the raised depth. Testing for the outer
        // depth would miss those pixels and leave the mask in the stencil for later graphics.
        DrawList(*graphic, inner, graphic->rendererColor(), StencilOp::DecrementSaturate);
    }
}

// Effects run in component order, each working on the list as the previous one left it.
void UIRenderer::Populate(const Graphic& graphic) {
    list_.Clear();
    graphic.PopulateDrawList(list_);
    for (const Component* c : graphic.gameObject()->components())
        if (const auto* effect = dynamic_cast<const GraphicEffect*>(c);
            effect && effect->isActiveAndEnabled())
            effect->ModifyDrawList(list_);
}

void UIRenderer::DrawList(const Graphic& graphic, const NodeState& state, Color tint,
                          std::optional<StencilOp> stencilOp) {
    toWorld_ = graphic.transform()->localToWorldMatrix();
    const float groupAlpha = state.groups.alpha;
    // Drawing keeps the graphic's material cache current, so the renderer may rebuild it.
    const std::optional<StencilState> materialStencil =
        stencilOp ? std::nullopt
                  : MaterialStencil(
                        const_cast<Graphic&>(graphic).MaterialForRendering(state.stencilDepth),
                        state.stencilDepth, stencil_);
    const auto stencilFor = [&](uint8_t depth, StencilOp op) {
        // Depth 0 with nothing to write needs no test at all: the whole stencil is 0 there.
        if (depth == 0 && op == StencilOp::Keep) return StencilState{};
        return StencilState{stencil_, StencilCompare::Equal, depth, op};
    };
    // Because the test is against depth, overlapping shapes count once. At depth 2 the first shape
    // takes a pixel to 3, and the second, still testing for 2, passes it over. Lowering from 3
    // works the same way.
    const auto writeShapes = [&](const UIQuad& quad, uint8_t depth, StencilOp op) {
        RasterState shapeState{state.clip, stencilFor(depth, op), 0.0f, false};
        for (uint32_t i = 0; i < quad.clipCount; ++i)
            FillQuad(*target_, ToPixels(list_.clips[quad.clipBegin + i]), Color::white(),
                     shapeState);
    };

    for (const UIQuad& quad : list_.quads) {
        const QuadCorners pixels = ToPixels(quad.corners);
        if (stencilOp) {
            // The mask's shape: the texture's alpha counts, the colour's does not.
            RasterState maskState{state.clip, stencilFor(state.stencilDepth, *stencilOp), 0.0f,
                                  false};
            // A quad with shape limits adds those shapes to the mask; its own corners and texture
            // are not used.
            if (quad.clipCount > 0) {
                for (uint32_t i = 0; i < quad.clipCount; ++i)
                    FillQuad(*target_, ToPixels(list_.clips[quad.clipBegin + i]), Color::white(),
                             maskState);
            } else if (quad.texture) {
                DrawTexturedQuad(*target_, pixels, *quad.texture, quad.uv, Color::white(),
                                 maskState);
            } else {
                FillQuad(*target_, pixels, Color::white(), maskState);
            }
            continue;
        }
        Color color = Multiply(quad.color, tint);
        // Alpha is the product of three factors: quad 0.5, tint 0.8 and group 0.5 give 0.2. A quad
        // that ends at 0 is skipped before any stencil work.
        color.a *= groupAlpha;
        if (color.a <= 0.0f) continue;
        if (materialStencil) {
            // The material's own test replaces the masks' and the quad's shape limits.
            const RasterState drawState{state.clip, *materialStencil, 0.0f, true};
            if (quad.texture)
                DrawTexturedQuad(*target_, pixels, *quad.texture, quad.uv, color, drawState);
            else
                FillQuad(*target_, pixels, color, drawState);
            continue;
        }
        uint8_t depth = state.stencilDepth;
        if (quad.clipCount > 0) {
            // Limit the quad to its shapes: raise the stencil inside them, draw there, lower it.
            if (depth == 255) continue;
            writeShapes(quad, depth, StencilOp::IncrementSaturate);
            // Both the draw and the lowering pass must test for the raised value.
            ++depth;
        }
        const RasterState drawState{state.clip, stencilFor(depth, StencilOp::Keep), 0.0f, true};
        if (quad.texture && quad.glyph)
            DrawGlyphQuad(*target_, pixels, *quad.texture, quad.uv, color, drawState);
        else if (quad.texture)
            DrawTexturedQuad(*target_, pixels, *quad.texture, quad.uv, color, drawState);
        else
            FillQuad(*target_, pixels, color, drawState);
        // Restores the outer depth, which the next quad in the list expects to find.
        if (quad.clipCount > 0) writeShapes(quad, depth, StencilOp::DecrementSaturate);
    }
}

}  // namespace engine
