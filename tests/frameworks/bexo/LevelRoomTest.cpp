/*
 * Follows a room from its intro through sorting to the outro and the win, and checks the two
 * boosters and the settings a room changes. Each test builds a BexoLevel, brings it to the needed
 * stage with StartLevel, StartRoom or StartPlaying, and usually calls PushAll to get the objects
 * out before placing them. Timed behaviour is checked by stepping the world to moments on either
 * side of a change. Balances, preferences and tween defaults live outside the room object, so
 * tests set them first or compare them with an earlier reading.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TweenSettings.h"
#include "tests/frameworks/bexo/BexoLevel.h"

namespace game {
namespace {

using testing::BexoLevel;
using testing::HolderOf;

// The whole balance, not what one room earned, so a caller has to subtract a reading taken
// earlier.
int32_t Stars() { return GameData::GetCurrencyCount(CurrencyType::Star); }

TEST(BexoLevelRoomBase, TheIntroBlocksTheBoxesForASecondZoomsInAndThenFreesBoxesAndCamera) {
    BexoLevel w({.itemCount = 2, .withBox = true});
    // Leaves the intro still to run, so its blocked state can be checked before any time passes.
    w.StartLevel(3, "BexoRoom");
    EXPECT_TRUE(w.bexo().boxes[0]->isBlock);
    EXPECT_FALSE(w.cam().allowMoveCamera);
    EXPECT_EQ(BexoRoomItemBase::MAX_LAYER, 21);
    for (const auto& item : w.bexo().items) EXPECT_TRUE(item->isBlock);
    // The intro is bracketed: at 1.2 s the state is still Loading, and at 1.8 s the zoom is done
    // and everything is released together.
    w.world.StepSeconds(1.2);
    EXPECT_EQ(w.state(), GameState::Loading);
    EXPECT_FALSE(w.cam().allowMoveCamera);
    w.world.StepSeconds(0.6);
    EXPECT_EQ(w.state(), GameState::ReadyPlay);
    EXPECT_TRUE(w.bexo().isCameraZoomIn);
    EXPECT_FALSE(w.bexo().boxes[0]->isBlock);
    EXPECT_TRUE(w.cam().allowMoveCamera);
    EXPECT_FLOAT_EQ(w.cam().OrthorSize(), 7.1f);
    EXPECT_FLOAT_EQ(w.cam().orthorZoomEndGame, 12.5f);
}

TEST(BexoLevelRoomBase, OfSevenObjectsTheThirdAndSixthFlyAStarFromTheirHoldersAndTheSeventhEndsTheRoom) {
    BexoLevel w({.itemCount = 7});
    w.StartPlaying();
    w.PushAll();
    const int32_t before = Stars();
    for (size_t i = 0; i < 7; ++i) {
        w.Place(i);
        ASSERT_TRUE(w.item(i).IsCorrect()) << i;
    }
    // Seven objects contain two full threes. The seventh ends the room and brings no star of its
    // own.
    ASSERT_EQ(w.bexo().stars.size(), 2u);
    // Indices start at 0, so the third object's holder is HolderOf(2) and the sixth's is
    // HolderOf(5).
    EXPECT_EQ(w.bexo().stars[0], (engine::Vector2{HolderOf(2).x, HolderOf(2).y}));
    EXPECT_EQ(w.bexo().stars[1], (engine::Vector2{HolderOf(5).x, HolderOf(5).y}));
    EXPECT_EQ(w.bexo().progress.size(), 7u);
    // One fraction is recorded per sorted object: after the third it is 3 / 7, after the seventh
    // 1.
    EXPECT_FLOAT_EQ(w.bexo().progress[2], 3.0f / 7);
    EXPECT_FLOAT_EQ(w.bexo().progress.back(), 1);
    // Credited at the win.
    EXPECT_EQ(Stars() - before, 2);
}

TEST(BexoLevelRoomBase, TheLastObjectStartsTheOutroInItsReleaseTheHolderStillTakesItAndALateReportChangesNothing) {
    BexoLevel w({.itemCount = 2});
    w.StartPlaying();
    w.PushAll();
    w.Place(0);
    BexoRoomItemBase& last = w.item(1);
    // The object is put on its holder and released by hand, with no step of the world before the
    // checks, to show that the outro begins inside CheckHolder itself.
    last.TF()->SetPosition(w.holder(1).TF()->position());
    last.CheckHolder();
    EXPECT_TRUE(w.bexo().isAllItemDone);
    EXPECT_EQ(w.state(), GameState::PrepairEnd);
    EXPECT_EQ(w.bexo().outros, 1);
    for (const auto& item : w.bexo().items) EXPECT_TRUE(item->isBlock);
    // Time for the snap to finish. Every object is blocked by now, yet the holder still has to end
    // up as the parent.
    w.world.StepSeconds(0.2);
    EXPECT_EQ(last.TF()->parent(), w.holder(1).TF());
    // Reports that come after the end count nothing.
    w.bexo().OnSortItem(&last);
    EXPECT_EQ(w.bexo().progress.size(), 2u);
    EXPECT_EQ(w.bexo().outros, 1);

    // 1 s, the camera's move (1 s) to endPosCamOutro, then the end zoom and the win.
    w.world.StepSeconds(0.7);
    // 0.9 s after the release, still inside the first second's wait, so the camera has not left 0.
    EXPECT_FLOAT_EQ(engine::Camera::main()->transform()->position().x, 0);
    // Brings the time to 2.1 s. The move runs from 1 s to 2 s, so the camera has arrived, while
    // the zoom and the popup are still to come.
    w.world.StepSeconds(1.2);
    EXPECT_NEAR(engine::Camera::main()->transform()->position().x, 1, 1e-4f);
    EXPECT_FALSE(w.cam().allowMoveCamera);
    EXPECT_EQ(w.Opened("PopupLevelComplete"), 0);
    // At 3.1 s the end zoom has reached 12.5, and the win follows it.
    w.world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(w.cam().OrthorSize(), 12.5f);
    EXPECT_EQ(w.state(), GameState::End);
    EXPECT_EQ(w.Opened("PopupLevelComplete"), 1);
}

TEST(BexoLevelRoomBase, GroupsCompleteInOrderEachRaisingItsDoneEventOnceEvenWhenALaterOneWasDoneFirst) {
    struct Case {
        const char* name;
        std::vector<size_t> order;
    };
    // Six objects in three groups make pairs: 0 and 1, 2 and 3, 4 and 5. In the second row the
    // last two groups are full first, but their events wait until object 1 fills group 0. In the
    // mixed row the groups fill at the fourth, fifth and sixth placements.
    const Case cases[] = {
        {"in group order", {0, 1, 2, 3, 4, 5}},
        {"the last group first", {4, 5, 2, 3, 0, 1}},
        {"mixed", {2, 0, 5, 1, 3, 4}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        BexoLevel w({.itemCount = 6, .groups = 3});
        w.StartPlaying();
        w.PushAll();
        std::vector<int> done;
        // g is captured by value because the loop variable is gone by the time the event fires.
        for (int g = 0; g < 3; ++g) w.bexo().stepsSort[static_cast<size_t>(g)].OnStepDone.AddListener([&done, g] { done.push_back(g); });
        for (size_t k = 0; k < row.order.size(); ++k) {
            w.Place(row.order[k]);
            // Nothing ends before the last object is placed.
            if (k + 1 < row.order.size()) EXPECT_EQ(w.bexo().outros, 0);
        }
        // Comparing the whole list checks the order and also catches an event raised twice.
        EXPECT_EQ(done, (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(w.bexo().outros, 1);
        EXPECT_EQ(w.state(), GameState::PrepairEnd);
    }
}

TEST(BexoLevelRoomBase, HintSpendsABoosterOnlyForAnObjectItCanFlyAndNeverTheOneUnderTheFinger) {
    BexoLevel w({.itemCount = 2});
    w.StartPlaying();
    GameData::SetCurrency(CurrencyType::BoosterHint, 3, "test");
    // Nothing out of a box yet: nothing to fly, nothing spent.
    w.bexo().CallBooster(CurrencyType::BoosterHint);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterHint), 3);
    w.PushAll();
    w.world.StepSeconds(0.3);

    // Object 0 is held: only object 1 may fly.
    engine::InputDriver& input = engine::InputDriver::Current();
    input.Press(BexoLevel::Screen(w.item(0).TF()->position()));
    w.world.RunInput();
    ASSERT_TRUE(w.item(0).isDragging);
    w.bexo().CallBooster(CurrencyType::BoosterHint);
    // One use costs one booster, 3 to 2, and the checks below show which object it went to.
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterHint), 2);
    EXPECT_FALSE(w.item(0).isAppliedBooster);
    EXPECT_TRUE(w.item(1).isAppliedBooster);
    // Object 1 is flying and object 0 is held: nothing is left to fly.
    w.bexo().CallBooster(CurrencyType::BoosterHint);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterHint), 2);
    // A hint takes 0.5 s of waiting, 0.5 s of growing and 0.8 s of flight, so 1.9 s covers the 1.8
    // s it needs.
    w.world.StepSeconds(1.9);
    EXPECT_TRUE(w.item(1).IsCorrect());
    // The held object is let go as usual.
    input.Release();
    w.world.RunInput();
    EXPECT_FALSE(w.item(0).isDragging);
    EXPECT_EQ(w.bexo().ItemDragging(), nullptr);
}

TEST(BexoLevelRoomBase, TheFirstCompassEverDimsTheRoomUnderItsLooseObjectsUntilTheFirstPick) {
    BexoLevel w({.itemCount = 4});
    w.StartPlaying();
    w.PushAll();
    GameData::SetCurrency(CurrencyType::BoosterCompass, 2, "test");
    int32_t lowest = std::numeric_limits<int32_t>::max();
    // Read before the booster is used, so the layer expected for the dim comes from the room as
    // the booster finds it.
    for (const auto& item : w.bexo().items) lowest = std::min(lowest, item->SortingOrder());
    w.bexo().CallBooster(CurrencyType::BoosterCompass);
    // Written at the first use. This key is what keeps the dim away from later uses.
    EXPECT_TRUE(engine::Prefs::HasKey("firstCompass"));
    engine::GameObject* dim = w.bexo().backgroundTutCompass.get();
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->name(), "Background");
    auto* renderer = dim->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(renderer->sortingOrder, lowest - 3);
    EXPECT_FLOAT_EQ(renderer->color.a, 0.7f);
    EXPECT_FLOAT_EQ(dim->transform()->localScale().x, 9000);
    // Using the booster does not start its countdown. The first pick does, as the loop below
    // shows.
    EXPECT_FALSE(w.bexo().isStartedBooster);

    // Picks A, B, A, C, D: three marked, the fourth neither outlined nor marked.
    const size_t picks[] = {0, 1, 0, 2, 3};
    for (const size_t i : picks) {
        w.item(i).OnHandleMouseDown();
        EXPECT_TRUE(w.bexo().isStartedBooster);
        // Picking A again shows the compass without using up a mark, so object 3 is the fourth
        // distinct pick and the one that gets nothing.
        EXPECT_EQ(w.bexo().compass->gameObject()->activeSelf(), i != 3);
        w.item(i).OnHandleMouseUp();
        EXPECT_FALSE(w.bexo().compass->gameObject()->activeSelf());
    }
    // The first pick started the countdown, which takes the dim away.
    w.world.Step();
    EXPECT_FALSE(w.bexo().backgroundTutCompass);
    // Five picks leave three entries, and object 2 sits at index 2, so A's second pick added no
    // duplicate.
    ASSERT_EQ(w.bexo().itemsOnBoosterCompass.size(), 3u);
    EXPECT_EQ(w.bexo().itemsOnBoosterCompass[2], &w.item(2));
    EXPECT_EQ(w.item(3).spr->material()->shaderName(), engine::Material::kDefaultShader);
    EXPECT_EQ(w.item(2).spr->material()->shaderName(), engine::Material::kOutlineShader);
    // Placing the three marked objects ends the use.
    for (size_t i = 0; i < 3; ++i) w.Place(i);
    EXPECT_TRUE(w.bexo().itemsOnBoosterCompass.empty());
    EXPECT_EQ(w.bexo().boosterUsing, BoosterUsingType::None);
    EXPECT_EQ(w.item(0).spr->material()->shaderName(), engine::Material::kDefaultShader);
}

TEST(BexoLevelRoomBase, ALaterCompassUseBringsNoDim) {
    // The preference is present before the level starts, as if a compass had been used in an
    // earlier session.
    BexoLevel w({.itemCount = 2}, {.prefs = {{"firstCompass", 1}}});
    w.StartPlaying();
    GameData::SetCurrency(CurrencyType::BoosterCompass, 1, "test");
    w.bexo().CallBooster(CurrencyType::BoosterCompass);
    EXPECT_EQ(w.bexo().boosterUsing, BoosterUsingType::Compass);
    EXPECT_TRUE(w.bexo().backgroundTutCompass.IsUnassigned());
}

TEST(BexoLevelRoomBase, ScreensNarrowerThanNineBySixteenWidenTheThreeSizes) {
    struct Case {
        int width;
        int height;
        float in;
        float out;
        float end;
    };
    // 1080 x 2400 is narrower than 9:16 by a factor of 1.25, and all three sizes grow by it: 7.1
    // to 8.875, 9.6 to 12 and 12.5 to 15.625. The wider 1200 x 1920 does not shrink them.
    for (const Case row : {Case{1080, 2400, 8.875f, 12, 15.625f}, Case{1080, 1920, 7.1f, 9.6f, 12.5f}, Case{1200, 1920, 7.1f, 9.6f, 12.5f}}) {
        SCOPED_TRACE(row.height);
        BexoLevel w({.itemCount = 1});
        // Has to come before StartRoom, since the sizes are worked out from the screen while the
        // room starts.
        engine::Screen::SetResolution(row.width, row.height);
        w.StartRoom();
        EXPECT_NEAR(w.bexo().orthoZoomIn, row.in, 1e-4f);
        EXPECT_NEAR(w.bexo().orthoZoomOut, row.out, 1e-4f);
        EXPECT_NEAR(w.bexo().orthoZoomEndGame, row.end, 1e-4f);
        EXPECT_NEAR(w.cam().OrthorSize(), row.in, 1e-4f);
    }
}

TEST(BexoLevelRoomBase, TheRoomSetsMultiTouchAndALinearDefaultEaseThatTheNextRoomDoesNotInherit) {
    BexoLevel w({.itemCount = 1, .allowMultiTouch = true});
    // Switched off first, so the true found below can come only from the room.
    engine::Input::SetMultiTouchEnabled(false);
    w.StartRoom();
    EXPECT_EQ(engine::TweenSettings::defaultEase, engine::Ease::Linear);
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
    w.StartLevel(2, "Room");
    // The default ease is static and would outlive the room, so leaving for another scene has to
    // put the engine's own value back.
    EXPECT_EQ(engine::TweenSettings::defaultEase, engine::TweenSettings::kEngineDefaultEase);
}

}  // namespace
}  // namespace game
