// Enter and exit as the finger moves through a small hierarchy: each object from the one under
// the finger up through its parents gets enter when the finger comes onto it and exit when it
// leaves, exits before enters, each object before its parents, and only what changes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "EventsTestSupport.h"
#include "engine/input/InputDriver.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;
using Lines = std::vector<std::string>;

/// On its first exit, destroys `victim` at once and writes that down.
class DestroysOnExit : public Behaviour, public IPointerExitHandler {
public:
    EventLog* log = nullptr;
    GameObject* victim = nullptr;
    void OnPointerExit(PointerEventData&) override {
        if (!victim) return;
        log->Add(name() + " destroys " + victim->name());
        Object::DestroyImmediate(std::exchange(victim, nullptr));
    }
};

// Room (no collider)
//   Shelf (0, -2)
//     A (-1.5, 0)
//       C (-1.5, 1.5)
//     B (1.5, 0)
//   X (no collider)
struct HoverChain {
    World world;
    Camera* camera = MainCamera2D();
    InputDriver& input = InputDriver::Current();
    EventLog log;
    GameObject* room = GameObject::Create("Room");
    GameObject* x = GameObject::Create("X", room->transform());
    GameObject* shelf = Piece("Shelf", {0, -2}, room);
    GameObject* a = Piece("A", {-1.5f, 0}, shelf);
    GameObject* c = Piece("C", {-1.5f, 1.5f}, a);
    GameObject* b = Piece("B", {1.5f, 0}, shelf);

    HoverChain() {
        EventSystem::current();
        for (GameObject* go : {room, x}) Record<HoverRecorder>(go, log);
    }
    GameObject* Piece(const char* name, Vector2 at, GameObject* parent) {
        GameObject* go = AddSpriteWithCollider(name, {at.x, at.y, 0}, 0, parent->transform())
                             ->gameObject();
        Record<HoverRecorder>(go, log);
        return go;
    }
};

constexpr Vector2 kOnA{-1.5f, 0}, kOnB{1.5f, 0}, kOnC{-1.5f, 1.5f}, kOnShelf{0, -2};
constexpr Vector2 kOnNothing{1.5f, 3.5f};

TEST(HoverChain, FollowsTheFingerInTheDocumentedOrder) {
    struct Case {
        const char* name;
        std::vector<Vector2> path;  // pressed at the first point, one frame per further point
        // When set, runs just before the finger is pressed at or moves to path[at].
        std::function<void(HoverChain&)> change;
        size_t at;
        Lines expected;  // the release at the end leaves everything still hovered
    };
    const std::nullptr_t none = nullptr;
    const Lines onA{"A enter", "Shelf enter", "Room enter"};
    const Lines leaveA{"A exit", "Shelf exit", "Room exit"};
    const auto join = [](std::initializer_list<Lines> parts) {
        Lines all;
        for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const auto armA = [](HoverChain& t) {
        auto* destroyer = t.a->AddComponent<DestroysOnExit>();
        destroyer->log = &t.log;
        destroyer->victim = t.b;
    };
    const Case cases[] = {
        {"between siblings", {kOnA, kOnB}, none, 0,
         join({onA, {"A exit", "B enter"}, {"B exit", "Shelf exit", "Room exit"}})},
        {"into a child", {kOnA, kOnC}, none, 0,
         join({onA, {"C enter"}, {"C exit"}, leaveA})},
        {"to the parent", {kOnC, kOnA}, none, 0,
         join({{"C enter"}, onA, {"C exit"}, leaveA})},
        {"to the parent's parent", {kOnC, kOnShelf}, none, 0,
         join({{"C enter"}, onA, {"C exit", "A exit"}, {"Shelf exit", "Room exit"}})},
        {"to nothing and back", {kOnA, kOnNothing, kOnB}, none, 0,
         join({onA, leaveA, {"B enter", "Shelf enter", "Room enter"},
               {"B exit", "Shelf exit", "Room exit"}})},
        {"nothing moves", {kOnA, {-1.4f, 0.1f}, {-1.6f, -0.1f}}, none, 0, join({onA, leaveA})},
        // The chain is gone with the object: the next frame leaves only what is still there.
        {"an object destroyed while hovered", {kOnC, kOnC},
         [](HoverChain& t) { Object::DestroyImmediate(t.a); }, 1,
         join({{"C enter"}, onA, {"Shelf exit", "Room exit"}})},
        {"an object deactivated while hovered", {kOnC, kOnC},
         [](HoverChain& t) { t.a->SetActive(false); }, 1,
         join({{"C enter"}, onA, {"Shelf exit", "Room exit"}})},
        // The shelf stays in the chain across the move, so it neither leaves nor comes again.
        {"a parent moved under another while hovered", {kOnA, kOnB},
         [](HoverChain& t) { t.shelf->transform()->SetParent(t.x->transform()); }, 1,
         join({onA, {"A exit", "B enter", "X enter"},
               {"B exit", "Shelf exit", "X exit", "Room exit"}})},
        // A's exit destroys B before its enter: the enter is left out, and the next frame finds
        // nothing under the finger. Armed before the press, and while A is hovered.
        {"an exit handler destroys the object to be entered", {kOnA, kOnB, kOnB}, armA, 0,
         join({onA, {"A exit", "A destroys B"}, {"Shelf exit", "Room exit"}})},
        {"an exit handler added while hovered destroys the object to be entered",
         {kOnA, kOnB, kOnB}, armA, 1,
         join({onA, {"A exit", "A destroys B"}, {"Shelf exit", "Room exit"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoverChain t;
        for (size_t i = 0; i < c.path.size(); ++i) {
            if (c.change && i == c.at) c.change(t);
            const Vector2 screen = At(c.path[i].x, c.path[i].y);
            if (i == 0)
                t.input.Press(screen);
            else
                t.input.Move(screen);
            t.world.Step();
        }
        t.input.Release();
        t.world.Step();
        EXPECT_EQ(t.log.lines, c.expected);
    }
}

}  // namespace
}  // namespace engine::test
