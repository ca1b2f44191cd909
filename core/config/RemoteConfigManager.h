#pragma once
// Remote configuration: defaults in code overlaid with the values the previous run cached under
// "CachingRemoteConfig", handed to the platform's remote-configuration service, fetched,
// activated and cached again, and read through typed queries. On a kept object of the first
// scene; the fetch is started by the analytics facade once its services are up.
//
// Values are checked against their key's type before they are used or cached: a number that is
// not a 32-bit decimal integer, a booster list without three integers, a level sequence that
// does not parse or an ad-network table that is not one is dropped with one log line, so the
// code default (or the earlier value) stays in force.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/AdsNetworkConfig.h"
#include "core/config/NetAdsConfig.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"

namespace game {

class RemoteConfigManager : public engine::Behaviour {
public:
    using BoosterCounts = engine::OrderedMap<CurrencyType, int32_t>;

    static inline engine::Ref<RemoteConfigManager> ins;
    static inline engine::StaticReset insReset{ins};

    static inline const std::string cachingRemoteConfigKey = "CachingRemoteConfig";

    /// The authored ad-network tables; the Android one is the default of "ads_net_config".
    NetAdsConfig remoteAdsNetWorkContent;

    /// This run's fetched value when there is one, else the default (with the cache overlaid),
    /// as a decimal integer. Throws std::invalid_argument for a key with neither, or whose value
    /// is not a number (the booster lists, the level sequence, the ad table).
    [[nodiscard]] static int32_t GetValue(TypeRemoteConfig key);
    /// The same choice of source, as text; throws std::invalid_argument for a key with neither.
    [[nodiscard]] std::string GetValueString(TypeRemoteConfig key) const;
    /// The network number of a format at a placement (Mrec: 1 when listed, else 0); the table
    /// is read from the defaults at the first call and kept for the run.
    [[nodiscard]] int32_t GetNetAds(AdsType type, BannerPos bannerPos, AOAPos aoaPos);

    // Boosters for one of the three booster types: this run's fetched list when there is one
    // (parsed at the first call after the fetch and kept), else the table of Static.
    [[nodiscard]] int32_t GetBoosterClaimUnlock(CurrencyType booster);
    [[nodiscard]] int32_t GetBoosterClaimByVideoPopupQuickBuy(CurrencyType booster);
    /// Gold.
    [[nodiscard]] int32_t GetBoosterCostPopupQuickBuy(CurrencyType booster);

    /// Starts defaults → fetch → activate → cache → level sequence; called once by the
    /// analytics facade.
    void InitializeRemoteConfig();

    /// Whether a value is of the key's type (see the top of this file); keys without a type
    /// accept any text.
    [[nodiscard]] static bool IsValidValue(std::string_view key, std::string_view value);

    void Awake() override;
    void Start() override;

private:
    engine::Task<> RunServiceChain();
    [[nodiscard]] const std::string* FindValue(std::string_view key) const;
    int32_t BoosterFrom(TypeRemoteConfig key, std::optional<BoosterCounts>& parsed, const BoosterCounts& fallback,
                        CurrencyType booster);
    void CacheFetchedValues();

    std::optional<AdsNetworkConfig> adsNetworkConfig;
    engine::OrderedMap<std::string, std::string> dictDefaultValues;
    engine::OrderedMap<std::string, std::string> dictRemoteValues;
    std::optional<BoosterCounts> dictBoosterRewardUnlock;
    std::optional<BoosterCounts> dictBoosterRewardPopupQuickBuy;
    std::optional<BoosterCounts> dictBoosterCostGoldPopupQuickBuy;
};

}  // namespace game
