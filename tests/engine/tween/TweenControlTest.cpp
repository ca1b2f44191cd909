/*
 * Steers running tweens through their handles, by target or by id, and checks the values they
 * leave, the callbacks they run and the outcome a waiter sees. Many tests call Kill, Complete or
 * Restart from inside the tween's own callbacks, so the update has to cope with its state changing
 * under it. Others destroy the target or throw from a callback. Captured counters and logs tell a
 * callback that ran once from one that ran twice or not at all.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/task/Task.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

using TweenControl = TweenFixture;

// Serves as a tween target that isn't a Transform, and as a host for coroutines.
struct Zoom : Behaviour {
    float size = 5;
};

TEST_F(TweenControl, KillLeavesTheValueWhereItStandsAndRunsOnlyOnKill) {
    Transform* t = MakeTransform();
    std::vector<std::string> log;
    Tween tween =
        tween::MoveX(t, 1.0f, 1.0f).OnComplete([&] { log.push_back("complete"); }).OnKill([&] {
            log.push_back("kill");
        });
    Step(3);
    // The position is read before the kill, so the later comparison shows that ten more frames
    // moved nothing.
    const float stood = t->position().x;
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    Step(10);
    EXPECT_EQ(t->position().x, stood);
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
    tween.Kill();  // an inert handle does nothing
    tween.Complete();
    tween.Restart();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenControl, CompleteJumpsToTheEndThenRunsOnCompleteAndOnKill) {
    Transform* t = MakeTransform();
    std::vector<std::string> log;
    Tween tween = tween::MoveX(t, 4.0f, 1.0f)
                      .SetDelay(5.0f)
                      .OnStart([&] { log.push_back("start"); })
                      .OnComplete([&] { log.push_back("complete"); })
                      .OnKill([&] { log.push_back("kill"); });
    Step();
    // The tween is still in its 5 s delay, so OnStart hasn't run. Kill(true) completes it first,
    // which runs the skipped OnStart, lands x on 4 and then runs OnComplete and OnKill in that
    // order.
    tween.Kill(true);
    EXPECT_EQ(t->position().x, 4.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(TweenControl, CompletingAnEndlessYoyoStopsAtTheEndOfItsCurrentLoop) {
    Transform* t = MakeTransform();
    Tween tween = tween::MoveX(t, 2.0f, 0.2f).SetLoops(-1, LoopType::Yoyo);
    Step(3);  // in its second loop, on the way back
    // An endless tween has no final loop, so Complete uses the end of the current one. At 0.3 s
    // that is the second loop, which runs back to 0, and x ends there rather than at 2.
    tween.Complete();
    EXPECT_EQ(t->position().x, 0.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenControl, PausePlayAndRestart) {
    Transform* t = MakeTransform();
    Tween tween = tween::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    Step(2);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    Step(5);
    // Seven frames have passed but the five paused ones don't count, so x and the elapsed time
    // both stand at 0.2. Three more frames after Play bring x to 0.5.
    EXPECT_NEAR(t->position().x, 0.2f, 1e-5f);
    EXPECT_NEAR(tween.Elapsed(), 0.2f, 1e-5f);
    tween.Play();
    Step(3);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-5f);
    tween.Restart();
    // Restart writes the start value at once, without waiting for the next frame. The full ten
    // frames are then needed again.
    EXPECT_EQ(t->position().x, 0.0f);
    Step(10);
    EXPECT_EQ(t->position().x, 1.0f);
}

TEST_F(TweenControl, KillTweensOfEndsOnlyThatTargetsTweens) {
    Transform* a = MakeTransform("a");
    Transform* b = MakeTransform("b");
    auto* zoom = a->gameObject()->AddComponent<Zoom>();
    int completes = 0;
    tween::MoveX(a, 1.0f, 1.0f).OnComplete([&] { ++completes; });
    tween::ScaleY(a, 3.0f, 1.0f).OnComplete([&] { ++completes; });
    tween::MoveX(b, 1.0f, 1.0f);
    // A component of the same object is a target of its own.
    tween::To<float>([zoom] { return zoom->size; }, [zoom](float v) { zoom->size = v; }, 9.0f, 1.0f)
        .SetTarget(zoom);
    Step(2);

    // The count covers the two tweens on this transform. The move of the other transform and the
    // tween on the Zoom component aren't included and run on to their ends below.
    EXPECT_EQ(tween::KillTweensOf(a), 2);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(tween::KillTweensOf(a), 0);
    Step(10);
    EXPECT_LT(a->position().x, 1.0f);
    EXPECT_EQ(b->position().x, 1.0f);
    EXPECT_EQ(zoom->size, 9.0f);
}

TEST_F(TweenControl, KillTweensOfWithCompleteLandsThemAtTheirEnds) {
    Transform* t = MakeTransform();
    int completes = 0;
    tween::MoveX(t, 1.0f, 1.0f).OnComplete([&] { ++completes; });
    tween::ScaleY(t, 3.0f, 1.0f).OnComplete([&] { ++completes; });
    Step();
    // Completing by target lands each tween on its end value in the call itself, runs its
    // OnComplete and leaves none active.
    EXPECT_EQ(tween::CompleteTweensOf(t), 2);
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_EQ(t->localScale().y, 3.0f);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(TweenControl, KillTweensWithIdFindsTheId) {
    Transform* t = MakeTransform();
    Tween tagged = tween::MoveX(t, 1.0f, 1.0f).SetId("hint");
    Tween other = tween::MoveY(t, 1.0f, 1.0f).SetId("other");
    EXPECT_EQ(tween::KillTweensWithId("hint"), 1);
    EXPECT_FALSE(tagged.IsActive());
    EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenControl, ATweenMayKillItselfOrOthersFromItsCallbacks) {
    Transform* t = MakeTransform();
    int updates = 0, kills = 0, completes = 0;
    // Declared before the tween is built because the callback captures the variable by reference.
    // It is first read during an update, by which time the assignment has been made.
    Tween self;
    self = tween::MoveX(t, 1.0f, 1.0f)
               .OnUpdate([&] {
                   if (++updates == 2) self.Kill();
               })
               .OnComplete([&] { ++completes; })
               .OnKill([&] { ++kills; });
    Tween later = tween::MoveY(t, 1.0f, 1.0f);
    // This one ends in the first frame and kills another tween during the same update, so the
    // manager's walk over its tweens must survive one of them ending early.
    Tween first = tween::ScaleX(t, 2.0f, 0.1f).OnComplete([&] { later.Kill(); });
    Step(5);
    // The kill comes in the second update, and three more frames don't add a third.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(later.IsActive());
    EXPECT_FALSE(first.IsActive());
}

TEST_F(TweenControl, CompletingFromItsOwnOnUpdateCompletesOnce) {
    LogCapture capture;
    Transform* t = MakeTransform();
    int updates = 0, completes = 0;
    Tween tween;
    tween = tween::MoveX(t, 1.0f, 1.0f)
                .OnUpdate([&] {
                    // Complete re-enters the tween from its own update. It jumps to the end
                    // without another OnUpdate, and the interrupted update must not complete it a
                    // second time.
                    if (++updates == 2) tween.Complete();
                })
                .OnComplete([&] { ++completes; });
    Step(3);
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(capture.CountLevel(LogLevel::Error), 0u);
}

TEST_F(TweenControl, KillOrCompleteFromItsOwnOnCompleteStillCountsAsCompleted) {
    Transform* t = MakeTransform();
    int kills = 0;
    Tween tween;
    // The tween is already completing when this runs, so neither call may change the outcome or
    // cause a second OnKill.
    tween = tween::MoveX(t, 1.0f, 0.1f).OnComplete([&] {
        tween.Kill();
        tween.Complete();
    });
    tween.OnKill([&] { ++kills; });
    bool ended = false, completed = false;
    auto* host = t->gameObject()->AddComponent<Zoom>();
    // The lambda takes everything as parameters because it is a coroutine: captures would live in
    // the temporary closure, which is gone after this statement, while parameters are kept in the
    // coroutine frame.
    host->StartCoroutine([](Tween w, bool& e, bool& c) -> Routine {
        c = co_await w;
        e = true;
    }(tween, ended, completed));
    Step(3);
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(completed);
}

TEST_F(TweenControl, ACallbackThatRestartsItsTweenLeavesItAtItsStart) {
    Transform* t = MakeTransform();
    int restarts = 0;
    Tween tween;
    tween = tween::MoveX(t, 1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(2).OnStepComplete([&] {
        if (restarts++ == 0) tween.Restart();
    });
    // One 0.3 s frame crosses the loop end at 0.2 s. The restart in the callback drops the
    // remaining 0.1 s, so x stands at 0 and not halfway into a loop.
    world.Step(0.3);  // past the end of the first loop, which restarts it
    EXPECT_EQ(t->position().x, 0.0f);
    // Two loops of 0.2 s need four frames after the restart, so the tween is still active after
    // three.
    Step(3);
    EXPECT_TRUE(tween.IsActive());
    Step();
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    // One step end before the restart and two after it make three. The counter goes up each time,
    // but the restart happens at zero alone.
    EXPECT_EQ(restarts, 3);
}

TEST_F(TweenControl, ATweenRestartedByItsOwnOnCompletePlaysAgain) {
    Transform* t = MakeTransform();
    int completes = 0, kills = 0;
    Tween tween;
    tween = tween::MoveX(t, 1.0f, 0.2f)
                .SetEase(Ease::Linear)
                .OnComplete([&] {
                    // The count rises on every completion, so the restart happens the first time
                    // and the second completion is allowed to end the tween.
                    if (completes++ == 0) tween.Restart();
                })
                .OnKill([&] { ++kills; });
    Step(2);  // at its end, where it restarts
    EXPECT_EQ(t->position().x, 0.0f);
    EXPECT_TRUE(tween.IsActive());
    // Restarting from OnComplete cancels the ending, so OnKill waits for the second completion.
    EXPECT_EQ(kills, 0);
    Step();
    EXPECT_NEAR(t->position().x, 0.5f, 1e-5f);
    Step();
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenControl, APausedTweenWhoseTargetIsDestroyedEndsToo) {
    Transform* t = MakeTransform();
    int kills = 0;
    Tween tween = tween::MoveX(t, 1.0f, 1.0f).OnKill([&] { ++kills; });
    tween.Pause();
    Object::DestroyImmediate(t->gameObject());
    // A paused tween doesn't advance, yet the update must still notice that its target has gone
    // and end it.
    Step();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenControl, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    LogCapture capture;
    Transform* t = MakeTransform("thrower");
    int kills = 0;
    tween::MoveX(t, 1.0f, 0.3f)
        .OnUpdate([] { throw std::runtime_error("update failed"); })
        .OnComplete([] { throw std::runtime_error("complete failed"); })
        .OnKill([&] { ++kills; });
    // The 0.3 s move makes three updates, each throwing and each logged under the object's name,
    // and then completes. The fourth frame shows that nothing is logged after the end.
    Step(4);
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(capture.Count("thrower: update failed"), 3u);
    EXPECT_EQ(capture.Count("thrower: complete failed"), 1u);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(TweenControl, ASetterThatThrowsEndsItsTweenWithALogLine) {
    LogCapture capture;
    int kills = 0;
    // This tween has no target, so its log line carries the general prefix instead of an object
    // name. A throwing setter ends its tween, unlike a throwing callback, and the tween beside it
    // keeps running.
    Tween tween = tween::To<float>([] { return 0.0f; },
                                   [](float) { throw std::runtime_error("bad value"); }, 1.0f, 1.0f)
                      .OnKill([&] { ++kills; });
    Tween other = tween::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
    Step();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(capture.Count("Tween: bad value"), 1u);
}

TEST_F(TweenControl, ATweenWhoseTargetIsDestroyedIsKilledWithoutTouchingIt) {
    Transform* t = MakeTransform();
    Transform* immediate = MakeTransform("immediate");
    std::vector<std::string> log;
    Tween tween =
        tween::MoveX(t, 1.0f, 1.0f).OnComplete([&] { log.push_back("complete"); }).OnKill([&] {
            log.push_back("kill");
        });
    Tween gone =
        tween::ScaleX(immediate, 2.0f, 1.0f).OnKill([&] { log.push_back("kill immediate"); });
    // Destroyed by another tween's callback in the middle of the update.
    tween::MoveY(MakeTransform("other"), 1.0f, 0.1f).OnComplete([&] {
        Object::DestroyImmediate(immediate->gameObject());
    });
    Step();
    Object::Destroy(t->gameObject());
    Step();  // the object goes at the end of this frame
    EXPECT_TRUE(tween.IsActive());
    Step();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(gone.IsActive());
    // The order follows the destruction. The immediate one happens during the first frame, while
    // the other waits for the end of the second, so its tween is killed in the third.
    EXPECT_EQ(log, (std::vector<std::string>{"kill immediate", "kill"}));
}

// Takes the handle by value so that the coroutine frame holds its own copy for the whole wait.
Task<bool> OutcomeOf(Tween tween) { co_return co_await tween; }

TEST_F(TweenControl, ATweenWhoseTargetIsDestroyedInItsOwnCallbackIsKilledNotCompleted) {
    using Log = std::vector<std::string>;
    // Pairs the callback that destroys the target with the log expected from it: everything up to
    // and including that callback, then the kill, with no later stage in between.
    struct Case {
        const char* destroyingCallback;
        Log expected;
    };
    const Case cases[] = {
        {"start", {"start", "kill"}},
        {"update", {"start", "update", "kill"}},
        {"step", {"start", "update", "step", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destroyingCallback);
        Transform* t = MakeTransform();
        Log log;
        // Makes a callback that logs its name and, if it is the chosen one, destroys the target.
        // The inner lambda copies the name pointer, because the parameter is gone by the time the
        // callback runs. The log and the case are held by reference and live through the loop
        // pass.
        auto note = [&log, t, &c](const char* name) {
            return Action<>([&log, t, &c, name] {
                log.push_back(name);
                // Logging comes first so that the destroying callback appears in the log too. The
                // std::string makes this a comparison of text and not of pointers.
                if (std::string(name) == c.destroyingCallback) Object::DestroyImmediate(t->gameObject());
            });
        };
        // One frame of 0.1 s takes the tween from its start to its end.
        Tween tween = tween::MoveX(t, 1.0f, 0.1f)
                          .OnStart(note("start"))
                          .OnUpdate(note("update"))
                          .OnStepComplete(note("step"))
                          .OnComplete(note("complete"))
                          .OnKill(note("kill"));
        // The wait begins before the first frame, so the outcome reaches a task that is really
        // suspended. The second frame gives that task time to resume.
        Task<bool> outcome = OutcomeOf(tween);
        Step(2);
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(tween.IsActive());
        ASSERT_TRUE(outcome.IsCompleted());
        EXPECT_FALSE(outcome.GetResult()) << "an awaiter sees it killed";
    }
}

TEST_F(TweenControl, ControllingAMemberOfASequenceThroughItsOwnHandleThrows) {
    Transform* t = MakeTransform();
    Tween member = tween::MoveX(t, 1.0f, 1.0f);
    // The sequence's handle is dropped at once, but the member still belongs to it, as the throws
    // below show.
    tween::NewSequence().Append(member);
    EXPECT_THROW(member.Kill(), std::logic_error);
    EXPECT_THROW(member.Pause(), std::logic_error);
    EXPECT_THROW(member.Complete(), std::logic_error);
    EXPECT_THROW(member.SetLoops(2), std::logic_error);
    // The refused calls leave the member running.
    EXPECT_TRUE(member.IsActive());
}

TEST_F(TweenControl, ANullTransformThrows) {
    // No frame is stepped: the check happens when the tween is created, not when it first plays.
    EXPECT_THROW(tween::Move(nullptr, Vector3::one(), 1.0f), NullReferenceError);
}

}  // namespace
}  // namespace engine::test
