/*
 * Exercises callable objects that can be compared, the events that hold lists of them, and an
 * event that keeps authored and runtime listeners apart. Handlers append to a shared log, so the
 * expected vectors check both who ran and in what order. Equality comes first because removal
 * depends on it: an event finds the entry to drop by comparing actions. The later tests let
 * handlers change, replace or destroy the event they are called from, and expect the current run
 * to finish over the handlers it started with.
 */
#include "engine/core/Delegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// The log is borrowed, so it must outlive the listener; the tests declare it first for that
// reason. OnEvent(1) on a listener named "a" records "a1".
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnEvent(int value) { log->push_back(name + std::to_string(value)); }
    // Has the same signature as OnEvent, so two actions bound to one object can differ by method
    // alone.
    void Other(int) {}
};

TEST(Action, MemberActionsAreEqualByObjectAndMethod) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    EXPECT_TRUE(Action<int>::Bind(&a, &Listener::OnEvent) == Action<int>::Bind(&a, &Listener::OnEvent));
    EXPECT_FALSE(Action<int>::Bind(&a, &Listener::OnEvent) == Action<int>::Bind(&b, &Listener::OnEvent));
    EXPECT_FALSE(Action<int>::Bind(&a, &Listener::OnEvent) == Action<int>::Bind(&a, &Listener::Other));
}

TEST(Action, LambdasAreEqualOnlyToTheirCopies) {
    auto f = [](int) {};
    // Both actions wrap the same lambda object, yet they are expected to differ: identity comes
    // from the construction of the action, and only copying an action passes it on. To remove a
    // lambda later, a caller has to keep the action or a copy.
    Action<int> one(f), two(f);
    Action<int> copy = one;
    EXPECT_TRUE(one == copy);
    EXPECT_FALSE(one == two);
}

TEST(MulticastAction, RemoveTakesTheMostRecentEqualRegistration) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    MulticastAction<int> event;
    event += Action<int>::Bind(&a, &Listener::OnEvent);
    event += Action<int>([&log](int v) { log.push_back("x" + std::to_string(v)); });
    event += Action<int>::Bind(&a, &Listener::OnEvent);
    event -= Action<int>::Bind(&a, &Listener::OnEvent);  // freshly made, removes the last one
    event.Invoke(1);
    // Dropping the first registration instead of the last would have left x1 before a1.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "x1"}));
    EXPECT_FALSE(event.Remove(Action<int>::Bind(&a, &Listener::Other)));
}

TEST(MulticastAction, ChangesDuringInvokeTakeEffectNextTime) {
    std::vector<std::string> log;
    MulticastAction<> event;
    Action<> late([&log] { log.push_back("late"); });
    Action<> adder([&] {
        log.push_back("adder");
        // Each run of adder registers late once more. The second Invoke therefore runs the one
        // added by the first, while the one it adds itself waits, which is why the log holds a
        // single "late".
        event += late;
    });
    event += adder;
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"adder"}));
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "adder", "late"}));
}

TEST(MulticastAction, AThrowingHandlerStopsLaterOnesAndPropagates) {
    int after = 0;
    MulticastAction<> event;
    event += Action<>([] { throw std::runtime_error("no"); });
    event += Action<>([&after] { ++after; });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(AuthoredEvent, PersistentListenersRunFirstAndSurviveRemoveAll) {
    std::vector<std::string> log;
    AuthoredEvent<> event;
    // Registered before the authored listener on purpose: the log still starts with "authored", so
    // the kind of listener decides the order, not the time of registration.
    event.AddListener(Action<>([&log] { log.push_back("runtime"); }));
    event.AddPersistentListener(Action<>([&log] { log.push_back("authored"); }));
    event.Invoke();
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"authored", "runtime", "authored"}));
}

// What a listener does to its own event while that event runs: the run goes on over the lists
// as they stood when it began, and the change shows from the next run.
TEST(AuthoredEvent, ChangesDuringInvokeCountFromTheNextInvoke) {
    using Log = std::vector<std::string>;
    // The change is made once, from inside the authored listener during the first run. The two
    // logs are what the first and the second run must record.
    struct Case {
        const char* name;
        std::function<void(AuthoredEvent<>&, Log&)> change;
        Log first, second;
    };
    const auto add = [](AuthoredEvent<>& e, Log& log) {
        // The log parameter is a reference, so the stored lambda refers to the caller's log and
        // stays valid after this helper returns.
        e.AddListener(Action<>([&log] { log.push_back("added"); }));
    };
    const Case cases[] = {
        {"a listener added to the runtime list by an authored one", add,
         {"authored", "runtime"}, {"authored", "runtime", "added"}},
        {"the runtime listeners removed by an authored one",
         [](AuthoredEvent<>& e, Log&) { e.RemoveAllListeners(); }, {"authored", "runtime"},
         {"authored"}},
        {"an authored listener added",
         [](AuthoredEvent<>& e, Log& log) {
             e.AddPersistentListener(Action<>([&log] { log.push_back("authored too"); }));
         },
         {"authored", "runtime"}, {"authored", "authored too", "runtime"}},
        {"the event replaced by an empty one", [](AuthoredEvent<>& e, Log&) { e = {}; },
         {"authored", "runtime"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        AuthoredEvent<> event;
        bool changed = false;
        event.AddPersistentListener(Action<>([&] {
            log.push_back("authored");
            // The flag is set before the change is made, so later runs only log. The change is
            // also the last thing the listener does, so it reads none of its captures after its
            // event has been replaced.
            if (!std::exchange(changed, true)) c.change(event, log);
        }));
        event.AddListener(Action<>([&log] { log.push_back("runtime"); }));
        event.Invoke();
        EXPECT_EQ(log, c.first);
        // Cleared so that the second comparison sees the second run alone.
        log.clear();
        event.Invoke();
        EXPECT_EQ(log, c.second);
    }
}

// A listener that destroys the event it runs from: the listeners already taken still run, and
// nothing reads what was freed (the sanitizer run watches the second half).
TEST(AuthoredEvent, AListenerMayDestroyItsOwnEvent) {
    std::vector<std::string> log;
    auto event = std::make_unique<AuthoredEvent<int>>();
    event->AddPersistentListener(Action<int>([&](int v) {
        log.push_back("authored" + std::to_string(v));
        // Destroys the event while its Invoke is still on the stack. The log entry is written
        // first, so the lambda uses nothing it captured after this point.
        event.reset();
    }));
    event->AddListener(Action<int>([&log](int v) { log.push_back("runtime" + std::to_string(v)); }));
    event->Invoke(1);
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"authored1", "runtime1"}));
}

TEST(MulticastAction, AHandlerMayDestroyItsOwnEventOrRemoveItself) {
    std::vector<std::string> log;
    auto event = std::make_unique<MulticastAction<>>();
    // Declared before it is assigned because the lambda has to name the action that holds it. It
    // is captured by reference, so by the time the handler runs it refers to the finished action,
    // which equals the copy registered in the event.
    Action<> self;
    self = Action<>([&] {
        log.push_back("self");
        *event -= self;
    });
    *event += self;
    *event += Action<>([&] {
        log.push_back("destroyer");
        event.reset();
    });
    *event += Action<>([&log] { log.push_back("last"); });
    // The first handler leaves the list and the second frees the event, yet "last" must still run.
    event->Invoke();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "destroyer", "last"}));
}

}  // namespace
}  // namespace engine
