#pragma once
// One row of the ad-network table: the network that serves banners at a placement.

#include <cstdint>
#include <tuple>

#include "core/vocabulary/GameEnums.h"
#include "foundation/util/FieldRegistry.h"

namespace game {

struct BannerNetwork {
    BannerPos bannerPos = BannerPos::None;
    /// 0 no network, 2 the ad-mediation network.
    int32_t net = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"bannerPos", &BannerNetwork::bannerPos}, Field{"net", &BannerNetwork::net}};
    }
};

}  // namespace game
