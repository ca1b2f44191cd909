/*
 * Builds small state machines in code, steps a World and checks which state each Animator is in
 * and what its behaviours were told. A definition made of parameters, layers and states becomes an
 * AnimatorController; MakeAnimator gives it to an Animator, and parameters set between steps
 * decide which transitions fire. Recorder behaviours write enters and exits into a Journal, which
 * shows the order of notices where InState shows the result. Setting a parameter or calling Play
 * changes no state by itself: that happens when the next step evaluates the machine. Tests with a
 * Journal declare it before the World, so it outlives the recorders that point to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;
using Journal = std::vector<std::string>;
using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

/// Writes "<label>.<notice>" for each notice it is told.
struct Recorder : StateMachineBehaviour {
    // Not owned and null until the setup given in Record fills it in, so a Recorder must be added
    // through Record.
    Journal* journal = nullptr;
    std::string label;
    int updates = 0;
    void OnStateEnter(Animator*, const AnimatorStateInfo&, int layer) override {
        journal->push_back(label + ".enter" + std::to_string(layer));
    }
    // Counted, not written, so a journal holds enters and exits alone and can be compared whole.
    void OnStateUpdate(Animator*, const AnimatorStateInfo&, int) override { ++updates; }
    void OnStateExit(Animator*, const AnimatorStateInfo&, int layer) override {
        journal->push_back(label + ".exit" + std::to_string(layer));
    }
};

AnimatorState& Record(AnimatorState& state, Journal& journal) {
    // The label is copied from the state's name now, since the state is later moved into a
    // definition. The journal is captured by reference and must live as long as the behaviours do.
    return state.AddBehaviour<Recorder>([&journal, label = state.name](Recorder& r) {
        r.journal = &journal;
        r.label = label;
    });
}

/// A box that opens on "OpenFirst", re-opens on "Open", and ends from anywhere on "EndGame".
std::unique_ptr<AnimatorController> BoxController(Journal& journal) {
    AnimatorControllerDef def;
    def.parameters = {
        {"OpenFirst", Type::Trigger}, {"Open", Type::Trigger}, {"EndGame", Type::Trigger}};
    AnimatorControllerLayer layer;
    // Closed comes first and no default is named, which makes it the default state. Opening has no
    // condition and leaves by exit time alone: 1 pass of 0.5 seconds. Idle loops until "Open" is
    // set, and End has no way out.
    layer.states = {
        {.name = "Closed",
         .length = 1,
         .transitions = {{.destinationState = "Opening", .conditions = {{Mode::If, "OpenFirst"}}}}},
        {.name = "Opening",
         .length = 0.5f,
         .transitions = {{.destinationState = "Idle", .hasExitTime = true, .exitTime = 1}}},
        {.name = "Idle",
         .length = 1,
         .loop = true,
         .transitions = {{.destinationState = "Opening", .conditions = {{Mode::If, "Open"}}}}},
        {.name = "End", .length = 2},
    };
    // Tested from whatever state the layer is in. Without canTransitionToSelf = false, a further
    // "EndGame" would leave End and enter it again.
    layer.anyStateTransitions = {{.destinationState = "End",
                                  .conditions = {{Mode::If, "EndGame"}},
                                  .canTransitionToSelf = false}};
    // Has to come before the layer is moved into the definition, as the move leaves nothing here
    // to attach to.
    for (auto& state : layer.states) Record(state, journal);
    def.layers = {std::move(layer)};
    return AnimatorController::Create("Box", std::move(def));
}

// The controller may be null, which gives an Animator with no layers. The component is already
// enabled when the controller is set, but the default state is entered in the next step.
Animator* MakeAnimator(AnimatorController* controller, const std::string& name = "box") {
    auto* animator = GameObject::Create(name)->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return animator;
}

bool InState(const Animator* animator, const std::string& state, int layer = 0) {
    // Accepts the short name as well as the full path, such as "Closed" and "Base Layer.Closed".
    // An Animator without that layer throws here.
    return animator->GetCurrentAnimatorStateInfo(layer).IsName(state);
}

TEST(Animator, StringToHashIsTheCrc32OfTheName) {
    // Fixed numbers, because a hash can be passed in place of a name and must not change. The path
    // with its layer hashes differently from the short name.
    EXPECT_EQ(Animator::StringToHash("Idle"), 2081823275);
    EXPECT_EQ(Animator::StringToHash("Base Layer.Idle"), 1432961145);
    EXPECT_EQ(Animator::StringToHash(""), 0);
    EXPECT_NE(Animator::StringToHash("Open"), Animator::StringToHash("OpenFirst"));
}

TEST(Animator, EntersTheDefaultStateAtItsFirstEvaluation) {
    Journal journal;
    World world;
    const auto controller = BoxController(journal);
    Animator* animator = MakeAnimator(controller.get());
    EXPECT_TRUE(journal.empty());
    // The state can be read before it has been entered; the journal shows that no behaviour has
    // been told yet.
    EXPECT_TRUE(InState(animator, "Closed"));  // the default, before any evaluation
    world.Step();
    EXPECT_EQ(journal, (Journal{"Closed.enter0"}));
    EXPECT_TRUE(InState(animator, "Base Layer.Closed"));
}

TEST(Animator, ATriggerFiresItsTransitionAndTellsExitThenEnter) {
    Journal journal;
    World world;
    const auto controller = BoxController(journal);
    Animator* animator = MakeAnimator(controller.get());
    world.Step();
    // Set after the first step, so that entering Closed and leaving it fall into different frames.
    animator->SetTrigger("OpenFirst");
    world.Step();
    EXPECT_EQ(journal, (Journal{"Closed.enter0", "Closed.exit0", "Opening.enter0"}));
    EXPECT_TRUE(InState(animator, "Opening"));
    // The new state begins at 0: none of the step that fired the transition is counted for it.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
}

TEST(Animator, ATriggerIsConsumedOnceByTheTransitionItFires) {
    Journal journal;
    World world;
    const auto controller = BoxController(journal);
    Animator* animator = MakeAnimator(controller.get());
    // Set before the first evaluation and kept for it, so Closed is entered and can be left right
    // away.
    animator->SetTrigger("OpenFirst");
    world.StepSeconds(1.0);  // Closed → Opening → (exit time) Idle
    ASSERT_TRUE(InState(animator, "Idle"));
    // The hash works like the name "Open".
    animator->SetTrigger(Animator::StringToHash("Open"));
    world.Step();
    ASSERT_TRUE(InState(animator, "Opening"));
    world.StepSeconds(2.0);
    // The one trigger took the box to Opening once; back in Idle, nothing re-opens it.
    EXPECT_TRUE(InState(animator, "Idle"));
    // Once for "OpenFirst" and once for "Open". A trigger that stayed set would re-open the box
    // each time it came back to Idle, and the count would be higher.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Opening.enter0"), 2);
}

TEST(Animator, ATriggerWaitsUntilATransitionTestsIt) {
    Journal journal;
    World world;
    const auto controller = BoxController(journal);
    Animator* animator = MakeAnimator(controller.get());
    world.Step();
    animator->SetTrigger("Open");  // Closed does not listen to "Open"
    // A trigger does not expire with the frame: five evaluations that do not test it leave it set.
    world.StepFrames(5);
    EXPECT_TRUE(InState(animator, "Closed"));
    animator->SetTrigger("OpenFirst");
    // The first Opening ends after about 0.5 seconds and the second would last until about 1.0, so
    // 0.6 falls into the second. Had "Open" been lost, the box would be in Idle here.
    world.StepSeconds(0.6);  // Opening → Idle, where the waiting "Open" fires at once
    EXPECT_TRUE(InState(animator, "Opening"));
    animator->ResetTrigger("Open");
}

TEST(Animator, AnAnyStateTransitionFiresFromEveryStateButNotIntoItselfWhenForbidden) {
    Journal journal;
    World world;
    const auto controller = BoxController(journal);
    Animator* animator = MakeAnimator(controller.get());
    // No step has run yet, so a single evaluation both starts the machine and follows the
    // any-state transition.
    animator->SetTrigger("EndGame");
    world.Step();
    EXPECT_TRUE(InState(animator, "End"));
    // Drops the enters and exits so far, so that a further exit or enter of End would stand out.
    journal.clear();
    animator->SetTrigger("EndGame");
    world.StepFrames(3);
    EXPECT_TRUE(journal.empty());  // not into itself, so the trigger stays set
    EXPECT_TRUE(InState(animator, "End"));
}

TEST(Animator, UpdatesAreToldOnFramesBetweenEnterAndExit) {
    Journal journal;
    World world;
    const auto controller = BoxController(journal);
    Animator* animator = MakeAnimator(controller.get());
    world.StepFrames(4);
    // Four frames give three updates, because the frame that enters a state tells no update. Of
    // the recorders on the box's four states, the one found is that of Closed.
    EXPECT_EQ(animator->GetBehaviour<Recorder>()->updates,
              3);  // Closed's recorder; frame 1 entered
}

TEST(Animator, EveryAnimatorMakesItsOwnBehaviours) {
    Journal journal;
    World world;
    const auto controller = BoxController(journal);
    Animator* a = MakeAnimator(controller.get(), "a");
    Animator* b = MakeAnimator(controller.get(), "b");
    ASSERT_NE(a->GetBehaviour<Recorder>(), nullptr);
    // One controller serves both animators, so its states hold recipes for behaviours rather than
    // the behaviours themselves. Fields of a behaviour are therefore not shared between objects.
    EXPECT_NE(a->GetBehaviour<Recorder>(), b->GetBehaviour<Recorder>());
}

// The time to leave is exitTime * length / (stateSpeed * animatorSpeed). With an animator speed of
// 0.5 that is 1 / 0.5 = 2 seconds; with an exit time of 0.5 it is half a second.
TEST(Animator, ExitTimeWaitsForTheStateToPlayThroughAtItsSpeeds) {
    struct Case {
        float stateSpeed;
        float animatorSpeed;
        float exitTime;
        double leavesAfter;
    };
    for (const Case c :
         {Case{1, 1, 1, 1.0}, Case{2, 1, 1, 0.5}, Case{1, 0.5f, 1, 2.0}, Case{1, 1, 0.5f, 0.5}}) {
        SCOPED_TRACE(c.leavesAfter);
        World world;
        AnimatorControllerDef def;
        AnimatorControllerLayer layer;
        layer.states = {{.name = "A",
                         .length = 1,
                         .speed = c.stateSpeed,
                         .transitions = {{.destinationState = "B",
                                          .hasExitTime = true,
                                          .exitTime = c.exitTime}}},
                        {.name = "B"}};
        def.layers = {std::move(layer)};
        const auto controller = AnimatorController::Create("c", std::move(def));
        Animator* animator = MakeAnimator(controller.get());
        animator->speed = c.animatorSpeed;
        // Stops one step of 0.05 short of the expected moment, so the two checks pin the exit to a
        // single frame. The first step counts in full: entering A uses up no time.
        world.StepSeconds(c.leavesAfter - 0.05, 0.05);
        EXPECT_TRUE(InState(animator, "A"));
        world.Step(0.05);
        EXPECT_TRUE(InState(animator, "B"));
    }
}

// Exit time is measured in passes of the clip, so 0.5 comes round at 0.5, 1.5, 2.5 and so on, and
// the condition is tested at those moments.
TEST(Animator, AnExitTimeBelowOneIsPassedOnEveryLoop) {
    World world;
    AnimatorControllerDef def;
    def.parameters = {{"Go", Type::Bool}};
    AnimatorControllerLayer layer;
    layer.states = {{.name = "Loop",
                     .length = 1,
                     .loop = true,
                     .transitions = {{.destinationState = "Out",
                                      .conditions = {{Mode::If, "Go"}},
                                      .hasExitTime = true,
                                      .exitTime = 0.5f}}},
                    {.name = "Out"}};
    def.layers = {std::move(layer)};
    const auto controller = AnimatorController::Create("c", std::move(def));
    Animator* animator = MakeAnimator(controller.get());
    // "Go" is still false when 0.5 is passed, so that chance goes by unused.
    world.StepSeconds(0.7, 0.1);  // past 0.5 of the first loop
    // Setting it at 0.7 does not fire at once; the transition has to wait for the next crossing at
    // 1.5.
    animator->SetBool("Go", true);
    world.StepSeconds(0.7, 0.1);  // 1.4: not yet at 1.5
    EXPECT_TRUE(InState(animator, "Loop"));
    // Greater than 1 in the second loop: the time keeps growing over the loops, and the whole part
    // counts the passes done.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f);
    world.StepSeconds(0.1, 0.1);
    EXPECT_TRUE(InState(animator, "Out"));
}

TEST(Animator, ConditionsCompareParametersWithTheirThresholds) {
    struct Case {
        Type type;
        Mode mode;
        float threshold;
        float value;  // set as bool (value != 0), int or float by the type
        bool fires;
    };
    // The threshold plays no part for a Bool and is left at 0. Greater is strict, as the pair 2
    // and 2 shows, and Less is expected to fail when the value lies above the threshold.
    const Case cases[] = {
        {Type::Bool, Mode::If, 0, 1, true},
        {Type::Bool, Mode::If, 0, 0, false},
        {Type::Bool, Mode::IfNot, 0, 0, true},
        {Type::Int, Mode::Greater, 2, 3, true},
        {Type::Int, Mode::Greater, 2, 2, false},
        {Type::Int, Mode::Less, 2, 1, true},
        {Type::Int, Mode::Equals, 4, 4, true},
        {Type::Int, Mode::Equals, 4, 5, false},
        {Type::Int, Mode::NotEqual, 4, 5, true},
        {Type::Float, Mode::Greater, 0.5f, 0.75f, true},
        {Type::Float, Mode::Less, 0.5f, 0.75f, false},
        {Type::Float, Mode::Less, 0.5f, 0.25f, true},
    };
    for (const Case& c : cases) {
        // Names the mode by its number and the value, so that a failure can be traced to its row.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(c.value));
        World world;
        AnimatorControllerDef def;
        def.parameters = {{.name = "p", .type = c.type}};
        AnimatorControllerLayer layer;
        layer.states = {{.name = "A",
                         .transitions = {{.destinationState = "B",
                                          .conditions = {{c.mode, "p", c.threshold}}}}},
                        {.name = "B"}};
        def.layers = {std::move(layer)};
        const auto controller = AnimatorController::Create("c", std::move(def));
        Animator* animator = MakeAnimator(controller.get());
        // The setter must match the declared type, since a wrong one changes nothing. The table
        // holds just Bool, Int and Float, so the default branch is Float.
        switch (c.type) {
            case Type::Bool:
                animator->SetBool("p", c.value != 0);
                break;
            case Type::Int:
                animator->SetInteger("p", static_cast<int32_t>(c.value));
                break;
            default:
                animator->SetFloat("p", c.value);
                break;
        }
        // The transition has no exit time, so it depends on its condition alone and two frames are
        // enough to see it fire or not.
        world.StepFrames(2);
        EXPECT_EQ(InState(animator, "B"), c.fires);
    }
}

TEST(Animator, ParametersStartAtTheirDefaultsAndReadBack) {
    World world;
    AnimatorControllerDef def;
    def.parameters = {{.name = "speed", .type = Type::Float, .defaultFloat = 1.5f},
                      {.name = "count", .type = Type::Int, .defaultInt = 3},
                      {.name = "on", .type = Type::Bool, .defaultBool = true},
                      {.name = "go", .type = Type::Trigger}};
    def.layers = {AnimatorControllerLayer{.states = {{.name = "A"}}}};
    const auto controller = AnimatorController::Create("c", std::move(def));
    Animator* animator = MakeAnimator(controller.get());
    // The defaults can be read as soon as the controller is set, without a step.
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("count")), 3);
    EXPECT_TRUE(animator->GetBool("on"));
    animator->SetFloat("speed", -2.f);
    animator->SetInteger("count", 7);
    animator->SetBool("on", false);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), -2.f);
    EXPECT_EQ(animator->GetInteger("count"), 7);
    EXPECT_FALSE(animator->GetBool("on"));
    ASSERT_EQ(animator->parameterCount(), 4);
    // Parameters are listed in the order of the definition, so the fourth is "go".
    EXPECT_EQ(animator->parameters()[3].name, "go");
    EXPECT_EQ(animator->parameters()[3].nameHash(), Animator::StringToHash("go"));
}

TEST(Animator, AnUnknownParameterOrAWrongTypeWarnsAndChangesNothing) {
    World world;
    AnimatorControllerDef def;
    def.parameters = {{.name = "on", .type = Type::Bool}};
    def.layers = {AnimatorControllerLayer{.states = {{.name = "A"}}}};
    const auto controller = AnimatorController::Create("c", std::move(def));
    Animator* animator = MakeAnimator(controller.get());
    // Made after the animator, so that it gathers just the messages of the two calls below.
    LogCapture log;
    animator->SetTrigger("EndGame");
    // The name exists but belongs to a Bool. The value is not converted: 1 would otherwise read
    // back as true at the end.
    animator->SetFloat("on", 1.f);
    EXPECT_EQ(log.CountContaining("parameter 'EndGame' does not exist"), 1u);
    EXPECT_EQ(log.CountContaining("parameter 'on' is a Bool, not a Float"), 1u);
    EXPECT_FALSE(animator->GetBool("on"));
}

TEST(Animator, WithoutAControllerItHasNothingAndWarnsOnParameters) {
    World world;
    Animator* animator = MakeAnimator(nullptr);
    LogCapture log;
    animator->SetTrigger("Open");
    // With no controller the message says so, rather than calling the parameter unknown.
    EXPECT_EQ(log.CountContaining("is not playing an AnimatorController"), 1u);
    EXPECT_EQ(animator->layerCount(), 0);
    EXPECT_TRUE(animator->parameters().empty());
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("A")));
    // Asking for the info of a missing layer throws, whereas HasState answers false.
    EXPECT_THROW((void)animator->GetCurrentAnimatorStateInfo(0), std::out_of_range);
    // Nothing is checked afterwards; the frames just have to run through without a controller.
    world.StepFrames(2);
}

TEST(Animator, HasStateKnowsShortNamesAndFullPathsPerLayer) {
    World world;
    AnimatorControllerDef def;
    // The first layer has no name of its own and goes by "Base Layer", which is why the path below
    // starts with it.
    def.layers = {AnimatorControllerLayer{.states = {{.name = "Idle"}}},
                  AnimatorControllerLayer{.name = "Face", .states = {{.name = "Blink"}}}};
    const auto controller = AnimatorController::Create("c", std::move(def));
    Animator* animator = MakeAnimator(controller.get());
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Idle")));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Base Layer.Idle")));
    // A state is looked for in the given layer alone: Blink is in layer 1.
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Blink")));
    EXPECT_TRUE(animator->HasState(1, Animator::StringToHash("Face.Blink")));
    // An index past the last layer or below 0 gives false instead of an exception.
    EXPECT_FALSE(animator->HasState(2, Animator::StringToHash("Idle")));
    EXPECT_FALSE(animator->HasState(-1, Animator::StringToHash("Idle")));
}

TEST(Animator, LayersRunSideBySideAndTellTheirIndex) {
    Journal journal;
    World world;
    AnimatorControllerDef def;
    AnimatorControllerLayer base{.states = {{.name = "Idle"}}};
    AnimatorControllerLayer face{.name = "Face", .states = {{.name = "Blink"}}};
    // The recorders are added before the layers are moved into the definition.
    Record(base.states[0], journal);
    Record(face.states[0], journal);
    def.layers = {std::move(base), std::move(face)};
    const auto controller = AnimatorController::Create("c", std::move(def));
    MakeAnimator(controller.get());
    world.Step();
    // Both default states are entered in the same step, in the order of the layers, and each
    // notice carries the index of its own layer.
    EXPECT_EQ(journal, (Journal{"Idle.enter0", "Blink.enter1"}));
}

TEST(Animator, PlayMovesToAStateAtTheNextEvaluation) {
    Journal journal;
    World world;
    const auto controller = BoxController(journal);
    Animator* animator = MakeAnimator(controller.get());
    world.Step();
    // With -1 no layer is named, and the state is found in layer 0. The last argument is where it
    // starts, here half way through.
    animator->Play("Idle", -1, 0.5f);
    // Still the old state: Play leaves a request that the next step carries out.
    EXPECT_TRUE(InState(animator, "Closed"));
    world.Step(0.1);
    EXPECT_TRUE(InState(animator, "Idle"));
    // 0.5 plus 0.1 seconds of a 1 second state. Unlike a state reached by a transition, one
    // reached by Play also gets the time of that step.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-5f);
    EXPECT_EQ(journal, (Journal{"Closed.enter0", "Closed.exit0", "Idle.enter0"}));

    LogCapture log;
    // An unknown state is reported by the call itself, without waiting for a step.
    animator->Play("Nowhere");
    EXPECT_EQ(log.CountContaining("state 'Nowhere' could not be found"), 1u);
}

TEST(Animator, ScaledTimeDrivesIt) {
    Journal journal;
    World world;
    const auto controller = BoxController(journal);
    Animator* animator = MakeAnimator(controller.get());
    animator->SetTrigger("OpenFirst");
    world.Step();
    // Set once Opening has begun. At normal speed the 2 seconds below would carry the box well
    // past its 0.5 seconds and into Idle.
    Time::SetTimeScale(0);
    world.StepSeconds(2.0);
    EXPECT_TRUE(InState(animator, "Opening"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
}

TEST(Animator, DisablingForgetsTheStateAndTheParameters) {
    Journal journal;
    World world;
    const auto controller = BoxController(journal);
    Animator* animator = MakeAnimator(controller.get());
    world.Step();
    animator->SetTrigger("OpenFirst");
    world.Step();
    ASSERT_TRUE(InState(animator, "Opening"));
    // Left pending on purpose: if disabling kept it, the box would go to End after being enabled
    // again.
    animator->SetTrigger("EndGame");
    animator->SetEnabled(false);
    world.StepFrames(3);
    animator->SetEnabled(true);
    // Cleared after enabling and before the next step, so the journal shows what the first
    // evaluations tell.
    journal.clear();
    world.StepFrames(2);
    EXPECT_EQ(journal, (Journal{"Closed.enter0"}));  // no exit of Opening, and EndGame was dropped
    EXPECT_TRUE(InState(animator, "Closed"));
}

TEST(Animator, ABehaviourMayDisableItsAnimatorFromItsEnter) {
    World world;
    struct Disabler : StateMachineBehaviour {
        void OnStateEnter(Animator* animator, const AnimatorStateInfo&, int) override {
            // Runs while the animator is still evaluating, and disabling makes it forget its
            // state. The evaluation must cope with that in the middle of its work.
            animator->SetEnabled(false);
        }
    };
    AnimatorControllerDef def;
    AnimatorControllerLayer layer{.states = {{.name = "A"}}};
    layer.states[0].AddBehaviour<Disabler>();
    def.layers = {std::move(layer)};
    const auto controller = AnimatorController::Create("c", std::move(def));
    Animator* animator = MakeAnimator(controller.get());
    // More frames than the one that disables it, so later updates are covered as well.
    world.StepFrames(3);
    EXPECT_FALSE(animator->enabled());
}

TEST(Animator, AnExceptionInABehaviourIsLoggedWithTheObjectsName) {
    World world;
    struct Thrower : StateMachineBehaviour {
        void OnStateEnter(Animator*, const AnimatorStateInfo&, int) override {
            throw std::runtime_error("boom");
        }
    };
    AnimatorControllerDef def;
    AnimatorControllerLayer layer{.states = {{.name = "A"}}};
    layer.states[0].AddBehaviour<Thrower>();
    def.layers = {std::move(layer)};
    const auto controller = AnimatorController::Create("c", std::move(def));
    MakeAnimator(controller.get(), "door");
    LogCapture log;
    world.Step();
    // The text is the object's name, a colon and the exception's message. The exception does not
    // get out of Step, so one failing behaviour does not end the frame.
    EXPECT_EQ(log.Count("door: boom"), 1u);
}

TEST(AnimatorController, RejectsWhatCouldNotRun) {
    // Builds a definition that is accepted, lets the caller break one thing in it and tries to
    // create the controller. The unedited run below shows that the base is valid, so an exception
    // in the other cases comes from the edit.
    const auto make = [](auto edit) {
        AnimatorControllerDef def;
        def.parameters = {{.name = "on", .type = Type::Bool}, {.name = "n", .type = Type::Int}};
        def.layers = {AnimatorControllerLayer{.states = {{.name = "A"}, {.name = "B"}}}};
        edit(def);
        return AnimatorController::Create("c", std::move(def));
    };
    World world;
    EXPECT_NO_THROW((void)make([](AnimatorControllerDef&) {}));
    EXPECT_THROW((void)make([](AnimatorControllerDef& d) { d.layers.clear(); }),
                 std::invalid_argument);
    EXPECT_THROW((void)make([](AnimatorControllerDef& d) { d.layers[0].states.clear(); }),
                 std::invalid_argument);
    // Names must be unique within a layer, or a transition to "A" would be ambiguous.
    EXPECT_THROW((void)make([](AnimatorControllerDef& d) { d.layers[0].states[1].name = "A"; }),
                 std::invalid_argument);
    // The exit time counts in lengths of the state, which needs a length above 0.
    EXPECT_THROW((void)make([](AnimatorControllerDef& d) { d.layers[0].states[0].length = 0; }),
                 std::invalid_argument);
    EXPECT_THROW((void)make([](AnimatorControllerDef& d) { d.layers[0].defaultState = "Z"; }),
                 std::invalid_argument);
    EXPECT_THROW(
        (void)make([](AnimatorControllerDef& d) { d.parameters.push_back({.name = "on"}); }),
        std::invalid_argument);
    EXPECT_THROW(
        (void)make([](AnimatorControllerDef& d) {
            // Has an exit time, so that the unknown destination is the one thing wrong with it.
            d.layers[0].states[0].transitions = {{.destinationState = "Z", .hasExitTime = true}};
        }),
        std::invalid_argument);
    EXPECT_THROW((void)make([](AnimatorControllerDef& d) {
                     // With neither a condition nor an exit time, nothing says when the transition
                     // should fire.
                     d.layers[0].states[0].transitions = {{.destinationState = "B"}};
                 }),
                 std::invalid_argument);
    EXPECT_THROW((void)make([](AnimatorControllerDef& d) {
                     d.layers[0].states[0].transitions = {
                         {.destinationState = "B", .conditions = {{Mode::If, "x"}}}};
                 }),
                 std::invalid_argument);
    EXPECT_THROW((void)make([](AnimatorControllerDef& d) {
                     // Greater needs a number, and "on" is a Bool.
                     d.layers[0].states[0].transitions = {
                         {.destinationState = "B", .conditions = {{Mode::Greater, "on"}}}};
                 }),
                 std::invalid_argument);
    EXPECT_THROW((void)make([](AnimatorControllerDef& d) {
                     // The opposite mismatch, If on an Int, placed in an any-state transition to
                     // show that those are checked too.
                     d.layers[0].anyStateTransitions = {
                         {.destinationState = "B", .conditions = {{Mode::If, "n"}}}};
                 }),
                 std::invalid_argument);
}

TEST(AnimatorController, ADefaultStateByNameIsEnteredFirst) {
    World world;
    AnimatorControllerDef def;
    // Without the named default, A would be entered as the first in the list.
    def.layers = {
        AnimatorControllerLayer{.states = {{.name = "A"}, {.name = "B"}}, .defaultState = "B"}};
    const auto controller = AnimatorController::Create("c", std::move(def));
    Animator* animator = MakeAnimator(controller.get());
    world.Step();
    EXPECT_TRUE(InState(animator, "B"));
}

TEST(AnimatorController, DestroyingItLeavesItsAnimatorsRunningWhatTheyHad) {
    Journal journal;
    World world;
    // Not const, unlike in the other tests, because it is reset below.
    auto controller = BoxController(journal);
    Animator* animator = MakeAnimator(controller.get());
    world.Step();
    controller.reset();
    // The pointer to the controller is cleared, yet the animator still has the states and
    // parameters it needs, and the trigger below fires as before.
    EXPECT_EQ(animator->runtimeAnimatorController(), nullptr);
    animator->SetTrigger("OpenFirst");
    world.Step();
    EXPECT_TRUE(InState(animator, "Opening"));
}

}  // namespace
}  // namespace engine::test
