/*
 * Resolves which canvas governs a node and maps between screen pixels and world space for it. The
 * lookups climb the parent chain through Of, which passes over disabled canvases, and mode,
 * camera, scale and pixel size are then read from the root canvas. UpdatePlacement turns those
 * into the root rectangle's size, position and scale. Enabling registers the canvas with
 * CanvasSystem, whose refresh repeats the placement.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A null node yields null, which isRootCanvas relies on when it passes the parent of a top-level
// object.
Canvas* Canvas::Of(const Transform* node) {
    for (const Transform* t = node; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled())
            return c;
    return nullptr;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

bool Canvas::isRootCanvas() const {
    return Of(transform()->parent()) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (Canvas* above = Of(root->transform()->parent())) root = above;
    return const_cast<Canvas*>(root);
}

// Recurses upward until a canvas overrides sorting or none is above, so a plain nested canvas
// takes its nearest enabled ancestor's answer.
Canvas* Canvas::sortingCanvas() const {
    if (overrideSorting) return const_cast<Canvas*>(this);
    Canvas* above = Of(transform()->parent());
    return above ? above->sortingCanvas() : const_cast<Canvas*>(this);
}

RenderMode Canvas::effectiveRenderMode() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera)
        return RenderMode::ScreenSpaceOverlay;
    return root->renderMode;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (effectiveRenderMode()) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera.get();
        case RenderMode::WorldSpace:
            return root->worldCamera ? root->worldCamera.get() : Camera::main();
    }
    return nullptr;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    const auto* scaler = root->GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->scaleFactor() : 1.0f;
}

float Canvas::referencePixelsPerUnit() const {
    const auto* scaler = rootCanvas()->GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->referencePixelsPerUnit : 100.0f;
}

// CanvasScaler::scaleFactor calls this, so using scaleFactor here would recurse without end.
Vector2 Canvas::pixelSize() const {
    // This mode is reported only when the root has a worldCamera, so the pointer needs no null
    // check.
    if (effectiveRenderMode() == RenderMode::ScreenSpaceCamera) {
        const Camera* camera = rootCanvas()->worldCamera.get();
        return {static_cast<float>(camera->pixelWidth()),
                static_cast<float>(camera->pixelHeight())};
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    if (const Camera* camera = eventCamera()) return camera->WorldToScreenPoint(world);
    return world;
}

bool Canvas::ScreenPointToWorldPointInPlane(Vector2 screen, Vector3 planePoint, Vector3 planeNormal,
                                            Vector3& world) const {
    // Overlays are seen straight along +z, one world unit per pixel.
    Ray ray({screen.x, screen.y, 0.0f}, Vector3::forward());
    if (const Camera* camera = eventCamera())
        ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    const float along = Vector3::Dot(ray.direction, planeNormal);
    // A nearly parallel ray would divide by almost zero, so world is left untouched. A plane
    // behind the ray's origin still succeeds, with a negative distance.
    if (std::fabs(along) < 1e-8f) return false;
    const float distance = Vector3::Dot(planePoint - ray.origin, planeNormal) / along;
    world = ray.GetPoint(distance);
    return true;
}

void Canvas::UpdatePlacement() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    const RenderMode mode = effectiveRenderMode();
    if (mode == RenderMode::WorldSpace) return;

    const float scale = scaleFactor();
    const Vector2 pixels = pixelSize();
    // With both anchors at one point the size delta is the whole size. For 1600x1200 pixels at
    // scale 2 the rectangle is 800x600 units, and the local scale of 2 brings it back to
    // 1600x1200.
    rt->SetAnchorMin(Vector2::zero());
    rt->SetAnchorMax(Vector2::zero());
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(pixels / scale);

    if (mode == RenderMode::ScreenSpaceOverlay) {
        rt->SetPosition({pixels.x * 0.5f, pixels.y * 0.5f, 0.0f});
        rt->SetRotation(Quaternion::identity());
        rt->SetLocalScale({scale, scale, scale});
        return;
    }
    const Camera* camera = worldCamera.get();
    const Transform* eye = camera->transform();
    // Height of the view in world units at the canvas: an orthographicSize of 5 gives 10, which
    // over 1000 pixels is 0.01 units per pixel; a 60 degree field of view at distance 100 gives
    // about 115.5.
    const float viewHeight =
        camera->orthographic
            ? 2.0f * camera->orthographicSize
            : 2.0f * planeDistance * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float unitsPerPixel = pixels.y > 0 ? viewHeight / pixels.y : 0.0f;
    rt->SetPosition(eye->position() + eye->forward() * planeDistance);
    rt->SetRotation(eye->rotation());
    const float worldScale = scale * unitsPerPixel;
    rt->SetLocalScale({worldScale, worldScale, worldScale});
}

void Canvas::EngineEnable() {
    Behaviour::EngineEnable();
    // Register appends at the end, so enabling a canvas again moves it above others of equal
    // sorting order.
    CanvasSystem::Current().Register(this);
    UpdatePlacement();
}

void Canvas::EngineDisable() {
    // At App teardown the system may already be gone, and with it every registration.
    if (CanvasSystem* system = CanvasSystem::Find()) system->Unregister(this);
    Behaviour::EngineDisable();
}

}  // namespace engine
