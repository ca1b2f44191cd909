/*
 * Tests for internet access and reads the current time from the Date header of a web answer. Both
 * go through WaitForRequest, which polls an HTTP GET and turns failure or lateness into nullopt.
 * On mobile platforms the reachability flag alone settles the access test, and it spares the clock
 * a request when offline.
 */
#include "foundation/net/HNet.h"

#include "engine/app/Application.h"
#include "engine/routine/Waits.h"
#include "foundation/net/HttpDate.h"
#include "platform/core/Services.h"

namespace game {

bool HNet::isConnected() { return platform::Services::reachability().isReachable(); }

engine::Task<std::optional<platform::HttpResponse>> HNet::WaitForRequest(std::string url, int limitMs) {
    engine::Task<platform::HttpResponse> request = platform::Services::http().HttpGet(std::move(url), limitMs);
    // Looked at when sent and after each poll up to one poll before the limit; a late answer is
    // dropped with the task.
    for (int waited = 0;;) {
        if (request.IsCompleted()) {
            platform::HttpResponse response = request.GetResult();
            if (!response.succeeded()) co_return std::nullopt;
            co_return response;
        }
        // Unscaled time keeps the limit running while the game is paused or slowed.
        co_await engine::Delay(kPollMs, engine::DelayClock::Unscaled);
        waited += kPollMs;
        // With polls of 100 ms and a limit of 300, the request is looked at after 0, 100 and 200
        // ms and dropped at 300.
        if (waited >= limitMs) co_return std::nullopt;
    }
}

engine::Task<bool> HNet::GetInternetStatus() {
    if (engine::Application::isMobilePlatform()) co_return isConnected();
    const auto response = co_await WaitForRequest(probeUrl, kLimitMs);
    co_return response.has_value();
}

engine::Task<HNet::ClockResult> HNet::GetNetworkTime(DateTime fallback, int limitMs, bool toLocal) {
    if (engine::Application::isMobilePlatform() && !isConnected()) co_return ClockResult{false, fallback};
    const auto response = co_await WaitForRequest(clockUrl, limitMs);
    if (!response) co_return ClockResult{false, fallback};
    const std::string* header = response->Header("Date");
    const std::optional<DateTime> network = header ? ParseHttpDate(*header) : std::nullopt;
    // A missing header and an unreadable date both end in the fallback, marked false.
    if (!network) co_return ClockResult{false, fallback};
    co_return ClockResult{true, toLocal ? network->ToLocalTime() : *network};
}

// The fallback is read before the request starts, so after a timeout it is behind by the time
// waited.
engine::Task<HNet::ClockResult> HNet::GetUTCTime() { return GetNetworkTime(DateTime::UtcNow(), kLimitMs, false); }

engine::Task<HNet::ClockResult> HNet::GetLocalTimeWithGoogle() {
    const int limit = engine::Application::isMobilePlatform() ? kPhoneLocalClockLimitMs : kLimitMs;
    return GetNetworkTime(DateTime::Now(), limit, true);
}

}  // namespace game
