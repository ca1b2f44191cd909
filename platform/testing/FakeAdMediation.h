/*
 * Plays the ad SDK in a test by turning each call into state the test can read. Loads, shows and
 * initialisation keys pile up in call order, while banners and MRecs share one map of views keyed
 * by ad unit id. Nothing comes back by itself: after Initialize or LoadAd the test still has to
 * call CompleteInitialization or SetReady before the game sees a change.
 */
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/AdMediation.h"

namespace platform::testing {

/// Records what the game asks of the SDK; the test says which units are ready and raises the
/// events itself (through the public event members), on whichever thread it likes.
class FakeAdMediation : public AdMediation {
public:
    struct Load {
        AdFormat format;
        std::string adUnitId;
    };
    struct Show {
        AdFormat format;
        std::string adUnitId;
        std::string placement;
    };
    // The present state of one banner or MRec. A new view is hidden and does not refresh until the
    // game asks for it.
    struct View {
        AdFormat format = AdFormat::Banner;
        AdViewPosition position = AdViewPosition::BottomCenter;
        float x = 0;
        float y = 0;
        engine::Color background;
        bool visible = false;
        bool autoRefresh = false;
        engine::Rect layout;
    };

    void SetUserId(const std::string& id) override { userId = id; }
    void Initialize(const std::string& sdkKey) override { initializeKeys.push_back(sdkKey); }
    [[nodiscard]] bool isInitialized() const override { return initialized_; }
    void SetInvokeEventsOnMainThread(bool onMainThread) override { eventsOnMainThread = onMainThread; }

    void LoadAd(AdFormat format, const std::string& adUnitId) override { loads.push_back({format, adUnitId}); }
    // Readiness belongs to the pair of format and id, so a unit made ready in one format is not
    // ready in another. Showing the ad does not use it up; it lasts until SetReady takes it away.
    [[nodiscard]] bool IsAdReady(AdFormat format, const std::string& adUnitId) const override {
        return ready_.contains({format, adUnitId});
    }
    // Recorded whether or not the unit is ready, so a test can catch a show that came too early.
    void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) override {
        shows.push_back({format, adUnitId, placement});
    }

    void CreateBanner(const std::string& adUnitId, AdViewPosition position) override {
        // Replaces a view already under this id, so a background, visibility or refresh set
        // earlier is lost. The game has to create first and style afterwards.
        views[adUnitId] = View{AdFormat::Banner, position};
    }
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override {
        // The [] lookup makes a default view for an unknown id, here and in the refresh, show and
        // hide calls below, so a call before creation leaves an entry too.
        views[adUnitId].background = color;
    }
    void CreateMRec(const std::string& adUnitId, float x, float y) override {
        // An MRec is placed by x and y; the position here only fills the field before them.
        views[adUnitId] = View{AdFormat::MRec, AdViewPosition::BottomCenter, x, y};
    }
    void StartAutoRefresh(const std::string& adUnitId) override { views[adUnitId].autoRefresh = true; }
    void StopAutoRefresh(const std::string& adUnitId) override { views[adUnitId].autoRefresh = false; }
    void ShowAdView(const std::string& adUnitId) override { views[adUnitId].visible = true; }
    void HideAdView(const std::string& adUnitId) override { views[adUnitId].visible = false; }
    void DestroyAdView(const std::string& adUnitId) override {
        views.erase(adUnitId);
        // Added even when no view had this id, so the list counts calls rather than views removed.
        destroyedViews.push_back(adUnitId);
    }
    [[nodiscard]] engine::Rect GetAdViewLayout(const std::string& adUnitId) const override {
        // Uses find because a query must not create a view. The layout is whatever the test wrote
        // into the entry, and an unknown id gives a default Rect.
        const auto it = views.find(adUnitId);
        return it == views.end() ? engine::Rect{} : it->second.layout;
    }
    [[nodiscard]] float ScreenDensity() const override { return density; }
    [[nodiscard]] bool IsTablet() const override { return tablet; }

    /// The SDK comes up: isInitialized turns true and `initialized` is raised.
    void CompleteInitialization() {
        // Set before the event, so a handler that asks isInitialized already gets true.
        initialized_ = true;
        initialized.Invoke();
    }
    void SetReady(AdFormat format, const std::string& adUnitId, bool ready) {
        if (ready) ready_.insert({format, adUnitId});
        else ready_.erase({format, adUnitId});
    }

    std::string userId;
    std::vector<std::string> initializeKeys;
    bool eventsOnMainThread = true;
    std::vector<Load> loads;
    std::vector<Show> shows;
    std::map<std::string, View> views;
    std::vector<std::string> destroyedViews;
    float density = 2;
    bool tablet = false;

private:
    bool initialized_ = false;
    std::set<std::pair<AdFormat, std::string>> ready_;
};

}  // namespace platform::testing
