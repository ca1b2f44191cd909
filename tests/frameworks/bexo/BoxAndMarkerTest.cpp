/*
 * Plays a small Bexo room through simulated taps and time to check its box, its compass marker and
 * a sorter of child objects. The box tests follow a tap from the collider through an animation,
 * whose event pushes out one object, to the room's hint counts. Their waits are chosen around the
 * event times and lengths in the test box's animation data, so changing those means changing the
 * waits. The marker tests call the compass directly, and the sorting test needs only a plain
 * world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Random.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/TrackEntry.h"
#include "frameworks/bexo/BexoSortByName.h"
#include "tests/frameworks/bexo/BexoLevel.h"

namespace game {
namespace {

using testing::BexoLevel;

// Gives the name of the animation playing on track 0, or an empty string when the track has none.
std::string Track0(BexoRoomSpineBox& box) {
    const auto* entry = box.skeBoxAnim->AnimationState()->GetCurrent(0);
    return entry ? entry->animation().name : std::string();
}

int Appeared(BexoLevel& w) {
    int count = 0;
    for (const auto& item : w.bexo().items) count += item->IsAppeared() ? 1 : 0;
    return count;
}

TEST(BexoRoomSpineBox, TheFirstTapOpensTheBoxAndEachLaterTapPushesOneObjectUntilTheEmptyBoxLeaves) {
    BexoLevel w({.itemCount = 3, .withBox = true});
    w.StartPlaying();
    auto& box = static_cast<BexoRoomSpineBox&>(*w.bexo().boxes[0]);
    int left = 0;
    box.OnEndPushAllItem.Add([&] { ++left; });
    const engine::Vector2 onBox = BexoLevel::Screen(testing::kTestBoxAt);
    w.world.Tap(onBox);
    EXPECT_TRUE(box.isOpen);
    EXPECT_EQ(Track0(box), "open");
    EXPECT_FALSE(box.coll2d->enabled());
    // The open animation fires its push event at 0.3 s, so 0.35 s is just enough for one object to
    // appear.
    w.world.StepSeconds(0.35);
    EXPECT_EQ(Appeared(w), 1);
    // Pushed into the view, tilted: x within the view less 1 unit a side, y from the start
    // point's local y plus 3 up to half the size above the camera.
    BexoRoomItemBase& first = w.item(0);
    w.world.StepSeconds(0.4);
    const engine::Vector3 at = first.TF()->position();
    const float halfWidth = w.cam().OrthorSize() * w.cam().Aspect();
    EXPECT_GE(at.x, -halfWidth + 1 - 0.1f);
    EXPECT_LE(at.x, halfWidth - 1 + 0.1f);
    // With the start point at local y -5 and an orthographic size of 9.6, y must lie between -2
    // and 4.8. The extra 0.1 is tolerance.
    EXPECT_GE(at.y, -5 + 3 - 0.1f);
    EXPECT_LE(at.y, w.cam().OrthorSize() * 0.5f + 0.1f);
    EXPECT_FLOAT_EQ(at.z, 0);
    // Angles are read as 0 to 360, so a tilt of 10 degrees reads as 10 and one of -10 as 350. Both
    // are 170 away from 180, so one check accepts either direction.
    EXPECT_NEAR(std::abs(first.TF()->eulerAngles().z - 180), 170, 1e-3f);
    EXPECT_TRUE(first.isFloating);
    EXPECT_FALSE(first.isBlock);
    // Each pushed object that can be hinted at once counts for the Hint.
    EXPECT_EQ(w.bexo().dictItemsFailed[ItemSize::Small], 1);

    // A tap during the opening second is not taken.
    w.world.Tap(onBox);
    w.world.StepSeconds(0.4);
    EXPECT_EQ(Appeared(w), 1);
    w.world.Tap(onBox);
    EXPECT_EQ(Track0(box), "click");
    // The click animation pushes at 0.1 s and lasts 0.3 s, so this wait covers both and the box
    // can take the next tap.
    w.world.StepSeconds(0.4);
    EXPECT_EQ(Appeared(w), 2);
    EXPECT_FALSE(box.isBlock);
    w.world.Tap(onBox);
    w.world.StepSeconds(0.2);
    EXPECT_EQ(Appeared(w), 3);
    // The last object is out, so the box blocks itself and further taps have no effect.
    EXPECT_TRUE(box.isBlock);
    EXPECT_EQ(w.bexo().dictItemsFailed[ItemSize::Small], 3);
    // 0.5 s, then the end animation (0.4 s), then the box hides.
    w.world.StepSeconds(0.45);
    EXPECT_EQ(Track0(box), "end");
    EXPECT_TRUE(box.gameObject()->activeSelf());
    // About 0.65 s have passed since the last tap and its push came at 0.1 s, so the end animation
    // began near 0.6 s and finishes near 1.0 s. This step passes that point, and the leaving
    // callback has run once.
    w.world.StepSeconds(0.5);
    EXPECT_FALSE(box.gameObject()->activeSelf());
    EXPECT_EQ(left, 1);
}

TEST(BexoRoomSpineBox, AnObjectPushedWhileNoneOfItsHoldersIsReadyIsNotCountedForHint) {
    BexoLevel w({.itemCount = 2, .withBox = true});
    w.StartPlaying();
    // Must be set before the tap, because readiness is looked at when the object is pushed. The
    // object still appears, but it is listed as stuck under id 1, the id of item 0.
    w.holder(0).isReady = false;
    w.world.Tap(BexoLevel::Screen(testing::kTestBoxAt));
    w.world.StepSeconds(1.2);
    ASSERT_TRUE(w.item(0).IsAppeared());
    EXPECT_EQ(w.bexo().dictItemsFailed[ItemSize::Small], 0);
    EXPECT_EQ(w.bexo().GetAllItemsStuck(), std::vector<int32_t>{1});
}

TEST(BexoRoomSpineBox, ATapOnABlockedBoxOrWhileTheRoomTakesNoTouchesIsIgnored) {
    BexoLevel w({.itemCount = 2, .withBox = true});
    w.StartRoom();
    auto& box = static_cast<BexoRoomSpineBox&>(*w.bexo().boxes[0]);
    // The block is set before the first touch starts play, so the tap below meets a room that
    // accepts touches and only the block can stop it. It is lifted before the pause, so that the
    // second refusal comes from the room alone.
    box.BlockControl(true);
    w.Touch();
    w.world.Tap(BexoLevel::Screen(testing::kTestBoxAt));
    EXPECT_FALSE(box.isOpen);
    box.BlockControl(false);
    w.bexo().CallPause();
    w.world.Tap(BexoLevel::Screen(testing::kTestBoxAt));
    EXPECT_FALSE(box.isOpen);
    // A refused tap must not leave the camera held by the box.
    EXPECT_FALSE(w.cam().IsHeldByBox());
}

TEST(BexoRoomCompass, TheMarkerStandsAtRadius0Point3FromTheNearestHolderSettlesAndTurns) {
    BexoLevel w({.itemCount = 2});
    w.StartPlaying();
    BexoRoomCompass& marker = *w.bexo().compass;
    // An unready holder still counts for the marker.
    w.holder(1).isReady = false;
    // Fixes the next random draw, so it has to come before OnAppear. An angle of 90 degrees puts
    // the whole 0.3 radius on y: holder 1 stands at (-1, 2), so the marker lands at (-1, 2.3).
    engine::Random::Script({90});
    marker.OnAppear(&w.item(1));
    const engine::Vector3 at = marker.TF()->position();
    const engine::Vector3 holder = w.holder(1).TF()->position();
    EXPECT_NEAR(at.x, holder.x, 1e-4f);
    EXPECT_NEAR(at.y, holder.y + 0.3f, 1e-4f);
    EXPECT_TRUE(marker.gameObject()->activeSelf());
    EXPECT_NEAR(marker.TF()->localScale().x, 1.2f, 1e-4f);
    w.world.StepSeconds(0.5);
    EXPECT_NEAR(marker.TF()->localScale().x, 0.7f, 1e-3f);
    const float before = marker.TF()->localEulerAngles().z;
    w.world.StepSeconds(1);
    // The marker turns clockwise, so z falls and may pass 0. Adding 360 before the remainder
    // handles that: from 10 to 340 gives 10 - 340 + 360 = 30.
    const float turned = std::fmod(before - marker.TF()->localEulerAngles().z + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 30, 0.5f);
    marker.OnDisAppear();
    EXPECT_FALSE(marker.gameObject()->activeSelf());
}

TEST(BexoRoomCompass, AMarkerShownWithoutATargetOrWithoutAScaleForItsSizeSaysSoAndKeepsItsScale) {
    BexoLevel w({.itemCount = 1});
    w.allowedErrors.push_back("Item Target null");
    w.allowedErrors.push_back("Config scale is null");
    w.StartPlaying();
    BexoRoomCompass& marker = *w.bexo().compass;
    marker.TF()->SetLocalScale({2, 2, 2});
    // Activating the object directly skips OnAppear, so the marker has no target when it is
    // enabled.
    marker.gameObject()->SetActive(true);
    EXPECT_EQ(w.log.Count("Item Target null"), 1u);
    marker.OnDisAppear();
    // The room configures scales for Small and Medium only, so Big finds no entry. The marker logs
    // this and keeps the scale of 2 set above, even after the time in which it would have settled.
    w.item(0).itemData.size = ItemSize::Big;
    marker.OnAppear(&w.item(0));
    EXPECT_EQ(w.log.Count("Config scale is null"), 1u);
    w.world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(marker.TF()->localScale().x, 2);
}

TEST(BexoSortByName, ActiveChildrenAreOrderedByNameAndTiesKeepTheirOrder) {
    engine::testing::World world;
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    std::vector<engine::GameObject*> children;
    for (const char* name : {"c", "a", "hidden", "b", "a"}) children.push_back(engine::GameObject::Create(name, parent->transform()));
    children[2]->SetActive(false);
    parent->AddComponent<BexoSortByName>()->SortChildrenByName();
    // Objects are compared rather than names, because only that tells the two children called "a"
    // apart: index 1 was created before index 4 and must stay ahead of it. The inactive child is
    // expected last.
    const std::vector<engine::GameObject*> expected{children[1], children[4], children[3], children[0], children[2]};
    for (int i = 0; i < parent->transform()->childCount(); ++i)
        EXPECT_EQ(parent->transform()->GetChild(i)->gameObject(), expected[static_cast<size_t>(i)]) << i;
}

}  // namespace
}  // namespace game
