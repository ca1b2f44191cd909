/*
 * Holds remote values as text in two dictionaries and serves them parsed. Start has to run first:
 * it fills the defaults and lays the previous run's cached values over them.
 * InitializeRemoteConfig then hands these defaults to the service and fetches, after which
 * CacheFetchedValues keeps the valid results in dictRemoteValues and rewrites the cache. FindValue
 * looks in the fetched values before the defaults, whereas the booster queries skip the defaults
 * and fall back to Static, and GetNetAds reads only the defaults. Cached and fetched values both
 * pass IsValidValue before they are stored.
 */
#include "core/config/RemoteConfigManager.h"

#include <array>
#include <exception>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/levelmap/LevelConfs.h"
#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "engine/core/JsonInput.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "foundation/text/NumberParse.h"
#include "platform/core/Services.h"

namespace game {

namespace {

using Key = TypeRemoteConfig;

std::string KeyText(Key key) { return std::string(ToString(key)); }

// "hint,frozen,compass": the first three parts, which must be numbers; later parts are ignored.
std::optional<RemoteConfigManager::BoosterCounts> ParseBoosterList(std::string_view text) {
    // The order of the parts in the text: "3,2,1" means 3 hints, 2 frozen times and 1 compass.
    constexpr std::array<CurrencyType, 3> kOrder{CurrencyType::BoosterHint, CurrencyType::BoosterFrozenTime,
                                                 CurrencyType::BoosterCompass};
    RemoteConfigManager::BoosterCounts counts;
    for (const CurrencyType booster : kOrder) {
        const size_t comma = text.find(',');
        // Without a comma, substr takes the whole rest, which is how the last part is read.
        const std::optional<int32_t> count = ParseDecimal(text.substr(0, comma));
        if (!count) return std::nullopt;
        counts.Set(booster, *count);
        if (comma == std::string_view::npos) {
            // The text ended too early: "3,2" stops here at the second part, since the compass
            // count is still due.
            if (booster != kOrder.back()) return std::nullopt;
            break;
        }
        // After the third part this leaves a rest that nobody reads, so "3,2,1,9" gives the same
        // counts as "3,2,1".
        text.remove_prefix(comma + 1);
    }
    return counts;
}

}  // namespace

bool RemoteConfigManager::IsValidValue(std::string_view key, std::string_view value) {
    Key type = Key::none;
    // A key outside the enum has no type to check against, so its value passes and is cached like
    // the others.
    if (!TryParse(key, type)) return true;
    switch (type) {
        case Key::none: return true;
        case Key::level_sequence_v3: return LevelConfs::TryParse(value).has_value();
        case Key::booster_claim_unlock:
        case Key::booster_claim_popupquickbuy:
        case Key::booster_cost_popupquickbuy: return ParseBoosterList(value).has_value();
        case Key::ads_net_config: return AdsNetworkConfig::TryParse(value).has_value();
        case Key::inter_capping:
        case Key::inter_start_level:
        case Key::inter_capping_aftervideo:
        case Key::saveme_cost_gold:
        case Key::saveme_time:
        case Key::gold_claim_levelcomplete:
        case Key::star_required_openchest:
        case Key::level_unlock_hint:
        case Key::level_unlock_frozen:
        case Key::level_unlock_compass: return ParseDecimal(value).has_value();
    }
    return true;
}

void RemoteConfigManager::Awake() { ins = this; }

void RemoteConfigManager::Start() {
    dictDefaultValues.clear();
    // Booster lists and the level sequence get no default here. BoosterFrom falls back to Static
    // for the lists, and GetValueString throws for these keys until a cached or fetched value
    // exists.
    const std::pair<Key, int32_t> numbers[] = {
        {Key::inter_capping, 60},           {Key::inter_start_level, 0},      {Key::inter_capping_aftervideo, 120},
        {Key::saveme_cost_gold, 800},       {Key::saveme_time, 60},           {Key::gold_claim_levelcomplete, 10},
        {Key::star_required_openchest, 200}, {Key::level_unlock_hint, 2},      {Key::level_unlock_frozen, 3},
        {Key::level_unlock_compass, 4},
    };
    // Numbers are kept as text, the form in which fetched values arrive, so GetValue parses both
    // sources the same way.
    for (const auto& [key, value] : numbers) dictDefaultValues.Set(KeyText(key), std::to_string(value));
    dictDefaultValues.Set(KeyText(Key::ads_net_config), nlohmann::ordered_json(remoteAdsNetWorkContent.GetValue()).dump());

    // On a run without a cache the code defaults stand as they are.
    if (!engine::Prefs::HasKey(cachingRemoteConfigKey)) return;
    const std::optional<nlohmann::ordered_json> parsed =
        engine::ParseJsonInput<nlohmann::ordered_json>(engine::Prefs::GetString(cachingRemoteConfigKey));
    if (!parsed) {
        engine::Log::Error("The cached remote configuration does not parse and is ignored");
        return;
    }
    const nlohmann::ordered_json& cache = *parsed;
    if (!cache.is_object()) {
        engine::Log::Error("The cached remote configuration is not an object and is ignored");
        return;
    }
    // Each entry is judged alone: one bad value is skipped and the others still apply.
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        // The string test must come first, because get_ref throws on a JSON value of another type.
        if (!it->is_string() || !IsValidValue(it.key(), it->get_ref<const std::string&>())) {
            engine::Log::Error("The cached remote value of " + it.key() + " is not valid and is ignored");
            continue;
        }
        // Replaces the code default: with "90" cached for inter_capping, the default of 60 is gone
        // for this run.
        dictDefaultValues.Set(it.key(), it->get<std::string>());
    }
}

