/*
 * Plays sequences frame by frame in the fixture's world and compares transform values, callback
 * logs and handle state with a timeline worked out by hand. Each test builds a sequence from
 * member tweens, intervals and callbacks, advances 0.1 s frames with Step, then reads the
 * transform the members wrote to. Callbacks record into locals captured by reference, so the order
 * of log entries shows the order in which the sequence reached them. The later tests cover
 * nesting, control from inside callbacks, and what a sequence does with members it owns or whose
 * object is gone.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackKeepTheirTimes) {
    Transform* t = MakeTransform();
    std::vector<std::string> log;
    // Join starts the scale together with the x move at 0 s, and its 0.4 s outlasts the move's 0.2
    // s. The next Append goes after the longer one, so the y move runs from 0.4 to 0.6 s, the
    // interval ends at 0.7 s and the callback sits on that last instant.
    Sequence sequence =
        tween::NewSequence()
            .Append(tween::MoveX(t, 1.0f, 0.2f).SetEase(Ease::Linear))
            .Join(tween::ScaleX(t, 3.0f, 0.4f).SetEase(Ease::Linear))
            .Append(tween::MoveY(t, 2.0f, 0.2f).OnStart([&] { log.push_back("y starts"); }))
            .AppendInterval(0.1f)
            .AppendCallback([&] { log.push_back("callback"); });
    sequence.OnComplete([&] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.7f);

    Step(2);  // 0.2 s
    EXPECT_EQ(t->position().x, 1.0f);
    // The scale starts at 1 and is halfway through its 0.4 s: 1 + (3 - 1) * 0.5 = 2.
    EXPECT_NEAR(t->localScale().x, 2.0f, 1e-5f);
    EXPECT_EQ(t->position().y, 0.0f);
    EXPECT_TRUE(log.empty());
    Step(2);  // 0.4 s: the scale ends and the y move starts
    EXPECT_EQ(t->localScale().x, 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"y starts"}));
    Step(2);  // 0.6 s
    EXPECT_EQ(t->position().y, 2.0f);
    EXPECT_EQ(log.size(), 1u);
    Step();  // 0.7 s
    EXPECT_EQ(log, (std::vector<std::string>{"y starts", "callback", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, InsertPrependIntervalAndInsertCallback) {
    Transform* t = MakeTransform();
    std::vector<std::string> log;
    // Insert places the y move at 0.5 to 0.6 s, leaving a gap after the x move. PrependInterval
    // then shifts everything already placed by 0.1 s: x runs from 0.1 to 0.3 s, the callback moves
    // to 0.4 s and y runs from 0.6 to 0.7 s.
    Sequence sequence = tween::NewSequence()
                            .Append(tween::MoveX(t, 1.0f, 0.2f))
                            .Insert(0.5f, tween::MoveY(t, 1.0f, 0.1f))
                            .InsertCallback(0.3f, [&] { log.push_back("at 0.3"); })
                            .PrependInterval(0.1f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.7f);
    Step();
    EXPECT_EQ(t->position().x, 0.0f);
    Step(2);
    EXPECT_EQ(t->position().x, 1.0f);
    // At 0.3 s the callback is still to come, because its inserted time of 0.3 s was shifted to
    // 0.4 s.
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"at 0.3"}));
    Step(2);
    EXPECT_EQ(t->position().y, 0.0f);
    Step();
    EXPECT_EQ(t->position().y, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AYoyoSequenceEndsAtTheStartAndFiresCallbacksGoingForwardsOnly) {
    Transform* t = MakeTransform();
    int callbacks = 0, steps = 0;
    Sequence sequence = tween::NewSequence()
                            .Append(tween::MoveX(t, 1.0f, 0.2f))
                            .AppendCallback([&] { ++callbacks; })
                            .Append(tween::MoveY(t, 1.0f, 0.2f));
    // One loop lasts 0.4 s. The second runs backwards and passes the callback's place at 0.2 s
    // again without firing it, while OnStepComplete counts the end of both loops.
    sequence.SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Step(4);
    EXPECT_EQ(t->position(), Vector3(1, 1, 0));
    EXPECT_EQ(steps, 1);
    Step(4);
    EXPECT_EQ(t->position().x, 0.0f);
    EXPECT_EQ(t->position().y, 0.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ARestartingSequenceReplaysItsMembersFromTheirStarts) {
    Transform* t = MakeTransform();
    int punches = 0;
    // An idle bounce: a pause, then a punch, over and over.
    Sequence bounce = tween::NewSequence().AppendInterval(0.2f).Append(
        tween::PunchScale(t, Vector3(0.1f, 0.1f, 0.1f), 0.2f, 5).OnComplete([&] { ++punches; }));
    bounce.SetLoops(-1);
    // A loop is a 0.2 s pause plus a 0.2 s punch, so 0.3 s falls in the middle of the first punch,
    // where the scale has to be off its rest value.
    Step(3);
    EXPECT_NE(t->localScale(), Vector3::one());
    Step(5);  // 0.8 s: two whole loops
    EXPECT_EQ(punches, 2);
    EXPECT_EQ(t->localScale().x, 1.0f);
    EXPECT_TRUE(bounce.IsActive());
}

TEST_F(SequenceTest, ASequenceInsideASequencePlaysInItsPlace) {
    Transform* t = MakeTransform();
    std::vector<std::string> log;
    Sequence inner = tween::NewSequence()
                         .AppendCallback([&] { log.push_back("inner starts"); })
                         .Append(tween::MoveY(t, 1.0f, 0.2f))
                         .AppendCallback([&] { log.push_back("inner ends"); });
    // The inner sequence takes up 0.2 to 0.4 s of the outer one. Its first callback is at its own
    // time zero, so it fires in the frame that reaches 0.2 s, the same frame in which the x move
    // ends.
    Sequence outer = tween::NewSequence().Append(tween::MoveX(t, 1.0f, 0.2f)).Append(inner);
    EXPECT_FLOAT_EQ(outer.Duration(), 0.4f);
    Step(2);
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner starts"}));
    // Once nested, a sequence can't be extended through its own handle, since that would change
    // the length the outer one has already counted.
    EXPECT_THROW(inner.AppendInterval(1.0f), std::logic_error);
    Step(2);
    EXPECT_EQ(t->position().y, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner starts", "inner ends"}));
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, ACallbackThatKillsItsOwnSequenceStopsIt) {
    Transform* t = MakeTransform();
    int kills = 0, memberKills = 0;
    // The handle is declared before the chain because the callback captures it by reference and
    // uses it once the sequence is playing.
    Sequence sequence = tween::NewSequence();
    sequence.Append(tween::MoveX(t, 1.0f, 0.2f))
        .AppendCallback([&] { sequence.Kill(); })
        .Append(tween::MoveY(t, 1.0f, 0.2f).OnKill([&] { ++memberKills; }))
        .OnKill([&] { ++kills; });
    // The kill happens when playback reaches 0.2 s, before the y move has begun. That member's
    // OnKill still runs, and the five later frames show that y never starts moving.
    Step(3);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(memberKills, 1);
    Step(5);
    EXPECT_EQ(t->position().y, 0.0f);
}

TEST_F(SequenceTest, AMembersCallbackMayCompleteTheSequence) {
    Transform* t = MakeTransform();
    int completes = 0;
    Sequence sequence = tween::NewSequence();
    // Completing from inside a member's callback re-enters the sequence in the middle of its
    // update. The unplayed y move must still land on 1 in that frame, and OnComplete must run once
    // rather than again when the outer update resumes.
    sequence.Append(tween::MoveX(t, 1.0f, 0.2f).OnComplete([&] { sequence.Complete(); }))
        .Append(tween::MoveY(t, 1.0f, 0.2f))
        .OnComplete([&] { ++completes; });
    Step(2);
    EXPECT_EQ(t->position(), Vector3(1, 1, 0));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, DelayOnStartAndAnEaseOverTheWhole) {
    Transform* t = MakeTransform();
    int starts = 0;
    Sequence sequence =
        tween::NewSequence().Append(tween::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear));
    // The delay uses up the first 0.5 s, so OnStart fires in the fifth frame. Five frames later
    // the sequence is at half its length, InQuad maps 0.5 to 0.25, and the linear member puts x at
    // 0.25.
    sequence.SetDelay(0.5f).SetEase(Ease::InQuad).OnStart([&] { ++starts; });
    Step(4);
    EXPECT_EQ(starts, 0);
    Step();
    EXPECT_EQ(starts, 1);
    Step(5);
    EXPECT_NEAR(t->position().x, 0.25f, 1e-5f);
    Step(5);
    EXPECT_EQ(t->position().x, 1.0f);
}

TEST_F(SequenceTest, MembersBelongToTheSequence) {
    Transform* t = MakeTransform();
    Tween member = tween::MoveX(t, 1.0f, 1.0f);
    Sequence sequence = tween::NewSequence().Append(member);
    // The manager counts the sequence alone, as the member no longer runs independently.
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 1u);
    EXPECT_EQ(tween::KillTweensOf(t), 0);  // found through the sequence only
    EXPECT_THROW(tween::NewSequence().Append(member), std::logic_error);
    // A sequence can't become its own member, and a tween that already has an owner can't be given
    // a second one.
    EXPECT_THROW(sequence.Append(sequence), std::logic_error);
    sequence.Kill();
    EXPECT_FALSE(member.IsActive());
    EXPECT_THROW(sequence.Append(tween::MoveY(t, 1.0f, 1.0f)), std::logic_error);
}

TEST_F(SequenceTest, AMemberWhoseObjectIsDestroyedStaysStillWhileTheSequenceGoesOn) {
    LogCapture capture;
    Transform* gone = MakeTransform("gone");
    Transform* kept = MakeTransform("kept");
    bool completed = false;
    tween::NewSequence()
        .Append(tween::MoveX(gone, 1.0f, 0.2f))
        .Join(tween::MoveX(kept, 1.0f, 0.2f))
        .OnComplete([&] { completed = true; });
    // The object goes while both moves are halfway. The next frame must finish the surviving move
    // and the sequence itself without logging an error for the missing target.
    Step();
    Object::DestroyImmediate(gone->gameObject());
    Step();
    EXPECT_EQ(kept->position().x, 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(capture.CountLevel(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace engine::test
