/*
 * Runs HTTP GETs as blocking libcurl transfers, each on its own thread, and hands the outcome back
 * through a Completion. The main thread and the worker share a Request, which carries the address
 * and the abort flag in and the result out, and a Tracker, which counts running workers. Inside
 * Perform, libcurl calls back into a Transfer on the worker's stack to collect headers and body
 * and to poll the abort flag. A finished thread stays in workers_ until the next HttpGet or the
 * destructor joins it.
 */
#include "platform/net/CurlHttp.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <system_error>

#include <curl/curl.h>
#include <cstdlib>

#include "platform/core/Completion.h"

namespace platform {

const std::string* HttpResponse::Header(std::string_view name) const {
    const auto sameText = [name](const std::string& other) {
        // This form of std::equal also compares lengths, so "Date" does not match "Date-Extra".
        // The casts keep bytes above 127 from reaching tolower as negative values, which is
        // undefined behaviour.
        return std::equal(name.begin(), name.end(), other.begin(), other.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    for (const auto& header : headers)
        if (sameText(header.name)) return &header.value;
    return nullptr;
}

struct CurlHttp::Tracker {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
};

struct CurlHttp::Request {
    std::string url;
    long timeoutMs = 0;
    std::atomic<bool> abort{false};
    // Set after `done`, so a thread seen as finished has only its bookkeeping left and joins
    // quickly.
    std::atomic<bool> finished{false};
    Completion<HttpResponse> done;
};

namespace {

struct Transfer {
    HttpResponse response;
    bool bodyTooLarge = false;
    const std::atomic<bool>* abort = nullptr;
};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The limit is checked before appending, so the body never grows past it: with 4,194,300 bytes
// held, 4 more are accepted and 5 more end the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer.response.body.size() + bytes > CurlHttp::kMaxBodyBytes) {
        transfer.bodyTooLarge = true;
        return 0;  // anything but `bytes` aborts the transfer
    }
    transfer.response.body.append(data, bytes);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& headers = static_cast<Transfer*>(user)->response.headers;
    const size_t bytes = size * count;
    const std::string_view line = Trim({data, bytes});
    // Each status line starts a new response (an interim 100 Continue, say); keep the last.
    if (line.starts_with("HTTP/")) {
        headers.clear();
        return bytes;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return bytes;
    headers.push_back({std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
    return bytes;
}

// A nonzero return makes libcurl abandon the transfer, which is how the destructor's abort flag
// reaches a blocked worker.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->abort->load(std::memory_order_relaxed) ? 1 : 0;
}

HttpResponse Perform(const std::string& url, long timeoutMs, const std::atomic<bool>& abort) {
    Transfer transfer;
    transfer.abort = &abort;
    CURL* curl = curl_easy_init();
    if (!curl) {
        transfer.response.error = "could not start a transfer";
        return transfer.response;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // required off the main thread
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "roomsort");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    // Progress callbacks are off by default; without this OnProgress would not run and an abort
    // would wait for the timeout.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(curl);
    // Read on failure too: a transfer that breaks off after the status line reports both a status
    // and an error, which is why succeeded() tests both.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &transfer.response.status);
    if (code != CURLE_OK) {
        // The size limit is tested first because libcurl reports it only as a failed write.
        // errorText starts zeroed, so an empty buffer falls back to the generic text for the code.
        if (transfer.bodyTooLarge) transfer.response.error = "response body too large";
        else transfer.response.error = errorText[0] ? errorText : curl_easy_strerror(code);
        transfer.response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    }
    curl_easy_cleanup(curl);
    return transfer.response;
}

}  // namespace

CurlHttp::CurlHttp() : tracker_(std::make_shared<Tracker>()) {
    // Once per process, before any worker thread exists.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlHttp::~CurlHttp() {
    // All workers are told to stop before the first join, so they wind down together instead of
    // one after another.
    for (auto& worker : workers_) worker.request->abort.store(true, std::memory_order_relaxed);
    for (auto& worker : workers_) worker.thread.join();
}

namespace {
// Test runs set ROOMSORT_LOOPBACK_ONLY so that no request leaves this machine.
bool LoopbackOnly() { return std::getenv("ROOMSORT_LOOPBACK_ONLY") != nullptr; }

// A URL that libcurl cannot parse counts as not loopback and is refused. The host string is
// allocated by libcurl and has to go back through curl_free.
bool IsLoopbackUrl(const std::string& url) {
    CURLU* parsed = curl_url();
    char* host = nullptr;
    bool loopback = false;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        const std::string h = host;
        loopback = h == "localhost" || h == "[::1]" || h.rfind("127.", 0) == 0;
    }
    curl_free(host);
    curl_url_cleanup(parsed);
    return loopback;
}
}  // namespace

engine::Task<HttpResponse> CurlHttp::HttpGet(std::string url, int timeoutMs) {
    JoinFinished();
    if (LoopbackOnly() && !IsLoopbackUrl(url)) {
        HttpResponse refused;
        refused.error = "only loopback addresses are reachable in this run";
        return engine::FromResult(std::move(refused));
    }
    auto request = std::make_shared<Request>();
    request->url = std::move(url);
    request->timeoutMs = std::max(timeoutMs, 1);  // libcurl reads 0 as "no limit"
    {
        // Counted before the thread starts; otherwise WaitUntilIdle could see zero while a request
        // is about to run. The catch block below takes the count back when no thread could be
        // created.
        std::lock_guard lock(tracker_->mutex);
        ++tracker_->running;
    }
    try {
        std::thread thread([request, tracker = tracker_] {
            request->done.Set(Perform(request->url, request->timeoutMs, request->abort));
            request->finished.store(true, std::memory_order_release);
            std::lock_guard lock(tracker->mutex);
            --tracker->running;
            tracker->idle.notify_all();
        });
        workers_.push_back({std::move(thread), request});
    } catch (const std::system_error& e) {
        std::lock_guard lock(tracker_->mutex);
        --tracker_->running;
        HttpResponse failed;
        failed.error = std::string("could not start a worker: ") + e.what();
        return engine::FromResult(std::move(failed));
    }
    return request->done.Wait();
}

bool CurlHttp::WaitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(tracker_->mutex);
    return tracker_->idle.wait_for(lock, limit, [this] { return tracker_->running == 0; });
}

// The acquire load pairs with the worker's release store. Unfinished workers are left alone, so
// HttpGet does not wait for a transfer still in progress.
void CurlHttp::JoinFinished() {
    std::erase_if(workers_, [](Worker& worker) {
        if (!worker.request->finished.load(std::memory_order_acquire)) return false;
        worker.thread.join();
        return true;
    });
}

}  // namespace platform
