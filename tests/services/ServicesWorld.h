/*
 * Sets up a running game for the service tests and hands them plain pointers to the fakes and
 * components in it. ServicesWorld installs the fakes and assets, then builds the managers and one
 * "Services" object holding the recorders and the services, and steps two frames. A test goes on
 * from there by raising SDK answers, with StoreUp and SdkUp for the common ones, and reads the
 * outcome from the fakes' lists and the recorders. Restart goes through the same steps again, so
 * pointers copied out earlier must be fetched anew.
 */
#pragma once
// The ad, purchase and analytics services over scripted fakes of the phone's SDKs, with the
// core's managers of the first scene, a popup host and toasts that note what they are asked,
// and a benefit table. Analytics may fire (an Android phone, a Final build) once the dependency
// check has answered, which it does at the first frame unless a test says otherwise.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/facades/PopupHost.h"
#include "core/facades/ShopBenefitTable.h"
#include "core/facades/ToastFacade.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/DataAssets.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/testing/World.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeAdMediation.h"
#include "platform/testing/FakeAnalytics.h"
#include "platform/testing/FakeBilling.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/FakeRemoteConfig.h"
#include "platform/testing/FakeStore.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MaxAdsManager.h"
#include "services/analytics/TrackingManager.h"
#include "services/purchases/IAPManager.h"
#include "tests/core/levelmap/StandInManagers.h"

namespace game::testing {

using Parameters = std::vector<std::pair<std::string, std::string>>;

/// Parameters as text, numbers marked with '#', for comparing whole events.
inline Parameters Flatten(const std::vector<platform::AnalyticsParameter>& parameters) {
    Parameters flat;
    for (const auto& p : parameters) {
        // The leading '#' keeps a number apart from the same digits sent as text: the integer 3
        // becomes "#3" and the text "3" stays as it is. Doubles go through std::to_string, which
        // writes six decimals, so 0.5 becomes "#0.500000" and expected values must be spelled that
        // way.
        if (const auto* text = std::get_if<std::string>(&p.value)) flat.emplace_back(p.name, *text);
        else if (const auto* number = std::get_if<int64_t>(&p.value)) flat.emplace_back(p.name, "#" + std::to_string(*number));
        else flat.emplace_back(p.name, "#" + std::to_string(std::get<double>(p.value)));
    }
    return flat;
}

/// The names of the events sent, in order.
inline std::vector<std::string> EventNames(const platform::testing::FakeAnalytics& analytics) {
    std::vector<std::string> names;
    for (const auto& event : analytics.events) names.push_back(event.name);
    return names;
}
inline std::vector<std::string> EventNames(const platform::testing::FakeAttribution& attribution) {
    std::vector<std::string> names;
    for (const auto& event : attribution.events) names.push_back(event.name);
    return names;
}

/// Notes every warning the services open; the other openers do nothing.
class RecordingPopups : public engine::Behaviour, public PopupHost {
public:
    std::vector<std::string> warnings;

    void Awake() override { PopupHost::installed = this; }
    void ShowPopupWin() override {}
    void ShowPopupLose() override {}
    void ShowPopupTimeOut() override {}
    void ShowPopupPause(int32_t) override {}
    void ShowPopupMoreBooster(CurrencyType, engine::Action<>) override {}
    void ShowPopupNewBooster(CurrencyType) override {}
    void ShowPopupRemoveAds(engine::Action<>) override {}
    // Already completed, so a caller that awaits the popup goes on without a player's answer.
    engine::Task<> ShowPopupRate() override { return engine::CompletedTask(); }
    // Keeps the text of OK warnings and drops other types. Neither action is ever run, so a test
    // sees nothing of what a button press would start.
    void ShowDialogWarning(PopupWarningType type, std::string content, engine::Action<>, engine::Action<>) override {
        if (type == PopupWarningType::OK) warnings.push_back(std::move(content));
    }
    void CloseAllPopup() override {}
    engine::Task<> TaskCallCloseDialog() override { return engine::CompletedTask(); }
    // Stays true even after a warning was noted, so code that waits for a clear screen is not held
    // up.
    [[nodiscard]] bool isDialogClear() const override { return true; }
};

class RecordingToasts : public engine::Behaviour, public ToastFacade {
public:
    std::vector<std::string> shown;

