#pragma once
// A collider of one or more closed outlines (paths). Concave outlines are split into convex
// pieces once, when a path is set. Made on an object with a sprite, it starts from the sprite's
// physics outlines unless paths were set before it woke.

#include <span>
#include <vector>

#include "engine/physics/2d/Collider2D.h"

namespace engine {

class Sprite;

class PolygonCollider2D final : public Collider2D {
public:
    [[nodiscard]] int pathCount() const { return static_cast<int>(paths_.size()); }
    /// Adds empty paths or drops the last ones.
    void SetPathCount(int count);
    /// Local points of a path; an index outside 0..pathCount-1 throws std::out_of_range.
    [[nodiscard]] const std::vector<Vector2>& GetPath(int index) const;
    /// Replaces a path, adding paths up to `index` when needed; a negative index throws
    /// std::out_of_range. Either winding; the path closes itself.
    void SetPath(int index, std::span<const Vector2> points);
    /// Path 0 (empty when there is none).
    [[nodiscard]] const std::vector<Vector2>& points() const;
    /// Makes the collider a single path of these points.
    void SetPoints(std::span<const Vector2> points);
    [[nodiscard]] int GetTotalPointCount() const;

    /// Replaces every path with the sprite's physics outlines (nothing for a null sprite).
    void SetPathsFromSprite(const Sprite* sprite);

protected:
    void EngineAwake() override;
    void BuildShapes(const Affine2& toBody, ColliderShapes2D& out) const override;
    bool TakeShapeChanges() override { return false; }

private:
    void Split(size_t index);

    std::vector<std::vector<Vector2>> paths_;
    std::vector<std::vector<std::vector<Vector2>>> pieces_;  // convex pieces of each path
    bool pathsAssigned_ = false;
};

}  // namespace engine
