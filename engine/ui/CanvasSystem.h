#pragma once
// The App's canvases: which are enabled, in which order they draw and take ray casts, and the
// per-frame refresh that sizes root canvases to the screen and re-places their rectangles
// (before pointer events, so ray casts see this frame's layout). Every canvas draws in the
// render system's overlay pass, over the cameras' picture: camera and world canvases first,
// then the overlays.

#include <vector>

#include "engine/app/App.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIRenderer.h"

namespace engine {

class Canvas;
class RgbaImage;
class StencilBuffer;

class CanvasSystem : public AppService {
public:
    CanvasSystem();
    ~CanvasSystem() override;

    /// The App's system, made on first use.
    static CanvasSystem& Current();
    /// The App's system if it exists yet; null otherwise (and without an App).
    [[nodiscard]] static CanvasSystem* Find();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);

    /// Sizes the root screen canvases and re-places every rectangle under them.
    void Refresh();
    /// The canvases that sort on their own (roots, and nested ones that override sorting),
    /// bottom first. Clears `out` first.
    void SortingCanvases(std::vector<Canvas*>& out) const;
    /// Refreshes, then draws every canvas over `target`, whose pixels span the screen; the
    /// stencil must hold zeros (it is resized to the target when it differs).
    void Draw(RgbaImage& target, StencilBuffer& stencil);

private:
    std::vector<Ref<Canvas>>
        canvases_;                 // enable order; destroyed entries are dropped on the next change
    std::vector<Canvas*> sorted_;  // scratch for Draw
    UIRenderer renderer_;
    uint64_t overlayId_ = 0;
};

}  // namespace engine
