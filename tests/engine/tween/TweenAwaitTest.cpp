/*
 * Awaits tweens from routines and tasks and checks when the waiter resumes and with which result.
 * The two small coroutines turn a co_await into something a test can inspect: true stands for a
 * completed tween, false for one that was killed or lost its target. A tween that ends during a
 * frame lets its waiter go on in a later frame, while an ended handle doesn't suspend it at all.
 */
#include <optional>
#include <vector>

#include "engine/app/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/task/Task.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

using TweenAwait = TweenFixture;

struct Host : Behaviour {};

// Writes through references, so the variables must outlive the routine. The optional separates
// "not resumed yet" from a resumed wait that returned false.
Routine AwaitIn(Tween tween, std::optional<bool>& outcome, int& frame) {
    outcome = co_await tween;
    frame = Time::frameCount();
}

Task<bool> AwaitInTask(Tween tween) {
    co_return co_await tween;
}

TEST_F(TweenAwait, ARoutineResumesAfterCompletionAndSeesCompleted) {
    Transform* t = MakeTransform();
    auto* host = t->gameObject()->AddComponent<Host>();
    std::optional<bool> outcome;
    int frame = 0;
    host->StartCoroutine(AwaitIn(tween::MoveX(t, 1.0f, 0.3f), outcome, frame));
    Step(3);
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_FALSE(
        outcome.has_value());  // the tween ended in this frame's update, after the routines
    Step();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(*outcome);
    // The 0.3 s move ends in frame 3, and the routine goes on in frame 4.
    EXPECT_EQ(frame, 4);
}

TEST_F(TweenAwait, ARoutineSeesAKilledTween) {
    Transform* t = MakeTransform();
    auto* host = t->gameObject()->AddComponent<Host>();
    std::optional<bool> outcome;
    int frame = 0;
    Tween tween = tween::MoveX(t, 1.0f, 1.0f);
    host->StartCoroutine(AwaitIn(tween, outcome, frame));
    Step();
    tween::KillTweensOf(t);
    Step();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_FALSE(*outcome);
}

TEST_F(TweenAwait, ATaskSeesATweenWhoseTargetWasDestroyed) {
    Transform* t = MakeTransform();
    Task<bool> task = AwaitInTask(tween::ScaleX(t, 2.0f, 1.0f));
    Step();
    Object::Destroy(t->gameObject());
    // Destroy takes effect at the end of a frame, so the tween notices a frame later and the task
    // needs time to resume after that.
    Step(3);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
}

TEST_F(TweenAwait, ATaskSeesACompletedSequence) {
    Transform* t = MakeTransform();
    Task<bool> task =
        AwaitInTask(tween::NewSequence().Append(tween::MoveX(t, 1.0f, 0.2f)).AppendInterval(0.1f));
    // The trailing interval counts: the sequence ends at 0.2 + 0.1 = 0.3 s and the task resumes
    // one frame later.
    Step(3);
    EXPECT_FALSE(task.IsCompleted());
    Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
}

TEST_F(TweenAwait, AHandleThatHasAlreadyEndedResumesAtOnceWithItsOutcome) {
    Transform* t = MakeTransform();
    Tween completed = tween::MoveX(t, 1.0f, 0.1f);
    Tween killed = tween::MoveY(t, 1.0f, 1.0f);
    killed.Kill();
    Step();
    // Both tweens have ended by now, and no frame is stepped before the checks, so the tasks must
    // finish inside the call itself.
    Task<bool> first = AwaitInTask(completed);
    Task<bool> second = AwaitInTask(killed);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_TRUE(first.GetResult());
    EXPECT_FALSE(second.GetResult());
    // An empty handle has nothing to wait for and counts as not completed.
    EXPECT_FALSE(AwaitInTask(Tween()).GetResult());
}

}  // namespace
}  // namespace engine::test
