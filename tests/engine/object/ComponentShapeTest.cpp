// A class's shape (its kinds and where each kind's interface sits in its objects) must reach
// exactly the part dynamic_cast reaches, whatever the inheritance: the pointer dispatch calls
// handlers through it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatch.h"
#include "engine/events/EventTrigger.h"
#include "engine/events/PointerEvents.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

// Handlers that say which class and which interface received the call.
template <typename Self>
struct Named {
    std::vector<std::string>* calls = nullptr;
    void Say(const char* what) { calls->push_back(std::string(Self::kName) + " " + what); }
};

struct OnlyDrag : Behaviour, Named<OnlyDrag>, IDragHandler {
    static constexpr const char* kName = "only drag";
    void OnDrag(PointerEventData&) override { Say("drag"); }
};
// Several interfaces after members of odd sizes, in an order unlike the kinds' numbers.
struct Many : Behaviour, Named<Many>, IPointerUpHandler, IDragHandler, IPointerDownHandler {
    static constexpr const char* kName = "many";
    char padding[13] = {};
    void OnPointerUp(PointerEventData&) override { Say("up"); }
    void OnDrag(PointerEventData&) override { Say("drag"); }
    void OnPointerDown(PointerEventData&) override { Say("down"); }
};
// An interface reached through a base that is itself one, and one added by the derived class.
struct ManyAndEnter : Many, IPointerEnterHandler {
    double more[3] = {};
    void OnPointerEnter(PointerEventData&) override { calls->push_back("many and enter enter"); }
};
// Interfaces as virtual bases, whose place only the complete object knows.
struct VirtualDrag : Behaviour, Named<VirtualDrag>, virtual IDragHandler, virtual IPointerUpHandler {
    static constexpr const char* kName = "virtual drag";
    int padding[7] = {};
    void OnDrag(PointerEventData&) override { Say("drag"); }
    void OnPointerUp(PointerEventData&) override { Say("up"); }
};
struct VirtualDragAndDown : VirtualDrag, IPointerDownHandler {
    char padding[40] = {};
    void OnPointerDown(PointerEventData&) override { calls->push_back("virtual drag and down down"); }
};
struct Plain : Behaviour {};

// Every kind the shape records is one dynamic_cast finds, at the same address, and the other way
// round; for components of one class made at different times and on different objects.
template <typename H>
void ExpectShapeReaches(const ComponentEntry& entry) {
    auto* cast = dynamic_cast<H*>(entry.component);
    const bool has = (entry.kinds() & H::kKindBit) != 0;
    EXPECT_EQ(has, cast != nullptr) << typeid(*entry.component).name() << " as " << typeid(H).name();
    if (has) EXPECT_EQ(entry.As<H>(), cast) << typeid(*entry.component).name() << " as " << typeid(H).name();
}

void ExpectShapesReachAsDynamicCast(const GameObject& go) {
    for (const ComponentEntry& entry : go.componentEntries()) {
        ExpectShapeReaches<IPointerEnterHandler>(entry);
        ExpectShapeReaches<IPointerExitHandler>(entry);
        ExpectShapeReaches<IPointerDownHandler>(entry);
        ExpectShapeReaches<IPointerUpHandler>(entry);
        ExpectShapeReaches<IPointerClickHandler>(entry);
        ExpectShapeReaches<IInitializePotentialDragHandler>(entry);
        ExpectShapeReaches<IBeginDragHandler>(entry);
        ExpectShapeReaches<IDragHandler>(entry);
        ExpectShapeReaches<IEndDragHandler>(entry);
        ExpectShapeReaches<IScrollHandler>(entry);
    }
}

void AddEveryClass(GameObject* go) {
    go->AddComponent<Plain>();
    go->AddComponent<OnlyDrag>();
    go->AddComponent<Many>();
    go->AddComponent<ManyAndEnter>();
    go->AddComponent<VirtualDrag>();
    go->AddComponent<VirtualDragAndDown>();
    go->AddComponent<EventTrigger>();
}

TEST(ComponentShape, ReachesEachInterfaceWhereDynamicCastDoes) {
    World world;
    GameObject* first = GameObject::Create("first");
    AddEveryClass(first);
    // In another order, after the shapes were taken from the first object's components.
    GameObject* second = GameObject::Create("second");
    second->AddComponent<VirtualDragAndDown>();
    second->AddComponent<Many>();
    AddEveryClass(second);
    ExpectShapesReachAsDynamicCast(*first);
    ExpectShapesReachAsDynamicCast(*second);
}

TEST(ComponentShape, SendsReachTheHandlerOfEachClass) {
    World world;
    std::vector<std::string> calls;
    GameObject* go = GameObject::Create("go");
    go->AddComponent<VirtualDragAndDown>()->calls = &calls;
    go->AddComponent<ManyAndEnter>()->calls = &calls;
    go->AddComponent<OnlyDrag>()->calls = &calls;
    go->AddComponent<VirtualDrag>()->calls = &calls;
    EventDispatch dispatch;
    PointerEventData data;
    dispatch.Send(go, data, &IDragHandler::OnDrag);
    dispatch.Send(go, data, &IPointerDownHandler::OnPointerDown);
    dispatch.Send(go, data, &IPointerUpHandler::OnPointerUp);
    dispatch.Send(go, data, &IPointerEnterHandler::OnPointerEnter);
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "virtual drag drag", "many drag", "only drag drag", "virtual drag drag",
                         "virtual drag and down down", "many down",
                         "virtual drag up", "many up", "virtual drag up",
                         "many and enter enter"}));
    // A single receiver goes the short way.
    calls.clear();
    GameObject* lone = GameObject::Create("lone");
    lone->AddComponent<Plain>();
    lone->AddComponent<VirtualDragAndDown>()->calls = &calls;
    dispatch.Send(lone, data, &IPointerUpHandler::OnPointerUp);
    EXPECT_EQ(calls, (std::vector<std::string>{"virtual drag up"}));
}

}  // namespace
}  // namespace engine::test
