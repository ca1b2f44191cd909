/*
 * Checks how a dropped or hinted item claims a slot together with a shared piece of furniture: a
 * carpet its table, a dumbbell a shelf of its colour, a towel a gym table with room. A claim has
 * two sides, the item's slot and the furniture's own record, and the tests read both to show that
 * a refusal leaves neither changed. A drop is judged at the item's position at that moment, while
 * a hint claims as the flight starts and places the item later. Shelves and gym tables need one
 * frame of the world before they can be claimed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "levels/items/HCarpet504.h"
#include "levels/items/HDumbbell534.h"
#include "levels/items/HGymTowel534.h"
#include "tests/levels/LevelPieces.h"

namespace game {
namespace {

class ClaimingItemsTest : public testing::LevelPieces {
protected:
    /// A slot item with one slot and one place, both at `slotAt`.
    template <typename T>
    T* SlotItem(engine::Vector3 at, engine::Vector3 slotAt) {
        // Slot and place share one position, so a drop near one is equally near the other and the
        // distance can't favour either.
        auto* item = Item<T>(at, {Place(slotAt)});
        item->slots = {Slot(slotAt)};
        return item;
    }
    HDumbbellShelf534* Shelf(engine::Vector3 at, DumbbelType colour = DumbbelType::None) {
        engine::GameObject* go = engine::GameObject::Create("Shelf");
        go->transform()->SetPosition(at);
        auto* shelf = go->AddComponent<HDumbbellShelf534>();
        shelf->dumbbelType = colour;
        return shelf;
    }
    HGymTable534* GymTable(engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("GymTable");
        go->transform()->SetPosition(at);
        return go->AddComponent<HGymTable534>();
    }
    // No frame runs between the move and the drop, so the drop is judged exactly at the given
    // position.
    static void MoveAndDrop(HRoomItemBase* item, engine::Vector3 at) {
        item->transform()->SetPosition(at);
        Drop(item);
    }
};

TEST_F(ClaimingItemsTest, ACarpetGoesOnlyOntoAPlacedTableWithoutOneAndThatTableKeepsIt) {
    auto* near = SlotItem<HTable504>({-2, 4, 0}, {-2, 2, 0});
    auto* far = SlotItem<HTable504>({3, 4, 0}, {3, 2, 0});
    auto* first = SlotItem<HCarpet504>({-1, -4, 0}, {-1, -2, 0});
    auto* second = SlotItem<HCarpet504>({1, -4, 0}, {1, -2, 0});
    for (HCarpet504* carpet : {first, second}) carpet->tables = {near, far};
    world.Step();

    // No table placed: the carpet floats back and claims nothing.
    MoveAndDrop(first, {-1, -2.1f, 0});
    // The drop is 0.1 from the slot, the same as in the accepted drop further down, so the refusal
    // comes from the tables and not from the distance.
    EXPECT_FALSE(first->IsCorrect());
    EXPECT_TRUE(first->slots[0]->IsEmpty());
    // The flag is set before the first question to the booster, so that the later change from no
    // to yes is due to the placed table alone.
    first->SetIsAppeared(true);
    EXPECT_FALSE(first->IsCanBeUsedMoveBooster());

    MoveAndDrop(near, {-2, 2, 0});
    ASSERT_TRUE(near->IsCorrect());
    EXPECT_TRUE(first->IsCanBeUsedMoveBooster());
    EXPECT_EQ(first->GetTheNearestTable(), near);
    MoveAndDrop(first, {-1, -2.1f, 0});
    EXPECT_TRUE(first->IsCorrect());
    EXPECT_EQ(near->currentCarpet, first);

    // The one placed table has its carpet: the next one waits for the other table, however far.
    MoveAndDrop(second, {1, -2.1f, 0});
    EXPECT_FALSE(second->IsCorrect());
    EXPECT_TRUE(second->slots[0]->IsEmpty());
    MoveAndDrop(far, {3, 2, 0});
    // This repeats the refused drop at the same spot; the placing of the far table is what changes
    // the answer.
    MoveAndDrop(second, {1, -2.1f, 0});
    EXPECT_TRUE(second->IsCorrect());
    EXPECT_EQ(far->currentCarpet, second);
    EXPECT_EQ(near->currentCarpet, first);
}

TEST_F(ClaimingItemsTest, ACarpetRefusedForItsPrerequisiteOrFlownByHintClaimsOnlyOnAcceptance) {
    auto* table = SlotItem<HTable504>({-2, 4, 0}, {-2, 2, 0});
    auto* waiting = SlotItem<HCarpet504>({0, -4, 0}, {0, -2, 0});
    auto* flown = SlotItem<HCarpet504>({2, -4, 0}, {2, -2, 0});
    auto* before = Item({4, 4, 0}, {Place({4, 5, 0})});
    // This prerequisite is never dropped, so it stays unplaced for the whole test.
    waiting->firstCorrectItem = before;
    for (HCarpet504* carpet : {waiting, flown}) carpet->tables = {table};
    world.Step();
    MoveAndDrop(table, {-2, 2, 0});

    // Dropped exactly on its slot with a placed and free table, the carpet can be refused for its
    // prerequisite alone.
    MoveAndDrop(waiting, {0, -2, 0});
    EXPECT_FALSE(waiting->IsCorrect());
    EXPECT_TRUE(waiting->slots[0]->IsEmpty());
    EXPECT_FALSE(table->IsHavingCarpet());
    // The Hint does not ask the prerequisite; the table is claimed as the flight starts.
    waiting->SetIsAppeared(true);
    EXPECT_TRUE(waiting->IsCanBeUsedMoveBooster());

    flown->SetIsAppeared(true);
    flown->OnBeAppliedMoveBooster();
    // No frame has run since the hint, so table and slot are already taken while the carpet is
    // still on its way.
    EXPECT_EQ(table->currentCarpet, flown);
    EXPECT_FALSE(flown->slots[0]->IsEmpty());
    // The only table in the waiting carpet's list now has a carpet, so its hint is no longer
    // available.
    EXPECT_FALSE(waiting->IsCanBeUsedMoveBooster());
    world.StepSeconds(2);
    EXPECT_TRUE(flown->IsCorrect());
    EXPECT_EQ(flown->transform()->position(), (engine::Vector3{2, -2, 0}));
}

TEST_F(ClaimingItemsTest, TablesShelvesAndSlotsAtTheSameDistanceGoToTheFirstInTheList) {
    auto* left = SlotItem<HTable504>({-2, 0, 0}, {-2, 0, 0});
    auto* right = SlotItem<HTable504>({2, 0, 0}, {2, 0, 0});
    auto* carpet = SlotItem<HCarpet504>({0, 3, 0}, {0, 3, 0});
    // Right is listed before left, and both are the square root of 13 from the carpet at (0, 3),
    // so a search that let a later equal replace an earlier one would return left.
    carpet->tables = {right, left};
    HDumbbellShelf534* shelfA = Shelf({-2, -3, 0});
    HDumbbellShelf534* shelfB = Shelf({2, -3, 0});
    auto* dumbbell = Item<HDumbbell534>({0, -3, 0}, {Place({0, -2, 0})});
    dumbbell->dumbbelType = DumbbelType::Yellow;
    dumbbell->shelves = {shelfB, shelfA};
    HSlotItemSort* up = Slot({2, -2, 0});
    HSlotItemSort* down = Slot({2, -4, 0});
    // Both slots are 1 from shelfB and the square root of 5 from the dumbbell, so they tie
    // whichever of the two the distance is measured from.
    dumbbell->slots = {up, down};
    world.Step();
    MoveAndDrop(left, {-2, 0, 0});
    MoveAndDrop(right, {2, 0, 0});
    EXPECT_EQ(carpet->GetTheNearestTable(), right);
    EXPECT_EQ(dumbbell->GetTheNearestShelf(), shelfB);
    EXPECT_EQ(dumbbell->GetNearestEmpySlot(), up);
}

TEST_F(ClaimingItemsTest, AShelfTakesTheFirstDumbbellsColourAndThenOnlyThatColour) {
    HDumbbellShelf534* left = Shelf({-3, 0, 0});
    HDumbbellShelf534* middle = Shelf({0, 0, 0});
    HDumbbellShelf534* right = Shelf({3, 0, 0});
    // Left and middle get a slot 0.3 above and one 0.3 below the shelf's centre; right has just
    // the upper one. Indices 0 and 1 belong to left, 2 and 3 to middle, 4 to right.
    std::vector<HSlotItemSort*> slots{Slot({-3, 0.3f, 0}), Slot({-3, -0.3f, 0}), Slot({0, 0.3f, 0}),
                                      Slot({0, -0.3f, 0}), Slot({3, 0.3f, 0})};
    std::vector<HPlaceHolder*> places;
    for (HSlotItemSort* slot : slots) places.push_back(Place(slot->transform()->position()));
    // Gives each dumbbell the same shelves, slots and places, so that the colour and the drop
    // position are what tells the cases apart.
    auto dumbbell = [&](DumbbelType colour) {
        auto* item = Item<HDumbbell534>({0, 5, 0}, places);
        item->dumbbelType = colour;
        item->shelves = {left, middle, right};
        for (HSlotItemSort* slot : slots) item->slots.emplace_back(slot);
        item->SetIsAppeared(true);
        return item;
    };
    HDumbbell534* green = dumbbell(DumbbelType::Green);
    // Shelves take part in no search before their first frame.
    EXPECT_EQ(green->GetTheNearestShelf(), nullptr);
    EXPECT_FALSE(green->IsCanBeUsedMoveBooster());
    world.Step();

    // The drop is 0.2 from the middle shelf and 0.1 from slots[2]; acceptance turns the uncoloured
    // shelf green.
    MoveAndDrop(green, {0, 0.2f, 0});
    EXPECT_TRUE(green->IsCorrect());
    EXPECT_EQ(green->curSlot, slots[2]);
    EXPECT_EQ(middle->TargetDumbbell(), DumbbelType::Green);

    // The second green goes to the green shelf though an uncoloured one is nearer.
    HDumbbell534* green2 = dumbbell(DumbbelType::Green);
    // The drop is 0.1 from slots[0], but the shelf chosen for a second green is the middle one, 3
    // away, so the dumbbell is refused and the left shelf stays uncoloured.
    MoveAndDrop(green2, {-3, 0.2f, 0});
    EXPECT_FALSE(green2->IsCorrect());
    EXPECT_EQ(left->TargetDumbbell(), DumbbelType::None);
    EXPECT_TRUE(slots[0]->IsEmpty());
    MoveAndDrop(green2, {0, -0.2f, 0});
    EXPECT_TRUE(green2->IsCorrect());
    EXPECT_EQ(green2->curSlot, slots[3]);

    // Middle is green by now, which leaves left and right. Both are the square root of 34 from (0,
    // 5), and left comes first in the list.
    HDumbbell534* orange = dumbbell(DumbbelType::Orange);
    EXPECT_EQ(orange->GetTheNearestShelf(), left);  // nearer than the right one from (0, 5)
    // Within reach of the slot but not of its shelf.
    MoveAndDrop(orange, {3, 0.75f, 0});
    EXPECT_FALSE(orange->IsCorrect());
    EXPECT_EQ(right->TargetDumbbell(), DumbbelType::None);
    MoveAndDrop(orange, {3, 0.2f, 0});
    EXPECT_TRUE(orange->IsCorrect());
    EXPECT_EQ(right->TargetDumbbell(), DumbbelType::Orange);

    // Near its shelf and near a free slot, but out of reach of the slot nearest the shelf (the
    // first of the two equally near ones).
    HDumbbell534* yellow = dumbbell(DumbbelType::Yellow);
    // The shelf is 0.45 away and slots[1] just 0.15, but the slot is picked by its distance to the
    // shelf. Slots 0 and 1 tie at 0.3, slots[0] wins by order, and it is 0.75 from the drop.
    MoveAndDrop(yellow, {-3, -0.45f, 0});
    EXPECT_FALSE(yellow->IsCorrect());
    EXPECT_EQ(left->TargetDumbbell(), DumbbelType::None);
    EXPECT_TRUE(slots[1]->IsEmpty());

    // The Hint colours the shelf as the flight starts; then no shelf is left for a fourth colour.
    yellow->OnBeAppliedMoveBooster();
    EXPECT_EQ(left->TargetDumbbell(), DumbbelType::Yellow);
    EXPECT_EQ(yellow->curSlot, slots[0]);
    HDumbbell534* uncoloured = dumbbell(DumbbelType::None);
    EXPECT_FALSE(uncoloured->IsCanBeUsedMoveBooster());
    // The shelves now hold yellow, green and orange. None counts as a colour of its own here and
    // matches no coloured shelf, even with slots[1] free 0.1 away.
    MoveAndDrop(uncoloured, {-3, -0.2f, 0});
    EXPECT_FALSE(uncoloured->IsCorrect());
}

TEST_F(ClaimingItemsTest, AGymTableTakesTwoTowelsAndAThirdGoesToATableWithRoomHoweverFar) {
    HGymTable534* table = GymTable({0, 0, 0});
    // There are three slots for a table that takes two towels, so the limit shows while a slot is
    // still free.
    std::vector<HSlotItemSort*> slots{Slot({-1, 0, 0}), Slot({0, 0, 0}), Slot({1, 0, 0})};
    std::vector<HPlaceHolder*> places;
    for (HSlotItemSort* slot : slots) places.push_back(Place(slot->transform()->position()));
    std::vector<HGymTowel534*> towels;
    for (int i = 0; i < 3; ++i) {
        auto* towel = Item<HGymTowel534>({0, 5, 0}, places);
        towel->tables = {table};
        for (HSlotItemSort* slot : slots) towel->slots.emplace_back(slot);
        towel->SetIsAppeared(true);
        towels.push_back(towel);
    }
    EXPECT_FALSE(table->IsCanHoldTowel());  // before its first frame
    world.Step();
    MoveAndDrop(towels[0], {-1, 0.1f, 0});
    MoveAndDrop(towels[1], {0, 0.1f, 0});
    // The remaining checks mean nothing unless both towels are down, so the test stops here if one
    // was refused.
    ASSERT_TRUE(towels[0]->IsCorrect() && towels[1]->IsCorrect());
    EXPECT_EQ(table->towels.size(), 2u);
    EXPECT_FALSE(table->IsCanHoldTowel());

    // Within reach of a free slot, but no table has room.
    EXPECT_FALSE(towels[2]->IsCanBeUsedMoveBooster());
    MoveAndDrop(towels[2], {1, 0.1f, 0});
    EXPECT_FALSE(towels[2]->IsCorrect());
    EXPECT_TRUE(slots[2]->IsEmpty());

    // The new table is about 12 away from the drop at (1, 0.1). Distance ranks the tables with
    // room but does not rule one out, unlike the reach of a dumbbell's shelf.
    HGymTable534* farTable = GymTable({9, 9, 0});
    towels[2]->tables.emplace_back(farTable);
    // The new table needs its first frame before it can hold a towel.
    world.Step();
    EXPECT_TRUE(towels[2]->IsCanBeUsedMoveBooster());
    MoveAndDrop(towels[2], {1, 0.1f, 0});
    EXPECT_TRUE(towels[2]->IsCorrect());
    ASSERT_EQ(farTable->towels.size(), 1u);
    EXPECT_EQ(farTable->towels[0], towels[2]);
    // Adding a towel that is already on the table leaves the count at 1, so a repeated claim
    // doesn't use up the second space.
    farTable->AddTowel(towels[2]);
    EXPECT_EQ(farTable->towels.size(), 1u);
}

TEST_F(ClaimingItemsTest, AHintedTowelJoinsTheNearestTableWithRoomAsItsFlightStarts) {
    HGymTable534* full = GymTable({0, 0, 0});
    HGymTable534* open = GymTable({4, 0, 0});
    auto* towel = SlotItem<HGymTowel534>({0, 1, 0}, {4, 1, 0});
    // The full table is 1 from the towel and the open one about 4.1, so the nearer table must be
    // passed over for lack of room.
    towel->tables = {full, open};
    world.Step();
    auto* a = SlotItem<HGymTowel534>({0, 3, 0}, {0, 3, 0});
    auto* b = SlotItem<HGymTowel534>({1, 3, 0}, {1, 3, 0});
    // The table is filled directly, without drops, because the test needs its count and not two
    // placed towels.
    full->AddTowel(a);
    full->AddTowel(b);
    towel->SetIsAppeared(true);
    towel->OnBeAppliedMoveBooster();
    // Checked before a frame runs: the towel is on the table's list while its flight has only
    // started.
    ASSERT_EQ(open->towels.size(), 1u);
    EXPECT_EQ(open->towels[0], towel);
    EXPECT_EQ(full->towels.size(), 2u);
    world.StepSeconds(2);
    EXPECT_TRUE(towel->IsCorrect());
}

}  // namespace
}  // namespace game
