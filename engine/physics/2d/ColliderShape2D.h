#pragma once
// One convex piece of a 2D collider in its body's frame, as the collider describes it; the world
// turns each into a Box2D shape. Kept free of Box2D so that colliders can be tested on their own.

#include <array>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

struct ColliderShape2D {
    enum class Kind { Circle, Polygon, Edge };
    static constexpr int kMaxPoints = 8;

    Kind kind = Kind::Polygon;
    /// Circle: the centre in points[0]. Polygon: a convex outline of `count` points. Edge: two points.
    std::array<Vector2, kMaxPoints> points{};
    int count = 0;
    /// Circles only, in world units.
    float radius = 0;

    static ColliderShape2D Circle(Vector2 center, float radius) {
        ColliderShape2D s;
        s.kind = Kind::Circle;
        s.points[0] = center;
        s.count = 1;
        s.radius = radius;
        return s;
    }
    static ColliderShape2D Edge(Vector2 a, Vector2 b) {
        ColliderShape2D s;
        s.kind = Kind::Edge;
        s.points[0] = a;
        s.points[1] = b;
        s.count = 2;
        return s;
    }
};

using ColliderShapes2D = std::vector<ColliderShape2D>;

}  // namespace engine
