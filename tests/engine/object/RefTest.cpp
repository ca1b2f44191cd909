/*
 * Checks what a Ref reports when its target is alive, destroyed, never assigned, or seen through
 * another type. Tests that create objects keep a World alive around them. A Ref that was never
 * assigned and one whose target was destroyed both test false, yet dereferencing them throws
 * different errors.
 */
#include "engine/object/Ref.h"

#include <gtest/gtest.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

struct Thing : Behaviour {
    int value = 5;
};

TEST(Ref, DestroyedTargetTestsNullAndThrowsOnUse) {
    World world;
    Ref<Thing> ref = GameObject::Create("t")->AddComponent<Thing>();
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->value, 5);
    Object::DestroyImmediate(ref->gameObject());
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(ref.IsUnassigned()) << "destroyed is not the same as never assigned";
    EXPECT_TRUE(ref.IsDestroyed());
    EXPECT_THROW((void)ref->value, MissingReferenceError);
}

TEST(Ref, UnassignedRefIsTrueNull) {
    Ref<Thing> ref;
    EXPECT_TRUE(ref.IsUnassigned());
    EXPECT_FALSE(ref);
    EXPECT_THROW((void)ref->value, NullReferenceError);
}

TEST(Ref, ASlotReusedByANewObjectDoesNotRevive) {
    World world;
    Ref<GameObject> old = GameObject::Create("old");
    Object::DestroyImmediate(old.get());
    // Creating straight after destroying gives the new object a chance to take over the old one's
    // slot, which a stale Ref must not mistake for its own target.
    Ref<GameObject> fresh = GameObject::Create("fresh");
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(old == fresh);
}

TEST(Ref, OutlivesTheApp) {
    Ref<GameObject> ref;
    {
        World world;
        ref = GameObject::Create("x");
    }
    EXPECT_FALSE(ref);
}

TEST(Ref, ConvertsToBaseAndCastsBack) {
    World world;
    Ref<Thing> thing = GameObject::Create("t")->AddComponent<Thing>();
    Ref<Component> base = thing;
    EXPECT_TRUE(base == thing);
    EXPECT_EQ(base.As<Thing>().get(), thing.get());
    // The target is a Thing, so asking for another component type gives null instead of a wrongly
    // typed pointer.
    EXPECT_EQ(base.As<Transform>().get(), nullptr);
}

}  // namespace
}  // namespace engine::test
