/*
 * Checks that the relay components turn engine callbacks into events that other code can subscribe
 * to. The mouse relay is driven end to end by simulated screen input, which has to reach the piece
 * through the camera and its collider, while the contact, trigger and pointer relays have their
 * callbacks called directly. Subscribers either append a label to the shared `heard` list, which
 * shows order and count, or capture the argument, which shows that the right object was passed.
 * The mouse, contact and pointer relays are also driven once before anyone subscribes.
 */
#include "toolkit/anim/EventRelays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/ScreenPoints.h"
#include "engine/testing/World.h"

namespace game {
namespace {

using engine::GameObject;
using engine::testing::World;

struct RelayFixture : ::testing::Test {
    // Constructed before the constructor body runs, so the camera is created inside this world.
    // GoogleTest builds a new fixture for each test, so neither objects nor `heard` carry over.
    World world;
    std::vector<std::string> heard;
    RelayFixture() {
        auto* camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        // Ten units back from the z = 0 plane, where the test's piece and screen points lie.
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->orthographic = true;
        engine::EventSystem::current();
    }
    // The argument types can't be deduced from the label, so callers spell them out to match the
    // event's signature. The arguments themselves are ignored. The label is copied but the fixture
    // is captured by pointer, so the action must not run after the fixture is gone.
    template <typename... Args>
    engine::Action<Args...> Note(const std::string& what) {
        return engine::Action<Args...>([this, what](Args...) { heard.push_back(what); });
    }
};

TEST_F(RelayFixture, TheMouseRelayPassesItselfToEverySubscriberInOrder) {
    auto* piece = GameObject::Create("piece");
    piece->AddComponent<engine::BoxCollider2D>();
    auto* relay = piece->AddComponent<ForwardMouseEvent>();
    world.Tap(engine::testing::ScreenPointOf({0, 0, 0}));
    EXPECT_TRUE(heard.empty()) << "nobody listens: nothing happens";

    ForwardMouseEvent* passed = nullptr;
    relay->onMouseDown.AddListener(
        engine::Action<ForwardMouseEvent*>([&](ForwardMouseEvent* r) { passed = r; }));
    relay->onMouseDown.AddListener(Note<ForwardMouseEvent*>("down 1"));
    // Added between "down 1" and "down 2" but expected ahead of both, so plain insertion order
    // would fail the check below.
    relay->onMouseDown.AddPersistentListener(Note<ForwardMouseEvent*>("down (authored)"));
    relay->onMouseDown.AddListener(Note<ForwardMouseEvent*>("down 2"));
    relay->onMouseDrag.AddListener(Note<ForwardMouseEvent*>("drag"));
    relay->onMouseUp.AddListener(Note<ForwardMouseEvent*>("up"));
    world.Drag(
        {engine::testing::ScreenPointOf({0, 0, 0}), engine::testing::ScreenPointOf({0.1f, 0, 0})});
    EXPECT_EQ(passed, relay);
    // Three downs, one drag and one up are the minimum, since a drag may be reported more than
    // once. That is why the up is looked for at the back. The assertion also guards the indexing
    // that follows.
    ASSERT_GE(heard.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 3),
              (std::vector<std::string>{"down (authored)", "down 1", "down 2"}));
    EXPECT_EQ(heard[3], "drag");
    EXPECT_EQ(heard.back(), "up");
}

TEST_F(RelayFixture, ContactAndTriggerRelaysForwardWhatTheyAreTold) {
    auto* body = GameObject::Create("body");
    auto* contacts = body->AddComponent<ForwardCollision2DEvent>();
    auto* triggers = body->AddComponent<ForwardTriggerEvent>();
    auto* other = GameObject::Create("other")->AddComponent<engine::BoxCollider2D>();
    engine::Collision2D collision;
    collision.collider = other;
    contacts->OnCollisionEnter2D(collision);  // no subscriber
    // Holds the address of the argument, so the comparison with &collision passes only if the
    // relay hands on the very object it received, not a copy.
    const engine::Collision2D* seen = nullptr;
    contacts->onCollisionEnter.AddListener(engine::Action<const engine::Collision2D&>(
        [&](const engine::Collision2D& c) { seen = &c; }));
    contacts->onCollisionStay.AddListener(Note<const engine::Collision2D&>("stay"));
    contacts->onCollisionExit.AddListener(Note<const engine::Collision2D&>("exit"));
    contacts->OnCollisionEnter2D(collision);
    contacts->OnCollisionStay2D(collision);
    contacts->OnCollisionExit2D(collision);
    EXPECT_EQ(seen, &collision);

    engine::Collider2D* entered = nullptr;
    triggers->onTriggerEnter.AddListener(
        engine::Action<engine::Collider2D*>([&](engine::Collider2D* c) { entered = c; }));
    triggers->onTriggerStay.AddListener(Note<engine::Collider2D*>("inside"));
    triggers->onTriggerExit.AddListener(Note<engine::Collider2D*>("left"));
    triggers->OnTriggerEnter2D(other);
    triggers->OnTriggerStay2D(other);
    triggers->OnTriggerExit2D(other);
    EXPECT_EQ(entered, other);
    // The two enter events are absent because their subscribers capture the argument instead of
    // noting a label.
    EXPECT_EQ(heard, (std::vector<std::string>{"stay", "exit", "inside", "left"}));
}

TEST_F(RelayFixture, TheInterfaceRelayPassesItselfAndTheEventData) {
    auto* relay = GameObject::Create("button")->AddComponent<ForwardUIPointerEvent>();
    engine::PointerEventData data;
    data.pointerId = 3;
    // Nobody has subscribed yet, so this call must leave no "down" in the list checked at the end.
    relay->OnPointerDown(data);
    int seenId = -1;
    ForwardUIPointerEvent* seenRelay = nullptr;
    relay->onMouseClick.AddListener(
        engine::Action<ForwardUIPointerEvent*, engine::PointerEventData&>(
            [&](ForwardUIPointerEvent* r, engine::PointerEventData& d) {
                seenRelay = r;
                seenId = d.pointerId;
            }));
    relay->onMouseDown.AddListener(Note<ForwardUIPointerEvent*, engine::PointerEventData&>("down"));
    relay->onMouseUp.AddListener(Note<ForwardUIPointerEvent*, engine::PointerEventData&>("up"));
    relay->OnPointerDown(data);
    relay->OnPointerUp(data);
    relay->OnPointerClick(data);
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(seenRelay, relay);
    EXPECT_EQ(seenId, 3);
}

}  // namespace
}  // namespace game
