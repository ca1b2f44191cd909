/*
 * Checks the feedback for handling an object: the haptic call on a pick and on a place, the tilt
 * after a wrong drop, and the bobbing that follows if nobody picks the object up again. Room
 * builds a level with a cup and a slot four units above it, installs a haptics recorder and turns
 * play on. Its Tap sends a touch through the input driver and runs the frames that handle it.
 */
#include <gtest/gtest.h>

#include "platform/core/Services.h"
#include "platform/testing/FakeHaptics.h"
#include "tests/frameworks/corvad/ShelfRoom.h"

namespace game {
namespace {

using platform::HapticCall;
using testing::MakeItem;
using testing::MakeSlot;
using testing::ShelfItem;
using testing::ShelfLevel;
using testing::ShelfLevelRoom;

struct Room {
    explicit Room(CheatMode mode = CheatMode::Final)
        : shelf([this](ShelfLevelRoom& room) {
              cup = MakeItem("Cup", {0, 0, 0});
              slot = MakeSlot({{0, 4}, {"Cup"}, {"Cup"}});
              room.slotBases = {slot};
          }, {.cheatMode = mode}) {
        haptics = &platform::Services::Install<platform::testing::FakeHaptics>();
        shelf.Play();
    }
    void Tap(engine::Vector3 at) {
        ShelfLevel::input().Tap(ShelfLevel::Screen(at));
        for (int i = 0; i < 3; ++i) shelf.Frame();
    }
    // These two must stay declared before shelf. Members are initialised in order, and the build
    // callback sets both while shelf is constructed, so placed after it they would be reset to
    // nullptr.
    ShelfItem* cup = nullptr;
    SlotBase* slot = nullptr;
    ShelfLevel shelf;
    platform::testing::FakeHaptics* haptics = nullptr;
};

TEST(ShelfItemFeedback, APickPulsesInFinalBuildsAndVibratesInTestBuildsAPlacePulsesInBoth) {
    const HapticCall finalPick{HapticCall::Kind::Transient, platform::HapticType::None, 0.08f, 0.5f};
    const HapticCall testPick{HapticCall::Kind::Continuous, platform::HapticType::None, 1, 1, 0.02f};
    const HapticCall place{HapticCall::Kind::Transient, platform::HapticType::None, 0.1f, 1};
    for (const auto& [mode, pick] : {std::pair{CheatMode::Final, finalPick}, std::pair{CheatMode::CheatTester, testPick},
                                     std::pair{CheatMode::CheatForMKT, testPick}}) {
        Room room(mode);
        room.Tap({0, 0});
        ASSERT_EQ(room.haptics->calls.size(), 1u);
        EXPECT_EQ(room.haptics->calls[0], pick) << static_cast<int>(mode);
        // Carried to its slot and let go there.
        room.cup->transform()->SetPosition({0, 4, 0});
        // The tap already released the cup at the origin, 4 units from the slot, and that refusal
        // added no haptic call. This second drop is the one that places it.
        room.shelf.room().ItemDrop(room.cup->gameObject());
        ASSERT_EQ(room.haptics->calls.size(), 2u);
        EXPECT_EQ(room.haptics->calls[1], place);
    }
}

TEST(ShelfItemFeedback, AWrongDropTiltsTheObjectAndItBobsFiveSecondsLater) {
    Room room;
    room.Tap({0, 0});  // picked and let go where no slot reaches
    ASSERT_EQ(room.cup->refused, 1);
    room.shelf.level.world.StepSeconds(0.6);
    const float tilt = room.cup->transform()->eulerAngles().z;
    // A tilt to the other side reads as an angle just under 360, so up to 30 degrees either way
    // means at most 30 or at least 330, with 0.01 for rounding.
    EXPECT_TRUE(tilt <= 30.01f || tilt >= 329.99f) << tilt;
    // Brings the time since the drop to about 0.6 + 4.3 = 4.9 s, just short of the hover; the next
    // 0.6 s passes the five seconds.
    room.shelf.level.world.StepSeconds(4.3);
    EXPECT_FLOAT_EQ(room.cup->transform()->position().y, 0);
    room.shelf.level.world.StepSeconds(0.6);
    EXPECT_GT(room.cup->transform()->position().y, 0.01f) << "bobbing";
}

TEST(ShelfItemFeedback, APickWithinFiveSecondsOfAWrongDropStopsTheWaitingHover) {
    Room early;
    early.Tap({0, 0});
    early.shelf.level.world.StepSeconds(3);
    early.Tap({0, 0});  // a pick stops the waiting hover; the second wrong drop starts its own
    // Now about 3 + 2.5 = 5.5 s after the first wrong drop, when its hover would be running, but
    // only 2.5 s after the second, whose own hover is not due yet.
    early.shelf.level.world.StepSeconds(2.5);
    EXPECT_FLOAT_EQ(early.cup->transform()->position().y, 0) << "the first hover never starts";
}

}  // namespace
}  // namespace game
