/*
 * Simulates an ad SDK with timers and no traffic. Load records the format and request in units_,
 * and LocalAdInventory decides after a delay whether the unit fills. Show then runs a ready
 * full-screen ad through the inventory's open and close callbacks. units_ and inventory_ are both
 * keyed by ad unit, and queries such as CanShow and GetNativeAd need both to agree. Results leave
 * as events through Emit, which raises them on another thread, so callbacks capture ids, formats
 * and values by copy. Loads are refused until Initialize has completed.
 */
#include "platform/ads/LocalSecondAdNetwork.h"

#include <cmath>

#include "platform/core/OffThread.h"

namespace platform {
namespace {

// Formats that go through Show. Native ads are read with GetNativeAd instead, and banners report
// their impression straight after loading.
bool IsFullScreen(SecondAdFormat format) {
    return format == SecondAdFormat::AppOpen || format == SecondAdFormat::Interstitial ||
           format == SecondAdFormat::Rewarded;
}

// The icon is 8 x 8 pixels of 4 bytes, 256 bytes in all. Each pass of the loop writes one RGBA
// pixel, with alpha 0xff so that it is opaque.
NativeAdContent PlaceholderNativeAd() {
    NativeAdContent content{"Local native ad", "A stand-in for the network's native ad.", 8, 8, {}};
    content.iconPixels.resize(8 * 8 * 4);
    for (size_t i = 0; i < content.iconPixels.size(); i += 4) {
        content.iconPixels[i] = 0x33;
        content.iconPixels[i + 1] = 0x99;
        content.iconPixels[i + 2] = 0xff;
        content.iconPixels[i + 3] = 0xff;
    }
    return content;
}

}  // namespace

LocalSecondAdNetwork::LocalSecondAdNetwork() : LocalSecondAdNetwork(Options{Settings::Current().localAds}) {}

// The seed is read through this->options because the parameter of the same name has already been
// moved from. This also relies on options being declared before inventory_ in the class, since
// members are initialised in declaration order.
LocalSecondAdNetwork::LocalSecondAdNetwork(Options options)
    : options(std::move(options)), inventory_(this->options.timing.seed ^ 0x5eed5eedu) {}

void LocalSecondAdNetwork::Initialize() {
    // A repeated call, whether during the delay or after it, does nothing and raises no second
    // event.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    inventory_.After(options.timing.initializeSeconds, [this] {
        initializing_ = false;
        // Set before the event goes out, so that a load made in answer to it is not refused.
        initialized_ = true;
        Emit([this] { initialized.Invoke({AdapterStatus{"LocalNetwork", true, "ready"}}); });
    });
}

// Every refusal is reported through loadFailed, not to the caller. The identifier is checked
// first, so an empty one gives kInvalidRequest even before initialisation.
void LocalSecondAdNetwork::Load(SecondAdFormat format, const std::string& adUnitId, const SecondAdRequest& request) {
    const auto fail = [this, format, adUnitId](int32_t code, const char* message) {
        EmitLater([this, format, adUnitId, error = SecondAdError{code, message}] { loadFailed.Invoke(adUnitId, format, error); });
    };
    if (adUnitId.empty()) return fail(kInvalidRequest, "no ad unit identifier");
    if (!initialized_) return fail(kInternalError, "the SDK is not initialised");
    if (format == SecondAdFormat::Banner) inventory_.Drop(adUnitId);  // a new banner replaces the old one

    // Stored before the outcome is known, so LastRequest answers for a request that ends without a
    // fill too.
    units_[adUnitId] = Unit{format, request};
    const bool started = inventory_.Load(adUnitId, options.timing.loadDelaySeconds, options.timing.fillRate,
                                         [this, format, adUnitId](bool filled) {
                                             if (!filled) {
                                                 Emit([this, format, adUnitId] {
                                                     loadFailed.Invoke(adUnitId, format, SecondAdError{kNoFill, "no fill"});
                                                 });
                                                 return;
                                             }
                                             // A banner has no Show step, so its impression and
                                             // revenue follow loaded in the same event. Other
                                             // formats stop after loaded.
                                             Emit([this, format, adUnitId, value = ValueOf(format)] {
                                                 loaded.Invoke(adUnitId, format);
                                                 if (format != SecondAdFormat::Banner) return;
                                                 impression.Invoke(adUnitId, format);
                                                 paid.Invoke(adUnitId, format, value);
                                             });
                                         });
    if (!started) fail(kInternalError, "a request for this unit is already under way");
}

