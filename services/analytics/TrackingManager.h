#pragma once
// The game's analytics: a component on a kept object of the first scene that starts the
// analytics and attribution services on its first frame (Final builds only), keeps the
// cumulative counters behind the user properties, and sends what the rest of the game reports.
// Nothing is sent, and no counter changes, unless analytics may fire (isCanFire); nothing is
// queued meanwhile and nothing fails towards the caller. It installs itself as the core's
// AnalyticsFacade when it wakes. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/facades/AnalyticsFacade.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/task/Task.h"
#include "platform/ads/AdMediation.h"
#include "platform/analytics/Analytics.h"
#include "services/analytics/UserPeoperties.h"

namespace game {

class TrackingManager : public engine::Behaviour, public AnalyticsFacade {
public:
    static inline engine::Ref<TrackingManager> instance;

    /// Set once the analytics service's dependency check answered Available.
    bool initAnalytics = false;
    /// The counters; absent until the services are ready.
    std::optional<UserPeoperties> userPeoperties;

    /// Started, on a phone or tablet, and GameData's cheatMode is Final.
    [[nodiscard]] bool isCanFire() const;

    /// In a Final build: starts attribution and checks the analytics dependencies; when they are
    /// available loads the counters, starts the remote-configuration fetch and the play-time
    /// counter, otherwise logs one error line and tries again 0.5 s later. Elsewhere nothing.
    void Init();

    // The core's reports. Each returns at once; those that read the current level send one
    // frame later.
    void StartTutorial() override;
    void CompletedTutorial() override;
    void LevelStart(int32_t retryTime) override;
    /// duration: whole seconds; dictBooster: boosters used in the level (Gold is not sent).
    void LevelComplete(int32_t retryTime, int32_t duration,
                       const engine::OrderedMap<CurrencyType, int32_t>& dictBooster) override;
    /// duration: whole seconds.
    void LevelLose(int32_t numSaveMeUsed, int32_t duration) override;
    /// value: the positive amount earned.
    void CurrencyEarn(CurrencyType currencyType, int32_t value, std::string_view source) override;
    /// value: the negative change, sent as given.
    void CurrencySpend(CurrencyType currencyType, int32_t value, std::string_view source) override;

    // Ads (chapter and level as recorded with the request). Each sends at once.
    void AdRewardLogicgame(RewardPos placement, int32_t chapter, int32_t level);
    void AdInterLogicgame(RewardPos placement, int32_t chapter, int32_t level);
    /// Also counts the report in "Reward".
    void AdsRewardComplete(RewardPos placement, int32_t chapter, int32_t level);
    /// Also counts the report in "Inter".
    void AdsInterComplete(RewardPos placement, int32_t chapter, int32_t level);
    void AdBannerDisplay();
    void AdMrecDisplay();
    void InterDisplay();
    /// "ad_impression_tesk" of one paid impression.
    void RevenueTesk(const platform::AdInfo& info);
    /// "ad_impression" of one paid impression.
    void RevenueDefault(const platform::AdInfo& info);

    // Attribution.
    /// The event with "af_quantity" = "1".
    void AttributionTrackEvent(std::string_view eventName);
    /// "ad_impression_tesk" of a rewarded impression.
    void AttributionRevenue(const platform::AdInfo& info);
    /// The ad-revenue record of one paid impression.
    void AttributionRevenueAdsMax(const platform::AdInfo& info);

    // Purchases. cost: the store's price in `currency` (ISO 4217).
    /// "af_purchase", whose revenue is 0.7 times the price.
    void TrackAttributionPurchase(std::string_view sku, float cost, std::string_view currency);
    /// "iap_firstpurchased" before the first purchase counted, then "iapPurchased_confirmed";
    /// counts the purchase in "iap".
    void TrackingAnalyticsIAP(std::string_view sku, float cost, std::string_view currency);

    void Awake() override;
    void Start() override;

private:
    engine::Task<> CheckDependencies();
    void OnServicesReady();
    /// Counts a second of scaled time at a time for as long as the app runs.
    engine::Routine CounterTime();
    /// Sets a user property to the number's text, when analytics may fire.
    void UserProperties(std::string_view name, int32_t value);
    void LogEvent(std::string_view name, const std::vector<platform::AnalyticsParameter>& parameters = {});
    void SendAttribution(std::string_view name, std::vector<std::pair<std::string, std::string>> values);
    void LogAdRequest(std::string_view event, RewardPos placement, int32_t chapter, int32_t level);

    // Counter updates; each sets its property and saves the record.
    void UpdateLevel(int32_t level);
    void UpdateLevelCount();
    void UpdateRVTotal();
    void UpdateInterTotal();
    void UpdateIAPTotal();

    /// Sends the event one frame later, after the current level's three parameters.
    engine::Task<> LogLevelEvent(std::string name, std::vector<platform::AnalyticsParameter> parameters);
    engine::Task<> LogLevelComplete(std::vector<platform::AnalyticsParameter> parameters);
    engine::Task<> LogCurrency(std::string name, CurrencyType type, int32_t value, std::string source);
    engine::Task<> LogLevelLose(int32_t numSaveMeUsed, int32_t duration);

    bool servicesStarted_ = false;
    bool remoteConfigStarted_ = false;

    static inline engine::StaticReset instanceReset{instance};
};

}  // namespace game
