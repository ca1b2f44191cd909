/*
 * Connects the store's billing service to the player's wallet. Start fills the fallback prices,
 * registers the products and loads the table of benefits. A purchase leaves through
 * PurchaseProduct and comes back through ProcessPurchase, which also takes deliveries nobody asked
 * for in this session; it validates, grants, records, and then tells the requester, analytics and
 * the player. Answering Pending leaves a purchase with the store, while Complete finishes it.
 * requests_ holds the callbacks waiting for a delivery, and granted_ keeps the same goods from
 * being granted twice.
 */
#include "services/purchases/IAPManager.h"

#include <any>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/data/GameData.h"
#include "core/facades/PopupHost.h"
#include "core/facades/ToastFacade.h"
#include "core/statics/Static.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/routine/Waits.h"
#include "foundation/host/HEvent.h"
#include "platform/core/Services.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/TrackingManager.h"

namespace game {

namespace {

using platform::PurchaseProcessingResult;

/// The consumables in the order the store registers them; removeads follows.
constexpr std::array kConsumables{ShopID::chillpack,       ShopID::creativebundle, ShopID::quillobundle,
                                  ShopID::exprorerbundle,  ShopID::goldpack1,      ShopID::goldpack2,
                                  ShopID::goldpack3,       ShopID::goldpack4,      ShopID::goldpack5,
                                  ShopID::goldpack6,       ShopID::legendarybundle, ShopID::starterpack,
                                  ShopID::superiorbundle};

/// What a product other than remove-ads grants, in the order it is added to the wallet.
constexpr std::array kGrantedCurrencies{CurrencyType::Gold, CurrencyType::BoosterCompass, CurrencyType::BoosterFrozenTime,
                                        CurrencyType::BoosterHint};

const std::string kShopBenefits = "ShopBenefits";

bool RemovesAds(ShopID sku) { return sku == ShopID::removeads || sku == ShopID::quillo_removeads; }

std::string Localized(std::string_view key) {
    return engine::LocalizationSettings::GetLocalizedString(Static::LocalizeTable, key);
}

void ShowOkWarning(std::string text) {
    if (PopupHost* popups = PopupHost::Get()) popups->ShowDialogWarning(PopupWarningType::OK, std::move(text), nullptr, nullptr);
}

const char* PlatformName(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::Editor: return "Editor";
        case engine::RuntimePlatform::Android: return "Android";
        case engine::RuntimePlatform::IPhone: return "IPhone";
        case engine::RuntimePlatform::Other: break;
    }
    return "Other";
}

// Serves both as the check in ProcessPurchase and as the condition ProcessOnceDataReady waits for,
// so the repeated call gets past that check.
bool DataReady() { return GameData::ins && GameData::ins->isDataAvail(); }

}  // namespace

void IAPManager::Awake() { ins = this; }

void IAPManager::Start() {
    Default();
    InitializePurchasing();
    LoadBenefits();
}

void IAPManager::Default() {
    dictProductCostDefault = {
        {ShopID::removeads, "$5.99"},      {ShopID::chillpack, "$3.99"},       {ShopID::creativebundle, "$29.99"},
        {ShopID::quillobundle, "$9.99"},   {ShopID::exprorerbundle, "$19.99"}, {ShopID::legendarybundle, "$99.99"},
        {ShopID::starterpack, "$1.99"},    {ShopID::superiorbundle, "$49.99"}, {ShopID::goldpack1, "$1.99"},
        {ShopID::goldpack2, "$4.99"},      {ShopID::goldpack3, "$9.99"},       {ShopID::goldpack4, "$19.99"},
        {ShopID::goldpack5, "$39.99"},     {ShopID::goldpack6, "$79.99"},
    };
}

void IAPManager::InitializePurchasing() {
    // Billing is started once at a time and not again after success. The retry gets through
    // because OnInitializeFailed clears initializing_ first.
    if (initialized_ || initializing_) return;
    initializing_ = true;
    std::vector<platform::ProductDefinition> products;
    for (const ShopID sku : kConsumables) products.push_back({std::string(ToString(sku)), platform::ProductType::Consumable});
    // A test build can buy the removal of ads again and again.
    const bool isFinal = !GameData::ins || GameData::ins->cheatMode == CheatMode::Final;
    products.push_back({std::string(ToString(ShopID::removeads)),
                        isFinal ? platform::ProductType::NonConsumable : platform::ProductType::Consumable});

    // The listener is handed to the billing service, which may call it after this component is
    // gone, so each callback checks the reference instead of using a bare this. A purchase
    // delivered by then is answered Pending and not lost.
    const engine::Ref<IAPManager> self = this;
    platform::BillingListener listener;
    listener.initialized = [self] {
        if (self) self->OnInitialized();
    };
    listener.initializeFailed = [self](platform::InitializationFailureReason reason, const std::string& message) {
        if (self) self->OnInitializeFailed(reason, message);
    };
    listener.processPurchase = [self](const platform::Product& product) {
        return self ? self->ProcessPurchase(product) : PurchaseProcessingResult::Pending;
    };
    listener.purchaseFailed = [self](const platform::Product& product, platform::PurchaseFailureReason reason) {
        if (self) self->OnPurchaseFailed(product, reason);
    };
    platform::Services::billing().Initialize(std::move(products), std::move(listener));
}

