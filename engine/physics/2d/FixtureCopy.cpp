#include "engine/physics/2d/FixtureCopy.h"

#include <box2d/box2d.h>

namespace engine {

FixtureCopy::FixtureCopy(const b2Fixture& fixture) {
    const b2Shape& shape = *fixture.GetShape();
    const b2Transform& at = fixture.GetBody()->GetTransform();
    switch (shape.GetType()) {
    case b2Shape::e_circle: {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        const b2Vec2 centre = at.p + b2Mul(at.q, circle.m_p);
        kind_ = Kind::Circle;
        origin_ = {centre.x, centre.y};
        radiusSquared_ = circle.m_radius * circle.m_radius;
        break;
    }
    case b2Shape::e_polygon: {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        if (polygon.m_count > kInlineCorners) {
            kind_ = Kind::AskFixture;
            fixture_ = &fixture;
            break;
        }
        kind_ = Kind::Polygon;
        origin_ = {at.p.x, at.p.y};
        cos_ = at.q.c;
        sin_ = at.q.s;
        corners_ = static_cast<uint8_t>(polygon.m_count);
        for (int i = 0; i < polygon.m_count; ++i) {
            vertices_[i] = {polygon.m_vertices[i].x, polygon.m_vertices[i].y};
            normals_[i] = {polygon.m_normals[i].x, polygon.m_normals[i].y};
        }
        break;
    }
    default:
        break;  // edges and chains
    }
}

bool FixtureCopy::PolygonHolds(Vector2 p) const {
    // Into the body's frame by the inverse rotation, then inside every edge's half-plane.
    const float dx = p.x - origin_.x, dy = p.y - origin_.y;
    const float x = cos_ * dx + sin_ * dy, y = -sin_ * dx + cos_ * dy;
    for (int i = 0; i < corners_; ++i)
        if (normals_[i].x * (x - vertices_[i].x) + normals_[i].y * (y - vertices_[i].y) > 0.0f)
            return false;
    return true;
}

bool FixtureCopy::FixtureHolds(Vector2 p) const { return fixture_->TestPoint({p.x, p.y}); }

}  // namespace engine
