/*
 * Checks when tweens start, move, loop and finish, by running simulated frames and reading the
 * animated values afterwards. A test makes its tweens, calls Step to advance in frames of 0.1 s,
 * then compares a position, scale or variable with what the elapsed time should give. Landing
 * values are compared exactly, while values part way through usually get a small tolerance. A
 * tween made between frames moves in the next Step, but one made inside an Update first moves a
 * frame later, which is the case OnFirstUpdate sets up.
 */
#include <functional>
#include <limits>

#include "engine/app/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/routine/Routine.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

using TweenTiming = TweenFixture;

// Runs a function in its first Update, so what it makes is made during a frame.
struct OnFirstUpdate : Behaviour {
    std::function<void()> action;
    void Update() override {
        // The exchange empties the member before the call, so the action runs once even though
        // Update comes back each frame. The function being run lives in a temporary until the call
        // returns, so it may assign a new action without destroying itself.
        if (action) std::exchange(action, nullptr)();
    }
};

TEST_F(TweenTiming, LandsExactlyOnTheEndInTheFrameItsDurationPassesAndCompletesOnce) {
    Transform* t = MakeTransform();
    // InOutBack swings outside the range between start and end on its way, and these decimals are
    // rounded in binary. The exact comparisons below therefore ask for the end value itself, not
    // for an interpolated result close to it.
    const Vector3 end{1.234567f, -7.654321f, 3.3f};
    int completes = 0;
    Tween tween =
        tween::Move(t, end, 0.5f).SetEase(Ease::InOutBack).OnComplete([&] { ++completes; });
    // Four frames make 0.4 s of the 0.5 s, so the tween must still be running; the fifth frame
    // reaches its duration.
    Step(4);
    EXPECT_NE(t->position().x, end.x);
    EXPECT_TRUE(tween.IsActive());
    Step();
    EXPECT_EQ(t->position().x, end.x);
    EXPECT_EQ(t->position().y, end.y);
    EXPECT_EQ(t->position().z, end.z);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
    // Further frames must not report completion again.
    Step(3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTiming, MadeDuringAFrameItShowsItsStartThenEndsWithARoutineWaitOfTheSameLength) {
    Transform* t = MakeTransform();
    bool routineDone = false;
    Tween tween;
    auto* host = t->gameObject()->AddComponent<OnFirstUpdate>();
    host->action = [&] {
        tween = tween::MoveX(t, 3.0f, 0.3f).SetEase(Ease::Linear);
        // The lambda captures nothing and takes the flag as a parameter. A coroutine keeps its
        // parameters in its own frame, while captures would die with this temporary closure before
        // the wait is over.
        host->StartCoroutine([](bool& done) -> Routine {
            co_await Seconds(0.3f);
            done = true;
        }(routineDone));
    };
    Step();  // made in this frame's Update: it shows its start and has not moved
    ASSERT_TRUE(tween.IsActive());
    EXPECT_EQ(t->position().x, 0.0f);
    // One frame after the start, 0.1 of 0.3 s has passed, so x is a third of 3. Two more frames
    // finish the tween and the wait together.
    Step();
    EXPECT_NEAR(t->position().x, 1.0f, 1e-5f);
    Step(2);
    EXPECT_EQ(t->position().x, 3.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(routineDone);
}

TEST_F(TweenTiming, ATweenOfOneFramesTimeEndsInTheNextFrame) {
    Transform* t = MakeTransform();
    auto* host = t->gameObject()->AddComponent<OnFirstUpdate>();
    // The duration is the current frame's own length, read during Update. The tween must neither
    // finish in the frame that makes it nor need a second frame because of rounding.
    host->action = [&] { tween::MoveY(t, 2.0f, Time::deltaTime()); };
    Step();
    EXPECT_EQ(t->position().y, 0.0f);
    Step();
    EXPECT_EQ(t->position().y, 2.0f);
}

TEST_F(TweenTiming, ZeroNegativeAndNaNDurationsLandAtTheFirstUpdate) {
    for (float seconds : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Transform* t = MakeTransform();
        int completes = 0;
        // The same odd value is used as delay and as duration, so neither may hold the tween back.
        // NaN compares false with everything, so a plain "elapsed >= duration" test would not end
        // such a tween.
        tween::Scale(t, 2.0f, seconds).SetDelay(seconds).OnComplete([&] { ++completes; });
        Step();
        EXPECT_EQ(t->localScale(), Vector3(2, 2, 2)) << seconds;
        EXPECT_EQ(completes, 1) << seconds;
    }
}

TEST_F(TweenTiming, YoyoOfTwoLoopsEndsExactlyAtTheStart) {
    Transform* t = MakeTransform("item", {0.3f, 0, 0});
    int steps = 0;
    Tween tween =
        tween::MoveX(t, 1.7f, 0.2f).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    // Two frames are one loop of 0.2 s, so the far end shows exactly. The third frame is somewhere
    // on the way back, checked as a range because the default ease is not linear. The fourth ends
    // the second loop, which also counts as a step.
    Step(2);
    EXPECT_EQ(t->position().x, 1.7f);
    EXPECT_EQ(steps, 1);
    Step();
    EXPECT_GT(t->position().x, 0.3f);
    EXPECT_LT(t->position().x, 1.7f);
    Step();
    EXPECT_EQ(t->position().x, 0.3f);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTiming, RestartAndIncrementalLoops) {
    Transform* restart = MakeTransform("restart");
    Transform* incremental = MakeTransform("incremental");
    tween::MoveX(restart, 1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(3);
    tween::MoveX(incremental, 1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    Step(3);  // 0.3 s: half way through the second loop
    // Restart begins again from 0, so half a loop gives 0.5. Incremental adds the distance of the
    // finished loop, giving 1 + 0.5.
    EXPECT_NEAR(restart->position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(incremental->position().x, 1.5f, 1e-5f);
    // At 0.6 s all three loops are done: restart rests at its end value, incremental at 3 x 1.
    Step(3);
    EXPECT_EQ(restart->position().x, 1.0f);
    EXPECT_EQ(incremental->position().x, 3.0f);
}

TEST_F(TweenTiming, OneLoopShowsTheShareOfItsTimeUpToItsLastFrame) {
    // The same value as the first of two loops, at every time short of the loop's end.
    Transform* once = MakeTransform("once");
    Transform* twice = MakeTransform("twice");
    tween::MoveX(once, 1.0f, 1.0f).SetEase(Ease::Linear);
    tween::MoveX(twice, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2);
    double elapsed = 0;
    // The steps add up to 0.9, 0.95, 0.99, 0.999 and 0.9999 s, creeping up to the 1 s end without
    // reaching it. An early snap to the end value would show as a jump away from the elapsed time.
    for (const double step : {0.3, 0.3, 0.3, 0.05, 0.04, 0.009, 0.0009}) {
        world.Step(step);
        elapsed += step;
        EXPECT_NEAR(once->position().x, elapsed, 1e-6) << elapsed;
        EXPECT_EQ(once->position().x, twice->position().x) << elapsed;
    }
}

TEST_F(TweenTiming, EndlessLoopsKeepGoing) {
    Transform* t = MakeTransform();
    int steps = 0;
    Tween tween =
        tween::MoveX(t, 1.0f, 0.2f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    // 4.1 s is twenty and a half loops of 0.2 s. Stopping in mid-loop keeps the count of 20 clear
    // of rounding at a loop's edge.
    Step(41);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(steps, 20);
    // The plain call includes the loops, so an endless tween lasts forever; passing false gives
    // the length of one loop.
    EXPECT_EQ(tween.Duration(), std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(tween.Duration(false), 0.2f);
}

TEST_F(TweenTiming, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    Transform* scaled = MakeTransform("scaled");
    Transform* unscaled = MakeTransform("unscaled");
    tween::MoveX(scaled, 1.0f, 0.5f);
    tween::MoveX(unscaled, 1.0f, 0.5f).SetUpdate(true);
    // With time scale 0 the frames still take real time: ten of them give the unscaled tween 1 s,
    // twice what it needs, and the scaled one nothing.
    Time::SetTimeScale(0);
    Step(10);
    EXPECT_EQ(scaled->position().x, 0.0f);
    EXPECT_EQ(unscaled->position().x, 1.0f);
    Time::SetTimeScale(1);
    Step(5);
    EXPECT_EQ(scaled->position().x, 1.0f);
}

TEST_F(TweenTiming, DelayReadsTheStartValueWhenItEnds) {
    Transform* t = MakeTransform();
    int starts = 0;
    // The delay ends in the second frame. The start value is read there as 4, after the move, so
    // half of the remaining 0.2 s shows 4 + (10 - 4) / 2 = 7. Reading it at creation would give 5.
    tween::MoveX(t, 10.0f, 0.2f).SetDelay(0.2f).SetEase(Ease::Linear).OnStart([&] { ++starts; });
    Step();
    t->SetPosition({4, 0, 0});  // moved while the tween waits
    EXPECT_EQ(starts, 0);
    Step();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(t->position().x, 4.0f);
    Step();
    EXPECT_NEAR(t->position().x, 7.0f, 1e-4f);
    Step();
    EXPECT_EQ(t->position().x, 10.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTiming, RelativeAndFrom) {
    Transform* relative = MakeTransform("relative", {3, 1, 0});
    Transform* from = MakeTransform("from");
    // A relative end is added to the start value: 3 + 2 = 5.
    tween::MoveX(relative, 2.0f, 0.2f).SetRelative();
    tween::Scale(from, Vector3(1, 2, 3), 0.2f)
        .From(Vector3(0.5f, 0.5f, 0.5f))
        .SetEase(Ease::Linear);
    Step();
    // Half way from 0.5 to 1 is 0.75 on x, and from 0.5 to 3 is 1.75 on z; the scale the object
    // had before plays no part.
    EXPECT_NEAR(from->localScale().x, 0.75f, 1e-5f);
    EXPECT_NEAR(from->localScale().z, 1.75f, 1e-5f);
    Step();
    EXPECT_EQ(relative->position(), Vector3(5, 1, 0));
    EXPECT_EQ(from->localScale().z, 3.0f);
}

TEST_F(TweenTiming, FromThatDoesNotMatchTheValueThrows) {
    Transform* t = MakeTransform();
    // MoveX animates a single float and Move a Vector3, so From has to be given the same type as
    // the tween animates.
    EXPECT_THROW(tween::MoveX(t, 1.0f, 1.0f).From(Vector3(1, 1, 1)), std::logic_error);
    EXPECT_THROW(tween::Move(t, Vector3(1, 1, 1), 1.0f).From(2.0f), std::logic_error);
    EXPECT_NO_THROW(tween::MoveX(t, 1.0f, 1.0f).From(2.0f));
}

TEST_F(TweenTiming, DefaultEaseIsOutQuadSettableAndResetByANewApp) {
    float outQuad = 0, linear = 0;
    auto make = [](float& value) {
        // Capturing a reference parameter by reference binds to the caller's variable, so both
        // closures stay valid after this lambda returns.
        return tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f,
                                1.0f);
    };
    EXPECT_EQ(TweenSettings::defaultEase, Ease::OutQuad);
    make(outQuad);
    // The first tween already exists but has not run yet. It keeps OutQuad, which shows that the
    // default is taken when a tween is made: at half time it gives 1 - 0.5 * 0.5 = 0.75, against
    // 0.5 for linear.
    TweenSettings::defaultEase = Ease::Linear;
    make(linear);
    Step(5);
    EXPECT_NEAR(outQuad, 0.75f, 1e-5f);
    EXPECT_NEAR(linear, 0.5f, 1e-5f);

    // The default is a static shared by the whole program, so a new app has to put it back or one
    // test's choice would reach the next.
    world.Restart();
    EXPECT_EQ(TweenSettings::defaultEase, Ease::OutQuad);
}

TEST_F(TweenTiming, ACurveEasesByItsValue) {
    Transform* t = MakeTransform();
    tween::MoveX(t, 10.0f, 1.0f)
        .SetEase(AnimationCurve({Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1, 1)}));
    // At half time the curve has already risen to 1, so x is at 10 with half the duration left; a
    // linear ease would show 5.
    world.StepFrames(5, 0.1);
    EXPECT_NEAR(t->position().x, 10.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
