/*
 * Each component fetches the collider on its own object, has ColliderOutlines compute the points
 * and writes them back over the old shape. The sprite-based ones share SpriteOutline, whose empty
 * result means there is nothing to copy. In that case the collider keeps the shape it had.
 */
#include "foundation/editor/ColliderShapers.h"

#include "engine/object/GameObject.h"
#include "engine/physics/2d/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/editor/ColliderOutlines.h"

namespace game {
namespace {

// Reads physics shape 0 only, so further separate parts of a sprite are left out. A missing
// renderer, sprite or shape all give an empty list.
std::vector<engine::Vector2> SpriteOutline(const engine::Behaviour& on) {
    std::vector<engine::Vector2> outline;
    const auto* renderer = on.GetComponent<engine::SpriteRenderer>();
    if (renderer && renderer->sprite && renderer->sprite->GetPhysicsShapeCount() > 0)
        renderer->sprite->GetPhysicsShape(0, outline);
    return outline;
}

}  // namespace

void AutoEdgeCollider::UpdateCollider() {
    auto* edge = GetComponent<engine::EdgeCollider2D>();
    const std::vector<engine::Vector2> outline = SpriteOutline(*this);
    if (!edge || outline.empty()) return;
    // Closed explicitly, because an edge collider is an open line and would leave a gap between
    // its last and first points.
    edge->SetPoints(ColliderOutlines::SampleOutline(outline, detailLevel, true));
}

void AutoPolygonCollider::UpdateCollider() {
    auto* polygon = GetComponent<engine::PolygonCollider2D>();
    const std::vector<engine::Vector2> outline = SpriteOutline(*this);
    if (!polygon || outline.empty()) return;
    // Path 0 has to exist before it can be set. Paths after it are left as they are.
    if (polygon->pathCount() < 1) polygon->SetPathCount(1);
    // Not closed here: a polygon path joins its last point to its first by itself.
    polygon->SetPath(0, ColliderOutlines::SampleOutline(outline, detailLevel, false));
}

void EdgeColliderSmoother::Smooth() {
    edgeCollider = GetComponent<engine::EdgeCollider2D>();
    if (!edgeCollider) return;
    // Taken from the collider's current line, so repeated calls build on each other: with 2
    // subdivisions 5 points become 9, then 17, and the saved points are then the 9.
    originalPoints = edgeCollider->points();
    if (originalPoints.size() < 2) return;
    edgeCollider->SetPoints(ColliderOutlines::Smooth(originalPoints, subdivisions));
}

engine::Vector2 EdgeColliderSmoother::CatmullRomSpline(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                                       engine::Vector2 p3, float t) {
    return ColliderOutlines::CatmullRomSpline(p0, p1, p2, p3, t);
}

// Uses its arguments rather than the component's fields, which Create passes in. The shape is
// centred on the collider's local origin.
void EllipseColliderCreator::CreateEllipse(float ellipseWidth, float ellipseHeight, int points) {
    if (auto* edge = GetComponent<engine::EdgeCollider2D>())
        edge->SetPoints(ColliderOutlines::Ellipse(ellipseWidth, ellipseHeight, points));
}

void RoundedRectangleColliderCreator::CreateRoundedRectangle(float rectWidth, float rectHeight, int pointsPerCorner,
                                                             float radius) {
    if (auto* edge = GetComponent<engine::EdgeCollider2D>())
        edge->SetPoints(ColliderOutlines::RoundedRectangle(rectWidth, rectHeight, pointsPerCorner, radius));
}

}  // namespace game
