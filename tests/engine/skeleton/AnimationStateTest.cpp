/*
 * Drives an AnimationState by hand, without components or a frame loop, and checks its timing, its
 * notices and the poses it applies. A test sets or queues entries on numbered tracks, calls Update
 * with fixed steps, and reads the outcome from the entries or from a Recorder, which logs the
 * state's notices as text. Update moves the times and delivers notices, while Apply writes the
 * pose to a skeleton, so pose checks need both in that order. The steps are binary fractions,
 * which lets exact boundary times be tested.
 */
#include "engine/skeleton/AnimationState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "BoxSkeleton.h"

namespace engine::test {
namespace {

using skeleton::AnimationState;
using skeleton::Skeleton;
using skeleton::TimedEvent;
using skeleton::TrackEntry;

// Every notice of a state, as "Kind animation" lines in delivery order.
struct Recorder {
    std::vector<std::string> log;
    explicit Recorder(AnimationState& state) {
        // Builds one listener per kind of notice. The listeners keep the Recorder's address, so it
        // must not be moved or copied while the state still delivers to it.
        auto line = [this](const char* kind) {
            return [this, kind](TrackEntry* entry) {
                log.push_back(std::string(kind) + " " + entry->animation().name);
            };
        };
        state.Start += line("Start");
        state.Interrupt += line("Interrupt");
        state.End += line("End");
        state.Dispose += line("Dispose");
        state.Complete += line("Complete");
        state.Event += [this](TrackEntry* entry, const TimedEvent& event) {
            log.push_back("Event " + entry->animation().name + " " + event.name);
        };
    }
    [[nodiscard]] long Count(const std::string& line) const {
        return std::count(log.begin(), log.end(), line);
    }
};

TEST(AnimationState, CompleteFiresOnceWhenTrackTimeReachesTheDuration) {
    AnimationState state(BoxData());
    Recorder recorder(state);
    TrackEntry* entry = state.SetAnimation(0, "open", false);
    int entryCompletes = 0;
    entry->Complete += [&](TrackEntry*) { ++entryCompletes; };
    // Three steps reach 0.375 s of the 0.5 s animation; the fourth lands exactly on the end, and
    // that must already count as complete.
    for (int i = 0; i < 3; ++i) state.Update(0.125f);
    EXPECT_EQ(recorder.Count("Complete open"), 0);
    EXPECT_FALSE(entry->isComplete());
    state.Update(0.125f);
    EXPECT_EQ(recorder.Count("Complete open"), 1);
    EXPECT_EQ(entryCompletes, 1);
    EXPECT_TRUE(entry->isComplete());
    // Another full second passes, enough for two more loops if the entry wrongly repeated.
    for (int i = 0; i < 8; ++i) state.Update(0.125f);
    EXPECT_EQ(recorder.Count("Complete open"), 1)
        << "a non-looping entry completes once and holds its last pose";
    EXPECT_EQ(state.GetCurrent(0), entry);
    EXPECT_FLOAT_EQ(entry->animationTime(), 0.5f);
}

TEST(AnimationState, LoopingEntryCompletesEveryLoop) {
    struct Case {
        float step;
        int updates;
        long completes;
    };
    // The loop lasts 0.5 s. Sixteen steps of 0.125 s make 2 s and four loops; two steps of 1 s
    // finish two loops apiece; three steps of 0.375 s make 1.125 s, which is two loops and 0.125 s
    // of the third.
    for (const Case c : {Case{0.125f, 16, 4}, Case{1.0f, 2, 4}, Case{0.375f, 3, 2}}) {
        AnimationState state(BoxData());
        Recorder recorder(state);
        TrackEntry* entry = state.SetAnimation(0, "idle", true);
        for (int i = 0; i < c.updates; ++i) state.Update(c.step);
        EXPECT_EQ(recorder.Count("Complete idle"), c.completes) << "step " << c.step;
        EXPECT_FLOAT_EQ(entry->animationTime(),
                        std::fmod(c.step * static_cast<float>(c.updates), 0.5f));
    }
}

TEST(AnimationState, QueuedEntryStartsWhenThePreviousEnds) {
    struct Case {
        const char* first;
        bool loop;
        float delay;
        const char* next;
        float expectedDelay;  // the first entry's trackTime at which the next one starts
        float step;
        // The first entry must still be current after this many updates, and the next update must
        // start the queued one.
        int updatesBeforeStart;
        float leftover;  // the next entry's trackTime in the update where it starts
    };
    // A delay of zero or less counts back from the end of the first entry, less the mix time of
    // the pair: open lasts 0.5 s and mixes into idle over 0.125 s, giving 0.375 s. In the last row
    // the second step reaches 0.75 s, so the queued entry begins 0.25 s in.
    const Case cases[] = {
        {"open", false, 0, "turn", 0.5f, 0.125f, 3, 0},    // at the end of the animation
        {"open", false, 0, "idle", 0.375f, 0.125f, 2, 0},  // minus the 0.125 s mix of the table
        {"open", false, -0.125f, "turn", 0.375f, 0.125f, 2, 0},  // a negative delay starts earlier
        {"open", false, 0.25f, "turn", 0.25f, 0.125f, 1, 0},  // a positive delay is taken as it is
        {"idle", true, 0, "turn", 0.5f, 0.125f, 3, 0},        // at the end of the current loop
        {"idle", true, 0.625f, "turn", 1.0f, 0.125f, 7,
         0},  // at the end of the loop the delay ends in
        {"open", false, 0, "turn", 0.5f, 0.375f, 1, 0.25f},  // plays the rest of the step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.next + " delay " +
                     std::to_string(c.delay));
        AnimationState state(BoxData());
        Recorder recorder(state);
        TrackEntry* first = state.SetAnimation(0, c.first, c.loop);
        TrackEntry* queued = state.AddAnimation(0, c.next, false, c.delay);
        // The delay is resolved when the entry is queued, so it can be read back before any
        // update.
        EXPECT_FLOAT_EQ(queued->delay, c.expectedDelay);
        EXPECT_EQ(first->next(), queued);
        for (int i = 0; i < c.updatesBeforeStart; ++i) state.Update(c.step);
        EXPECT_EQ(state.GetCurrent(0), first);
        EXPECT_EQ(recorder.Count(std::string("Start ") + c.next), 0);
        state.Update(c.step);
        ASSERT_EQ(state.GetCurrent(0), queued);
        EXPECT_EQ(recorder.Count(std::string("Start ") + c.next), 1);
        EXPECT_EQ(recorder.Count(std::string("End ") + c.first), 1);
        EXPECT_FLOAT_EQ(queued->trackTime, c.leftover);
    }
}

TEST(AnimationState, EventFiresOnceWhenAnimationTimePassesItAndOnEveryLoop) {
    AnimationState state(BoxData());
    Recorder recorder(state);
    std::vector<int32_t> payloads;
    state.SetAnimation(0, "open", false);
    state.Update(0.125f);
    EXPECT_EQ(recorder.Count("Event open Item-A"), 0);
    state.Update(0.125f);
    EXPECT_EQ(recorder.Count("Event open Item-A"), 1)
        << "an event at 0.25 s fires in the update reaching 0.25 s";
    // The track runs on to 1 s in total, past the end of the animation, and the event must not
    // repeat.
    for (int i = 0; i < 6; ++i) state.Update(0.125f);
    EXPECT_EQ(recorder.Count("Event open Item-A"), 1);

    TrackEntry* idle = state.SetAnimation(0, "idle", true);
    idle->Event +=
        [&](TrackEntry*, const TimedEvent& event) { payloads.push_back(event.intValue); };
    // Two seconds make four loops of idle, and its event carries the value 7 once in every loop.
    for (int i = 0; i < 16; ++i) state.Update(0.125f);
    EXPECT_EQ(payloads, (std::vector<int32_t>{7, 7, 7, 7}));

    recorder.log.clear();
    // The entry stands exactly on a loop boundary, so this step passes 0.25, 0.5, 0.75 and 1 s
    // into the following loops: event, completion, event, completion.
    state.Update(1.0f);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"Event idle Item-A", "Complete idle",
                                                      "Event idle Item-A", "Complete idle"}))
        << "a step over two loops reports both, in time order";
}

