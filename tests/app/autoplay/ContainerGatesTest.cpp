/*
 * Wins three furnished rooms with the autoplayer and checks that the furniture was really used.
 * Before play, GateToTap must report at least one item waiting behind furniture; after the win,
 * the items must be correct without Hint and the furniture locked and shut.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/ContainerGates.h"
#include "engine/object/GameObject.h"
#include "frameworks/zarim/ZarimLevelBase.h"
#include "levels/containers/HDoorControl.h"
#include "levels/containers/HFridgeDoorControl.h"
#include "levels/containers/HMirrorFrame.h"
#include "tests/content/GameHarness.h"

namespace game {
namespace {

using testing::GameHarness;

/// Whether the room's furniture of type T ended locked and shut.
template <typename T>
bool LockedShut() {
    auto* furniture = engine::GameObject::FindObjectOfType<T>();
    // Taking the enum from State() itself lets one template serve furniture classes with different
    // state types, as long as each has a Close value.
    return furniture && furniture->isBlock && furniture->State() == decltype(furniture->State())::Close;
}

TEST(ContainerGates, TheFurnishedRoomsAreWonByTappingTheirFurnitureNeverByHint) {
    struct Case {
        const char* scene;
        std::function<bool()> furnitureDone;
    };
    const Case cases[] = {
        {"Level467", LockedShut<HMirrorFrame>},
        {"Level468", LockedShut<HDoorControl>},
        {"Level471", LockedShut<HFridgeDoorControl>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        GameHarness run;
        // A failed ASSERT leaves the whole test, later rooms included; the EXPECTs further down
        // let the loop go on.
        ASSERT_TRUE(run.StartMapRoom(c.scene));
        auto* room = dynamic_cast<ZarimLevelBase*>(LevelRoomBase::instance.get());
        ASSERT_NE(room, nullptr);
        int gated = 0;
        // Counted before the first frame, while the furniture is untouched.
        for (const auto& item : room->Items()) gated += autoplay::GateToTap(*item) ? 1 : 0;
        EXPECT_GT(gated, 0) << "some item waits for a tap on its furniture at the start";
        autoplay::Autoplayer player(3);
        EXPECT_TRUE(run.PlayUntilLevelComplete(player, 300));
        for (const auto& item : room->Items()) {
            EXPECT_TRUE(item->IsCorrect()) << item->gameObject()->name();
            EXPECT_FALSE(item->isAppliedAutoBooster) << item->gameObject()->name() << " was flown in by Hint";
        }
        EXPECT_TRUE(c.furnitureDone());
    }
}

}  // namespace
}  // namespace game
