/*
 * Turns ad requests into timed sequences of events. Requests are checked here, while the inventory
 * does the waiting and the fill draw and calls back with the outcome. Full-screen units go through
 * LoadAd and then ShowAd; ad views live in views_, fetch when created and fetch again on a
 * repeating timer while visible with auto refresh on. Events leave through Emit, which picks the
 * thread, and answers known at once take EmitLater, so they arrive after the call has returned.
 * Until Initialize has completed, loads are answered with an error.
 */
#include "platform/ads/LocalAdMediation.h"

#include <stdexcept>

#include "engine/app/Screen.h"
#include "platform/core/OffThread.h"
#include "platform/core/Services.h"

namespace platform {
namespace {

bool IsFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::AppOpen;
}

void RequireFullScreen(AdFormat format) {
    if (!IsFullScreen(format)) throw std::invalid_argument(std::string(ToString(format)) + " is not a full-screen format");
}

}  // namespace

LocalAdMediation::LocalAdMediation() : LocalAdMediation(Options{Settings::Current().localAds}) {}

// The member is named through this because the parameter of the same name has been moved from. It
// must stay declared before inventory_, whose seed is read from it.
LocalAdMediation::LocalAdMediation(Options options) : options(std::move(options)), inventory_(this->options.timing.seed) {}

void LocalAdMediation::Initialize(const std::string&) {
    // A repeated call changes nothing, whether the start is under way or done.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    inventory_.After(options.timing.initializeSeconds, [this] {
        initializing_ = false;
        // Set before the event goes out, so a handler can call LoadAd straight away.
        initialized_ = true;
        Emit([this] { initialized.Invoke(); });
    });
}

void LocalAdMediation::LoadAd(AdFormat format, const std::string& adUnitId) {
    RequireFullScreen(format);
    AdEvents& events = EventsOf(format);
    // The events reference stays valid in delayed callbacks because it names a member of this
    // object; the identifier and error are copied.
    const auto fail = [this, &events, adUnitId](AdErrorCode code, const char* message) {
        EmitLater([&events, adUnitId, error = AdError{code, message}] { events.loadFailed.Invoke(adUnitId, error); });
    };
    if (adUnitId.empty()) return fail(AdErrorCode::InvalidUnit, "no ad unit identifier");
    if (!initialized_) return fail(AdErrorCode::NotInitialized, "the SDK is not initialised");

    // Remembers the format the unit was last requested as; IsAdReady answers false when asked
    // about the same identifier under another format.
    fullScreenUnits_[adUnitId] = format;
    switch (inventory_.StateOf(adUnitId)) {
        case LocalAdInventory::UnitState::Loading:
        // No second fetch starts; a fetch under way answers for both calls.
        case LocalAdInventory::UnitState::Showing: return;
        case LocalAdInventory::UnitState::Ready:
            // An ad already in hand is reported again rather than fetched twice.
            EmitLater([&events, info = InfoFor(format, adUnitId, {})] { events.loaded.Invoke(info); });
            return;
        case LocalAdInventory::UnitState::Idle: break;
    }
    inventory_.Load(adUnitId, options.timing.loadDelaySeconds, options.timing.fillRate,
                    [this, &events, format, adUnitId](bool filled) {
                        if (filled) {
                            // Already running from a timer, so Emit is enough. The info is built
                            // here and copied, so an event raised on another thread does not read
                            // this object's options.
                            Emit([&events, info = InfoFor(format, adUnitId, {})] { events.loaded.Invoke(info); });
                        } else {
                            Emit([&events, adUnitId] {
                                events.loadFailed.Invoke(adUnitId, AdError{AdErrorCode::NoFill, "no fill"});
                            });
                        }
                    });
}

bool LocalAdMediation::IsAdReady(AdFormat format, const std::string& adUnitId) const {
    RequireFullScreen(format);
    const auto it = fullScreenUnits_.find(adUnitId);
    return initialized_ && it != fullScreenUnits_.end() && it->second == format &&
           inventory_.StateOf(adUnitId) == LocalAdInventory::UnitState::Ready;
}

