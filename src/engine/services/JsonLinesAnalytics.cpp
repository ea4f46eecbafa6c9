/*
 * Turns each event or document into one compact JSON object and appends it, opening the file
 * afresh for every line, so nothing stays buffered between calls.
 */
#include "engine/services/JsonLinesAnalytics.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.hpp"
#include "engine/services/ServiceSupport.hpp"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, Now now)
    : file_(std::move(file)), now_(now ? std::move(now) : service_support::SystemNow()) {}

void JsonLinesAnalytics::LogEvent(std::string_view name) {
    nlohmann::ordered_json line = {{"event", std::string(name)},
                                   {"time", service_support::FormatUtc(now_())}};
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default would throw.
    // Newlines inside the name are escaped, so the record stays on one line.
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

void JsonLinesAnalytics::LogDocument(std::string_view name, std::string_view json) {
    // The last argument turns exceptions off: bad input gives a discarded value instead of a
    // throw. Parsing first also means the body is stored as nested JSON, not as a quoted string.
    nlohmann::ordered_json body = nlohmann::ordered_json::parse(json, nullptr, false);
    if (body.is_discarded()) {
        Debug::LogWarning("analytics: the document \"" + std::string(name) + "\" is not JSON; dropped");
        return;
    }
    nlohmann::ordered_json line = {{"document", std::string(name)},
                                   {"body", std::move(body)},
                                   {"time", service_support::FormatUtc(now_())}};
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

void JsonLinesAnalytics::Append(const std::string& text) {
    std::error_code error;
    // A failure here needs no check of its own, as the open below then fails too.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << text;
    out.flush();
    if (!out) {
        if (!failing_)
            Debug::LogWarning("analytics: cannot append to " + file_.string() + "; events are dropped");
        failing_ = true;
        return;
    }
    failing_ = false;
}

}  // namespace engine
