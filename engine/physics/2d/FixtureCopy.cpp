#include "engine/physics/2d/FixtureCopy.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {

FixtureCopy::FixtureCopy(const b2Fixture& fixture) {
    const b2Shape& shape = *fixture.GetShape();
    const b2Transform& at = fixture.GetBody()->GetTransform();
    switch (shape.GetType()) {
    case b2Shape::e_circle: {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        const b2Vec2 centre = at.p + b2Mul(at.q, circle.m_p);
        kind_ = Kind::Circle;
        origin_[0] = centre.x;
        origin_[1] = centre.y;
        data_.radiusSquared = circle.m_radius * circle.m_radius;
        break;
    }
    case b2Shape::e_polygon: {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        origin_[0] = at.p.x;
        origin_[1] = at.p.y;
        if (polygon.m_count > kInlineCorners) {
            kind_ = Kind::AskFixture;
            data_.fixture = &fixture;
            break;
        }
        float vertices[2 * kInlineCorners], normals[2 * kInlineCorners];
        for (int i = 0; i < polygon.m_count; ++i) {
            vertices[2 * i] = polygon.m_vertices[i].x;
            vertices[2 * i + 1] = polygon.m_vertices[i].y;
            normals[2 * i] = polygon.m_normals[i].x;
            normals[2 * i + 1] = polygon.m_normals[i].y;
        }
        corners_ = static_cast<uint8_t>(polygon.m_count);
        if (at.q.c == 1.0f && at.q.s == 0.0f && CopyUprightBox(vertices, normals)) {
            kind_ = Kind::UprightBox;
            break;
        }
        kind_ = Kind::Polygon;
        data_.polygon.cos = at.q.c;
        data_.polygon.sin = at.q.s;
        for (int i = 0; i < 2 * corners_; ++i) {
            data_.polygon.vertices[i] = vertices[i];
            data_.polygon.normals[i] = normals[i];
        }
        break;
    }
    default: break;  // edges and chains
    }
}

bool FixtureCopy::CopyUprightBox(const float* vertices, const float* normals) {
    // Unturned, the point's body-frame coordinates are its offsets from the body (adding a zero
    // changes nothing that matters). Against an edge whose normal lies along an axis (one part
    // zero, the other near one), the edge test's sign is then the sign of the offset less the
    // edge's corner along that axis: a comparison. A box needs one such edge each way.
    if (corners_ != 4) return false;
    float limits[4];  // by direction: -x, -y, +x, +y
    bool seen[4] = {false, false, false, false};
    for (int i = 0; i < 4; ++i) {
        const float nx = normals[2 * i], ny = normals[2 * i + 1];
        int axis;
        if (ny == 0.0f && std::fabs(nx) > 0.99f) axis = 0;
        else if (nx == 0.0f && std::fabs(ny) > 0.99f) axis = 1;
        else return false;
        const int direction = axis + ((axis == 0 ? nx : ny) > 0 ? 2 : 0);
        if (seen[direction]) return false;
        seen[direction] = true;
        limits[direction] = vertices[2 * i + axis];
    }
    for (int k = 0; k < 4; ++k) data_.box[k] = limits[k];
    return true;
}

bool FixtureCopy::OtherShapeHolds(Vector2 p) const {
    switch (kind_) {
    case Kind::Polygon: return PolygonHolds(p);
    case Kind::AskFixture: return FixtureHolds(p);
    case Kind::UprightBox:
    case Kind::Circle:
    case Kind::Never: break;
    }
    return false;
}

bool FixtureCopy::PolygonHolds(Vector2 p) const {
    // Into the body's frame by the inverse rotation, then inside every edge's half-plane.
    const float dx = p.x - origin_[0], dy = p.y - origin_[1];
    const float c = data_.polygon.cos, s = data_.polygon.sin;
    const float x = c * dx + s * dy, y = -s * dx + c * dy;
    const float* v = data_.polygon.vertices;
    const float* n = data_.polygon.normals;
    for (int i = 0; i < corners_; ++i)
        if (n[2 * i] * (x - v[2 * i]) + n[2 * i + 1] * (y - v[2 * i + 1]) > 0.0f) return false;
    return true;
}

bool FixtureCopy::FixtureHolds(Vector2 p) const { return data_.fixture->TestPoint({p.x, p.y}); }

}  // namespace engine
