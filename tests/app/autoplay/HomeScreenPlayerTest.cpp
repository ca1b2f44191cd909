/*
 * Lets the autoplayer loose on the home screen and checks what it does before the next level
 * loads. A test builds MenuPlayWorld, changes the currency if it needs to, waits for the home
 * screen, and only then creates the player.
 */
#include <gtest/gtest.h>


#include "app/autoplay/Autoplayer.h"
#include "content/ContentNames.h"
#include "content/RegisterAll.h"
#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "engine/storage/Prefs.h"
#include "tests/content/GameHarness.h"
#include "ui/popups/PopupRate.h"

namespace game {
namespace {

using testing::GameHarness;

// The game of a returning player, on the built-in level map.
class MenuPlayWorld {
public:
    MenuPlayWorld() {
        game.LoadFirstScene();
        game.world.Step();
        content::PrepareShot(content::kMenuScene);
    }
    bool ToTheHomeScreen() {
        // The 20 second limit covers only the menu's settling, as that wait starts once start-up
        // is done.
        return game.StepUntil(content::StartUpDone) &&
               game.StepUntil([] { return content::SceneSettled(content::kMenuScene); }, 20);
    }
    /// Lets the autoplayer play until `done` holds.
    bool PlayUntil(autoplay::Autoplayer& player, const std::function<bool()>& done, double seconds = 60) {
        return game.StepUntil(
            [&] {
                // The player acts inside the condition, so done() sees the state right after its
                // move.
                player.Frame();
                return done();
            },
            seconds);
    }

    GameHarness game;
};

TEST(HomeScreenPlayer, StartsTheNextLevelFromTheListByTappingItsCell) {
    MenuPlayWorld w;
    ASSERT_TRUE(w.ToTheHomeScreen());
    autoplay::Autoplayer player(3);
    ASSERT_TRUE(w.PlayUntil(player, [] { return GameHarness::Loaded("Level544"); }));
    EXPECT_EQ(LevelManager::levelCurrent, 3);
    // 150 stars fall short of the chest's 200, and the unchanged balance shows that none were
    // spent.
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Star), 150) << "no chest to open";
}

TEST(HomeScreenPlayer, OpensTheChestWhenItCanAndTapsThroughTheRewardAndTheRatingFirst) {
    MenuPlayWorld w;
    GameData::ChangeCurrency(CurrencyType::Star, 100, "test");  // 250 of the 200 the chest needs
    ASSERT_TRUE(w.ToTheHomeScreen());
    const int32_t gold = GameData::GetCurrencyCount(CurrencyType::Gold);
    autoplay::Autoplayer player(3);
    bool rated = false;
    ASSERT_TRUE(w.PlayUntil(player, [&rated] {
        // Remembered across frames, because the popup comes and goes before the level loads.
        rated = rated || GameHarness::TopPopup<PopupRate>() != nullptr;
        return GameHarness::Loaded("Level544");
    }));
    // 150 + 100 - 200 = 50, so exactly one chest was paid for.
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Star), 50);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), gold + 100);
    EXPECT_TRUE(rated);
    EXPECT_EQ(engine::Prefs::GetInt(Static::keyRate, 0), 1);
}

}  // namespace
}  // namespace game
