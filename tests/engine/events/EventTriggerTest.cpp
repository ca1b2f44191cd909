// The pointer-event trigger: authored callbacks per event type, on colliders and UI elements.

#include "engine/events/EventTrigger.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "EventsTestSupport.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;
using Lines = std::vector<std::string>;

// Checks that a trigger component runs the callbacks listed for an event type when the pointer
// event arrives, on a sprite with a collider and on an interface element. Add appends an entry
// whose listener writes a name into calls, so the order of the names is the order in which the
// callbacks ran. SetUp creates the camera first, since the sprite tests turn world points into
// screen points through it. Tests with several gestures clear calls in between.
struct EventTriggers : ::testing::Test {
    World world;
    Lines calls;

    void SetUp() override {
        MainCamera2D();
        EventSystem::current();
    }
    void Add(EventTrigger* trigger, EventTriggerType type, const std::string& name) {
        // The reference points into the vector and may dangle once another entry is appended, so
        // the entry is filled in completely before returning.
        EventTrigger::Entry& entry = trigger->triggers.emplace_back();
        entry.eventID = type;
        // The name is captured by value because the listener runs long after this call has
        // returned.
        entry.callback.AddListener([this, name](PointerEventData&) { calls.push_back(name); });
    }
};

TEST_F(EventTriggers, RelaysAColliderItemsPressDragAndRelease) {
    GameObject* item = AddSpriteWithCollider("Item", {0, 0, 0})->gameObject();
    auto* trigger = item->AddComponent<EventTrigger>();
    Add(trigger, EventTriggerType::PointerDown, "MouseDown");
    Add(trigger, EventTriggerType::Drag, "MouseDrag");
    Add(trigger, EventTriggerType::PointerUp, "MouseUp");
    // Three steps give three drags. The item keeps receiving them, and the final release, after
    // the finger has left its collider.
    world.DragLine(At(0, 0), At(3, 0), 3);  // lifted far from the item
    EXPECT_EQ(calls, (Lines{"MouseDown", "MouseDrag", "MouseDrag", "MouseDrag", "MouseUp"}));
}

TEST_F(EventTriggers, EntriesOfOneTypeRunInOrderAndNewOnesFromTheNextEvent) {
    GameObject* item = AddSpriteWithCollider("Item", {0, 0, 0})->gameObject();
    auto* trigger = item->AddComponent<EventTrigger>();
    Add(trigger, EventTriggerType::PointerClick, "first");
    Add(trigger, EventTriggerType::PointerDown, "down");
    Add(trigger, EventTriggerType::PointerClick, "second");
    // Runs inside the click event and grows the list being walked, which may move the entries in
    // memory. The first tap finds 3 entries and adds a fourth, which must wait for the next event.
    // The second tap finds 4 and adds nothing.
    trigger->triggers[0].callback.AddListener([&](PointerEventData&) {
        if (trigger->triggers.size() < 4) Add(trigger, EventTriggerType::PointerClick, "added");
    });
    world.Tap(At(0, 0));
    EXPECT_EQ(calls, (Lines{"down", "first", "second"}));
    calls.clear();
    world.Tap(At(0, 0));
    EXPECT_EQ(calls, (Lines{"down", "first", "second", "added"}));
}

// The entries are a public list: whoever changes it, between events or from a listener during
// one, the next look at it sees the change, also of a type no entry had before.
struct EntryChange {
    const char* what;
    // Receives the trigger's own list, not a copy, so it can retype, erase or replace entries in
    // place.
    std::function<void(std::vector<EventTrigger::Entry>&)> change;
    bool byListener;  // by the first click listener during the first tap, else between the taps
    Lines firstTap;
    Lines secondTap;
};

TEST_F(EventTriggers, SeeEveryChangeToTheirEntriesWhoeverMakesIt) {
    using T = EventTriggerType;
    using Entries = std::vector<EventTrigger::Entry>;
    const Lines unchanged{"down", "click a", "click b", "click c"};
    // Indices follow the order of the Add calls below: 0 down, 1 to 3 click a to c, 4 idle. In the
    // first case click b becomes a press entry, so it runs right after down and ahead of the
    // clicks. A change made by a listener already counts for later entries of the same click. The
    // release has been sent before the click, so an entry given that type has to wait for the
    // second tap.
    const EntryChange cases[] = {
        {"a click entry given the press type", [](Entries& e) { e[2].eventID = T::PointerDown; },
         false, unchanged, {"down", "click b", "click a", "click c"}},
        {"an idle entry given the release type", [](Entries& e) { e[4].eventID = T::PointerUp; },
         false, unchanged, {"down", "idle", "click a", "click b", "click c"}},
        {"entries removed", [](Entries& e) { e.erase(e.begin() + 1, e.begin() + 3); }, false,
         unchanged, {"down", "click c"}},
        {"every entry replaced", [](Entries& e) { e = Entries(1); }, false, unchanged, {}},
        {"a later click entry given the press type by a listener",
         [](Entries& e) { e[3].eventID = T::PointerDown; }, true, {"down", "click a", "click b"},
         {"down", "click c", "click a", "click b"}},
        {"an idle entry given the click type by a listener",
         [](Entries& e) { e[4].eventID = T::PointerClick; }, true,
         {"down", "click a", "click b", "click c", "idle"},
         {"down", "click a", "click b", "click c", "idle"}},
        {"an idle entry given the release type by a listener",
         [](Entries& e) { e[4].eventID = T::PointerUp; }, true, unchanged,
         {"down", "idle", "click a", "click b", "click c"}},
        {"a later click entry removed by a listener", [](Entries& e) { e.erase(e.begin() + 2); },
         true, {"down", "click a", "click c"}, {"down", "click a", "click c"}},
        {"every entry removed by a listener", [](Entries& e) { e.clear(); }, true,
         {"down", "click a"}, {}},
    };
    for (const EntryChange& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* item = AddSpriteWithCollider("Item", {0, 0, 0})->gameObject();
        auto* trigger = item->AddComponent<EventTrigger>();
        Add(trigger, T::PointerDown, "down");
        Add(trigger, T::PointerClick, "click a");
        Add(trigger, T::PointerClick, "click b");
        Add(trigger, T::PointerClick, "click c");
        Add(trigger, T::EndDrag, "idle");  // a tap ends no drag
        // Attached to click a behind the listener that writes its name, so "click a" is in the log
        // before the list changes.
        if (c.byListener)
            trigger->triggers[1].callback.AddListener(
                [&c, trigger, done = false](PointerEventData&) mutable {
                    // The flag is set before the change runs, because the change may remove the
                    // very entry that holds this listener. Without it the second tap would change
                    // the list again, for instance erasing click c after click b.
                    if (!std::exchange(done, true)) c.change(trigger->triggers);
                });
        calls.clear();
        world.Tap(At(0, 0));
        EXPECT_EQ(calls, c.firstTap);
        if (!c.byListener) c.change(trigger->triggers);
        calls.clear();
        world.Tap(At(0, 0));
        EXPECT_EQ(calls, c.secondTap);
        // Items of all cases sit at the same spot, so the old one has to go before the next case
        // taps there.
        Object::DestroyImmediate(item);
    }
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
    // The control reaches 100 pixels from its centre and the finger moves 540, so it leaves while
    // held. That gives one stop, and no click because the lift is elsewhere.
    world.Drag({{540, 960}, {540, 1500}});
    EXPECT_EQ(calls, (Lines{"stop"}));
}

}  // namespace
}  // namespace engine::test
