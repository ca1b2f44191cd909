/*
 * Checks items whose acceptance, hint or arrival depends on a piece of furniture or an area. The
 * tests link items to their furniture, then either release them by hand with Drop or send them
 * flying with Hint, step the world until the move is over, and look at the item, its place and the
 * furniture. Hand drops are refused when the furniture is in the wrong state, whereas a hint first
 * brings the furniture into the right one. Items that hide on arrival leave their place's picture
 * in view instead, and the last test follows the order of the events they raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/containers/CurtainItems.h"
#include "levels/containers/HItemInsideFridge471.h"
#include "levels/containers/WardrobeItems.h"
#include "tests/levels/containers/ContainerWorld.h"

namespace game {
namespace {

using Events = std::vector<std::string>;

class GatedItemsTest : public testing::ContainerWorld {
protected:
    // Marks the item as appeared and then calls the booster handler directly. No frame is stepped
    // here, so what a test sees right after Hint happened inside the call, and the flight itself
    // runs as the test steps on.
    void Hint(HRoomItemBase* item) {
        item->SetIsAppeared(true);
        item->OnBeAppliedMoveBooster();
    }
    // A drop is judged by where the item stands, so it is moved first and then released.
    static void DropAt(HRoomItemBase* item, engine::Vector3 at) {
        item->transform()->SetPosition(at);
        Drop(item);
    }
};

TEST_F(GatedItemsTest, EachGatedItemIsTakenOnlyWhileItsFurnitureIsInTheRightState) {
    HFridgeDoorControl* fridge = Fridge();
    HDoorControl* door = Door();
    HMirrorFrame* mirror = Mirror();
    // Covers x from -4 to -2 and y from 2 to 4, centred on the place at (-3, 3).
    engine::BoxCollider2D* shelf = Range({-3, 3, 0}, {2, 2});
    world.Step();
    // A row puts the furniture into a state, makes a fresh item, releases it at the drop position
    // and says whether it should be taken.
    struct Case {
        const char* name;
        std::function<void()> setState;
        std::function<HRoomItemBase*()> make;
        engine::Vector3 drop;
        bool accepted;
    };
    // The makers cast to the base type so that their return types agree and fit one table. Items
    // start at (0, 5), away from the place, and move only through DropAt.
    auto fridgeItem = [&] {
        auto* item = Item<HItemInsideFridge471>({0, 5, 0}, {Place({-3, 3, 0})});
        item->doorControl = fridge;
        item->validRange = shelf;
        return static_cast<HRoomItemBase*>(item);
    };
    auto wardrobeItem = [&] {
        auto* item = Item<HItemInsideWardrobe>({0, 5, 0}, {Place({-3, 3, 0})});
        item->doorControl = door;
        return static_cast<HRoomItemBase*>(item);
    };
    auto box = [&] {
        auto* item = Item<HIndividualBox>({0, 5, 0}, {Place({-3, 3, 0})});
        // The box also gets a slot, at the same spot as its place.
        item->slots = {Slot({-3, 3, 0})};
        item->mirrorFrame = mirror;
        return static_cast<HRoomItemBase*>(item);
    };
    auto glass = [&] {
        auto* item = Item<HMirrorGlass>({0, 5, 0}, {Place({-3, 3, 0})});
        item->mirrorFrame = mirror;
        return static_cast<HRoomItemBase*>(item);
    };
    // The state is captured by value because the parameter ends with the call; the furniture
    // pointers are captured by reference and outlive the table.
    auto fridgeIs = [&](HFridgeDoorState s) { return [&, s] { fridge->doorState = s; }; };
    auto doorIs = [&](DoorState s) { return [&, s] { door->doorState = s; }; };
    auto mirrorIs = [&](HMirrorFrameState s) { return [&, s] { mirror->mirrorState = s; }; };
    // A fridge item goes by its shelf area: (-2.2, 2.2) is inside and taken although about 1.13
    // from the place, while (-3, 4.1) lies 0.1 above the top edge and is refused. Wardrobe items
    // go by distance, taken at 0.1 and refused at 0.6. A cabinet without a state yet takes a box
    // but not a glass, so a box is refused when it is shut and a glass is taken only when it is
    // shut.
    const std::vector<Case> table{
        {"fridge open, inside the shelf far from the place",
         fridgeIs(HFridgeDoorState::Open),
         fridgeItem,
         {-2.2f, 2.2f, 0},
         true},
        {"fridge open, beside the shelf close to the place",
         fridgeIs(HFridgeDoorState::Open),
         fridgeItem,
         {-3, 4.1f, 0},
         false},
        {"fridge shut, on the place",
         fridgeIs(HFridgeDoorState::Close),
         fridgeItem,
         {-3, 3, 0},
         false},
        {"wardrobe open", doorIs(DoorState::Open), wardrobeItem, {-3, 3.1f, 0}, true},
        {"wardrobe shut", doorIs(DoorState::Close), wardrobeItem, {-3, 3.1f, 0}, false},
        {"wardrobe open, out of reach",
         doorIs(DoorState::Open),
         wardrobeItem,
         {-3, 3.6f, 0},
         false},
        {"box, cabinet open", mirrorIs(HMirrorFrameState::Open), box, {-3, 3.1f, 0}, true},
        {"box, cabinet not set yet", mirrorIs(HMirrorFrameState::None), box, {-3, 3.1f, 0}, true},
        {"box, cabinet shut", mirrorIs(HMirrorFrameState::Close), box, {-3, 3.1f, 0}, false},
        {"glass, cabinet shut", mirrorIs(HMirrorFrameState::Close), glass, {-3, 3.1f, 0}, true},
        {"glass, cabinet open", mirrorIs(HMirrorFrameState::Open), glass, {-3, 3.1f, 0}, false},
        {"glass, cabinet not set yet",
         mirrorIs(HMirrorFrameState::None),
         glass,
         {-3, 3.1f, 0},
         false},
    };
    for (const Case& row : table) {
        SCOPED_TRACE(row.name);
        // Written straight into the field for each row, which replaces whatever the furniture's
        // own delayed start or the previous row left there, without sound or animation.
        row.setState();
        HRoomItemBase* item = row.make();
        world.Step();
        DropAt(item, row.drop);
        EXPECT_EQ(item->IsCorrect(), row.accepted);
        // A refused item is left floating and can be tried again; an accepted one no longer
        // floats.
        EXPECT_EQ(item->isFloating, !row.accepted);
        world.StepSeconds(0.2);
        // Switched off so that this item plays no part in the rows that follow.
        item->gameObject()->SetActive(false);
    }
}

TEST_F(GatedItemsTest, AHintOpensAShutFurnitureWithItsSoundBeforeTheFlight) {
    auto* fridgeItem = Item<HItemInsideFridge471>({0, 5, 0}, {Place({-3, 3, 0})});
    auto* wardrobeItem = Item<HItemInsideWardrobe>({1, 5, 0}, {Place({3, 3, 0})});
    auto* box = Item<HIndividualBox>({2, 5, 0}, {Place({0, 3, 0})});
    box->slots = {Slot({0, 3, 0})};
    // The fridge and the door list their items but do not link them back, so doorControl is set
    // below; Mirror links the box itself.
    HFridgeDoorControl* fridge = Fridge({fridgeItem});
    HDoorControl* door = Door({wardrobeItem});
    HMirrorFrame* mirror = Mirror(nullptr, {box});
    fridgeItem->doorControl = fridge;
    wardrobeItem->doorControl = door;
    world.StepSeconds(0.4);
    // The mirror opens by itself during the 0.4 s, unlike the other two, so it has to be shut for
    // the hint to have something to open.
    mirror->ChangeState(HMirrorFrameState::Close);
    // Drops the start sounds and the mirror's closing clip, leaving the sounds of the hints.
    ClearSounds();
    Hint(fridgeItem);
    Hint(wardrobeItem);
    Hint(box);
    // Checked before any frame is stepped: the opening belongs to the hint call, and the clips
    // follow the order of the calls.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"fridge-open", "door-open", "mirror-open"}));
    EXPECT_EQ(fridge->State(), HFridgeDoorState::Open);
    EXPECT_EQ(door->State(), DoorState::Open);
    EXPECT_EQ(mirror->State(), HMirrorFrameState::Open);
    // The slot is taken when the flight begins, not when the box lands.
    EXPECT_FALSE(box->slots[0]->IsEmpty());
    world.StepSeconds(2);
    for (HRoomItemBase* item : std::initializer_list<HRoomItemBase*>{fridgeItem, wardrobeItem, box})
        EXPECT_TRUE(item->IsCorrect());
    // Each furniture locks behind its last item and shuts.
    world.StepSeconds(0.6);
    // Each piece has a single listed item, so that one arrival is enough to lock it.
    EXPECT_TRUE(fridge->isBlock && door->isBlock && mirror->isBlock);
    EXPECT_EQ(fridge->State(), HFridgeDoorState::Close);
    EXPECT_EQ(door->State(), DoorState::Close);
}

TEST_F(GatedItemsTest, AHintOnTheGlassShutsTheCabinetAndLocksItOnlyOnceItsBoxesAreIn) {
    // Runs the same hint with the cabinet's box still out and with it in, since that alone decides
    // whether the cabinet may be locked.
    for (bool boxesIn : {false, true}) {
        SCOPED_TRACE(boxesIn ? "boxes in" : "a box out");
        auto* box = Item<HIndividualBox>({2, 5, 0}, {Place({0, 3, 0})});
        box->slots = {Slot({0, 3, 0})};
        auto* glass = Item<HMirrorGlass>({-2, 5, 0}, {Place({0, 0, 0})});
        HMirrorFrame* mirror = Mirror(glass, {box});
        // The glass needs its cabinet to shut it and, through itemsInside, the boxes whose state
        // decides about the lock.
        glass->mirrorFrame = mirror;
        glass->itemsInside = {box};
        world.StepSeconds(0.4);
        ASSERT_EQ(mirror->State(), HMirrorFrameState::Open);
        // Marks the box as placed without moving it.
        if (boxesIn) box->SetIsCorrect(true);
        Hint(glass);
        // The opposite of the hints above: a glass goes on a shut cabinet, so its hint shuts an
        // open one.
        EXPECT_EQ(mirror->State(), HMirrorFrameState::Close);
        // With the box still out, the cabinet shuts but stays unlocked, so a tap can open it again
        // for that box.
        EXPECT_EQ(mirror->isBlock, boxesIn);
        world.StepSeconds(2);
        EXPECT_TRUE(glass->IsCorrect());
        mirror->gameObject()->SetActive(false);
    }
}

TEST_F(GatedItemsTest, AHintOnACurtainItemOpensOnlyAShutCurtain) {
    for (HBathCurtainState start : {HBathCurtainState::Close, HBathCurtainState::Open}) {
        SCOPED_TRACE(testing::Name(start));
        HBathCurtain* curtain = BathCurtain();
        // Outlasts the curtain's own opening at 0.5 s, which would otherwise overwrite the state
        // set next and add a sound.
        world.StepSeconds(0.6);
        // Sets the field without ChangeState, so neither starting state leaves a sound behind.
        curtain->curtainState = start;
        ClearSounds();
        auto* item = Item<HItemBehindBathCurtain>({0, 5, 0}, {Place({0, 0, 0})});
        item->bathCurtain = curtain;
        Hint(item);
        EXPECT_EQ(curtain->State(), HBathCurtainState::Open);
        // A shut curtain plays its opening clip once; one that is already open is not opened a
        // second time.
        EXPECT_EQ(Sounds().size(), start == HBathCurtainState::Close ? 1u : 0u);
        curtain->gameObject()->SetActive(false);
    }
}

// The places are (-2, 0), listed first, and (2, 0); the Hint flies the item to the nearer one.
TEST_F(GatedItemsTest, AHiddenItemFlownInShowsThePlaceItWentToNotTheFirstOfItsList) {
    HDoorControl* door = Door();
    // The door shuts on this frame, and the hint for the first wardrobe item has to open it.
    world.Step();
    struct Case {
        const char* name;
        std::function<HRoomItemBase*(std::vector<HPlaceHolder*>)> make;
    };
    const std::vector<Case> table{
        {"behind the curtain",
         [&](std::vector<HPlaceHolder*> places) {
             auto* item = Item<HItemBehindBathCurtain>({2.5f, 3, 0}, places);
             // A curtain item hides on arrival when this flag is set; the two wardrobe kinds below
             // hide without a flag.
             item->isDisable = true;
             return static_cast<HRoomItemBase*>(item);
         }},
        {"clothes in the wardrobe",
         [&](std::vector<HPlaceHolder*> places) {
             auto* item = Item<HClothesInsideWardrobe>({2.5f, 3, 0}, places);
             item->doorControl = door;
             return static_cast<HRoomItemBase*>(item);
         }},
        {"item in the wardrobe",
         [&](std::vector<HPlaceHolder*> places) {
             auto* item = Item<HItemInsideWardrobe>({2.5f, 3, 0}, places);
             item->doorControl = door;
             return static_cast<HRoomItemBase*>(item);
         }},
    };
    for (const Case& row : table) {
        SCOPED_TRACE(row.name);
        // From the start at (2.5, 3) the second place is about 3.0 away and the first about 5.4,
        // so the flight goes to the second.
        std::vector<HPlaceHolder*> places{Place({-2, 0, 0}), Place({2, 0, 0})};
        // The places start hidden, so a visible one at the end was shown by the arrival.
        for (HPlaceHolder* place : places) place->gameObject()->SetActive(false);
        HRoomItemBase* item = row.make(places);
        Hint(item);
        world.StepSeconds(2);
        EXPECT_TRUE(item->IsCorrect());
        EXPECT_FALSE(item->gameObject()->activeSelf());
        // The item records the place it reached, and that is the one to show; taking the first of
        // the list would reveal the wrong picture.
        EXPECT_EQ(item->curPlaceHolder, places[1]);
        EXPECT_FALSE(places[0]->gameObject()->activeSelf());
        EXPECT_TRUE(places[1]->gameObject()->activeSelf());
    }
}

TEST_F(GatedItemsTest, TheShampooIsTakenAnywhereInItsAreaAndStaysInViewByHandAndByHint) {
    // Covers x from -2 to 2 and y from -0.5 to 0.5, so the bottle's place at (3, 0) lies outside
    // it.
    engine::BoxCollider2D* edge = Range({0, 0, 0}, {4, 1});
    struct Case {
        const char* name;
        bool byHint;
        engine::Vector3 drop;
        bool accepted;
    };
    // The area alone decides a hand drop: (-1.9, 0.4) is taken although it is 4.9 from the place,
    // and a release exactly on the place is refused. A hint is not bound by the area, as it starts
    // from (0, 4).
    const Case table[] = {
        {"inside the area, far from its place", false, {-1.9f, 0.4f, 0}, true},
        {"on its place, outside the area", false, {3, 0, 0}, false},
        {"flown in", true, {0, 4, 0}, true},
    };
    for (const Case& row : table) {
        SCOPED_TRACE(row.name);
        HPlaceHolder* place = Place({3, 0, 0});
        place->gameObject()->SetActive(false);
        auto* bottle = Item<HBottleShampoo>(row.drop, {place});
        bottle->rangeCheck = edge;
        // On a curtain item this flag means hiding on arrival; the bottle must stay visible even
        // with it set.
        bottle->isDisable = true;
        if (row.byHint)
            Hint(bottle);
        else
            Drop(bottle);
        world.StepSeconds(2);
        EXPECT_EQ(bottle->IsCorrect(), row.accepted);
        EXPECT_TRUE(bottle->gameObject()->activeSelf());
        EXPECT_FALSE(place->gameObject()->activeSelf());
        // An accepted bottle still ends exactly on its place, wherever in the area it was
        // released.
        if (row.accepted) EXPECT_EQ(bottle->transform()->position(), (engine::Vector3{3, 0, 0}));
        bottle->gameObject()->SetActive(false);
    }
}

TEST_F(GatedItemsTest, HidingItemsRaiseTheirArrivalOnceWhetherTheyHideAtOnceOrAfterTheirSlide) {
    HDoorControl* door = Door();
    world.Step();
    // Wardrobe items are taken only while the door is open; it stays open for the whole table.
    door->ChangeState(DoorState::Open);
    struct Case {
        const char* name;
        std::function<HRoomItemBase*(HPlaceHolder*)> make;
        // Events raised inside the Drop call, before a frame is stepped.
        Events atDrop;
        bool hiddenAtDrop;
        // Whether the item's sprite keeps its sorting order or takes over that of the place.
        bool keepsOwnOrder;
    };
    // Used as a set of names: each must occur once after the slide, while order is checked only
    // for the events at the drop.
    const Events all{"OnFinish", "OnDoneSort", "OnEndSnap"};
    const std::vector<Case> table{
        {"wardrobe item, at once",
         [&](HPlaceHolder* place) {
             auto* item = Item<HItemInsideWardrobe>({0.1f, 0, 0}, {place});
             item->doorControl = door;
             // Without a slide the whole sequence runs inside the drop, with OnFinish last. A
             // sliding item raises OnFinish at the drop and the other two when the slide ends.
             item->isDeactiveImmediately = true;
             return static_cast<HRoomItemBase*>(item);
         },
         {"OnDoneSort", "OnEndSnap", "OnFinish"},
         true,
         true},
        {"wardrobe item, sliding",
         [&](HPlaceHolder* place) {
             auto* item = Item<HItemInsideWardrobe>({0.1f, 0, 0}, {place});
             item->doorControl = door;
             return static_cast<HRoomItemBase*>(item);
         },
         {"OnFinish"},
         false,
         false},
        {"clothes",
         [&](HPlaceHolder* place) {
             auto* item = Item<HClothesInsideWardrobe>({0.1f, 0, 0}, {place});
             item->doorControl = door;
             return static_cast<HRoomItemBase*>(item);
         },
         {"OnFinish"},
         false,
         true},
        {"curtain item that hides",
         [&](HPlaceHolder* place) {
             auto* item = Item<HItemBehindBathCurtain>({0.1f, 0, 0}, {place});
             item->isDisable = true;
             return static_cast<HRoomItemBase*>(item);
         },
         {"OnFinish"},
         false,
         false},
    };
    for (const Case& row : table) {
        SCOPED_TRACE(row.name);
        // The place has sorting order 3 and the item is given 60 below, so the final value tells
        // which of the two was kept.
        HPlaceHolder* place = Place({0, 0, 0}, 3);
        place->gameObject()->SetActive(false);
        HRoomItemBase* item = row.make(place);
        item->sprite->sortingOrder = 60;
        // The list is shared by the rows, so it must be empty before this drop.
        events.clear();
        Drop(item);
        EXPECT_EQ(events, row.atDrop);
        EXPECT_EQ(!item->gameObject()->activeSelf(), row.hiddenAtDrop);
        world.StepSeconds(0.2);
        // Three events in total, with each of the three names found once, leaves no room for a
        // repeat or for another event.
        EXPECT_EQ(events.size(), 3u);
        for (const std::string& event : all)
            EXPECT_EQ(std::count(events.begin(), events.end(), event), 1) << event;
        EXPECT_FALSE(item->gameObject()->activeSelf());
        EXPECT_TRUE(place->gameObject()->activeSelf());
        EXPECT_EQ(item->sprite->sortingOrder, row.keepsOwnOrder ? 60 : 3);
    }
}

}  // namespace
}  // namespace game
