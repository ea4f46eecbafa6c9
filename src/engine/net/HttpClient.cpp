/*
 * Runs HTTP and file requests on libcurl's multi interface, driven from Poll. Send checks the
 * options, sets up a Transfer and hands it to curl; during Poll curl calls OnBody and OnHeader to
 * fill the request, and Finish turns curl's result into an outcome. Refusals and aborts wait in a
 * second list until the next Poll. Poll runs listeners last, after the client's own lists are
 * settled, so they may call Send or Abort. The destructor completes whatever is still pending.
 * There is no locking, so one thread must make the calls.
 */
#include "engine/net/HttpClient.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Text.hpp"

namespace engine {
namespace {

constexpr std::size_t kMaxResponseBytes = std::size_t(64) << 20;
constexpr long kMaxRedirects = 10;

// curl_global_init must run before other curl calls; call_once keeps several clients, even on
// different threads, from repeating it.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsTokenChar(unsigned char c) {
    // The test for 0 is needed because strchr also finds the string's terminating NUL.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c != 0 && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr);
}

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// Text for a log line: control characters written as \xNN so a value cannot forge log lines.
std::string Printable(std::string_view text) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // Looks at 200 bytes at most and marks a cut with "..."; a line feed comes out as \x0A.
    for (unsigned char c : text.substr(0, 200)) {
        if (IsControl(c)) {
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > 200) out += "...";
    return out;
}

// Returns the reason for refusing the header, or an empty string when it is acceptable. A CR or LF
// let through would end the header line and let a value add headers of its own.
std::string CheckHeader(const HttpHeader& header) {
    if (header.name.empty()) return "an empty header name";
    for (unsigned char c : header.name)
        if (!IsTokenChar(c))
            return "the header name \"" + Printable(header.name) + "\" holds a character that is not allowed";
    for (unsigned char c : header.value)
        if (IsControl(c) && c != '\t')
            return "the value of header \"" + header.name + "\" holds CR, LF or another control character";
    return {};
}

struct Target {
    std::string url;
    bool file = false;
    std::string error;
};

// The address curl is given: http(s) and file URLs as written (no spaces or control characters), a
// local path turned into a file URL.
Target Resolve(std::string_view address) {
    if (address.empty()) return {{}, false, "an empty address"};
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) {
        if (std::any_of(address.begin(), address.end(), [](unsigned char c) { return IsControl(c); }))
            return {{}, true, "the path holds a control character"};
        std::error_code error;
        std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(address), error);
        if (error) return {{}, true, "the path cannot be made absolute: " + error.message()};
        return {"file://" + PercentEncode(path.lexically_normal().generic_string(), "/"), true, {}};
    }
    if (std::any_of(address.begin(), address.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; }))
        return {{}, false, "the address holds a space or a control character"};
    const std::string scheme = ToLowerAscii(address.substr(0, schemeEnd));
    if (scheme == "http" || scheme == "https") return {std::string(address), false, {}};
    if (scheme == "file") return {std::string(address), true, {}};
    return {{}, false, "the scheme \"" + Printable(scheme) + "\" is not allowed"};
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Does not return 0, because curl reads 0 as "use the default" rather than as a very short limit:
// 0.0004 s rounds to 0 and becomes 1.
long Milliseconds(double seconds) {
    return std::max(1L, static_cast<long>(std::lround(seconds * 1000.0)));
}

}  // namespace

struct HttpClient::Impl {
    // One request in flight, with the curl objects it owns. curl keeps raw pointers to the
    // Transfer and to its errorBuffer, so it is held by unique_ptr and must not move while the
    // handle lives.
    struct Transfer {
        std::shared_ptr<HttpRequest> request;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        bool tooLarge = false;
        // True while the easy handle belongs to multi; it must be removed from there before
        // cleanup.
        bool inMulti = false;
        bool file = false;

        // The header list is freed after the handle that refers to it, as curl does not copy the
        // list.
        ~Transfer() {
            if (easy != nullptr) curl_easy_cleanup(easy);
            curl_slist_free_all(headers);
        }
    };

    // A result decided outside Poll (a refusal, an abort), applied and delivered by the next Poll so
    // that the request reads as in progress until then.
    struct Decided {
        std::shared_ptr<HttpRequest> request;
        HttpOutcome outcome;
        std::string error;
    };

    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> running;
    std::vector<Decided> decided;

