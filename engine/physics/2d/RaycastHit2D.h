#pragma once
// The result of a 2D ray cast; tests false when nothing was hit.

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    /// World point where the ray met the surface (the origin for a ray that starts inside).
    Vector2 point;
    /// Surface normal at the point (against the ray for a ray that starts inside).
    Vector2 normal;
    /// World units from the origin.
    float distance = 0;
    /// distance / the cast's length, 0..1.
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
