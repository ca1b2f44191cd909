/*
 * Table-driven checks of two helpers: one rounds the value of an animation curve to an int, the
 * other gives the world rectangle that an orthographic camera sees.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "toolkit/extension/AnimationCurveExtension.h"
#include "toolkit/extension/CameraExtension.h"

namespace game {
namespace {

TEST(AnimationCurveExtension, EvaluateIntRoundsHalvesToEven) {
    const std::vector<std::pair<float, int>> cases{
        {0.5f, 0},   {1.5f, 2},   {2.5f, 2}, {3.5f, 4}, {-0.5f, 0},
        {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3},
    };
    for (const auto& [value, expected] : cases) {
        // A constant curve gives the case's value wherever it is sampled, so only the rounding is
        // tested.
        const auto curve = engine::AnimationCurve::Constant(0, 1, value);
        EXPECT_EQ(AnimationCurveExtension::EvaluateInt(curve, 0.5f), expected) << value;
    }
}

TEST(CameraExtension, TheOrthographicViewAreaIsCentredOnTheCameraAndIgnoresItsRotation) {
    engine::testing::World world;
    struct Case {
        float size, aspect;
        engine::Vector3 position;
        engine::Rect expected;
    };
    // The height is twice the size and the width is the height times the aspect: size 5 with
    // aspect 0.5 gives 5 by 10, and centring that on (0, 0) puts the corner at (-2.5, -5).
    const std::vector<Case> cases{
        {5, 0.5f, {0, 0, -10}, {-2.5f, -5, 5, 10}},
        {2, 2, {3, 1, 0}, {-1, -1, 8, 4}},
        {1, 1, {-4, 0.5f, 0}, {-5, -0.5f, 2, 2}},
    };
    auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    camera->orthographic = true;
    for (const auto& c : cases) {
        camera->orthographicSize = c.size;
        camera->SetAspect(c.aspect);
        camera->transform()->SetPosition(c.position);
        camera->transform()->SetEulerAngles({0, 0, 30});
        EXPECT_EQ(CameraExtension::GetOrthorWorldViewArea(*camera), c.expected);
    }
}

}  // namespace
}  // namespace game
