/*
 * Checks how mouse and key events become touches. MouseFingers queues the events, Feed passes on
 * what one frame can take, and the world's step applies it, after which the tests read Input. The
 * left button is one finger, the wheel pinches two fingers and a right drag turns two. A press and
 * its release need separate frames, so tests keep running frames after the last event until the
 * fingers are idle.
 */
#include "desktop/MouseFingers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/testing/World.h"

namespace desktop {
namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

class MouseFingersTest : public ::testing::Test {
protected:
    // One frame: the fingers hand over what waits, then the frame applies it.
    std::vector<engine::Touch> Frame() {
        fingers.Feed(engine::InputDriver::Current());
        world.Step();
        return Input::touches();
    }
    // The phases of the touches this frame, finger 0 first.
    static std::vector<TouchPhase> Phases(const std::vector<engine::Touch>& touches) {
        std::vector<TouchPhase> phases;
        for (const engine::Touch& t : touches) phases.push_back(t.phase);
        return phases;
    }
    // Returns -1 unless there are exactly two touches, so a missing finger cannot pass for an
    // expected distance.
    static float Spread(const std::vector<engine::Touch>& touches) {
        return touches.size() == 2 ? Vector2::Distance(touches[0].position, touches[1].position) : -1;
    }

    engine::testing::World world;
    MouseFingers fingers{1080, 1920};
};

// The release waits for the second frame; applied together with the press, it would leave no frame
// in which the finger is down.
TEST_F(MouseFingersTest, AClickWithinOneFrameIsATapOnTwoFrames) {
    fingers.LeftDown({300, 400});
    fingers.LeftUp({300, 400});
    std::vector<engine::Touch> touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches[0].position, Vector2(300, 400));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[0].position, Vector2(300, 400));
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(fingers.Idle());
}

TEST_F(MouseFingersTest, MovesWaitingForTheSameFrameMergeSoTheFingerNeverLags) {
    fingers.LeftDown({100, 100});
    fingers.MoveTo({110, 100});
    fingers.MoveTo({120, 100});
    // The press takes this frame alone and the two moves stay queued. The move to 130 then joins
    // them, and the next frame shows one step straight to 130.
    EXPECT_EQ(Frame()[0].phase, TouchPhase::Began);
    fingers.MoveTo({130, 100});
    std::vector<engine::Touch> touches = Frame();
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[0].position, Vector2(130, 100));
    // From now on each frame shows where the pointer is in that frame.
    for (float x = 140; x <= 200; x += 10) {
        fingers.MoveTo({x, 100});
        touches = Frame();
        EXPECT_EQ(touches[0].position, Vector2(x, 100));
    }
    EXPECT_EQ(Frame()[0].phase, TouchPhase::Stationary);
    // A release away from the last position takes two frames: the finger first moves there, then
    // ends.
    fingers.LeftUp({250, 120});
    touches = Frame();
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[0].position, Vector2(250, 120));
    EXPECT_EQ(Frame()[0].phase, TouchPhase::Ended);
}

TEST_F(MouseFingersTest, TwoQuickClicksStayTwoTaps) {
    fingers.LeftDown({10, 10});
    fingers.LeftUp({10, 10});
    fingers.LeftDown({20, 20});
    fingers.LeftUp({20, 20});
    std::vector<TouchPhase> phases;
    // Four events need four frames with one phase each. Merging the clicks would lose the second
    // Began.
    for (int i = 0; i < 4; ++i) {
        const std::vector<TouchPhase> frame = Phases(Frame());
        phases.insert(phases.end(), frame.begin(), frame.end());
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                               TouchPhase::Ended}));
    EXPECT_EQ(Input::touches().at(0).position, Vector2(20, 20));
}

