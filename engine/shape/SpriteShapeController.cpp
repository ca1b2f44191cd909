/*
 * Stores the control points of a shape and turns them into edge collider points. The spline does
 * not notify the controller, so after a change to it or to colliderOffset, BakeCollider has to run
 * again for the collider to follow.
 */
#include "engine/shape/SpriteShapeController.h"

#include <stdexcept>

#include "engine/object/GameObject.h"
#include "engine/physics/2d/EdgeCollider2D.h"

namespace engine {
namespace {

void CheckIndex(int index, size_t size) {
    if (index < 0 || static_cast<size_t>(index) >= size)
        throw std::out_of_range("spline point index out of range");
}

// The direction turned a quarter to the left: going along (1, 0) gives (0, 1).
Vector2 LeftNormal(Vector2 from, Vector2 to) {
    const Vector2 d = (to - from).normalized();
    return {-d.y, d.x};
}

}  // namespace

Vector3 Spline::GetPosition(int index) const {
    CheckIndex(index, points_.size());
    return points_[static_cast<size_t>(index)];
}

void Spline::SetPosition(int index, Vector3 position) {
    CheckIndex(index, points_.size());
    points_[static_cast<size_t>(index)] = position;
}

void Spline::InsertPointAt(int index, Vector3 position) {
    // One more than the size is allowed, so an index equal to the count appends.
    CheckIndex(index, points_.size() + 1);
    points_.insert(points_.begin() + index, position);
}

void Spline::RemovePointAt(int index) {
    CheckIndex(index, points_.size());
    points_.erase(points_.begin() + index);
}

void SpriteShapeController::EngineAwake() {
    Behaviour::EngineAwake();
    BakeCollider();
}

void SpriteShapeController::BakeCollider() {
    auto* collider = gameObject()->GetComponent<EdgeCollider2D>();
    if (!collider) return;
    const int count = spline_.GetPointCount();
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        const Vector2 p = Vector2(spline_.GetPosition(i));
        // Each point moves along the mean of the normals of the segments that meet there.
        Vector2 normal;
        // Closing needs at least three points. Then the neighbours wrap around: with 3 points,
        // point 0 takes point 2 as its predecessor.
        const bool closed = !spline_.isOpenEnded && count > 2;
        if (i > 0 || closed)
            normal += LeftNormal(Vector2(spline_.GetPosition((i + count - 1) % count)), p);
        if (i + 1 < count || closed)
            normal += LeftNormal(p, Vector2(spline_.GetPosition((i + 1) % count)));
        // The summed normal is scaled back to length 1, so a corner moves by colliderOffset too.
        points.push_back(p + normal.normalized() * colliderOffset);
    }
    if (!spline_.isOpenEnded && count > 2) points.push_back(points.front());
    // With fewer than two points the collider keeps the points it had.
    if (points.size() >= 2) collider->SetPoints(points);
}

}  // namespace engine
