/*
 * Builds the option sets that requests are made from and looks up reply headers by name. The
 * builders fill in a default options object, which is a GET with no body or headers.
 */
#include "engine/net/HttpRequest.hpp"

#include <utility>

#include "engine/core/Text.hpp"

namespace engine {

const char* HttpOutcomeName(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::InProgress:
            return "in progress";
        case HttpOutcome::Finished:
            return "finished";
        case HttpOutcome::Error:
            return "error";
        case HttpOutcome::Aborted:
            return "aborted";
        case HttpOutcome::ConnectTimedOut:
            return "connection timed out";
        case HttpOutcome::TimedOut:
            return "timed out";
    }
    // Reached by a value outside the enum. With no default case above, compilers can warn when a
    // new outcome has no name.
    return "unknown";
}

HttpRequestOptions HttpRequestOptions::Get(std::string url) {
    HttpRequestOptions options;
    options.url = std::move(url);
    return options;
}

HttpRequestOptions HttpRequestOptions::PostJson(std::string url, std::string json) {
    HttpRequestOptions options = Post(std::move(url), std::move(json));
    // Pushing another Content-Type later leaves both in the list, so edit this entry instead.
    options.headers.push_back({"Content-Type", "application/json"});
    return options;
}

HttpRequestOptions HttpRequestOptions::Post(std::string url, std::string body) {
    HttpRequestOptions options;
    options.method = HttpMethod::Post;
    options.url = std::move(url);
    options.body = std::move(body);
    return options;
}

HttpRequestOptions HttpRequestOptions::ReadFile(std::string pathOrFileUrl) {
    // Nothing marks the options as a file read; only the form of the address does.
    return Get(std::move(pathOrFileUrl));
}

HttpRequestOptions HttpRequestOptions::Texture(std::string url) {
    HttpRequestOptions options = Get(std::move(url));
    options.texture = true;
    return options;
}

HttpRequest::HttpRequest(Key, HttpRequestOptions options) : options_(std::move(options)) {}

// A missing header and one with an empty value both give an empty string; GetResponseHeaders tells
// them apart by its count.
std::string HttpRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& header : responseHeaders_)
        if (EqualsIgnoreCaseAscii(header.name, name)) return header.value;
    return {};
}

std::vector<std::string> HttpRequest::GetResponseHeaders(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& header : responseHeaders_)
        if (EqualsIgnoreCaseAscii(header.name, name)) values.push_back(header.value);
    return values;
}

}  // namespace engine
