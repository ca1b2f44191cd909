/*
 * Checks the box that gives out queued objects one tap at a time. BoxRoom builds the room and its
 * queue, Ready wakes the box, BeginDrag stands for a tap and Step lets the animations and delayed
 * releases run. The first tap opens the box and releases an object, later taps release one each,
 * and in the longer runs the last one closes the box and wakes the next in the chain.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/frameworks/home/HomeRoomParts.h"

namespace game {
namespace {

using testing::BoxRoom;

TEST(BoxUnpack, SixQueuedObjectsTakeSixTapsCountedAtTheTapAndTheSixthClosesTheBox) {
    BoxRoom room(6);
    EXPECT_FALSE(room.box->isBoxCanUnpack) << "asleep until ReadyPlay";
    room.Ready();
    EXPECT_TRUE(room.box->isBoxCanUnpack);
    EXPECT_EQ(room.Animation(), "0-pack-idle");
    EXPECT_EQ(room.box->itemTotalOnBox, 6);

    room.box->BeginDrag({});
    EXPECT_EQ(room.box->itemTotalOnBox, 5) << "counted at the tap";
    EXPECT_EQ(room.Animation(), "1-unpack");
    // The opening is finished by now, but the object follows 0.2 s later, so it is out only after
    // the next step, at 0.55 + 0.25 = 0.8 s.
    room.Step(0.55);
    EXPECT_TRUE(room.box->isBoxOpened);
    EXPECT_EQ(room.Released(), 0) << "0.2 s after the opening";
    room.Step(0.25);
    EXPECT_EQ(room.Released(), 1);
    EXPECT_FALSE(room.box->isBoxOpening);

    for (int tap = 2; tap <= 6; ++tap) {
        room.box->BeginDrag({});
        room.box->BeginDrag({});  // the second comes while the first is still releasing
        room.Step(0.25);
        EXPECT_EQ(room.Released(), tap);
        // Only one tap of each pair counts. The opening tap left 5, so after tap 2 the count is 6
        // - 2 = 4, and after tap 6 it is 0.
        EXPECT_EQ(room.box->itemTotalOnBox, 6 - tap);
        if (tap < 6) {
            room.Step(0.1);
            EXPECT_EQ(room.Animation(), "2-unpack-done-loop") << tap;
        }
    }
    EXPECT_EQ(room.Animation(), "3-unpack-end") << "the last object replaces the loop with the closing";
    EXPECT_EQ(BoxUnpackManager::GetTotalItem(), 0);
    // A tap while the box is closing must neither restart an animation nor hold up its switching
    // off, checked half a second later.
    room.box->BeginDrag({});
    EXPECT_EQ(room.Animation(), "3-unpack-end");
    room.Step(0.5);
    EXPECT_FALSE(room.box->gameObject()->activeSelf());
}

TEST(BoxUnpack, AChainedBoxAnswersOnlyWhatIsLeftAndATapOnAnEmptyQueueDoesNothing) {
    engine::LogCapture log;
    BoxRoom room(2, true);
    room.Ready();
    EXPECT_FALSE(room.second->isBoxCanUnpack);
    room.box->BeginDrag({});
    room.Step(0.8);
    room.box->BeginDrag({});  // the last: the box closes, then wakes the next
    room.Step(1.0);
    EXPECT_FALSE(room.box->gameObject()->activeSelf());
    ASSERT_TRUE(room.second->isBoxCanUnpack);
    EXPECT_EQ(room.second->itemTotalOnBox, 0) << "the first box's last object was already its own";
    // The second box is awake but has nothing left, so the tap must not leave it stuck in its
    // opening state.
    room.second->BeginDrag({});
    room.Step(1.0);
    EXPECT_FALSE(room.second->isBoxOpening);
    EXPECT_EQ(room.Released(), 2);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0u);

    // Two boxes counting one queue: the queue, not the count, has the last word.
    room.second->itemTotalOnBox = 3;
    room.second->BeginDrag({});
    room.Step(1.0);
    // With the queue empty the tap is not counted, so the 3 stays, and the box keeps its idle
    // animation instead of opening for nothing.
    EXPECT_EQ(room.second->itemTotalOnBox, 3);
    EXPECT_EQ(room.Animation(room.second), "0-pack-idle");
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0u);
}

TEST(BoxUnpack, TheReleasedObjectLeavesAtTheAppearPointAtTheDepthOfTheNextPick) {
    BoxRoom room(1);
    room.Ready();
    room.shelf.room().zPositionForItemSelected = -0.7f;
    room.box->BeginDrag({});
    room.Step(0.8);
    const engine::Vector3 at = room.items[0]->transform()->position();
    // The object takes the current depth as it is, -0.7, whereas a pick first lowers it by 0.001.
    EXPECT_EQ(at, engine::Vector3(0, -4, -0.7f));
    EXPECT_EQ(room.box->itemTotalOnBox, 0);
    EXPECT_TRUE(room.box->isBoxOpened) << "a box of one opens, gives it out and stays open";
    EXPECT_TRUE(room.box->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
