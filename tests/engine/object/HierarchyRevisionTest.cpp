// The hierarchy's revision moves at every change that can alter what a walk over objects and
// components finds, and stays for changes that cannot.

#include <gtest/gtest.h>

#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/HierarchyRevision.h"
#include "engine/object/Transform.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

struct Toggle : Behaviour {};

// Runs each row of a table in its own world and compares the revision just before and just after a
// single change. Rows that set a value to what it already is must count as no change.
TEST(HierarchyRevision, MovesForStructureAndStaysForValues) {
    struct Case {
        const char* name;
        // Receives both objects, though each row changes only one of them.
        std::function<void(GameObject& parent, GameObject& child)> change;
        // Whether the revision must differ afterwards; by how much is left open.
        bool moves;
    };
    const Case cases[] = {
        {"component added", [](GameObject&, GameObject& c) { c.AddComponent<Toggle>(); }, true},
        {"component destroyed",
         [](GameObject&, GameObject& c) { Object::DestroyImmediate(c.GetComponent<Toggle>()); },
         true},
        {"object destroyed", [](GameObject&, GameObject& c) { Object::DestroyImmediate(&c); },
         true},
        {"parent changed", [](GameObject&, GameObject& c) { c.transform()->SetParent(nullptr); },
         true},
        {"parent deactivated", [](GameObject& p, GameObject&) { p.SetActive(false); }, true},
        {"component disabled",
         [](GameObject&, GameObject& c) { c.GetComponent<Toggle>()->SetEnabled(false); }, true},
        {"moved",
         [](GameObject&, GameObject& c) {
             c.transform()->SetPosition({1, 2, 3});
         },
         false},
        {"renamed and retagged",
         [](GameObject&, GameObject& c) {
             c.SetName("Other");
             c.tag = "Player";
         },
         false},
        {"enabled again while enabled",
         [](GameObject&, GameObject& c) { c.GetComponent<Toggle>()->SetEnabled(true); }, false},
        {"activated while active", [](GameObject& p, GameObject&) { p.SetActive(true); }, false},
    };
    for (const Case& c : cases) {
        // A new world for each row, since some rows destroy or detach the child.
        testing::World world;
        GameObject* parent = GameObject::Create("Parent");
        GameObject* child = GameObject::Create("Child", parent->transform());
        // Rows that disable or destroy a component need one to be there already.
        child->AddComponent<Toggle>();
        // Read after the set-up, because adding the component moves the revision too.
        const uint64_t before = HierarchyRevision::current();
        c.change(*parent, *child);
        // EXPECT rather than ASSERT, so one failing row does not hide the rest; the name tells
        // which it was.
        EXPECT_EQ(HierarchyRevision::current() != before, c.moves) << c.name;
    }
}

}  // namespace
}  // namespace engine::test
