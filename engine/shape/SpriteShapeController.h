#pragma once
// A 2D shape built along an ordered list of control points (its spline), in the local space of
// its object, with a collider that may lie outside the outline by a distance. The outline's
// segments are straight between the points; the shape is not drawn by the rasterizer.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace engine {

/// The control points of a shape, in order.
class Spline {
public:
    [[nodiscard]] int GetPointCount() const { return static_cast<int>(points_.size()); }
    /// Local position of a point; an index outside 0..count-1 throws std::out_of_range.
    [[nodiscard]] Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    /// Inserts before `index` (count appends); outside 0..count throws std::out_of_range.
    void InsertPointAt(int index, Vector3 position);
    void RemovePointAt(int index);
    void Clear() { points_.clear(); }

    /// An open shape has no segment from the last point back to the first.
    bool isOpenEnded = true;

private:
    std::vector<Vector3> points_;
};

class SpriteShapeController : public Behaviour {
public:
    [[nodiscard]] Spline& spline() { return spline_; }
    [[nodiscard]] const Spline& spline() const { return spline_; }
    /// World units the collider lies outside the outline, along the outline's left-hand normal
    /// (negative: inside).
    float colliderOffset = 0;

    /// Writes the outline, moved by colliderOffset, into the EdgeCollider2D of this object when
    /// it has one (a closed shape repeats its first point). Runs when the shape wakes.
    void BakeCollider();

protected:
    void EngineAwake() override;

private:
    Spline spline_;
};

}  // namespace engine
