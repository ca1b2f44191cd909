/*
 * Checks when a TransformObserver is told that the world pose of its transform has changed. The
 * tests build a World, then a Family hierarchy, then Counters that count the notifications, and
 * move members of the family. Changes travel downwards: moving the observed transform or an
 * ancestor counts, moving a child, a sibling or an unrelated root does not. Observing ends through
 * StopObserving, through the destruction of either side, or by observing something else.
 */
#include "engine/object/TransformObserver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

struct Counter final : TransformObserver {
    int told = 0;
    void OnTransformChanged() override { ++told; }
};

// grand -> parent -> observed -> child, and a sibling of observed under parent.
struct Family {
    // Members are initialised in order of declaration, so every parent must be declared above the
    // transforms created under it. The tests construct a Family after the World.
    Transform* grand = GameObject::Create("grand")->transform();
    Transform* parent = GameObject::Create("parent", grand)->transform();
    Transform* observed = GameObject::Create("observed", parent)->transform();
    Transform* child = GameObject::Create("child", observed)->transform();
    Transform* sibling = GameObject::Create("sibling", parent)->transform();
    Transform* stranger = GameObject::Create("stranger")->transform();
};

struct ChangeCase {
    const char* name;
    std::function<void(Family&)> change;
    // Whether an observer of `observed` must hear of the change. The number of calls is left open,
    // because the loop compares only told > 0.
    bool told;
};

TEST(TransformObserver, IsToldOfEveryChangeToItsWorldPoseAndNothingElse) {
    const ChangeCase cases[] = {
        {"own local position", [](Family& f) { f.observed->SetLocalPosition({1, 0, 0}); }, true},
        {"own local rotation", [](Family& f) { f.observed->SetLocalEulerAngles({0, 0, 30}); }, true},
        {"own local scale", [](Family& f) { f.observed->SetLocalScale({2, 2, 1}); }, true},
        {"own world position", [](Family& f) { f.observed->SetPosition({3, 0, 0}); }, true},
        {"own world rotation", [](Family& f) { f.observed->SetRotation(Quaternion::Euler({0, 0, 10})); }, true},
        {"turned in place", [](Family& f) { f.observed->Rotate({0, 0, 5}, Space::Self); }, true},
        {"translated", [](Family& f) { f.observed->Translate({1, 1, 0}, Space::World); }, true},
        {"parent moved", [](Family& f) { f.parent->SetPosition({0, 4, 0}); }, true},
        {"grandparent scaled", [](Family& f) { f.grand->SetLocalScale({3, 3, 3}); }, true},
        {"given another parent", [](Family& f) { f.observed->SetParent(f.stranger); }, true},
        {"parent given another parent", [](Family& f) { f.parent->SetParent(f.stranger); }, true},
        {"made a root", [](Family& f) { f.observed->SetParent(nullptr); }, true},
        {"child moved", [](Family& f) { f.child->SetPosition({9, 9, 0}); }, false},
        {"sibling moved", [](Family& f) { f.sibling->SetPosition({9, 9, 0}); }, false},
        {"unrelated root moved", [](Family& f) { f.stranger->SetPosition({9, 9, 0}); }, false},
        {"child given another parent", [](Family& f) { f.child->SetParent(f.stranger); }, false},
    };
    for (const ChangeCase& c : cases) {
        // A new World and Family for each row keep one row's moves out of the next.
        World world;
        Family family;
        Counter counter;
        counter.Observe(family.observed);
        c.change(family);
        EXPECT_EQ(counter.told > 0, c.told) << c.name;
        // From here neither a direct move nor one by an ancestor may reach the counter. In the
        // rows that expect no call the count is still 0, so a single late call flips the
        // comparison.
        counter.StopObserving();
        family.observed->SetLocalPosition({7, 7, 7});
        family.grand->SetLocalPosition({7, 7, 7});
        EXPECT_EQ(counter.told > 0, c.told) << c.name << ": told after it stopped observing";
    }
}

TEST(TransformObserver, FollowsTheTransformToItsNewParent) {
    World world;
    Family family;
    Counter counter;
    counter.Observe(family.observed);
    family.observed->SetParent(family.stranger);
    // The new parent itself counts as a change, so the count restarts to measure just the moves
    // that follow.
    counter.told = 0;
    family.grand->SetPosition({1, 0, 0});
    family.parent->SetPosition({1, 0, 0});
    EXPECT_EQ(counter.told, 0) << "the old parents no longer hold it";
    family.stranger->SetPosition({2, 0, 0});
    EXPECT_EQ(counter.told, 1);
    family.observed->SetParent(family.parent);
    counter.told = 0;
    family.stranger->SetPosition({3, 0, 0});
    EXPECT_EQ(counter.told, 0);
    family.grand->SetPosition({3, 0, 0});
    EXPECT_EQ(counter.told, 1);
}

TEST(TransformObserver, ManyObserversOfOneTransformSurviveOneLeaving) {
    World world;
    Family family;
    Counter first, last, onParent;
    auto middle = std::make_unique<Counter>();
    first.Observe(family.observed);
    middle->Observe(family.observed);
    last.Observe(family.observed);
    onParent.Observe(family.parent);
    middle.reset();  // destroyed while observing
    // One move of the parent reaches observers at two levels, on the parent itself and on the
    // transform below it, and tells each of them exactly once.
    family.parent->SetPosition({1, 0, 0});
    EXPECT_EQ(first.told, 1);
    EXPECT_EQ(last.told, 1);
    EXPECT_EQ(onParent.told, 1);
    // Calling Observe again needs no StopObserving first; it replaces the old target.
    last.Observe(family.sibling);
    family.observed->SetPosition({2, 0, 0});
    EXPECT_EQ(first.told, 2);
    EXPECT_EQ(last.told, 1) << "moved on to the sibling";
    family.sibling->SetPosition({2, 0, 0});
    EXPECT_EQ(last.told, 2);
}

TEST(TransformObserver, ADestroyedTransformLeavesItsObserversObservingNothing) {
    World world;
    Family family;
    Counter onChild, onObserved, onSibling;
    onChild.Observe(family.child);
    onObserved.Observe(family.observed);
    onSibling.Observe(family.sibling);
    // Destroying observed takes child with it, so two observers lose their target, while sibling
    // hangs directly under parent and keeps its observer.
    Object::DestroyImmediate(family.observed->gameObject());
    EXPECT_EQ(onChild.observed(), nullptr);
    EXPECT_EQ(onObserved.observed(), nullptr);
    EXPECT_EQ(onSibling.observed(), family.sibling);
    // The parents still run; their changes reach only what is left below them.
    family.grand->SetPosition({1, 0, 0});
    EXPECT_EQ(onSibling.told, 1);
    EXPECT_EQ(onChild.told + onObserved.told, 0);
    onSibling.StopObserving();
    // An observer that lost its transform can be used again on another one.
    onChild.Observe(family.parent);
    family.grand->SetPosition({2, 0, 0});
    EXPECT_EQ(onChild.told, 1);
}

}  // namespace
}  // namespace engine::test
