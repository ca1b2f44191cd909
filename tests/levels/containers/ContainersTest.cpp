/*
 * Checks how the furniture itself behaves over time and under taps: when it takes its first state,
 * how taps toggle it, and what pans, locks and placed items do to it. The tests build pieces with
 * ContainerWorld, step the simulated world by chosen times, and compare states, active pictures,
 * enabled colliders and the list of clips played. Timing checks look shortly before and shortly
 * after the expected moment. Because delayed changes run on stepped frames, a test first steps
 * past a piece's own start before it taps, unless the start is what it examines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "tests/levels/containers/ContainerWorld.h"

namespace game {
namespace {

using Clips = std::vector<std::string>;

class ContainersTest : public testing::ContainerWorld {};

TEST_F(ContainersTest, EachPieceTakesItsFirstStateAtItsOwnTimeWithItsOwnSound) {
    // Steps of one case add up: 0.02 followed by 0.3 checks the piece 0.32 s after it was made.
    struct Step {
        double seconds;  ///< stepped before the check
        const char* state;
        Clips sounds;  ///< since the piece was made
        bool openShown;
    };
    // Hides the differences between the pieces' state enums and picture fields: make builds the
    // piece, stores its open picture in the reference it is given, and returns a function that
    // reads the current state as text.
    struct Case {
        const char* name;
        std::function<std::function<const char*()>(engine::GameObject*&)> make;
        std::vector<Step> steps;
    };
    const std::vector<Case> table{
        {"fridge: closed after 0.3 s",
         [this](engine::GameObject*& open) {
             // The returned reader copies this pointer, since the local variable is gone when the
             // steps run.
             auto* fridge = Fridge();
             open = fridge->openObj.get();
             return std::function<const char*()>(
                 [fridge] { return testing::Name(fridge->State()); });
         },
         {{0.02, "None", {}, false}, {0.3, "Close", {"fridge-close"}, false}}},
        {"mirror: open after 0.3 s",
         [this](engine::GameObject*& open) {
             auto* mirror = Mirror();
             open = mirror->openObj.get();
             return std::function<const char*()>(
                 [mirror] { return testing::Name(mirror->State()); });
         },
         {{0.02, "None", {}, false}, {0.3, "Open", {"mirror-open"}, true}}},
        {"door: closed on its first frame",
         [this](engine::GameObject*& open) {
             auto* door = Door();
             open = door->openObject.get();
             return std::function<const char*()>([door] { return testing::Name(door->State()); });
         },
         {{0.02, "Close", {"door-close"}, false}}},
        {"window: closed on its first frame, silently",
         [this](engine::GameObject*& open) {
             auto* window = Window();
             open = window->openObj.get();
             return std::function<const char*()>(
                 [window] { return testing::Name(window->State()); });
         },
         {{0.02, "Close", {}, false}}},
        {"bath curtain: open after 0.5 s",
         [this](engine::GameObject*& open) {
             auto* curtain = BathCurtain();
             open = curtain->openObj.get();
             return std::function<const char*()>(
                 [curtain] { return testing::Name(curtain->State()); });
         },
         {{0.4, "None", {}, false}, {0.15, "Open", {"bath-open"}, true}}},
    };
    for (const Case& row : table) {
        SCOPED_TRACE(row.name);
        // The rows share one world and their pieces stay in it. By the end of its row a piece has
        // taken its first state, so clearing here leaves the next row just its own sounds.
        ClearSounds();
        engine::GameObject* open = nullptr;
        // Must run before the loop below, because it is what fills in the open picture.
        const auto state = row.make(open);
        for (const Step& step : row.steps) {
            // For the bath curtain the checks fall at 0.4 s, still "None" and silent, and at 0.55
            // s, open with one sound, which brackets its 0.5 s delay.
            world.StepSeconds(step.seconds);
            EXPECT_STREQ(state(), step.state);
            EXPECT_EQ(Sounds(), step.sounds);
            EXPECT_EQ(open->activeSelf(), step.openShown);
        }
    }
}

TEST_F(ContainersTest, ATapOnTheFridgeInItsFirstMomentOpensItAndItsStartStillClosesIt) {
    HFridgeDoorControl* fridge = Fridge();
    // One frame starts the fridge but leaves its 0.3 s delay running, so the tap lands while the
    // closing is still to come.
    world.Step();
    Tap(fridge);
    EXPECT_EQ(fridge->State(), HFridgeDoorState::Open);
    EXPECT_TRUE(fridge->openObj->activeSelf());
    EXPECT_FALSE(fridge->closeObj->activeSelf());
    // The tap does not cancel the pending start: the fridge shuts by itself, and the clip order
    // below shows that the closing came second.
    world.StepSeconds(0.3);
    EXPECT_EQ(fridge->State(), HFridgeDoorState::Close);
    EXPECT_EQ(Sounds(), (Clips{"fridge-open", "fridge-close"}));
    // With the start behind it, nothing but taps changes the state, and they alternate between
    // open and shut.
    Tap(fridge);
    EXPECT_EQ(fridge->State(), HFridgeDoorState::Open);
    Tap(fridge);
    EXPECT_EQ(fridge->State(), HFridgeDoorState::Close);
}

TEST_F(ContainersTest, APanOrALockLeavesEveryPieceAsItWasButTheWcButtonStillSounds) {
    HFridgeDoorControl* fridge = Fridge();
    HMirrorFrame* mirror = Mirror();
    HDoorControl* door = Door();
    HWindowCurtain* window = Window();
    HWCButton* button = WCButton();
    // Outlasts the 0.3 s starts of the fridge and the mirror, so that no delayed change falls
    // between the snapshot and the taps.
    world.StepSeconds(0.4);
    ClearSounds();
    // The states are read as strings because the pieces use different enums, and one vector can
    // then be compared as a whole.
    const std::vector<std::function<std::string()>> states{
        [&] { return std::string(testing::Name(fridge->State())); },
        [&] { return std::string(testing::Name(mirror->State())); },
        [&] { return std::string(testing::Name(door->State())); },
        [&] { return std::string(testing::Name(window->State())); }};
    auto snapshot = [&] {
        std::vector<std::string> now;
        for (const auto& state : states) now.push_back(state());
        return now;
    };
    // At this point the fridge, door and window are shut and the mirror is open, so the comparison
    // covers pieces resting in both states.
    const std::vector<std::string> before = snapshot();
    PanAway();
    for (HEventTriggerMonoBehavior* piece :
         std::initializer_list<HEventTriggerMonoBehavior*>{fridge, mirror, door, window, button})
        Tap(piece);
    EXPECT_EQ(snapshot(), before);
    // The four other pieces must also stay silent; the button has no pan control and clicks
    // regardless of the camera.
    EXPECT_EQ(Sounds(), Clips{"wc-click"});

    camera->transform()->SetPosition({0.05f, 0, -10});  // within 0.1: a tap
    // With the camera back within tap distance, isBlock is the one thing left that can hold the
    // pieces still.
    fridge->isBlock = mirror->isBlock = door->isBlock = window->isBlock = true;
    for (HEventTriggerMonoBehavior* piece :
         std::initializer_list<HEventTriggerMonoBehavior*>{fridge, mirror, door, window})
        Tap(piece);
    EXPECT_EQ(snapshot(), before);
    // Unlocking a single piece proves that the taps above were refused by the lock and not by the
    // remaining 0.05 offset.
    window->isBlock = false;
    Tap(window);
    EXPECT_EQ(window->State(), HBathCurtainState::Open);
    Tap(window);
    EXPECT_EQ(window->State(), HBathCurtainState::Close);
    // The list was not cleared after the pan, so it still begins with the button's click; the taps
    // on locked pieces added nothing.
    EXPECT_EQ(Sounds(), (Clips{"wc-click", "window-open", "window-close"}));
}

TEST_F(ContainersTest, TheDoorShowsAndTakesTapsOnTheAreaOfItsState) {
    HDoorControl* door = Door();
    // The door shuts on its first frame, which is also when its areas are first set to match a
    // state.
    world.Step();
    EXPECT_FALSE(door->collOpen->enabled());
    EXPECT_TRUE(door->collClose->enabled());
    Tap(door);
    EXPECT_EQ(door->State(), DoorState::Open);
    EXPECT_TRUE(door->collOpen->enabled());
    EXPECT_FALSE(door->collClose->enabled());
    EXPECT_TRUE(door->openObject->activeSelf());
    EXPECT_FALSE(door->closeObject->activeSelf());
}

TEST_F(ContainersTest, TheLastListedItemLocksAtOnceAndTheDelayedCloseKeepsItShut) {
    // The furniture kinds differ in which clock drives the delayed close, so each kind runs once
    // with time scale 1 and once with 0.
    struct Case {
        const char* name;
        bool door;  ///< the wardrobe door, else the fridge
        float timeScale;
        double delay;  ///< seconds of frames until it has closed
        bool closes;
    };
    // The delay is checked 0.05 s to either side: the fridge is still open 0.20 s after the last
    // drop and shut at 0.30 s, the door open at 0.45 s and shut at 0.55 s. With time standing, the
    // fridge is still open after 0.65 s.
    const Case table[] = {
        {"fridge", false, 1, 0.25, true},
        {"fridge, time stands", false, 0, 0.6, false},
        {"door", true, 1, 0.5, true},
        {"door, time stands: wall-clock delay", true, 0, 0.5, true},
    };
    for (const Case& row : table) {
        SCOPED_TRACE(row.name);
        // The row before may have left the scale at 0, and then the fridge's own delayed start
        // could not run.
        engine::Time::SetTimeScale(1);
        std::vector<HRoomItemBase*> items;
        HEventTriggerMonoBehavior* piece = nullptr;
        // These functions and the base pointers let the steps below run unchanged for the door and
        // the fridge.
        std::function<bool()> isOpen, isLocked;
        std::function<std::vector<engine::Collider2D*>()> areas;
        if (row.door) {
            auto* door = Door();
            for (float x : {-2.0f, 2.0f}) {
                // The item stands 0.2 below its place, near enough that releasing it without
                // moving it counts as placed.
                auto* item = Item<HRoomItem468>({x, 3, 0}, {Place({x, 3.2f, 0})});
                door->itemTargets.emplace_back(item);
                items.push_back(item);
            }
            piece = door;
            isOpen = [door] { return door->State() == DoorState::Open; };
            isLocked = [door] { return door->isBlock; };
            areas = [door] {
                return std::vector<engine::Collider2D*>{door->collOpen.get(),
                                                        door->collClose.get()};
            };
        } else {
            auto* fridge = Fridge();
            for (float x : {-2.0f, 2.0f}) {
                auto* item = Item<HRoomItem471>({x, 3, 0}, {Place({x, 3.2f, 0})});
                fridge->itemsInSide.emplace_back(item);
                items.push_back(item);
            }
            piece = fridge;
            isOpen = [fridge] { return fridge->State() == HFridgeDoorState::Open; };
            isLocked = [fridge] { return fridge->isBlock; };
            areas = [fridge] { return std::vector<engine::Collider2D*>{fridge->colls[0].get()}; };
        }
        // The fridge's start closes it at 0.3 s even after a tap, so the tap that opens it has to
        // wait until then.
        world.StepSeconds(0.4);
        Tap(piece);
        ASSERT_TRUE(isOpen());
        Drop(items[0]);
        // One of the two listed items is still out, so the furniture must stay usable.
        EXPECT_FALSE(isLocked());
        // Changed between the drops because the delayed close begins with the second one.
        engine::Time::SetTimeScale(row.timeScale);
        Drop(items[1]);
        EXPECT_TRUE(isLocked());
        // The lock already holds while the furniture is open: this tap must not shut it ahead of
        // the delayed close.
        Tap(piece);
        EXPECT_TRUE(isOpen());
        world.StepSeconds(row.delay - 0.05);
        EXPECT_TRUE(isOpen());
        world.StepSeconds(0.1);
        EXPECT_EQ(!isOpen(), row.closes);
        if (!row.closes) {
            // This piece never shut, so the checks for a shut and locked piece do not apply; it is
            // switched off before the next row.
            piece->gameObject()->SetActive(false);
            continue;
        }
        EXPECT_TRUE(isLocked());
        // Once shut for good, the piece takes no pointer on its areas; for the door that means the
        // open and the closed one alike.
        for (engine::Collider2D* area : areas()) EXPECT_FALSE(area->enabled());
        // Tap bypasses the disabled areas, so this shows that the lock itself also refuses, and
        // the extra second that nothing reopens the piece later.
        Tap(piece);
        world.StepSeconds(1);
        EXPECT_FALSE(isOpen());
        piece->gameObject()->SetActive(false);
    }
    // The scale is set through a static call, not on this fixture's world, so it is put back for
    // whatever runs next.
    engine::Time::SetTimeScale(1);
}

TEST_F(ContainersTest, ADoorGoneBeforeItsDelayedCloseIsLeftAlone) {
    HRoomItem468* item = Item<HRoomItem468>({0, 3, 0}, {Place({0, 3.2f, 0})});
    HDoorControl* door = Door({item});
    // The door has shut on this frame, so the tap opens it, and the item can then be placed.
    world.Step();
    Tap(door);
    // The door's single item is in, so it locks and its close is due in 0.5 s.
    Drop(item);
    ASSERT_TRUE(door->isBlock);
    // Sounds are cleared and the log captured from here on, so the checks see what happens around
    // the destruction and not the setup.
    ClearSounds();
    engine::LogCapture log;
    engine::Object::Destroy(door->gameObject());
    // Runs well past the 0.5 s at which the close would have come; it must neither play a clip nor
    // log an error.
    world.StepSeconds(1);
    EXPECT_EQ(Sounds(), Clips{});
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0u);
}

TEST_F(ContainersTest, APlacedGlassShowsOnlyWhileItsCabinetIsShut) {
    // Starts 0.1 above its place, so it can be dropped where it stands.
    auto* glass = Item<HMirrorGlass>({0, 0.1f, 0}, {Place({0, 0, 0})});
    HMirrorFrame* mirror = Mirror(glass);
    glass->mirrorFrame = mirror;
    world.StepSeconds(0.4);
    ASSERT_EQ(mirror->State(), HMirrorFrameState::Open);
    // The mirror opens by itself at the start, and a glass is accepted only while the cabinet is
    // shut, so it has to be shut before the drop.
    Tap(mirror);
    Drop(glass);
    ASSERT_TRUE(glass->IsCorrect());
    // Opening hides the placed glass, and the tap after it shuts the cabinet and brings the glass
    // back.
    Tap(mirror);
    EXPECT_FALSE(glass->gameObject()->activeSelf());
    Tap(mirror);
    EXPECT_TRUE(glass->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
