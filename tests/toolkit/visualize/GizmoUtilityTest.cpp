/*
 * Draws through the gizmo helpers and reads back the shapes they record, checking the geometry,
 * the matrix stored with a shape and the drawing state left behind. The helpers share the current
 * colour and matrix held by Gizmos. Coloured rectangles, local points and lines put the colour
 * back, while angle ranges and planes leave theirs set, and the tests pin that difference.
 */
#include "toolkit/visualize/GizmoUtility.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/Gizmos.h"
#include "engine/testing/World.h"

namespace game {
namespace {

using engine::Color;
using engine::Gizmos;
using engine::GizmoShape;
using engine::Vector3;

// gtest builds a fresh fixture for each test, so the indices into shapes() count from that test's
// first draw.
struct GizmoFixture : ::testing::Test {
    engine::testing::World world;
    engine::GizmoCapture capture;
    const std::vector<GizmoShape>& shapes() const { return capture.Shapes(); }
};

TEST_F(GizmoFixture, ARectangleIsAWireBoxOneDeepAndTheColouredFormPutsTheColourBack) {
    Gizmos::SetColor(Color::yellow());
    GizmoUtility::DrawRect({1, 2, 4, 6});
    GizmoUtility::DrawRect({0, 0, 2, 2}, Color::red());
    ASSERT_EQ(shapes().size(), 2u);
    EXPECT_EQ(shapes()[0].kind, GizmoShape::Kind::WireCube);
    // The rectangle is given by corner and size, the box by centre and size: x is 1 + 4/2 = 3 and
    // y is 2 + 6/2 = 5.
    EXPECT_EQ(shapes()[0].a, Vector3(3, 5, 0));
    EXPECT_EQ(shapes()[0].b, Vector3(4, 6, 1));
    EXPECT_EQ(shapes()[0].color, Color::yellow());
    EXPECT_EQ(shapes()[1].color, Color::red());
    EXPECT_EQ(Gizmos::color(), Color::yellow());
}

TEST_F(GizmoFixture, BothLocalPointFormsDrawThroughTheTransformsLocalToWorldMatrix) {
    auto* space = engine::GameObject::Create("space")->transform();
    space->SetPosition({10, 0, 0});
    space->SetLocalScale({2, 2, 2});
    GizmoUtility::DrawLocalPoint(*space, {1, 0, 0});
    GizmoUtility::DrawLocalPoint(*space, {1, 0, 0}, Color::blue());
    ASSERT_EQ(shapes().size(), 2u);
    for (const GizmoShape& point : shapes()) {
        EXPECT_EQ(point.kind, GizmoShape::Kind::Sphere);
        EXPECT_FLOAT_EQ(point.radius, 0.1f);
        // The shape keeps the local point and the matrix apart, so the world position is worked
        // out here: 1 × 2 + 10 = 12 on x.
        EXPECT_EQ(point.matrix.MultiplyPoint3x4(point.a), Vector3(12, 0, 0));
    }
    EXPECT_EQ(shapes()[1].color, Color::blue());
    EXPECT_EQ(Gizmos::matrix().MultiplyPoint3x4({1, 0, 0}), Vector3(1, 0, 0))
        << "the matrix is put back";
    EXPECT_EQ(Gizmos::color(), Color::white()) << "the colour is put back";
}

TEST_F(GizmoFixture, LinesToPointsAndAngleRanges) {
    GizmoUtility::DrawLineToPoint({0, 0, 0}, {1, 1, 0}, Color::green());
    ASSERT_EQ(shapes().size(), 2u);
    EXPECT_EQ(shapes()[0].kind, GizmoShape::Kind::Sphere);
    EXPECT_EQ(shapes()[1].kind, GizmoShape::Kind::Line);
    EXPECT_EQ(shapes()[1].b, Vector3(1, 1, 0));
    EXPECT_EQ(Gizmos::color(), Color::white());

    GizmoUtility::DrawAngleRangeWithAnchor(90, 90, Color::cyan());
    // The line drawn above left two shapes, so the angle range adds five.
    ASSERT_EQ(shapes().size(), 7u);
    // The lines are 10 long and 90 degrees points up, so a range of 90 has its edges at 45 and 135
    // degrees, where both coordinates are about 7.07 in size.
    const float h = 10 * std::sqrt(0.5f);
    EXPECT_EQ(shapes()[2].b, Vector3(0, 10, 0));  // the anchor
    EXPECT_EQ(shapes()[3].b, Vector3(h, h, 0));   // anchor − range/2
    EXPECT_EQ(shapes()[4].b, Vector3(-h, h, 0));  // anchor + range/2
    EXPECT_EQ(shapes()[5].a, Vector3(h, h, 0));
    EXPECT_EQ(shapes()[6].b, Vector3(0, 10, 0));
    EXPECT_EQ(Gizmos::color(), Color::cyan()) << "left set";
}

TEST_F(GizmoFixture, APlaneIsASlabFacingItsNormalAtTheCentre) {
    GizmoUtility::DrawPlane(engine::Plane({1, 0, 0}, {0, 0, 0}), {0, 2, 0}, Color::magenta());
    ASSERT_EQ(shapes().size(), 1u);
    const GizmoShape& slab = shapes()[0];
    EXPECT_EQ(slab.kind, GizmoShape::Kind::Cube);
    EXPECT_EQ(slab.b, Vector3(10, 10, 0.1f));
    EXPECT_EQ(slab.matrix.MultiplyPoint3x4({0, 0, 0}), Vector3(0, 2, 0));
    EXPECT_EQ(slab.matrix.MultiplyPoint3x4({0, 0, 1}), Vector3(1, 2, 0))
        << "its depth axis is the normal";
    EXPECT_EQ(Gizmos::matrix().MultiplyPoint3x4({0, 0, 1}), Vector3(0, 0, 1));
    EXPECT_EQ(Gizmos::color(), Color::magenta());
}

}  // namespace
}  // namespace game
