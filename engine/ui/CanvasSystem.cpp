#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Before the pointer-event dispatcher, whatever order it joins the phase with.
constexpr int kRefreshOrder = -1000;
constexpr int kOverlayKey = 0;

int ModeRank(const Canvas* canvas) {
    return canvas->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
}
}  // namespace

CanvasSystem::CanvasSystem() {
    App::Current().AddHook(FramePhase::PointerEvents, kRefreshOrder, [this] { Refresh(); });
    overlayId_ = RenderSystem::Current().AddOverlay(
        kOverlayKey, [this](RgbaImage& target, StencilBuffer& stencil) { Draw(target, stencil); });
}

CanvasSystem::~CanvasSystem() {
    // The render system was made first (by the constructor above), so it is destroyed last.
    if (RenderSystem* render = RenderSystem::Find()) render->RemoveOverlay(overlayId_);
}

CanvasSystem& CanvasSystem::Current() {
    return App::Current().Service<CanvasSystem>();
}

CanvasSystem* CanvasSystem::Find() {
    App* app = App::TryCurrent();
    return app ? app->FindService<CanvasSystem>() : nullptr;
}

void CanvasSystem::Register(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
    canvases_.emplace_back(canvas);
}

void CanvasSystem::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

void CanvasSystem::Refresh() {
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* canvas = ref.get();
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        canvas->UpdatePlacement();
        if (RectTransform* rt = canvas->rectTransform()) rt->Refresh();
    }
}

void CanvasSystem::SortingCanvases(std::vector<Canvas*>& out) const {
    out.clear();
    const auto below = [](const Canvas* a, const Canvas* b) {
        const int rankA = ModeRank(a), rankB = ModeRank(b);
        if (rankA != rankB) return rankA < rankB;
        return a->sortingOrder < b->sortingOrder;
    };
    // Each goes in after its equals, so equal keys keep the enable order: a stable sort without
    // the buffer a stable sort would allocate every frame.
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* canvas = ref.get();
        if (canvas && canvas->isActiveAndEnabled() && canvas->sortingCanvas() == canvas)
            out.insert(std::upper_bound(out.begin(), out.end(), canvas, below), canvas);
    }
}

void CanvasSystem::Draw(RgbaImage& target, StencilBuffer& stencil) {
    Refresh();
    SortingCanvases(sorted_);
    renderer_.Begin(target, stencil);
    for (Canvas* canvas : sorted_) renderer_.DrawCanvas(*canvas, target);
}

}  // namespace engine
