/*
 * Checks how the two Bexo map rooms, Santorini and Level501, are put together and how they change
 * as play goes on. The fixture starts a room through the map and can set an item down on its first
 * holder without a finger. Tests of the second half raise the first group's OnStepDone by hand and
 * then step the world to bracket the moment when things appear. The last test builds its own
 * harness for each seed, because it compares separate plays.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/ContentNames.h"
#include "content/rooms/MapRooms.h"
#include "core/levelmap/LevelManager.h"
#include "engine/input/InputDriver.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/TrackEntry.h"
#include "frameworks/bexo/level501/Level501.h"
#include "frameworks/bexo/santorini/LevelSantorini.h"
#include "frameworks/bexo/santorini/SantoriniParts.h"
#include "tests/content/GameHarness.h"

namespace game {
namespace {

using testing::GameHarness;

class BexoRoomsTest : public ::testing::Test {
protected:
    template <typename Room>
    Room* StartRoom(const char* scene) {
        return game.StartMapRoomReady<Room>(scene);
    }

    /// Pushes the object out as its box would and sets it down on its holder.
    void PlaceByHand(BexoRoomItemBase& item) {
        item.OnPush({0, 0}, 0.3f);
        game.world.StepSeconds(0.5);
        RoomHolder* holder = item.targetHolders.at(0).get();
        // The check point, not the item's origin, has to land on the holder. With the check point
        // 0.5 below the origin, the offset is (0, -0.5), so for a holder at (2, 1) the item goes
        // to (2, 1.5) and its check point to (2, 1).
        const engine::Vector3 check = item.posCheck->position() - item.TF()->position();
        item.TF()->SetPosition(holder->TF()->position() - check);
        item.CheckHolder();
        game.world.StepSeconds(0.2);
    }

    GameHarness game;
};

// An empty string means that nothing is playing on track 0.
std::string Track0(engine::SkeletonAnimation* skeleton) {
    const auto* entry = skeleton->AnimationState()->GetCurrent(0);
    return entry ? entry->animation().name : std::string();
}

TEST_F(BexoRoomsTest, BothRoomsAreOnChapterOnesMapAndPlayedThroughPlayLevel) {
    EXPECT_EQ(content::MapLevelOfScene(content::kSantoriniScene), 5);
    EXPECT_EQ(content::MapLevelOfScene(content::kLevel501Scene), 6);
    // The placeholder levels have no scene yet, and the home room is the menu's.
    EXPECT_FALSE(content::MapLevelOfScene("Level101"));
    EXPECT_FALSE(content::MapLevelOfScene(content::kHomeRoomScene));
    ASSERT_NE(StartRoom<LevelSantorini>(content::kSantoriniScene), nullptr);
    // Starting the scene must leave the level manager on the same level that the map lookup gave
    // for it.
    EXPECT_EQ(LevelManager::levelCurrent, 5);
    EXPECT_EQ(LevelManager::chapterCurrent, 1);
    EXPECT_EQ(LevelManager::GetLevelID(1, 5, GameMode::Campaign), content::kSantoriniLevelId);
}

TEST_F(BexoRoomsTest, SantoriniHasTwoHalvesEachWithItsBoxAndGroupAndEveryObjectHasAHolder) {
    auto* room = StartRoom<LevelSantorini>(content::kSantoriniScene);
    ASSERT_NE(room, nullptr);
    // The two groups hold 7 and 6 entries, 13 in all. As each of the 13 room items must also be
    // found in a group, no item can sit in both.
    ASSERT_EQ(room->items.size(), 13u);
    ASSERT_EQ(room->boxes.size(), 2u);
    ASSERT_EQ(room->stepsSort.size(), 2u);
    EXPECT_EQ(room->stepsSort[0].items.size(), 7u);
    EXPECT_EQ(room->stepsSort[1].items.size(), 6u);
    std::set<BexoRoomItemBase*> grouped;
    for (const StepSort& group : room->stepsSort)
        for (const auto& item : group.items) grouped.insert(item.get());
    // Collects the items from all lists of both boxes; an item missing here could never come out
    // of a box.
    std::set<BexoRoomItemBase*> boxed;
    for (const auto& box : room->boxes)
        for (const auto& list : box->itemConfigs)
            for (const auto& item : list.items) boxed.insert(item.get());
    std::set<std::string> names;
    int pots = 0;
    for (const auto& item : room->items) {
        ASSERT_TRUE(item);
        EXPECT_TRUE(grouped.count(item.get())) << item->gameObject()->name();
        EXPECT_TRUE(boxed.count(item.get())) << item->gameObject()->name();
        ASSERT_FALSE(item->targetHolders.empty()) << item->gameObject()->name();
        // Holds for each of an item's holders, not just the first one.
        for (const auto& holder : item->targetHolders) EXPECT_LE(holder->itemLayer, room->layerHolderMax);
        names.insert(item->gameObject()->name());
        // Counts just the shelf plants that have a shadow, so a pot that lost its shadow brings
        // the total below 2.
        if (auto* pot = dynamic_cast<santorini::ItemPlantShelf*>(item.get())) pots += pot->shadow ? 1 : 0;
    }
    // Names must be unique, because another test looks items up by name and takes the first match.
    EXPECT_EQ(names.size(), 13u);
    EXPECT_EQ(pots, 2);
    EXPECT_FALSE(room->baseRoomPhase2->activeSelf());
    EXPECT_FALSE(room->boxes[1]->gameObject()->activeSelf());
    EXPECT_TRUE(room->boxes[0]->gameObject()->activeSelf());
    EXPECT_TRUE(dynamic_cast<santorini::SpawnBox*>(room->boxes[1].get())->appearVfx);
    EXPECT_TRUE(engine::GameObject::FindObjectOfType<santorini::Shiba>());
}

TEST_F(BexoRoomsTest, TheFirstHalfDoneMovesTheCameraToTheOriginThenShowsTheSecondHalfAndItsBox) {
    auto* room = StartRoom<LevelSantorini>(content::kSantoriniScene);
    ASSERT_NE(room, nullptr);
    game.world.Tap({540, 1500});
    // Raised by hand with no item placed, so what follows the first half is tested without playing
    // it.
    room->stepsSort[0].OnStepDone.Invoke();
    // Brackets the change: after 1.5 seconds the camera is still off the origin and the half
    // hidden, after 2.1 seconds both have changed.
    game.world.StepSeconds(1.5);
    EXPECT_FALSE(room->baseRoomPhase2->activeSelf());
    EXPECT_NE(engine::Camera::main()->transform()->position().x, 0);
    game.world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(engine::Camera::main()->transform()->position().x, 0);
    EXPECT_TRUE(room->baseRoomPhase2->activeSelf());
    EXPECT_TRUE(room->boxes[1]->gameObject()->activeSelf());
    EXPECT_TRUE(room->appearbaseRoomPhase2Vfx->isPlaying());
    EXPECT_TRUE(room->cam->allowMoveCamera);
}

TEST_F(BexoRoomsTest, AFingerOnTheFirstBoxWhenTheFirstHalfIsDoneOnlyDelaysTheSecondHalf) {
    auto* room = StartRoom<LevelSantorini>(content::kSantoriniScene);
    ASSERT_NE(room, nullptr);
    game.world.Tap({540, 1500});
    engine::InputDriver& input = engine::InputDriver::Current();
    // Pressed and not yet released, so the box keeps hold of the camera until the release further
    // down.
    input.Press(GameHarness::ScreenOfWorld(room->boxes[0]->TF()));
    game.world.RunInput();
    // Without this hold the long wait below would prove nothing.
    ASSERT_TRUE(room->cam->IsHeldByBox());
    room->stepsSort[0].OnStepDone.Invoke();
    // About twice the 2.1 seconds within which the half appears when no finger is down.
    game.world.StepSeconds(4);
    EXPECT_FALSE(room->baseRoomPhase2->activeSelf());
    input.Release();
    game.world.RunInput();
    game.world.StepSeconds(1.1);
    EXPECT_TRUE(room->baseRoomPhase2->activeSelf());
    EXPECT_TRUE(room->boxes[1]->gameObject()->activeSelf());
}

TEST_F(BexoRoomsTest, WhenTheCameraMayNotMoveAsTheFirstHalfEndsTheSecondHalfAppearsWhereTheCameraStands) {
    auto* room = StartRoom<LevelSantorini>(content::kSantoriniScene);
    ASSERT_NE(room, nullptr);
    game.world.Tap({540, 1500});
    const float x = engine::Camera::main()->transform()->position().x;
    // Set before the step is done, so the block is already in force when the room decides whether
    // to move the camera.
    room->cam->BlockMoveCamera(true);
    room->stepsSort[0].OnStepDone.Invoke();
    // With no camera travel the half appears between 0.9 and 1.1 seconds, sooner than the 1.5 to
    // 2.1 seconds of the travelling case.
    game.world.StepSeconds(0.9);
    EXPECT_FALSE(room->baseRoomPhase2->activeSelf());
    game.world.StepSeconds(0.2);
    EXPECT_TRUE(room->baseRoomPhase2->activeSelf());
    EXPECT_TRUE(room->boxes[1]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(engine::Camera::main()->transform()->position().x, x);
}

TEST_F(BexoRoomsTest, APotsShadowFollowsTheShelfItStandsOnAndTheDogAndFlowersComeAliveWithTheirObjects) {
    auto* room = StartRoom<LevelSantorini>(content::kSantoriniScene);
    ASSERT_NE(room, nullptr);
    game.world.Tap({540, 1500});
    // Gives null when no item has the name. The casts below pass null on, so one assertion covers
    // a missing item and one of the wrong type.
    const auto find = [room](const std::string& name) -> BexoRoomItemBase* {
        for (const auto& item : room->items)
            if (item->gameObject()->name() == name) return item.get();
        return nullptr;
    };
    auto* cactus = dynamic_cast<santorini::ItemPlantShelf*>(find("Cactus"));
    auto* geranium = dynamic_cast<santorini::ItemPlantShelf*>(find("Geranium"));
    ASSERT_TRUE(cactus && geranium);
    // The high shelf takes its pot only once the low one holds its own.
    EXPECT_FALSE(geranium->targetHolders[0]->isReady);
    PlaceByHand(*cactus);
    // Sorting order -10 divides the shelves: a pot below it has its shadow at -20, a pot at or
    // above it has its shadow at -9.
    EXPECT_LT(cactus->SortingOrder(), -10);
    EXPECT_EQ(cactus->shadow->sortingOrder, -20);
    EXPECT_TRUE(geranium->targetHolders[0]->isReady);
    PlaceByHand(*geranium);
    EXPECT_GE(geranium->SortingOrder(), -10);
    EXPECT_EQ(geranium->shadow->sortingOrder, -9);

    auto* dog = engine::GameObject::FindObjectOfType<santorini::Shiba>();
    ASSERT_NE(dog, nullptr);
    EXPECT_TRUE(dog->currentAnim.empty());
    PlaceByHand(*find("DogBed"));
    // PlaceByHand has already stepped 0.2 seconds past the drop, and the drop animation must still
    // be playing then.
    EXPECT_EQ(Track0(dog->skeleton.get()), "dog-drop");
    game.world.StepSeconds(0.6);
    // Either idle animation will do, so the check does not depend on which one is chosen.
    EXPECT_TRUE(dog->currentAnim == "dog-idle-1" || dog->currentAnim == "dog-idle-2") << dog->currentAnim;
    // The argument makes the search include inactive objects, which the flowers are until the vase
    // stands.
    auto* flowers = engine::GameObject::FindObjectOfType<santorini::ItemSpine>(true);
    ASSERT_NE(flowers, nullptr);
    EXPECT_FALSE(flowers->gameObject()->activeSelf());
    PlaceByHand(*find("Vase"));
    EXPECT_TRUE(flowers->gameObject()->activeSelf());
    EXPECT_EQ(flowers->currentAnim, "flower-drop");
}

TEST_F(BexoRoomsTest, ThePoolPartysBoxServesAsManyPushesAsItsListHolds) {
    auto* room = StartRoom<Level501>(content::kLevel501Scene);
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->boxes.size(), 1u);
    auto* box = dynamic_cast<level501::SpawnBox*>(room->boxes[0].get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->numToBlock, 9);
    EXPECT_EQ(room->items.size(), 9u);
    EXPECT_EQ(room->stepsSort.size(), 2u);
    ASSERT_TRUE(room->asPoolParty && room->asPoolParty->clip);
    EXPECT_TRUE(room->asPoolParty->loop);
    EXPECT_FALSE(room->asPoolParty->isPlaying());
    // Each round asks for the list once and then removes its first item, as a push would. After 8
    // rounds one of the 9 items is left and the box is still open; the ninth request still gets a
    // list and closes the box, with cnt at 9.
    for (int i = 0; i < 8; ++i) {
        ASSERT_NE(box->GetListItems(), nullptr);
        box->itemConfigs[0].items.erase(box->itemConfigs[0].items.begin());
    }
    EXPECT_FALSE(box->isBlock);
    ASSERT_NE(box->GetListItems(), nullptr);
    EXPECT_TRUE(box->isBlock);
    EXPECT_EQ(box->cnt, 9);
}

TEST(PoolParty, TheEndSceneLastsANewRandomEightToTenSecondsInEveryPlay) {
    std::set<float> delays;
    for (const uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // A new game for each seed, since the delay is read once from a freshly started room.
        GameHarness game({.seed = seed});
        auto* room = game.StartMapRoomReady<Level501>(content::kLevel501Scene);
        ASSERT_NE(room, nullptr);
        EXPECT_GE(room->delayEndGame, 8);
        EXPECT_LE(room->delayEndGame, 10);
        delays.insert(room->delayEndGame);
    }
    // Three different values show that the delay varies with the seed and is not a constant within
    // the range.
    EXPECT_EQ(delays.size(), 3u);
}

}  // namespace
}  // namespace game
