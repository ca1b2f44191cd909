/*
 * Drives the purchase manager against a fake store, from registering products to granting what was
 * paid for. A request goes to the store and is announced; the grant comes later, when the store
 * delivers a product, and is decided by that product rather than by the request. The tests read
 * the effects from player data, toasts, ad views and recorded events. The fixture starts with the
 * store up and ads visible, while tests that need another starting state build their own world.
 */
#include "services/purchases/IAPManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/host/HEvent.h"
#include "platform/settings/Settings.h"
#include "tests/services/ServicesWorld.h"

namespace game {
namespace {

using platform::ProductType;
using platform::PurchaseProcessingResult;
using testing::ServicesOptions;
using testing::ServicesWorld;

int32_t Gold() { return GameData::GetCurrencyCount(CurrencyType::Gold); }

class IAPManagerTest : public ::testing::Test {
protected:
    explicit IAPManagerTest(ServicesOptions options = {}) : game(std::move(options)) {
        // The SDK and the store are up before a test's first line, and the banner is shown last so
        // that tests on the removal of ads have something visible to lose. The listener's any_cast
        // throws if the event's first argument is not a ShopID.
        game.SdkUp();
        game.StoreUp();
        HEvent::AddListener(ToString(KeyAction::Evt_BuyIAP), [this](const std::vector<std::any>& args) {
            announced.push_back(std::any_cast<ShopID>(args.at(0)));
        });
        AdsManager::ShowBanner(BannerPos::Pause);
    }

    bool BannerShown() const { return game.sdk->views.at(platform::Settings::Current().adMediation.bannerUnitId).visible; }
    bool MrecShown() const { return game.sdk->views.at(platform::Settings::Current().adMediation.mrecUnitId).visible; }
    // Deliveries that leave out the transaction share "t1". A transaction that was granted once is
    // not granted again, so a test that wants two grants of a gold pack must pass two different
    // ids.
    PurchaseProcessingResult Deliver(ShopID sku, const std::string& transaction = "t1") {
        return game.billing->Deliver(game.StoreProduct(sku, transaction));
    }
    /// A purchase request whose callback counts its successes in `calls`.
    void Buy(ShopID sku, int& calls) {
        // The callback holds calls by reference, so the counter must outlive the delivery. Its
        // expectations also fail a test in which it runs for a purchase that did not succeed.
        game.purchases->PurchaseProduct(sku, [&calls](PurchaseCallBack result) {
            EXPECT_TRUE(result.success);
            EXPECT_FALSE(result.cancel);
            ++calls;
        });
    }

    ServicesWorld game;
    std::vector<ShopID> announced;
};

TEST(IAPManagerRegistration, TheProductsAreRegisteredInTheStoresOrder) {
    for (const CheatMode mode : {CheatMode::Final, CheatMode::CheatTester}) {
        ServicesOptions options;
        options.cheatMode = mode;
        ServicesWorld game(options);
        std::vector<std::string> ids;
        for (const auto& definition : game.billing->definitions) ids.push_back(definition.id);
        EXPECT_EQ(ids, (std::vector<std::string>{"chillpack", "creativebundle", "quillobundle", "exprorerbundle", "goldpack1",
                                                 "goldpack2", "goldpack3", "goldpack4", "goldpack5", "goldpack6",
                                                 "legendarybundle", "starterpack", "superiorbundle", "removeads"}));
        // Written as i + 1 < size() because size() - 1 would wrap around to a huge number if
        // nothing were registered. The last entry, removeads, is left out because its type depends
        // on the mode.
        for (size_t i = 0; i + 1 < game.billing->definitions.size(); ++i)
            EXPECT_EQ(game.billing->definitions[i].type, ProductType::Consumable) << ids[i];
        // A test build may buy the removal of ads again.
        EXPECT_EQ(game.billing->definitions.back().type,
                  mode == CheatMode::Final ? ProductType::NonConsumable : ProductType::Consumable);
        ASSERT_NE(game.benefits, nullptr);
        EXPECT_EQ(game.benefits->initCount, 1);
    }
}

TEST_F(IAPManagerTest, APurchaseIsGrantedByItsProductWhenTheStoreDeliversIt) {
    int calls = 0;
    Buy(ShopID::starterpack, calls);
    EXPECT_EQ(game.billing->purchases, std::vector<std::string>{"starterpack"});
    EXPECT_EQ(announced, std::vector<ShopID>{ShopID::starterpack});  // at the start, before any answer
    EXPECT_EQ(Gold(), 0);

    EXPECT_EQ(Deliver(ShopID::starterpack), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterHint), 2);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterCompass), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(announced, (std::vector<ShopID>{ShopID::starterpack, ShopID::starterpack}));
    EXPECT_EQ(game.toasts->shown, std::vector<std::string>{"Purchase successful!"});
    EXPECT_EQ(testing::EventNames(*game.attribution).back(), "af_purchase");
    game.world.Step();
    const std::vector<std::string> sent = testing::EventNames(*game.analytics);
    for (const char* event : {"iap_firstpurchased", "iapPurchased_confirmed", "currency_earn"})
        EXPECT_NE(std::find(sent.begin(), sent.end(), event), sent.end()) << event;
    EXPECT_EQ(testing::Flatten(game.analytics->events.back().parameters)[2].second, "iap_starterpack");
}