    // Called by curl for each piece of the body. The limit applies to decoded bytes, so a small
    // compressed reply cannot grow past it; exactly 67108864 bytes still pass.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        std::string& body = transfer->request->body_;
        if (body.size() + bytes > kMaxResponseBytes) {
            transfer->tooLarge = true;
            return 0;  // makes curl stop with a write error
        }
        body.append(data, bytes);
        return bytes;
    }

    // Called by curl once per header line, including the status line and the blank line at the
    // end, which has no colon and is skipped.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        std::string_view line = Trim(std::string_view(data, bytes));
        HttpHeaders& headers = transfer->request->responseHeaders_;
        if (line.starts_with("HTTP/")) {
            headers.clear();  // a new reply: after a redirect or an interim "100 Continue"
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            // A line with nothing but blanks before its colon names no header.
            const std::string_view name = Trim(line.substr(0, colon));
            if (!name.empty())
                headers.push_back({std::string(name), std::string(Trim(line.substr(colon + 1)))});
        }
        return bytes;
    }

    // Drops any partial reply, so a failed request does not show a status, headers or body next to
    // its error.
    static void Fail(HttpRequest& request, HttpOutcome outcome, std::string error) {
        request.outcome_ = outcome;
        request.error_ = std::move(error);
        request.responseCode_ = 0;
        request.responseHeaders_.clear();
        request.body_.clear();
    }

    void Refuse(const std::shared_ptr<HttpRequest>& request, const std::string& reason) {
        Debug::LogError("http: refused a request to \"" + Printable(request->url()) + "\": " + reason);
        decided.push_back({request, HttpOutcome::Error, "refused: " + reason});
    }

    // An HTTP status of 100 or more counts as Finished, 404 and 500 included; a file has no status
    // and finishes with responseCode_ 0.
    static void Finish(Transfer& transfer, CURLcode code) {
        HttpRequest& request = *transfer.request;
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            // libcurl lets some malformed status lines through with no status at all: not a reply.
            if (!transfer.file && status < 100) {
                Fail(request, HttpOutcome::Error, "the reply has no valid status line");
                return;
            }
            request.outcome_ = HttpOutcome::Finished;
            request.responseCode_ = status;
            return;
        }
        // errorBuffer usually says more than the generic text for the code, but curl may leave it
        // empty.
        std::string text = transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(code);
        // Tested before the code, since a body stopped by OnBody reaches this point as a plain
        // write error.
        if (transfer.tooLarge) {
            Fail(request, HttpOutcome::Error,
                 "the reply is larger than " + std::to_string(kMaxResponseBytes) + " bytes");
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            // The connect time stays 0 until a connection is made, which tells a connect timeout
            // from a slow reply.
            curl_off_t connectTime = 0;
            curl_easy_getinfo(transfer.easy, CURLINFO_CONNECT_TIME_T, &connectTime);
            Fail(request, connectTime == 0 ? HttpOutcome::ConnectTimedOut : HttpOutcome::TimedOut, text);
        } else {
            Fail(request, HttpOutcome::Error, text);
        }
    }

    // Destroys the Transfer, so the caller must have copied what it needs and must not touch the
    // pointer afterwards.
    void Remove(Transfer* transfer) {
        if (transfer->inMulti) curl_multi_remove_handle(multi, transfer->easy);
        transfer->inMulti = false;
        std::erase_if(running, [transfer](const auto& t) { return t.get() == transfer; });
    }

    // Keeps an exception from one request's listener from stopping the delivery of the requests
    // after it.
    static void Deliver(HttpRequest& request) {
        try {
            request.Complete();
        } catch (const std::exception& e) {
            Debug::LogException("http: a listener of the request to \"" + Printable(request.url()) +
                                "\" threw: " + e.what());
        } catch (...) {
            Debug::LogException("http: a listener of the request to \"" + Printable(request.url()) +
                                "\" threw");
        }
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    GlobalInit();
    impl_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // pending holds its own references, because clearing running destroys the Transfers. Listeners
    // are called only after curl's multi handle is closed.
    std::vector<std::shared_ptr<HttpRequest>> pending;
    for (auto& d : impl_->decided) {
        Impl::Fail(*d.request, d.outcome, std::move(d.error));
        pending.push_back(d.request);
    }
    impl_->decided.clear();
    for (auto& transfer : impl_->running) {
        if (transfer->inMulti) curl_multi_remove_handle(impl_->multi, transfer->easy);
        transfer->inMulti = false;
        Impl::Fail(*transfer->request, HttpOutcome::Aborted, "the HTTP client was closed");
        pending.push_back(transfer->request);
    }
    impl_->running.clear();
    curl_multi_cleanup(impl_->multi);
    impl_->multi = nullptr;
    for (auto& request : pending)
        Impl::Deliver(*request);
}

