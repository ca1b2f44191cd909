// Pointer events and collider hooks while handlers come and go: components added, removed,
// destroyed, disabled or deactivated between two events or by a handler during one.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "EventsTestSupport.h"
#include "engine/events/EventTrigger.h"
#include "engine/input/InputDriver.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;
using Lines = std::vector<std::string>;

// Only the drag hook, and (below) one more hook on top of an inherited one.
class DragHookRecorder : public Behaviour {
public:
    // Stays null until Record sets it. The hooks use it unchecked, so the component must be added
    // through Record if input is going to reach it.
    EventLog* log = nullptr;
    void OnMouseDrag() override { log->Add(name() + " drag hook"); }
};
// Declares only the up hook itself; the drag hook and the log pointer come from the base. One
// instance therefore writes both lines, and its hook mask has to include the inherited bit.
class DragAndUpHookRecorder : public DragHookRecorder {
public:
    void OnMouseUp() override { log->Add(name() + " up hook"); }
};
// A component that receives nothing. It takes up a place in the object's component list, which the
// removal cases below rely on.
class NoHooks : public Behaviour {};
class HiddenDownHook : public Behaviour {
    // Private and empty, but still an override of the virtual method, so it is expected to count
    // as a declared hook.
    void OnMouseDown() override {}
};

TEST(MouseHooksOfAClass, AreTheOnesItOrABaseBelowBehaviourDeclares) {
    World world;
    GameObject* go = GameObject::Create("go");
    using H = Behaviour::MouseHook;
    struct Case {
        const char* name;
        Behaviour* behaviour;
        int hooks;
    };
    // All the behaviours share one object, yet each is asked for its own mask, so a neighbour's
    // hooks must not show up in it.
    const Case cases[] = {
        {"none", go->AddComponent<NoHooks>(), 0},
        {"only drag", go->AddComponent<DragHookRecorder>(), H::kMouseDrag},
        {"up over an inherited drag", go->AddComponent<DragAndUpHookRecorder>(),
         H::kMouseDrag | H::kMouseUp},
        {"all six", go->AddComponent<MouseHookRecorder>(),
         H::kMouseDown | H::kMouseDrag | H::kMouseUp | H::kMouseUpAsButton | H::kMouseEnter |
             H::kMouseExit},
        {"one out of sight counts", go->AddComponent<HiddenDownHook>(), H::kMouseDown},
        {"a relay of pointer events only", go->AddComponent<EventTrigger>(), 0},
    };
    // Compares the whole mask, so a bit too many fails just as a missing one does.
    for (const Case& c : cases) EXPECT_EQ(c.behaviour->mouseHooks(), c.hooks) << c.name;
}

// A handler interface only counts where it can be used from outside, as a cast would find it.
class PrivatePress : public Behaviour, private IPointerDownHandler {
    // Overrides the interface method, but the base is private, so a dynamic_cast from Behaviour to
    // the interface gives null.
    void OnPointerDown(PointerEventData&) override {}
};

TEST(HandlerKindsOfAnObject, AreThoseItsComponentsCanBeUsedAsAndFollowThemInAndOut) {
    World world;
    const uint32_t press = IPointerDownHandler::kKindBit | IPointerUpHandler::kKindBit |
                           IPointerClickHandler::kKindBit;
    const uint32_t hover = IPointerEnterHandler::kKindBit | IPointerExitHandler::kKindBit;
    // Hook bits are shifted up so that they share one word with the handler kinds. The value is
    // made unsigned 32-bit before the shift, to match the type of the other masks.
    const uint32_t dragHook = uint32_t{Behaviour::kMouseDrag} << kMouseHookShift;
    GameObject* go = GameObject::Create("go");
    EXPECT_EQ(go->componentKinds(), 0u);
    // This component stays on the object to the end of the test, so the final zero also shows that
    // it contributes nothing.
    go->AddComponent<PrivatePress>();
    EXPECT_EQ(go->componentKinds(), 0u) << "a private interface is no handler";
    auto* pressing = go->AddComponent<PressRecorder>();
    auto* hovering = go->AddComponent<HoverRecorder>();
    auto* hook = go->AddComponent<DragHookRecorder>();
    EXPECT_EQ(go->componentKinds(), press | hover | dragHook);
    // Disabling leaves the mask alone, so the mask only tells what an object could receive.
    // Whether a component is enabled has to be checked separately when an event is sent.
    hovering->SetEnabled(false);
    EXPECT_EQ(go->componentKinds(), press | hover | dragHook) << "kinds are the class's";
    // Takes effect at once. The press bits vanish because no other component here supplies them,
    // while the hover and hook bits stay.
    Object::DestroyImmediate(pressing);
    EXPECT_EQ(go->componentKinds(), hover | dragHook);
    Object::DestroyImmediate(hook);
    Object::DestroyImmediate(hovering);
    EXPECT_EQ(go->componentKinds(), 0u);
}