void IAPManager::LoadBenefits() {
    engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
    if (!catalog.Has(kShopBenefits)) {
        engine::Log::Warning("There is no ShopBenefits table: only the removal of ads can be granted");
        return;
    }
    engine::Object* asset = catalog.Get<engine::Object>(kShopBenefits);
    auto* table = dynamic_cast<ShopBenefitTable*>(asset);
    // A null asset ends here too, without the error line. shopBenefitsSO then stays unset, and
    // ProcessPurchase leaves every product except the removal of ads with the store.
    if (!table) {
        if (asset) engine::Log::Error("The asset ShopBenefits is not a benefit table");
        return;
    }
    // The table is initialised before it is published, because a set shopBenefitsSO is what tells
    // ProcessPurchase that amounts can be looked up.
    table->Init();
    shopBenefitsSO = engine::InterfaceRef<ShopBenefitTable>(asset, table);
}

void IAPManager::OnInitialized() {
    initializing_ = false;
    initialized_ = true;
}

void IAPManager::OnInitializeFailed(platform::InitializationFailureReason /*reason*/, const std::string& message) {
    // Must be cleared before the retry runs, or InitializePurchasing would return at its first
    // check. Each failure schedules one further attempt, without a limit on their number.
    initializing_ = false;
    engine::Log::Error(message);
    Invoke(engine::Action<>::Bind(this, &IAPManager::InitializePurchasing), kInitializeRetrySeconds);
}

