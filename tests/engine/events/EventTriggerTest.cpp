// The pointer-event trigger: authored callbacks per event type, on colliders and UI elements.

#include "engine/events/EventTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventsTestSupport.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;
using Lines = std::vector<std::string>;

struct EventTriggers : ::testing::Test {
    World world;
    Lines calls;

    void SetUp() override {
        MainCamera2D();
        EventSystem::current();
    }
    void Add(EventTrigger* trigger, EventTriggerType type, const std::string& name) {
        EventTrigger::Entry& entry = trigger->triggers.emplace_back();
        entry.eventID = type;
        entry.callback.AddListener([this, name](PointerEventData&) { calls.push_back(name); });
    }
};

TEST_F(EventTriggers, RelaysAColliderItemsPressDragAndRelease) {
    GameObject* item = AddSpriteWithCollider("Item", {0, 0, 0})->gameObject();
    auto* trigger = item->AddComponent<EventTrigger>();
    Add(trigger, EventTriggerType::PointerDown, "MouseDown");
    Add(trigger, EventTriggerType::Drag, "MouseDrag");
    Add(trigger, EventTriggerType::PointerUp, "MouseUp");
    world.DragLine(At(0, 0), At(3, 0), 3);  // lifted far from the item
    EXPECT_EQ(calls, (Lines{"MouseDown", "MouseDrag", "MouseDrag", "MouseDrag", "MouseUp"}));
}

TEST_F(EventTriggers, EntriesOfOneTypeRunInOrderAndNewOnesFromTheNextEvent) {
    GameObject* item = AddSpriteWithCollider("Item", {0, 0, 0})->gameObject();
    auto* trigger = item->AddComponent<EventTrigger>();
    Add(trigger, EventTriggerType::PointerClick, "first");
    Add(trigger, EventTriggerType::PointerDown, "down");
    Add(trigger, EventTriggerType::PointerClick, "second");
    trigger->triggers[0].callback.AddListener([&](PointerEventData&) {
        if (trigger->triggers.size() < 4) Add(trigger, EventTriggerType::PointerClick, "added");
    });
    world.Tap(At(0, 0));
    EXPECT_EQ(calls, (Lines{"down", "first", "second"}));
    calls.clear();
    world.Tap(At(0, 0));
    EXPECT_EQ(calls, (Lines{"down", "first", "second", "added"}));
}

TEST_F(EventTriggers, AControlThatStartsOnClickAndStopsOnExit) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* control = MakeImage("ClearData", canvas->transform(), Square(200));
    auto* trigger = control->gameObject()->AddComponent<EventTrigger>();
    Add(trigger, EventTriggerType::PointerClick, "start");
    Add(trigger, EventTriggerType::PointerExit, "stop");
    world.Tap({540, 960});
    EXPECT_EQ(calls, (Lines{"start", "stop"})) << "lifting the finger also leaves the control";
    calls.clear();
    world.Drag({{540, 960}, {540, 1500}});
    EXPECT_EQ(calls, (Lines{"stop"}));
}

}  // namespace
}  // namespace engine::test
