#pragma once
// The ad-network table (the remote value "ads_net_config"): which network serves each format
// and placement. Network numbers: 0 none, 2 the ad-mediation network.

#include <cstdint>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/config/AOANetwork.h"
#include "core/config/BannerNetwork.h"
#include "core/vocabulary/GameEnums.h"
#include "foundation/save/RecordJson.h"
#include "foundation/util/FieldRegistry.h"

namespace game {

class AdsNetworkConfig {
public:
    int32_t reward = 0;
    int32_t inters = 0;
    /// Placements at which a medium rectangle is shown.
    std::vector<BannerPos> mrecPos;
    std::vector<BannerNetwork> bannerNetworks;
    std::vector<AOANetwork> aoaNetworks;

    /// The table of a JSON text, or nullopt when the text is not such a table.
    [[nodiscard]] static std::optional<AdsNetworkConfig> TryParse(std::string_view json);

    /// 0 for a placement the table does not list.
    [[nodiscard]] int32_t GetBannerNet(BannerPos pos);
    [[nodiscard]] bool GetMrecNet(BannerPos pos) const;
    /// 0 for a placement the table does not list.
    [[nodiscard]] int32_t GetAOANet(AOAPos pos);

    static constexpr auto Fields() {
        return std::tuple{Field{"reward", &AdsNetworkConfig::reward}, Field{"inters", &AdsNetworkConfig::inters},
                          Field{"mrecPos", &AdsNetworkConfig::mrecPos},
                          Field{"bannerNetworks", &AdsNetworkConfig::bannerNetworks},
                          Field{"aoaNetworks", &AdsNetworkConfig::aoaNetworks}};
    }

private:
    // Built from the lists at their first lookup; a later duplicate row does not override.
    std::optional<std::unordered_map<BannerPos, int32_t>> bannerLookup_;
    std::optional<std::unordered_map<AOAPos, int32_t>> aoaLookup_;
};

}  // namespace game