    void Awake() override { ToastFacade::installed = this; }
    void Show(std::string content) override { shown.push_back(std::move(content)); }
};

/// "ShopBenefits" as a test authors it: product to currency to amount.
class StandInShopBenefits : public engine::ScriptableObject, public ShopBenefitTable {
public:
    using Rows = std::map<ShopID, std::map<CurrencyType, int32_t>>;
    explicit StandInShopBenefits(Rows rows) : ScriptableObject("ShopBenefits"), rows_(std::move(rows)) {}
    void Init() override { ++initCount; }
    // Looks up the product, then the currency within it, and gives 0 when either has no entry.
    // With the default rows starterpack gives 2 for BoosterHint, while goldpack1 gives 0 for it.
    [[nodiscard]] int32_t GetBenefit(ShopID shopID, CurrencyType currencyType) const override {
        const auto row = rows_.find(shopID);
        if (row == rows_.end()) return 0;
        const auto amount = row->second.find(currencyType);
        return amount == row->second.end() ? 0 : amount->second;
    }
    int initCount = 0;

private:
    Rows rows_;
};

/// Interstitials and rewarded videos through the mediation network; banners at GamePlay and
/// Pause, a medium rectangle at Pause; app-open ads through the mediation network at FO, "shown"
/// at AppOpen.
inline NetAdsConfig StandInAdNetworks() {
    NetAdsConfig table;
    table.netAndroid.inters = 2;
    table.netAndroid.reward = 2;
    // Menu has an entry of 0 and WinGame has none: two different ways for a placement to get no
    // banner.
    table.netAndroid.bannerNetworks = {{BannerPos::GamePlay, 2}, {BannerPos::Menu, 0}, {BannerPos::Pause, 2}};
    table.netAndroid.mrecPos = {BannerPos::Pause};
    table.netAndroid.aoaNetworks = {{AOAPos::FO, 2}, {AOAPos::AppOpen, 3}};
    return table;
}

struct ServicesOptions {
    CheatMode cheatMode = CheatMode::Final;
    NetAdsConfig adsNetworks = StandInAdNetworks();
    bool answerDependencies = true;
    bool withAds = true;
    bool withPurchases = true;
    /// Whether content authors "ShopBenefits".
    bool withBenefits = true;
    StandInShopBenefits::Rows benefits = {
        {ShopID::goldpack1, {{CurrencyType::Gold, 100}}},
        {ShopID::goldpack3, {{CurrencyType::Gold, 1200}}},
        {ShopID::starterpack, {{CurrencyType::Gold, 500}, {CurrencyType::BoosterHint, 2}, {CurrencyType::BoosterCompass, 1}}},
    };
};

class ServicesWorld {
public:
    // The members, and with them the engine world, exist before this body runs. Install must come
    // before Build, which answers the dependency check through the analytics fake that Install
    // sets.
    explicit ServicesWorld(ServicesOptions options = {}) : options_(std::move(options)) {
        Install();
        Build();
    }

    /// Ends this run and starts another over the same data folder, with fresh fakes.
    void Restart(ServicesOptions options) {
        options_ = std::move(options);
        world.Restart();
        Install();
        Build();
    }

