#pragma once
// A fixture's shape and placement copied flat for point tests, so that testing a point loads
// nothing of Box2D's. It gives Box2D's own answer bit for bit: the same arithmetic in the same
// order. Valid while the fixture is neither moved nor rebuilt (the point queries' tree revision).

#include <cstdint>

#include "engine/math/Vector2.h"

class b2Fixture;

namespace engine {

class FixtureCopy {
public:
    /// The fixture as it is placed now.
    explicit FixtureCopy(const b2Fixture& fixture);
    /// Whether the fixture's shape holds the world point, as b2Fixture::TestPoint says.
    [[nodiscard]] bool Holds(Vector2 p) const {
        switch (kind_) {
        case Kind::Circle: {
            const float dx = p.x - origin_.x, dy = p.y - origin_.y;
            return dx * dx + dy * dy <= radiusSquared_;
        }
        case Kind::Polygon:
            return PolygonHolds(p);
        case Kind::AskFixture:
            return FixtureHolds(p);
        case Kind::Never:
            break;
        }
        return false;
    }
    /// False for shapes without an area (edges, chains), which hold no point.
    [[nodiscard]] bool CanHold() const { return kind_ != Kind::Never; }

private:
    // Polygons of up to this many corners (boxes) are copied; larger ones ask the fixture.
    static constexpr int kInlineCorners = 4;
    enum class Kind : uint8_t { Never, Circle, Polygon, AskFixture };

    [[nodiscard]] bool PolygonHolds(Vector2 p) const;
    [[nodiscard]] bool FixtureHolds(Vector2 p) const;

    Kind kind_ = Kind::Never;
    uint8_t corners_ = 0;
    float radiusSquared_ = 0;
    Vector2 origin_;          // the body's position (polygons) or the circle's world centre
    float cos_ = 1, sin_ = 0;  // the body's rotation (polygons)
    Vector2 vertices_[kInlineCorners];
    Vector2 normals_[kInlineCorners];
    const b2Fixture* fixture_ = nullptr;  // AskFixture
};

}  // namespace engine
