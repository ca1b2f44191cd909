#pragma once
// One object under a screen point, as the event system's ray casts report it.

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Collider2D;
class GameObject;

/// Which ray cast found the hit.
enum class RaycastModule { UI, Physics2D, Physics3D };

/// Transient: read it inside the call that asked, do not keep it (the objects may be destroyed).
struct RaycastResult {
    GameObject* gameObject = nullptr;
    RaycastModule module = RaycastModule::UI;
    /// The hit object's layer (0..31).
    int layer = 0;
    /// World units in front of the camera, along its view; 0 for overlay UI.
    float distance = 0;
    /// The drawing position of the sorting layer (SortingLayer::GetLayerValueFromID); 0 for UI.
    int sortingLayer = 0;
    /// The canvas's order for UI, the renderer's order in its layer for 2D hits, 0 for 3D hits.
    int sortingOrder = 0;
    /// UI only: the graphic's place in its canvas's drawing order (higher is on top).
    int depth = 0;
    Vector3 worldPosition;
    /// Screen pixels from the bottom left.
    Vector2 screenPosition;
    /// The collider hit, for Physics2D and Physics3D hits.
    Collider2D* collider2D = nullptr;
    Collider* collider = nullptr;
};

}  // namespace engine