class FailedPurchases : public IAPManagerTest, public ::testing::WithParamInterface<platform::PurchaseFailureReason> {};

TEST_P(FailedPurchases, AFailedOrCancelledPurchaseLeavesEverythingAsItWas) {
    engine::LogCapture log;
    int calls = 0;
    Buy(ShopID::removeads, calls);
    ASSERT_EQ(announced, std::vector<ShopID>{ShopID::removeads});
    // The failure is logged as the product id, a colon and the reason. The buyer's callback is not
    // told, so calls stays 0 instead of receiving a failed result.
    game.billing->FailPurchase(game.StoreProduct(ShopID::removeads), GetParam());
    EXPECT_EQ(log.Count("removeads:" + std::string(platform::ToString(GetParam()))), 1u);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(GameData::isRemoveAds());
    EXPECT_TRUE(BannerShown());
    EXPECT_TRUE(MrecShown());
    // Paid after all (a pending payment that went through): still granted, nothing is lost.
    EXPECT_EQ(Deliver(ShopID::removeads), PurchaseProcessingResult::Complete);
    EXPECT_TRUE(GameData::isRemoveAds());
    EXPECT_EQ(Gold(), IAPManager::goldRemoveAds);
}

INSTANTIATE_TEST_SUITE_P(Reasons, FailedPurchases,
                         ::testing::Values(platform::PurchaseFailureReason::UserCancelled,
                                           platform::PurchaseFailureReason::PaymentDeclined),
                         [](const auto& info) { return std::string(platform::ToString(info.param)); });

TEST_F(IAPManagerTest, ALateDeliveryGrantsItsOwnProductWhateverWasTappedSince) {
    int goldCalls = 0, starterCalls = 0;
    // Two requests wait at once, and the older one is answered. Granting by the last tap would
    // give the starter pack's 500 gold and two hints; the delivered goldpack1 gives 100 gold and
    // no hints, and runs its own callback alone.
    Buy(ShopID::goldpack1, goldCalls);
    Buy(ShopID::starterpack, starterCalls);
    EXPECT_EQ(Deliver(ShopID::goldpack1), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterHint), 0);
    EXPECT_EQ(goldCalls, 1);
    EXPECT_EQ(starterCalls, 0);
}

struct UnaskedCase {
    const char* name;
    ShopID sku;
    int32_t gold;
    bool removesAds;
};

class UnaskedDeliveries : public IAPManagerTest, public ::testing::WithParamInterface<UnaskedCase> {};

TEST_P(UnaskedDeliveries, ADeliveryWithoutARequestIsStillGrantedByProduct) {
    EXPECT_EQ(Deliver(GetParam().sku), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Gold(), GetParam().gold);
    EXPECT_EQ(GameData::isRemoveAds(), GetParam().removesAds);
    EXPECT_EQ(BannerShown(), !GetParam().removesAds);
    EXPECT_EQ(MrecShown(), !GetParam().removesAds);
}

