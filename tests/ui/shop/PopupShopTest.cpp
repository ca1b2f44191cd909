/*
 * Runs the shop popup against the real purchase manager, with a fake store and a fake web clock
 * whose answers each test releases by hand. ShopWorld registers the benefits table and the prefab,
 * then a test brings the store up, opens the shop, steps time and taps buttons by invoking their
 * click events. Results are read from the cards, the player's currency and the prefs. Since
 * purchase and clock answers come only when a test sends them, it can close the shop between a
 * request and its answer.
 */
#include "ui/shop/PopupShop.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data/GameData.h"
#include "core/statics/Static.h"
#include "engine/storage/Prefs.h"
#include "foundation/host/HEvent.h"
#include "foundation/net/HttpDate.h"
#include "foundation/text/HExtension.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeBilling.h"
#include "platform/testing/FakeNet.h"
#include "services/ads/AdsManager.h"
#include "services/purchases/IAPManager.h"
#include "tests/ui/MenuWorld.h"
#include "ui/popups/ToastManager.h"
#include "ui/shop/FreeGoldClock.h"
#include "ui/shop/PackRemoveAdsUI.h"
#include "ui/shop/ShopBenefitsAsset.h"

namespace game {
namespace {

using testing::LevelOptions;
using testing::MenuWorld;
using testing::menu_detail::Node;

constexpr const char* kWebDate = "Tue, 03 Jun 2025 10:15:30 GMT";

// Returns the object it was given, so it can wrap the call that makes it. What starts inactive
// here and is later found active was turned on by the shop.
engine::GameObject* Hidden(engine::GameObject* go) {
    go->SetActive(false);
    return go;
}

template <typename T>
T* Card(engine::GameObject* parent, const char* name, ShopID id) {
    // The card starts inactive and fully transparent, as the shop is expected to bring it in
    // itself.
    engine::GameObject* root = Hidden(Node(name, parent));
    root->AddComponent<engine::CanvasGroup>()->alpha = 0;
    auto* card = root->AddComponent<T>();
    card->shopID = id;
    card->btnBuy = Node("Buy", root)->AddComponent<engine::Button>();
    card->txtCost = Node("Cost", root)->AddComponent<engine::Text>();
    return card;
}

// A shop of the removal of ads, two bundles, the free gold and a gold pack, over the purchase
// manager and a scripted store.
class ShopWorld : public MenuWorld {
public:
    explicit ShopWorld(LevelOptions options = {}) : MenuWorld(std::move(options)) {
        // Both fakes are installed before the purchase manager is added further down, so it can
        // only meet these and no real service.
        billing = &platform::Services::Install<platform::testing::FakeBilling>();
        http = &platform::Services::Install<platform::testing::FakeHttp>();
        engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
        catalog.Register("ShopBenefits", [] {
            auto asset = std::make_unique<ShopBenefitsAsset>("ShopBenefits");
            for (ShopID id : {ShopID::removeads, ShopID::chillpack, ShopID::creativebundle, ShopID::quillobundle,
                              ShopID::exprorerbundle, ShopID::legendarybundle, ShopID::starterpack, ShopID::superiorbundle,
                              ShopID::goldpack1, ShopID::goldpack2, ShopID::goldpack3, ShopID::goldpack4, ShopID::goldpack5,
                              ShopID::goldpack6})
                asset->iapBenefits.push_back({.shopID = id, .name = std::string(ToString(id))});
            // The indexes follow the order of the list above: 6 is starterpack and 8 is goldpack1.
            // Reordering that list would hand these grants to other products. The other rows carry
            // no currency.
            asset->iapBenefits[6].currencyBenefits = {{CurrencyType::Gold, 500}, {CurrencyType::BoosterHint, 1}};
            asset->iapBenefits[8].currencyBenefits = {{CurrencyType::Gold, 600}};
            return asset;
        });
        catalog.RegisterPrefab("PopupShop", [] {
            engine::GameObject* root = Node("PopupShop");
            auto* shop = root->AddComponent<PopupShop>();
            shop->gobTitle = Node("Title", root);
            static_cast<engine::RectTransform*>(shop->gobTitle->transform())->SetAnchoredPosition({0, 500});
            shop->btnClose = Hidden(Node("Close", root))->AddComponent<engine::Button>();
            // Tests address the cards by position: packUIs holds RemoveAds at 0, Starter at 1 and
            // Chill at 2, while packGolds holds the free card, with ShopID::None, at 0 and
            // goldpack1 at 1.
            shop->packUIs.emplace_back(Card<PackRemoveAdsUI>(root, "RemoveAds", ShopID::removeads));
            shop->packUIs.emplace_back(Card<PackUI>(root, "Starter", ShopID::starterpack));
            shop->packUIs.emplace_back(Card<PackUI>(root, "Chill", ShopID::chillpack));
            for (auto [name, id] : {std::pair{"Free", ShopID::None}, std::pair{"Pack1", ShopID::goldpack1}}) {
                auto* gold = Card<PackGold>(root, name, id);
                gold->txtTitle = Node("Title", gold->gameObject())->AddComponent<engine::Text>();
                shop->packGolds.emplace_back(gold);
            }
            return root;
        });
        engine::BuildScope build;
        engine::GameObject* services = Node("Services");
        // The managers live on their own object rather than under the popup, so they outlast a
        // closed shop and can still take the store's answers.
        purchases = services->AddComponent<IAPManager>();
        toasts = services->AddComponent<ToastManager>();
        toasts->toastParent = Node("Toasts", services)->transform();
        catalog.RegisterPrefab("Pref_Toast", [] {
            engine::GameObject* toast = Node("Toast");
            Node("Text", toast)->AddComponent<engine::Text>();
            return toast;
        });
    }
    /// The store comes up listing every registered product at $1.99.
    void StoreUp() {
        // The step comes first because the product list is built from the definitions registered
        // with the store by then; with none registered, the store would come up empty.
        world.Step();
        std::vector<platform::Product> products;
        for (const auto& definition : billing->definitions)
            products.push_back({.id = definition.id, .type = definition.type, .availableToPurchase = true,
                                .localizedPriceString = "$1.99", .localizedPrice = 1.99, .isoCurrencyCode = "USD"});
        billing->AnswerInitialized(products);
    }
    // Plays the store's answer to a purchase: a copy of the listed product, now with a receipt and
    // the given transaction id. The product must already be listed, so StoreUp has to come first.
    void Deliver(ShopID sku, const char* transaction) {
        platform::Product product = *billing->FindProduct(ToString(sku));
        product.hasReceipt = true;
        product.transactionId = transaction;
        billing->Deliver(product);
    }
    // Starts the popup without waiting on its task, lets the world settle and takes the dialog on
    // top of the stack. The result is null when nothing opened or the top dialog is another one.
    // The cards are not in yet, so tests step time before they look at them.
    PopupShop* Open() {
        host().ShowPopupShop().Forget();
        Settle();
        const auto& stack = host().stackDialogs;
        return stack.empty() ? nullptr : dynamic_cast<PopupShop*>(stack.back().get());
    }
    /// The web clock answers its next request with kWebDate.
    void WebClockAnswers() {
        platform::HttpResponse answer;
        answer.status = 200;
        answer.headers.push_back({"Date", kWebDate});
        http->answers.Answer(answer);
    }

