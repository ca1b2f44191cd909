/*
 * Follows the base item through drops, pointer drags, a time out, the hint flight and the push out
 * of a box. Some tests release the item directly, which runs the drop test at once; others send
 * screen points through the input driver and must step frames for them to arrive. The event log
 * tells the two ways of being placed apart: a drop is counted at the release and arrives later,
 * while a hint flight is counted after its arrival. The pick order comes from a layer counter
 * shared by the items, so tests that check it set it first.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "core/vocabulary/GameEnums.h"
#include "engine/input/InputDriver.h"
#include "engine/math/Random.h"
#include "engine/testing/ScreenPoints.h"
#include "foundation/host/HEvent.h"
#include "tests/frameworks/zarim/ZarimItems.h"

namespace game {
namespace {

using testing::ZarimItems;

class RoomItemTest : public ZarimItems {
protected:
    // Stands in for the level's state change: listeners get one argument, a std::any that holds a
    // GameState and has to be cast back to exactly that type.
    static void Publish(GameState state) {
        HEvent::Invoke(ToString(KeyAction::Evt_GamePlayChangeState), {std::any(state)});
    }
    // The parameter hides the fixture's world member inside this method. The result depends on
    // where the camera is at the time of the call.
    engine::Vector2 Screen(engine::Vector3 world) const { return engine::testing::ScreenPointOf(world, camera); }
};

struct DropCase {
    const char* name;
    // Offset along x from the place, in world units.
    float distance;
    bool prerequisitePlaced;
    bool accepted;
};

TEST_F(RoomItemTest, ADropSnapsOnlyStrictlyInsideDropDistanceAndWithItsPrerequisitePlaced) {
    // The pair 0.4999 and 0.5 pins the comparison as strict: a drop at exactly dropDistance is
    // refused. The last row is at distance 0, so only the prerequisite can refuse it.
    const DropCase cases[] = {
        {"on the place", 0, true, true},
        {"a hair inside", 0.4999f, true, true},
        {"exactly at dropDistance", 0.5f, true, false},
        {"outside", 0.8f, true, false},
        {"on the place, prerequisite not placed", 0, false, false},
    };
    for (const DropCase& row : cases) {
        SCOPED_TRACE(row.name);
        HPlaceHolder* place = Place({1, 2, 0}, 12);
        HRoomItemBase* first = Item({-3, 0, 0}, {Place({-3, 3, 0})});
        HRoomItemBase* item = Item({1 + row.distance, 2, 0}, {place});
        item->firstCorrectItem = first;
        first->SetIsCorrect(row.prerequisitePlaced);
        // The prerequisite item and the items of earlier rows write to the same log, so it is
        // emptied just before the drop under test.
        events.clear();
        Drop(item);
        EXPECT_EQ(item->IsCorrect(), row.accepted);
        // An accepted item is locked at the release, before it has moved: blocked, collider off,
        // no bob. A refused one keeps its collider and floats, so it can be picked again.
        EXPECT_EQ(item->isBlocked, row.accepted);
        EXPECT_EQ(item->coll2d->enabled(), !row.accepted);
        EXPECT_EQ(item->isFloating, !row.accepted);
        EXPECT_FALSE(item->isDragging);
        if (row.accepted) {
            // Counted at once, arrived 0.15 s later on the place's sorting order.
            EXPECT_EQ(events, std::vector<std::string>{"OnFinish"});
            world.StepSeconds(0.2);
            EXPECT_EQ(events, (std::vector<std::string>{"OnFinish", "OnDoneSort", "OnEndSnap"}));
            EXPECT_FLOAT_EQ(item->transform()->position().x, 1);
            EXPECT_EQ(item->sprite->sortingOrder, 12);
        } else {
            EXPECT_TRUE(events.empty());
        }
    }
}

// Both places are exactly 1 away. Swapping the list while nothing moves changes the answer, so the
// tie is settled by list order alone.
TEST_F(RoomItemTest, OfTwoEquallyNearPlacesTheEarlierInTheListIsTaken) {
    HPlaceHolder* left = Place({-1, 0, 0});
    HPlaceHolder* right = Place({1, 0, 0});
    HRoomItemBase* item = Item({0, 0, 0}, {left, right});
    EXPECT_EQ(item->GetPlaceHolder(), left);
    item->placeHolders = {right, left};
    EXPECT_EQ(item->GetPlaceHolder(), right);
}

TEST_F(RoomItemTest, AWrongDropTiltsAndRestartsTheBobAQuarterCycleInFromTheDropPosition) {
    HRoomItemBase* item = Item({2, 1, 0}, {Place({-2, -2, 0})});
    // Lets the clock run so that the restarted bob has to make up for the time already passed.
    world.StepSeconds(3.3);
    // Fixes the random draw behind the tilt; with 1 the item ends at angle2, which the last check
    // expects.
    engine::Random::Script({1});
    Drop(item);
    EXPECT_TRUE(item->isFloating);
    EXPECT_EQ(item->floatingAnchor, (engine::Vector3{2, 1, 0}));
    const float now = engine::Time::time();
    // The bob's position in its cycle is the fractional part of this value. With a cycle of 2 s at
    // time 3.3, for example, an offset of 1.2 gives 4.5 / 2 = 2.25, a quarter of a cycle in.
    const float phase = (now + item->timeOffsetFloating) / item->durationFloatingIdle;
    EXPECT_NEAR(phase - std::floor(phase), 0.25f, 1e-4f);
    world.StepSeconds(0.4);
    EXPECT_NEAR(item->transform()->eulerAngles().z, item->angle2, 0.01f);
}

TEST_F(RoomItemTest, PressDragAndReleaseThroughTheInputDriverPlacesTheItem) {
    HPlaceHolder* place = Place({2, 3, 0});
    HRoomItemBase* item = Item({-1, -2, 0}, {place});
    // The counter is shared by the items and outlives a test, so it is set here to make the next
    // pick 151.
    HRoomItemBase::layer = 150;
    world.Step();
    std::vector<engine::Vector2> path;
    for (int i = 0; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20;
        path.push_back(Screen({-1 + 3 * t, -2 + 5 * t, 0}));
    }
    // Holds the finger still at the end for 30 more points, so the item has time to reach it
    // before the release.
    for (int i = 0; i < 30; ++i) path.push_back(path.back());
    engine::InputDriver::Current().Drag(path);
    // One frame delivers the press but not the whole path, so the drag can be checked before
    // RunInput plays the rest.
    world.Step();
    EXPECT_TRUE(item->isDragging);
    // Each pick draws the item above every other.
    EXPECT_EQ(item->sprite->sortingOrder, 151);
    world.RunInput();
    world.StepSeconds(0.3);
    EXPECT_TRUE(item->IsCorrect());
    EXPECT_EQ(events, (std::vector<std::string>{"OnFinish", "OnDoneSort", "OnEndSnap"}));
}

TEST_F(RoomItemTest, TheHeldItemStaysAboveMinYAndInsideTheVisibleWidthWhichFollowsTheCamera) {
    HRoomItemBase* item = Item({0, 0, 0}, {Place({5, 5, 0})});
    world.Step();
    engine::InputDriver& input = engine::InputDriver::Current();
    input.Press(Screen({0, 0, 0}));
    world.Step();
    // The corner lies beyond both limits, so one move tests the lower bound and the side bound
    // together.
    input.Move({1, 1});  // the bottom-left corner of the screen
    world.StepSeconds(1);
    const engine::Vector3 low = camera->ViewportToWorldPoint({0, 0, 0});
    EXPECT_NEAR(item->transform()->position().y, item->minY, 1e-3f);
    EXPECT_NEAR(item->transform()->position().x, low.x, 0.01f);
    // The finger stays where it is. The view is 7.76 wide, so its left edge goes from -3.88 to
    // -1.88 and must take the held item along.
    camera->transform()->SetPosition({2, 0, -10});
    world.StepSeconds(1);
    EXPECT_NEAR(item->transform()->position().x, low.x + 2, 0.01f);
}

// The item is on its place when the touch is cancelled, so being placed shows that a cancel runs
// the same test as a release.
TEST_F(RoomItemTest, ACancelledTouchEndsTheDragWithTheDropTest) {
    HPlaceHolder* place = Place({0, 0, 0});
    HRoomItemBase* item = Item({0, 0, 0}, {place});
    world.Step();
    engine::InputDriver& input = engine::InputDriver::Current();
    input.Press(Screen({0, 0, 0}));
    world.StepFrames(3);
    ASSERT_TRUE(item->isDragging);
    input.Cancel();
    world.StepFrames(2);
    EXPECT_FALSE(item->isDragging);
    EXPECT_TRUE(item->IsCorrect());
}

TEST_F(RoomItemTest, DuringTimeOutPressesAreIgnoredAndAReleaseThenIsPlayedOutWhenPlayGoesOn) {
    HRoomItemBase* item = Item({0, 0, 0}, {Place({0, 0.1f, 0})});
    HRoomItemBase* other = Item({3, 0, 0}, {Place({3, 3, 0})});
    world.Step();
    engine::InputDriver& input = engine::InputDriver::Current();
    input.Press(Screen({0, 0, 0}));
    world.StepFrames(2);
    ASSERT_TRUE(item->isDragging);

    Publish(GameState::TimeOut);
    EXPECT_TRUE(item->isBlocked);
    // Unlike a placed item, one blocked by the time out keeps its collider.
    EXPECT_TRUE(item->coll2d->enabled());
    input.Release();
    world.StepFrames(2);
    // The release is not acted on yet: the item still counts as dragged until the state changes
    // again.
    EXPECT_TRUE(item->isDragging);
    input.Tap(Screen({3, 0, 0}));
    world.RunInput();
    EXPECT_FALSE(other->isDragging);

    // Extra time: the finger is long up, so the item drops where it is instead of following it.
    Publish(GameState::Playing);
    // No frame is stepped after the state change, so the pending drop is settled while that event
    // is handled. The place is 0.1 away, within reach.
    EXPECT_FALSE(item->isDragging);
    EXPECT_TRUE(item->IsCorrect());
}

TEST_F(RoomItemTest, HintFliesTheItemToItsPlaceInOnePointEightSeconds) {
    HPlaceHolder* place = Place({2, 3, 0}, 9);
    HRoomItemBase* item = Item({-2, -1, 0}, {place});
    item->SetIsAppeared(true);
    HRoomItemBase::layer = 150;
    ASSERT_TRUE(item->IsCanBeUsedMoveBooster());
    item->OnBeAppliedMoveBooster();
    EXPECT_TRUE(item->IsAppiedMoveBooster());
    EXPECT_TRUE(item->isBlocked);
    // An item in flight is no longer eligible, so a second hint cannot take it again.
    EXPECT_FALSE(item->IsCanBeUsedMoveBooster());
    world.StepSeconds(0.45);
    // At 0.45 s the outline is not there yet; at 0.55 s it is, together with the raised sorting
    // order.
    EXPECT_FALSE(item->sprite->HasPropertyBlock());
    world.StepSeconds(0.1);
    EXPECT_EQ(item->sprite->sortingOrder, 151);
    EXPECT_EQ(item->sprite->propertyBlock().GetColor(item->OutLineColorID), engine::Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(item->sprite->propertyBlock().GetFloat(item->OutLineThicknessID), 5);
    world.StepSeconds(1.2);
    // 1.75 s have passed here and 1.85 s at the next check, which brackets the landing at 1.8 s.
    EXPECT_FALSE(item->IsCorrect());
    world.StepSeconds(0.1);
    EXPECT_TRUE(item->IsCorrect());
    // OnFinish comes last here, the reverse of a drop, because a flown item is counted only once
    // it has landed.
    EXPECT_EQ(events, (std::vector<std::string>{"OnDoneSort", "OnEndSnap", "OnFinish"}));
    EXPECT_EQ(item->transform()->position(), (engine::Vector3{2, 3, 0}));
    EXPECT_EQ(item->sprite->sortingOrder, 9);
    EXPECT_FLOAT_EQ(item->sprite->propertyBlock().GetFloat(item->OutLineThicknessID), 0);
}

// The conditions are switched one at a time, so each change of the answer has a single cause. An
// item already in flight is covered by the test above.
TEST_F(RoomItemTest, HintNeverTakesAnItemThatIsPlacedInItsBoxAlreadyFlownOrWaitingForItsPrerequisite) {
    HRoomItemBase* first = Item({-3, 0, 0}, {Place({-3, 3, 0})});
    HRoomItemBase* item = Item({0, 0, 0}, {Place({2, 2, 0})});
    EXPECT_FALSE(item->IsCanBeUsedMoveBooster());  // still in its box
    item->SetIsAppeared(true);
    EXPECT_TRUE(item->IsCanBeUsedMoveBooster());
    item->firstCorrectItem = first;
    EXPECT_FALSE(item->IsCanBeUsedMoveBooster());
    // The call makes its own check: on an item that still waits for its prerequisite it changes
    // nothing.
    item->OnBeAppliedMoveBooster();
    EXPECT_FALSE(item->isAppliedAutoBooster);
    first->SetIsCorrect(true);
    EXPECT_TRUE(item->IsCanBeUsedMoveBooster());
    item->SetIsCorrect(true);
    EXPECT_FALSE(item->IsCanBeUsedMoveBooster());
}

TEST_F(RoomItemTest, APushJumpsTheItemOutAndLeavesItFloatingAndFree) {
    HRoomItemBase* item = Item({0, -5, 0}, {Place({3, 3, 0})});
    item->BlockControl(true);
    // Shrunk after it was built at full size, so the last check proves that the jump brings it
    // back to sizeInit.
    item->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    item->OnPush({1.5f, 2}, 0.3f);
    world.StepSeconds(0.2);
    // The item counts as out of its box between 0.2 and 0.45 s after the push, not at the call, so
    // a hint cannot take it in mid-jump.
    EXPECT_FALSE(item->IsAppeared());
    world.StepSeconds(0.25);
    EXPECT_TRUE(item->IsAppeared());
    EXPECT_TRUE(item->isFloating);
    EXPECT_FALSE(item->isBlocked);
    EXPECT_TRUE(item->coll2d->enabled());
    EXPECT_NEAR(item->transform()->position().x, 1.5f, 1e-4f);
    EXPECT_EQ(item->transform()->localScale(), item->sizeInit);
}

}  // namespace
}  // namespace game
