/*
 * Drives the room camera through scripted moves, zooms, edge scrolling, finger pans and holds by a
 * box, and checks where it ends up. Most cases build a fresh BexoLevel, start play, send finger
 * events to the current InputDriver and then run input or step the world before reading the main
 * camera. The flag allowMoveCamera is the state these features share: a scripted move takes it and
 * may give it back, while a box's hold is tracked apart from it. The BexoCamera case needs no
 * level and builds its camera in a bare world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/Screen.h"
#include "frameworks/bexo/BexoCamera.h"
#include "tests/frameworks/bexo/BexoLevel.h"

namespace game {
namespace {

using testing::BexoLevel;

// Asks for the main camera on each call, so the value belongs to the level now alive even in loops
// that build one level per row.
float CameraX() { return engine::Camera::main()->transform()->position().x; }
float CameraY() { return engine::Camera::main()->transform()->position().y; }

/// A finger holds object 0 and is then moved to the screen point `to`, staying down.
void HoldObjectAt(BexoLevel& w, engine::Vector2 to) {
    engine::InputDriver& input = engine::InputDriver::Current();
    const engine::Vector2 from = BexoLevel::Screen(w.item(0).TF()->position());
    input.Press(from);
    // The cast keeps the fraction from being integer division: k / 5 runs 0.2, 0.4 and so on to 1,
    // so the last Move lands exactly on `to`. No Release follows, so the caller has to send it.
    for (int k = 1; k <= 5; ++k) input.Move(from + (to - from) * (static_cast<float>(k) / 5));
    w.world.RunInput();
}

TEST(BexoRoomMoveCam, AScriptedMoveWhileMovesAreBlockedNeverHappensNorCallsBack) {
    struct Case {
        bool allowed;
        bool allowWhenDone;
    };
    // In order: a refused move, an accepted one that gives the flag back, and an accepted one that
    // leaves the camera locked.
    for (const Case row : {Case{false, true}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(row.allowed);
        BexoLevel w({.itemCount = 1});
        w.StartPlaying();
        BexoRoomMoveCam& cam = w.cam();
        cam.allowMoveCamera = row.allowed;
        int calls = 0;
        EXPECT_EQ(cam.MoveCameraToPos({3, 2}, 1, row.allowWhenDone, [&] { ++calls; }), row.allowed);
        // False in all three rows: the refused row began that way, and an accepted move takes the
        // flag for as long as it runs.
        EXPECT_FALSE(cam.allowMoveCamera);
        // Half a second more than the move's 1 s, so the checks below see its end state, callback
        // included.
        w.world.StepSeconds(1.5);
        EXPECT_EQ(calls, row.allowed ? 1 : 0);
        EXPECT_FLOAT_EQ(CameraX(), row.allowed ? 3.0f : 0.0f);
        EXPECT_FLOAT_EQ(CameraY(), row.allowed ? 2.0f : 0.0f);
        // The target has no z, so the move has to keep the camera's depth.
        EXPECT_FLOAT_EQ(engine::Camera::main()->transform()->position().z, -10);
        EXPECT_EQ(cam.allowMoveCamera, row.allowed && row.allowWhenDone);
    }
}

TEST(BexoRoomMoveCam, AScriptedMoveEndsAPanInProgressSoTheFingerDoesNotDragTheCameraBack) {
    BexoLevel w({.itemCount = 1});
    w.StartPlaying();
    engine::InputDriver& input = engine::InputDriver::Current();
    input.Press({540, 1300});
    input.Move({500, 1300});
    w.world.RunInput();
    // Without a pan under way the rest would prove nothing, so this stops the case early.
    ASSERT_TRUE(w.cam()._isDragMap);
    ASSERT_TRUE(w.cam().MoveCameraToPos({5, 0}, 0.5f, true));
    // The pan ends inside the call itself, before any step of the world.
    EXPECT_FALSE(w.cam()._isDragMap);
    // The finger stays down after the move: the camera stays where the move took it.
    w.world.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(CameraX(), 5);
    input.Release();
    w.world.RunInput();
}

TEST(BexoRoomMoveCam, TheZoomAlreadyAskedForCallsBackAtOnceAndNoneOnlyStopsTheRunningZoom) {
    BexoLevel w({.itemCount = 1});
    w.StartPlaying();
    BexoRoomMoveCam& cam = w.cam();
    int calls = 0;
    // Play starts zoomed in, so there is nothing to animate and the callback runs before the call
    // returns.
    cam.OnZoomCamera(bexo::ZoomType::ZoomIn, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    cam.OnZoomCamera(bexo::ZoomType::ZoomOut, [&] { ++calls; });
    w.world.StepSeconds(0.5);
    // Linear, the room's default ease: halfway at half time.
    EXPECT_NEAR(cam.OrthorSize(), (7.1f + 9.6f) / 2, 0.05f);
    cam.OnZoomCamera(bexo::ZoomType::None);
    const float stopped = cam.OrthorSize();
    w.world.StepSeconds(1);
    EXPECT_FLOAT_EQ(cam.OrthorSize(), stopped);
    // Still 1: the stopped ZoomOut drops its callback instead of running it late.
    EXPECT_EQ(calls, 1);
    cam.OnZoomCamEndGame([&] { ++calls; });
    w.world.StepSeconds(1.05);
    EXPECT_FLOAT_EQ(cam.OrthorSize(), 12.5f);
    EXPECT_EQ(calls, 2);
}

TEST(BexoRoomMoveCam, WhileAnObjectIsDraggedThePointerInTheOuterTenthScrollsAtUpToEightUnitsASecond) {
    struct Case {
        float viewportX;
        float speed;
    };
    const float width = static_cast<float>(engine::Screen::width());
    // 0.05 is halfway into the left tenth and gives half the speed. 0.1 and 0.9 are the inner
    // borders of the two bands, where the speed is still 0.
    for (const Case row : {Case{0, -8}, Case{0.05f, -4}, Case{0.1f, 0}, Case{0.5f, 0}, Case{0.9f, 0}, Case{0.999f, 8}}) {
        SCOPED_TRACE(row.viewportX);
        BexoLevel w({.itemCount = 1});
        w.StartPlaying();
        w.PushAll();
        HoldObjectAt(w, {row.viewportX * width, 960});
        ASSERT_EQ(w.bexo().ItemDragging(), &w.item(0));
        const float before = CameraX();
        w.world.StepFrames(12);
        // Distance over 12 frames divided by their duration gives units per second, the unit of
        // row.speed.
        EXPECT_NEAR((CameraX() - before) / (12 * engine::testing::World::kFrame), row.speed, 0.05f);
        EXPECT_FLOAT_EQ(CameraY(), 0);
        engine::InputDriver::Current().Release();
        w.world.RunInput();
    }
}

TEST(BexoRoomMoveCam, TheEdgeScrollStopsAtTheViewZonesEdgeAndNeverMovesAlongYWithXAxis) {
    BexoLevel w({.itemCount = 1});
    w.StartPlaying();
    w.PushAll();
    HoldObjectAt(w, {0, 300});
    // At 8 units a second, 3 s would carry the camera 24 units, more than the way to the edge at x
    // -12, so what gets measured is the stop and not the scroll.
    w.world.StepSeconds(3);
    const float halfWidth = w.cam().OrthorSize() * w.cam().Aspect();
    // The camera's centre halts half a view width inside the zone, which puts the left side of the
    // view on -12.
    EXPECT_NEAR(CameraX(), -12 + halfWidth, 1e-3f);
    EXPECT_FLOAT_EQ(CameraY(), 0);
    // The object stays in its screen range, at the view's left edge.
    EXPECT_GE(w.item(0).TF()->position().x, CameraX() - halfWidth - 1e-3f);
    engine::InputDriver::Current().Release();
    w.world.RunInput();
}

TEST(BexoRoomMoveCam, APanKeepsTheGrabbedPointUnderTheFingerAndAPressOnAnObjectDoesNotPan) {
    BexoLevel w({.itemCount = 1});
    w.StartPlaying();
    w.PushAll();
    engine::InputDriver& input = engine::InputDriver::Current();
    // The object's lift claims the press before the camera looks at it.
    HoldObjectAt(w, BexoLevel::Screen(w.item(0).TF()->position() + engine::Vector3{1.5f, 0, 0}));
    w.world.StepSeconds(0.5);
    EXPECT_FALSE(w.cam()._isDragMap);
    EXPECT_FLOAT_EQ(CameraX(), 0);
    input.Release();
    w.world.RunInput();

    const engine::Vector3 grabbed{1, 3, 0};
    const engine::Vector2 from = BexoLevel::Screen(grabbed);
    input.Press(from);
    // Ten steps of (-30, -40) pixels end 300 left of and 400 below the press, the same point that
    // is converted back to world space further down.
    for (int k = 1; k <= 10; ++k) input.Move(from + engine::Vector2{-30.0f * static_cast<float>(k), -40.0f * static_cast<float>(k)});
    w.world.RunInput();
    w.world.StepSeconds(0.5);
    EXPECT_TRUE(w.cam()._isDragMap);
    // Along x only: the world point under the finger is the grabbed one again.
    const engine::Vector3 under = engine::Camera::main()->ScreenToWorldPoint({from.x - 300, from.y - 400, 0});
    // Only x is compared. The finger also moved 400 pixels in y, which the camera does not follow,
    // so y no longer matches the grabbed point.
    EXPECT_NEAR(under.x, grabbed.x, 0.01f);
    // Dragging left moves the camera right. On a screen 1920 pixels high at size 7.1, 300 pixels
    // are 300 * 14.2 / 1920, about 2.2 units.
    EXPECT_GT(CameraX(), 2);
    EXPECT_FLOAT_EQ(CameraY(), 0);
    input.Release();
    w.world.RunInput();
    EXPECT_FALSE(w.cam()._isDragMap);
}

TEST(BexoCamera, ANarrowerScreenThanTheTargetWidensTheAuthoredSize) {
    struct Case {
        int width;
        int height;
        float factor;
    };
    // The factor is 9:16 divided by the screen's own ratio, but not below 1: 1080 x 2400 gives
    // 0.5625 / 0.45 = 1.25, while 1440 x 1920 would give 0.75 and stays at 1.
    for (const Case row : {Case{1080, 2400, 1.25f}, Case{1080, 1920, 1}, Case{1440, 1920, 1}}) {
        SCOPED_TRACE(row.height);
        engine::testing::World world;
        // Set before the camera is built, because the fitted size is read below without a single
        // frame being stepped.
        engine::Screen::SetResolution(row.width, row.height);
        engine::Camera* camera = nullptr;
        BexoCamera* fit = nullptr;
        {
            // As a scene's authoring: the fields are set before the component wakes.
            engine::BuildScope build;
            engine::GameObject* go = engine::GameObject::Create("Camera");
            camera = go->AddComponent<engine::Camera>();
            camera->orthographic = true;
            camera->orthographicSize = 8;
            fit = go->AddComponent<BexoCamera>();
            fit->EditorLoadCam();
        }
        // The authored size is kept unscaled beside the fitted one: in the first row 8 stays here
        // while the camera shows 10.
        EXPECT_FLOAT_EQ(fit->sizeTarget, 8);
        EXPECT_FLOAT_EQ(camera->orthographicSize, 8 * row.factor);
    }
}

// roomAllowsPanning is both the level's setting and the value allowMoveCamera must show before,
// during and after the hold.
struct HoldCase {
    const char* name;
    bool roomAllowsPanning;
};

TEST(BexoRoomSpawnBox, AFingerOnABoxHoldsTheCameraAndItsReleaseGivesBackOnlyWhatTheRoomAllows) {
    for (const HoldCase row : {HoldCase{"pannable room", true}, HoldCase{"room without panning", false}}) {
        SCOPED_TRACE(row.name);
        BexoLevel w({.itemCount = 2, .allowMoveCam = row.roomAllowsPanning, .withBox = true});
        w.StartPlaying();
        BexoRoomMoveCam& cam = w.cam();
        BexoRoomSpawnBoxBase& box = *w.bexo().boxes[0];
        EXPECT_EQ(cam.allowMoveCamera, row.roomAllowsPanning);
        engine::InputDriver& input = engine::InputDriver::Current();
        const engine::Vector2 onBox = BexoLevel::Screen(testing::kTestBoxAt);
        input.Press(onBox);
        // The finger travels 400 pixels, enough to pan the camera if the box did not hold it.
        for (int k = 1; k <= 10; ++k) input.Move(onBox + engine::Vector2{40.0f * static_cast<float>(k), 0});
        w.world.RunInput();
        EXPECT_TRUE(cam.IsHeldByBox());
        // The hold leaves this flag alone, so ending the hold cannot grant panning to a room that
        // forbids it.
        EXPECT_EQ(cam.allowMoveCamera, row.roomAllowsPanning);
        EXPECT_FLOAT_EQ(CameraX(), 0);
        input.Release();
        w.world.RunInput();
        EXPECT_FALSE(cam.IsHeldByBox());
        EXPECT_EQ(cam.allowMoveCamera, row.roomAllowsPanning);
        // The box leaving does not free the camera either.
        box.OnDisAppear();
        EXPECT_EQ(cam.allowMoveCamera, row.roomAllowsPanning);
        w.world.Drag({{540, 1200}, {700, 1200}, {860, 1200}, {860, 1200}});
        w.world.StepSeconds(0.3);
        // Confirms the flag by behaviour: the same drag moves the camera in the pannable room and
        // leaves it at 0 in the other.
        EXPECT_EQ(CameraX() != 0, row.roomAllowsPanning);
    }
}

TEST(BexoRoomSpawnBox, AScriptedMoveAskedForWhileAFingerHoldsABoxRunsOnceTheHoldEnds) {
    BexoLevel w({.itemCount = 2, .withBox = true});
    w.StartPlaying();
    BexoRoomMoveCam& cam = w.cam();
    engine::InputDriver& input = engine::InputDriver::Current();
    input.Press(BexoLevel::Screen(testing::kTestBoxAt));
    w.world.RunInput();
    ASSERT_TRUE(cam.IsHeldByBox());
    int calls = 0;
    // True means the request was accepted, not that it has started. It waits for the hold to end,
    // so 2 s later, twice its duration, neither the position nor the count has changed.
    EXPECT_TRUE(cam.MoveCameraToPos({4, 0}, 1, true, [&] { ++calls; }));
    w.world.StepSeconds(2);
    EXPECT_FLOAT_EQ(CameraX(), 0);
    EXPECT_EQ(calls, 0);
    input.Release();
    w.world.RunInput();
    // The move's full second starts at the release, with 0.1 s to spare.
    w.world.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(CameraX(), 4);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(cam.allowMoveCamera);

    // A box that leaves under the finger ends its hold, and the waiting move runs.
    input.Press(BexoLevel::Screen(testing::kTestBoxAt + engine::Vector3{0.5f, 0, 0}));
    w.world.RunInput();
    ASSERT_TRUE(cam.IsHeldByBox());
    // The camera stands at x 4 here, so a waiting move that got lost would show as 4 and not 0.
    EXPECT_TRUE(cam.MoveCameraToPos({0, 0}, 1, true, [&] { ++calls; }));
    w.bexo().boxes[0]->OnDisAppear();
    EXPECT_FALSE(cam.IsHeldByBox());
    w.world.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(CameraX(), 0);
    EXPECT_EQ(calls, 2);
    input.Release();
    w.world.RunInput();
}

}  // namespace
}  // namespace game