const std::string* RemoteConfigManager::FindValue(std::string_view key) const {
    const std::string text(key);
    // The result points into one of the dictionaries, so it must be used or copied before that
    // dictionary changes; CacheFetchedValues clears the fetched one.
    if (const auto it = dictRemoteValues.find(text); it != dictRemoteValues.end()) return &it->second;
    if (const auto it = dictDefaultValues.find(text); it != dictDefaultValues.end()) return &it->second;
    return nullptr;
}

int32_t RemoteConfigManager::GetValue(TypeRemoteConfig key) {
    // Awake sets ins. Between Awake and Start the dictionaries are still empty, and the call
    // throws for the missing value instead.
    if (!ins) throw std::logic_error("remote values need a RemoteConfigManager");
    const std::string* text = ins->FindValue(ToString(key));
    if (!text) throw std::invalid_argument("the remote key " + KeyText(key) + " has no value");
    const std::optional<int32_t> value = ParseDecimal(*text);
    if (!value) throw std::invalid_argument("the remote key " + KeyText(key) + " is not a number");
    return *value;
}

std::string RemoteConfigManager::GetValueString(TypeRemoteConfig key) const {
    const std::string* text = FindValue(ToString(key));
    if (!text) throw std::invalid_argument("the remote key " + KeyText(key) + " has no value");
    return *text;
}

int32_t RemoteConfigManager::GetNetAds(AdsType type, BannerPos bannerPos, AOAPos aoaPos) {
    if (!adsNetworkConfig) {
        // A table fetched in this run is not looked at. It goes into the cache, and Start of the
        // next run lays it over the authored one.
        const auto it = dictDefaultValues.find(KeyText(Key::ads_net_config));
        if (it != dictDefaultValues.end()) adsNetworkConfig = AdsNetworkConfig::TryParse(it->second);
        // Without a readable table an empty one is kept, which answers 0 for every format. A first
        // call before Start would therefore fix that answer for the whole run.
        if (!adsNetworkConfig) adsNetworkConfig.emplace();
    }
    switch (type) {
        case AdsType::Banner: return adsNetworkConfig->GetBannerNet(bannerPos);
        case AdsType::Mrec: return adsNetworkConfig->GetMrecNet(bannerPos) ? 1 : 0;
        case AdsType::Inter: return adsNetworkConfig->inters;
        case AdsType::Reward: return adsNetworkConfig->reward;
        case AdsType::AOA: return adsNetworkConfig->GetAOANet(aoaPos);
    }
    return 0;
}

int32_t RemoteConfigManager::BoosterFrom(TypeRemoteConfig key, std::optional<BoosterCounts>& parsed,
                                         const BoosterCounts& fallback, CurrencyType booster) {
    const auto it = dictRemoteValues.find(KeyText(key));
    // Until a fetched list exists the fallback answers and nothing is stored in parsed, so a list
    // that arrives later is still picked up.
    if (it == dictRemoteValues.end()) return fallback.at(booster);
    // Fetched values were checked before they were kept, so the list parses.
    if (!parsed) parsed = ParseBoosterList(it->second);
    return parsed->at(booster);
}

