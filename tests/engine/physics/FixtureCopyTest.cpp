// A fixture copied flat for point tests answers as Box2D's own test does, to the last bit: on
// corners, on edges, a float step either side of them, and anywhere around.

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "engine/physics/2d/FixtureCopy.h"

namespace engine::test {
namespace {

// Points on and a float step either side of every corner, of every edge's middle, and of the
// centre, then points scattered round the shape.
std::vector<b2Vec2> PointsAround(const b2Fixture& fixture) {
    std::vector<b2Vec2> marks;
    // Shapes store their points relative to the body, while TestPoint takes world points, so every
    // mark goes through this transform.
    const b2Transform& at = fixture.GetBody()->GetTransform();
    const b2Shape& shape = *fixture.GetShape();
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        for (int i = 0; i < polygon.m_count; ++i) {
            const b2Vec2 a = polygon.m_vertices[i],
                         b = polygon.m_vertices[(i + 1) % polygon.m_count];
            marks.push_back(b2Mul(at, a));
            // The middle of the edge to the next corner; the index wraps so that the last edge is
            // included.
            marks.push_back(b2Mul(at, 0.5f * (a + b)));
        }
    } else if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        // Sixteen steps of an eighth of pi go once round the rim.
        for (int k = 0; k < 16; ++k) {
            const float angle = static_cast<float>(k) * b2_pi / 8;
            marks.push_back(
                b2Mul(at, circle.m_p + circle.m_radius * b2Vec2(std::cos(angle), std::sin(angle))));
        }
    } else {
        // Whatever is neither polygon nor circle is cast to an edge without a check, so a case
        // with another kind of shape needs its own branch first.
        const auto& edge = static_cast<const b2EdgeShape&>(shape);
        marks.push_back(b2Mul(at, edge.m_vertex1));
        marks.push_back(b2Mul(at, 0.5f * (edge.m_vertex1 + edge.m_vertex2)));
    }
    // This is the body's origin, which is not the shape's centre when the shape sits off its body.
    marks.push_back(at.p);
    std::vector<b2Vec2> points;
    // Each mark gives nine points: itself and its neighbours one float away in x, y or both. Zero
    // is handled apart because 0 * INFINITY is not a number. A square has 4 corners, 4 middles and
    // the origin, so 9 marks and 81 points.
    for (const b2Vec2& m : marks)
        for (float dx : {-1.0f, 0.0f, 1.0f})
            for (float dy : {-1.0f, 0.0f, 1.0f})
                points.push_back({dx == 0 ? m.x : std::nextafter(m.x, dx * INFINITY),
                                  dy == 0 ? m.y : std::nextafter(m.y, dy * INFINITY)});
    // The fixed seed repeats the same scattered points on every run of a build, so a failure can
    // be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> around(-2.5f, 2.5f);
    for (int i = 0; i < 400; ++i) points.push_back(at.p + b2Vec2(around(random), around(random)));
    return points;
}

TEST(FixtureCopy, AnswersAsBox2DDoes) {
    struct Case {
        const char* name;
        b2Vec2 position;
        float angle;
        std::function<void(b2Body&)> make;
        int expectedInside;  // at least this many of the points are inside, so both answers occur
    };
    using Make = std::function<void(b2Body&)>;
    const auto make = [](auto shape) {
        // The shape is captured by value because the builders below pass in locals that are gone
        // when the case runs. Box2D clones the shape in CreateFixture, so the captured copy need
        // not outlive the fixture either.
        return Make([shape](b2Body& body) { body.CreateFixture(&shape, 1); });
    };
    const auto polygon = [&](std::vector<b2Vec2> points) {
        b2PolygonShape shape;
        shape.Set(points.data(), static_cast<int32>(points.size()));
        return make(shape);
    };
    const auto box = [&](float hx, float hy, b2Vec2 centre, float angle) {
        b2PolygonShape shape;
        // SetAsBox takes half sizes: 1.3 and 0.2 make a box 2.6 by 0.4.
        shape.SetAsBox(hx, hy, centre, angle);
        return make(shape);
    };
    const auto circle = [&](b2Vec2 centre, float radius) {
        b2CircleShape shape;
        shape.m_p = centre;
        shape.m_radius = radius;
        return make(shape);
    };
    b2EdgeShape edge;
    edge.SetTwoSided({-1, 0}, {1, 0.5f});
    // The angles are chosen as much as the shapes. At 1e-7 the cosine rounds to exactly 1 in a
    // float while the sine stays above zero, so that box is almost, but not quite, upright. The
    // edge expects no points inside, as it encloses nothing.
    const Case cases[] = {
        {"square", {0.3f, -0.7f}, 0, box(0.5f, 0.5f, {0, 0}, 0), 20},
        {"long box, turned", {1.1f, 2.3f}, 0.7f, box(1.3f, 0.2f, {0.1f, 0.3f}, 0.4f), 10},
        {"upright box from corners, as colliders make them", {-0.37f, 1.93f}, 0,
         polygon({{-0.51f, -0.33f}, {0.73f, -0.33f}, {0.73f, 0.91f}, {-0.51f, 0.91f}}), 20},
        {"box from corners on a body turned a little", {0.2f, 0.1f}, 1e-7f,
         polygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}), 20},
        {"triangle", {-3.2f, 0.1f}, 2.0f, polygon({{0, 0}, {1.7f, 0.1f}, {0.3f, 1.1f}}), 10},
        {"hexagon (asks the fixture)", {0.5f, 0.5f}, 0.3f,
         polygon({{1, 0}, {0.5f, 0.9f}, {-0.5f, 0.9f}, {-1, 0}, {-0.5f, -0.9f}, {0.5f, -0.9f}}),
         20},
        {"circle off its body's centre", {2.1f, -1.4f}, 1.1f, circle({0.4f, -0.2f}, 0.75f), 20},
        {"edge", {0, 0}, 0.5f, make(edge), 0},
    };
    for (const Case& c : cases) {
        // A new world for each case, so the body's fixture list holds just the one fixture under
        // test.
        b2World world({0, 0});
        b2BodyDef def;
        def.position = c.position;
        def.angle = c.angle;
        b2Body* body = world.CreateBody(&def);
        c.make(*body);
        const b2Fixture& fixture = *body->GetFixtureList();
        // Copied after CreateBody has applied the position and angle, so the copy and the fixture
        // answer for the same placement.
        const FixtureCopy copy(fixture);
        EXPECT_EQ(copy.CanHold(), fixture.GetShape()->GetType() != b2Shape::e_edge) << c.name;
        int inside = 0, differing = 0;
        for (const b2Vec2& p : PointsAround(fixture)) {
            const bool box2d = fixture.TestPoint(p);
            inside += box2d;
            // Relies on the order of evaluation: the counter goes up only on a difference, so all
            // of them are counted but only the first three are printed.
            if (copy.Holds({p.x, p.y}) != box2d && ++differing <= 3)
                ADD_FAILURE() << c.name << ": differs at " << p.x << ", " << p.y;
        }
        EXPECT_EQ(differing, 0) << c.name;
        EXPECT_GE(inside, c.expectedInside) << c.name;
    }
}

}  // namespace
}  // namespace engine::test
