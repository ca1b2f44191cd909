#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/SecondAdNetwork.h"

namespace platform::testing {

/// Records what the game asks of the network; the test sets what can show and raises the events
/// itself, typically from another thread (platform::RunOnOtherThread) as the real SDK may.
class FakeSecondAdNetwork : public SecondAdNetwork {
public:
    struct LoadRequest {
        SecondAdFormat format;
        std::string adUnitId;
        SecondAdRequest request;
    };

    void Initialize() override { ++initializeCount; }
    void Load(SecondAdFormat format, const std::string& adUnitId, const SecondAdRequest& request) override {
        loads.push_back({format, adUnitId, request});
    }
    [[nodiscard]] bool CanShow(const std::string& adUnitId) const override { return showable.contains(adUnitId); }
    void Show(const std::string& adUnitId) override { shows.push_back(adUnitId); }
    void Destroy(const std::string& adUnitId) override {
        destroyed.push_back(adUnitId);
        showable.erase(adUnitId);
        nativeAds.erase(adUnitId);
    }
    [[nodiscard]] std::optional<NativeAdContent> GetNativeAd(const std::string& adUnitId) const override {
        const auto it = nativeAds.find(adUnitId);
        if (it == nativeAds.end()) return std::nullopt;
        return it->second;
    }

    int initializeCount = 0;
    std::vector<LoadRequest> loads;
    std::vector<std::string> shows;
    std::vector<std::string> destroyed;
    std::set<std::string> showable;
    std::map<std::string, NativeAdContent> nativeAds;
};

}  // namespace platform::testing