TEST_F(MouseFingersTest, TheWheelPinchesTwoFingersAboutThePointerAndLiftsThemWhenItStops) {
    fingers.Wheel(1, {540, 960});
    std::vector<engine::Touch> touches;
    for (int i = 0; i < 4; ++i) touches = Frame();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].fingerId, 0);
    EXPECT_EQ(touches[1].fingerId, 1);
    // Each finger sits kPinchSpread from the centre, so they are twice that apart, and one notch
    // multiplies the distance by kPinchPerNotch.
    EXPECT_NEAR(Spread(touches), 2 * MouseFingers::kPinchSpread * MouseFingers::kPinchPerNotch, 1e-3);
    EXPECT_EQ((touches[0].position + touches[1].position) / 2, Vector2(540, 960));
    // Away from the user spreads them (zooms in); towards closes them.
    fingers.Wheel(-2, {0, 0});
    // One notch out and two back leave one notch in, hence the division. The pointer position
    // given with the second turn is ignored: the centre stays where the pinch began.
    for (int i = 0; i < 2; ++i) touches = Frame();
    EXPECT_NEAR(Spread(touches), 2 * MouseFingers::kPinchSpread / MouseFingers::kPinchPerNotch, 1e-3);
    EXPECT_EQ((touches[0].position + touches[1].position) / 2, Vector2(540, 960));
    EXPECT_FALSE(fingers.Idle());

    int frames = 0;
    // With no further wheel events the fingers stay down for at least kPinchHoldFrames and then
    // lift. They must end normally, as a cancelled touch would not count as a finished gesture
    // here.
    while (!Input::touches().empty() && frames < 40) {
        touches = Frame();
        ++frames;
        for (const engine::Touch& t : touches) EXPECT_NE(t.phase, TouchPhase::Canceled);
    }
    EXPECT_TRUE(Input::touches().empty());
    EXPECT_GE(frames, MouseFingers::kPinchHoldFrames);
    EXPECT_TRUE(fingers.Idle());
}

TEST_F(MouseFingersTest, ARightDragTurnsTwoFingersAboutWhereItBegan) {
    fingers.RightDown({540, 960});
    std::vector<engine::Touch> touches;
    for (int i = 0; i < 2; ++i) touches = Frame();
    ASSERT_EQ(touches.size(), 2u);
    // The fingers start level, with finger 1 on the right.
    EXPECT_EQ(touches[1].position - touches[0].position, Vector2(2 * MouseFingers::kTurnSpread, 0));
    // Half the screen's width to the right: a quarter turn.
    fingers.MoveTo({1080, 700});
    for (int i = 0; i < 2; ++i) touches = Frame();
    const Vector2 across = touches[1].position - touches[0].position;
    EXPECT_NEAR(across.x, 0, 1e-3);
    EXPECT_NEAR(across.y, 2 * MouseFingers::kTurnSpread, 1e-3);
    EXPECT_EQ((touches[0].position + touches[1].position) / 2, Vector2(540, 960));
    fingers.RightUp();
    // The fingers lift one per frame, finger 0 first, so finger 1 is still resting in this frame.
    EXPECT_EQ(Phases(Frame()), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Stationary}));
    EXPECT_EQ(Phases(Frame()), (std::vector<TouchPhase>{TouchPhase::Ended}));
    EXPECT_EQ(Input::touches().at(0).fingerId, 1);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(MouseFingersTest, OneGestureAtATime) {
    fingers.LeftDown({100, 100});
    // While the left finger is down, the right button and the wheel are ignored, and so is the
    // right button's release. Each of the five frames therefore shows one touch.
    fingers.RightDown({500, 500});
    fingers.Wheel(3, {500, 500});
    fingers.RightUp();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Frame().size(), 1u);
    fingers.LeftUp({100, 100});
    // A release without its press (it went down on a bar) lifts nothing.
    fingers.LeftUp({100, 100});
    EXPECT_EQ(Frame().at(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(fingers.Idle());
}

TEST_F(MouseFingersTest, LosingThePointerTakesTheFingersAway) {
    fingers.RightDown({540, 960});
    fingers.CancelAll();
    // A second cancel adds nothing to the queue.
    fingers.CancelAll();
    // The two presses queued before the cancel are still delivered, one finger per frame, and only
    // then are the fingers cancelled, again one per frame.
    Frame();
    Frame();
    EXPECT_EQ(Phases(Frame()), (std::vector<TouchPhase>{TouchPhase::Canceled, TouchPhase::Stationary}));
    EXPECT_EQ(Phases(Frame()), (std::vector<TouchPhase>{TouchPhase::Canceled}));
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(fingers.Idle());
}

TEST_F(MouseFingersTest, FingersStayOnTheScreen) {
    // Each axis is clamped by itself: -50 becomes 0 and 3000 becomes 1920, the top edge.
    fingers.LeftDown({-50, 3000});
    EXPECT_EQ(Frame().at(0).position, Vector2(0, 1920));
    fingers.MoveTo({2000, -10});
    EXPECT_EQ(Frame().at(0).position, Vector2(1080, 0));
}

TEST_F(MouseFingersTest, EscapeIsTheBackKeyOncePerPress) {
    fingers.BackDown();
    // A repeated press without a release in between counts once. The release is held back a frame,
    // so the key is seen going down and then up.
    fingers.BackDown();
    fingers.BackUp();
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKey(engine::KeyCode::Escape));
    EXPECT_FALSE(Input::anyKeyDown());
}

}  // namespace
}  // namespace desktop