    platform::testing::FakeBilling* billing = nullptr;
    platform::testing::FakeHttp* http = nullptr;
    engine::Ref<IAPManager> purchases;
    engine::Ref<ToastManager> toasts;
};

int32_t Gold() { return GameData::GetCurrencyCount(CurrencyType::Gold); }

TEST(Shop, TheCardsComeOneByOneOnRealTimeAndTheCloseButtonWaitsForTheLast) {
    ShopWorld w;
    w.StoreUp();
    // Game time stands still from here, so whatever appears before the scale returns to 1 must be
    // running on real time.
    engine::Time::SetTimeScale(0);
    PopupShop* shop = w.Open();
    ASSERT_NE(shop, nullptr);
    auto shown = [shop] {
        int count = 0;
        for (const auto& card : shop->packUIs) count += card->gameObject()->activeSelf() ? 1 : 0;
        return count;
    };
    // The steps add up: no card at 0.45 s, one at 0.55, two at 0.63, three at 0.73, and both gold
    // cards by 0.83.
    w.world.StepSeconds(0.45);
    EXPECT_EQ(shown(), 0);
    // A tap while the button is still hidden. It must not close the shop, which is checked once
    // the cards are in.
    shop->btnClose->onClick.Invoke();
    w.world.StepSeconds(0.1);
    EXPECT_EQ(shown(), 1);
    w.world.StepSeconds(0.08);
    EXPECT_EQ(shown(), 2);
    EXPECT_FALSE(shop->packGolds[0]->gameObject()->activeSelf());
    w.world.StepSeconds(0.1);
    EXPECT_EQ(shown(), 3);
    w.world.StepSeconds(0.1);
    EXPECT_TRUE(shop->packGolds[0]->gameObject()->activeSelf());
    EXPECT_TRUE(shop->packGolds[1]->gameObject()->activeSelf());
    EXPECT_FALSE(w.host().isDialogClear()) << "the early tap did nothing";
    EXPECT_EQ(shop->packUIs[1]->txtCost->text, "$1.99");
    // The title is the gold granted by the goldpack1 row of the table.
    EXPECT_EQ(shop->packGolds[1]->txtTitle->text, "600");
    // The title drops in on the game clock; the close button shows once it is there.
    EXPECT_FALSE(shop->btnClose->gameObject()->activeSelf());
    // With the scale back at 1 the title can move, and the button appears within 0.55 s. Only now
    // does the same tap close the shop.
    engine::Time::SetTimeScale(1);
    w.world.StepSeconds(0.55);
    EXPECT_TRUE(shop->btnClose->gameObject()->activeSelf());
    shop->btnClose->onClick.Invoke();
    w.Settle();
    EXPECT_TRUE(w.host().isDialogClear());
}

TEST(Shop, ACardBuysThroughThePurchaseManagerWhichGrantsOnceAlsoAfterTheShopHasGone) {
    ShopWorld w;
    w.StoreUp();
    PopupShop* shop = w.Open();
    ASSERT_NE(shop, nullptr);
    // Long enough for the cards and the close button to have come in.
    w.world.StepSeconds(1.5);
    // Taken before the purchase, so the checks measure what was gained and do not depend on the
    // player's starting gold.
    const int32_t gold = Gold();
    engine::Button& buy = *shop->packUIs[1]->btnBuy;
    buy.onClick.Invoke();
    buy.onClick.Invoke();  // while the store handles the first
    // A single entry shows that the second tap sent no request of its own.
    EXPECT_EQ(w.billing->purchases, std::vector<std::string>{"starterpack"});
    // The shop goes away between the request and the store's answer, so the grant below cannot
    // depend on the card that asked for it.
    w.host().CloseAllPopup();
    w.world.StepSeconds(1);
    w.Deliver(ShopID::starterpack, "t1");
    // The starterpack row grants 500 gold and one BoosterHint.
    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterHint), 1);
    // Time runs on after the grant, so that work left over from the closed shop would still happen
    // inside the test.
    w.world.StepSeconds(1);
}

