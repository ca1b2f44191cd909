#include <gtest/gtest.h>

#include "engine/tween/TweenControl.h"
#include "tests/frameworks/home/HomeRoomParts.h"

namespace game {
namespace {

using testing::BoxRoom;

struct TutorialRoom : BoxRoom {
    TutorialRoom() : BoxRoom(3) {
        LevelManager::ins->isLevelTutorial = true;
        tutorial->SetUptutorial(true);
        Ready();
    }
    [[nodiscard]] bool AtStep(int n, const char* name) const { return tutorial->stepTutorial == n && tutorial->isCheckItemWithStep(name); }
};

TEST(HomeTutorial, StepsAreGatedByTheStepObjectsNameAndTheEndClearsTheTutorialFlag) {
    TutorialRoom room;
    EXPECT_TRUE(room.background->activeSelf());
    EXPECT_TRUE(room.AtStep(1, "Box"));
    for (const char* other : {"Item1", "box", "Box ", ""}) EXPECT_FALSE(room.tutorial->isCheckItemWithStep(other)) << other;

    // A drag step's object placed at the tap step changes nothing.
    room.tutorial->ItemTrueSlot(room.items[0]->gameObject());
    EXPECT_EQ(room.tutorial->stepTutorial, 1);
    room.box->BeginDrag({});
    room.Step(0.6);  // the release after the opening ends the tap step
    EXPECT_TRUE(room.AtStep(2, "Item1"));
    // At a drag step the box does not answer.
    room.box->BeginDrag({});
    room.Step(0.5);
    EXPECT_EQ(room.Released(), 1);
    room.tutorial->ItemTrueSlot(room.items[1]->gameObject());
    EXPECT_EQ(room.tutorial->stepTutorial, 2);
    room.tutorial->ItemTrueSlot(room.items[0]->gameObject());
    EXPECT_TRUE(room.AtStep(3, "Box"));
    EXPECT_FALSE(room.targets[0]->activeSelf());
    room.box->BeginDrag({});
    room.Step(0.4);
    EXPECT_TRUE(room.AtStep(4, "Item2"));
    room.tutorial->ItemTrueSlot(room.items[1]->gameObject());
    EXPECT_EQ(room.tutorial->stepTutorial, TutorialControll::kStepOver);
    for (const char* name : {"Box", "Item1", "Item2", "Item3"}) EXPECT_FALSE(room.tutorial->isCheckItemWithStep(name));
    EXPECT_FALSE(LevelManager::ins->isLevelTutorial);
    room.shelf.Frame();
    EXPECT_FALSE(TutorialControll::instance) << "removed at the end of the frame";
    // The box now answers every tap.
    room.box->BeginDrag({});
    room.Step(0.4);
    EXPECT_EQ(room.Released(), 3);
}

TEST(HomeTutorial, TheHandPointsUnderTheBoxThenFromUnderTheObjectTowardItsTarget) {
    TutorialRoom room;
    room.Step(0.45);
    ASSERT_TRUE(room.hand->activeSelf());
    const engine::Vector3 box = room.box->transform()->position();
    EXPECT_NEAR(room.hand->transform()->position().y, box.y - 1, 0.1f + 1e-3f);
    EXPECT_FLOAT_EQ(room.hand->transform()->position().x, box.x);

    room.box->BeginDrag({});
    room.Step(0.5);  // the opening; step 2 begins and the hand hides
    EXPECT_FALSE(room.hand->activeSelf());
    room.Step(0.3);  // the object is out
    room.items[0]->transform()->SetPosition({1, -2, 0});  // where it landed
    engine::tween::KillTweensOf(room.items[0]->transform());
    room.Step(0.63);  // 0.6 s, the fade's 0.3 s: the hand is put under the object
    EXPECT_EQ(room.hand->transform()->position(), engine::Vector3(1, -3.5f, -0.1f));
    EXPECT_FALSE(room.hand->activeSelf());
    room.Step(0.1);
    ASSERT_TRUE(room.hand->activeSelf());
    room.Step(0.2);
    EXPECT_TRUE(room.targets[0]->activeSelf());
    room.Step(0.7);  // one second of the hand's way: at 0.5 below the target, then again
    const engine::Vector3 aim = room.targets[0]->transform()->position();
    const engine::Vector3 late = room.hand->transform()->position();
    EXPECT_LT(late.y, aim.y - 0.5f + 0.2f);

    // Picking the step's object hides the hand; a failed drop shows it again under the object.
    room.tutorial->BeginDrag(room.items[0]->gameObject());
    EXPECT_FALSE(room.hand->activeSelf());
    room.items[0]->transform()->SetPosition({-1, 1, 0});
    room.tutorial->Dropping(room.items[0]->gameObject());
    EXPECT_TRUE(room.hand->activeSelf());
    EXPECT_EQ(room.hand->transform()->position(), engine::Vector3(-1, -0.5f, -0.1f));
}

TEST(HomeTutorial, WithoutItsSetUpTheTutorialNeverStartsWhileTheFirstBoxStillWakes) {
    BoxRoom room(2);
    room.Ready();
    EXPECT_EQ(room.tutorial->stepTutorial, 1);
    room.Step(1);
    EXPECT_FALSE(room.hand->activeSelf());
    EXPECT_FALSE(room.background->activeSelf());
    EXPECT_TRUE(room.box->isBoxCanUnpack);
}

}  // namespace
}  // namespace game
