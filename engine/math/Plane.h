#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0.

#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    /// Unit length when made by the constructor.
    Vector3 normal{0.0f, 1.0f, 0.0f};
    /// Signed distance of the plane from the origin, against the normal.
    float distance = 0.0f;

    Plane() = default;
    /// The plane through a point; the normal is normalised.
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
};

}  // namespace engine