TEST(Shop, TheRemoveAdsCardShrinksAwayOnceBoughtAndIsNotShownWithoutAds) {
    ShopWorld w;
    w.StoreUp();
    PopupShop* shop = w.Open();
    ASSERT_NE(shop, nullptr);
    w.world.StepSeconds(1.5);
    PackUI& card = *shop->packUIs[0];
    ASSERT_TRUE(card.gameObject()->activeSelf());
    const int32_t gold = Gold();
    card.btnBuy->onClick.Invoke();
    EXPECT_EQ(w.billing->purchases, std::vector<std::string>{"removeads"});
    w.Deliver(ShopID::removeads, "t9");
    EXPECT_TRUE(AdsManager::isRemoveAds());
    // The removeads row lists no currency, so the whole gain is the manager's own goldRemoveAds.
    EXPECT_EQ(Gold(), gold + IAPManager::goldRemoveAds);
    EXPECT_FALSE(card.btnBuy->gameObject()->activeSelf());
    // After 0.3 s the card is caught midway, already lower but still active; by 0.8 s it has been
    // switched off.
    w.world.StepSeconds(0.3);
    EXPECT_LT(card.transform()->localScale().y, 1.0f);
    EXPECT_TRUE(card.gameObject()->activeSelf());
    w.world.StepSeconds(0.5);
    EXPECT_FALSE(card.gameObject()->activeSelf());

    w.host().CloseAllPopup();
    w.Settle();
    // The removal of ads outlives the popup, so a newly opened shop leaves this card hidden while
    // its neighbour still comes in.
    PopupShop* again = w.Open();
    w.world.StepSeconds(1.5);
    EXPECT_FALSE(again->packUIs[0]->gameObject()->activeSelf());
    EXPECT_TRUE(again->packUIs[1]->gameObject()->activeSelf());
}

