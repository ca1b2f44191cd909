#pragma once
// Components with which authors shape the 2D collider on their object: from the sprite's
// outline, smoothed, or as an ellipse or a rounded rectangle. Each does nothing when its object
// lacks the sprite renderer or collider it works on.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/2d/EdgeCollider2D.h"

namespace game {

class AutoEdgeCollider : public engine::Behaviour {
public:
    /// 1 (every tenth outline point) to 10 (every point).
    int detailLevel = 1;
    /// The edge collider gets the sprite's first outline, sampled and closed.
    void UpdateCollider();
};

class AutoPolygonCollider : public engine::Behaviour {
public:
    int detailLevel = 1;
    /// Path 0 of the polygon collider gets the sprite's first outline, sampled.
    void UpdateCollider();
};

class EdgeColliderSmoother : public engine::Behaviour {
public:
    /// At least 1; 1 leaves the line as it is.
    int subdivisions = 2;
    engine::Ref<engine::EdgeCollider2D> edgeCollider;
    /// The line before the last smoothing.
    std::vector<engine::Vector2> originalPoints;

    void Smooth();
    [[nodiscard]] static engine::Vector2 CatmullRomSpline(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                                          engine::Vector2 p3, float t);
};

class EllipseColliderCreator : public engine::Behaviour {
public:
    float width = 1;
    float height = 2;
    int pointCount = 32;

    void Create() { CreateEllipse(width, height, pointCount); }
    void CreateEllipse(float ellipseWidth, float ellipseHeight, int points);
};

class RoundedRectangleColliderCreator : public engine::Behaviour {
public:
    float width = 1;
    float height = 2;
    int cornerPointCount = 10;
    /// The corner radius, cut to half the smaller side.
    float roundness = 0.5f;

    void Create() { CreateRoundedRectangle(width, height, cornerPointCount, roundness); }
    void CreateRoundedRectangle(float rectWidth, float rectHeight, int pointsPerCorner, float radius);
};

}  // namespace game
