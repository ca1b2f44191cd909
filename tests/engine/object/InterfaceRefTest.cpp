/*
 * Checks that a reference to an interface follows the lifetime of the component that owns it. It
 * reaches the interface while the owner lives, reads as null once the owner is destroyed, and
 * still tells a destroyed target from one never assigned.
 */
#include "engine/object/InterfaceRef.h"

#include <gtest/gtest.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

class Counter {
public:
    virtual int Count() const = 0;

protected:
    // Protected and not virtual, so nobody can delete an object through the interface.
    ~Counter() = default;
};

// Counter is the second base, so its address differs from the component's and the reference must
// keep the adjusted pointer.
struct CountingThing : Behaviour, Counter {
    int Count() const override { return 7; }
};

// The interface is a member, not a base: its lifetime is the owner's.
struct Holder : Behaviour {
    struct Part final : Counter {
        int Count() const override { return 3; }
    };
    Part part;
};

TEST(InterfaceRef, ReachesTheObjectThroughItsInterfaceUntilItIsDestroyed) {
    World world;
    auto* thing = GameObject::Create("t")->AddComponent<CountingThing>();
    InterfaceRef<Counter> ref = thing;
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref.get(), static_cast<Counter*>(thing));
    EXPECT_EQ(ref->Count(), 7);
    Object::Destroy(thing->gameObject());
    EXPECT_EQ(ref->Count(), 7) << "a Destroy takes effect at the end of the frame";
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    // Destroyed is not the same as unassigned, though both compare equal to null; the kind of
    // error thrown differs too.
    EXPECT_FALSE(ref.IsUnassigned());
    EXPECT_THROW((void)ref->Count(), MissingReferenceError);
}

TEST(InterfaceRef, AMemberTargetLivesAsLongAsItsOwner) {
    World world;
    auto* holder = GameObject::Create("h")->AddComponent<Holder>();
    // The owner comes first and decides the lifetime; the second pointer is what get() returns.
    InterfaceRef<Counter> ref{holder, &holder->part};
    EXPECT_EQ(ref->Count(), 3);
    Object::DestroyImmediate(holder);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST(InterfaceRef, UnassignedOrOwnerlessIsTrueNull) {
    Holder::Part loose;
    // With no owner there is no lifetime to follow, so the pointer to loose is not handed out even
    // though loose is alive.
    for (const InterfaceRef<Counter>& ref : {InterfaceRef<Counter>(), InterfaceRef<Counter>(nullptr, &loose)}) {
        EXPECT_TRUE(ref.IsUnassigned());
        EXPECT_EQ(ref.get(), nullptr);
        EXPECT_THROW((void)ref->Count(), NullReferenceError);
    }
}

TEST(InterfaceRef, AReusedSlotDoesNotRevive) {
    World world;
    auto* first = GameObject::Create("first")->AddComponent<CountingThing>();
    InterfaceRef<Counter> ref = first;
    Object::DestroyImmediate(first->gameObject());
    // The new component may take the place the first one freed, and the old reference must not
    // resolve to it.
    GameObject::Create("second")->AddComponent<CountingThing>();
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace engine::test
