/*
 * Keeps lists of the active cameras, renderers, masks and overlays, and turns them into pictures.
 * A render clears the viewport, lets the masks fill the stencil, builds a sorted item list and
 * draws along it; a screen capture repeats that for each screen camera and then runs the overlays.
 * The stencil and the sorting vectors are members shared by all renders, so one render has to
 * finish before the next begins. The lists hold plain pointers, so whatever is added must be
 * removed before it is destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteMask.h"

namespace engine {
namespace {

// Keeps the list sorted by creation index whatever order things are enabled in, so switching an
// object off and on does not change its place among equals. Adding an item twice has no effect.
template <typename T>
void InsertByCreation(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) != list.end()) return;
    auto at = std::upper_bound(list.begin(), list.end(), item, [](const T* a, const T* b) {
        return a->creationIndex() < b->creationIndex();
    });
    list.insert(at, item);
}

template <typename T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Writes (does not blend) the colour over the pixels whose centres lie in the rectangle.
void ClearRect(RgbaImage& target, Rect rect, Color32 color) {
    // Pixel x has its centre at x + 0.5. An edge at 10.5 gives ceil(10.0) = 10, so pixel 10 is in;
    // a right edge at 20.5 gives 20, which is exclusive, so pixel 20 is left to a neighbouring
    // viewport that starts there. The clamps keep the fill inside the image.
    const int x0 = std::max(0, static_cast<int>(std::ceil(rect.xMin() - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(rect.yMin() - 0.5f)));
    const int x1 = std::min(target.width(), static_cast<int>(std::ceil(rect.xMax() - 0.5f)));
    const int y1 = std::min(target.height(), static_cast<int>(std::ceil(rect.yMax() - 0.5f)));
    for (int y = y0; y < y1; ++y) std::fill(target.Row(y) + x0, target.Row(y) + x1, color);
}

}  // namespace

RenderSystem& RenderSystem::Current() {
    return App::Current().Service<RenderSystem>();
}

RenderSystem* RenderSystem::Find() {
    App* app = App::TryCurrent();
    return app ? app->FindService<RenderSystem>() : nullptr;
}

void RenderSystem::AddCamera(Camera* camera) {
    InsertByCreation(cameras_, camera);
}
void RenderSystem::RemoveCamera(Camera* camera) {
    Erase(cameras_, camera);
}

void RenderSystem::AddRenderer(Renderer* renderer) {
    // Masks go into a list of their own because they draw before the renderers and take no part in
    // sorting. RemoveRenderer must make the same split.
    if (auto* mask = dynamic_cast<SpriteMask*>(renderer))
        InsertByCreation(masks_, mask);
    else
        InsertByCreation(renderers_, renderer);
}

void RenderSystem::RemoveRenderer(Renderer* renderer) {
    if (auto* mask = dynamic_cast<SpriteMask*>(renderer))
        Erase(masks_, mask);
    else
        Erase(renderers_, renderer);
}

bool RenderSystem::Culled(const Camera& camera, const Renderer& renderer) {
    const int layer = renderer.gameObject()->layer;
    // The range is checked before the shift, which is undefined for negative or too large counts.
    // A layer outside 0..31 is not drawn by any camera.
    return layer < 0 || layer > 31 || (camera.cullingMask & (1 << layer)) == 0;
}

// Gives each visible renderer a run of levels in levels_, outermost sorting group first and the
// renderer itself last, then sorts the items by comparing those runs. Items hold an index and a
// count instead of pointers, because levels_ may reallocate while it grows.
void RenderSystem::BuildDrawOrder(const Camera& camera) {
    items_.clear();
    levels_.clear();
    const Transform* view = camera.transform();
    const Vector3 eye = view->position(), forward = view->forward();
    auto depthOf = [&](const Transform* t) { return Vector3::Dot(t->position() - eye, forward); };
    for (Renderer* r : renderers_) {
        if (Culled(camera, *r)) continue;
        // Groups from the innermost outwards, then reversed so that the outermost decides first.
        chain_.clear();
        // Starts at the renderer's own object, so a group there applies to it as well. A disabled
        // group is skipped, and its members then sort by the next group outwards.
        for (const Transform* t = r->transform(); t; t = t->parent()) {
            const SortingGroup* group = t->gameObject()->GetComponent<SortingGroup>();
            if (!group || !group->isActiveAndEnabled()) continue;
            chain_.push_back({SortingLayer::GetLayerValueFromID(group->sortingLayerID()),
                              group->sortingOrder, depthOf(t), group->creationIndex(), group});
        }
        const auto first = static_cast<uint32_t>(levels_.size());
        levels_.insert(levels_.end(), chain_.rbegin(), chain_.rend());
        levels_.push_back({SortingLayer::GetLayerValueFromID(r->sortingLayerID()), r->sortingOrder,
                           depthOf(r->transform()), r->creationIndex(), r});
        items_.push_back({r, first, static_cast<uint32_t>(levels_.size()) - first});
    }
    // The first level where two runs differ decides. Within one layer, a renderer of order 0 in a
    // group of order 5 is compared as 5 against a loose renderer of order 3, so it draws later, on
    // top; its own 0 counts only against members of the same group.
    std::sort(items_.begin(), items_.end(), [this](const SortItem& a, const SortItem& b) {
        const uint32_t n = std::min(a.count, b.count);
        for (uint32_t k = 0; k < n; ++k) {
            const SortLevel& x = levels_[a.first + k];
            const SortLevel& y = levels_[b.first + k];
            if (x.entity == y.entity) continue;  // the same sorting group: look inside it
            if (x.layer != y.layer) return x.layer < y.layer;
            if (x.order != y.order) return x.order < y.order;
            // Greater depth goes first, so nearer things cover farther ones.
            if (x.depth != y.depth) return x.depth > y.depth;
            return x.creation < y.creation;
        }
        // Each run ends in its own renderer, which is listed once, so different items are told
        // apart above. An item compared with itself gets here and must give false, as std::sort
        // requires.
        return a.count < b.count;
    });
}

std::vector<Renderer*> RenderSystem::DrawOrder(const Camera& camera) {
    BuildDrawOrder(camera);
    std::vector<Renderer*> order;
    order.reserve(items_.size());
    for (const SortItem& item : items_) order.push_back(item.renderer);
    return order;
}

void RenderSystem::Render(Camera& camera, RgbaImage& target) {
    // The screen frame is recognised by its address; any other image keeps the alpha of the
    // background colour.
    Render(camera, target, &target == &screenFrame_);
}

void RenderSystem::Render(Camera& camera, RgbaImage& target, bool opaque) {
    if (target.empty()) return;
    const Rect pixels = camera.ViewportInPixels(target.width(), target.height());
    // Masks add to what the stencil holds, so counts left by an earlier camera must not reach this
    // one.
    if (stencil_.width() != target.width() || stencil_.height() != target.height())
        stencil_.Resize(target.width(), target.height());
    else
        stencil_.Clear();
    Color background = camera.backgroundColor;
    if (opaque) background.a = 1.0f;
    ClearRect(target, pixels, background);

    RenderContext context(target, stencil_, camera, pixels);
    ObjectWorld& world = App::Current().world();
    // Masks come first because the renderers test the stencil as they draw.
    for (SpriteMask* mask : masks_)
        if (!Culled(camera, *mask)) world.SafeCall(mask, [&] { mask->Draw(context); });
    BuildDrawOrder(camera);
    // This loop walks items_ itself, so a Draw must not call Render or DrawOrder, which rebuild
    // it.
    for (const SortItem& item : items_)
        world.SafeCall(item.renderer, [&] { item.renderer->Draw(context); });
}

void RenderSystem::RenderToTexture(Camera& camera, RenderTexture& texture) {
    Render(camera, texture.image());
}

const RgbaImage& RenderSystem::Capture() {
    // Resizing only on a change keeps the pixel storage from frame to frame.
    if (screenFrame_.width() != Screen::width() || screenFrame_.height() != Screen::height())
        screenFrame_.Resize(Screen::width(), Screen::height());
    Capture(screenFrame_);
    return screenFrame_;
}

void RenderSystem::Capture(RgbaImage& frame) {
    if (frame.empty()) return;
    // Every camera drawing to the screen, in increasing depth (creation order among equals): each
    // clears its viewport, so a full-screen camera of greater depth shows over the main one.
    screenCameras_.clear();
    for (Camera* camera : cameras_)
        if (!camera->targetTexture) screenCameras_.push_back(camera);
    // cameras_ is in creation order and the sort is stable, which settles equal depths without a
    // second key.
    std::stable_sort(screenCameras_.begin(), screenCameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (screenCameras_.empty()) frame.Clear({0, 0, 0, 255});
    // Passes `opaque` outright, since `frame` may be a caller's image and not screenFrame_.
    for (Camera* camera : screenCameras_) Render(*camera, frame, true);
    // Without screen cameras no Render has sized the stencil for this frame, and it may still have
    // the size of an earlier texture.
    if (stencil_.width() != frame.width() || stencil_.height() != frame.height())
        stencil_.Resize(frame.width(), frame.height());
    // A copy, so that an overlay removed by another one's drawing does not shift the walk; kept
    // between frames so that copying reuses its storage.
    drawing_ = overlays_;
    for (const Overlay& overlay : drawing_) {
        stencil_.Clear();
        overlay.drawer(frame, stencil_);
    }
}

RenderSystem::OverlayId RenderSystem::AddOverlay(int sortKey, OverlayDrawer drawer) {
    const OverlayId id = nextOverlayId_++;
    // Finds the first greater key: with keys 0, 10, 10, a new 10 goes to the end and a new 5 goes
    // after the 0.
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), sortKey,
                               [](int key, const Overlay& o) { return key < o.sortKey; });
    overlays_.insert(at, Overlay{id, sortKey, std::move(drawer)});
    return id;
}

void RenderSystem::RemoveOverlay(OverlayId id) {
    std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

// Projects the eight corners and tests the rectangle around them against the 0..1 viewport.
// Touching an edge counts as in view, and a box of no size is tested as a point.
bool RenderSystem::BoundsInView(const Camera& camera, const Bounds& bounds) {
    const Vector3 lo = bounds.min(), hi = bounds.max();
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    bool inFront = false;
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        const Vector3 v = camera.WorldToViewportPoint(corner);
        // Corners outside the near and far planes add nothing to the rectangle; a corner behind
        // the camera would project to a misleading place. At least one corner must be within the
        // planes.
        if (v.z < camera.nearClipPlane || v.z > camera.farClipPlane) continue;
        inFront = true;
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    return inFront && maxX >= 0.0f && minX <= 1.0f && maxY >= 0.0f && minY <= 1.0f;
}

}  // namespace engine