void LocalAdMediation::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    RequireFullScreen(format);
    AdEvents& events = EventsOf(format);
    AdInfo info = InfoFor(format, adUnitId, placement);
    // A unit that is itself on screen is no longer Ready, so both tests hold for it; the error
    // then chosen is AlreadyShowing, which takes precedence over NotReady.
    if (!IsAdReady(format, adUnitId) || inventory_.IsAnyShowing()) {
        const AdError error = inventory_.IsAnyShowing()
                                  ? AdError{AdErrorCode::AlreadyShowing, "another full-screen ad is showing"}
                                  : AdError{AdErrorCode::NotReady, "the ad is not ready"};
        EmitLater([&events, error, info] { events.displayFailed.Invoke(error, info); });
        return;
    }
    inventory_.Show(
        adUnitId, options.timing.showSeconds,
        [this, &events, info] {
            // Both events travel in one Emit, so displayed comes before revenuePaid even when they
            // are raised on another thread.
            Emit([&events, info] {
                events.displayed.Invoke(info);
                events.revenuePaid.Invoke(info);
            });
        },
        [this, &events, format, info, reward = options.reward] {
            Emit([&events, format, info, reward] {
                // The reward precedes hidden, so a handler of hidden can already know whether it
                // was earned.
                if (format == AdFormat::Rewarded) events.receivedReward.Invoke(reward, info);
                events.hidden.Invoke(info);
            });
        });
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, AdViewPosition position) {
    const float d = ScreenDensity();
    const bool tablet = IsTablet();
    const float width = tablet ? 728.0f : 320.0f;
    const float height = tablet ? 90.0f : 50.0f;
    const engine::Rect safe = engine::Screen::safeArea();
    const float screenWidth = static_cast<float>(engine::Screen::width()) / d;
    const float screenHeight = static_cast<float>(engine::Screen::height()) / d;
    // The safe area counts pixels from the bottom of the screen, the layout counts points from the
    // top, hence the subtraction for the top inset.
    const float topInset = (static_cast<float>(engine::Screen::height()) - safe.yMax()) / d;
    const float bottomInset = safe.y / d;
    // Example: 1080 x 1920 pixels at density 3 give 360 x 640 points. A 320 x 50 banner at the
    // bottom with no inset gets x = (360 - 320) / 2 = 20 and y = 640 - 0 - 50 = 590.
    const float y = position == AdViewPosition::TopCenter ? topInset : screenHeight - bottomInset - height;
    CreateAdView(adUnitId, AdFormat::Banner, {(screenWidth - width) * 0.5f, y, width, height});
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    if (AdView* view = FindView(adUnitId)) view->background = color;
}

void LocalAdMediation::CreateMRec(const std::string& adUnitId, float x, float y) {
    CreateAdView(adUnitId, AdFormat::MRec, {x, y, kMRecWidth, kMRecHeight});
}

void LocalAdMediation::CreateAdView(const std::string& adUnitId, AdFormat format, engine::Rect layout) {
    if (adUnitId.empty()) {
        EmitLater([this, format] {
            EventsOf(format).loadFailed.Invoke({}, AdError{AdErrorCode::InvalidUnit, "no ad unit identifier"});
        });
        return;
    }
    // Creating a view under an identifier in use replaces it: the drop silences the old fetch, and
    // the new generation below ends the old refresh timer.
    inventory_.Drop(adUnitId);
    AdView& view = views_[adUnitId] = AdView{};
    view.format = format;
    view.layout = layout;
    view.generation = nextViewGeneration_++;
    FetchViewAd(adUnitId);
    RefreshLater(adUnitId, view.generation);
}

void LocalAdMediation::FetchViewAd(const std::string& adUnitId) {
    // The view is kept after this failure; a later refresh can fetch for it if it is visible with
    // auto refresh on. The view must exist here, since at() throws otherwise.
    if (!initialized_) {
        const AdFormat format = views_.at(adUnitId).format;
        EmitLater([this, format, adUnitId] {
            EventsOf(format).loadFailed.Invoke(adUnitId, AdError{AdErrorCode::NotInitialized, "the SDK is not initialised"});
        });
        return;
    }
    inventory_.Load(adUnitId, options.timing.loadDelaySeconds, options.timing.fillRate, [this, adUnitId](bool filled) {
        AdView* view = FindView(adUnitId);
        if (!view) return;
        AdEvents& events = EventsOf(view->format);
        if (!filled) {
            Emit([&events, adUnitId] { events.loadFailed.Invoke(adUnitId, AdError{AdErrorCode::NoFill, "no fill"}); });
            // An unfilled refresh leaves hasAd and paid as they were, so the ad fetched earlier
            // stays in the view.
            return;
        }
        view->hasAd = true;
        // A new ad is a new impression and can be paid once more.
        view->paid = false;
        Emit([&events, info = InfoFor(view->format, adUnitId, {})] { events.loaded.Invoke(info); });
        // Looks the view up again instead of using the pointer, because a loaded handler may have
        // destroyed the view. For a hidden view nothing is paid until it is shown.
        PayIfOnScreen(adUnitId);
    });
}

