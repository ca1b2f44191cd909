#pragma once
// Draws what cameras see. Cameras and renderers join while they are enabled and active. A
// camera's render clears its viewport with its background colour, writes the sprite masks into
// the stencil, then draws its renderers back to front: by sorting layer, then sorting group, then
// order in layer, then distance along the camera's view (farther first), then creation order.
// Screen captures draw every camera that draws to the screen, in increasing depth, then the
// overlay drawers (screen-space UI) on top.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/app/App.h"
#include "engine/math/Bounds.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/StencilBuffer.h"

namespace engine {

class Camera;
class Renderer;
class RenderTexture;
class SpriteMask;

class RenderSystem : public AppService {
public:
    /// The running App's system, made on first use; throws std::logic_error without an App.
    static RenderSystem& Current();
    /// The running App's system if it was made; never makes one.
    [[nodiscard]] static RenderSystem* Find();

    /// Enabled cameras in creation order.
    [[nodiscard]] const std::vector<Camera*>& cameras() const { return cameras_; }
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    void AddRenderer(Renderer* renderer);
    void RemoveRenderer(Renderer* renderer);

    /// Draws the camera's view into `target`, which should have the size of the camera's target
    /// (the screen or its targetTexture); another size stretches the view to fit.
    void Render(Camera& camera, RgbaImage& target);
    void RenderToTexture(Camera& camera, RenderTexture& texture);
    /// Renders the enabled cameras without a targetTexture in increasing depth (creation order
    /// among equals; black when there are none) and the overlays into the screen frame, at the
    /// screen's size, and returns it.
    const RgbaImage& Capture();
    /// The same picture drawn into `frame` at the frame's own size, the screen stretched to fit
    /// (a desktop window shows the phone's screen scaled); an empty frame is left as it is.
    void Capture(RgbaImage& frame);
    /// The last frame drawn for the screen; what ReadPixels reads with no active render texture.
    [[nodiscard]] RgbaImage& screenFrame() { return screenFrame_; }

    /// Draws over the cameras' picture in Capture; `stencil` is cleared before each call. The
    /// drawer must not add or remove overlays.
    using OverlayDrawer = std::function<void(RgbaImage& target, StencilBuffer& stencil)>;
    using OverlayId = uint64_t;
    /// Lower keys draw first (below); equal keys in the order added.
    OverlayId AddOverlay(int sortKey, OverlayDrawer drawer);
    void RemoveOverlay(OverlayId id);

    /// The renderers the camera would draw, in drawing order (masks excluded).
    [[nodiscard]] std::vector<Renderer*> DrawOrder(const Camera& camera);
    /// Whether a world-space box overlaps the camera's view.
    [[nodiscard]] static bool BoundsInView(const Camera& camera, const Bounds& bounds);

private:
    // One level of a renderer's sort key: its outermost sorting group first, itself last.
    struct SortLevel {
        int layer;
        int order;
        float depth;
        uint64_t creation;
        const void* entity;
    };
    struct SortItem {
        Renderer* renderer;
        uint32_t first;
        uint32_t count;
    };
    struct Overlay {
        OverlayId id;
        int sortKey;
        OverlayDrawer drawer;
    };

    /// `opaque`: the target is a screen picture, which has no transparency.
    void Render(Camera& camera, RgbaImage& target, bool opaque);
    void BuildDrawOrder(const Camera& camera);
    [[nodiscard]] static bool Culled(const Camera& camera, const Renderer& renderer);

    std::vector<Camera*> cameras_;
    std::vector<Camera*> screenCameras_;  // kept between captures so that sorting reuses it
    std::vector<Renderer*> renderers_;
    std::vector<SpriteMask*> masks_;
    std::vector<Overlay> overlays_;
    std::vector<Overlay> drawing_;  // Capture's copy of overlays_
    OverlayId nextOverlayId_ = 1;
    RgbaImage screenFrame_;
    StencilBuffer stencil_;
    // Reused between renders so that a frame allocates nothing once warm.
    std::vector<SortItem> items_;
    std::vector<SortLevel> levels_;
    std::vector<SortLevel> chain_;
};

}  // namespace engine
