/*
 * Feeds scripted touches, mouse buttons and keys to a running world and checks what game code
 * reads from Input in each frame. InputDriver takes the script, stepping the world plays it, and
 * Sampler, a component in that world, writes down one line per Update for the tests to compare.
 * Other tests query Input directly after a step. The last ones check that state does not outlive
 * the App it belongs to.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/input/InputDriver.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

// A line lists the touches as finger id and phase, then the state of mouse button 0 and the Escape
// key. A frame without input still adds an empty line, so the position in `seen` is the frame
// number. The phase names are indexed by the enum's value and must stay in its order.
struct Sampler : Behaviour {
    std::vector<std::string> seen;
    void Update() override {
        std::string line;
        for (const Touch& t : Input::touches()) {
            static const char* phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
            line += std::to_string(t.fingerId) + phases[static_cast<int>(t.phase)] + " ";
        }
        if (Input::GetMouseButtonDown(0)) line += "down ";
        if (Input::GetMouseButton(0)) line += "held ";
        if (Input::GetMouseButtonUp(0)) line += "up ";
        if (Input::GetKeyDown(KeyCode::Escape)) line += "back ";
        seen.push_back(line);
    }
};

// Members are initialised in declaration order, so the world must come first: the sampler is
// created in it and the driver is taken from it. The first step is run and forgotten, so `seen`
// starts at the test's own frames.
struct InputFixture : ::testing::Test {
    World world;
    Sampler* sampler = GameObject::Create("s")->AddComponent<Sampler>();
    InputDriver& driver = InputDriver::Current();
    InputFixture() { world.Step(); sampler->seen.clear(); }
};

// The three calls are queued together but played one per frame, hence three different lines and an
// empty fourth. In the frame of the press the button is both down and held; in the frame of the
// release it is only up.
TEST_F(InputFixture, TouchPhasesFollowTheScriptAndDriveMouseButtonZero) {
    driver.Press({100, 200});
    driver.Move({110, 200});
    driver.Release();
    world.StepFrames(4);
    EXPECT_EQ(sampler->seen, (std::vector<std::string>{"0Began down held ", "0Moved held ", "0Ended up ", ""}));
}

TEST_F(InputFixture, AHeldFingerIsStationaryAndReportsItsDelta) {
    driver.Press({100, 100});
    world.Step();
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    driver.Move({130, 90});
    world.Step();
    // From (100, 100) to (130, 90) is (30, -10). The mouse axis reports a tenth of the pixels
    // moved, so 30 becomes 3.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.f);
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 90, 0));
}

// The second finger is hidden, not lost: it shows up in the first step after the switch is turned
// on, without being pressed again.
TEST_F(InputFixture, WithMultiTouchOffOnlyTheFirstFingerExists) {
    Input::SetMultiTouchEnabled(false);
    driver.Press({1, 1}, 0);
    world.Step();
    driver.Press({2, 2}, 1);
    world.Step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Input::SetMultiTouchEnabled(true);
    world.Step();
    EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(InputFixture, BackKeyIsDownForOneFrame) {
    // PressBack steps the world itself, two frames in all, which is why no step follows here.
    world.PressBack();
    EXPECT_EQ(sampler->seen, (std::vector<std::string>{"back ", ""}));
}

TEST_F(InputFixture, MouseInputWithoutTouches) {
    driver.MouseDown({5, 6});
    driver.MouseUp();
    world.StepFrames(2);
    // No touch appears in these lines: touches drive the mouse button, but the mouse makes no
    // touches.
    EXPECT_EQ(sampler->seen, (std::vector<std::string>{"down held ", "up "}));
}

TEST_F(InputFixture, ThePointerStaysWhereTheFingerLifted) {
    world.Tap({300, 400});
    world.Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(300, 400, 0));
}

TEST_F(InputFixture, KeysOutsideTheKeyboardAreRefused) {
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Count));
    // Reading an invalid key is answered with false, while scripting one throws, so a mistake in a
    // test's script cannot pass silently.
    EXPECT_THROW(driver.KeyDown(KeyCode::Count), std::invalid_argument);
}

TEST_F(InputFixture, MultiTouchSwitchIsResetByANewApp) {
    Input::SetMultiTouchEnabled(false);
    world.Restart();
    EXPECT_TRUE(Input::multiTouchEnabled());
}

// Input keeps the running App's driver at hand; it must let go of it with the App.
TEST(InputAcrossApps, ReadsTheRunningAppsInputAndNothingWithoutAnApp) {
    {
        World world;
        // The finger is never released, so the world ends with a touch still down. Neither the gap
        // without an App nor the next App may show it.
        InputDriver::Current().Press({100, 100});
        world.Step();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_TRUE(Input::GetMouseButton(0));
    }
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::touches().empty());
    EXPECT_FALSE(Input::GetMouseButton(0));
    World next;
    next.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    InputDriver::Current().Press({5, 5});
    next.Step();
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(5, 5));
}

}  // namespace
}  // namespace engine::test
