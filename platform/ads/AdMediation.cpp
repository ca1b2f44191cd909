/*
 * Maps an ad format to its label and to its set of events.
 */
#include "platform/ads/AdMediation.h"

#include <array>
#include <cstddef>

namespace platform {

const char* ToString(AdFormat format) {
    // Indexed by the enum's value, so the order must follow AdFormat; at() throws
    // std::out_of_range for a value beyond AppOpen.
    static constexpr std::array<const char*, 5> kLabels{"BANNER", "MREC", "INTER", "REWARDED", "APPOPEN"};
    return kLabels.at(static_cast<size_t>(format));
}

AdEvents& AdMediation::EventsOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return bannerEvents;
        case AdFormat::MRec: return mrecEvents;
        case AdFormat::Interstitial: return interstitialEvents;
        case AdFormat::Rewarded: return rewardedEvents;
        case AdFormat::AppOpen: return appOpenEvents;
    }
    return bannerEvents;
}

}  // namespace platform
