#include "engine/core/Delegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnEvent(int value) { log->push_back(name + std::to_string(value)); }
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
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "x1"}));
    EXPECT_FALSE(event.Remove(Action<int>::Bind(&a, &Listener::Other)));
}

TEST(MulticastAction, ChangesDuringInvokeTakeEffectNextTime) {
    std::vector<std::string> log;
    MulticastAction<> event;
    Action<> late([&log] { log.push_back("late"); });
    Action<> adder([&] {
        log.push_back("adder");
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
    event.AddListener(Action<>([&log] { log.push_back("runtime"); }));
    event.AddPersistentListener(Action<>([&log] { log.push_back("authored"); }));
    event.Invoke();
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"authored", "runtime", "authored"}));
}

}  // namespace
}  // namespace engine
