#pragma once
// One HTTP request or file read and, once done, its result.
//
// Made by HttpClient::Send from HttpRequestOptions. It is an AsyncOperation: a step routine may
// co_await it, and `completed` listeners (the callback given to Send first) run when the client's
// Poll() delivers the result, on the main thread, never inside the call that started the request.
// Every request completes exactly once, also when it fails before it is sent (a refused header, a
// refused address) and when it is aborted.
//
// Result fields are empty (code 0, no headers, no body) until done. `responseCode` is the HTTP
// status of a finished request (any status counts as finished); file reads finish with code 0.

#include <string>
#include <string_view>
#include <vector>

#include "engine/time/AsyncOperation.hpp"

namespace engine {

enum class HttpMethod { Get, Post };

enum class HttpOutcome {
    InProgress,
    Finished,         // a reply arrived (whatever its status) or the file was read
    Error,            // refused before sending, could not connect, bad reply, file missing, ...
    Aborted,          // HttpClient::Abort, or the client was destroyed first
    ConnectTimedOut,  // no connection within the connection time-out
    TimedOut,         // connected, but the whole request took longer than its time-out
};

const char* HttpOutcomeName(HttpOutcome outcome);

struct HttpHeader {
    std::string name;
    std::string value;
};
using HttpHeaders = std::vector<HttpHeader>;

struct HttpRequestOptions {
    HttpMethod method = HttpMethod::Get;
    // "http://..." or "https://..."; for file reads "file://..." or a local path (absolute, or
    // relative to the working folder). Other schemes are refused.
    std::string url;
    // Sent in this order. A name must be an HTTP token and no name or value may hold CR, LF or other
    // control characters: such a request is refused (an Error result) and logged.
    HttpHeaders headers;
    std::string body;  // POST only; sent as is
    // Seconds; 0 keeps libcurl's defaults (300 s to connect, no limit in total).
    double connectTimeout = 0;
    double timeout = 0;
    // A texture download: the body is image data for the renderer to decode. The request is an
    // ordinary GET; the flag only travels with it.
    bool texture = false;

    static HttpRequestOptions Get(std::string url);
    // A POST of `json` with "Content-Type: application/json" (replace it in `headers` if needed).
    static HttpRequestOptions PostJson(std::string url, std::string json);
    // A POST of raw bytes with no content type unless one is added to `headers`.
    static HttpRequestOptions Post(std::string url, std::string body);
    static HttpRequestOptions ReadFile(std::string pathOrFileUrl);
    static HttpRequestOptions Texture(std::string url);
};

class HttpRequest : public AsyncOperation {
    struct Key {};

public:
    HttpRequest(Key, HttpRequestOptions options);

    const HttpRequestOptions& options() const { return options_; }
    const std::string& url() const { return options_.url; }
    bool isTextureRequest() const { return options_.texture; }

    HttpOutcome outcome() const { return outcome_; }
    // True when a reply arrived (or a file was read): check responseCode() for the HTTP status.
    bool isFinished() const { return outcome_ == HttpOutcome::Finished; }
    bool isTimedOut() const {
        return outcome_ == HttpOutcome::ConnectTimedOut || outcome_ == HttpOutcome::TimedOut;
    }
    long responseCode() const { return responseCode_; }
    // Reply headers in the order received (of the last reply when redirected).
    const HttpHeaders& responseHeaders() const { return responseHeaders_; }
    // First value of a reply header, by name in any letter case; empty when absent.
    std::string GetResponseHeader(std::string_view name) const;
    // Every value of a reply header, by name in any letter case, in order.
    std::vector<std::string> GetResponseHeaders(std::string_view name) const;
    // The reply body (or file contents) as received: text, JSON or image bytes.
    const std::string& body() const { return body_; }
    // What went wrong, for every outcome but Finished; empty otherwise.
    const std::string& error() const { return error_; }

private:
    friend class HttpClient;

    HttpRequestOptions options_;
    HttpOutcome outcome_ = HttpOutcome::InProgress;
    long responseCode_ = 0;
    HttpHeaders responseHeaders_;
    std::string body_;
    std::string error_;
};

}  // namespace engine
