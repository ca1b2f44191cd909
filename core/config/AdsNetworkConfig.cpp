/*
 * Turns the JSON text of the ad-network table into an object and answers which network serves a
 * placement. TryParse fills the lists; the first banner or AOA lookup copies its list into a map
 * that later calls reuse, so the lists must be complete before then.
 */
#include "core/config/AdsNetworkConfig.h"

#include <algorithm>
#include <exception>

#include "engine/core/JsonInput.h"

namespace game {

std::optional<AdsNetworkConfig> AdsNetworkConfig::TryParse(std::string_view json) {
    const std::optional<nlohmann::ordered_json> parsed = engine::ParseJsonInput<nlohmann::ordered_json>(json);
    if (!parsed) return std::nullopt;
    try {
        AdsNetworkConfig config;
        // A throw in here drops the half-filled table, so a caller gets a whole table or none.
        parsed->get_to(config);
        return config;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int32_t AdsNetworkConfig::GetBannerNet(BannerPos pos) {
    if (!bannerLookup_) {
        bannerLookup_.emplace();
        for (const BannerNetwork& row : bannerNetworks) bannerLookup_->emplace(row.bannerPos, row.net);
    }
    const auto it = bannerLookup_->find(pos);
    return it == bannerLookup_->end() ? 0 : it->second;
}

bool AdsNetworkConfig::GetMrecNet(BannerPos pos) const {
    return std::find(mrecPos.begin(), mrecPos.end(), pos) != mrecPos.end();
}

int32_t AdsNetworkConfig::GetAOANet(AOAPos pos) {
    if (!aoaLookup_) {
        aoaLookup_.emplace();
        for (const AOANetwork& row : aoaNetworks) aoaLookup_->emplace(row.aoaPos, row.net);
    }
    const auto it = aoaLookup_->find(pos);
    return it == aoaLookup_->end() ? 0 : it->second;
}

}  // namespace game
