#pragma once
// The HTTP client: GET and POST over libcurl's multi interface, plus file reads by the same request.
//
// Nothing runs in the background on our side: Send() only queues the transfer; Poll(), called once a
// frame on the main thread, moves every transfer on without blocking and delivers the results of
// those that are done, in the order they completed, by completing their HttpRequest (its `completed`
// listeners run inside Poll). A result is never delivered inside Send(), not even a refusal. A
// listener may start new requests (delivered in a later Poll) or abort others. A listener that throws
// is logged; the other results are still delivered.
//
// Addresses: http and https (redirects are followed, to http and https only), file:// and local
// paths for file reads. https verifies certificates.
//
// Destroying the client aborts the requests still running: each completes as Aborted at once.

#include <functional>
#include <memory>

#include "engine/net/HttpRequest.hpp"

namespace engine {

class HttpClient {
public:
    using Callback = std::function<void(HttpRequest&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request; `onDone`, when given, is its first `completed` listener. The client keeps the
    // request alive until it is done, so callers may drop the handle.
    std::shared_ptr<HttpRequest> Send(HttpRequestOptions options, Callback onDone = {});

    // Stops a running request; it completes as Aborted in the next Poll. Nothing for one that is done.
    void Abort(const std::shared_ptr<HttpRequest>& request);

    // Moves transfers on and delivers finished results. Returns at once.
    void Poll();

    // Requests started and not yet delivered.
    int pendingCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
