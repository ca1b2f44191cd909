/*
 * Moves and zooms a camera by simulated fingers and by scripted calls, then checks where it ends,
 * which flags change and whether callbacks run. The pan tests share one control with a fixed zone;
 * a drag is queued as a list of screen points and played by the world. The remembered start
 * position links several tests: the control compares the camera with it to tell whether a pan took
 * place, a scripted move updates it, and a drag on an item must leave it alone. The screen test
 * builds a new world for each size, and the tutorial test relies on a stored preference.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Screen.h"
#include "engine/input/InputDriver.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/ScreenPoints.h"
#include "frameworks/zarim/FitScreenCamera.h"
#include "frameworks/zarim/HCameraControl.h"
#include "frameworks/zarim/HLevelConfig.h"
#include "frameworks/zarim/HTutMoveCamera.h"
#include "tests/frameworks/zarim/ZarimItems.h"

namespace game {
namespace {

// Panning is switched on for each test, and items on the Draggable layer are ignored, so a touch
// on one of them does not move the camera.
class CameraControlTest : public testing::ZarimItems {
protected:
    CameraControlTest() {
        control = camera->gameObject()->AddComponent<HCameraControl>();
        control->viewZone = {-10, -8, 20, 16};
        control->ignoreLayer = engine::LayerMask::GetMask("Draggable");
        control->allowMoveCamera = true;
    }
    /// A finger pans from one world point to another (as seen at the start) and stays down
    /// long enough for the camera to settle.
    void Pan(engine::Vector3 from, engine::Vector3 to) {
        // Both points are converted before the drag begins. The camera moves during the pan, so
        // converting them later would give different screen points for the same world points.
        const engine::Vector2 a = engine::testing::ScreenPointOf(from, camera);
        const engine::Vector2 b = engine::testing::ScreenPointOf(to, camera);
        std::vector<engine::Vector2> path;
        for (int i = 0; i <= 10; ++i) path.push_back(a + (b - a) * (static_cast<float>(i) / 10));
        for (int i = 0; i < 40; ++i) path.push_back(b);
        engine::InputDriver::Current().Drag(path);
        world.RunInput();
    }
    [[nodiscard]] engine::Vector3 At() const { return camera->transform()->position(); }

    HCameraControl* control = nullptr;
};

struct PanCase {
    const char* name;
    OnlyMoveAxis axis;
    engine::Vector3 from, to;
    engine::Vector2 expected;
};

TEST_F(CameraControlTest, APanKeepsTheTouchedPointUnderTheFingerClampedToTheZonePerAxis) {
    // The view is 7.7625 x 13.8: x stays in [-6.12, 6.12], y in [-1.1, 1.1].
    const float xLimit = 10 - 6.9f * 0.5625f;
    // Half the zone's height less half the view's height leaves 8 - 6.9 = 1.1 units of travel each
    // way.
    const float yLimit = 8 - 6.9f;
    // The camera moves against the finger: a drag from 1 to -1 shifts it by +2. Past the right
    // edge the finger covers 6.5 units, but the camera stops at about 6.12. In the last row y
    // would move by 3 and is held at 1.1, while x still moves its full 1.
    const PanCase cases[] = {
        {"sideways", OnlyMoveAxis::XAxis, {1, 0, 0}, {-1, 0, 0}, {2, 0}},
        {"diagonal, x only", OnlyMoveAxis::XAxis, {1, 1, 0}, {-1, -1, 0}, {2, 0}},
        {"past the right edge", OnlyMoveAxis::XAxis, {3, 0, 0}, {-3.5f, 0, 0}, {xLimit, 0}},
        {"past the left edge", OnlyMoveAxis::XAxis, {-3, 0, 0}, {3.5f, 0, 0}, {-xLimit, 0}},
        {"diagonal, y only", OnlyMoveAxis::YAxis, {1, 0.5f, 0}, {-1, 0, 0}, {0, 0.5f}},
        {"both, clamped in y", OnlyMoveAxis::None, {1, 3, 0}, {0, 0, 0}, {1, yLimit}},
    };
    for (const PanCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row starts from the origin, or the movement of the row before would add up.
        camera->transform()->SetPosition({0, 0, -10});
        control->onlyMoveAxis = row.axis;
        Pan(row.from, row.to);
        // The camera eases towards its goal, so the check allows a small remainder.
        EXPECT_NEAR(At().x, row.expected.x, 0.02f);
        EXPECT_NEAR(At().y, row.expected.y, 0.02f);
        EXPECT_FALSE(control->isMovingCamera);
    }
}

TEST_F(CameraControlTest, ADragThatStartsOnAnItemMovesTheItemAndLeavesThePanStartAlone) {
    // A real pan comes first, so that the camera is away from its remembered start and
    // IsCameraMove() is true before the item is touched.
    Pan({1, 0, 0}, {-1, 0, 0});
    ASSERT_TRUE(control->IsCameraMove());
    const engine::Vector2 panStart = control->startCamPos;
    // The item is placed under the camera's present centre, so that the drag below begins on it.
    HRoomItemBase* item = Item({At().x, 0, 0}, {Place({5, 5, 0})});
    world.Step();
    const float before = At().x;
    Pan({At().x, 0, 0}, {At().x + 1, 0, 0});
    EXPECT_FLOAT_EQ(At().x, before);
    EXPECT_NE(item->transform()->position().x, before);
    EXPECT_EQ(control->startCamPos, panStart);
    EXPECT_TRUE(control->IsCameraMove());
}

TEST_F(CameraControlTest, AScriptedMoveWhilePanningIsOffDoesNothingAndNeverCallsBack) {
    int calls = 0;
    control->allowMoveCamera = false;
    control->MoveCameraToPos(3, 0, 0.5f, true, [&calls] { ++calls; });
    // A second is twice the length asked for. The whole request is dropped, callback included, so
    // code that waits for the callback would wait for ever.
    world.StepSeconds(1);
    EXPECT_EQ(At().x, 0);
    EXPECT_EQ(calls, 0);

    control->allowMoveCamera = true;
    control->MoveCameraToPos(3, 1, 0.5f, false, [&calls] { ++calls; });
    // The scripted move switches panning off as it starts. With false passed, panning is still off
    // after the end, so the caller has to switch it on again.
    EXPECT_FALSE(control->allowMoveCamera);
    world.StepSeconds(0.6);
    EXPECT_EQ(At(), (engine::Vector3{3, 1, -10}));
    EXPECT_EQ(calls, 1);
    // The start position follows the camera to its goal, so a scripted move is not taken for a pan
    // later.
    EXPECT_EQ(control->startCamPos, (engine::Vector2{3, 1}));
    EXPECT_FALSE(control->allowMoveCamera);
}

TEST_F(CameraControlTest, ZoomsByTypeCallBackWhenDoneAtOnceWhenAlreadyThereAndNeverForNone) {
    control->SetUp(true, 5, 9, 12);
    int calls = 0;
    control->OnZoomCamera(ZoomType::ZoomIn, [&calls] { ++calls; });
    // Half a second is not enough to finish the zoom, so the callback must still be waiting. It
    // has run by 1.1 seconds.
    world.StepSeconds(0.5);
    EXPECT_EQ(calls, 0);
    world.StepSeconds(0.6);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
    // The camera is already at size 5, so the callback runs inside the call, with no step needed.
    control->OnZoomCamera(ZoomType::ZoomIn, [&calls] { ++calls; });
    EXPECT_EQ(calls, 2);
    // None is stored as the type, but it starts no zoom and its callback is dropped, so the count
    // stays at 2.
    control->OnZoomCamera(ZoomType::None, [&calls] { ++calls; });
    world.StepSeconds(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(control->type, ZoomType::None);
    control->OnZoomCamEndGame([&calls] { ++calls; });
    world.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 12);
    EXPECT_EQ(calls, 3);
}

TEST(ZarimScreenFit, NarrowScreensWidenTheCameraAndTheLevelSizes) {
    struct Case {
        int width, height;
        float factor;
    };
    // The factor is 0.5625 divided by the screen's aspect, but never below 1. For 960 by 1920 the
    // aspect is 0.5, which gives 1.125; 1440 by 1920 is wider than 0.5625 and keeps 1.
    for (const Case row : {Case{960, 1920, 1.125f}, Case{1080, 1920, 1}, Case{1440, 1920, 1}}) {
        SCOPED_TRACE(row.width);
        engine::testing::World world({.screenWidth = row.width, .screenHeight = row.height});
        engine::GameObject* go = engine::GameObject::Create("Camera");
        auto* lens = go->AddComponent<engine::Camera>();
        lens->orthographicSize = 8;
        // The fit is applied as the component is added, so the size of 8 has to be set before it.
        // On the narrow screen 8 becomes 9.
        go->AddComponent<FitScreenCamera>();
        EXPECT_FLOAT_EQ(lens->orthographicSize, 8 * row.factor);
        HLevelConfig config;
        config.CaculateOrthoSize();
        EXPECT_FLOAT_EQ(config.othorZoomIn, 6.9f * row.factor);
        EXPECT_FLOAT_EQ(config.othorZoomOut, 9.6f * row.factor);
        EXPECT_FLOAT_EQ(config.othorZoomEndGame, 12.5f * row.factor);
    }
}

TEST_F(CameraControlTest, ThePanTutorialShowsOnceAndAnyTouchEndsIt) {
    auto makeTutorial = [] {
        engine::GameObject* go = engine::GameObject::Create("Tut");
        auto* tut = go->AddComponent<HTutMoveCamera>();
        tut->canvas = engine::GameObject::Create("TutCanvas");
        // The canvas starts hidden, so the test can tell whether StartTut() showed it.
        tut->canvas->SetActive(false);
        return tut;
    };
    int done = 0;
    HTutMoveCamera* first = makeTutorial();
    first->OnDoneTutorial.Add([&done] { ++done; });
    first->StartTut();
    EXPECT_TRUE(first->canvas->activeSelf());
    world.StepSeconds(1);
    EXPECT_EQ(done, 0);
    // Waiting alone did not end the tutorial. This touch is on no particular target, and it both
    // ends the tutorial and stores the preference.
    engine::InputDriver::Current().Tap({500, 500});
    world.RunInput();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(engine::Prefs::GetInt("TutMoveCamera"), 1);

    HTutMoveCamera* second = makeTutorial();
    second->OnDoneTutorial.Add([&done] { ++done; });
    // The stored value makes the second tutorial finish inside this call: its listener raises the
    // count to 2 and the canvas is never shown.
    second->StartTut();
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(second->canvas->activeSelf());
}

}  // namespace
}  // namespace game
