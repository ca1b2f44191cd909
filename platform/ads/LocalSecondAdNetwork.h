#pragma once
#include <string>
#include <unordered_map>

#include "platform/ads/LocalAdInventory.h"
#include "platform/ads/SecondAdNetwork.h"
#include "platform/settings/Settings.h"

namespace platform {

/// The second network without a network: fills at the configured rate, keeps full-screen ads up
/// for a few seconds of unscaled time, and delivers every event on a thread of its own, as the
/// real SDK may.
class LocalSecondAdNetwork : public SecondAdNetwork {
public:
    /// Error codes of load and show failures.
    static constexpr int32_t kInternalError = 0;
    static constexpr int32_t kInvalidRequest = 1;
    static constexpr int32_t kNoFill = 3;
    static constexpr int32_t kNotReady = 4;

    struct Options {
        LocalAdSettings timing;
        SecondAdReward reward{"reward", 1};
    };

    /// Options from Settings::Current().
    LocalSecondAdNetwork();
    explicit LocalSecondAdNetwork(Options options);

    void Initialize() override;
    void Load(SecondAdFormat format, const std::string& adUnitId, const SecondAdRequest& request) override;
    [[nodiscard]] bool CanShow(const std::string& adUnitId) const override;
    void Show(const std::string& adUnitId) override;
    void Destroy(const std::string& adUnitId) override;
    [[nodiscard]] std::optional<NativeAdContent> GetNativeAd(const std::string& adUnitId) const override;

    [[nodiscard]] bool isInitialized() const { return initialized_; }
    /// The extras of the unit's latest request.
    [[nodiscard]] const SecondAdRequest* LastRequest(const std::string& adUnitId) const;
    /// Read at each load and show.
    Options options;

private:
    struct Unit {
        SecondAdFormat format = SecondAdFormat::Native;
        SecondAdRequest request;
    };
    void Emit(const std::function<void()>& event) const;
    void EmitLater(std::function<void()> event);
    [[nodiscard]] AdValue ValueOf(SecondAdFormat format) const;

    LocalAdInventory inventory_;
    std::unordered_map<std::string, Unit> units_;
    bool initializing_ = false;
    bool initialized_ = false;
};

}  // namespace platform