INSTANTIATE_TEST_SUITE_P(Products, UnaskedDeliveries,
                         ::testing::Values(UnaskedCase{"GoldPack", ShopID::goldpack3, 1200, false},
                                           UnaskedCase{"RemoveAds", ShopID::removeads, IAPManager::goldRemoveAds, true},
                                           UnaskedCase{"SecondRemoveAds", ShopID::quillo_removeads, IAPManager::goldRemoveAds, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IAPManagerTest, ARemoveAdsDeliveryRemovesAdsWhateverRequestIsWaiting) {
    int calls = 0;
    Buy(ShopID::goldpack1, calls);
    // The waiting request is for another product, so this delivery must not use up its callback:
    // calls stays 0 while the ads go and the gold is added.
    Deliver(ShopID::removeads);
    EXPECT_TRUE(GameData::isRemoveAds());
    EXPECT_FALSE(BannerShown());
    EXPECT_FALSE(MrecShown());
    EXPECT_EQ(Gold(), IAPManager::goldRemoveAds);
    EXPECT_EQ(calls, 0);
}

TEST_F(IAPManagerTest, OneTransactionIsGrantedOnceEvenAcrossRuns) {
    EXPECT_EQ(Deliver(ShopID::goldpack1, "order-7"), PurchaseProcessingResult::Complete);
    // A repeat is answered Complete although it grants nothing: gold stays at 100 and there is
    // still one toast. Pending would leave the purchase open at the store. A new id, order-8, then
    // brings the gold to 200.
    EXPECT_EQ(Deliver(ShopID::goldpack1, "order-7"), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(game.toasts->shown.size(), 1u);
    EXPECT_EQ(Deliver(ShopID::goldpack1, "order-8"), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Gold(), 200);

    // Its completion was lost: the store hands it over again at the next start.
    game.Restart({});
    game.StoreUp();
    // Both the 200 gold and the record of order-7 have to outlive the restart; if the ids were
    // held in memory alone, this delivery would make it 300.
    EXPECT_EQ(Deliver(ShopID::goldpack1, "order-7"), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Gold(), 200);
}

TEST_F(IAPManagerTest, RemoveAdsIsOneGrantHoweverOftenItIsHandedOver) {
    Deliver(ShopID::removeads, "order-1");
    // The two ids differ, so a check on transactions alone would grant the gold twice; the removal
    // itself has to count as already granted. An empty id is accepted here, while a gold pack
    // without one is refused.
    Deliver(ShopID::removeads, "");  // restored: an owned product without a transaction
    EXPECT_EQ(Gold(), IAPManager::goldRemoveAds);
    EXPECT_TRUE(GameData::isRemoveAds());
}

// The change spoils one property of an otherwise good goldpack1 delivery. It is a plain function
// pointer, so the lambdas in the table cannot capture anything.
struct RefusedCase {
    const char* name;
    void (*change)(platform::Product&);
};

class RefusedDeliveries : public IAPManagerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDeliveries, OnlyKnownProductsTheStoreReportsPurchasedAreGranted) {
    engine::LogCapture log;
    platform::Product product = game.StoreProduct(ShopID::goldpack1);
    GetParam().change(product);
    // Pending keeps the purchase open instead of finishing it with nothing granted. A refusal
    // leaves one log line, but no announcement and no toast.
    EXPECT_EQ(game.billing->Deliver(product), PurchaseProcessingResult::Pending);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(log.CountContaining("refused"), 1u);
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(game.toasts->shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Deliveries, RefusedDeliveries,
    ::testing::Values(RefusedCase{"UnknownProduct", [](platform::Product& p) { p.id = "gems500"; }},
                      RefusedCase{"TheFreeGoldCard", [](platform::Product& p) { p.id = "None"; }},
                      RefusedCase{"NotPurchased", [](platform::Product& p) { p.hasReceipt = false; }},
                      RefusedCase{"NoTransaction", [](platform::Product& p) { p.transactionId.clear(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IAPManagerTest, ADeliveryBeforeThePlayerDataIsReadyWaitsForIt) {
    std::unique_ptr<GeneralData> data = std::move(GameData::ins->generalData);
    EXPECT_EQ(Deliver(ShopID::goldpack1), PurchaseProcessingResult::Pending);
    // One step passes with the player data still missing, and the waiting delivery has to outlast
    // it.
    game.world.Step();
    GameData::ins->generalData = std::move(data);
    game.world.Step();
    EXPECT_EQ(Gold(), 100);
    // The first answer was Pending, so the store learns of the grant through a separate
    // confirmation rather than the return value.
    EXPECT_EQ(game.billing->confirmations, std::vector<std::string>{"goldpack1"});
}

TEST(IAPManagerWithoutBenefits, WithoutTheBenefitTableOnlyTheRemovalOfAdsIsGranted) {
    ServicesOptions options;
    options.withBenefits = false;
    ServicesWorld game(options);
    game.StoreUp();
    // Without the table the gold pack stays Pending rather than completing with nothing granted.
    // The removal of ads does not depend on the table, so it still goes through.
    EXPECT_EQ(game.billing->Deliver(game.StoreProduct(ShopID::goldpack1)), PurchaseProcessingResult::Pending);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(game.billing->Deliver(game.StoreProduct(ShopID::removeads)), PurchaseProcessingResult::Complete);
    EXPECT_TRUE(GameData::isRemoveAds());
}

TEST_F(IAPManagerTest, RestoreIsOfferedOnAnIPhoneOnly) {
    // The world does not start as an iPhone, so this call ends in a warning and the store is not
    // asked.
    game.purchases->RestorePurchases();
    EXPECT_EQ(game.popups->warnings, std::vector<std::string>{"Your purchases could not be restored."});
    EXPECT_TRUE(game.billing->restores.empty());

    engine::Application::SetPlatform(engine::RuntimePlatform::IPhone);
    game.popups->warnings.clear();
    game.purchases->RestorePurchases();
    ASSERT_EQ(game.billing->restores.size(), 1u);
    // The store hands the owned removal of ads over again, then answers.
    Deliver(ShopID::removeads, "");
    // The receipts are set before the answer: removeads owned and the rest not is the state in
    // which the success text is expected. The gold checked after it is that of a single grant.
    for (auto& product : game.billing->catalogue) product.hasReceipt = product.id == "removeads";
    game.billing->AnswerRestore(true, {});
    EXPECT_EQ(game.popups->warnings, std::vector<std::string>{"Your purchases have been restored."});
    EXPECT_EQ(Gold(), IAPManager::goldRemoveAds);

    game.popups->warnings.clear();
    game.purchases->RestorePurchases();
    game.billing->AnswerRestore(false, "offline");
    EXPECT_EQ(game.popups->warnings, std::vector<std::string>{"No purchases available to restore."});
}

TEST_F(IAPManagerTest, PricesComeFromTheStoreOrTheirDefaultText) {
    engine::GameObject* go = engine::GameObject::Create("Prices");
    engine::Text* listed = go->AddComponent<engine::Text>();
    engine::Text* missing = engine::GameObject::Create("Missing")->AddComponent<engine::Text>();
    // goldpack3 leaves the catalogue after the store came up, so its lookup finds no product and
    // the price must come from the default text.
    game.billing->catalogue.erase(std::remove_if(game.billing->catalogue.begin(), game.billing->catalogue.end(),
                                                 [](const auto& p) { return p.id == "goldpack3"; }),
                                  game.billing->catalogue.end());
    game.purchases->GetPrice(listed, ShopID::removeads).Forget();
    game.purchases->GetPrice(missing, ShopID::goldpack3).Forget();
    game.world.Step();
    EXPECT_EQ(listed->text, "$1.99");
    EXPECT_EQ(missing->text, "$9.99");
}

TEST(IAPManagerStartUp, BeforeTheStoreIsUpNothingIsBoughtAndPricesWait) {
    ServicesWorld game;
    engine::LogCapture log;
    int calls = 0;
    // This request is dropped, not queued: its callback still has not run at the end of the test,
    // after the store has come up.
    game.purchases->PurchaseProduct(ShopID::goldpack1, [&calls](PurchaseCallBack) { ++calls; });
    EXPECT_EQ(log.Count("BuyProductID FAIL. Not initialized."), 1u);
    EXPECT_TRUE(game.billing->purchases.empty());

    engine::Text* price = engine::GameObject::Create("Price")->AddComponent<engine::Text>();
    // The placeholder shows that waiting leaves the text alone. The second text is destroyed while
    // its request waits, so that request has to cope with a target that is gone.
    price->text = "...";
    engine::Text* gone = engine::GameObject::Create("Gone")->AddComponent<engine::Text>();
    game.purchases->GetPrice(price, ShopID::goldpack1).Forget();
    game.purchases->GetPrice(gone, ShopID::goldpack1).Forget();
    engine::Object::Destroy(gone->gameObject());
    game.world.StepSeconds(3);
    EXPECT_EQ(price->text, "...");

    // A failed start is tried again five seconds later.
    game.billing->AnswerInitializeFailed(platform::InitializationFailureReason::PurchasingUnavailable, "store down");
    EXPECT_EQ(log.Count("store down"), 1u);
    // 4.9 seconds fall short of the five-second wait and 0.2 more make 5.1, so the two checks pin
    // the retry between those times.
    game.world.StepSeconds(4.9);
    EXPECT_EQ(game.billing->initializeCount, 1);
    game.world.StepSeconds(0.2);
    EXPECT_EQ(game.billing->initializeCount, 2);
    game.StoreUp();
    game.world.StepSeconds(0.6);
    EXPECT_EQ(price->text, "$1.99");
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace game
