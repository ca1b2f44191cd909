/*
 * Checks items that depart from the usual drop and snap: ones taken anywhere in an area, ones that
 * hide once placed, and a stair that waits for another piece. A case builds its pieces, drops or
 * hints the item, lets the world run until the slide or flight is over, and then compares the
 * recorded events, the position and which objects are active. The order of the events matters,
 * since it tells a snap that takes time from one that ends within the drop. Tables of cases share
 * one world, so used pieces are switched off before the next case.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "levels/items/HStair534.h"
#include "levels/items/HidingItems.h"
#include "levels/items/LevelItemTypes.h"
#include "levels/items/RangeItems.h"
#include "tests/levels/LevelPieces.h"

namespace game {
namespace {

using Events = std::vector<std::string>;

// Each room's types derive from the framework item they stand for.
static_assert(std::is_base_of_v<HRoomItemBase, HRoomItem422> &&
              std::is_base_of_v<HRoomItemWithSlot, HRoomItemWithSlot422>);
static_assert(std::is_base_of_v<HRoomItemDeactive, HRoomDeactiveItem494> &&
              std::is_base_of_v<HRoomItemWithSlot, HRoomItemWitlSlot505>);
static_assert(std::is_base_of_v<HRoomItemStack, HRoomItemStack544> &&
              std::is_base_of_v<HRoomItemDeactive, HRoomItemDeactive542>);
// Two unrelated types keep code that asks for one of them from also picking up the other.
static_assert(!std::is_base_of_v<HRoomItem467, HRoomItem468>, "the rooms' types are told apart");
static_assert(std::is_base_of_v<HRoomItem467, HBathCup> &&
              std::is_base_of_v<HRoomItem471, HPanItem471>);
static_assert(std::is_base_of_v<HRoomItem468, HTeddy> &&
              std::is_base_of_v<HRoomItem470, HFishDecor>);
static_assert(std::is_base_of_v<HRoomItem534, HStair534>);

class SpecialItemsTest : public testing::LevelPieces {
protected:
    template <typename T>
    T* RangeItem(engine::Vector3 at, const std::vector<HPlaceHolder*>& places,
                 engine::Collider2D* area) {
        auto* item = Item<T>(at, places);
        item->rangeCheck = area;
        return item;
    }
    /// Flies the item to its place as the Hint booster does.
    void Hint(HRoomItemBase* item) {
        // The item is marked as appeared before the booster is applied, and two seconds are enough
        // for the flights in these tests to end.
        item->SetIsAppeared(true);
        item->OnBeAppliedMoveBooster();
        world.StepSeconds(2);
    }
};

TEST_F(SpecialItemsTest, RangeItemsAreTakenAnywhereInTheirAreaAndSnapToTheNearestPlace) {
    struct Case {
        const char* name;
        bool pan;  ///< the kitchen's pan, else the bathroom's cup
        engine::Vector3 drop;
        // When false, the prerequisite is built but not dropped; lying on its place doesn't count
        // as being placed.
        bool prerequisitePlaced;
        bool accepted;
        size_t place;  ///< index of the place it snaps to when accepted
    };
    // The area spans x and y from -1.5 to 1.5; the places lie at (1, 1) and (3, -1), the second
    // outside the area.
    const std::vector<Case> table{
        {"cup in a far corner", false, {-1.4f, -1.4f, 0}, true, true, 0},
        {"pan in a far corner", true, {-1.4f, -1.4f, 0}, true, true, 0},
        {"cup inside, nearer the outer place", false, {1.4f, -1.2f, 0}, true, true, 1},
        {"cup on the outer place", false, {3, -1, 0}, true, false, 0},
        {"pan on the outer place", true, {3, -1, 0}, true, false, 0},
        {"cup inside, prerequisite not placed", false, {0, 0, 0}, false, false, 0},
    };
    // Worked distances: from (-1.4, -1.4) the place at (1, 1) is about 3.4 away and the one at (3,
    // -1) about 4.4, so index 0 wins. From (1.4, -1.2) they are about 2.2 and 1.6, so index 1 wins
    // though it lies outside the area.
    for (const Case& row : table) {
        SCOPED_TRACE(row.name);
        std::vector<HPlaceHolder*> places{Place({1, 1, 0}), Place({3, -1, 0})};
        engine::BoxCollider2D* area = Range({0, 0, 0}, {3, 3});
        HRoomItemBase* first = Item({-3, 4, 0}, {Place({-3, 4, 0})});
        HRoomItemBase* item =
            row.pan ? static_cast<HRoomItemBase*>(RangeItem<HPanItem471>(row.drop, places, area))
                    : RangeItem<HBathCup>(row.drop, places, area);
        item->firstCorrectItem = first;
        if (row.prerequisitePlaced) {
            Drop(first);
            world.StepSeconds(0.2);
        }
        // The prerequisite's own drop has left events behind; they are cleared so that the list
        // holds the tested item's alone.
        events.clear();
        Drop(item);
        EXPECT_EQ(item->IsCorrect(), row.accepted);
        world.StepSeconds(0.2);
        if (row.accepted) {
            EXPECT_EQ(item->transform()->position(), places[row.place]->GetPosition());
            EXPECT_EQ(events, (Events{"OnFinish", "OnDoneSort", "OnEndSnap"}));
        } else {
            // A refused item is left floating where it was let go, and is not pulled to a place.
            EXPECT_TRUE(item->isFloating);
            EXPECT_EQ(item->transform()->position(), row.drop);
        }
        // Switched off so that this row's area and places don't take part in the next row.
        for (engine::GameObject* go : {item->gameObject(), first->gameObject(), area->gameObject(),
                                       places[0]->gameObject(), places[1]->gameObject()})
            go->SetActive(false);
    }
}

TEST_F(SpecialItemsTest, TheTeddyHidesIntoItsPlaceAfterItsSlideByHandAndAtOnceAfterAHint) {
    HPlaceHolder* far = Place({3, 3, 0});
    HPlaceHolder* near = Place({0, 0, 0});
    // The places start hidden, because a place that becomes active is how the test sees which one
    // the teddy went into.
    for (HPlaceHolder* place : {far, near}) place->gameObject()->SetActive(false);
    // Far is listed first but lies about 4 away against 0.3 for near, so the choice goes by
    // distance and not by order.
    auto* dropped = Item<HTeddy>({0.3f, 0, 0}, {far, near});
    Drop(dropped);
    // Right after the drop the item is finished but still sliding, so it must stay visible; it
    // hides when the snap ends.
    EXPECT_EQ(events, Events{"OnFinish"});
    EXPECT_TRUE(dropped->gameObject()->activeSelf());
    world.StepSeconds(0.2);
    EXPECT_EQ(events, (Events{"OnFinish", "OnDoneSort", "OnEndSnap"}));
    EXPECT_FALSE(dropped->gameObject()->activeSelf());
    EXPECT_TRUE(near->gameObject()->activeSelf());
    EXPECT_FALSE(far->gameObject()->activeSelf());

    near->gameObject()->SetActive(false);
    // The list order is swapped and the start moved: from (2, 2) far is about 1.4 away and near
    // about 2.8, so again the second in the list has to win.
    auto* flown = Item<HTeddy>({2, 2, 0}, {near, far});
    Hint(flown);
    EXPECT_TRUE(flown->IsCorrect());
    EXPECT_FALSE(flown->gameObject()->activeSelf());
    EXPECT_TRUE(far->gameObject()->activeSelf());
    EXPECT_FALSE(near->gameObject()->activeSelf());

    // At 0.5 from its place the teddy is refused, while 0.3 was accepted above.
    auto* outOfReach = Item<HTeddy>({0.5f, 0, 0}, {near});
    Drop(outOfReach);
    EXPECT_FALSE(outOfReach->IsCorrect());
}

TEST_F(SpecialItemsTest, TheFishDecorVanishesAtOnceAndShowsItsFishByHandAndByHint) {
    for (bool byHint : {false, true}) {
        SCOPED_TRACE(byHint ? "hint" : "hand");
        HPlaceHolder* place = Place({0, 0, 0});
        std::vector<engine::GameObject*> fish{Thing("FishA", false), Thing("FishB", false)};
        auto* decor = Item<HFishDecor>({0.2f, 0.2f, 0}, {place});
        for (engine::GameObject* go : fish) decor->fishs.emplace_back(go);
        decor->placeSfx = Clip("fish-place");
        // The events and sounds of the pass by hand would otherwise be counted in the pass by
        // hint.
        events.clear();
        ClearSounds();
        if (byHint) {
            Hint(decor);
        } else {
            Drop(decor);
            // The end-of-snap events come before OnFinish, in the frame of the drop.
            EXPECT_EQ(events, (Events{"OnDoneSort", "OnEndSnap", "OnFinish"}));
            // The place is at the origin, yet the decor stays where it was dropped: it vanishes
            // without a slide.
            EXPECT_EQ(decor->transform()->position(), (engine::Vector3{0.2f, 0.2f, 0}));
        }
        EXPECT_TRUE(decor->IsCorrect());
        EXPECT_FALSE(decor->gameObject()->activeSelf());
        for (engine::GameObject* go : fish) EXPECT_TRUE(go->activeSelf());
        EXPECT_EQ(Sounds(), Events{"fish-place"});
        place->gameObject()->SetActive(false);
    }
}

TEST_F(SpecialItemsTest, ANormallySnappingCabinetItemStaysInViewByHandAndHidesAfterAHint) {
    HPlaceHolder* placeA = Place({-2, 0, 0});
    HPlaceHolder* placeB = Place({2, 0, 0});
    HSlotItemSort* slotA = Slot({-2, 0, 0});
    HSlotItemSort* slotB = Slot({2, 0, 0});
    std::vector<HRoomItemInsizeCabinet505*> items;
    // The first item starts 0.1 from slot A and is dropped there. The second starts about 3 from
    // slot B, too far for a drop, and is flown by the hint.
    for (engine::Vector3 at : {engine::Vector3{-2.1f, 0, 0}, engine::Vector3{2.5f, 3, 0}}) {
        auto* item = Item<HRoomItemInsizeCabinet505>(at, {placeA, placeB});
        item->slots = {slotA, slotB};
        items.push_back(item);
    }
    // Place B is hidden beforehand, so finding it active at the end shows that the hinted item
    // revealed it.
    placeB->gameObject()->SetActive(false);
    world.Step();
    Drop(items[0]);
    world.StepSeconds(0.2);
    EXPECT_TRUE(items[0]->IsCorrect());
    EXPECT_TRUE(items[0]->gameObject()->activeSelf());

    Hint(items[1]);
    EXPECT_EQ(items[1]->curSlot, slotB);
    EXPECT_FALSE(items[1]->gameObject()->activeSelf());
    EXPECT_TRUE(placeB->gameObject()->activeSelf());
}

TEST_F(SpecialItemsTest, AStairWaitsForTheOtherStairOrTheSecondFloorAndIgnoresItsPrerequisite) {
    struct Case {
        const char* name;
        bool otherPlaced;
        bool floorPlaced;
        bool accepted;
    };
    const Case table[] = {
        {"neither placed", false, false, false},
        {"other stair placed", true, false, true},
        {"second floor placed", false, true, true},
    };
    // In each row the stair lies 0.1 from its place, so the distance is not what decides; one
    // placed piece, either the other stair or the floor, is enough.
    for (const Case& row : table) {
        SCOPED_TRACE(row.name);
        auto* other = Item<HRoomItem534>({-3, 3, 0}, {Place({-3, 3, 0})});
        auto* floor = Item<HRoomItem534>({3, 3, 0}, {Place({3, 3, 0})});
        auto* never = Item<HRoomItem534>({0, 5, 0}, {Place({2, 5, 0})});
        auto* stair = Item<HStair534>({0.1f, 0, 0}, {Place({0, 0, 0})});
        stair->otherStair = other;
        stair->floor2 = floor;
        // This prerequisite is never dropped, so an accepted stair proves that it was not asked.
        stair->firstCorrectItem = never;
        stair->SetIsAppeared(true);
        if (row.otherPlaced) Drop(other);
        if (row.floorPlaced) Drop(floor);
        EXPECT_EQ(stair->IsFloorReady(), row.accepted);
        EXPECT_EQ(stair->IsCanBeUsedMoveBooster(), row.accepted);
        Drop(stair);
        EXPECT_EQ(stair->IsCorrect(), row.accepted);
        for (HRoomItemBase* item :
             std::initializer_list<HRoomItemBase*>{other, floor, never, stair})
            item->gameObject()->SetActive(false);
    }
    // Out of reach of its place, a stair is refused whatever is placed.
    auto* floor = Item<HRoomItem534>({3, 3, 0}, {Place({3, 3, 0})});
    Drop(floor);
    // The floor is placed, which satisfies the waiting rule, so the refusal can come only from the
    // 0.5 to its place.
    auto* far = Item<HStair534>({0.5f, 0, 0}, {Place({0, 0, 0})});
    far->floor2 = floor;
    Drop(far);
    EXPECT_FALSE(far->IsCorrect());
}

}  // namespace
}  // namespace game
