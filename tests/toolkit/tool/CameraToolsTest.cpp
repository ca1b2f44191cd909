/*
 * Tests four camera tools: matching the view to a quad, orbiting a target by mouse or touch,
 * building walls around the screen, and following the target of highest priority inside a bound.
 * The main camera is created before the tool, a World step lets the tool act, and the tests read
 * back the camera or the colliders. Much of the arithmetic rests on orthographicSize being half
 * the view height, with the width following from the aspect: size 5 at 1080 by 1920 gives a view
 * 5.625 wide and 10 high.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "../ToolkitTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/testing/World.h"
#include "toolkit/tool/CameraControlRotateAroundObject.h"
#include "toolkit/tool/CameraMatchWorldBound.h"
#include "toolkit/tool/CreateWall2DAroundScreen.h"
#include "toolkit/tool/FollowCameraInsideWorldBound2D.h"

namespace game {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::InputDriver;
using engine::Vector2;
using engine::Vector3;
using game::testing::AddConfigured;

GameObject* MakeQuad(Vector3 at, Vector2 size) {
    GameObject* quad = GameObject::Create("quad");
    quad->transform()->SetPosition(at);
    quad->transform()->SetLocalScale({size.x, size.y, 1});
    return quad;
}

// One row of the table below; size is the orthographicSize expected for that quad and mode.
struct MatchCase {
    CameraMatchWorldBound::ScaleMode mode;
    Vector2 quad;
    float size;
};

class CameraMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(CameraMatchTest, AnOrthographicCameraFitsOrFillsTheQuad) {
    engine::testing::World world;
    Camera* camera = game::testing::MakeMainCamera2D();
    camera->SetAspect(0.5f);
    GameObject* quad = MakeQuad({3, 4, 2}, GetParam().quad);
    AddConfigured<CameraMatchWorldBound>(camera->gameObject(), [&](CameraMatchWorldBound& m) {
        m.quadTransform = quad->transform();
        m.scaleMode = GetParam().mode;
    });
    world.Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, GetParam().size);
    EXPECT_EQ(camera->transform()->position(), Vector3(3, 4, -8)) << "centred, 10 in front";
}

// At aspect 0.5 the view is half as wide as it is high. For a quad of 20 by 10, matching the width
// needs a height of 40, so size 20, and matching the height needs size 5. Fit takes the larger and
// Fill the smaller; for 2 by 10 the two sizes are 2 and 5.
INSTANTIATE_TEST_SUITE_P(Toolkit, CameraMatchTest,
                         ::testing::Values(MatchCase{CameraMatchWorldBound::ScaleMode::Fit, {20, 10}, 20},
                                           MatchCase{CameraMatchWorldBound::ScaleMode::Fill, {20, 10}, 5},
                                           MatchCase{CameraMatchWorldBound::ScaleMode::Fit, {2, 10}, 5},
                                           MatchCase{CameraMatchWorldBound::ScaleMode::Fill, {2, 10}, 2}));

TEST(CameraMatchWorldBound, TheAnchorKeepsTheViewToAnEdgeAndAPerspectiveCameraMovesInDepth) {
    engine::testing::World world;
    Camera* camera = game::testing::MakeMainCamera2D();
    camera->SetAspect(0.5f);
    GameObject* quad = MakeQuad({0, 0, 0}, {20, 10});
    auto* match = AddConfigured<CameraMatchWorldBound>(camera->gameObject(), [&](CameraMatchWorldBound& m) {
        m.quadTransform = quad->transform();
        m.scaleMode = CameraMatchWorldBound::ScaleMode::Fill;
        // Fill leaves a view 5 wide on a quad 20 wide, and anchor x 1 moves it to span 5 to 10. In
        // height the view and the quad are equal, so the anchor's y has no room to act.
        m.anchor = {1, 0};
    });
    world.Step();
    const engine::Rect view = match->GetScreenWorldBoundary();
    EXPECT_FLOAT_EQ(view.x + view.width, 10) << "the right view edge on the quad's right edge";
    EXPECT_FLOAT_EQ(view.height, 10);

    camera->orthographic = false;
    camera->fieldOfView = 90;
    // A perspective view is sized by distance, so z has to change while x stays; starting off
    // centre makes that visible.
    camera->transform()->SetPosition({1, 2, -3});
    match->scaleMode = CameraMatchWorldBound::ScaleMode::Fit;
    match->AdjustCamera();
    EXPECT_NEAR(camera->transform()->position().z, -20, 1e-3f) << "visible width 2·d·tan 45°·0.5 = 20";
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 1);
}

struct OrbitFixture : ::testing::Test {
    engine::testing::World world;
    Camera* camera = game::testing::MakeMainCamera2D();
    GameObject* pivot = GameObject::Create("statue");
    CameraControlRotateAroundObject* orbit = nullptr;

    // The camera is turned before the component is added, because the orbit takes its starting
    // angles from the camera.
    void Make(CameraControlRotateAroundObject::RotateMethod method, float startPitch) {
        camera->transform()->SetEulerAngles({startPitch, 20, 0});
        orbit = AddConfigured<CameraControlRotateAroundObject>(camera->gameObject(),
                                                               [&](CameraControlRotateAroundObject& o) {
                                                                   o.target = pivot->transform();
                                                                   o.mainCamera = camera;
                                                                   o.rotateMethod = method;
                                                               });
        world.Step();
    }
    // Positive pitch looks down, so forward.y is minus its sine, and the sign is turned back here.
    // Working from the direction gives -10 where an Euler angle could read 350.
    [[nodiscard]] float Pitch() const {
        const Vector3 f = camera->transform()->forward();
        return -std::asin(f.y) * 180 / std::numbers::pi_v<float>;
    }
};

TEST_F(OrbitFixture, ACameraPitchedSlightlyUpKeepsItsPitch) {
    Make(CameraControlRotateAroundObject::RotateMethod::Mouse, -10);
    EXPECT_NEAR(orbit->rotX, -10, 1e-3f) << "read as a signed angle, not 350";
    // Pitch is limited to 80, so a start read as 350 would be cut to 80, and these frames give the
    // easing time to show it.
    world.StepFrames(30);
    EXPECT_NEAR(Pitch(), -10, 0.01f) << "it looks up still, not 80 degrees down";
    EXPECT_NEAR(Vector3::Distance(camera->transform()->position(), pivot->transform()->position()), 10, 1e-3f);
}

TEST_F(OrbitFixture, TheTouchMethodStartsFromTheSignedPitchAndLimitsIt) {
    Make(CameraControlRotateAroundObject::RotateMethod::Touch, -10);
    EXPECT_NEAR(orbit->swipeDirection.y, -10, 1e-3f);
    // The swipe's x runs against the yaw, so a yaw of 20 is held as -20, while its y is the pitch
    // itself.
    EXPECT_NEAR(orbit->swipeDirection.x, -20, 1e-3f);
    orbit->swipeDirection.y = 120;
    world.Step();
    EXPECT_FLOAT_EQ(orbit->swipeDirection.y, 80);
}

TEST_F(OrbitFixture, TheMouseTurnsByItsAxesAndTheOrbitMovesAFixedShareEachFrame) {
    Make(CameraControlRotateAroundObject::RotateMethod::Mouse, 10);
    orbit->rotateSpeedMul.AddModifier(1, 2);
    // The press gets a frame of its own, so that the move is measured from it: 100 × 0.1 × 3 × 2 =
    // 60, added to the starting yaw of 20.
    InputDriver::Current().Press({500, 500});
    world.Step();
    InputDriver::Current().Move({600, 500});
    world.Step();
    EXPECT_NEAR(orbit->rotY, 20 + 100 * 0.1f * 3 * 2, 1e-3f) << "pixels × 0.1 × speed × factor";
    const engine::Quaternion before = orbit->cameraRot;
    // The pointer rests in this frame, so the goal stays put, and the angle covered can be
    // compared with the angle that was left: a quarter of it.
    world.Step();
    const engine::Quaternion goal = engine::Quaternion::Euler(orbit->rotX, orbit->rotY, 0);
    const float share = engine::Quaternion::Angle(before, orbit->cameraRot) / engine::Quaternion::Angle(before, goal);
    EXPECT_NEAR(share, 0.25f, 1e-2f);
    orbit->rotX = 200;
    world.Step();
    EXPECT_FLOAT_EQ(orbit->rotX, 80);
}

TEST_F(OrbitFixture, APinchZoomsWithinItsLimits) {
    Make(CameraControlRotateAroundObject::RotateMethod::Touch, 0);
    auto& input = InputDriver::Current();
    // The driver moves one finger a frame; each frame zooms by the change of distance.
    const auto move = [&](float x, int finger) {
        input.Move({x, 900}, finger);
        world.Step();
    };
    input.Press({400, 900}, 0);
    input.Press({600, 900}, 1);
    world.StepFrames(2);
    // The distance between the fingers goes from 200 to 400 and 600 here, then to 500 and 400
    // while closing. One pixel changes the size by one unit.
    move(200, 0);
    move(800, 1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 0.1f) << "opening 400 pixels: never below 0.1";
    move(300, 0);
    move(700, 1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 200.1f) << "closing 200 pixels";
    camera->orthographic = false;
    // The distance falls from 400 to 350, and 60 + 50 = 110 is cut to 100. Finger 1 then crosses
    // to the other side of finger 0, leaving a distance of 150. Opening to 300 would give 100 -
    // 150 = -50, which is cut to 35.
    move(350, 0);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 100) << "60 + 50, held at the greatest field of view";
    move(200, 1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 100);
    move(650, 1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 35) << "opening 150 pixels from 100: held at the least";
}

struct WallFixture : ::testing::Test {
    engine::testing::World world;
    Camera* camera = game::testing::MakeMainCamera2D();
    CreateWall2DAroundScreen* walls =
        AddConfigured<CreateWall2DAroundScreen>(GameObject::Create("walls"), [](CreateWall2DAroundScreen& w) {
            // A direction's bit sits at the position of its enum value, so 15 switches on all four
            // walls.
            w.wallDirectionEnableMask = 15;
            w.wallThickness = 2;
            w.wallSpaceExpand = 0.5f;
        });
    [[nodiscard]] engine::BoxCollider2D* Wall(CreateWall2DAroundScreen::WallDirection d) const {
        return walls->_wallColliders[static_cast<size_t>(d)].get();
    }
};

TEST_F(WallFixture, FourWallsSitJustOutsideTheScreenEdges) {
    world.Step();
    ASSERT_EQ(walls->transform()->childCount(), 4);
    const float halfHeight = 5, halfWidth = 5 * 1080.f / 1920.f;
    using D = CreateWall2DAroundScreen::WallDirection;
    EXPECT_EQ(Wall(D::TOP)->gameObject()->name(), "Wall-TOP");
    EXPECT_EQ(Wall(D::RIGHT)->gameObject()->name(), "Wall-RIGHT");
    // A wall's centre lies half its thickness plus the gap beyond the edge: 5 + 1 + 0.5 = 6.5. Its
    // length is the side of the view plus one thickness at both ends, 5.625 + 4 = 9.625, so
    // neighbouring walls overlap at the corners.
    EXPECT_NEAR(Wall(D::TOP)->transform()->position().y, halfHeight + 1 + 0.5f, 1e-4f);
    EXPECT_NEAR(Wall(D::TOP)->size->x, 2 * halfWidth + 4, 1e-4f);
    EXPECT_NEAR(Wall(D::TOP)->size->y, 2, 1e-4f);
    EXPECT_NEAR(Wall(D::BOTTOM)->transform()->position().y, -halfHeight - 1.5f, 1e-4f);
    EXPECT_NEAR(Wall(D::LEFT)->transform()->position().x, -halfWidth - 1.5f, 1e-4f);
    EXPECT_NEAR(Wall(D::LEFT)->size->y, 2 * halfHeight + 4, 1e-4f);
    EXPECT_NEAR(Wall(D::RIGHT)->transform()->position().x, halfWidth + 1.5f, 1e-4f);
}

TEST_F(WallFixture, TheWallsRefitOnASizeOrAspectChangeOnly) {
    world.Step();
    using D = CreateWall2DAroundScreen::WallDirection;
    // The camera's x serves as a marker: a refit places the walls around where the camera is at
    // that moment, so the top wall's x tells whether one took place.
    camera->transform()->SetPosition({3, 0, -10});
    world.Step();
    EXPECT_NEAR(Wall(D::TOP)->transform()->position().x, 0, 1e-4f) << "a moved camera alone refits nothing";
    camera->orthographicSize = 10;
    world.Step();
    EXPECT_NEAR(Wall(D::TOP)->transform()->position().x, 3, 1e-4f);
    EXPECT_NEAR(Wall(D::TOP)->transform()->position().y, 10 + 1.5f, 1e-4f);
    // 540 by 960 keeps the aspect of 0.5625, so the walls stay around x 3 although the camera is
    // back at 0. Aspect 1 then makes the half width 10 and refits them around 0.
    engine::Screen::SetResolution(540, 960);
    camera->transform()->SetPosition({0, 0, -10});
    world.Step();
    EXPECT_NEAR(Wall(D::TOP)->transform()->position().x, 3, 1e-4f) << "same aspect: no refit";
    camera->SetAspect(1);
    world.Step();
    EXPECT_NEAR(Wall(D::RIGHT)->transform()->position().x, 10 + 1.5f, 1e-4f);
}

TEST_F(WallFixture, MakingTheWallsAgainLeavesOneLiveSet) {
    world.Step();
    walls->SetUpWall();
    walls->SetUpWall();
    EXPECT_EQ(walls->transform()->childCount(), 4);
    using D = CreateWall2DAroundScreen::WallDirection;
    const Vector3 top = Wall(D::TOP)->transform()->position();
    // The query counts live colliders, so an old wall that lingered until the end of the frame
    // would be a second hit.
    EXPECT_EQ(engine::Physics2D::OverlapPointAll({top.x, top.y}).size(), 1u) << "no stale collider below";

    walls->wallDirectionEnableMask = 1 << static_cast<int>(D::LEFT);
    walls->SetUpWall();
    EXPECT_EQ(Wall(D::TOP), nullptr);
    EXPECT_TRUE(engine::Physics2D::OverlapPointAll({top.x, top.y}).empty()) << "a removed wall stops at once";
    world.Step();
    EXPECT_EQ(walls->transform()->childCount(), 1);
}

// Walls appear only for directions that are switched on, so a component with untouched fields adds
// no children even after two frames.
TEST(CreateWall2DAroundScreen, TheDefaultMaskMakesNoWalls) {
    engine::testing::World world;
    game::testing::MakeMainCamera2D();
    auto* walls = GameObject::Create("walls")->AddComponent<CreateWall2DAroundScreen>();
    world.StepFrames(2);
    EXPECT_EQ(walls->transform()->childCount(), 0);
}

struct FollowFixture : ::testing::Test {
    engine::testing::World world;
    Camera* camera = game::testing::MakeMainCamera2D();
    GameObject* hero = GameObject::Create("hero");
    GameObject* chest = GameObject::Create("chest");
    // This member has to stay below camera, because its callback reads it.
    FollowCameraInsideWorldBound2D* follow = AddConfigured<FollowCameraInsideWorldBound2D>(
        GameObject::Create("follow"), [this](FollowCameraInsideWorldBound2D& f) {
            f.followCamera = camera;
            f.worldBound = {-20, -20, 40, 40};
            f.lerpSpeed = 100;  // arrive in one frame
        });
};

TEST_F(FollowFixture, FollowsTheHighestPriorityInsideTheBoundAndSwitchesBack) {
    hero->transform()->SetPosition({4, 3, 0});
    chest->transform()->SetPosition({100, -100, 0});
    world.Step();
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 0, -10)) << "no target: it stands";
    follow->AddTarget(hero, hero->transform(), 1);
    world.Step();
    EXPECT_EQ(camera->transform()->position(), Vector3(4, 3, -10));
    follow->AddTarget(chest, chest->transform(), 5);
    world.Step();
    const float halfWidth = 5 * 1080.f / 1920.f;
    // The bound limits the whole view, not just its centre: x stops at 20 - 2.8125 = 17.1875 and y
    // at -20 + 5 = -15, although the chest is at (100, -100).
    EXPECT_NEAR(camera->transform()->position().x, 20 - halfWidth, 1e-4f) << "kept inside the bound";
    EXPECT_NEAR(camera->transform()->position().y, -15, 1e-4f);
    // The hero was never removed, so its lower priority wins again once the chest is taken out by
    // its key.
    follow->RemoveTarget(chest);
    world.Step();
    EXPECT_EQ(camera->transform()->position(), Vector3(4, 3, -10)) << "back to the hero";
}

TEST_F(FollowFixture, CentresOnAnAxisTheViewCoversAndEasesByTheFrameTime) {
    // The bound spans x 0 to 40 and y -2 to 2. No y can keep a view 10 high inside it, so the
    // middle, 0, is used, while the goal of 30 in x needs no limiting.
    follow->worldBound = {0, -2, 40, 4};
    follow->lerpSpeed = 0.5f;
    follow->AddTarget(hero, hero->transform(), 0);
    hero->transform()->SetPosition({30, 9, 0});
    world.Step();
    // lerpSpeed is the share of the way covered in 1/50 second: a frame of that length would go
    // half the way, to 15.
    const float t = 0.5f * 50 * static_cast<float>(engine::testing::World::kFrame);
    EXPECT_NEAR(camera->transform()->position().x, 30 * t, 1e-4f);
    EXPECT_NEAR(camera->transform()->position().y, 0, 1e-4f) << "a view 10 high over a bound 4 high";
    // The hero is destroyed without RemoveTarget, so the entry left behind must neither pull the
    // camera nor be read for a position.
    engine::Object::DestroyImmediate(hero);
    const Vector3 stopped = camera->transform()->position();
    world.Step();
    EXPECT_EQ(camera->transform()->position(), stopped) << "the winner is gone: it stands";
}

}  // namespace
}  // namespace game
