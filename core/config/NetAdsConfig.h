#pragma once
// The authored ad-network tables per store; this build uses the Android one.

#include <tuple>

#include "core/config/AdsNetworkConfig.h"
#include "foundation/util/FieldRegistry.h"

namespace game {

struct NetAdsConfig {
    AdsNetworkConfig netIOS;
    AdsNetworkConfig netAndroid;

    [[nodiscard]] const AdsNetworkConfig& GetValue() const { return netAndroid; }

    static constexpr auto Fields() {
        return std::tuple{Field{"netIOS", &NetAdsConfig::netIOS}, Field{"netAndroid", &NetAdsConfig::netAndroid}};
    }
};

}  // namespace game