    platform::Product StoreProduct(ShopID sku, const std::string& transaction = "t1") const {
        platform::Product product;
        product.id = std::string(ToString(sku));
        // Remove-ads is bought for good in a Final build; in other modes it is a consumable like
        // the rest of the products.
        product.type = sku == ShopID::removeads && options_.cheatMode == CheatMode::Final
                           ? platform::ProductType::NonConsumable
                           : platform::ProductType::Consumable;
        product.availableToPurchase = true;
        product.localizedPriceString = "$1.99";
        product.localizedPrice = 1.99;
        product.isoCurrencyCode = "USD";
        // A receipt and a transaction id mark the product as bought; StoreUp clears both for its
        // catalogue.
        product.hasReceipt = true;
        product.transactionId = transaction;
        return product;
    }
    /// The store comes up listing every registered product.
    void StoreUp() {
        // Works from the definitions the billing fake has been given, so the purchase service must
        // have registered its products by now; with none the catalogue is empty. Ids that do not
        // parse as a ShopID are left out.
        std::vector<platform::Product> catalogue;
        for (const auto& definition : billing->definitions) {
            ShopID sku = ShopID::None;
            if (!TryParse(definition.id, sku)) continue;
            platform::Product product = StoreProduct(sku);
            product.hasReceipt = false;
            product.transactionId.clear();
            catalogue.push_back(product);
        }
        billing->AnswerInitialized(catalogue);
    }
    /// The mediation SDK comes up (two frames after the adapter's first).
    void SdkUp() {
        world.StepFrames(2);
        sdk->CompleteInitialization();
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    engine::testing::World world;
    platform::testing::FakeDevice* device = nullptr;
    platform::testing::FakeAnalytics* analytics = nullptr;
    platform::testing::FakeAttribution* attribution = nullptr;
    platform::testing::FakeAdMediation* sdk = nullptr;
    platform::testing::FakeBilling* billing = nullptr;
    platform::testing::FakeRemoteConfig* remoteConfig = nullptr;
    platform::testing::FakeAppUpdate* appUpdate = nullptr;
    Managers managers;
    RecordingPopups* popups = nullptr;
    RecordingToasts* toasts = nullptr;
    TrackingManager* tracking = nullptr;
    MaxAdsManager* adapter = nullptr;
    IAPManager* purchases = nullptr;
    // Null until the asset catalog makes the table, and null throughout when withBenefits is
    // false.
    StandInShopBenefits* benefits = nullptr;

private:
    void Install() {
        namespace fakes = platform::testing;
        using platform::Services;
        device = &Services::Install<fakes::FakeDevice>();
        analytics = &Services::Install<fakes::FakeAnalytics>();
        attribution = &Services::Install<fakes::FakeAttribution>();
        sdk = &Services::Install<fakes::FakeAdMediation>();
        billing = &Services::Install<fakes::FakeBilling>();
        remoteConfig = &Services::Install<fakes::FakeRemoteConfig>();
        appUpdate = &Services::Install<fakes::FakeAppUpdate>();
        RegisterStandInAssets();
        // Cleared so that a restart does not keep a pointer to the previous run's table.
        benefits = nullptr;
        if (!options_.withBenefits) return;
        // The factory holds its own copy of the rows and copies them again for each table it
        // makes. It also writes to this ServicesWorld through the captured pointer, so the object
        // must stay at its address while the factory can run.
        engine::AssetCatalog::Current().Register("ShopBenefits", [this, rows = options_.benefits] {
            auto asset = std::make_unique<StandInShopBenefits>(rows);
            benefits = asset.get();
            return asset;
        });
    }

    void Build() {
        // Answered before TrackingManager exists, so the service starts with the answer already
        // waiting.
        if (options_.answerDependencies) analytics->dependencies.Answer(platform::DependencyStatus::Available);
        ManagerOptions managerOptions;
        managerOptions.cheatMode = options_.cheatMode;
        managerOptions.adsNetworks = options_.adsNetworks;
        managers = BuildManagers(managerOptions);
        {
            engine::BuildScope build;
            engine::GameObject* kept = engine::GameObject::Create("Services");
            popups = kept->AddComponent<RecordingPopups>();
            toasts = kept->AddComponent<RecordingToasts>();
            tracking = kept->AddComponent<TrackingManager>();
            if (options_.withAds) {
                kept->AddComponent<AdsManager>();
                adapter = kept->AddComponent<MaxAdsManager>();
            }
            if (options_.withPurchases) purchases = kept->AddComponent<IAPManager>();
        }
        // The local pointer ended with the block, so the object is found by name; a test destroys
        // the services through the same name.
        engine::Object::DontDestroyOnLoad(engine::GameObject::Find("Services"));
        world.Step();
        world.Step();
    }

    ServicesOptions options_;
};

}  // namespace game::testing