void LocalAdMediation::RefreshLater(const std::string& adUnitId, uint64_t generation) {
    // Zero or a negative interval turns refreshing off for the view.
    if (options.timing.refreshSeconds <= 0) return;
    inventory_.After(options.timing.refreshSeconds, [this, adUnitId, generation] {
        AdView* view = FindView(adUnitId);
        // Ends the chain when the view was destroyed or created anew; the new view runs its own
        // timer.
        if (!view || view->generation != generation) return;
        // A hidden view does not refresh: it would count impressions nobody saw.
        if (view->autoRefresh && view->visible) FetchViewAd(adUnitId);
        // Rearmed even when nothing was fetched, so showing the view or turning auto refresh on
        // later takes effect at the next tick. With a 30 s interval, a view shown at 40 s fetches
        // at 60 s.
        RefreshLater(adUnitId, generation);
    });
}

void LocalAdMediation::StartAutoRefresh(const std::string& adUnitId) {
    if (AdView* view = FindView(adUnitId)) view->autoRefresh = true;
}

void LocalAdMediation::StopAutoRefresh(const std::string& adUnitId) {
    if (AdView* view = FindView(adUnitId)) view->autoRefresh = false;
}

void LocalAdMediation::ShowAdView(const std::string& adUnitId) {
    AdView* view = FindView(adUnitId);
    // Showing a visible view again does nothing.
    if (!view || view->visible) return;
    view->visible = true;
    // Payment waits for the main loop and checks the view again there, so a view hidden in the
    // meantime is not paid for.
    inventory_.After(0, [this, adUnitId] { PayIfOnScreen(adUnitId); });
}

void LocalAdMediation::HideAdView(const std::string& adUnitId) {
    if (AdView* view = FindView(adUnitId)) view->visible = false;
}

void LocalAdMediation::DestroyAdView(const std::string& adUnitId) {
    // Both records go: the refresh timer then finds no view and stops, and a pending fetch never
    // reports.
    views_.erase(adUnitId);
    inventory_.Drop(adUnitId);
}

engine::Rect LocalAdMediation::GetAdViewLayout(const std::string& adUnitId) const {
    const auto it = views_.find(adUnitId);
    return it == views_.end() ? engine::Rect{} : it->second.layout;
}

bool LocalAdMediation::IsAdViewShowing(const std::string& adUnitId) const {
    const auto it = views_.find(adUnitId);
    return it != views_.end() && it->second.visible && it->second.hasAd;
}

float LocalAdMediation::ScreenDensity() const { return Services::device().density(); }

bool LocalAdMediation::IsTablet() const { return Services::device().isTablet(); }

void LocalAdMediation::PayIfOnScreen(const std::string& adUnitId) {
    AdView* view = FindView(adUnitId);
    // One payment per fetched ad: hiding and showing the same ad again finds paid set. The flag is
    // set before the event, so a handler calling back in cannot cause a second one.
    if (!view || !view->visible || !view->hasAd || view->paid) return;
    view->paid = true;
    Emit([&events = EventsOf(view->format), info = InfoFor(view->format, adUnitId, {})] { events.revenuePaid.Invoke(info); });
}

LocalAdMediation::AdView* LocalAdMediation::FindView(const std::string& adUnitId) {
    const auto it = views_.find(adUnitId);
    return it == views_.end() ? nullptr : &it->second;
}

AdInfo LocalAdMediation::InfoFor(AdFormat format, const std::string& adUnitId, const std::string& placement) const {
    return AdInfo{adUnitId, format, options.networkName, placement, RevenueOf(format), "USD", "estimated"};
}

double LocalAdMediation::RevenueOf(AdFormat format) const {
    switch (format) {
        case AdFormat::Banner: return options.timing.bannerRevenue;
        case AdFormat::MRec: return options.timing.mrecRevenue;
        case AdFormat::Interstitial: return options.timing.interstitialRevenue;
        case AdFormat::Rewarded: return options.timing.rewardedRevenue;
        case AdFormat::AppOpen: return options.timing.appOpenRevenue;
    }
    // Reached only by a value outside the enum.
    return 0;
}

void LocalAdMediation::Emit(const std::function<void()>& event) const {
    // The setting is read at delivery, so changing it also affects answers already waiting.
    if (eventsOnMainThread_) event();
    else RunOnOtherThread(event);
}

void LocalAdMediation::EmitLater(std::function<void()> event) {
    // Even with no delay the event goes through the inventory's timer, and is dropped if the
    // inventory is destroyed first.
    inventory_.After(0, [this, event = std::move(event)] { Emit(event); });
}

}  // namespace platform
