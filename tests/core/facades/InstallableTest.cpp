/*
 * Checks through AdFacade which woken component Get() returns as objects come and go, and that the
 * slot is unassigned again in a second World.
 */
#include "core/facades/Installable.h"

#include <gtest/gtest.h>

#include "core/facades/AdFacade.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"
#include "tests/core/facades/FakeAdFacade.h"

namespace game {
namespace {

using testing::FakeAdFacade;

FakeAdFacade* MakeAds(const char* name) { return engine::GameObject::Create(name)->AddComponent<FakeAdFacade>(); }

TEST(Installable, TheLatestToWakeIsReachedUntilItIsDestroyed) {
    engine::testing::World world;
    EXPECT_EQ(AdFacade::Get(), nullptr);
    FakeAdFacade* first = MakeAds("First");
    FakeAdFacade* second = MakeAds("Second");
    EXPECT_EQ(AdFacade::Get(), static_cast<AdFacade*>(second));
    // The older facade goes first, to show that destroying it leaves the newer one in place.
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(AdFacade::Get(), static_cast<AdFacade*>(second));
    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(AdFacade::Get(), nullptr);
}

TEST(Installable, ANewAppStartsWithNothingInstalled) {
    {
        engine::testing::World world;
        MakeAds("Ads");
        ASSERT_NE(AdFacade::Get(), nullptr);
    }
    engine::testing::World world;
    // IsUnassigned is asked rather than Get(), which also returns null once an installed object
    // has been destroyed.
    EXPECT_TRUE(AdFacade::installed.IsUnassigned());
}

}  // namespace
}  // namespace game