int32_t RemoteConfigManager::GetBoosterClaimUnlock(CurrencyType booster) {
    return BoosterFrom(Key::booster_claim_unlock, dictBoosterRewardUnlock, Static::dictBoosterUnlock, booster);
}

int32_t RemoteConfigManager::GetBoosterClaimByVideoPopupQuickBuy(CurrencyType booster) {
    return BoosterFrom(Key::booster_claim_popupquickbuy, dictBoosterRewardPopupQuickBuy,
                       Static::dictBoosterAddPopupQuickBuy, booster);
}

int32_t RemoteConfigManager::GetBoosterCostPopupQuickBuy(CurrencyType booster) {
    return BoosterFrom(Key::booster_cost_popupquickbuy, dictBoosterCostGoldPopupQuickBuy,
                       Static::dictBoosterCostGoldPopupQuickBuy, booster);
}

void RemoteConfigManager::InitializeRemoteConfig() { RunServiceChain().Forget(); }

engine::Task<> RemoteConfigManager::RunServiceChain() {
    co_await engine::BindTo(this);
    // The defaults passed on already contain the cached values, so Start has to be done before the
    // chain begins.
    co_await platform::Services::remoteConfig().SetDefaults(
        std::map<std::string, std::string>(dictDefaultValues.begin(), dictDefaultValues.end()));

    // The task is kept in a variable because its state is asked again after the await.
    engine::Task<platform::FetchStatus> fetch = platform::Services::remoteConfig().Fetch(0);
    try {
        co_await fetch;
    } catch (const engine::OperationCanceledError&) {
        // Cancellation has to end the whole chain; the handler below swallows errors and lets it
        // go on.
        throw;
    } catch (const std::exception&) {
        // A fetch that failed outright never finished its retrieval; reported below.
    }
    if (fetch.IsFaulted()) {
        engine::Log::Error("Retrieval hasn't finished.");
        co_return;
    }
    // A fetch can end without an exception and still not have succeeded, so the service's own
    // status decides whether anything is activated.
    const platform::FetchStatus status = platform::Services::remoteConfig().lastFetchStatus();
    if (status != platform::FetchStatus::Success) {
        engine::Log::Error(std::string("FetchComplete") + " was unsuccessful\n" + "LastFetchStatus" + ": " +
                           platform::ToString(status));
        co_return;
    }
    try {
        co_await platform::Services::remoteConfig().Activate();
    } catch (const engine::OperationCanceledError&) {
        throw;
    } catch (const std::exception&) {
        // Whatever activation reports, the values the service now holds are taken.
    }

    co_await engine::Yield();
    // Done before the wait for the level manager, so the other fetched values are readable and
    // cached even if the levels are not ready for a long time.
    CacheFetchedValues();

    co_await engine::WaitUntil([] { return LevelManager::ins && LevelManager::ins->isReady; });
    // Only a fetched sequence that passed the check above is applied.
    const auto sequence = dictRemoteValues.find(KeyText(Key::level_sequence_v3));
    // A sequence of three characters or fewer is not applied, and the levels stay as they are.
    if (sequence != dictRemoteValues.end() && sequence->second.size() > 3) LevelManager::SetLevelConfsRemote(sequence->second);
}

void RemoteConfigManager::CacheFetchedValues() {
    const platform::RemoteConfig& service = platform::Services::remoteConfig();
    dictRemoteValues.clear();
    // The cache is built anew, so a key the service no longer lists disappears from it and falls
    // back to the code default on the next run.
    nlohmann::ordered_json cache = nlohmann::ordered_json::object();
    for (const std::string& key : service.Keys()) {
        std::string value = service.GetValue(key);
        if (!IsValidValue(key, value)) {
            engine::Log::Error("The remote value of " + key + " is not valid and is ignored");
            // The value in force before the fetch stays, in this run and in the cache.
            if (const auto it = dictDefaultValues.find(key); it != dictDefaultValues.end()) cache[key] = it->second;
            continue;
        }
        // Copied into the cache first, because the next line moves the text away.
        cache[key] = value;
        dictRemoteValues.Set(key, std::move(value));
    }
    engine::Prefs::SetString(cachingRemoteConfigKey, cache.dump());
    engine::Prefs::Save();
}

}  // namespace game
