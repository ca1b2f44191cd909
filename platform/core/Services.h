#pragma once
// The current implementation of each phone service. Each is the local one, made on first use,
// unless a test installed another (a fake). Main thread only. Everything is dropped when the App
// ends and by engine::Statics, so the next App starts with the local implementations again.

#include <memory>
#include <utility>

#include "platform/ads/AdMediation.h"
#include "platform/ads/SecondAdNetwork.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/Attribution.h"
#include "platform/billing/Billing.h"
#include "platform/device/Device.h"
#include "platform/haptics/Haptics.h"
#include "platform/intents/Intents.h"
#include "platform/net/Http.h"
#include "platform/net/Reachability.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/store/AppUpdate.h"
#include "platform/store/StoreReview.h"

namespace platform {

class Services {
public:
    // The current implementations; references are good until the service is replaced or the App ends.
    [[nodiscard]] static Device& device();
    [[nodiscard]] static Haptics& haptics();
    [[nodiscard]] static Http& http();
    [[nodiscard]] static Reachability& reachability();
    [[nodiscard]] static AdMediation& adMediation();
    [[nodiscard]] static SecondAdNetwork& secondAdNetwork();
    [[nodiscard]] static Billing& billing();
    [[nodiscard]] static Analytics& analytics();
    [[nodiscard]] static Attribution& attribution();
    [[nodiscard]] static RemoteConfig& remoteConfig();
    [[nodiscard]] static AppUpdate& appUpdate();
    [[nodiscard]] static StoreReview& storeReview();
    [[nodiscard]] static Intents& intents();

    /// Makes a T and makes it the current implementation of its interface; returns it.
    template <typename T, typename... Args>
    static T& Install(Args&&... args) {
        auto implementation = std::make_unique<T>(std::forward<Args>(args)...);
        T& installed = *implementation;
        Set(std::move(implementation));
        return installed;
    }

    /// Replaces the current implementation (destroying the earlier one).
    static void Set(std::unique_ptr<Device> implementation);
    static void Set(std::unique_ptr<Haptics> implementation);
    static void Set(std::unique_ptr<Http> implementation);
    static void Set(std::unique_ptr<Reachability> implementation);
    static void Set(std::unique_ptr<AdMediation> implementation);
    static void Set(std::unique_ptr<SecondAdNetwork> implementation);
    static void Set(std::unique_ptr<Billing> implementation);
    static void Set(std::unique_ptr<Analytics> implementation);
    static void Set(std::unique_ptr<Attribution> implementation);
    static void Set(std::unique_ptr<RemoteConfig> implementation);
    static void Set(std::unique_ptr<AppUpdate> implementation);
    static void Set(std::unique_ptr<StoreReview> implementation);
    static void Set(std::unique_ptr<Intents> implementation);

    /// Destroys every implementation; the next use makes the local ones again.
    static void Reset();
};

}  // namespace platform
