/*
 * Checks how the slot, deactive, in-range and stack items differ from the base item when they are
 * released or flown by a hint. The tests build places, slots, stack positions and ranges in an
 * otherwise empty room, drop items on them, and read back acceptance, the chosen slot or place,
 * and the event log. Slots count as free only after a frame has run, so tests that use them step
 * the world before the first drop. Slots, stack positions and the log are shared by the items of a
 * test, so the order of drops matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frameworks/zarim/HRoomItemDeactive.h"
#include "frameworks/zarim/HRoomItemInRange.h"
#include "frameworks/zarim/HRoomItemStack.h"
#include "frameworks/zarim/HRoomItemWithSlot.h"
#include "tests/frameworks/zarim/ZarimItems.h"

namespace game {
namespace {

using Events = std::vector<std::string>;
using testing::ZarimItems;

class ItemVariantsTest : public ZarimItems {};

// Builders for the table test. Slots and stack positions stand at (2, 2), the same point as the
// place of a row, so an accepted item that stays visible must end there whichever of the two led
// it.
class VariantEndings : public ItemVariantsTest {
public:
    HRoomItemWithSlot* SlotItem(HPlaceHolder* place, SnapType snap, engine::Vector3 at) {
        auto* item = Item<HRoomItemWithSlot>(at, {place});
        item->slots.emplace_back(Slot({2, 2, 0}));
        item->snapType = snap;
        return item;
    }
    HRoomItemDeactive* DeactiveItem(HPlaceHolder* place, bool immediately, engine::Vector3 at) {
        auto* item = Item<HRoomItemDeactive>(at, {place});
        item->isDeactiveImmediately = immediately;
        return item;
    }
    template <typename T>
    T* RangeItem(HPlaceHolder* place, engine::Vector3 at) {
        auto* item = Item<T>(at, {place});
        // A 3 x 3 area around the origin reaches from -1.5 to 1.5 on both axes. The place at (2,
        // 2) lies outside it, so a drop at (-1.4, -1.4) can only pass by the area and not by its
        // distance to the place.
        item->validRange = Range({0, 0, 0}, {3, 3});
        // The branch is dropped at compile time for other types, so T needs a stacks list only
        // when it is HRoomItemStack.
        if constexpr (std::is_same_v<T, HRoomItemStack>) item->stacks.emplace_back(StackSpot({2, 2, 0}));
        return item;
    }
};

struct Ending {
    const char* name;
    /// Builds an item beside a place at (2, 2) and leaves it where the drop happens.
    std::function<HRoomItemBase*(VariantEndings&, HPlaceHolder*)> make;
    bool accepted;
    // The log right after the release, before another frame runs.
    Events atRelease;
    // The whole log 0.2 s later. It is not cleared in between, so it starts with the entries of
    // atRelease.
    Events afterMove;
    /// The item ends hidden and its place shown.
    bool hides;
};

// One loop drives all variants. The rows at 2.4 and 2.5 bracket the reach around the place at 2:
// 0.4 away is accepted, 0.5 away is refused.
TEST_F(VariantEndings, EachVariantAcceptsByItsRuleAndEndsInItsOwnEventOrder) {
    // The order of a normal snap: the item is counted at the release, and the two arrival events
    // follow when it has moved.
    const Events moved{"OnFinish", "OnDoneSort", "OnEndSnap"};
    const std::vector<Ending> table{
        {"slot, normal snap", [](auto& t, auto* p) { return t.SlotItem(p, SnapType::NormalSnap, {2.3f, 2, 0}); }, true,
         {"OnFinish"}, moved, false},
        {"slot, out of reach", [](auto& t, auto* p) { return t.SlotItem(p, SnapType::NormalSnap, {2.5f, 2, 0}); }, false,
         {}, {}, false},
        {"slot, snap then hide", [](auto& t, auto* p) { return t.SlotItem(p, SnapType::SnapDeactive, {2, 2.2f, 0}); }, true,
         {"OnFinish"}, moved, true},
        {"slot, hide at once", [](auto& t, auto* p) { return t.SlotItem(p, SnapType::DeactiveImmediately, {2, 2, 0}); },
         true, moved, moved, true},
        {"deactive, moves first", [](auto& t, auto* p) { return t.DeactiveItem(p, false, {2.4f, 2, 0}); }, true,
         {"OnFinish"}, moved, true},
        {"deactive, at once", [](auto& t, auto* p) { return t.DeactiveItem(p, true, {2, 2, 0}); }, true,
         {"OnDoneSort", "OnEndSnap", "OnFinish"}, {"OnDoneSort", "OnEndSnap", "OnFinish"}, true},
        {"deactive, out of reach", [](auto& t, auto* p) { return t.DeactiveItem(p, true, {2.5f, 2, 0}); }, false, {}, {},
         false},
        {"in range, far from the place", [](auto& t, auto* p) { return t.template RangeItem<HRoomItemInRange>(p, {-1.4f, -1.4f, 0}); },
         true, {"OnFinish"}, moved, false},
        {"in range, outside the area", [](auto& t, auto* p) { return t.template RangeItem<HRoomItemInRange>(p, {1.6f, 0, 0}); },
         false, {}, {}, false},
        {"stack, inside the area", [](auto& t, auto* p) { return t.template RangeItem<HRoomItemStack>(p, {-1, 1, 0}); }, true,
         {"OnFinish"}, moved, false},
        {"stack, outside the area", [](auto& t, auto* p) { return t.template RangeItem<HRoomItemStack>(p, {0, 1.6f, 0}); },
         false, {}, {}, false},
    };
    for (const Ending& row : table) {
        SCOPED_TRACE(row.name);
        HPlaceHolder* place = Place({2, 2, 0});
        // A row that hides its item starts with the place hidden, so the later check that the
        // place is active proves that the item switched it on.
        place->gameObject()->SetActive(!row.hides);
        HRoomItemBase* item = row.make(*this, place);
        world.Step();  // slots become free on their first frame
        // The rows log into the same vector, so entries of earlier rows have to go before this
        // drop.
        events.clear();
        Drop(item);
        EXPECT_EQ(item->IsCorrect(), row.accepted);
        EXPECT_EQ(events, row.atRelease);
        world.StepSeconds(0.2);
        EXPECT_EQ(events, row.afterMove);
        EXPECT_EQ(item->gameObject()->activeSelf(), !row.hides);
        EXPECT_TRUE(place->gameObject()->activeSelf());
        // Hidden items are left out: for them the table promises only the swap of item and place,
        // not an end position.
        if (row.accepted && !row.hides) EXPECT_EQ(item->transform()->position(), (engine::Vector3{2, 2, 0}));
        // The rows share one world and one spot, so this row's place and item are switched off
        // before the next pair is built there.
        place->gameObject()->SetActive(false);
        item->gameObject()->SetActive(false);
    }
}

// Three items share the same three slots, so what one takes is missing for the others.
TEST_F(ItemVariantsTest, SlotItemsTakeTheNearestFreeSlotAndASlotOnceTakenStaysTaken) {
    std::vector<HSlotItemSort*> slots{Slot({-2, 0, 0}), Slot({0, 0, 0}), Slot({2, 0, 0})};
    std::vector<HPlaceHolder*> places{Place({-2, 0, 0}), Place({0, 0, 0}), Place({2, 0, 0})};
    std::vector<HRoomItemWithSlot*> items;
    for (int i = 0; i < 3; ++i) {
        auto* item = Item<HRoomItemWithSlot>({5, 5, 0}, places);
        for (HSlotItemSort* slot : slots) item->slots.emplace_back(slot);
        items.push_back(item);
    }
    EXPECT_EQ(items[0]->GetNearestEmpySlot(), nullptr);  // before their first frame
    world.Step();
    items[0]->transform()->SetPosition({0.1f, 0, 0});
    Drop(items[0]);
    EXPECT_EQ(items[0]->curSlot, slots[1]);
    EXPECT_FALSE(slots[1]->IsEmpty());
    // Dropped on the taken slot: measured against the nearest free one, out of reach.
    items[1]->transform()->SetPosition({0.2f, 0, 0});
    // With the middle slot taken, the free ones are 1.8 and 2.2 away, both out of reach, although
    // the taken one is only 0.2 away.
    Drop(items[1]);
    EXPECT_FALSE(items[1]->IsCorrect());
    // A refused item can be dropped again: from 1.7 the free slot at 2 is 0.3 away.
    items[1]->transform()->SetPosition({1.7f, 0, 0});
    Drop(items[1]);
    EXPECT_EQ(items[1]->curSlot, slots[2]);
    world.StepSeconds(0.2);
    EXPECT_EQ(items[1]->transform()->position(), (engine::Vector3{2, 0, 0}));
}

TEST_F(ItemVariantsTest, AHintOnASlotItemReservesItsSlotAtTheStartOfTheFlight) {
    HSlotItemSort* near = Slot({-1, 0, 0});
    HSlotItemSort* far = Slot({3, 0, 0});
    std::vector<HPlaceHolder*> places{Place({-1, 0, 0}), Place({3, 0, 0})};
    auto* flown = Item<HRoomItemWithSlot>({-1.5f, 0, 0}, places);
    // This item stands 0.1 from the near slot, closer than the flown one at 0.5, so only the
    // reservation can explain its refusal. The far slot is 4.1 away and no way out.
    auto* dropped = Item<HRoomItemWithSlot>({-1.1f, 0, 0}, places);
    for (auto* item : {flown, dropped}) item->slots = {near, far};
    world.Step();
    flown->SetIsAppeared(true);
    flown->OnBeAppliedMoveBooster();
    // Checked before a frame runs, so the slot is held from the call on and not from the landing.
    EXPECT_EQ(flown->curSlot, near);
    Drop(dropped);
    EXPECT_FALSE(dropped->IsCorrect());
    world.StepSeconds(1.9);
    EXPECT_TRUE(flown->IsCorrect());
    EXPECT_EQ(flown->transform()->position(), (engine::Vector3{-1, 0, 0}));
}

// The places are 0.4 and 0.1 away, both in reach, so the choice shows that list order decides and
// distance does not.
TEST_F(ItemVariantsTest, ADeactiveItemGoesToTheFirstPlaceInReachNotTheNearest) {
    HPlaceHolder* listedFirst = Place({0.4f, 0, 0});
    HPlaceHolder* nearer = Place({0.1f, 0, 0});
    auto* item = Item<HRoomItemDeactive>({0, 0, 0}, {listedFirst, nearer});
    Drop(item);
    EXPECT_EQ(item->curPlaceHolder, listedFirst);
}

TEST_F(ItemVariantsTest, StackItemsGoToThePlaceNearestTheNextFreeStackPosition) {
    std::vector<HSlotItemStack*> stacks{StackSpot({0, -1, 0}), StackSpot({0, 0, 0})};
    HPlaceHolder* bottom = Place({0, -1.1f, 0});
    HPlaceHolder* top = Place({0, 0.1f, 0});
    engine::BoxCollider2D* range = Range({0, 0, 0}, {4, 4});
    std::vector<HRoomItemStack*> items;
    for (int i = 0; i < 3; ++i) {
        // The top place is listed first, so taking the bottom one first cannot come from list
        // order. The start at (1.5, 1.5) is inside the 4 x 4 range, which ends at 2, and is never
        // changed before the drop.
        auto* item = Item<HRoomItemStack>({1.5f, 1.5f, 0}, {top, bottom});
        item->validRange = range;
        for (auto* stack : stacks) item->stacks.emplace_back(stack);
        items.push_back(item);
    }
    world.Step();
    Drop(items[0]);
    EXPECT_EQ(items[0]->curPlaceHolder, bottom);
    Drop(items[1]);
    EXPECT_EQ(items[1]->curPlaceHolder, top);
    // No stack position left: the drop is refused instead of failing on a missing place.
    Drop(items[2]);
    EXPECT_FALSE(items[2]->IsCorrect());
}

TEST_F(ItemVariantsTest, SlotAndStackItemsWithNoFreePlaceAreNotHinted) {
    HSlotItemSort* slot = Slot({0, 0, 0});
    HPlaceHolder* place = Place({0, 0, 0});
    auto* taker = Item<HRoomItemWithSlot>({0, 0, 0}, {place});
    auto* late = Item<HRoomItemWithSlot>({3, 3, 0}, {place});
    taker->slots = {slot};
    late->slots = {slot};
    auto* stacked = Item<HRoomItemStack>({-3, 3, 0}, {place});
    auto* spot = StackSpot({0, 0, 0});
    stacked->stacks = {spot};
    world.Step();
    late->SetIsAppeared(true);
    stacked->SetIsAppeared(true);
    // Eligible while the slot is free, which ties the later refusal to the slot being taken.
    EXPECT_TRUE(late->IsCanBeUsedMoveBooster());
    Drop(taker);
    ASSERT_TRUE(taker->IsCorrect());
    // Marks the only stack position as held directly, without a second item to fill it.
    spot->SetIsHoldedItem(true);
    EXPECT_FALSE(late->IsCanBeUsedMoveBooster());
    EXPECT_FALSE(stacked->IsCanBeUsedMoveBooster());
    // Applying the hint in spite of the refusal must start no flight.
    late->OnBeAppliedMoveBooster();
    EXPECT_FALSE(late->isAppliedAutoBooster);
    // Its place, for a star or a marker, falls back to somewhere real.
    EXPECT_EQ(stacked->GetPlaceHolderPosition(), stacked->transform()->position());
}

}  // namespace
}  // namespace game
