// The collider hooks of behaviours (OnMouseDown and the rest) for the primary pointer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventsTestSupport.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/LayerMask.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;
using Lines = std::vector<std::string>;

// Drives a simulated finger over a one-unit sprite called Piece and checks which collider hooks
// its behaviours receive, and in what order. A test feeds input through the world or the input
// driver, lets frames run, and compares the hook names the recorder wrote into the shared log. The
// fixture builds the camera before the sprite, and SetUp asks for the event system and attaches
// the recorder before a test sends input. Tests needing a second target or recorder add it
// themselves.
struct MouseHookMessages : ::testing::Test {
    World world;
    Camera* camera = MainCamera2D();
    InputDriver& input = InputDriver::Current();
    EventLog log;
    GameObject* piece = AddSpriteWithCollider("Piece", {0, 0, 0})->gameObject();

    void SetUp() override {
        EventSystem::current();
        Record<MouseHookRecorder>(piece, log);
    }
};

TEST_F(MouseHookMessages, ATapSendsDownThenUpAsButtonThenUp) {
    // No frame passes with the finger held still, so no OnMouseDrag is expected. The exit comes
    // last because a lifted finger is over nothing.
    world.Tap(At(0, 0));
    EXPECT_EQ(log.Of("Piece"), (Lines{"OnMouseEnter", "OnMouseDown", "OnMouseUpAsButton",
                                      "OnMouseUp", "OnMouseExit"}));
}

TEST_F(MouseHookMessages, DragRunsEveryFrameWhileHeldEvenOffTheCollider) {
    input.Press(At(0, 0));
    world.Step();
    world.StepFrames(2);  // the finger stands still
    // The sprite reaches half a unit from its centre, so x = 3 is well off it. The piece still
    // gets a drag in both frames that follow, the first one right after its exit.
    input.Move(At(3, 0));
    world.Step();
    world.Step();
    input.Release();
    world.Step();
    EXPECT_EQ(log.Of("Piece"), (Lines{"OnMouseEnter", "OnMouseDown", "OnMouseDrag", "OnMouseDrag",
                                      "OnMouseExit", "OnMouseDrag", "OnMouseDrag", "OnMouseUp"}))
        << "released off the collider: no OnMouseUpAsButton";
}

TEST_F(MouseHookMessages, APressThatStartsElsewhereOnlyPassesOver) {
    // The finger lifts over the piece, yet the piece gets no down, drag or up, because the press
    // began on empty space.
    world.Drag({At(3, 0), At(0, 0), At(0, 0.1f)});
    EXPECT_EQ(log.Of("Piece"), (Lines{"OnMouseEnter", "OnMouseExit"}));
}

TEST_F(MouseHookMessages, UpAsButtonNeedsTheReleaseOverTheSameCollider) {
    GameObject* other = AddSpriteWithCollider("Other", {2, 0, 0})->gameObject();
    Record<MouseHookRecorder>(other, log);
    // Other covers x from 1.5 to 2.5 and does not touch Piece. The up belongs to the object that
    // was pressed, so Other sees only the finger coming and going.
    world.Drag({At(0, 0), At(2, 0)});
    EXPECT_EQ(log.Of("Piece"),
              (Lines{"OnMouseEnter", "OnMouseDown", "OnMouseExit", "OnMouseDrag", "OnMouseUp"}));
    EXPECT_EQ(log.Of("Other"), (Lines{"OnMouseEnter", "OnMouseExit"}));
}

TEST_F(MouseHookMessages, OnlyThePrimaryFingerDrivesThem) {
    GameObject* other = AddSpriteWithCollider("Other", {2, 0, 0})->gameObject();
    Record<MouseHookRecorder>(other, log);
    input.Press(At(-2, 0), 0);
    input.Press(At(2, 0), 1);
    input.Release(1);
    input.Release(0);
    // Both fingers press and lift before this one run of the input. Finger 0 is over nothing and
    // finger 1 is on Other, so an empty log shows that the second finger sends no hooks at all.
    world.RunInput();
    EXPECT_EQ(log.Of("Other"), Lines{});
}

TEST_F(MouseHookMessages, EveryEnabledBehaviourOfTheObjectGetsThem) {
    auto* second = Record<MouseHookRecorder>(piece, log);
    auto* third = Record<MouseHookRecorder>(piece, log);
    third->SetEnabled(false);
    world.Tap(At(0, 0));
    // Two of the three recorders are enabled. The log is not cleared before the second tap, which
    // adds one more line from the only one left: 2 + 1 = 3.
    EXPECT_EQ(log.Count("Piece OnMouseDown"), 2u);
    second->SetEnabled(false);
    world.Tap(At(0, 0));
    EXPECT_EQ(log.Count("Piece OnMouseDown"), 3u);
}

TEST_F(MouseHookMessages, CollidersOutsideTheMasksAreNotHit) {
    struct Case {
        const char* name;
        int layer;
        int cullingMask;
        int eventMask;
        bool hit;
    };
    const int draggable = LayerMask::NameToLayer("Draggable");
    // A mask holds one bit per layer, so -1 lets all layers through and ~(1 << draggable) all but
    // one. Each failing row is stopped by a single mask, while the other mask would let the layer
    // pass.
    const Case cases[] = {
        {"Default layer", 0, -1, Physics2D::DefaultRaycastLayers, true},
        {"Ignore Raycast", LayerMask::NameToLayer("Ignore Raycast"), -1,
         Physics2D::DefaultRaycastLayers, false},
        {"not drawn by the camera", draggable, ~(1 << draggable), Physics2D::DefaultRaycastLayers,
         false},
        {"left out of the event mask", draggable, -1, ~(1 << draggable), false},
    };
    for (const Case& c : cases) {
        log.Clear();
        // The layer and both masks are set anew for each case, so no row inherits a setting from
        // the row before.
        piece->layer = c.layer;
        camera->cullingMask = c.cullingMask;
        EventSystem::current()->physics2DEventMask = c.eventMask;
        world.Tap(At(0, 0));
        EXPECT_EQ(log.Count("Piece OnMouseDown"), c.hit ? 1u : 0u) << c.name;
    }
}

}  // namespace
}  // namespace engine::test
