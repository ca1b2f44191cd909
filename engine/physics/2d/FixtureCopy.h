#pragma once
// A fixture's shape and placement copied flat for point tests, so that testing a point loads
// nothing of Box2D's. It gives Box2D's own answer bit for bit: the same arithmetic in the same
// order, or, for a box standing upright on an unturned body, comparisons that give the same
// answer for every point. Valid while the fixture is neither moved nor rebuilt (the point
// queries' tree revision). The upright box, the usual case, reads only its first 28 bytes.

#include <cstdint>

#include "engine/math/Vector2.h"

class b2Fixture;

namespace engine {

class FixtureCopy {
public:
    /// The fixture as it is placed now.
    explicit FixtureCopy(const b2Fixture& fixture);
    /// Whether the fixture's shape holds the world point, as b2Fixture::TestPoint says (for
    /// finite points).
    [[nodiscard]] bool Holds(Vector2 p) const {
        // Boxes and circles by two tests of the kind, in line; a switch over every kind would be
        // an indirect jump through a table on each hit.
        if (kind_ == Kind::UprightBox) {
            const float dx = p.x - origin_[0], dy = p.y - origin_[1];
            return dx >= data_.box[0] && dx <= data_.box[2] && dy >= data_.box[1] &&
                   dy <= data_.box[3];
        }
        if (kind_ == Kind::Circle) {
            const float dx = p.x - origin_[0], dy = p.y - origin_[1];
            return dx * dx + dy * dy <= data_.radiusSquared;
        }
        return OtherShapeHolds(p);
    }
    /// False for shapes without an area (edges, chains), which hold no point.
    [[nodiscard]] bool CanHold() const { return kind_ != Kind::Never; }

private:
    // Polygons of up to this many corners are copied; larger ones ask the fixture.
    static constexpr int kInlineCorners = 4;
    enum class Kind : uint8_t { Never, UprightBox, Circle, Polygon, AskFixture };

    /// Holds for the kinds other than UprightBox and Circle.
    [[nodiscard]] bool OtherShapeHolds(Vector2 p) const;
    [[nodiscard]] bool PolygonHolds(Vector2 p) const;
    [[nodiscard]] bool FixtureHolds(Vector2 p) const;
    [[nodiscard]] bool CopyUprightBox(const float* vertices, const float* normals);

    Kind kind_ = Kind::Never;
    uint8_t corners_ = 0;
    float origin_[2] = {0, 0};  // the body's position, or the circle's world centre
    union {
        float box[4];  // UprightBox: left, bottom, right, top, from the body's position
        float radiusSquared;
        struct {
            float cos, sin;  // the body's rotation
            float vertices[2 * kInlineCorners];
            float normals[2 * kInlineCorners];
        } polygon;
        const b2Fixture* fixture;  // AskFixture
    } data_{};
};

}  // namespace engine