TEST(AnimationState, ReplacedEntryEndsAndNeverCompletes) {
    AnimationState state(BoxData());
    Recorder recorder(state);
    TrackEntry* open = state.SetAnimation(0, "open", false);
    bool awaitedEnd = false;
    open->End += [&](TrackEntry*) { awaitedEnd = true; };
    state.Update(0.25f);
    EXPECT_EQ(recorder.Count("Event open Item-A"), 1);
    recorder.log.clear();
    TrackEntry* idle = state.SetAnimation(0, "idle", false);
    // All three notices come from inside SetAnimation, with no update needed. End means that the
    // entry was replaced; Dispose follows only when it has finished mixing out.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"Interrupt open", "End open", "Start idle"}));
    EXPECT_TRUE(awaitedEnd);
    EXPECT_EQ(idle->mixingFrom(), open) << "open mixes out over the table's 0.125 s";
    EXPECT_FLOAT_EQ(idle->mixDuration, 0.125f);
    state.Update(0.125f);
    EXPECT_EQ(recorder.Count("Dispose open"), 1);
    EXPECT_EQ(idle->mixingFrom(), nullptr);
    // Had open played on, it would stand at 0.875 s by now, well past its 0.5 s duration.
    state.Update(0.5f);
    EXPECT_EQ(recorder.Count("Complete open"), 0) << "a replaced entry's completion never comes";
    EXPECT_EQ(recorder.Count("Event open Item-A"), 0) << "nor its events while it mixes out";
}