// The callback runs only after a grant. If the store is not ready or the product cannot be bought,
// it is neither kept nor called, and OnPurchaseFailed drops it without a call.
void IAPManager::PurchaseProduct(ShopID sku, engine::Action<PurchaseCallBack> callback, engine::Ref<engine::Object> owner) {
    if (!initialized_) {
        engine::Log::Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    const std::string id(ToString(sku));
    const std::optional<platform::Product> product = platform::Services::billing().FindProduct(id);
    if (!product || !product->availableToPurchase) {
        engine::Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    engine::Log::Info("Purchasing product asychronously: '" + id + "'");
    // Stored before the purchase is initiated, so that an answer arriving during that call already
    // finds its request.
    requests_.Set(sku, Request{std::move(callback), std::move(owner)});
    platform::Services::billing().InitiatePurchase(id);
    HEvent::Invoke(ToString(KeyAction::Evt_BuyIAP), {std::any(sku)});
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const platform::Product& product) {
    ShopID sku = ShopID::None;
    const std::string entry = GrantedPurchases::KeyOf(product);
    // An empty entry means a consumable without a transaction, which could not be recorded as
    // granted and so could be granted again. Refusal is answered Pending, so the store does not
    // treat the purchase as finished.
    if (!TryParse(product.id, sku) || sku == ShopID::None || !product.hasReceipt || entry.empty()) {
        engine::Log::Error("A delivered purchase of '" + product.id + "' (transaction '" + product.transactionId +
                           "') is not a known purchased product; it is refused");
        return PurchaseProcessingResult::Pending;
    }
    // The wallet cannot be changed before the game data is there. The task takes over and calls
    // this method again later, while Pending keeps the purchase open until that task confirms it.
    if (!DataReady()) {
        ProcessOnceDataReady(product).Forget();
        return PurchaseProcessingResult::Pending;
    }
    if (!RemovesAds(sku) && !shopBenefitsSO) {
        // Completing it would lose what was paid for: the store keeps it until the table is there.
        engine::Log::Error("Without the ShopBenefits table the purchase of '" + product.id + "' stays with the store");
        return PurchaseProcessingResult::Pending;
    }
    if (granted_.Contains(entry)) {
        // Its completion was lost, or it was restored: the goods are in the wallet already.
        if (RemovesAds(sku) && !GameData::isRemoveAds()) GameData::BuyRemoveAds();
        return PurchaseProcessingResult::Complete;
    }
    Grant(sku);
    // Recorded before the callback, analytics and event run, so a second delivery of the same
    // purchase from then on takes the branch above.
    granted_.Add(entry);
    TellRequester(sku);
    if (TrackingManager* tracking = TrackingManager::instance.get()) {
        const float price = static_cast<float>(product.localizedPrice);
        tracking->TrackAttributionPurchase(product.id, price, product.isoCurrencyCode);
        tracking->TrackingAnalyticsIAP(product.id, price, product.isoCurrencyCode);
    }
    if (ToastFacade* toasts = ToastFacade::Get()) toasts->Show(Localized("key_purchasesuccess"));
    HEvent::Invoke(ToString(KeyAction::Evt_BuyIAP), {std::any(sku)});
    return PurchaseProcessingResult::Complete;
}

// The product is taken by value because the task outlives the delivery that started it; a
// reference could dangle by the time the wait ends.
engine::Task<> IAPManager::ProcessOnceDataReady(platform::Product product) {
    co_await engine::BindTo(this);
    co_await engine::WaitUntil(DataReady);
    // The first answer was Pending, so completion has to be confirmed explicitly. The repeated
    // call can still answer Pending, for instance without the benefit table, and then the purchase
    // stays with the store. If the same purchase was delivered twice during the wait, the second
    // task finds it in granted_ and only confirms.
    if (ProcessPurchase(product) == PurchaseProcessingResult::Complete)
        platform::Services::billing().ConfirmPendingPurchase(product.id);
}

void IAPManager::Grant(ShopID sku) {
    // The removal of ads does not use the benefit table, which is why it can be granted without
    // one. Besides setting the flag it takes down the ads already on screen and adds the fixed
    // goldRemoveAds amount.
    if (RemovesAds(sku)) {
        GameData::BuyRemoveAds();
        AdsManager::DestroyBanner();
        AdsManager::HidenMrec();
        GameData::ChangeCurrency(CurrencyType::Gold, goldRemoveAds, Static::key_tracking_removeads);
        return;
    }
    const std::string source = "iap_" + std::string(ToString(sku));
    for (const CurrencyType currency : kGrantedCurrencies)
        if (const int32_t amount = GetBenefit(sku, currency); amount != 0) GameData::ChangeCurrency(currency, amount, source);
}

void IAPManager::TellRequester(ShopID sku) {
    const auto it = requests_.find(sku);
    // Normal for a purchase that was restored or left over from an earlier session: it is granted
    // without anyone waiting for it.
    if (it == requests_.end()) return;
    // The request is moved out and erased before its callback runs, so a callback that starts
    // another purchase of the same product does not have its new request erased.
    const Request request = std::move(it->second);
    requests_.erase(sku);
    // Separates a request made without an owner, whose callback still runs, from one whose owner
    // has since been destroyed, whose callback is skipped because it may use that object.
    const bool ownerGone = !request.owner.IsUnassigned() && !request.owner;
    if (request.callback && !ownerGone) request.callback(PurchaseCallBack{true, false});
}

void IAPManager::OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) {
    engine::Log::Error(product.id + ":" + platform::ToString(reason));
    ShopID sku = ShopID::None;
    // Forgetting the request keeps a later delivery of the same product from calling a callback
    // that belongs to the failed attempt.
    if (TryParse(product.id, sku)) requests_.erase(sku);
}

int32_t IAPManager::GetBenefit(ShopID shopID, CurrencyType currencyType) const {
    const ShopBenefitTable* table = shopBenefitsSO.get();
    // Without a table every amount is 0, which Grant skips; ProcessPurchase therefore checks for
    // the table first, so that a paid product is not completed with nothing granted.
    return table ? table->GetBenefit(shopID, currencyType) : 0;
}

engine::Task<> IAPManager::GetPrice(engine::Ref<engine::Text> txt, ShopID sku) {
    co_await engine::BindTo(this);
    while (!IsInitialized()) co_await engine::Delay(kPriceWaitMs, engine::DelayClock::Unscaled);
    const std::optional<platform::Product> product = platform::Services::billing().FindProduct(ToString(sku));
    // Checked after the wait, since the label may have been destroyed meanwhile. The default price
    // is used only when the initialised store does not know the product; with neither, the label
    // keeps its text.
    if (!txt) co_return;
    if (product) txt->text = product->localizedPriceString;
    else if (const auto it = dictProductCostDefault.find(sku); it != dictProductCostDefault.end()) txt->text = it->second;
}

void IAPManager::RestorePurchases() {
    engine::Log::Info("RestorePurchases Click ...");
    if (!initialized_) {
        engine::Log::Info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const engine::RuntimePlatform platform = engine::Application::platform();
    // Only the iPhone branch asks the store to restore; elsewhere the player gets the failure
    // message and billing is not called.
    if (platform == engine::RuntimePlatform::IPhone) {
        engine::Log::Info("RestorePurchases started ...");
        const engine::Ref<IAPManager> self = this;
        platform::Services::billing().RestoreTransactions([self](bool restored, const std::string& reason) {
            if (self) self->CallBackRestore(restored, reason);
        });
        return;
    }
    ShowOkWarning(Localized("key_restorepurchasefailed"));
    engine::Log::Info(std::string("RestorePurchases FAIL. Not supported on this platform. Current = ") + PlatformName(platform));
}

// Only reports the outcome to the player and grants nothing; granting happens in ProcessPurchase
// alone.
void IAPManager::CallBackRestore(bool isCanRestore, const std::string& reason) {
    if (!isCanRestore) {
        ShowOkWarning("No purchases available to restore.");
        engine::Log::Info("RestorePurchases continuing: " + reason + ". If no further messages, no purchases available to restore.");
        return;
    }
    for (const platform::Product& product : platform::Services::billing().products())
        if (product.hasReceipt) ShowOkWarning(Localized("key_restorepurchasesuccess"));
}

}  // namespace game
