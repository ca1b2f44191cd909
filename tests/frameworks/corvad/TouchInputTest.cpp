/*
 * Drives picks, drags and releases from raw touch or mouse input through the level to the items,
 * and checks the counters ShelfItem keeps. Room puts two loose objects and a slot in a level and
 * turns play on; a test queues input at world points turned into screen points by At, then calls
 * Run so that frames consume it. Nothing reaches an item before those frames run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Application.h"
#include "tests/frameworks/corvad/ShelfRoom.h"

namespace game {
namespace {

using testing::MakeItem;
using testing::MakeSlot;
using testing::ShelfItem;
using testing::ShelfLevel;
using testing::ShelfLevelRoom;

// Two loose objects side by side and an empty slot above the first.
struct Room {
    // Declared before shelf because its build callback assigns all three during construction;
    // after it, their nullptr initialisers would wipe the pointers.
    ShelfItem* left = nullptr;
    ShelfItem* right = nullptr;
    SlotBase* slot = nullptr;
    ShelfLevel shelf{[this](ShelfLevelRoom& room) {
        left = MakeItem("Left", {-2, 0, 0});
        right = MakeItem("Right", {2, 0, 0});
        slot = MakeSlot({{-2, 3}, {"Left"}, {"Left"}});
        room.slotBases = {slot};
    }};
    Room() { shelf.Play(); }
    void Run(int frames = 4) {
        for (int i = 0; i < frames; ++i) shelf.Frame();
    }
};

engine::Vector2 At(float x, float y) { return ShelfLevel::Screen({x, y, 0}); }

TEST(ShelfTouch, EachPlatformPicksDragsAndReleasesThroughItsOwnInput) {
    struct Case {
        engine::RuntimePlatform platform;
        bool mouse;
    };
    // The game plays as a phone; any platform it does not know takes touches as a phone does.
    for (const Case c : {Case{engine::RuntimePlatform::Android, false}, Case{engine::RuntimePlatform::IPhone, false},
                         Case{engine::RuntimePlatform::Other, false}, Case{engine::RuntimePlatform::Editor, true}}) {
        Room room;
        engine::Application::SetPlatform(c.platform);
        auto& input = ShelfLevel::input();
        // Both branches follow the same three points, so the expectations below hold for either
        // kind of input.
        if (c.mouse) {
            input.MouseDown(At(-2, 0));
            input.MouseMove(At(-2, 1.5f));
            input.MouseMove(At(-2, 3));
            input.MouseUp();
        } else {
            input.Drag({At(-2, 0), At(-2, 1.5f), At(-2, 3)});
        }
        room.Run();
        const int platform = static_cast<int>(c.platform);
        EXPECT_EQ(room.left->picks, 1) << platform;
        // The press picks and the two moves drag. Each move covers 1.5 units, so lastMovement
        // holds the latest step, not the 3 units of the whole path.
        EXPECT_EQ(room.left->drags, 2) << platform;
        EXPECT_NEAR(room.left->lastMovement.y, 1.5f, 1e-3f) << platform;
        // Counts the release, not a placing: ShelfItem's Dragging only notes the movement and does
        // not move the object.
        EXPECT_EQ(room.left->drops, 1) << platform;
        EXPECT_EQ(room.right->picks, 0) << platform;
        EXPECT_EQ(room.shelf.room().gobTouchSelected, nullptr) << platform;
    }
}

TEST(ShelfTouch, EveryPickBringsThePickedObjectNearerTheCameraThanAllBefore) {
    Room room;
    for (float x : {-2.0f, 2.0f, -2.0f}) {
        ShelfLevel::input().Tap(At(x, 0));
        room.Run(3);
    }
    // Each pick lowers the depth by 0.001 and hands the new value to BeginDrag. The right object,
    // picked second, got -0.502; the left, picked first and third, ended on -0.503.
    EXPECT_FLOAT_EQ(room.shelf.room().zPositionForItemSelected, -0.503f);
    EXPECT_FLOAT_EQ(room.left->pickedDepth, -0.503f);
    EXPECT_FLOAT_EQ(room.right->pickedDepth, -0.502f);
    EXPECT_EQ(room.left->picks + room.right->picks, 3);
}

TEST(ShelfTouch, NothingIsPickedOutsidePlayOnEmptyFloorOrOnAPlacedObject) {
    Room room;
    room.shelf.room().gameState().PauseState();
    ShelfLevel::input().Tap(At(-2, 0));
    room.Run(3);
    EXPECT_EQ(room.left->picks, 0);
    // The first touch of ReadyPlay both starts play and picks.
    room.shelf.room().gameState().ReadyPlayState();
    ShelfLevel::input().Tap(At(-2, 0));
    room.Run(3);
    EXPECT_EQ(room.left->picks, 1);
    EXPECT_EQ(room.shelf.room().gameState().state, GameState::Playing);
    // Clears the count and the depth left by the pick above, so the checks that follow start from
    // known values.
    room.left->picks = 0;
    room.shelf.room().zPositionForItemSelected = -0.5f;
    room.shelf.Play();
    // This point is clear of both objects, whose 1 x 1 colliders end at y -0.5. The unchanged
    // depth shows that no pick took place, since a pick would have lowered it.
    ShelfLevel::input().Tap(At(0, -4));
    room.Run(3);
    EXPECT_FLOAT_EQ(room.shelf.room().zPositionForItemSelected, -0.5f);
    // ShelfItem answers isItemTrueSlot from this counter, so setting it makes the object count as
    // placed without any slot holding it.
    room.left->placed = 1;
    ShelfLevel::input().Tap(At(-2, 0));
    room.Run(3);
    EXPECT_EQ(room.left->picks, 0);
}

TEST(ShelfTouch, ACancelledTouchLeavesTheObjectWithoutADropAndTheNextTouchPicksAfresh) {
    Room room;
    auto& input = ShelfLevel::input();
    input.Press(At(-2, 0));
    input.Move(At(-2, 3));
    input.Cancel();
    room.Run();
    EXPECT_EQ(room.left->picks, 1);
    EXPECT_EQ(room.left->drops, 0);
    EXPECT_EQ(room.left->refused, 0) << "no wrong-drop tilt";
    // A cancel neither drops the object nor clears the selection. The next touch simply replaces
    // it, so the left object never gets a Drop, not even when the right one is released.
    EXPECT_EQ(room.shelf.room().gobTouchSelected, room.left->gameObject());
    input.Tap(At(2, 0));
    room.Run();
    EXPECT_EQ(room.right->picks, 1);
    EXPECT_EQ(room.right->drops, 1);
    EXPECT_EQ(room.left->drops, 0);
}

TEST(ShelfTouch, InTheAuthoringToolAPressWhileAnObjectIsStillPickedPicksNothing) {
    Room room;
    engine::Application::SetPlatform(engine::RuntimePlatform::Editor);
    auto& input = ShelfLevel::input();
    input.MouseDown(At(-2, 0));
    // The pick has to be handled before the pause below, or there would be no selected object left
    // over.
    room.Run(2);
    // The release comes while the room takes no input, so the object stays picked.
    room.shelf.room().gameState().PauseState();
    input.MouseUp();
    room.Run(2);
    room.shelf.Play();
    // Unlike a touch, a mouse press does not replace a selection that is still held: the press on
    // the right object is ignored, and the release that follows goes to the left one.
    input.MouseDown(At(2, 0));
    input.MouseUp();
    room.Run(3);
    EXPECT_EQ(room.right->picks, 0);
    EXPECT_EQ(room.left->picks, 1);
    EXPECT_EQ(room.left->drops, 1) << "the next release drops the object still picked";
}

}  // namespace
}  // namespace game
