#pragma once
// The UI ray cast: every graphic under a screen point, topmost first. Canvases are taken in
// drawing order reversed (overlays first, then by sorting order, highest first), and within a
// canvas graphics in reverse hierarchy order (later siblings and children first). A graphic is
// hit when it is active and enabled, is a ray-cast target, the point falls in its rectangle as
// drawn, inside every RectMask2D and Mask above it, and no canvas group above it stops ray casts.
// Alpha does not matter: an invisible graphic still catches the pointer.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

/// Transient: read inside the call that asked, do not keep (the objects may be destroyed later).
struct UIRaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    /// The canvas that sorts the graphic (its root, or a nested canvas that overrides sorting).
    Canvas* canvas = nullptr;
    /// The hit object's layer.
    int layer = 0;
    /// The graphic's place in its canvas's drawing order: higher draws later, on top.
    int depth = 0;
    int sortingOrder = 0;
    /// The point on the graphic's plane, in world space.
    Vector3 worldPosition;
    /// How far in front of the canvas's camera the point lies, along its view; 0 for overlays.
    float distance = 0.0f;
};

/// Clears `results` and fills it, topmost first. Brings the canvas layout up to date first.
void UIRaycast(Vector2 screenPoint, std::vector<UIRaycastResult>& results);
[[nodiscard]] std::vector<UIRaycastResult> UIRaycast(Vector2 screenPoint);

}  // namespace engine
