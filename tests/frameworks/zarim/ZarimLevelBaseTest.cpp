/*
 * Runs whole rooms as levels and checks what placing, pushing and flying items does to progress,
 * stars, boosters, game state and camera. A test builds a ZarimLevel, loads the room and lets its
 * intro pass before it touches an item, because the room's controller exists only once the scene
 * is loaded. Items are then placed, picked or dropped by calling their pointer methods directly.
 * Waits add up, so a check's time is the sum of the steps before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "tests/frameworks/zarim/ZarimLevel.h"

namespace game {
namespace {

using testing::ZarimLevel;
using testing::ZarimRoomOptions;

// The current balance. Tests compare two readings, so a balance left from before does not matter.
int32_t Stars() { return GameData::GetCurrencyCount(CurrencyType::Star); }

TEST(ZarimLevelBase, TheIntroZoomsInThenTheRoomIsReadyWithTheConfiguredSizes) {
    ZarimLevel w;
    LevelManager::chapterCurrent = 1;
    LevelManager::levelCurrent = 3;
    // Loaded by hand because StartRoom would step past the middle of the intro. The room is still
    // loading at 1.5 s and ready at 2.2 s.
    engine::SceneManager::LoadScene("ZarimRoom");
    w.world.StepSeconds(1.5);
    EXPECT_EQ(w.state(), GameState::Loading);
    EXPECT_FALSE(w.zarim().Cam()->allowMoveCamera);
    w.world.StepSeconds(0.7);
    EXPECT_EQ(w.state(), GameState::ReadyPlay);
    EXPECT_TRUE(w.zarim().isCameraZoomIn);
    EXPECT_TRUE(w.zarim().Cam()->allowMoveCamera);
    // The room's camera is built with a size of 9.6, so 6.9 shows that the zoom in has run to its
    // end.
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 6.9f);
    EXPECT_FLOAT_EQ(w.zarim().Cam()->orthorZoomEndGame, 12.5f);
    EXPECT_EQ(HRoomItemBase::layer, 150);
}

TEST(ZarimLevelBase, EveryThirdPlacedItemEarnsAStarAndProgressMovesInStepsOfTheItemCount) {
    struct Case {
        int items;
        int32_t stars;
    };
    // Stars are the item count divided by three, rounded down: 2 gives 0, 3 gives 1 and 10 gives
    // 3, with the tenth item earning nothing.
    for (const Case row : {Case{2, 0}, Case{3, 1}, Case{10, 3}}) {
        SCOPED_TRACE(row.items);
        ZarimLevel w({.itemCount = row.items});
        w.StartRoom();
        const int32_t before = Stars();
        for (int i = 0; i < row.items; ++i) w.Place(static_cast<size_t>(i));
        // Credited with the win.
        EXPECT_EQ(Stars() - before, row.stars);
        // One report for each placement, so with 10 items the fractions run 0.1, 0.2 and so on up
        // to 1.
        ASSERT_EQ(w.zarim().progress.size(), static_cast<size_t>(row.items));
        for (int i = 0; i < row.items; ++i)
            EXPECT_FLOAT_EQ(w.zarim().progress[static_cast<size_t>(i)], static_cast<float>(i + 1) / static_cast<float>(row.items));
    }
}

TEST(ZarimLevelBase, TheLastPlacementEndsTheRoomOnceWithTheOutroAndThenTheWinPopup) {
    ZarimLevel w({.itemCount = 3});
    w.StartRoom();
    const int32_t before = Stars();
    w.Place(0);
    w.Place(1);
    EXPECT_EQ(w.state(), GameState::ReadyPlay);
    w.Place(2);
    // Checked with no frame in between: the last placement itself closes the room and blocks its
    // items, before the outro moves anything.
    EXPECT_TRUE(w.zarim().isAllItemDone);
    EXPECT_EQ(w.state(), GameState::PrepairEnd);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(w.item(i).isBlocked);
    // A late OnFinish counts nothing more.
    w.zarim().OnFinishSortItem(&w.item(2));
    EXPECT_EQ(w.zarim().progress.size(), 3u);
    EXPECT_EQ(Stars() - before, 1);

    // The outro first pans: after 1.05 s the camera is at the x of endPosCamOutro, which is 1.
    w.world.StepSeconds(1.05);
    EXPECT_NEAR(engine::Camera::main()->transform()->position().x, 1, 1e-4f);
    // The end zoom starts 2 s after the last placement.
    w.world.StepSeconds(0.85);
    // 1.9 s after the last placement the size is still that of play, and no popup has opened.
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 6.9f);
    EXPECT_EQ(w.Opened("PopupLevelComplete"), 0);
    // Brings the total to 3.1 s, by which time the zoom is over and the level has ended.
    w.world.StepSeconds(1.2);
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 12.5f);
    EXPECT_EQ(w.state(), GameState::End);
    EXPECT_EQ(w.Opened("PopupLevelComplete"), 1);
    EXPECT_FALSE(w.zarim().Cam()->allowMoveCamera);
}

TEST(ZarimLevelBase, HintSpendsTheBoosterOnlyWhenAnItemCanBeFlown) {
    ZarimLevel w({.itemCount = 3});
    w.StartRoom();
    w.Touch();
    GameData::SetCurrency(CurrencyType::BoosterHint, 2, "test");
    // Items laid out in the room never came out of a box: none is eligible.
    w.zarim().CallBooster(CurrencyType::BoosterHint);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterHint), 2);
    // The refusal is logged as an error, which ZarimLevel lists as allowed so that it does not
    // fail the test.
    EXPECT_EQ(w.log.Count("No item can be used by booster"), 1u);

    w.item(1).SetIsAppeared(true);
    w.zarim().CallBooster(CurrencyType::BoosterHint);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterHint), 1);
    EXPECT_TRUE(w.item(1).isAppliedAutoBooster);
    // Longer than the flight of 1.8 s, since a flown item adds to the progress only when it lands.
    w.world.StepSeconds(1.9);
    EXPECT_TRUE(w.item(1).IsCorrect());
    EXPECT_EQ(w.zarim().progress.back(), 1.0f / 3);
}

TEST(ZarimLevelBase, ItemsOutOfABoxAreCountedForHintBySizeUntilPlacedOrFlown) {
    ZarimLevel w({.itemCount = 3});
    w.StartRoom();
    for (size_t i = 0; i < 3; ++i) {
        w.item(i).SetIsAppeared(true);
        w.zarim().OnPushItem(&w.item(i));
    }
    // Reporting the same item twice must not add it twice, so the list stays at three.
    w.zarim().OnPushItem(&w.item(0));
    EXPECT_EQ(w.zarim().listItemsFailed.size(), 3u);
    EXPECT_EQ(w.zarim().ReturnItemsFailed()[ItemSize::Small], 3);
    w.Place(0);
    w.item(1).OnBeAppliedMoveBooster();
    // Three loose items, less the placed one and the one in flight, leave one for the hint.
    EXPECT_EQ(w.zarim().ReturnItemsFailed()[ItemSize::Small], 1);
    // The ids are the index plus one. The placed item, id 1, is gone, but id 2 is still listed
    // while it flies: it is out of the hint's count, yet not placed.
    EXPECT_EQ(w.zarim().GetAllItemsStuck(), (std::vector<int32_t>{2, 3}));
}

// Starts each test in a running room with five loose items and three compasses, two items more
// than one compass can mark.
class ZarimCompass : public ::testing::Test {
protected:
    void SetUp() override {
        w.StartRoom();
        w.Touch();
        GameData::SetCurrency(CurrencyType::BoosterCompass, 3, "test");
        for (size_t i = 0; i < 5; ++i) w.item(i).SetIsAppeared(true);
    }
    void Pick(size_t i) {
        engine::PointerEventData data;
        w.item(i).MouseDown(data);
    }
    void Drop(size_t i) {
        engine::PointerEventData data;
        // Far from the places, which stand at y 4 and 6, so the drop is refused and the item stays
        // loose.
        w.item(i).transform()->SetPosition({-9, -3, 0});
        w.item(i).MouseUp(data);
    }
    // Compares the material objects themselves, so a copy of the outline material would not count.
    bool Outlined(size_t i) { return w.item(i).sprite->sharedMaterial() == w.zarim().levelConfig.OutLineMaterial(); }

    ZarimLevel w{{.itemCount = 5}};
};

// The first use is remembered in the prefs under firstCompass. The dimming belongs to that use
// alone and lasts until an item is picked, which starts the compass.
TEST_F(ZarimCompass, TheFirstCompassEverDimsTheRoomBehindTheLooseItemsUntilItStarts) {
    w.zarim().CallBooster(CurrencyType::BoosterCompass);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterCompass), 2);
    EXPECT_EQ(engine::Prefs::GetInt("firstCompass"), 1);
    engine::GameObject* dim = w.zarim().backgroundTutCompass.get();
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->name(), "Background");
    auto* renderer = dim->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(renderer->sortingOrder, -3);
    EXPECT_FLOAT_EQ(renderer->color.a, 0.7f);
    EXPECT_EQ(dim->transform()->localScale(), (engine::Vector3{9000, 9000, 9000}));
    // Pressing again spends nothing.
    w.zarim().CallBooster(CurrencyType::BoosterCompass);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterCompass), 2);

    Pick(0);
    EXPECT_TRUE(w.zarim().isStartBoosterCompass);
    // The background is looked for again only after a frame has passed since the pick.
    w.world.Step();
    EXPECT_FALSE(w.zarim().backgroundTutCompass);
    w.zarim().EndBoosterCompass();
    // A second compass, used after the first has ended, brings no background because the pref is
    // now set.
    w.zarim().CallBooster(CurrencyType::BoosterCompass);
    EXPECT_FALSE(w.zarim().backgroundTutCompass);
}

TEST_F(ZarimCompass, AtMostThreeItemsAreMarkedAndPlacingThoseThreeEndsTheCompassEarly) {
    // Makes this look like a later use, so no background is created.
    engine::Prefs::SetInt("firstCompass", 1);
    w.zarim().CallBooster(CurrencyType::BoosterCompass);
    EXPECT_FALSE(w.zarim().backgroundTutCompass);
    HCompassController* marker = w.zarim().Compass();
    for (size_t i = 0; i < 4; ++i) {
        Pick(i);
        // Items 0, 1 and 2 are marked on their first pick. The fourth finds the three marks given
        // away and gets neither marker nor outline, although the marked items are still unplaced.
        EXPECT_EQ(marker->gameObject()->activeSelf(), i < 3) << i;
        EXPECT_EQ(Outlined(i), i < 3) << i;
        Drop(i);
        EXPECT_FALSE(marker->gameObject()->activeSelf());
    }
    // Picking a marked item again shows its marker again.
    Pick(1);
    EXPECT_TRUE(marker->gameObject()->activeSelf());
    EXPECT_EQ(marker->itemTarget, &w.item(1));
    Drop(1);
    w.Place(0);
    w.Place(1);
    // Two of the three marked items are placed and the compass still runs; the third ends it,
    // while items 3 and 4 are still loose.
    EXPECT_TRUE(w.zarim().isUsingBoosterCompass);
    w.Place(2);
    EXPECT_FALSE(w.zarim().isUsingBoosterCompass);
    EXPECT_TRUE(w.zarim().itemsOnBoosterCompass.empty());
    EXPECT_FALSE(Outlined(2));
}

// The switch is global to the input, so a room has to restore it. The four combinations include
// those where room and previous value agree, which a plain toggle would get wrong.
TEST(ZarimLevelBase, LeavingTheRoomGivesBackTheMultiTouchSwitchItFound) {
    for (const bool before : {false, true}) {
        for (const bool room : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "before " << before << ", room " << room);
            ZarimLevel w({.itemCount = 1, .allowMultiTouch = room});
            // Set before the room is loaded, because this is the value the room finds and must
            // give back.
            engine::Input::SetMultiTouchEnabled(before);
            w.StartRoom();
            EXPECT_EQ(engine::Input::multiTouchEnabled(), room);
            engine::SceneManager::LoadScene("Room");
            // Gives the scene change frames to run, so the old room is gone when the switch is
            // read.
            w.world.StepFrames(2);
            EXPECT_EQ(engine::Input::multiTouchEnabled(), before);
        }
    }
}

}  // namespace
}  // namespace game
