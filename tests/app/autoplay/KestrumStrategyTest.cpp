#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/KestrumSight.h"
#include "content/ContentNames.h"
#include "content/rooms/MapRooms.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "frameworks/kestrum/BookWallLevels.h"
#include "frameworks/kestrum/KestrumLevelBase.h"
#include "tests/content/GameHarness.h"

namespace game {
namespace {

using testing::GameHarness;

class KestrumStrategyTest : public ::testing::Test {
protected:
    /// Boots to the menu and plays the map's room `scene` as its level button would.
    kestrum::KestrumLevelBase* StartRoom(const char* scene) {
        if (!game.BootToMenu()) return nullptr;
        const std::optional<int32_t> level = content::MapLevelOfScene(scene);
        if (!level) return nullptr;
        content::PlayRoomOnTheMap(*level);
        if (!game.StepUntil([scene] { return GameHarness::Loaded(scene) && !GameHarness::LoadingScreenShown(); }))
            return nullptr;
        return dynamic_cast<kestrum::KestrumLevelBase*>(LevelRoomBase::instance.get());
    }

    engine::LogCapture log;
    GameHarness game;
};

struct RoomCase {
    const char* scene;
    /// The lowest camera yaw during play must lie below this: the study's divider hides the
    /// vase until the camera has turned well left of its start at 45.
    float turnedBelow;
};

class KestrumRoomWin : public KestrumStrategyTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(KestrumRoomWin, IsWonThroughTouchesWithEveryItemInItsOwnSlot) {
    kestrum::KestrumLevelBase* room = StartRoom(GetParam().scene);
    ASSERT_NE(room, nullptr);
    autoplay::Autoplayer player(3);
    float lowestYaw = 180;
    ASSERT_TRUE(game.PlayUntilLevelComplete(player, 400, [&] {
        if (!room->IsEnded()) lowestYaw = std::min(lowestYaw, room->_cameraPivotTF->localEulerAngles().y);
    }));
    EXPECT_STREQ(player.Current()->Name(), "kestrum");
    for (const auto& item : room->_boxItem->ItemList()) {
        SCOPED_TRACE(item->gameObject()->name());
        EXPECT_TRUE(item->CheckDroppedInPlace());
        // Placed by the finger: no Hint flew it.
        EXPECT_FALSE(item->IsAppliedAutoBooster());
    }
    EXPECT_FALSE(room->_boxItem->gameObject()->activeSelf());
    EXPECT_LT(lowestYaw, GetParam().turnedBelow);
    if (auto* study = dynamic_cast<kestrum::Level535*>(room)) EXPECT_TRUE(study->_bookWall._canContinue);
    // Offline, the remote configuration's fetch fails, and a booster's first unlock traces its
    // wait, its opener and its popup at the error level; nothing else may fail.
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error && line.text.find("FetchComplete") == std::string::npos &&
            line.text != "IEAsyncWaitFirstUnlock" && !line.text.starts_with("ShowPopupNewBooster") &&
            !line.text.starts_with("PopupNewBooster "))
            ADD_FAILURE() << line.text;
}

INSTANTIATE_TEST_SUITE_P(Rooms, KestrumRoomWin,
                         ::testing::Values(RoomCase{content::kLevel535Scene, 33}, RoomCase{content::kLevel539Scene, 180}),
                         [](const ::testing::TestParamInfo<RoomCase>& info) { return std::string(info.param.scene); });

TEST_F(KestrumStrategyTest, TheStudysVaseCanBeDroppedOnlyOnceTheCameraHasTurnedPastTheDivider) {
    auto* study = dynamic_cast<kestrum::Level535*>(StartRoom(content::kLevel535Scene));
    ASSERT_NE(study, nullptr);
    const auto find = [study](const std::string& name) -> kestrum::DraggableItem* {
        for (const auto& item : study->_boxItem->ItemList())
            if (item->gameObject()->name() == name) return item.get();
        return nullptr;
    };
    kestrum::DraggableItem* vase = find("Vase");
    kestrum::DraggableItem* book = find("BookA");
    ASSERT_TRUE(vase && book);
    // Closed: the slots wait behind the book wall, so nothing can be aimed at.
    const kestrum::DragController& drag = *study->_dragController;
    EXPECT_FALSE(autoplay::AimAt(drag, *book, *book->_targetSlots[0]));
    study->OnBookWallClick();
    ASSERT_TRUE(game.StepUntil([study] { return study->_dragController->IsControllable; }, 5));

    struct Case {
        kestrum::DraggableItem* item;
        float turn;
        bool hit;
    };
    for (const Case row : {Case{book, 0, true}, Case{vase, 0, false}, Case{vase, -9, false}, Case{vase, -24, true},
                           Case{vase, 30, false}}) {
        SCOPED_TRACE(row.item->gameObject()->name() + " turned " + std::to_string(row.turn));
        EXPECT_EQ(autoplay::AimAt(drag, *row.item, *row.item->_targetSlots[0], row.turn).has_value(), row.hit);
    }
}

}  // namespace
}  // namespace game
