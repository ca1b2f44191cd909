/*
 * Drives the drag controller in a simulated room by pressing, moving and lifting fingers and
 * stepping the world, then checks what is picked, how a held item follows and where it lands. The
 * base fixture loads the room and empties the box, so its tests start with the items spread out
 * and ready to press. Derived fixtures pass room options for more items or for slots that wait for
 * others. Input is read when a frame runs, so a step follows each press, move or release before
 * its effect is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/frameworks/kestrum/KestrumRoom.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;
using testing::KestrumLevel;

class KestrumDragTest : public ::testing::Test {
protected:
    explicit KestrumDragTest(testing::KestrumRoomOptions options = {}) : level(std::move(options)) {
        level.StartRoom();
        // Has to come after StartRoom, which builds the room and fills level.parts. It leaves the
        // items 0.9 apart with boxes 0.6 wide, so none covers its neighbour.
        level.PopAll();
    }

    engine::InputDriver& input() { return engine::InputDriver::Current(); }
    kestrum::DragController& drag() { return *level.parts.drag; }

    /// Presses on item i and runs the frame of the pick.
    void PressOn(size_t i) {
        input().Press(level.ScreenOf(level.item(i).transform()->position()));
        level.world.Step();
    }

    KestrumLevel level;
};

TEST_F(KestrumDragTest, APressOnAnItemPicksItUnlessAnInterfaceElementOnTheUILayerCoversIt) {
    struct Case {
        const char* name;
        int layer;
        bool picked;
    };
    const Case cases[] = {{"a UI element", 5, false}, {"an element on another layer", 0, true}};
    for (const Case& c : cases) {
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Overlay");
        canvas->layer = c.layer;
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* cover = engine::GameObject::Create<engine::RectTransform>("Cover", canvas->transform());
        cover->layer = c.layer;
        cover->AddComponent<engine::Image>();
        static_cast<engine::RectTransform*>(cover->transform())->SetSizeDelta({4000, 4000});

        PressOn(0);
        EXPECT_EQ(drag().PickedItem() == &level.item(0), c.picked) << c.name;
        EXPECT_EQ(drag().InUse, c.picked) << c.name;
        // Resets for the next case: the finger is lifted, half a second lets a picked item settle,
        // and the overlay goes so that it cannot cover the item again.
        input().Release();
        level.world.StepSeconds(0.5);
        engine::Object::DestroyImmediate(canvas);
    }
}

// On this 540 by 960 screen the limits count half: 100 becomes 50 at the left and right, 200
// becomes 100 at the top and 300 becomes 150 at the bottom. That leaves x from 50 to 540 - 50 =
// 490 and y from 150 to 960 - 100 = 860.
TEST_F(KestrumDragTest, TheHeldItemStaysInsideThePixelMarginsScaledToTheScreen) {
    engine::Screen::SetResolution(540, 960);
    drag()._dragLimitOffset = {100, 100, 200, 300};
    PressOn(0);
    // Each position lies past one edge and in the middle of the other axis, so the four limits are
    // tested one at a time.
    for (const Vector2 finger : {Vector2{-400, 480}, Vector2{900, 480}, Vector2{270, -500}, Vector2{270, 2000}}) {
        input().Move(finger);
        // At 30 frames per second the item sits on its target every frame.
        level.world.Step(1.0 / 30);
        level.world.Step(1.0 / 30);
        const Vector2 at = level.ScreenOf(level.item(0).transform()->position());
        EXPECT_GE(at.x, 50 - 0.5f);
        EXPECT_LE(at.x, 490 + 0.5f);
        EXPECT_GE(at.y, 150 - 0.5f);
        EXPECT_LE(at.y, 860 + 0.5f);
    }
    EXPECT_FLOAT_EQ(drag()._leftOffset, 50);
    EXPECT_FLOAT_EQ(drag()._rightOffset, 50);
    EXPECT_FLOAT_EQ(drag()._topOffset, 100);
    EXPECT_FLOAT_EQ(drag()._bottomOffset, 150);
}

TEST_F(KestrumDragTest, TheHeldItemFollowsAllTheWayAtThirtyFramesAndHalfWayAtSixty) {
    const Vector2 press = level.ScreenOf(level.item(2).transform()->position());
    input().Press(press);
    // Lets the pick's own motion end, so that the differences below come from the finger's move
    // alone.
    level.world.StepSeconds(0.3);
    engine::Transform* t = level.item(2).transform();
    const float rest = t->localPosition().x;
    const float restOnScreen = level.ScreenOf(t->position()).x;
    input().Move({press.x + 100, press.y});
    level.world.Step(1.0 / 60);
    const float half = t->localPosition().x - rest;
    // A frame of 1/30 s closes the whole remaining gap, so this step adds the missing half and
    // gives the full distance to compare with.
    level.world.Step(1.0 / 30);
    const float whole = t->localPosition().x - rest;
    EXPECT_GT(whole, 0);
    EXPECT_NEAR(half, whole / 2, whole * 0.01f);
    EXPECT_NEAR(level.ScreenOf(t->position()).x, restOnScreen + 100, 0.5f);
}

enum class Along { Wall, OtherSlot };
// z lies between the front holder, at 8 - 10 = -2, and the slots at 0; a lower z is met first.
struct Obstacle {
    Along kind;
    float z;
};
struct DropCase {
    const char* name;
    bool blockedByWall;
    std::vector<Obstacle> obstacles;
    bool placed;
};

class KestrumDropRayTest : public KestrumDragTest {
protected:
    // The five drop cases use items 0 to 4 and the ten-hit test goes up to item 5.
    KestrumDropRayTest() : KestrumDragTest({.itemCount = 6}) {}
};

// A wall matters when it is the nearest hit and _blockedByWall is set. In the last case the slot
// at -1.5 comes before the wall at -0.7, so the item still reaches its own slot behind both. The
// other slot is passed over because it is not among the item's _targetSlots.
TEST_F(KestrumDropRayTest, TheDropRayTakesTheFirstTargetSlotUnlessAWallIsNearest) {
    const DropCase cases[] = {
        {"nothing in the way", true, {}, true},
        {"a wall nearest", true, {{Along::Wall, -1}}, false},
        {"a wall nearest, walls not blocking", false, {{Along::Wall, -1}}, true},
        {"another item's slot first", true, {{Along::OtherSlot, -1}}, true},
        {"another slot, then a wall", true, {{Along::OtherSlot, -1.5f}, {Along::Wall, -0.7f}}, true},
    };
    size_t next = 0;
    for (const DropCase& c : cases) {
        drag()._blockedByWall = c.blockedByWall;
        const Vector3 target = level.slot(next).transform()->position();
        std::vector<engine::GameObject*> made;
        for (const Obstacle& o : c.obstacles) {
            engine::GameObject* go = engine::GameObject::Create("Obstacle");
            go->transform()->SetPosition({target.x, target.y, o.z});
            if (o.kind == Along::Wall) {
                testing::BoxOn(go, {1, 1, 0.1f}, "Wall");
            } else {
                testing::BoxOn(go, {1, 1, 0.1f}, "Interactive");
                go->AddComponent<kestrum::DraggableSlot>()->_collider = go->GetComponent<engine::BoxCollider>();
            }
            made.push_back(go);
        }
        level.world.Step();
        level.DragTo(level.item(next), target);
        kestrum::DraggableSlot* landed = level.item(next).CurrentSlot();
        EXPECT_EQ(landed == &level.slot(next), c.placed) << c.name;
        if (!c.placed) {
            EXPECT_EQ(landed, nullptr) << c.name;
            EXPECT_EQ(level.item(next).transform()->parent(), drag()._backItemHolderTF.get()) << c.name;
        }
        for (engine::GameObject* go : made) engine::Object::DestroyImmediate(go);
        // A placed item fills its slot, so the next case needs a fresh pair.
        ++next;
    }
}

// Behind nine boxes the target slot is the tenth hit and is found; behind ten it is the eleventh
// and the drop misses. The boxes have no DraggableSlot, yet each uses up a hit.
TEST_F(KestrumDropRayTest, OnlyTheTenNearestHitsAreLookedAt) {
    struct Case {
        size_t item;
        int othersInFront;
        bool placed;
    };
    for (const Case c : {Case{4, 9, true}, Case{5, 10, false}}) {
        const Vector3 target = level.slot(c.item).transform()->position();
        std::vector<engine::GameObject*> made;
        for (int i = 0; i < c.othersInFront; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Other" + std::to_string(i));
            // Steps of 0.18 keep the 0.1 thick boxes apart, and the tenth, at -1.9 + 1.62 = -0.28,
            // is still in front of the target.
            go->transform()->SetPosition({target.x, target.y, -1.9f + 0.18f * static_cast<float>(i)});
            testing::BoxOn(go, {1, 1, 0.1f}, "Interactive");
            made.push_back(go);
        }
        level.world.Step();
        level.DragTo(level.item(c.item), target);
        EXPECT_EQ(level.item(c.item).CurrentSlot() != nullptr, c.placed) << c.othersInFront << " in front";
        for (engine::GameObject* go : made) engine::Object::DestroyImmediate(go);
    }
}

class KestrumDependantSlotTest : public KestrumDragTest {
protected:
    // Slot 2 waits for slots 0 and 1, which wait for nothing.
    KestrumDependantSlotTest() : KestrumDragTest({.itemCount = 3, .dependants = {{}, {}, {0, 1}}}) {}
};

TEST_F(KestrumDependantSlotTest, ASlotOpensOnlyOnceEveryDependantIsFilled) {
    engine::Collider* closed = level.slot(2).Collider();
    EXPECT_FALSE(closed->enabled());
    level.Place(2);
    EXPECT_EQ(level.item(2).CurrentSlot(), nullptr) << "a closed slot is not hit";
    level.Place(0);
    EXPECT_FALSE(closed->enabled()) << "one of two is not enough";
    level.Place(1);
    EXPECT_TRUE(closed->enabled());
    level.Place(2);
    EXPECT_EQ(level.item(2).CurrentSlot(), &level.slot(2));
}

// Setting the value it already has must also drop the held item, hence the loop over both values.
TEST_F(KestrumDragTest, SwitchingTheControllerEitherWayDropsAHeldItemAndWithoutOneDoesNothing) {
    drag().SetControl(true);
    EXPECT_TRUE(drag().IsControllable);
    for (const bool value : {true, false}) {
        drag().SetControl(true);
        PressOn(0);
        ASSERT_EQ(drag().PickedItem(), &level.item(0));
        drag().SetControl(value);
        EXPECT_EQ(drag().PickedItem(), nullptr);
        EXPECT_FALSE(drag().InUse);
        EXPECT_EQ(drag().IsControllable, value);
        input().Release();
        level.world.StepSeconds(0.5);
        EXPECT_FALSE(level.item(0).IsDragging);
    }
}

TEST_F(KestrumDragTest, ASecondFingerNeverStartsADrag) {
    // Finger 0 rests in a corner away from item 0, and the step registers it before finger 1
    // presses the item.
    input().Press({5, 5}, 0);
    level.world.Step();
    input().Press(level.ScreenOf(level.item(0).transform()->position()), 1);
    level.world.Step();
    EXPECT_EQ(drag().PickedItem(), nullptr);
}

}  // namespace
}  // namespace game
