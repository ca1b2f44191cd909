/*
 * Keeps the outlines of a polygon collider and turns them into convex shapes. paths_ holds the
 * outlines as given and pieces_ their convex parts at the same index, so both are always resized
 * together. SetPath stores a path, splits it and marks the shape changed; BuildShapes later reads
 * only the pieces.
 */
#include "engine/physics/2d/PolygonCollider2D.h"

#include <stdexcept>

#include "engine/object/GameObject.h"
#include "engine/physics/2d/ConvexDecomposition.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// A negative count acts as 0. Paths that stay keep their pieces, and added ones are empty with no
// pieces, so nothing has to be split here.
void PolygonCollider2D::SetPathCount(int count) {
    pathsAssigned_ = true;
    const auto n = static_cast<size_t>(count < 0 ? 0 : count);
    paths_.resize(n);
    pieces_.resize(n);
    MarkShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) throw std::out_of_range("PolygonCollider2D has no path " + std::to_string(index));
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::span<const Vector2> points) {
    if (index < 0) throw std::out_of_range("PolygonCollider2D path index is negative");
    pathsAssigned_ = true;
    const auto i = static_cast<size_t>(index);
    // Setting path 3 on a collider with one path makes four, with 1 and 2 left empty.
    if (i >= paths_.size()) {
        paths_.resize(i + 1);
        pieces_.resize(i + 1);
    }
    paths_[i].assign(points.begin(), points.end());
    Split(i);
    MarkShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::points() const {
    // Gives the returned reference something lasting to refer to when there are no paths.
    static const std::vector<Vector2> none;
    return paths_.empty() ? none : paths_.front();
}

void PolygonCollider2D::SetPoints(std::span<const Vector2> points) {
    SetPathCount(1);
    SetPath(0, points);
}

int PolygonCollider2D::GetTotalPointCount() const {
    size_t total = 0;
    for (const auto& path : paths_) total += path.size();
    return static_cast<int>(total);
}

void PolygonCollider2D::SetPathsFromSprite(const Sprite* sprite) {
    if (!sprite) return;
    std::vector<Vector2> outline;
    // Goes through SetPathCount first, so a sprite without outlines leaves the collider with no
    // paths.
    SetPathCount(sprite->GetPhysicsShapeCount());
    for (int i = 0; i < sprite->GetPhysicsShapeCount(); ++i) {
        sprite->GetPhysicsShape(i, outline);
        SetPath(i, outline);
    }
}

// Any earlier path call counts as assigned, even SetPathCount(0), and keeps the sprite's outlines
// out.
void PolygonCollider2D::EngineAwake() {
    if (pathsAssigned_) return;
    if (auto* renderer = gameObject()->GetComponent<SpriteRenderer>()) SetPathsFromSprite(renderer->sprite.get());
}

void PolygonCollider2D::Split(size_t index) { pieces_[index] = DecomposeConvex(paths_[index]); }

// Appends one polygon per convex piece without clearing `out`.
void PolygonCollider2D::BuildShapes(const Affine2& toBody, ColliderShapes2D& out) const {
    for (const auto& path : pieces_) {
        for (const auto& piece : path) {
            ColliderShape2D& shape = out.emplace_back();
            shape.kind = ColliderShape2D::Kind::Polygon;
            shape.count = static_cast<int>(piece.size());
            // The offset is in local units, so it is added before the transform. Points are
            // written by index, so a piece must fit in shape.points.
            for (size_t k = 0; k < piece.size(); ++k) shape.points[k] = toBody.Apply(piece[k] + offset);
        }
    }
}

}  // namespace engine
