/*
 * Runs each download on a worker thread that drives libcurl and leaves its result in a Transfer.
 * The constructor starts the worker, and the destructor cancels and joins it. Meanwhile the owner
 * sees just the atomic counters and flags; body and error can be read once done is set. A global
 * count of running downloads lets waitUntilIdle block until all have ended.
 */
#include "platform/HttpFetch.h"

#include "engine/base/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace saltmarrow {

namespace {
constexpr long mostRedirects = 5;
constexpr int pollMilliseconds = 250;
constexpr const char* webProtocols = "http,https";

std::atomic<int> underWay = 0;

void startCurlOnce() {
    // A static local is initialised once, even when several threads arrive together.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) logError("Downloads cannot start: {}", curl_easy_strerror(started));
}
} // namespace

/// The worker alone touches `body` and `error` until it sets `done`.
struct HttpFetch::Transfer {
    HttpRequest request;
    // The multi interface is used even for one transfer, because its poll can be woken from
    // another thread, which cancel relies on.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    std::string body, error;
    std::atomic<std::size_t> received = 0, announced = 0;
    std::atomic<bool> cancelled = false, done = false;
    std::thread worker;

    void configure() {
        // curl_easy_setopt is variadic and cannot convert numbers, so they must be passed as long.
        // Redirects stay limited to web protocols even when the first address may be a file. Less
        // than one byte a second for timeoutSeconds ends the transfer.
        const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); };
        set(CURLOPT_URL, request.address.c_str());
        set(CURLOPT_PROTOCOLS_STR, request.mayBeFile ? "http,https,file" : webProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        // A cancelled download does not wait for a slow name look-up.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_CONNECTTIMEOUT, long{request.timeoutSeconds});
        set(CURLOPT_LOW_SPEED_TIME, long{request.timeoutSeconds});
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
        auto& self = *static_cast<Transfer*>(receiver);
        // Returning a count other than the one given makes curl stop with CURLE_WRITE_ERROR, which
        // perform reports as an answer that is too long. An answer of exactly sizeLimit bytes
        // still passes.
        if (self.body.size() + count > self.request.sizeLimit) return 0;
        curl_off_t length = -1;
        curl_easy_getinfo(self.handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // Curl gives -1 for an unknown length; it is stored as 0, which progress takes as
        // unannounced.
        self.announced = static_cast<std::size_t>(std::max<curl_off_t>(length, 0));
        self.received = self.body.append(bytes, count).size();
        return count;
    }

    /// Returns what went wrong, if anything.
    std::string perform() {
        for (int running = 1; curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0;) {
            if (cancelled) return "cancelled";
            curl_multi_poll(driver.get(), nullptr, 0, pollMilliseconds, nullptr);
        }
        int unread = 0;
        const CURLMsg* ending = curl_multi_info_read(driver.get(), &unread);
        // No message means that the loop ended on an error of the driver itself, before the
        // transfer had a result.
        const CURLcode result = ending ? ending->data.result : CURLE_FAILED_INIT;
        if (result == CURLE_WRITE_ERROR) return fmt::format("the answer is over {} bytes long", request.sizeLimit);

        constexpr long firstStatusWithoutAnswer = 300;
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        // Catches a status such as 304, which curl counts as a success although it brings no
        // usable answer. It also reports 404 by number instead of curl's general text. A file has
        // status 0 and falls through to the curl result.
        if (status >= firstStatusWithoutAnswer) return fmt::format("HTTP status {}", status);
        return result == CURLE_OK ? "" : curl_easy_strerror(result);
    }

    void run() {
        configure();
        curl_multi_add_handle(driver.get(), handle.get());
        error = perform();
        curl_multi_remove_handle(driver.get(), handle.get());
        if (!error.empty()) body.clear();
        // Publishes body and error, so both must be final by now. The count drops afterwards, so
        // whoever waitUntilIdle releases finds the download done.
        done = true;
        --underWay;
        underWay.notify_all();
    }
};

HttpFetch::HttpFetch(HttpRequest request) {
    startCurlOnce();
    transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    // Counted before the thread starts, so that the worker cannot lower the count first and
    // waitUntilIdle cannot miss this download.
    ++underWay;
    transfer->worker = std::thread(&Transfer::run, transfer.get());
}

HttpFetch::~HttpFetch() {
    cancel();
    // The worker uses the Transfer until its last step, so it must end before the Transfer is
    // freed.
    transfer->worker.join();
}

bool HttpFetch::isDone() const {
    return transfer->done;
}

float HttpFetch::progress() const {
    if (isDone() && error().empty()) return 1;
    // With 300 of 1200 bytes this gives 0.25. A failed download keeps its last fraction and does
    // not jump to 1.
    const auto length = static_cast<float>(transfer->announced);
    return length > 0 ? std::min(static_cast<float>(bytesReceived()) / length, 1.F) : 0;
}

std::size_t HttpFetch::bytesReceived() const {
    return transfer->received;
}

void HttpFetch::cancel() {
    // The flag is set before the wake-up, so the woken worker finds it and need not wait out its
    // poll.
    transfer->cancelled = true;
    curl_multi_wakeup(transfer->driver.get());
}

std::string_view HttpFetch::error() const {
    return isDone() ? transfer->error : std::string_view();
}

std::string_view HttpFetch::body() const {
    return isDone() ? transfer->body : std::string_view();
}

void HttpFetch::waitUntilIdle() {
    while (const int count = underWay) underWay.wait(count);
}

std::string escapeUrl(std::string_view text) {
    // Curl takes a length of 0 as a request to measure the text itself, and a view need not end in
    // a zero byte.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

} // namespace saltmarrow