// Calls `action` from OnPointerDown and OnMouseDown, once each, then does nothing more.
class ActsOnPress : public Behaviour, public IPointerDownHandler {
public:
    EventLog* log = nullptr;
    // One-shot actions, empty until a case sets them. An empty one leaves just the log line, as in
    // the learning tap before a case is armed.
    std::function<void()> onPress, onMouseDown;
    void OnPointerDown(PointerEventData&) override {
        log->Add(name() + " acting down");
        // The action is moved into a local before it runs. One case destroys this very component
        // from inside it, and a function still stored in the member would be destroyed while
        // executing. For the same reason nothing here touches a member after the call, and the log
        // line is written before it.
        if (auto act = std::exchange(onPress, nullptr)) act();
    }
    // In the frame of the press this runs before OnPointerDown, as the expected lists show. A
    // change made here is therefore already in force when the pointer events go out.
    void OnMouseDown() override {
        log->Add(name() + " acting hook");
        if (auto act = std::exchange(onMouseDown, nullptr)) act();
    }
};

// A fresh room per case.
struct HandlerChanges {
    // Members are built in the order they are declared: the world before the objects in it, and
    // the holder before the piece that takes it as parent.
    World world;
    Camera* camera = MainCamera2D();
    InputDriver& input = InputDriver::Current();
    EventLog log;
    GameObject* holder = GameObject::Create("Holder");
    // A child of the holder, so a press the piece has no handler for can go up to the holder. Two
    // of the cases below depend on that.
    GameObject* piece =
        AddSpriteWithCollider("Piece", {0, 0, 0}, 0, holder->transform())->gameObject();

    HandlerChanges() { EventSystem::current(); }
    /// Presses on the piece, moves once on it, and lifts there.
    void PressMoveLift() { world.DragLine(At(0, 0), At(0.2f, 0), 1); }
};

