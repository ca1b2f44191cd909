/*
 * Checks how the home camera is sized, panned and moved. The first tests call the zoom and pan
 * settings directly and compare sizes and clamped positions with hand-worked numbers. The later
 * ones build a ZoomRoom, whose setup callback hangs the zoom, pan and follow components on one
 * camera, then step simulated time and read the camera back. Timing matters there: the room is
 * already half a second old when a test gets it, and the pan and follow tests first step past the
 * intro.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/statics/GameStatic.h"
#include "core/statics/Static.h"
#include "engine/app/Screen.h"
#include "engine/testing/World.h"
#include "foundation/host/HEvent.h"
#include "frameworks/home/CameraFollow.h"
#include "frameworks/home/CameraMove.h"
#include "frameworks/home/CameraZoom.h"
#include "tests/frameworks/corvad/ShelfRoom.h"

namespace game {
namespace {

using testing::MakeItem;
using testing::ShelfItem;
using testing::ShelfLevel;
using testing::ShelfLevelRoom;

// The size of 9 is a starting value that later tests rely on when no zoom has run. The tag is set
// only for main, so a room camera made with false is not found as the main one.
engine::Camera* OrthoCamera(const char* name, bool main) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (main) go->tag = "MainCamera";
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 9;
    return camera;
}

TEST(HomeCameraSizes, SizesAreFittedFromNineByTwentyOneWithAFloorOfEightAndTenOnTheMenu) {
    struct Case {
        const char* name;
        int width, height;
        float zoomStart, zoomEnd;
        float start, end, menu;
    };
    // On a 9:16 screen 14 becomes about 10.67 and 11 about 8.38, and the menu size is 1.3 times
    // that, about 10.9. In the third case the menu expects 10, not 1.3 * 8 = 10.4, so the menu
    // size is taken from the close size before its floor of 8 is applied. The start size has no
    // such floor: 6 gives about 4.57 and stays there.
    const float fit916 = (9.0f / 21.0f) / (9.0f / 16.0f);  // about 0.762
    const Case cases[] = {
        {"9:21 shows the authored sizes", 900, 2100, 14, 11, 14, 11, 14.3f},
        {"9:16 fits them down", 1080, 1920, 14, 11, 14 * fit916, 11 * fit916, 1.3f * 11 * fit916},
        {"a small close size is raised to 8, the menu's to 10", 1080, 1920, 6, 5, 6 * fit916, 8, 10},
        {"3:4 fits them further", 1536, 2048, 20, 20, 20 * (9.0f / 21.0f) / 0.75f, 20 * (9.0f / 21.0f) / 0.75f,
         1.3f * 20 * (9.0f / 21.0f) / 0.75f},
    };
    for (const Case& c : cases) {
        engine::testing::World world;
        // The resolution has to be set after the world is made and before the sizes are read,
        // because the expected values depend on the screen's aspect.
        engine::Screen::SetResolution(c.width, c.height);
        OrthoCamera("Main Camera", true);
        GameStatic tuning("StaticSO");
        Static::gameStatic = &tuning;
        const CameraZoomConfig config{c.zoomStart, c.zoomEnd};
        EXPECT_NEAR(config.GetZoomStart(), c.start, 1e-4f) << c.name;
        EXPECT_NEAR(config.GetZoomEnd(), c.end, 1e-4f) << c.name;
        EXPECT_NEAR(config.GetZoomEndOnMenu(), c.menu, 1e-4f) << c.name;
        EXPECT_GE(config.GetZoomEnd(), CameraZoomConfig::kMinZoomEnd) << c.name;
        EXPECT_GE(config.GetZoomEndOnMenu(), CameraZoomConfig::kMinZoomEndOnMenu) << c.name;
        // The global points at a local of this loop pass, so it is cleared before that object is
        // destroyed.
        Static::gameStatic = nullptr;
    }
}

TEST(HomeCameraPanLimits, TargetsAreHeldToTheAreaPerAxisWithTheHighLimitWinning) {
    engine::testing::World world;  // 1080 x 1920: at size 4 the view is 4.5 wide and 8 high
    engine::Camera* camera = OrthoCamera("Main Camera", true);
    camera->orthographicSize = 4;
    // Half the view is 2.25 wide and 4 high. Each low limit is the area's minimum plus that half,
    // each high limit the maximum minus it: -5 + 2.25 = -2.75 and 5 - 2.25 = 2.75 for x, -2 + 4 =
    // 2 and 3 - 4 = -1 for y.
    CameraMoveConfig area{.usingHorizontalMove = true,
                          .minHorizontal = -5,
                          .maxHorizontal = 5,
                          .usingVerticleMove = true,
                          .minVerticle = -2,
                          .maxVerticle = 3};
    // x may range over [-2.75, 2.75]; y over [2, -1]: the area is lower than the view.
    struct Case {
        const char* name;
        engine::Vector3 target;
        engine::Vector2 offset;
        engine::Vector3 expected;
    };
    // The offset is added to the target before clamping: 1 + 0.5 = 1.5 passes, -2 - 3 = -5 stops
    // at -2.75, and 2 + 3 = 5 stops at 2.75. The y result is -1 whatever the offset, since the
    // limits are crossed.
    const Case cases[] = {
        {"inside on x, y pinned at the high limit", {1, 0, -10}, {0.5f, 0}, {1.5f, -1, -10}},
        {"beyond the left edge", {-2, 0, -10}, {-3, 0}, {-2.75f, -1, -10}},
        {"beyond the right edge", {2, 0, -10}, {3, 5}, {2.75f, -1, -10}},
    };
    for (const Case& c : cases) EXPECT_EQ(area.ValidTargetPos(c.target, *camera, c.offset), c.expected) << c.name;
    // The order is low x, high x, low y, high y. The y pair is returned crossed, not sorted.
    const std::array<float, 4> bounds = area.GetBounc(*camera);
    EXPECT_FLOAT_EQ(bounds[0], -2.75f);
    EXPECT_FLOAT_EQ(bounds[1], 2.75f);
    EXPECT_FLOAT_EQ(bounds[2], 2);
    EXPECT_FLOAT_EQ(bounds[3], -1);

    // A fixed axis keeps the target's own value and ignores the offset.
    area.usingHorizontalMove = false;
    // x stays 7 although that is outside the area, y is still clamped, and the z of -3 is replaced
    // by -10.
    EXPECT_EQ(area.ValidTargetPos({7, 0, -3}, *camera, {4, 0}), engine::Vector3(7, -1, -10));
    // With the axis fixed, the bound is half the view's width left of zero instead of the area's
    // -2.75.
    EXPECT_EQ(area.GetBounc(*camera)[0], -2.25f);

    // The follow snaps to a limit within half a unit of it and says so.
    area.usingHorizontalMove = true;
    area.usingVerticleMove = false;
    // 2.3 is 0.45 short of 2.75, so it snaps and returns true; 1 is 1.75 short and passes
    // unchanged with false; -2.4 is 0.35 from the left limit and snaps there.
    EXPECT_EQ(area.ValidTargetPosWithFollowFunction({0, 0, 0}, *camera, {2.3f, 0}),
              (std::pair{true, engine::Vector3(2.75f, 0, -10)}));
    EXPECT_EQ(area.ValidTargetPosWithFollowFunction({0, 0, 0}, *camera, {1, 0}),
              (std::pair{false, engine::Vector3(1, 0, -10)}));
    EXPECT_EQ(area.ValidTargetPosWithFollowFunction({0, 0, 0}, *camera, {-2.4f, 0}),
              (std::pair{true, engine::Vector3(-2.75f, 0, -10)}));
}

// A shelf room whose own camera has the zoom and pan components and sets them up when made.
struct ZoomRoom {
    explicit ZoomRoom(float timeZoom, bool intro = true)
        : shelf([=, this](ShelfLevelRoom& room) {
              camera = OrthoCamera("RoomCamera", false);
              zoom = camera->gameObject()->AddComponent<CameraZoom>();
              zoom->timeZoom = timeZoom;
              move = camera->gameObject()->AddComponent<CameraMove>();
              follow = camera->gameObject()->AddComponent<CameraFollow>();
              room.cameraFunction.UsingCameraFollow = true;
              room.cameraGamePlay = camera;
              room.setUpCamera = true;
              room.cameraFunction.UsingCameraZoomIntro = intro;
              room.cameraFunction.UsingCameraMove = true;
              room.cameraFunction.cameraZoomConfig = {14, 11};
              // Only the horizontal axis is switched on, which is why the pan test expects y to
              // stay at 0. The mask has every bit set, so the floor's layer counts as a surface to
              // pan on.
              room.cameraFunction.cameraMoveConfig = {.usingHorizontalMove = true,
                                                      .minHorizontal = -20,
                                                      .maxHorizontal = 20,
                                                      .layerForMove = ~0};
              // The floor spans 40 units, the same as the pan area, and lies at z 5 behind the
              // loose object at z 0. A finger on an empty spot therefore meets the floor, while
              // one on the object meets the object first.
              engine::GameObject* floor = engine::GameObject::Create("Floor");
              floor->transform()->SetPosition({0, 0, 5});
              floor->AddComponent<engine::BoxCollider2D>()->size = {40, 40};
              loose = MakeItem("Loose", {3, 3, 0});
          }) {}
    engine::Camera* camera = nullptr;
    CameraZoom* zoom = nullptr;
    CameraMove* move = nullptr;
    CameraFollow* follow = nullptr;
    ShelfItem* loose = nullptr;
    // Declared last on purpose of order: members are initialised in declaration order, so the
    // pointers above are already null when the setup callback fills them. Placed earlier, their
    // initialisers would wipe what the callback stored.
    ShelfLevel shelf;
    [[nodiscard]] bool Ready() const {
        // Searches the whole history of published states, so the answer stays true after the level
        // moves on to another state.
        const auto& published = shelf.level.published;
        return std::find(published.begin(), published.end(), GameState::ReadyPlay) != published.end();
    }
};

TEST(HomeCameraIntro, TheRoomIsReadyTwoSecondsAfterItIsMadeWhateverTheZoomTakes) {
    const float wide = 14 * (9.0f / 21.0f) / (9.0f / 16.0f), close = 11 * (9.0f / 21.0f) / (9.0f / 16.0f);
    for (float timeZoom : {1.0f, 3.0f}) {
        ZoomRoom room(timeZoom);  // made 0.5 s ago
        // Half a second in, the camera is still at the wide size, yet the zoomed-in flag below is
        // already set: the flag tells the direction chosen, not that the zoom has arrived.
        EXPECT_NEAR(room.zoom->GetOthorSize(), wide, 1e-4f);
        EXPECT_TRUE(room.shelf.room().isCameraZoomIn);
        // 0.5 + 1.4 = 1.9 s, just short of the two seconds; the next 0.15 s brings it to 2.05 s.
        room.shelf.level.world.StepSeconds(1.4);
        EXPECT_FALSE(room.Ready()) << timeZoom;
        EXPECT_FALSE(room.shelf.room().cameraFunction.isCameraIntroCompleted);
        room.shelf.level.world.StepSeconds(0.15);
        EXPECT_TRUE(room.Ready()) << timeZoom;
        EXPECT_TRUE(room.shelf.room().cameraFunction.isCameraIntroCompleted);
        // A three-second zoom cannot have finished by 2.05 s, so this branch shows that readiness
        // does not wait for it.
        if (timeZoom > 1)
            EXPECT_GT(room.zoom->GetOthorSize(), close + 0.1f) << "still zooming";
        else
            EXPECT_NEAR(room.zoom->GetOthorSize(), close, 1e-4f);
    }
}

TEST(HomeCameraIntro, WithTheIntroOffTheManualZoomsAndTheSizeStillWork) {
    ZoomRoom room(1, false);
    // The component is disabled but already holds its camera, so the size can be read and the
    // manual zooms below still run. The 9 is the size OrthoCamera gave it.
    EXPECT_FALSE(room.zoom->enabled());
    EXPECT_EQ(room.zoom->camera.get(), room.camera);
    EXPECT_FLOAT_EQ(room.zoom->GetOthorSize(), 9);
    room.shelf.room().CallZoomIn();
    room.shelf.level.world.StepSeconds(1.1);
    EXPECT_NEAR(room.zoom->GetOthorSize(), 11 * (9.0f / 21.0f) / (9.0f / 16.0f), 1e-4f);
    EXPECT_TRUE(room.shelf.room().isCameraZoomIn);
    room.shelf.room().CallZoomOut();
    room.shelf.level.world.StepSeconds(1.1);
    EXPECT_NEAR(room.zoom->GetOthorSize(), 14 * (9.0f / 21.0f) / (9.0f / 16.0f), 1e-4f);
    EXPECT_FALSE(room.shelf.room().isCameraZoomIn);
}

TEST(HomeCameraPan, TheCameraFollowsTheFingerOnTheFloorNeverFromALooseObjectAndZoomOutRecentres) {
    ZoomRoom room(1);
    // 0.5 + 1.6 = 2.1 s, past the ready moment and the one-second zoom, so the camera's size no
    // longer changes during the drags.
    room.shelf.level.world.StepSeconds(1.6);
    room.shelf.Play();
    auto screen = [&](float x, float y) {
        // Uses the camera's position at the time of the call. The points of one drag are all
        // computed before the camera moves, and the second drag's points allow for the camera then
        // standing at x 2.
        const engine::Vector3 p = room.camera->WorldToScreenPoint({x, y, 0});
        return engine::Vector2{p.x, p.y};
    };
    auto& input = ShelfLevel::input();
    input.Drag({screen(-3, 0), screen(-2, 0), screen(-1, 0)});
    room.shelf.level.world.StepSeconds(0.2);
    EXPECT_NEAR(room.camera->transform()->position().x, 2, 1e-3f) << "moved right with the finger";
    EXPECT_FLOAT_EQ(room.camera->transform()->position().y, 0) << "the fixed axis stays";
    EXPECT_FALSE(room.move->isCanMove);

    const float before = room.camera->transform()->position().x;
    input.Drag({screen(3, 3), screen(4, 3), screen(5, 3)});
    room.shelf.level.world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(room.camera->transform()->position().x, before) << "a loose object never pans";
    // Proves that the drag really landed on the object, so the unmoved camera is not just the
    // result of a missed touch.
    EXPECT_EQ(room.loose->picks, 1);

    room.shelf.room().CallZoomOut();
    room.shelf.level.world.StepSeconds(1.1);
    EXPECT_EQ(room.camera->transform()->position(), engine::Vector3(0, 0, -10));
}

TEST(HomeCameraFollow, AnObjectDraggedNearTheAreasEdgeTakesTheCameraThereUntilItIsDropped) {
    ZoomRoom room(1);
    room.shelf.level.world.StepSeconds(1.6);
    // Nothing in the game publishes the two events; a publisher would drive the follow so.
    engine::Transform* dragged = room.loose->transform();
    // This event carries a Transform pointer while the drop below carries a GameObject pointer.
    // std::any keeps the exact type, so the two payloads are not interchangeable.
    HEvent::Invoke(ToString(KeyAction::Evt_ItemBeginDrag), {std::any(dragged)});
    dragged->SetPosition({4, 3, 0});  // 1 unit to the right: far from the edge
    room.shelf.level.world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(room.camera->transform()->position().x, 0);
    dragged->SetPosition({20, 3, 0});  // beyond the right limit
    room.shelf.level.world.StepSeconds(0.3);
    // The camera stops where the view's right edge meets the area's: about 20 - 8.38 * 0.5625 =
    // 15.29.
    const float limit = 20 - room.camera->orthographicSize * room.camera->aspect();
    EXPECT_NEAR(room.camera->transform()->position().x, limit, 1e-3f);
    HEvent::Invoke(ToString(KeyAction::Evt_ItemDrop), {std::any(room.loose->gameObject())});
    EXPECT_EQ(room.follow->transItemFollow, nullptr);
}

}  // namespace
}  // namespace game
