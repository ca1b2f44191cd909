/*
 * Checks that gizmo draws are recorded only into a living GizmoCapture, with nested captures
 * taking shapes from the one outside them. Colour and matrix are state shared by all draws: each
 * shape stores the values current when it was drawn, and a new World resets them.
 */
#include "engine/render/Gizmos.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

TEST(Gizmos, ShapesAreKeptOnlyWhileACaptureLivesWithTheColourAndMatrixOfTheirMoment) {
    World world;
    Gizmos::DrawLine({0, 0, 0}, {1, 0, 0});  // no capture: dropped
    GizmoCapture outer;
    Gizmos::SetColor(Color::red());
    Gizmos::SetMatrix(Matrix4x4::Translate({5, 0, 0}));
    Gizmos::DrawWireCube({1, 2, 0}, {3, 4, 1});
    {
        // While this capture lives it takes the sphere, so the outer one ends with two shapes, not
        // three.
        GizmoCapture inner;
        Gizmos::DrawSphere({0, 1, 0}, 0.1f);
        ASSERT_EQ(inner.Shapes().size(), 1u);
        EXPECT_EQ(inner.Shapes()[0].kind, GizmoShape::Kind::Sphere);
        EXPECT_FLOAT_EQ(inner.Shapes()[0].radius, 0.1f);
    }
    Gizmos::SetColor(Color::blue());
    Gizmos::DrawCube({0, 0, 0}, {1, 1, 1});
    ASSERT_EQ(outer.Shapes().size(), 2u);
    const GizmoShape& cube = outer.Shapes()[0];
    EXPECT_EQ(cube.kind, GizmoShape::Kind::WireCube);
    EXPECT_EQ(cube.a, Vector3(1, 2, 0));
    EXPECT_EQ(cube.b, Vector3(3, 4, 1));
    EXPECT_EQ(cube.color, Color::red());
    // The matrix is stored beside the raw corner values, not applied to them: a stays (1, 2, 0).
    EXPECT_EQ(cube.matrix.MultiplyPoint3x4({0, 0, 0}), Vector3(5, 0, 0));
    EXPECT_EQ(outer.Shapes()[1].color, Color::blue());
}

TEST(Gizmos, ANewAppStartsWhiteWithTheIdentityMatrix) {
    {
        World world;
        Gizmos::SetColor(Color::green());
        Gizmos::SetMatrix(Matrix4x4::Scale({2, 2, 2}));
    }
    World world;
    EXPECT_EQ(Gizmos::color(), Color::white());
    EXPECT_EQ(Gizmos::matrix().MultiplyPoint3x4({1, 1, 1}), Vector3(1, 1, 1));
}

}  // namespace
}  // namespace engine::test