// Returns a request even when it is refused; a refused one completes with an Error outcome through
// the next Poll or the destructor.
std::shared_ptr<HttpRequest> HttpClient::Send(HttpRequestOptions options, Callback onDone) {
    auto request = std::make_shared<HttpRequest>(HttpRequest::Key{}, std::move(options));
    // Added before the checks so that onDone hears of refusals too.
    if (onDone)
        request->completed.Add(
            [onDone = std::move(onDone)](AsyncOperation& op) { onDone(static_cast<HttpRequest&>(op)); });
    const HttpRequestOptions& o = request->options();

    for (const auto& header : o.headers) {
        if (std::string problem = CheckHeader(header); !problem.empty()) {
            impl_->Refuse(request, problem);
            return request;
        }
    }
    Target target = Resolve(o.url);
    if (!target.error.empty()) {
        impl_->Refuse(request, target.error);
        return request;
    }
    if (target.file && o.method != HttpMethod::Get) {
        impl_->Refuse(request, "a file can only be read");
        return request;
    }

    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->request = request;
    transfer->file = target.file;
    CURL* easy = transfer->easy = curl_easy_init();
    if (easy == nullptr) {
        impl_->Refuse(request, "libcurl could not make a transfer");
        return request;
    }
    curl_easy_setopt(easy, CURLOPT_URL, target.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    if (target.file) {
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "file");
    } else {
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // any encoding curl can decode
    }
    // Zero or a negative number leaves curl's default in place.
    if (o.connectTimeout > 0)
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(o.connectTimeout));
    if (o.timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(o.timeout));

    bool hasContentType = false;
    for (const auto& header : o.headers) {
        hasContentType = hasContentType || EqualsIgnoreCaseAscii(header.name, "content-type");
        // "Name;" is curl's way to send a header with an empty value.
        const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    // A header line that ends in a bare colon makes curl leave out the header it would add itself,
    // unlike the "Name;" form above.
    if (o.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once;
        // without it the body would end at its first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(o.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, o.body.data());
        // No form content type unless the caller asked for one, and no "Expect: 100-continue" wait.
        if (!hasContentType) transfer->headers = curl_slist_append(transfer->headers, "Content-Type:");
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    }
    if (transfer->headers != nullptr) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    if (curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
        impl_->Refuse(request, "libcurl could not start the transfer");
        return request;
    }
    transfer->inMulti = true;
    impl_->running.push_back(std::move(transfer));
    return request;
}

// Requests that were refused, finished or already aborted are not in running and stay as they are.
void HttpClient::Abort(const std::shared_ptr<HttpRequest>& request) {
    if (!request) return;
    for (auto& transfer : impl_->running) {
        if (transfer->request != request) continue;
        // Queued before Remove destroys the Transfer. The return below is needed because Remove
        // erases from the vector being walked.
        impl_->decided.push_back({request, HttpOutcome::Aborted, "aborted"});
        impl_->Remove(transfer.get());
        return;
    }
}

void HttpClient::Poll() {
    std::vector<std::shared_ptr<HttpRequest>> done;
    // Taken out as a batch, so that what a listener aborts, or has refused, during this Poll waits
    // for the next one.
    std::vector<Impl::Decided> decided = std::move(impl_->decided);
    impl_->decided.clear();
    for (auto& d : decided) {
        Impl::Fail(*d.request, d.outcome, std::move(d.error));
        done.push_back(std::move(d.request));
    }
    if (!impl_->running.empty()) {
        int stillRunning = 0;
        curl_multi_perform(impl_->multi, &stillRunning);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            // Copied now, because curl's message is no longer valid once Remove takes the handle
            // out.
            const CURLcode code = message->data.result;
            Impl::Transfer* transfer = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
            if (transfer == nullptr) continue;
            Impl::Finish(*transfer, code);
            done.push_back(transfer->request);
            impl_->Remove(transfer);
        }
    }
    for (auto& request : done)
        Impl::Deliver(*request);
}

// Requests whose listeners Poll is running at the moment are no longer counted.
int HttpClient::pendingCount() const {
    return static_cast<int>(impl_->running.size() + impl_->decided.size());
}

}  // namespace engine
