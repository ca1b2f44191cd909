/*
 * Checks where the autoplayer is told to drop a cloth whose tables must be placed first, and that
 * items without such a rule are passed over. The fixture builds tables with one slot each and
 * drops items directly; LevelDropPoint is then asked before and after a table lands.
 */
#include <gtest/gtest.h>

#include "app/autoplay/ZarimLevelDrops.h"
#include "levels/items/HCarpet504.h"
#include "tests/levels/LevelPieces.h"

namespace game {
namespace {

class ZarimLevelDropsTest : public testing::LevelPieces {
protected:
    // The table starts at one point, while its own place and its slot share the other.
    HTable504* Table(engine::Vector3 at, engine::Vector3 slotAt) {
        auto* table = Item<HTable504>(at, {Place(slotAt)});
        table->slots = {Slot(slotAt)};
        return table;
    }
    static void MoveAndDrop(HRoomItemBase* item, engine::Vector3 at) {
        item->transform()->SetPosition(at);
        Drop(item);
    }
};

TEST_F(ZarimLevelDropsTest, AClothIsAimedAtTheFreeSlotOfThePlacedTableThatWillTakeItAndNowhereBefore) {
    HTable504* near = Table({-2, 4, 0}, {-2, 2, 0});
    HTable504* far = Table({3, 4, 0}, {3, 2, 0});
    const engine::Vector3 onNear{-2, 2.3f, 0};
    const engine::Vector3 onFar{3, 2.3f, 0};
    auto* cloth = Item<HCarpet504>({0, -4, 0}, {Place(onNear), Place(onFar)});
    // Slots and tables both run near then far, so equal indexes belong together.
    cloth->slots = {Slot(onNear), Slot(onFar)};
    cloth->tables = {near, far};
    world.Step();

    autoplay::LevelDrop drop = autoplay::LevelDropPoint(*cloth);
    // The rule covers the cloth even while it has no point to offer.
    EXPECT_TRUE(drop.applies);
    EXPECT_FALSE(drop.at) << "no table is placed yet";

    // Only the far table stands: its slot, though the near one comes first in the list.
    MoveAndDrop(far, {3, 2, 0});
    ASSERT_TRUE(far->IsCorrect());
    drop = autoplay::LevelDropPoint(*cloth);
    // Asserted because the point is dereferenced next.
    ASSERT_TRUE(drop.at);
    EXPECT_FLOAT_EQ(drop.at->x, onFar.x);
    MoveAndDrop(cloth, *drop.at);
    EXPECT_TRUE(cloth->IsCorrect());
    EXPECT_EQ(far->currentCarpet, cloth);
}

TEST_F(ZarimLevelDropsTest, ItemsWithoutALevelRuleAreLeftToTheFrameworksRules) {
    HTable504* table = Table({-2, 4, 0}, {-2, 2, 0});
    auto* plain = Item<HRoomItemBase>({0, -4, 0}, {Place({1, 1, 0})});
    EXPECT_FALSE(autoplay::LevelDropPoint(*table).applies);
    EXPECT_FALSE(autoplay::LevelDropPoint(*plain).applies);
}

}  // namespace
}  // namespace game
