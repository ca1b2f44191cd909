/*
 * Runs the curl client against a real server on the loopback address, so that statuses, headers,
 * timeouts and broken connections take the same path as in the game. A test first tells the server
 * how to behave, then sends a request through the fixture's Get, which waits for the background
 * transfer and steps the world until the task has resumed. The last two tests drive the client
 * directly, because they need two requests at once or a client that ends in the middle of one.
 */
#include <chrono>
#include <cstdlib>

#include <gtest/gtest.h>

#include "LoopbackHttpServer.h"
#include "Stepping.h"
#include "platform/core/Services.h"
#include "platform/net/CurlHttp.h"

namespace platform::testing {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

class HttpTest : public ::testing::Test {
protected:
    // The client runs in the background; wait for it without sleeping, then let the task resume.
    HttpResponse Get(const std::string& url, int timeoutMs, milliseconds* elapsed = nullptr) {
        // The concrete class is needed for WaitUntilIdle.
        auto& http = dynamic_cast<CurlHttp&>(Services::http());
        const auto start = Clock::now();
        engine::Task<HttpResponse> task = http.HttpGet(url, timeoutMs);
        EXPECT_TRUE(http.WaitUntilIdle(milliseconds(10000)));
        // Measured before the world is stepped, so the time covers the transfer and not the frames
        // that resume the task.
        if (elapsed) *elapsed = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
        EXPECT_TRUE(StepUntilDone(world, task, 3));
        return task.GetResult();
    }

    // Members are destroyed in reverse order: the server stops and closes its held connections
    // before the world goes.
    engine::testing::World world;
    LoopbackHttpServer server;
};

TEST_F(HttpTest, ReadsStatusAndDateHeaderWhateverTheCase) {
    server.RespondWith({200, {{"Date", "Tue, 03 Jun 2025 10:15:30 GMT"}, {"X-Test", " padded "}}, "hello"});
    const HttpResponse response = Get(server.Url("/probe"), 1000);

    EXPECT_TRUE(response.succeeded()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
    ASSERT_NE(response.Header("date"), nullptr);
    EXPECT_EQ(*response.Header("DATE"), "Tue, 03 Jun 2025 10:15:30 GMT");
    ASSERT_NE(response.Header("x-test"), nullptr);
    // The server sends the value with a blank on both sides; the client trims it.
    EXPECT_EQ(*response.Header("x-test"), "padded");
    EXPECT_EQ(response.Header("Last-Modified"), nullptr);
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_NE(server.lastRequest().find("GET /probe HTTP/1.1"), std::string::npos);
}

TEST_F(HttpTest, ErrorStatusArrivesButIsNoSuccess) {
    struct Case {
        int status;
        bool succeeded;
    };
    // A redirect status counts as success here. The reply has no Location header, so there is
    // nowhere to follow it to and the 301 itself arrives.
    for (const Case c : {Case{404, false}, Case{500, false}, Case{301, true}}) {
        SCOPED_TRACE(c.status);
        server.RespondWith({c.status, {{"Date", "Tue, 03 Jun 2025 10:15:30 GMT"}}, {}});
        const HttpResponse response = Get(server.Url(), 1000);
        EXPECT_EQ(response.status, c.status);
        EXPECT_TRUE(response.error.empty()) << response.error;
        EXPECT_EQ(response.succeeded(), c.succeeded);
        EXPECT_NE(response.Header("Date"), nullptr);  // headers are kept whatever the status
    }
}

TEST_F(HttpTest, NothingListeningFailsWithinTheTimeout) {
    const std::string url = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort()) + "/";
    milliseconds elapsed{};
    const HttpResponse response = Get(url, 800, &elapsed);

    EXPECT_FALSE(response.succeeded());
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
    // Staying under the 800 ms limit shows that the refused connection ended the request, not the
    // timeout.
    EXPECT_LT(elapsed, milliseconds(800));
}

TEST_F(HttpTest, UnansweredRequestTimesOut) {
    server.HoldRequests();
    milliseconds elapsed{};
    const HttpResponse response = Get(server.Url(), 300, &elapsed);

    EXPECT_TRUE(response.timedOut);
    EXPECT_FALSE(response.succeeded());
    // Allows 10 ms below the 300 ms timeout for rounding; the upper bound is wide so that a busy
    // machine does not fail the test.
    EXPECT_GE(elapsed, milliseconds(290));
    EXPECT_LT(elapsed, milliseconds(2000));
}

TEST_F(HttpTest, ConnectionClosedWithoutAnswerFails) {
    server.CloseConnections();
    const HttpResponse response = Get(server.Url(), 1000);
    EXPECT_FALSE(response.succeeded());
    // Tells a dropped connection from a slow one: both fail with an error, but only the slow one
    // sets timedOut.
    EXPECT_FALSE(response.timedOut);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpTest, OtherSchemesAreRefused) {
    const HttpResponse response = Get("file:///etc/hostname", 500);
    EXPECT_FALSE(response.succeeded());
    EXPECT_TRUE(response.body.empty());
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpTest, TestRunsReachOnlyLoopback) {
    ::setenv("ROOMSORT_LOOPBACK_ONLY", "1", 1);
    const HttpResponse remote = Get("http://example.com/", 1000);
    EXPECT_FALSE(remote.succeeded());
    // The exact text proves that the client itself refused the address; a failed lookup or
    // connection would read differently.
    EXPECT_EQ(remote.error, "only loopback addresses are reachable in this run");
    server.RespondWith({204, {}, ""});
    EXPECT_EQ(Get(server.Url("/local"), 1000).status, 204);
}

TEST_F(HttpTest, RequestsRunSideBySide) {
    server.RespondWith({200, {}, "ok"});
    auto& http = dynamic_cast<CurlHttp&>(Services::http());
    engine::Task<HttpResponse> first = http.HttpGet(server.Url("/a"), 1000);
    // Started before the first is waited for, so both are in flight together. The server takes
    // connections one after another, and the second may wait in its listen queue.
    engine::Task<HttpResponse> second = http.HttpGet(server.Url("/b"), 1000);
    ASSERT_TRUE(http.WaitUntilIdle(milliseconds(10000)));
    ASSERT_TRUE(StepUntil(world, [&] { return first.IsCompleted() && second.IsCompleted(); }, 3));
    EXPECT_EQ(first.GetResult().body, "ok");
    EXPECT_EQ(second.GetResult().body, "ok");
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(HttpTest, ClientEndingWithTheAppAbortsHeldRequests) {
    server.HoldRequests();
    const auto start = Clock::now();
    engine::Task<HttpResponse> task = Services::http().HttpGet(server.Url(), 5000);
    Services::Reset();  // aborts the transfer and joins its worker
    // The request's own timeout is 5000 ms, so ending within 4000 shows that the reset aborted it.
    EXPECT_LT(Clock::now() - start, milliseconds(4000));
    // The task outlives its client and must still complete, with a failure, or whoever awaits it
    // would hang.
    ASSERT_TRUE(StepUntilDone(world, task, 3));
    EXPECT_FALSE(task.GetResult().succeeded());
}

}  // namespace
}  // namespace platform::testing