// Speaks for this unit alone. It can be true while another unit's ad is on screen, a case Show
// checks separately.
bool LocalSecondAdNetwork::CanShow(const std::string& adUnitId) const {
    const auto it = units_.find(adUnitId);
    return initialized_ && it != units_.end() && IsFullScreen(it->second.format) &&
           inventory_.StateOf(adUnitId) == LocalAdInventory::UnitState::Ready;
}

void LocalSecondAdNetwork::Show(const std::string& adUnitId) {
    const auto it = units_.find(adUnitId);
    // A unit that was never loaded has no format, so its failure is reported as Interstitial.
    const SecondAdFormat format = it == units_.end() ? SecondAdFormat::Interstitial : it->second.format;
    if (!CanShow(adUnitId) || inventory_.IsAnyShowing()) {
        EmitLater([this, format, adUnitId] {
            failedToShow.Invoke(adUnitId, format, SecondAdError{kNotReady, "the ad cannot show"});
        });
        return;
    }
    inventory_.Show(
        adUnitId, options.timing.showSeconds,
        [this, format, adUnitId, value = ValueOf(format)] {
            Emit([this, format, adUnitId, value] {
                opened.Invoke(adUnitId, format);
                impression.Invoke(adUnitId, format);
                paid.Invoke(adUnitId, format, value);
            });
        },
        [this, format, adUnitId, reward = options.reward] {
            // Erasing here makes CanShow false until the next Load. The event below uses the
            // captured format because the entry is gone.
            units_.erase(adUnitId);  // a full-screen ad shows once
            Emit([this, format, adUnitId, reward] {
                // The reward comes before closed, so a handler of closed can already know whether
                // one was earned.
                if (format == SecondAdFormat::Rewarded) rewardEarned.Invoke(adUnitId, reward);
                closed.Invoke(adUnitId, format);
            });
        });
}

void LocalSecondAdNetwork::Destroy(const std::string& adUnitId) {
    units_.erase(adUnitId);
    inventory_.Drop(adUnitId);
}

std::optional<NativeAdContent> LocalSecondAdNetwork::GetNativeAd(const std::string& adUnitId) const {
    const auto it = units_.find(adUnitId);
    if (it == units_.end() || it->second.format != SecondAdFormat::Native ||
        inventory_.StateOf(adUnitId) != LocalAdInventory::UnitState::Ready)
        return std::nullopt;
    return PlaceholderNativeAd();
}

// The pointer leads into units_. A later Load of the same unit overwrites the request behind it,
// and Destroy or the close of a shown ad ends its life, so copy what must last.
const SecondAdRequest* LocalSecondAdNetwork::LastRequest(const std::string& adUnitId) const {
    const auto it = units_.find(adUnitId);
    return it == units_.end() ? nullptr : &it->second.request;
}

AdValue LocalSecondAdNetwork::ValueOf(SecondAdFormat format) const {
    double usd = 0;
    switch (format) {
        case SecondAdFormat::Native:
        case SecondAdFormat::Banner: usd = options.timing.bannerRevenue; break;
        case SecondAdFormat::AppOpen: usd = options.timing.appOpenRevenue; break;
        case SecondAdFormat::Interstitial: usd = options.timing.interstitialRevenue; break;
        case SecondAdFormat::Rewarded: usd = options.timing.rewardedRevenue; break;
    }
    // Converts to millionths, so 0.0125 USD becomes 12500. Rounding matters because the product
    // may land just below a whole number, which a plain cast would cut down by one.
    return AdValue{std::llround(usd * 1e6), "USD", AdValuePrecision::Estimated};
}

void LocalSecondAdNetwork::Emit(const std::function<void()>& event) const { RunOnOtherThread(event); }

// Takes the event through the inventory's timer with no delay before Emit, the route used for
// refusals by Load and Show.
void LocalSecondAdNetwork::EmitLater(std::function<void()> event) {
    inventory_.After(0, [this, event = std::move(event)] { Emit(event); });
}

}  // namespace platform
