/*
 * Opens menu popups through DialogCanvas in a simulated world, presses their buttons and checks
 * what is left behind: popup state, stored preferences, game data and the calls recorded by fake
 * platform services. Requests take effect over later frames, so a test asks for a popup, steps
 * until it is on top, acts on it, and settles again before it looks at isDialogClear. Fakes and
 * static flags are set before the popup is shown. Tests that run through several cases build a new
 * world in each pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameData.h"
#include "core/statics/Static.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/render/PlaceholderSprites.h"
#include "engine/storage/Prefs.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeBilling.h"
#include "platform/testing/FakeIntents.h"
#include "platform/testing/FakeStore.h"
#include "services/ads/AdsManager.h"
#include "services/purchases/IAPManager.h"
#include "tests/ui/PopupWorld.h"
#include "ui/popups/DialogCanvas.h"

namespace game {
namespace {

using testing::PopupWorld;
using testing::Press;

// Settles what was requested, runs one more frame and returns the top popup as a T. The show call
// has to come first, since most callers use the result without a null check.
template <typename T>
T* Open(PopupWorld& w) {
    w.SettlePopups();
    w.world.Step();
    return w.Top<T>();
}

// ---- Rate ----

// Four or five stars store "RateDone" and ask the store for its review, which closes the popup
// also when it fails; three or fewer (or none) thank the player and store nothing.
TEST(RatePopup, GoodRatingsOpenTheStoreReviewAndTheOthersThankThePlayer) {
    struct Case {
        int32_t stars;
        platform::ReviewErrorCode flow;
        bool reviewed;
    };
    for (const Case c : {Case{5, platform::ReviewErrorCode::NoError, true}, Case{4, platform::ReviewErrorCode::NoError, true},
                         Case{4, platform::ReviewErrorCode::ErrorUnknown, false}, Case{3, {}, false}, Case{0, {}, false}}) {
        // Stars take the tens and the error code is added, so a failure names its case.
        SCOPED_TRACE(c.stars * 10 + static_cast<int>(c.flow));
        PopupWorld w;
        auto& review = platform::Services::Install<platform::testing::FakeStoreReview>();
        // The answers are queued before the popup opens. The id 7 comes back in review.launched
        // only if the popup passes the result of the first request on to the launch.
        review.flows.Answer({.error = c.flow, .id = 7});
        review.launches.Answer(platform::ReviewErrorCode::NoError);
        DialogCanvas::Instance->ShowPopupRate().Forget();
        UIPopupRate& ui = Open<PopupRate>(w)->uiPopupRate;
        EXPECT_FALSE(ui.btnRate->interactable());
        const engine::Ref<engine::Button> stars[] = {ui.btnStar1, ui.btnStar2, ui.btnStar3, ui.btnStar4, ui.btnStar5};
        // Stars count from one and the array from zero: four stars press stars[3], after which
        // images 0 to 3 are active and image 4 is not.
        if (c.stars > 0) Press(stars[c.stars - 1]);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(ui.imgStar[i]->gameObject()->activeSelf(), i < c.stars) << i;
        // Invoking onClick directly reaches the handler even with no star chosen. The second call
        // plays a double tap, which must not launch a second review.
        ui.btnRate->onClick.Invoke();
        ui.btnRate->onClick.Invoke();
        // Checked before time moves on, because the popup is expected to be gone a second later.
        if (c.stars <= 3) {
            EXPECT_TRUE(ui.gobThanks->activeSelf());
            EXPECT_FALSE(ui.gobDesc->activeSelf());
        }
        w.world.StepSeconds(1);
        w.SettlePopups();
        EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
        // With four stars and a failed request the key is stored although nothing was launched, so
        // the key records the rating and not the review.
        EXPECT_EQ(engine::Prefs::HasKey(Static::keyRate), c.stars >= 4);
        EXPECT_EQ(review.launched, c.reviewed ? std::vector<uint64_t>{7} : std::vector<uint64_t>{});
    }
}

// ---- Settings and languages ----

TEST(SettingsPopup, TheRestoreButtonIsHiddenAndTheSwitchesFlipTwiceBack) {
    PopupWorld w;
    DialogCanvas::Instance->ShowPopupSetting();
    ButtonPopupSetting& ui = Open<PopupSetting>(w)->buttonPopupSetting;
    EXPECT_FALSE(ui.rectBtnRestorePurchse->gameObject()->activeSelf());
    Press(ui.rectBtnVibrate);
    // The default of -1 tells a key that was never written from a stored 0. Vibration starts
    // switched on, so the first press stores 0 and the second 1.
    EXPECT_EQ(engine::Prefs::GetInt("key-vibrate", -1), 0);
    EXPECT_FALSE(platform::Services::haptics().hapticsEnabled());
    Press(ui.rectBtnVibrate);
    EXPECT_EQ(engine::Prefs::GetInt("key-vibrate", -1), 1);
    EXPECT_TRUE(platform::Services::haptics().hapticsEnabled());
}

TEST(SettingsPopup, ChoosingALanguageSwitchesTheTextsMarksItAndStoresItsPlace) {
    // One index serves as button, locale position and stored value; 13 is the last of the 14
    // entries.
    for (const int32_t index : {2, 3, 13}) {
        SCOPED_TRACE(index);
        PopupWorld w;
        DialogCanvas::Instance->ShowPopupSetting();
        PopupSetting* popup = Open<PopupSetting>(w);
        Press(popup->btnLanguage);
        LocalizePanel& panel = popup->localizePanel;
        ASSERT_TRUE(panel.gobPanelLanguage->activeSelf());
        const auto& locales = engine::LocalizationSettings::AvailableLocales().Locales();
        // Stops the test before locales[index] could read past a shorter list.
        ASSERT_EQ(locales.size(), 14u);
        Press(panel.btnLanguages[index]);
        EXPECT_EQ(engine::LocalizationSettings::SelectedLocale().code, locales[index].code);
        EXPECT_EQ(engine::Prefs::GetInt("keySetLanguage", -1), index);
        // colorStatus[1] marks the chosen language and colorStatus[0] every other one, so the
        // earlier mark has to be cleared too.
        for (int i = 0; i < LocalizePanel::kLanguages; ++i)
            EXPECT_EQ(panel.imgStatus[i]->color, panel.colorStatus[i == index ? 1 : 0]) << i;
        // The panel hides itself after a choice, within 0.6 seconds and without a further press.
        w.world.StepSeconds(0.6);
        EXPECT_FALSE(panel.gobPanelLanguage->activeSelf());
        // Shown again, the panel marks the chosen language.
        Press(popup->btnLanguage);
        EXPECT_EQ(panel.imgStatus[index]->color, panel.colorStatus[1]);
    }
    // The preference holds a position and not a code, so reordering the locales would give numbers
    // already saved another meaning.
    EXPECT_EQ(engine::LocalizationSettings::AvailableLocales().Locales()[2].code, "en-GB");
}

// ---- Remove ads ----

class RemoveAdsWorld : public PopupWorld {
public:
    // The order matters: the fake is installed before the manager exists, the step lets the
    // manager hand over its product definitions, and only then can the fake answer with products
    // built from them. Each one gets the price $2.99 that the popup later shows.
    RemoveAdsWorld() {
        billing = &platform::Services::Install<platform::testing::FakeBilling>();
        {
            engine::BuildScope build;
            purchases = engine::GameObject::Create("Purchases")->AddComponent<IAPManager>();
        }
        world.Step();
        std::vector<platform::Product> products;
        for (const auto& definition : billing->definitions)
            products.push_back({.id = definition.id, .type = definition.type, .availableToPurchase = true,
                                .localizedPriceString = "$2.99", .localizedPrice = 2.99, .isoCurrencyCode = "USD"});
        billing->AnswerInitialized(products);
    }
    // Plays the store's answer to a purchase: a copy of the known product gets a receipt and a
    // transaction id and goes back through the fake. The product must already be listed, as the
    // lookup result is dereferenced unchecked.
    void Deliver(const char* transaction) {
        platform::Product product = *billing->FindProduct("removeads");
        product.hasReceipt = true;
        product.transactionId = transaction;
        billing->Deliver(product);
    }

    platform::testing::FakeBilling* billing = nullptr;
    engine::Ref<IAPManager> purchases;
};

TEST(RemoveAdsPopup, APurchaseRemovesAdsPaysOnceAndClosesRunningTheActionOnce) {
    RemoveAdsWorld w;
    int calls = 0;
    DialogCanvas::Instance->ShowPopupRemoveAds([&calls] { ++calls; });
    PopupRemoveAds* popup = Open<PopupRemoveAds>(w);
    ASSERT_NE(popup, nullptr);
    w.world.Step();
    EXPECT_EQ(popup->txtCost->text, "$2.99");
    // Taken before the purchase, so the reward of 800 is measured as a difference whatever gold
    // the player starts with.
    const int32_t gold = GameData::GetCurrencyCount(CurrencyType::Gold);
    Press(popup->btnBuy);
    // The press only places the order with the fake; the test itself decides when the purchase
    // arrives.
    EXPECT_EQ(w.billing->purchases, std::vector<std::string>{"removeads"});
    w.Deliver("t1");
    EXPECT_TRUE(GameData::isRemoveAds());
    // With both buttons hidden, the player can neither buy again nor close by hand in the moment
    // before the popup closes itself.
    EXPECT_FALSE(popup->btnBuy->gameObject()->activeSelf());
    EXPECT_FALSE(popup->btnClose->gameObject()->activeSelf());
    w.world.StepSeconds(0.5);
    w.SettlePopups();
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), gold + 800);
    EXPECT_EQ(calls, 1);
}

TEST(RemoveAdsPopup, WithoutAPurchaseTheCloseAndTheBackKeyRunTheActionOnce) {
    PopupWorld w;
    int calls = 0;
    DialogCanvas::Instance->ShowPopupRemoveAds([&calls] { ++calls; });
    Press(Open<PopupRemoveAds>(w)->btnClose);
    w.SettlePopups();
    EXPECT_EQ(calls, 1);
    // The counter is not reset: closing by button brought it to 1, so the back key must bring it
    // to exactly 2.
    DialogCanvas::Instance->ShowPopupRemoveAds([&calls] { ++calls; });
    Open<PopupRemoveAds>(w);
    w.world.PressBack();
    w.SettlePopups();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(GameData::isRemoveAds());
}

// ---- No network ----

// Offline as it opens and online a tenth of a second later: the popup closes by itself and runs
// its action; already online, or still offline, it waits for its button.
TEST(NoNetworkPopup, LooksTwiceAtTheConnectionAndOnlyThen) {
    struct Case {
        bool atOpen;
        bool later;
        bool closesItself;
    };
    for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        // Offline then online reads as 1, online throughout as 11, offline throughout as 0.
        SCOPED_TRACE(c.atOpen * 10 + c.later);
        PopupWorld w;
        Static::isNetWorkConnected = c.atOpen;
        int calls = 0;
        DialogCanvas::Instance->ShowPopupNoNetwork();
        // The action travels as the first argument of the show, as the host's opener passes it.
        w.world.Step();
        // A single frame is used here in place of Open, so that the action and the later
        // connection state are in place before the popup looks again.
        PopupNetwork* popup = w.Top<PopupNetwork>();
        ASSERT_NE(popup, nullptr);
        popup->act = [&calls] { ++calls; };
        Static::isNetWorkConnected = c.later;
        // A full second is well past the second look, so a popup still open now is waiting for its
        // button.
        w.world.StepSeconds(1);
        w.SettlePopups();
        EXPECT_EQ(DialogCanvas::Instance->isDialogClear(), c.closesItself);
        EXPECT_EQ(calls, c.closesItself ? 1 : 0);
    }
}

TEST(NoNetworkPopup, ItsButtonOpensTheWifiSettingsWhenOfflineAndCloses) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online);
        PopupWorld w;
        auto& intents = platform::Services::Install<platform::testing::FakeIntents>();
        // The settings screen is made to fail, which shows that the popup closes even then. The
        // error this logs is expected and therefore put on the allowed list.
        intents.wifiSettingsResult = {.started = false, .error = "no activity"};
        w.allowedErrors.push_back("PopupNetwork: the Wi-Fi settings did not open");
        Static::isNetWorkConnected = online;
        DialogCanvas::Instance->ShowPopupNoNetwork();
        Press(Open<PopupNetwork>(w)->btnOK);
        w.SettlePopups();
        EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
        EXPECT_EQ(intents.requests.size(), online ? 0u : 1u);
    }
}

// ---- Hint ----

TEST(HintPopup, ShowsTheLevelsHintPictureOverThePausedLevelAndResumesItOnce) {
    PopupWorld w({.prefs = {{"UnlockMoveTarget", 1}, {"UnlockFreezeTime", 1}, {"UnlockCompass", 1}}});
    // Level 3 looks up its picture under 103, that is 100 plus the level number. The name is
    // registered before the popup asks for it.
    engine::AssetCatalog::Current().Register("hint-level-103",
                                             [] { return engine::PlaceholderSprites::Rectangle("hint-level-103", {}); });
    w.StartLevel(3);
    w.Play();
    DialogCanvas::Instance->ShowPopupHint(3);
    // Gives the picture time to load and the panel time to reach its resting place at y = 0.
    w.world.StepSeconds(1);
    PopupHint* popup = w.Top<PopupHint>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(w.state(), GameState::Pause);
    ASSERT_TRUE(popup->imgHint->sprite);
    EXPECT_EQ(popup->imgHint->sprite->name(), "hint-level-103");
    EXPECT_FLOAT_EQ(popup->rectHint->anchoredPosition().y, 0);
    // Leaving by the back key must also lift the pause, or the level would stay frozen with no
    // popup on screen.
    w.world.PressBack();
    w.SettlePopups();
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    EXPECT_EQ(w.state(), GameState::Playing);
}

}  // namespace
}  // namespace game
