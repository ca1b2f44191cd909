/*
 * Each builder creates a game object, adds the components it needs and returns the one a test
 * works with; the world owns the objects, so nothing here is freed by the caller. MakeImage builds
 * on MakeRect, and both take their layout from a RectSpec. A world must exist before the first
 * call.
 */
#pragma once
// Builders shared by the UI tests: a screen canvas and rectangles placed by their anchors.

#include <array>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

// The defaults describe a 100 by 100 rectangle centred in its parent. With stretched anchors
// sizeDelta is added to the anchored span, so (0, 0) to (1, 1) with a zero size fills the parent.
struct RectSpec {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
};

inline RectTransform* MakeRect(const std::string& name, Transform* parent,
                               const RectSpec& spec = {}) {
    // The cast holds because the object is created with a RectTransform as its transform.
    auto* rt =
        static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->SetAnchorMin(spec.anchorMin);
    rt->SetAnchorMax(spec.anchorMax);
    rt->SetPivot(spec.pivot);
    rt->SetSizeDelta(spec.sizeDelta);
    // Set last, once the anchors, pivot and size that the position relates to have their values.
    rt->SetAnchoredPosition(spec.anchoredPosition);
    return rt;
}

/// An overlay canvas scaled for a reference resolution (matching width and height evenly).
inline Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0,
                          Vector2 reference = {1080, 1920}) {
    GameObject* go = GameObject::Create<RectTransform>(name);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = reference;
    scaler->matchWidthOrHeight = 0.5f;
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

inline Image* MakeImage(const std::string& name, Transform* parent, const RectSpec& spec = {},
                        Color color = Color::white()) {
    RectTransform* rt = MakeRect(name, parent, spec);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = color;
    return image;
}

inline std::array<Vector3, 4> WorldCorners(const RectTransform* rt) {
    std::array<Vector3, 4> corners;
    rt->GetWorldCorners(corners);
    return corners;
}

}  // namespace engine::test