// A test build grants a rewarded video at once.
TEST(ShopFreeGold, ItIsFreeOnTheFirstRunAndPaysEightyGoldOncePerLocalDay) {
    ShopWorld w({.cheatMode = CheatMode::CheatTester});
    w.StoreUp();
    PopupShop* shop = w.Open();
    ASSERT_NE(shop, nullptr);
    // Answers the request made on opening. No claim is stored yet, so the card is free.
    w.WebClockAnswers();
    w.world.StepSeconds(1.5);
    PackGold& free = *shop->packGolds[0];
    EXPECT_EQ(free.txtTitle->text, "80");
    EXPECT_EQ(free.txtCost->text, "Free");
    EXPECT_EQ(free.txtCost->fontSize, PackGold::kFreeFontSize);
    const int32_t gold = Gold();
    free.btnBuy->onClick.Invoke();
    EXPECT_EQ(Gold(), gold + 80);
    // A full day is set the moment the gold is paid, before the web clock has answered, so the
    // card is never free in between. The answers below replace it with the real time left.
    EXPECT_EQ(free.secondTotal, 86400) << "at once";
    w.WebClockAnswers();  // the claim's time
    w.WebClockAnswers();  // the due time again
    w.world.StepSeconds(0.2);
    // The header is in GMT but the claim is kept in local time, so the expected value is converted
    // rather than written out. Two hours east of GMT it is 12:15:30, which leaves 42270 seconds to
    // midnight.
    const DateTime web = ParseHttpDate(kWebDate)->ToLocalTime();
    EXPECT_EQ(engine::Prefs::GetString(Static::keySavePackGold), HExtension::DateToString(web));
    EXPECT_EQ(free.secondTotal, free_gold::SecondsUntilNextDay(web, web));
    EXPECT_EQ(free.txtCost->fontSize, PackGold::kCountdownFontSize);
    const int32_t due = free.secondTotal;
    w.world.StepSeconds(3);
    // The countdown loses one for each second that passes.
    EXPECT_EQ(free.secondTotal, due - 3);
    EXPECT_FALSE(free.txtCost->text.empty());

    // While it counts down, a tap tells the player to come back tomorrow and shows no video.
    free.btnBuy->onClick.Invoke();
    EXPECT_EQ(Gold(), gold + 80);
    w.world.Step();
    bool toast = false;
    // The toast is recognised by its words, wherever in the world it hangs.
    for (engine::Text* text : engine::GameObject::FindObjectsOfType<engine::Text>(true))
        toast = toast || text->text == "Come back tomorrow for another free reward!";
    EXPECT_TRUE(toast);
}

// The shop has closed when the answers come: its cards are gone, the goods are the player's.
TEST(Shop, AnswersAndTicksThatComeAfterTheShopClosedTouchNothingOfIt) {
    ShopWorld w;
    w.StoreUp();
    free_gold::StoreClaim(DateTime::Now());  // the free card counts down
    PopupShop* shop = w.Open();
    ASSERT_NE(shop, nullptr);
    // The web clock gets no answer in this test, so the wait must outlast its time-out before a
    // countdown can be expected.
    w.world.StepSeconds(2.5);
    ASSERT_GT(shop->packGolds[0]->secondTotal, 0);
    // Counts the listeners of the one-second tick while the free card's countdown is among them;
    // closing the shop must remove exactly that one.
    const size_t ticks = HEvent::actionPerSecond.Count();
    // The purchase is asked for now and answered only after the shop has been destroyed.
    shop->packUIs[0]->btnBuy->onClick.Invoke();
    const int32_t gold = Gold();
    w.host().CloseAllPopup();
    w.world.StepSeconds(1);
    // Must hold before the delivery, or the answer would still find its card.
    ASSERT_EQ(engine::GameObject::Find("PopupShop"), nullptr);
    EXPECT_EQ(HEvent::actionPerSecond.Count(), ticks - 1) << "the countdown went with its card";
    w.Deliver(ShopID::removeads, "t2");
    EXPECT_TRUE(AdsManager::isRemoveAds());
    EXPECT_EQ(Gold(), gold + IAPManager::goldRemoveAds);
    // Two more seconds let further ticks pass with the card gone.
    w.world.StepSeconds(2);
}

TEST(ShopFreeGold, OfflineTheDeviceClockSaysWhenItIsDue) {
    struct Case {
        const char* what;
        bool claimedToday;
        bool free;
    };
    for (const Case c : {Case{"claimed yesterday", false, true}, Case{"claimed today", true, false}}) {
        SCOPED_TRACE(c.what);
        // A world for each case. The store is not brought up, since the free card's text is read
        // without it.
        ShopWorld w;
        const DateTime now = DateTime::Now();
        // 86400000 ms is 24 hours. At noon this puts the claim at noon the day before, whose
        // midnight passed 12 hours ago, so the card is free.
        const DateTime claim = c.claimedToday ? now : DateTime::FromUnixMilliseconds(now.UnixMilliseconds() - 86400000LL, DateTimeKind::Local);
        free_gold::StoreClaim(claim);
        PopupShop* shop = w.Open();
        ASSERT_NE(shop, nullptr);
        w.world.StepSeconds(2.5);  // no web clock: it gives up after a second
        const PackGold& free = *shop->packGolds[0];
        EXPECT_EQ(free.txtCost->text == "Free", c.free);
        // The device clock moves on between the shop's reading and this one, hence the allowance
        // of 3 seconds.
        if (!c.free) EXPECT_NEAR(free.secondTotal, free_gold::SecondsUntilNextDay(claim, DateTime::Now()), 3);
    }
}

}  // namespace
}  // namespace game
