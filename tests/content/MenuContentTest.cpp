/*
 * Checks that the assets which the menu and the popups ask for by name exist and are authored as
 * the code expects. Most tests build a GameHarness, which registers the content, and then take
 * prefabs, sprites or tables from the catalog without booting. The last one boots the game up to a
 * settled menu and looks at the live widgets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/ContentNames.h"
#include "content/RegisterAll.h"
#include "content/assets/TuningAssets.h"
#include "core/data/GameData.h"
#include "core/levelmap/LevelConfs.h"
#include "core/levelmap/LevelManager.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/content/GameHarness.h"
#include "ui/menu/MenuCanvas.h"
#include "ui/popups/PopupChest.h"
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
#include "ui/popups/PopupWarning.h"
#include "ui/shop/PackRemoveAdsUI.h"
#include "ui/shop/PopupShop.h"
#include "ui/shop/ShopBenefitsAsset.h"

namespace game {
namespace {

using testing::GameHarness;

// Looked up at every call, because each test has a game of its own; the harness has to be built
// first, as it registers the content.
engine::AssetCatalog& Catalog() { return engine::AssetCatalog::Current(); }

// Holds for T and for types derived from it, and is false for a null popup. As a plain function
// template it can stand in the table of cases below.
template <typename T>
bool Is(const PopupBase* popup) {
    return dynamic_cast<const T*>(popup) != nullptr;
}

TEST(MenuContent, EveryKeyThePopupHostOpensMakesItsPopupWithAnAnimatedPanel) {
    GameHarness game;
    struct Case {
        const char* key;
        std::function<bool(const PopupBase*)> is;
    };
    // The keys are matched by their exact spelling, which does not follow the class names:
    // "PopUpHint" has a capital U, and "PopupOpenChest" makes a PopupChest.
    const Case cases[] = {
        {"PopupLevelComplete", Is<PopupLevelCompleted>}, {"PopupLevelLose", Is<PopupLevelLose>},
        {"PopupTimeOut", Is<PopupTimeOut>},              {"PopupPause", Is<PopupPause>},
        {"PopUpHint", Is<PopupHint>},                    {"PopupMoreBooster", Is<PopupMoreBooster>},
        {"PopupNewBooster", Is<PopupNewBooster>},        {"PopupRemoveAds", Is<PopupRemoveAds>},
        {"PopupRate", Is<PopupRate>},                    {"PopupSetting", Is<PopupSetting>},
        {"PopupOpenChest", Is<PopupChest>},              {"PopupNetwork", Is<PopupNetwork>},
        {"PopupWarning", Is<PopupWarning>},              {"PopupShop", Is<PopupShop>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::GameObject* root = engine::Instantiate(Catalog().GetPrefab(c.key));
        // Fatal, so the first key without a prefab ends the test; the trace above names it.
        ASSERT_NE(root, nullptr);
        const auto* popup = root->GetComponent<PopupBase>();
        EXPECT_TRUE(c.is(popup));
        ASSERT_TRUE(popup->forceAnchor.cgDialog);
        // The prefab has to start transparent; otherwise the popup would be seen at full strength
        // before its fade begins.
        EXPECT_FLOAT_EQ(popup->forceAnchor.cgDialog->alpha, 0) << "shown by the popup's own fade";
        EXPECT_TRUE(popup->forceAnchor.rectPanel);
    }
    // The loading dialog is checked apart from the table, just for being a popup at all.
    engine::GameObject* loading = engine::Instantiate(Catalog().GetPrefab("DialogLoading"));
    ASSERT_NE(loading, nullptr);
    EXPECT_NE(loading->GetComponent<PopupBase>(), nullptr);
}

TEST(MenuContent, TheChestPopupSharesOneClaimButtonAndHasItsFourAnimations) {
    GameHarness game;
    auto* chest = engine::Instantiate<PopupChest>(Catalog().GetPrefab("PopupOpenChest"));
    ASSERT_NE(chest, nullptr);
    // Compares the references themselves: both parts of the popup must point to the same button,
    // not to two that look alike.
    EXPECT_EQ(chest->chestProgress.btnClaim, chest->chestRewardUI.btnClaim);
    ASSERT_TRUE(chest->chestProgress.skeChest);
    const auto data = chest->chestProgress.skeChest->skeletonDataAsset->GetSkeletonData();
    // Animations are looked up by name in the skeleton's data, so renaming one in the asset shows
    // up here and not in the middle of opening a chest.
    for (const char* name : {"0-start", "1-loop", "2-open", "3-loop"}) EXPECT_NE(data->FindAnimation(name), nullptr) << name;
    // The four rewards must be set and start hidden; testing the reference first makes an unset
    // one fail the check without being followed.
    for (const auto& reward : {chest->chestRewardUI.gold, chest->chestRewardUI.boosterHint, chest->chestRewardUI.boosterFrozen,
                               chest->chestRewardUI.boosterCompass})
        EXPECT_TRUE(reward && !reward->activeSelf());
}

TEST(MenuContent, TheShopsCardsAreFilledFromTheBenefitsByTheirAuthoringTool) {
    GameHarness game;
    auto* shop = engine::Instantiate<PopupShop>(Catalog().GetPrefab("PopupShop"));
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->gobTitle && shop->btnClose);
    EXPECT_FALSE(shop->btnClose->gameObject()->activeSelf());
    // Fatal, because the cards are reached by index below.
    ASSERT_EQ(shop->packUIs.size(), 8u);
    EXPECT_NE(dynamic_cast<PackRemoveAdsUI*>(shop->packUIs[0].get()), nullptr);
    for (const auto& card : shop->packUIs) {
        SCOPED_TRACE(card->gameObject()->name());
        EXPECT_TRUE(card->btnBuy && card->txtCost);
        EXPECT_FALSE(card->gameObject()->activeSelf());
    }
    // The starter pack: its title, its grants in the rows and its discount.
    const PackUI& starter = *shop->packUIs[1];
    EXPECT_EQ(starter.shopID, ShopID::starterpack);
    const engine::Transform* card = starter.transform();
    // The path follows the order of the card's children: 0 holds the title, 1 the discount and 2
    // the rows of grants, each row with its amount as child 1. Reordering the prefab breaks these
    // lookups even if it looks the same.
    EXPECT_EQ(card->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text, "Starter Pack");
    EXPECT_EQ(card->GetChild(2)->GetChild(0)->GetChild(1)->gameObject()->GetComponent<engine::Text>()->text, "500");
    EXPECT_EQ(card->GetChild(2)->GetChild(1)->GetChild(1)->gameObject()->GetComponent<engine::Text>()->text, "x1");
    EXPECT_EQ(card->GetChild(1)->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text, "50%");
    ASSERT_EQ(shop->packGolds.size(), 7u);
    // The first gold card has no store product behind it, yet the loop below asks the same button,
    // cost and title of it as of the others.
    EXPECT_EQ(shop->packGolds[0]->shopID, ShopID::None);
    for (const auto& gold : shop->packGolds) EXPECT_TRUE(gold->btnBuy && gold->txtCost && gold->txtTitle);
}

TEST(MenuContent, TheToastAndTheStarToTheChestAreThere) {
    GameHarness game;
    engine::GameObject* toast = engine::Instantiate(Catalog().GetPrefab("Pref_Toast"));
    ASSERT_NE(toast, nullptr);
    // `true` takes inactive children into the search as well, so the text is found even if it is
    // authored switched off.
    const auto* text = toast->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->alpha(), 0);
    engine::GameObject* star = engine::Instantiate(Catalog().GetPrefab("VFXStarToChestMenu"));
    ASSERT_NE(star, nullptr);
    // Fatal, because the particle system is looked for on the first child and not on the root.
    ASSERT_GT(star->transform()->childCount(), 0);
    EXPECT_NE(star->transform()->GetChild(0)->GetComponent<engine::ParticleSystem>(), nullptr);
}

TEST(MenuContent, EveryLevelOfTheMapHasAThumbnailAndEveryCurrencyItsTwoIcons) {
    GameHarness game;
    // Parses the level map built into the game; the optional is empty if it cannot be read, and
    // the assertion stops the test before it is used.
    const std::optional<LevelConfs> map = LevelConfs::TryParse(content::kBuiltInLevelMap);
    ASSERT_TRUE(map);
    // The sprite's name is made from the level's number: level 422 needs "thumb-level-422".
    for (const auto& entry : map->levelSeqCnf)
        EXPECT_NE(Catalog().Get<engine::Sprite>("thumb-level-" + std::to_string(entry.levelID)), nullptr) << entry.levelID;
    // The currencies are listed by hand, so a new one has to be added here for its icons to be
    // checked.
    for (CurrencyType currency : {CurrencyType::BoosterFrozenTime, CurrencyType::BoosterHint, CurrencyType::BoosterCompass,
                                  CurrencyType::Gold, CurrencyType::Star, CurrencyType::GifBoxFragment,
                                  CurrencyType::BoosterMagnet}) {
        const std::string name(ToString(currency));
        // A currency whose text is "Gold" needs both "IconGold" and "IconGoldBig".
        EXPECT_NE(Catalog().Get<engine::Sprite>("Icon" + name), nullptr) << name;
        EXPECT_NE(Catalog().Get<engine::Sprite>("Icon" + name + "Big"), nullptr) << name;
    }
}

TEST(MenuContent, TheShopBenefitsHaveARowForEveryProductOfTheStore) {
    GameHarness game;
    // Starts before Init, so that errors logged while the table is being set up are counted.
    engine::LogCapture log;
    auto* table = Catalog().Get<ShopBenefitsAsset>("ShopBenefits");
    ASSERT_NE(table, nullptr);
    table->Init();
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0u);
    EXPECT_EQ(table->iapBenefits.size(), 14u);
    for (ShopID bundle : {ShopID::starterpack, ShopID::chillpack, ShopID::legendarybundle}) {
        EXPECT_GT(table->GetBenefit(bundle, CurrencyType::Gold), 0);
        EXPECT_GT(table->GetBenefit(bundle, CurrencyType::BoosterHint), 0);
        EXPECT_FALSE(table->GetTextTitle(bundle).empty());
    }
    // Compares each gold pack with the next, so the gold must strictly rise. The bound leaves
    // goldpack6 out because the body reads pack + 1; this relies on the packs having consecutive
    // values in ShopID.
    for (int pack = static_cast<int>(ShopID::goldpack1); pack < static_cast<int>(ShopID::goldpack6); ++pack)
        EXPECT_LT(table->GetBenefit(static_cast<ShopID>(pack), CurrencyType::Gold),
                  table->GetBenefit(static_cast<ShopID>(pack + 1), CurrencyType::Gold));
}

TEST(MenuContent, TheMenusTextsAreTranslatedInEveryLanguage) {
    GameHarness game;
    for (const engine::Locale& locale : engine::LocalizationSettings::AvailableLocales().Locales()) {
        SCOPED_TRACE(locale.code);
        // The lookup below uses the selected language, so it has to be switched before the keys
        // are read.
        engine::LocalizationSettings::SetSelectedLocale(locale);
        for (const char* key : {"key_levelsoon", "key_takeittomorrow"}) {
            const std::string text = engine::LocalizationSettings::GetLocalizedString("LocalizeTable", key);
            // A key without an entry comes back as a text containing "No translation", not as a
            // failure, so the text itself is searched.
            EXPECT_EQ(text.find("No translation"), std::string::npos) << key;
        }
    }
}

// A returning player, as `roomsort shot` shows the menu: every part of the home screen is up.
TEST(MenuContent, TheHomeScreenShowsTheListAndEveryWidgetForAReturningPlayer) {
    GameHarness game;
    game.LoadFirstScene();
    game.world.Step();
    // Comes before the waits, so that the start-up and the menu run with the prepared player.
    content::PrepareShot(content::kMenuScene);
    ASSERT_TRUE(game.StepUntil(content::StartUpDone));
    ASSERT_TRUE(game.StepUntil([] { return content::SceneSettled(content::kMenuScene); }, 20));
    // Taken after the menu scene has settled, as the canvas belongs to that scene.
    const MenuCanvas& menu = *MenuCanvas::ins;
    int shown = 0;
    // Counts the cells that are switched on, not the length of the list, so hidden cells do not
    // add to the total.
    for (const auto& cell : menu.scrollLevel->levelButtons) shown += cell->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, LevelManager::MAX_LVL);
    // Asks for the parents to be active too, unlike the activeSelf checks further down, which read
    // the object's own switch.
    EXPECT_TRUE(menu.uiGold.gobUIGold->activeInHierarchy());
    // The label has to show the plain digits of the stored amount, with no separators or
    // shortening.
    EXPECT_EQ(menu.uiGold.txtGold->text, std::to_string(GameData::GetCurrencyCount(CurrencyType::Gold)));
    EXPECT_TRUE(menu.uiStar.gobUIStar->activeInHierarchy());
    EXPECT_TRUE(menu.uiChestStar.ChestParent->activeSelf());
    EXPECT_TRUE(menu.uiButtonShop.gobIconShopParent->activeSelf());
    EXPECT_TRUE(menu.uiButtonRemoveAds.gobRemoveAds->activeSelf());
    EXPECT_TRUE(menu.gobSetting->activeSelf());
}

}  // namespace
}  // namespace game
