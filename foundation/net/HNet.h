#pragma once
// Whether the internet is reachable, and the time according to the network. Every answer comes
// within a bounded time of real time: a slow or missing network gives a negative answer (and the
// device's own clock) after at most 1.5 seconds. Nothing is thrown and nothing is logged.

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Statics.h"
#include "engine/task/Task.h"
#include "foundation/text/DateTime.h"
#include "platform/net/Http.h"

namespace game {

class HNet {
public:
    HNet() = delete;

    /// True from the clock: the time came from the network.
    using ClockResult = std::pair<bool, DateTime>;

    /// The home page of one large, always-online site: the probe asks over HTTP, the clock over
    /// HTTPS. Settable for tests and builds that point elsewhere.
    static inline std::string probeUrl = "http://www.google.com/";
    static inline std::string clockUrl = "https://www.google.com/";

    static constexpr int kPollMs = 100;
    static constexpr int kLimitMs = 1000;
    static constexpr int kPhoneLocalClockLimitMs = 1500;

    /// The platform's reachability flag (a carrier or local network), at once.
    [[nodiscard]] static bool isConnected();
    /// On a phone the reachability flag; elsewhere whether the probe answers without error in 1 s.
    static engine::Task<bool> GetInternetStatus();
    /// (true, network time in universal time), or (false, the device's universal time).
    static engine::Task<ClockResult> GetUTCTime();
    /// (true, network time in the device's zone), or (false, the device's local time); waits up
    /// to 1.5 s on a phone.
    static engine::Task<ClockResult> GetLocalTimeWithGoogle();

private:
    /// The response when the request finished without error by the last look before the limit.
    static engine::Task<std::optional<platform::HttpResponse>> WaitForRequest(std::string url, int limitMs);
    static engine::Task<ClockResult> GetNetworkTime(DateTime fallback, int limitMs, bool toLocal);

    static inline engine::StaticReset probeUrlReset{probeUrl};
    static inline engine::StaticReset clockUrlReset{clockUrl};
};

}  // namespace game