// Each case: the piece's handlers, a tap that lets the dispatch learn them, a change, then a
// press, a move and a lift whose events are compared.
TEST(HandlerChanges, BetweenEventsEveryChangeCountsFromTheNextEvent) {
    struct Case {
        const char* name;
        // Both act on the same room: before sets up the components for a first gesture, change
        // alters them ahead of a second one. Only the second gesture is compared with expected.
        std::function<void(HandlerChanges&)> before, change;
        Lines expected;
    };
    // Returns the recorder, which std::function<void(...)> simply discards, so the lambda can
    // stand in the table as it is and can also be called from another case.
    const auto press = [](HandlerChanges& t) { return Record<PressRecorder>(t.piece, t.log); };
    // The gesture moves 0.2 units and so stays on the piece, which reaches 0.5. Without a drag
    // handler it gives down, up, click. With one, potential-drag comes ahead of the down and
    // end-drag after the click. Two recorders of the same kind each get an event before the next
    // event is sent, hence the doubled lines in the first case.
    const Case cases[] = {
        {"a handler added", press,
         [](HandlerChanges& t) { Record<PressRecorder>(t.piece, t.log); },
         {"Piece down", "Piece down", "Piece up", "Piece up", "Piece click", "Piece click"}},
        {"a handler of other events added", press,
         [](HandlerChanges& t) { Record<DragRecorder>(t.piece, t.log); },
         {"Piece potential-drag", "Piece down", "Piece begin-drag", "Piece drag", "Piece up",
          "Piece click", "Piece end-drag"}},
        {"the only handler destroyed", press,
         [](HandlerChanges& t) { Object::Destroy(t.piece->GetComponent<PressRecorder>()); }, {}},
        {"one of two destroyed now",
         [=](HandlerChanges& t) {
             press(t);
             // The second recorder shows that destroying the first removes only the press kinds:
             // enter and exit must still arrive.
             Record<HoverRecorder>(t.piece, t.log);
         },
         [](HandlerChanges& t) { Object::DestroyImmediate(t.piece->GetComponent<PressRecorder>()); },
         {"Piece enter", "Piece exit"}},
        {"the handler disabled", press,
         [](HandlerChanges& t) { t.piece->GetComponent<PressRecorder>()->SetEnabled(false); }, {}},
        {"the object deactivated and its parent given a handler", press,
         [](HandlerChanges& t) {
             // An inactive piece no longer takes the hit, so a new sprite is put in the same place
             // to catch it. That sprite has no handlers, and the events climb to the holder, their
             // common parent.
             t.piece->SetActive(false);
             AddSpriteWithCollider("Under", {0, 0, 0}, -1, t.holder->transform());
             Record<PressRecorder>(t.holder, t.log);
         },
         {"Holder down", "Holder up", "Holder click"}},
        {"a handler added to the parent of an object without any", [](HandlerChanges&) {},
         [](HandlerChanges& t) { Record<PressRecorder>(t.holder, t.log); },
         {"Holder down", "Holder up", "Holder click"}},
        {"a collider hook added beside handlers", press,
         [](HandlerChanges& t) { Record<DragHookRecorder>(t.piece, t.log); },
         {"Piece down", "Piece drag hook", "Piece up", "Piece click"}},
        {"the only collider hook removed",
         [](HandlerChanges& t) { Record<DragAndUpHookRecorder>(t.piece, t.log); },
         [](HandlerChanges& t) {
             // This component supplied both the drag and the up hook, so nothing at all is left to
             // receive the second gesture.
             Object::DestroyImmediate(t.piece->GetComponent<DragAndUpHookRecorder>());
         },
         {}},
        {"a collider hook disabled, another kept",
         [](HandlerChanges& t) {
             // The plain recorder is added first because the derived one also counts as a
             // DragHookRecorder, and the change below has to disable the plain one. The derived
             // one then writes both remaining lines; were it disabled instead, the up hook would
             // be missing.
             Record<DragHookRecorder>(t.piece, t.log);
             Record<DragAndUpHookRecorder>(t.piece, t.log);
         },
         [](HandlerChanges& t) { t.piece->GetComponent<DragHookRecorder>()->SetEnabled(false); },
         {"Piece drag hook", "Piece up hook"}},
        // The kinds kept beside each component must leave with it, not with a neighbour.
        {"a component without handlers before the handlers destroyed",
         [](HandlerChanges& t) {
             // Sits in front of the two recorders, so destroying it moves both of them one place
             // forward in the list.
             t.piece->AddComponent<NoHooks>();
             Record<PressRecorder>(t.piece, t.log);
             Record<DragHookRecorder>(t.piece, t.log);
         },
         [](HandlerChanges& t) { Object::DestroyImmediate(t.piece->GetComponent<NoHooks>()); },
         {"Piece down", "Piece drag hook", "Piece up", "Piece click"}},
        {"a handler between two others destroyed",
         [](HandlerChanges& t) {
             // The order matters: the press recorder has to lie in the middle, so that its removal
             // leaves one neighbour in place and moves the other.
             Record<DragHookRecorder>(t.piece, t.log);
             Record<PressRecorder>(t.piece, t.log);
             Record<HoverRecorder>(t.piece, t.log);
         },
         [](HandlerChanges& t) { Object::DestroyImmediate(t.piece->GetComponent<PressRecorder>()); },
         {"Piece enter", "Piece drag hook", "Piece exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandlerChanges t;
        c.before(t);
        // Only there so that the dispatch has already seen the old components; without it a stale
        // record of them could not show up.
        t.PressMoveLift();
        c.change(t);
        t.world.Step();  // a destroy takes effect at the end of this frame
        // Drops the lines of the first gesture, and whatever the change or the extra frame may
        // have caused.
        t.log.Clear();
        t.PressMoveLift();
        EXPECT_EQ(t.log.lines, c.expected);
    }
}

// The acting component comes first on the piece, the recorders it acts on after it.
TEST(HandlerChanges, DuringAnEventAChangeToALaterReceiverIsHonoured) {
    struct Case {
        const char* name;
        // Adds the later receivers and sets the action on the acting component, which is already
        // on the piece.
        std::function<void(HandlerChanges&, ActsOnPress&)> arm;
        Lines expected;
    };
    const Case cases[] = {
        {"a later handler destroyed",
         [](HandlerChanges& t, ActsOnPress& a) {
             auto* later = Record<PressRecorder>(t.piece, t.log);
             // The recorder goes while the down is being handed out, so it gets neither this down
             // nor the up and click after it. The acting component handles no up or click, so the
             // list ends there.
             a.onPress = [later] { Object::DestroyImmediate(later); };
         },
         {"Piece acting hook", "Piece acting down"}},
        {"a later handler disabled",
         [](HandlerChanges& t, ActsOnPress& a) {
             auto* later = Record<PressRecorder>(t.piece, t.log);
             // The component still exists and its class still handles the press, so only a check
             // of the enabled state at the time of sending keeps it from being called.
             a.onPress = [later] { later->SetEnabled(false); };
         },
         {"Piece acting hook", "Piece acting down"}},
        {"a handler added: it takes the events after this one",
         [](HandlerChanges& t, ActsOnPress& a) {
             // The new recorder misses the down that is under way. It still gets the up and the
             // click, although it never saw the press.
             a.onPress = [&t] { Record<PressRecorder>(t.piece, t.log); };
         },
         {"Piece acting hook", "Piece acting down", "Piece up", "Piece click"}},
        {"a later collider hook destroyed",
         [](HandlerChanges& t, ActsOnPress& a) {
             auto* later = Record<MouseHookRecorder>(t.piece, t.log);
             // The enter hook goes out before the down hook, so the recorder writes that one line
             // and is gone before its own OnMouseDown is due.
             a.onMouseDown = [later] { Object::DestroyImmediate(later); };
         },
         {"Piece OnMouseEnter", "Piece acting hook", "Piece acting down"}},
        {"a collider hook added: it takes the frames after this one",
         [](HandlerChanges& t, ActsOnPress& a) {
             // Its class has only drag and up hooks, so it first writes in the frame of the move
             // and then at the lift.
             a.onMouseDown = [&t] { Record<DragAndUpHookRecorder>(t.piece, t.log); };
         },
         {"Piece acting hook", "Piece acting down", "Piece drag hook", "Piece up hook"}},
        {"the acting handler destroys itself: the later ones still receive",
         [](HandlerChanges& t, ActsOnPress& a) {
             Record<PressRecorder>(t.piece, t.log);
             Record<DragHookRecorder>(t.piece, t.log);
             // The one action that removes the component running it. The two recorders behind it
             // then move forward, and neither may be skipped or called twice.
             a.onPress = [&a] { Object::DestroyImmediate(&a); };
         },
         {"Piece acting hook", "Piece acting down", "Piece down", "Piece drag hook", "Piece up",
          "Piece click"}},
        {"a component before the later handler destroyed: it still receives",
         [](HandlerChanges& t, ActsOnPress& a) {
             // Lies between the acting component and the recorder. Once it is gone the recorder
             // takes its place, so a walk that simply went on to the next index would miss it.
             auto* between = t.piece->AddComponent<NoHooks>();
             Record<PressRecorder>(t.piece, t.log);
             a.onPress = [between] { Object::DestroyImmediate(between); };
         },
         {"Piece acting hook", "Piece acting down", "Piece down", "Piece up", "Piece click"}},
        {"the object deactivated",
         [](HandlerChanges& t, ActsOnPress& a) {
             Record<MouseHookRecorder>(t.piece, t.log);
             Record<PressRecorder>(t.piece, t.log);
             // Deactivates the piece during the down hook, so the recorder's own down hook is
             // dropped, and so are the pointer events that follow, "acting down" among them.
             a.onMouseDown = [&t] { t.piece->SetActive(false); };
         },
         {"Piece OnMouseEnter", "Piece acting hook"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandlerChanges t;
        // Added before arm runs, so that it precedes the recorders in the component list and its
        // action can affect receivers not yet reached.
        auto* acting = Record<ActsOnPress>(t.piece, t.log);
        // A first press lets the dispatch learn the piece's components before the change.
        t.world.Tap(At(0, 0));
        t.log.Clear();
        // Arming comes after the learning tap; done earlier, the one-shot action would already be
        // used up by that tap.
        c.arm(t, *acting);
        t.PressMoveLift();
        EXPECT_EQ(t.log.lines, c.expected);
    }
}

}  // namespace
}  // namespace engine::test