TEST(AnimationState, ClearTrackEndsTheCurrentAndQueuedEntries) {
    AnimationState state(BoxData());
    Recorder recorder(state);
    state.SetAnimation(0, "turn", true);
    state.AddAnimation(0, "idle", false, 0);
    state.AddAnimation(0, "open", false, 0);
    state.SetAnimation(1, "idle", true);
    state.Update(0.125f);
    recorder.log.clear();
    state.ClearTrack(0);
    // Queued entries end and are disposed one after another although they never started. The
    // current entry ends first but is disposed last, after its queue.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"End turn", "End idle", "Dispose idle",
                                                      "End open", "Dispose open", "Dispose turn"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    ASSERT_NE(state.GetCurrent(1), nullptr) << "other tracks play on";
    state.ClearTracks();
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    // One comes from the entry queued on track 0 and one from the entry that played on track 1.
    EXPECT_EQ(recorder.Count("End idle"), 2);
}

TEST(AnimationState, EmptyAnimationMixesTheTrackOutToTheSetupPose) {
    auto data = BoxData();
    AnimationState state(data);
    Recorder recorder(state);
    Skeleton skeleton(data);
    skeleton::Bone& lid = *skeleton.FindBone("lid");
    state.SetAnimation(0, "turn", true);
    state.Update(0.125f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(lid.rotation, 90);
    EXPECT_FLOAT_EQ(lid.x, 1);

    // The empty animation has no keys of its own, so mixing into it over 0.5 s fades turn out
    // towards the setup pose.
    TrackEntry* empty = state.SetEmptyAnimation(0, 0.5f);
    EXPECT_EQ(empty->animation().name, AnimationState::EmptyAnimation().name);
    state.Update(0.25f);
    state.Apply(skeleton);
    // Halfway through the mix half of the change is left: 90 degrees becomes 45, and the shift of
    // 1 becomes 0.5.
    EXPECT_FLOAT_EQ(lid.rotation, 45);
    EXPECT_FLOAT_EQ(lid.x, 0.5f);
    EXPECT_FLOAT_EQ(lid.y, 1) << "the setup value of a key the animation does not change";
    state.Update(0.25f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(lid.rotation, 0);
    EXPECT_FLOAT_EQ(lid.x, 0);
    EXPECT_EQ(recorder.Count("Dispose turn"), 1);
    EXPECT_EQ(state.GetCurrent(0), empty);

    TrackEntry* open = state.SetAnimation(1, "open", false);
    // Open lasts 0.5 s and the mix takes 0.25 s, so the empty entry has to start at 0.25 s.
    TrackEntry* out = state.AddEmptyAnimation(1, 0.25f, 0);
    EXPECT_FLOAT_EQ(out->delay, 0.25f) << "mixes out so that it is out when the animation ends";
    EXPECT_FLOAT_EQ(out->mixDuration, 0.25f);
    EXPECT_EQ(open->next(), out);
}

TEST(AnimationState, ListenersMayChangeTracksAndDestroyTheState) {
    auto data = BoxData();
    auto state = std::make_shared<AnimationState>(data);
    TrackEntry* open = state->SetAnimation(0, "open", false);
    // As the unpacking box does: when the opening completes, the idle loop follows.
    open->Complete += [&](TrackEntry*) { state->SetAnimation(0, "idle", true); };
    for (int i = 0; i < 4; ++i) state->Update(0.125f);
    ASSERT_NE(state->GetCurrent(0), nullptr);
    EXPECT_EQ(state->GetCurrent(0)->animation().name, "idle");
    EXPECT_TRUE(state->GetCurrent(0)->loop);

    // A listener dropping the last owner: the state lives until its update has finished.
    std::weak_ptr<AnimationState> watch = state;
    // The listener below empties the shared pointer during the update, so the call has to go
    // through a plain pointer.
    AnimationState* raw = state.get();
    state->GetCurrent(0)->Complete += [&](TrackEntry*) { state.reset(); };
    state->SetAnimation(1, "open", false)->Complete += [raw](TrackEntry*) { raw->ClearTrack(1); };
    // Both tracks complete in this one step. If the state were freed at the reset, the rest of the
    // update would run on a dead object.
    raw->Update(0.5f);
    EXPECT_EQ(state, nullptr);
    EXPECT_TRUE(watch.expired()) << "freed once its update had delivered every notice";
}

TEST(AnimationState, UnknownAnimationsAndTracksThrow) {
    auto data = BoxData();
    AnimationState state(data);
    EXPECT_THROW((void)state.SetAnimation(0, "nope", false), std::invalid_argument);
    EXPECT_THROW((void)state.AddAnimation(-1, "open", false, 0), std::invalid_argument);
    // Parsed anew, so it has the same content but is a different object. Animations and skeletons
    // must come from the very data the state was made with; an equal name is not enough.
    auto other = BoxData();
    EXPECT_THROW((void)state.SetAnimation(0, other->FindAnimation("open"), false),
                 std::invalid_argument);
    EXPECT_NE(state.SetAnimation(0, data->FindAnimation("open"), false), nullptr);
    Skeleton foreign(other);
    EXPECT_THROW(state.Apply(foreign), std::invalid_argument);
}

}  // namespace
}  // namespace engine::test
