/*
 * Tests the internet probe, the network clocks and the parser for HTTP dates. One fixture swaps in
 * a fake HTTP client and a fake reachability flag, and moves time by hand to place an answer
 * before or after a limit. The other sends real requests through curl to a DateServer on loopback.
 * In both, an HNet call returns a task, the test supplies the answer, and Finish steps the world
 * until the task can be read. The clocks give a pair: whether the network time was obtained, and
 * that time or else the device's own.
 */
#include "foundation/net/HNet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/app/Application.h"
#include "engine/testing/World.h"
#include "foundation/net/HttpDate.h"
#include "platform/core/Services.h"
#include "platform/net/CurlHttp.h"
#include "platform/testing/FakeNet.h"
#include "tests/foundation/net/DateServer.h"

namespace game::test {
namespace {

using engine::testing::World;
using platform::HttpResponse;
using platform::NetworkReachability;

constexpr const char* kDate = "Tue, 03 Jun 2025 10:15:30 GMT";
const DateTime kNetworkTime{2025, 6, 3, 10, 15, 30, 0, DateTimeKind::Utc};

// A null date leaves the header out and keeps status 200, which separates a missing header from a
// failed request.
HttpResponse Ok(const char* date = kDate) {
    HttpResponse r;
    r.status = 200;
    if (date) r.headers.push_back({"Date", date});
    return r;
}

// The fallback time is read a little before the test's own reading, so up to 5 s of difference in
// either direction is accepted.
bool NearNow(const DateTime& t, const DateTime& now) {
    return std::llabs(t.UnixMilliseconds() - now.UnixMilliseconds()) < 5000;
}

class HNetScripted : public ::testing::Test {
protected:
    HNetScripted()
        : http(platform::Services::Install<platform::testing::FakeHttp>()),
          reach(platform::Services::Install<platform::testing::FakeReachability>()) {}
    // Steps 10 ms frames of unscaled time until `seconds` have passed since the start.
    void StepTo(double seconds) {
        while (engine::Time::unscaledTimeAsDouble() + 1e-9 < seconds) world.Step(0.01);
    }
    template <typename T>
    T Finish(engine::Task<T>& task) {
        // Up to 300 frames of 10 ms, or 3 s of engine time, which is more than the 1 s and 1.5 s
        // limits tested here. A task still open after that is stuck.
        for (int i = 0; i < 300 && !task.IsCompleted(); ++i) world.Step(0.01);
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
    // Declared before the two references, so the world exists when the constructor installs the
    // fakes.
    World world;
    platform::testing::FakeHttp& http;
    platform::testing::FakeReachability& reach;
};

TEST_F(HNetScripted, PhoneWithoutNetworkAnswersAtOnceWithoutARequest) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    reach.reachability = NetworkReachability::NotReachable;
    auto status = HNet::GetInternetStatus();
    auto utc = HNet::GetUTCTime();
    auto local = HNet::GetLocalTimeWithGoogle();
    // No frame has been stepped yet, so completion here means the calls returned without waiting
    // for anything.
    ASSERT_TRUE(status.IsCompleted());
    ASSERT_TRUE(utc.IsCompleted());
    ASSERT_TRUE(local.IsCompleted());
    EXPECT_FALSE(status.GetResult());
    EXPECT_FALSE(utc.GetResult().first);
    EXPECT_TRUE(NearNow(utc.GetResult().second, DateTime::UtcNow()));
    EXPECT_FALSE(local.GetResult().first);
    EXPECT_EQ(local.GetResult().second.kind, DateTimeKind::Local);
    EXPECT_TRUE(http.requests.empty());
    EXPECT_FALSE(HNet::isConnected());
}

TEST_F(HNetScripted, PhoneWithNetworkTrustsTheFlagWithoutARequest) {
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhone);
    reach.reachability = NetworkReachability::ViaCarrier;
    auto status = HNet::GetInternetStatus();
    ASSERT_TRUE(status.IsCompleted());
    EXPECT_TRUE(status.GetResult());
    EXPECT_TRUE(http.requests.empty());
    reach.reachability = NetworkReachability::ViaLocalArea;
    EXPECT_TRUE(HNet::isConnected());
}

TEST_F(HNetScripted, ElsewhereTheProbeAsksOverHttpWithTheLimit) {
    HNet::probeUrl = "http://probe.test/";
    auto status = HNet::GetInternetStatus();
    ASSERT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(http.requests[0].url, "http://probe.test/");
    EXPECT_EQ(http.requests[0].timeoutMs, 1000);
    StepTo(0.3);
    http.answers.Answer(Ok());
    EXPECT_TRUE(Finish(status));
    // Answered at 0.3 s but finished near 0.4 s: the task looks for the result at intervals and is
    // not woken by it. The tolerance allows for one 10 ms frame.
    EXPECT_NEAR(engine::Time::unscaledTimeAsDouble(), 0.4, 0.011) << "seen at the look after it finished";

    HttpResponse notFound = Ok();
    notFound.status = 404;
    auto failed = HNet::GetInternetStatus();
    http.answers.Answer(notFound);
    EXPECT_FALSE(Finish(failed));
}

TEST_F(HNetScripted, AnswerAfterTheLastLookIsATimeout) {
    const double start = engine::Time::unscaledTimeAsDouble();
    auto utc = HNet::GetUTCTime();
    // The answer comes at 0.95 s, inside the 1 s limit but after the last look, so the clock still
    // reports failure. Callers cannot count on the final stretch before the limit.
    StepTo(start + 0.95);
    EXPECT_FALSE(utc.IsCompleted());
    http.answers.Answer(Ok());
    const auto result = Finish(utc);
    EXPECT_FALSE(result.first);
    EXPECT_TRUE(NearNow(result.second, DateTime::UtcNow()));
    EXPECT_NEAR(engine::Time::unscaledTimeAsDouble() - start, 1.0, 0.011) << "gave up at the limit";
}

TEST_F(HNetScripted, UnansweredRequestGivesUpAtTheLimit) {
    auto status = HNet::GetInternetStatus();
    const double start = engine::Time::unscaledTimeAsDouble();
    EXPECT_FALSE(Finish(status));
    EXPECT_NEAR(engine::Time::unscaledTimeAsDouble() - start, 1.0, 0.011);
}

TEST_F(HNetScripted, SlowAnswerFailsTheUniversalClockButNotThePhoneLocalClock) {
    auto utc = HNet::GetUTCTime();
    // Past the 1 s limit of the universal clock, so this answer comes too late to be used.
    StepTo(1.2);
    http.answers.Answer(Ok());
    EXPECT_FALSE(Finish(utc).first);

    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    reach.reachability = NetworkReachability::ViaLocalArea;
    const double start = engine::Time::unscaledTimeAsDouble();
    auto local = HNet::GetLocalTimeWithGoogle();
    // The local clock on a phone waits 1500 ms, so the same delay of 1.2 s that failed above is in
    // time here.
    EXPECT_EQ(http.requests.back().timeoutMs, 1500);
    StepTo(start + 1.2);
    http.answers.Answer(Ok());
    const auto result = Finish(local);
    EXPECT_TRUE(result.first);
    EXPECT_EQ(result.second, kNetworkTime.ToLocalTime());
    EXPECT_EQ(result.second.kind, DateTimeKind::Local);
}

TEST_F(HNetScripted, ClockReadsOnlyAnExactDateHeaderOfASuccessfulResponse) {
    struct Case {
        const char* what;
        HttpResponse response;
        bool ok;
    };
    // Keeps its valid Date header, so only the status can be the reason for refusing it.
    HttpResponse notFound = Ok();
    notFound.status = 404;
    HttpResponse refused;
    refused.error = "Couldn't connect to server";
    // The rejected dates name the wrong weekday or use another layout. The ISO text stands for the
    // same moment as kDate and still fails, so the layout itself is what counts.
    const Case cases[] = {
        {"exact header", Ok(), true},
        {"lower-case header name", [] { HttpResponse r = Ok(nullptr); r.headers.push_back({"date", kDate}); return r; }(), true},
        {"wrong weekday", Ok("Mon, 03 Jun 2025 10:15:30 GMT"), false},
        {"another format", Ok("2025-06-03T10:15:30Z"), false},
        {"missing header", Ok(nullptr), false},
        {"error status", notFound, false},
        {"no connection", refused, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto utc = HNet::GetUTCTime();
        http.answers.Answer(c.response);
        const auto result = Finish(utc);
        EXPECT_EQ(result.first, c.ok);
        if (c.ok) {
            EXPECT_EQ(result.second, kNetworkTime);
            EXPECT_EQ(result.second.kind, DateTimeKind::Utc);
        } else {
            EXPECT_TRUE(NearNow(result.second, DateTime::UtcNow()));
        }
    }
}

TEST(HttpDate, ParsesOnlyTheExactForm) {
    ASSERT_TRUE(ParseHttpDate(kDate));
    EXPECT_EQ(*ParseHttpDate(kDate), kNetworkTime);
    // Letter case in the day and month names does not matter, although spacing and digits do.
    EXPECT_TRUE(ParseHttpDate("tue, 03 jun 2025 10:15:30 GMT"));
    // Each entry breaks one rule: wrong weekday, one-digit day, zone other than GMT, a 31st of
    // June, hour 25, trailing space, missing comma, and no text at all.
    for (const char* bad : {"Mon, 03 Jun 2025 10:15:30 GMT", "Tue, 3 Jun 2025 10:15:30 GMT", "Tue, 03 Jun 2025 10:15:30 UTC",
                            "Tue, 31 Jun 2025 10:15:30 GMT", "Tue, 03 Jun 2025 25:15:30 GMT", "Tue, 03 Jun 2025 10:15:30 GMT ",
                            "Tue 03 Jun 2025 10:15:30 GMT", ""}) {
        EXPECT_FALSE(ParseHttpDate(bad)) << bad;
    }
}

// The real client against a server on loopback.
class HNetLoopback : public ::testing::Test {
protected:
    // The request runs on its own thread: wait for it (no sleep), then step until the task ends.
    template <typename T>
    T Finish(engine::Task<T>& task) {
        // Casting to a reference throws std::bad_cast if the installed client is not the curl one,
        // so the test cannot quietly run against a fake.
        auto& curl = dynamic_cast<platform::CurlHttp&>(platform::Services::http());
        // Stepped frames advance engine time without real waiting. Without this wait, 1 s of
        // frames could pass before the server's reply arrived, and the task would time out.
        EXPECT_TRUE(curl.WaitUntilIdle(std::chrono::milliseconds(10000)));
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i) world.Step(0.01);
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
    World world;
    DateServer server;
};

TEST_F(HNetLoopback, ClockAndProbeReadTheServersAnswer) {
    server.Answer(200, {{"Date", kDate}});
    HNet::probeUrl = server.Url();
    HNet::clockUrl = server.Url();
    auto utc = HNet::GetUTCTime();
    const auto result = Finish(utc);
    EXPECT_TRUE(result.first);
    EXPECT_EQ(result.second, kNetworkTime);
    auto local = HNet::GetLocalTimeWithGoogle();
    EXPECT_EQ(Finish(local).second, kNetworkTime.ToLocalTime());
    auto status = HNet::GetInternetStatus();
    EXPECT_TRUE(Finish(status));
    // One request for each of the three calls: none is repeated and none is answered from an
    // earlier result.
    EXPECT_EQ(server.requestCount(), 3);

    server.Answer(404, {{"Date", kDate}});
    auto notFound = HNet::GetUTCTime();
    EXPECT_FALSE(Finish(notFound).first);
}

TEST_F(HNetLoopback, NothingListeningGivesFalseAndTheDeviceClock) {
    HNet::probeUrl = DateServer::DeadUrl();
    // Both addresses point at the same dead port, so the probe and the clocks are all refused.
    HNet::clockUrl = HNet::probeUrl;
    auto status = HNet::GetInternetStatus();
    auto utc = HNet::GetUTCTime();
    auto local = HNet::GetLocalTimeWithGoogle();
    // All three tasks are already under way, so the frames stepped here move the other two forward
    // as well.
    EXPECT_FALSE(Finish(status));
    const auto utcResult = Finish(utc);
    EXPECT_FALSE(utcResult.first);
    EXPECT_TRUE(NearNow(utcResult.second, DateTime::UtcNow()));
    const auto localResult = Finish(local);
    EXPECT_FALSE(localResult.first);
    EXPECT_EQ(localResult.second.kind, DateTimeKind::Local);
}

}  // namespace
}  // namespace game::test
