#pragma once
// The game's side of the app store's billing: it registers the products of ShopID on its first
// frame, starts purchases, and grants every purchase the store delivers by the product
// delivered: a remove-ads product removes ads (banner and medium rectangle at once) and adds
// goldRemoveAds gold, any other product adds what the "ShopBenefits" table lists for it. A
// purchase is granted once, whenever and however often the store hands it over (a late payment,
// an unfinished purchase at start-up, a restore); only known products the store reports as
// purchased are granted, others are logged and left with the store. The request's callback
// only tells the caller that its product was granted. On a kept object of the first scene.

#include <cstdint>
#include <string>

#include "core/facades/ShopBenefitTable.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/core/Delegate.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/InterfaceRef.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "platform/billing/Billing.h"
#include "services/purchases/GrantedPurchases.h"
#include "services/purchases/PurchaseCallBack.h"

namespace game {

class IAPManager : public engine::Behaviour {
public:
    static inline engine::Ref<IAPManager> ins;

    /// Gold granted with the removal of ads.
    static constexpr int32_t goldRemoveAds = 800;
    /// Unscaled seconds between a failed initialisation and the next.
    static constexpr float kInitializeRetrySeconds = 5;
    /// Milliseconds of real time between two looks at the store while a price waits for it.
    static constexpr int32_t kPriceWaitMs = 500;

    /// The price texts shown while the store does not list a product.
    engine::OrderedMap<ShopID, std::string> dictProductCostDefault;

    /// Starts the store purchase of the product and publishes "Evt_BuyIAP" with it at once.
    /// `callback` runs (success true) when this product is delivered and granted, unless
    /// `owner` was given and is gone by then; a later request for the same product replaces it.
    /// Failures are logged, not reported to the callback.
    void PurchaseProduct(ShopID sku, engine::Action<PurchaseCallBack> callback, engine::Ref<engine::Object> owner = {});
    /// Writes the product's store price (or its default text) into the text once the store is
    /// initialised; a text destroyed meanwhile is left alone.
    engine::Task<> GetPrice(engine::Ref<engine::Text> txt, ShopID sku);
    /// The amount of the currency the product grants; 0 without the "ShopBenefits" table.
    [[nodiscard]] int32_t GetBenefit(ShopID shopID, CurrencyType currencyType) const;
    /// Restores earlier purchases where the platform allows it (an iPhone); elsewhere tells the
    /// player it cannot.
    void RestorePurchases();
    [[nodiscard]] bool IsInitialized() const { return initialized_; }

    // The billing service's answers.
    void OnInitialized();
    void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message);
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason);
    /// Grants a delivered purchase once; Complete when it is granted (or was before), Pending
    /// when it is refused or must wait for the player data.
    platform::PurchaseProcessingResult ProcessPurchase(const platform::Product& product);

    void Awake() override;
    void Start() override;

private:
    struct Request {
        engine::Action<PurchaseCallBack> callback;
        engine::Ref<engine::Object> owner;
    };

    void Default();
    void InitializePurchasing();
    void LoadBenefits();
    void Grant(ShopID sku);
    void TellRequester(ShopID sku);
    void CallBackRestore(bool isCanRestore, const std::string& reason);
    engine::Task<> ProcessOnceDataReady(platform::Product product);

    engine::OrderedMap<ShopID, Request> requests_;
    engine::InterfaceRef<ShopBenefitTable> shopBenefitsSO;
    GrantedPurchases granted_;
    bool initialized_ = false;
    bool initializing_ = false;

    static inline engine::StaticReset insReset{ins};
};

}  // namespace game
