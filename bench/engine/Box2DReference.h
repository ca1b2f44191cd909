#pragma once
// The floor under the engine's 2D picks: Box2D's own tree query over the same boxes, each
// fixture carrying the values a pick compares, with nothing of the engine in between.

#include <box2d/box2d.h>

#include <cstdint>
#include <span>
#include <vector>

namespace pairs {

struct ReferenceBox {
    float x, y;          ///< centre, world units
    float width, height;
    float z;             ///< lower is nearer the camera
    int32_t rank;        ///< place in the drawing order; higher is drawn later (on top)
    int32_t layer;
};

class Box2DReference {
public:
    explicit Box2DReference(std::span<const ReferenceBox> boxes);

    /// The index of the box drawn on top at the point (highest rank); -1 when none holds it.
    [[nodiscard]] int Topmost(b2Vec2 point, int32_t layerMask);
    /// The index of the box with the lowest z at the point, the first one among equals; -1 when
    /// none holds it.
    [[nodiscard]] int Nearest(b2Vec2 point, int32_t layerMask);

private:
    b2World world_{b2Vec2(0, 0)};
    std::vector<ReferenceBox> boxes_;
};

}  // namespace pairs
