#pragma once
// One hit of a 3D ray cast.

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    /// The collider's body, or nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// The collider's transform.
    Transform* transform = nullptr;
    /// World point where the ray met the surface.
    Vector3 point;
    /// Surface normal there, unit length.
    Vector3 normal;
    /// World units from the ray's origin.
    float distance = 0;
};

}  // namespace engine
