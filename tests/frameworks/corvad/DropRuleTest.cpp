/*
 * Exercises the rule that decides which slot, if any, takes a released object. A table covers
 * single drops, and longer scenes cover readied children, the exchange of a held object, and the
 * drop event. Slots and items are made while the level is built, the slots are listed in
 * room.slotBases, and after each drop gobItemFill is read along with the placed, refused and
 * checkWins counters. The order of slotBases matters, because the rule takes the first slot that
 * fits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/frameworks/corvad/ShelfRoom.h"

namespace game {
namespace {

using testing::MakeItem;
using testing::MakeSlot;
using testing::ShelfItem;
using testing::ShelfLevel;
using testing::ShelfLevelRoom;
using testing::SlotSpec;

// One release of "Cup" against a list of slots. Both taker and prefilled are indexes into slots,
// so reordering the slots of a case means changing them too.
struct DropCase {
    const char* name;
    std::vector<SlotSpec> slots;
    /// Where "Cup" is released.
    engine::Vector3 at;
    /// The slot that takes it; -1 for none.
    int taker;
    /// A slot already holding another object ("Jug") before the drop; -1 for none.
    int prefilled = -1;
};

const std::vector<DropCase>& Cases() {
    // Reach is the squared distance in x and y, and it must stay below 0.5. A drop at (0.5, 0.5)
    // gives 0.25 + 0.25 = 0.5 and is refused; (0.5, 0.49) gives 0.25 + 0.2401 = 0.4901 and is
    // taken. In the case of two fitting slots, the first lies at 0.6 * 0.6 = 0.36 and still wins
    // over the second at 0.
    static const std::vector<DropCase> cases{
        {"ready, empty, named and in reach", {{{0, 0}, {"Cup"}, {"Cup"}}}, {0.3f, 0.3f, 0}, 0},
        {"not ready", {{{0, 0}, {"Cup"}, {"Cup"}, false}}, {0, 0, 0}, -1},
        {"already filled by an object it counts", {{{0, 0}, {"Cup", "Jug"}, {"Cup", "Jug"}}}, {0, 0, 0}, -1, 0},
        {"the name in another case", {{{0, 0}, {"cup"}, {"cup"}}}, {0, 0, 0}, -1},
        {"a longer name", {{{0, 0}, {"Cups"}, {"Cups"}}}, {0, 0, 0}, -1},
        {"only counted, not accepted", {{{0, 0}, {"Jug"}, {"Cup"}}}, {0, 0, 0}, -1},
        {"squared distance exactly 0.5", {{{0, 0}, {"Cup"}, {"Cup"}}}, {0.5f, 0.5f, 0}, -1},
        {"squared distance just below 0.5", {{{0, 0}, {"Cup"}, {"Cup"}}}, {0.5f, 0.49f, 0}, 0},
        {"depth plays no part", {{{0, 0}, {"Cup"}, {"Cup"}}}, {0, 0, -7}, 0},
        {"the earlier slot wins over the nearer", {{{0.6f, 0}, {"Cup"}, {"Cup"}}, {{0, 0}, {"Cup"}, {"Cup"}}}, {0, 0, 0}, 0},
        {"a later slot when the earlier does not fit",
         {{{0, 0}, {"Jug"}, {"Jug"}}, {{0.2f, 0}, {"Cup"}, {"Cup"}}},
         {0.1f, 0, 0},
         1},
        {"accepted without counting still takes it", {{{0, 0}, {"Cup"}, {"Jug"}}}, {0, 0, 0}, 0},
    };
    return cases;
}

TEST(DropRule, TheFirstSlotInListOrderThatIsReadyEmptyNamedAndInReachTakesTheObject) {
    for (const DropCase& c : Cases()) {
        // Declared ahead of the level because the build callback fills them by reference while the
        // level is being constructed; they are ready once the constructor returns.
        std::vector<SlotBase*> slots;
        ShelfItem* cup = nullptr;
        ShelfLevel shelf([&](ShelfLevelRoom& room) {
            for (const SlotSpec& spec : c.slots) {
                slots.push_back(MakeSlot(spec));
                room.slotBases.emplace_back(slots.back());
            }
            cup = MakeItem("Cup", c.at);
        });
        // The jug is written straight into the slot rather than dropped, so it adds nothing to
        // checkWins. This slot counts the jug, so the cup cannot push it out.
        if (c.prefilled >= 0) slots[static_cast<size_t>(c.prefilled)]->slotConfig.gobItemFill = MakeItem("Jug", {9, 9, 0})->gameObject();
        shelf.room().ItemDrop(cup->gameObject());
        for (size_t i = 0; i < slots.size(); ++i) {
            const bool took = slots[i]->slotConfig.gobItemFill == cup->gameObject();
            // Looks at each slot, not just the taker, so a cup landing in two slots fails as well.
            // With taker -1 no index matches, and no slot may hold the cup.
            EXPECT_EQ(took, static_cast<int>(i) == c.taker) << c.name << ", slot " << i;
        }
        // A drop ends in exactly one of the two outcomes, and the win check runs only when a slot
        // took the object.
        EXPECT_EQ(cup->placed, c.taker >= 0 ? 1 : 0) << c.name;
        EXPECT_EQ(cup->refused, c.taker >= 0 ? 0 : 1) << c.name;
        EXPECT_EQ(shelf.room().checkWins, c.taker >= 0 ? 1 : 0) << c.name;
    }
}

TEST(DropRule, ASlotCountsOnlyTheNamesItCountsAndReadiesItsChildrenWhenFilled) {
    SlotBase* shelfSlot = nullptr;
    SlotBase* child = nullptr;
    ShelfItem* cup = nullptr;
    ShelfItem* plate = nullptr;
    ShelfLevel shelf([&](ShelfLevelRoom& room) {
        // Accepts both names but counts only the plate, so the cup can fill it while isSlotTrue
        // stays false.
        shelfSlot = MakeSlot({{0, 0}, {"Cup", "Plate"}, {"Plate"}});
        child = MakeSlot({{3, 0}, {"Plate"}, {"Plate"}, false});
        shelfSlot->slotConfig.slotChildrents.emplace_back(child);
        room.slotBases = {shelfSlot, child};
        cup = MakeItem("Cup", {0, 0, 0});
        plate = MakeItem("Plate", {3, 0, 0});
    });
    EXPECT_FALSE(shelfSlot->isSlotTrue());
    shelf.room().ItemDrop(cup->gameObject());
    ASSERT_EQ(shelfSlot->slotConfig.gobItemFill, cup->gameObject());
    EXPECT_FALSE(shelfSlot->isSlotTrue()) << "taken but not counted";
    EXPECT_TRUE(child->isSlotReady);
    // The plate lies 3 units from shelfSlot, a squared distance of 9, so only the child is in
    // reach. The child can take it because filling its parent made it ready, even with an object
    // the parent does not count.
    shelf.room().ItemDrop(plate->gameObject());
    EXPECT_EQ(child->slotConfig.gobItemFill, plate->gameObject());
    EXPECT_TRUE(child->isSlotTrue());
    // The placed object moves onto its slot at the slot's depth, as the config says.
    shelf.level.world.StepSeconds(0.4);
    EXPECT_EQ(plate->transform()->position(), engine::Vector3(3, 0, 0));
}

TEST(DropRule, AnObjectCountedInASlotHeldByOneItDoesNotCountTakesTheSlotAndTheOtherComesLoose) {
    SlotBase* vaseSpot = nullptr;
    ShelfItem* plant = nullptr;
    ShelfItem* vase = nullptr;
    ShelfLevel shelf([&](ShelfLevelRoom& room) {
        vaseSpot = MakeSlot({{0, 0}, {"Vase", "Plant"}, {"Vase"}});
        room.slotBases = {vaseSpot};
        plant = MakeItem("Plant", {0, 0, 0});
        vase = MakeItem("Vase", {0.2f, 0, 0});
    });
    shelf.room().ItemDrop(plant->gameObject());
    ASSERT_EQ(vaseSpot->slotConfig.gobItemFill, plant->gameObject());
    // Without the exchange the room could never have every slot counted.
    shelf.room().ItemDrop(vase->gameObject());
    EXPECT_EQ(vaseSpot->slotConfig.gobItemFill, vase->gameObject());
    EXPECT_TRUE(vaseSpot->isSlotTrue());
    EXPECT_EQ(plant->refused, 1) << "the plant is given back, tilted";
    // One check for the plant taken and one for the vase; giving the plant back adds none.
    EXPECT_EQ(shelf.room().checkWins, 2);
    // A second plant finds the slot counted and full.
    ShelfItem* another = MakeItem("Plant", {0, 0, 0});
    shelf.room().ItemDrop(another->gameObject());
    // The exchange does not run in reverse: the plant is an accepted name, but the vase in the
    // slot is counted and keeps its place.
    EXPECT_EQ(vaseSpot->slotConfig.gobItemFill, vase->gameObject());
    EXPECT_EQ(another->refused, 1);
}

TEST(DropRule, TheDropEventHandsItsObjectToTheDropRule) {
    SlotBase* slot = nullptr;
    ShelfItem* cup = nullptr;
    ShelfLevel shelf([&](ShelfLevelRoom& room) {
        slot = MakeSlot({{0, 0}, {"Cup"}, {"Cup"}});
        room.slotBases = {slot};
        cup = MakeItem("Cup", {0, 0, 0});
    });
    // The object travels as the event's single argument, and the slot is filled by the time Invoke
    // returns.
    HEvent::Invoke(ToString(KeyAction::Evt_ItemDrop), {std::any(cup->gameObject())});
    EXPECT_EQ(slot->slotConfig.gobItemFill, cup->gameObject());
    // Shelves hand their slots to the room in order, after those it has.
    SlotBase* extra = MakeSlot({{5, 5}, {"Jug"}, {"Jug"}});
    shelf.room().AddSlotBaseByItemShelf({extra});
    ASSERT_EQ(shelf.room().slotBases.size(), 2u);
    EXPECT_EQ(shelf.room().slotBases[1], extra);
}

}  // namespace
}  // namespace game
