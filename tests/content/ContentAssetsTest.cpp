/*
 * Checks that the content the game loads by key is in the asset catalog and is wired up as the
 * code expects. The fixture's harness brings up the game, after which the tests fetch assets from
 * the current catalog: tuning values, the level map, sounds, a skeleton and prefabs. Prefabs are
 * instantiated first, and the references on the resulting component are then tested for being set.
 * Nothing is played or clicked, so a failure here points to the content and not to the behaviour
 * built on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentNames.h"
#include "content/assets/FrostSkeleton.h"
#include "content/assets/TuningAssets.h"
#include "core/display/StarFlyController.h"
#include "core/levelmap/LevelConfs.h"
#include "core/levelmap/LevelMapSO.h"
#include "core/statics/GameStatic.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneSystem.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "foundation/audio/CommonSound.h"
#include "tests/content/GameHarness.h"
#include "ui/popups/PopupGiveUp.h"
#include "ui/popups/PopupHint.h"
#include "ui/popups/PopupLevelCompleted.h"
#include "ui/popups/PopupLevelLose.h"
#include "ui/popups/PopupMoreBooster.h"
#include "ui/popups/PopupNetwork.h"
#include "ui/popups/PopupNewBooster.h"
#include "ui/popups/PopupPause.h"
#include "ui/popups/PopupRate.h"
#include "ui/popups/PopupRemoveAds.h"
#include "ui/popups/PopupSetting.h"
#include "ui/popups/PopupTimeOut.h"

namespace game {
namespace {

using testing::GameHarness;

class ContentAssetsTest : public ::testing::Test {
protected:
    // Asks for the current catalog on each call and keeps no reference of its own.
    engine::AssetCatalog& catalog() { return engine::AssetCatalog::Current(); }
    GameHarness game;
};

TEST_F(ContentAssetsTest, StaticSOCarriesTheTuningTheCoreReads) {
    const GameStatic* tuning = catalog().Get<GameStatic>("StaticSO");
    ASSERT_NE(tuning, nullptr);
    // The value is 9 / 21, rounded to float precision.
    EXPECT_FLOAT_EQ(tuning->aspect921, 0.42857143f);
    EXPECT_FLOAT_EQ(tuning->fDelayTimeFadeDialog, 0.4f);
    EXPECT_EQ(tuning->boosterRequiredOnce, 1);
    EXPECT_EQ(tuning->colorOutLineTimeGamePlay.size(), 2u);
    EXPECT_EQ(tuning->colorTextBoosterExits.size(), 4u);
    // For each size the unpack jump must be higher than the drag jump, and both above 0. The curve
    // must give 1 at its end, so that a movement blended by it finishes exactly on its target.
    for (ItemSize size : {ItemSize::Small, ItemSize::Medium, ItemSize::Big}) {
        EXPECT_GT(tuning->itemStatic.GetJumpDrag(size).y, 0);
        EXPECT_GT(tuning->itemStatic.GetJumpUnpack(size).y, tuning->itemStatic.GetJumpDrag(size).y);
        EXPECT_FLOAT_EQ(tuning->itemStatic.GetCurve(size).Evaluate(1), 1);
    }
    EXPECT_EQ(tuning->cameraBorder[0], 0);
    EXPECT_EQ(tuning->cameraBorder[1], 0);
}

TEST_F(ContentAssetsTest, TheBuiltInMapIsChapterOneFromTheHomeRoomOn) {
    LevelMapSO* map = catalog().Get<LevelMapSO>("levelMapSO");
    ASSERT_NE(map, nullptr);
    // The map's levels are held in an optional that is checked after this call; reading them
    // without that check would be unsound if loading had failed.
    map->Load();
    ASSERT_TRUE(map->levelConfs.has_value());
    const auto& entries = map->levelConfs->levelSeqCnf;
    // The home room, the small Zarim rooms, the Bexo and Kestrum rooms, then the other Zarim rooms;
    // every room appears once.
    const std::vector<int32_t> ids{content::kHomeRoomLevelId, 422, 532, 544, 503, content::kSantoriniLevelId, 501, 535, 539,
                                   494, 502, 504, 505, 493, 542, 467, 468, 471, 534, 470, 507, 508, 533};
    // Asserted before the loop, which uses one index for both lists. There are 23 entries, so the
    // indexes run from 0 to 22.
    ASSERT_EQ(entries.size(), ids.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].chapterSeq, 1);
        // The sequence number is the position in the list: the home room is 0, Santorini 5 and
        // room 501 is 6, the same levels that the Bexo room tests expect.
        EXPECT_EQ(entries[i].levelSeq, static_cast<int32_t>(i));
        EXPECT_EQ(entries[i].levelID, ids[i]);
        EXPECT_GE(entries[i].timeLimit, 120);
    }
    // Content builds the home room and the first eight levels' rooms at least.
    for (size_t i = 0; i <= 8; ++i) EXPECT_TRUE(game.world.app().scenes().IsRegistered("Level" + std::to_string(entries[i].levelID)));
    // Scene names are "Level" followed by the level id, the pattern by which the loop above looks
    // them up.
    EXPECT_STREQ(content::kHomeRoomScene, "Level495");
}

TEST_F(ContentAssetsTest, EverySoundTheGameLoadsByKeyIsThere) {
    // Gathers the keys first, so that one loop can put the same checks to effects and music.
    // Effects use a dash after "sfx", music an underscore.
    std::vector<std::string> keys;
    // GetStar is left out because it is stored as four numbered clips, added just below; the last
    // check of the test makes sure that no clip without a number exists.
    for (CommonSound sound : AllValues(CommonSound::Click))
        if (sound != CommonSound::GetStar) keys.push_back(std::string("sfx-") + ToString(sound));
    for (int i = 1; i <= 4; ++i) keys.push_back("sfx-GetStar" + std::to_string(i));
    for (int i = 1; i <= 2; ++i) keys.push_back("sfx_bgm_home_" + std::to_string(i));
    for (int i = 1; i <= 5; ++i) keys.push_back("sfx_bgm_play_" + std::to_string(i));
    for (const std::string& key : keys) {
        const engine::AudioClip* clip = catalog().Get<engine::AudioClip>(key);
        ASSERT_NE(clip, nullptr) << key;
        // The clip has to carry its own key as its name, so a clip filed under the wrong key is
        // caught even though the lookup succeeds.
        EXPECT_EQ(clip->name(), key);
        EXPECT_GT(clip->length(), 0) << key;
    }
    EXPECT_FALSE(catalog().Has("sfx-GetStar"));
}

TEST_F(ContentAssetsTest, TheFrostSkeletonHasTheFourFrozenTimeAnimations) {
    const auto* frost = catalog().Get<engine::SkeletonDataAsset>(std::string(content::kFrostSkeletonKey));
    ASSERT_NE(frost, nullptr);
    // Animations are found by their exact names, so a renamed one would come back as null here.
    for (const char* name : {"0-start", "1-loop", "3-loop-10s-left", "4-end"})
        EXPECT_NE(frost->GetSkeletonData()->FindAnimation(name), nullptr) << name;
}

TEST_F(ContentAssetsTest, TheStarFlightTemplateCarriesItsController) {
    // Works on a live copy of the prefab, typed by the component it must carry.
    auto* flight = engine::Instantiate<StarFlyController>(catalog().GetPrefab("StarRewardFlyVFX"));
    ASSERT_NE(flight, nullptr);
    ASSERT_TRUE(flight->parStarFly);
    ASSERT_TRUE(flight->starFlyParent);
    ASSERT_TRUE(flight->rectStar);
    EXPECT_FALSE(flight->starFlyParent->gameObject()->activeSelf());
    // The star hangs directly under the parent that starts inactive, so it stays hidden until that
    // parent is switched on.
    EXPECT_EQ(flight->rectStar->transform()->parent(), flight->starFlyParent.get());
}

// Makes a live copy of the prefab stored under the key and returns its popup component. The key is
// not always the class name: PopupLevelCompleted is stored as "PopupLevelComplete".
template <typename T>
T* Popup(const char* key) {
    return engine::Instantiate<T>(engine::AssetCatalog::Current().GetPrefab(key));
}

// A reference that is set is not enough, as the rect could be a plain picture; it must carry a
// Button too. The first test keeps an unset reference from being followed.
bool HasButton(const engine::Ref<engine::RectTransform>& rect) { return rect && rect->GetComponent<engine::Button>(); }

// Each popup is created and asserted before its fields are read, so a missing template ends the
// test there. Several references are joined in one expectation, so a failure names the group and
// not the single field that is unset.
TEST_F(ContentAssetsTest, EveryPopupTemplateIsItsPopupWithItsButtons) {
    auto* complete = Popup<PopupLevelCompleted>("PopupLevelComplete");
    ASSERT_NE(complete, nullptr);
    const ButtonPopupLevelCompleted& win = complete->btnPopupLevelCompleted;
    EXPECT_TRUE(HasButton(win.rectClaimAds) && HasButton(win.rectClaimNormal));
    EXPECT_TRUE(win.rectSlide && win.rectSlideContent && win.imgProgressGifBox && win.rectButton && win.rectTitle);
    EXPECT_TRUE(win.skeGiftBox && win.skeGiftBox->skeletonDataAsset && win.skeGiftBox2 && win.btnRewardBox);
    EXPECT_TRUE(win.btnClaimGiftBox && win.btnClaimGiftBoxX2 && win.rectRewardBooster && win.rectRewardGold);
    EXPECT_TRUE(win.gobImageInteract && win.gobRewardPanel && win.textClaimTime && win.textClaimMoneyAds);
    auto* lose = Popup<PopupLevelLose>("PopupLevelLose");
    ASSERT_NE(lose, nullptr);
    EXPECT_TRUE(HasButton(lose->popupLevelLose.rectButtonRetry) && HasButton(lose->popupLevelLose.rectButtonHome));
    EXPECT_TRUE(lose->popupLevelLose.skeWumba && lose->popupLevelLose.rectBoxUnpack && lose->popupLevelLose.rectTitleFailed);
    auto* timeOut = Popup<PopupTimeOut>("PopupTimeOut");
    ASSERT_NE(timeOut, nullptr);
    const ButtonPopupTimeOut& saveMe = timeOut->buttonPopupTimeOut;
    EXPECT_TRUE(HasButton(saveMe.rectGold) && HasButton(saveMe.rectBtnFree) && HasButton(saveMe.rectBtnGiveUp));
    EXPECT_TRUE(saveMe.txtGoldCost && saveMe.txtStarLoss && saveMe.txtTimeSaveMe);
    auto* giveUp = Popup<PopupGiveUp>("PopupGiveUp");
    ASSERT_NE(giveUp, nullptr);
    EXPECT_TRUE(giveUp->giveUpUI.btnGiveUp && giveUp->giveUpUI.btnClose && giveUp->giveUpUI.btnBGContinue);
    auto* rate = Popup<PopupRate>("PopupRate");
    ASSERT_NE(rate, nullptr);
    const UIPopupRate& rating = rate->uiPopupRate;
    // The first and last star buttons stand for the row; index 4 is the fifth star image, counted
    // from 0.
    EXPECT_TRUE(rating.btnStar1 && rating.btnStar5 && rating.btnRate && rating.gobThanks && rating.imgStar[4]);
    auto* setting = Popup<PopupSetting>("PopupSetting");
    ASSERT_NE(setting, nullptr);
    // Index 13 is the fourteenth language, so both arrays must be filled at least that far.
    EXPECT_TRUE(setting->btnLanguage && setting->localizePanel.btnLanguages[13] && setting->localizePanel.imgStatus[13]);
    EXPECT_TRUE(HasButton(setting->buttonPopupSetting.rectSound) && setting->localizePanel.cvg);
    auto* network = Popup<PopupNetwork>("PopupNetwork");
    ASSERT_NE(network, nullptr);
    EXPECT_TRUE(network->btnOK);
    // This key is spelled with a capital U, unlike the class name, and has to match exactly.
    auto* hint = Popup<PopupHint>("PopUpHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->imgHint && hint->rectHint);
    auto* pause = Popup<PopupPause>("PopupPause");
    ASSERT_NE(pause, nullptr);
    const ButtonPopupPause& paused = pause->buttonPopupPause;
    EXPECT_TRUE(HasButton(paused.rectHome) && HasButton(paused.rectReplay) && HasButton(paused.rectBtnVibrate) &&
                HasButton(paused.rectSound) && HasButton(paused.rectBtnMusic));
    EXPECT_TRUE(paused.sprStatusOn && paused.sprStatisOff && paused.imgStatusSound && pause->gobCheat);
    auto* removeAds = Popup<PopupRemoveAds>("PopupRemoveAds");
    ASSERT_NE(removeAds, nullptr);
    EXPECT_TRUE(removeAds->btnBuy && removeAds->btnClose);
    auto* more = Popup<PopupMoreBooster>("PopupMoreBooster");
    ASSERT_NE(more, nullptr);
    const ButtonPopupMoreBooster& quickBuy = more->buttonPopupMoreBooster;
    EXPECT_TRUE(HasButton(quickBuy.rectButtonBuyGold) && HasButton(quickBuy.rectButtonFree) && quickBuy.imgIcon && quickBuy.txtCost);
    auto* unlocked = Popup<PopupNewBooster>("PopupNewBooster");
    ASSERT_NE(unlocked, nullptr);
    EXPECT_TRUE(HasButton(unlocked->buttonPopupNewBooster.rectButtonClaim) && unlocked->buttonPopupNewBooster.imgIcon &&
                unlocked->buttonPopupNewBooster.txtNum);
}

}  // namespace
}  // namespace game
