// One download, on a thread of its own. It begins when it is made and is cancelled when it is destroyed.
//
//     HttpFetch fetch({.address = address});
//     while (!fetch.isDone()) co_await nextFrame();
//     if (fetch.error().empty()) use(fetch.body());
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace saltmarrow {

struct HttpRequest {
    std::string address;
    /// A longer answer is a failure.
    std::size_t sizeLimit = 1 << 20;
    /// How long the server may stay silent, by the machine's own clock.
    int timeoutSeconds = 15;
    /// Lets the address be a "file:" one. Never for an address that came from outside.
    bool mayBeFile = false;
};

class HttpFetch {
public:
    explicit HttpFetch(HttpRequest request);
    ~HttpFetch();

    bool isDone() const;
    /// From 0 to 1; it stays 0 until the end if the server does not announce a length.
    float progress() const;
    std::size_t bytesReceived() const;
    /// Ends it soon, as a failure.
    void cancel();

    // Both are empty until it is done.
    /// Why it failed, without the address, which may hold a key; empty after a success.
    std::string_view error() const;
    /// The whole answer; empty after a failure.
    std::string_view body() const;

    /// Blocks until no download is under way. For tests and tools, whose stepped time outruns any server.
    static void waitUntilIdle();

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer;
};

/// Percent-encodes all but letters, digits and "-._~".
std::string escapeUrl(std::string_view text);

} // namespace saltmarrow
