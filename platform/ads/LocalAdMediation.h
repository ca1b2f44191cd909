#pragma once
#include <string>
#include <unordered_map>

#include "platform/ads/AdMediation.h"
#include "platform/ads/LocalAdInventory.h"
#include "platform/settings/Settings.h"

namespace platform {

/// The mediation SDK as the game sees it, without a network: it initialises after a moment,
/// fills loads at the configured rate, keeps full-screen ads up for a few seconds of unscaled
/// time and pays a fixed revenue per impression. It never touches the time scale or the audio;
/// the game does that.
class LocalAdMediation : public AdMediation {
public:
    struct Options {
        LocalAdSettings timing;
        std::string networkName = "LocalNetwork";
        AdReward reward{"reward", 1};
    };

    /// Options from Settings::Current().
    LocalAdMediation();
    explicit LocalAdMediation(Options options);

    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void Initialize(const std::string& sdkKey) override;
    [[nodiscard]] bool isInitialized() const override { return initialized_; }
    void SetInvokeEventsOnMainThread(bool onMainThread) override { eventsOnMainThread_ = onMainThread; }

    void LoadAd(AdFormat format, const std::string& adUnitId) override;
    [[nodiscard]] bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
    void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) override;

    void CreateBanner(const std::string& adUnitId, AdViewPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
    void CreateMRec(const std::string& adUnitId, float x, float y) override;
    void StartAutoRefresh(const std::string& adUnitId) override;
    void StopAutoRefresh(const std::string& adUnitId) override;
    void ShowAdView(const std::string& adUnitId) override;
    void HideAdView(const std::string& adUnitId) override;
    void DestroyAdView(const std::string& adUnitId) override;
    [[nodiscard]] engine::Rect GetAdViewLayout(const std::string& adUnitId) const override;

    [[nodiscard]] float ScreenDensity() const override;
    [[nodiscard]] bool IsTablet() const override;

    [[nodiscard]] const std::string& userId() const { return userId_; }
    /// Whether an ad view is on screen with an ad in it.
    [[nodiscard]] bool IsAdViewShowing(const std::string& adUnitId) const;
    /// Read at each load and show; changing it affects what starts afterwards.
    Options options;

private:
    struct AdView {
        AdFormat format = AdFormat::Banner;
        engine::Rect layout;
        engine::Color background;
        uint64_t generation = 0;
        bool visible = false;
        bool autoRefresh = false;
        bool hasAd = false;
        bool paid = false;
    };

    void Emit(const std::function<void()>& event) const;
    void EmitLater(std::function<void()> event);
    [[nodiscard]] AdInfo InfoFor(AdFormat format, const std::string& adUnitId, const std::string& placement) const;
    [[nodiscard]] double RevenueOf(AdFormat format) const;
    void CreateAdView(const std::string& adUnitId, AdFormat format, engine::Rect layout);
    void FetchViewAd(const std::string& adUnitId);
    void RefreshLater(const std::string& adUnitId, uint64_t generation);
    void PayIfOnScreen(const std::string& adUnitId);
    AdView* FindView(const std::string& adUnitId);

    LocalAdInventory inventory_;
    std::unordered_map<std::string, AdFormat> fullScreenUnits_;
    std::unordered_map<std::string, AdView> views_;
    std::string userId_;
    uint64_t nextViewGeneration_ = 1;
    bool initializing_ = false;
    bool initialized_ = false;
    bool eventsOnMainThread_ = true;
};

}  // namespace platform
