/*
 * Turns a JSON object into a map of typed values and answers lookups from it. Fetch() only queues
 * an operation; Poll() does the reading, updates the map, then completes the operation and raises
 * fetchCompleted. The getters go through Find() and return the caller's default for a key that is
 * absent or does not convert, so before the first successful fetch they all give defaults.
 */
#include "engine/services/DesktopRemoteConfig.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/core/Text.hpp"
#include "engine/services/ServiceSupport.hpp"

namespace engine {
namespace {

// The result is a view into the caller's text and must not outlive it. The casts are needed
// because isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Succeeds only if the number uses up the trimmed text: " 42 " gives 42, while "42px" fails, and
// so does "4.5" when T is int.
template <class T>
bool ParseWhole(std::string_view text, T* out) {
    text = Trim(text);
    // from_chars does not accept a leading plus sign, so it is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(std::filesystem::path file) : file_(std::move(file)) {}

std::shared_ptr<AsyncOperation> DesktopRemoteConfig::Fetch() {
    // Calls made before the next Poll() share one operation, so they lead to one read and one
    // event.
    if (!pending_) pending_ = std::make_shared<FetchOperation>();
    return pending_;
}

void DesktopRemoteConfig::Poll() {
    if (!pending_) return;
    // The pending slot is freed before anyone is notified, so a Fetch() made from a handler starts
    // a new operation for the next Poll().
    auto operation = std::move(pending_);
    pending_.reset();

    bool success = true;
    if (auto text = service_support::ReadFile(file_)) {
        nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
        if (!document.is_object()) {
            Debug::LogError("remote config: " + file_.string() + " is not a JSON object; values unchanged");
            success = false;
        } else {
            // Cleared only once the document is known to be an object. Keys gone from the file
            // disappear here too.
            values_.clear();
            for (auto& [key, item] : document.items()) {
                Value value;
                if (item.is_string()) {
                    value.kind = Value::Kind::String;
                    value.text = item.get<std::string>();
                } else if (item.is_boolean()) {
                    value.kind = Value::Kind::Boolean;
                    value.boolean = item.get<bool>();
                    value.text = value.boolean ? "true" : "false";
                } else if (item.is_number()) {
                    value.kind = Value::Kind::Number;
                    value.number = item.get<double>();
                    // Keeps the number as the JSON library writes it, so 0.10 in the file reads as
                    // "0.1" through GetString().
                    value.text = item.dump();
                } else {
                    // Null, arrays and objects keep the kind Other: HasValue() finds them, but the
                    // typed getters give their defaults.
                    value.text = item.dump();
                }
                values_[key] = std::move(value);
            }
        }
    } else {
        std::error_code error;
        // ReadFile() gives no text in either case, so this check tells a missing file from an
        // unreadable one.
        if (std::filesystem::exists(file_, error)) {
            Debug::LogError("remote config: cannot read " + file_.string() + "; values unchanged");
            success = false;
        } else {
            values_.clear();
        }
    }
    // Set before Complete(), so whoever is told about the end already sees the result and the new
    // values.
    operation->succeeded_ = success;
    service_support::InvokeLogged("remote config", [&] { operation->Complete(); });
    service_support::InvokeLogged("remote config", [&] { fetchCompleted.Invoke(success); });
}

const DesktopRemoteConfig::Value* DesktopRemoteConfig::Find(std::string_view key) const {
    // The map's transparent comparator allows the search by string_view, without building a
    // string.
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool DesktopRemoteConfig::HasValue(std::string_view key) const {
    return Find(key) != nullptr;
}

std::string DesktopRemoteConfig::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    if (value == nullptr || value->kind == Value::Kind::Other) return std::string(defaultValue);
    return value->text;
}

bool DesktopRemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
    const Value* value = Find(key);
    if (value == nullptr) return defaultValue;
    switch (value->kind) {
        case Value::Kind::Boolean:
            return value->boolean;
        case Value::Kind::Number:
            return value->number != 0.0;
        case Value::Kind::String: {
            // " Yes " is trimmed and lowered to "yes" and gives true; "maybe" matches neither list
            // and gives the default.
            const std::string text = ToLowerAscii(Trim(value->text));
            if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
            if (text == "false" || text == "0" || text == "no" || text == "off") return false;
            return defaultValue;
        }
        case Value::Kind::Other:
            break;
    }
    return defaultValue;
}

int DesktopRemoteConfig::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = Find(key);
    if (value == nullptr) return defaultValue;
    if (value->kind == Value::Kind::Number) {
        const double truncated = std::trunc(value->number);
        // Must come before the cast, which is undefined for a double outside the range of int. 3.9
        // gives 3 and -3.9 gives -3, while 3000000000 gives the default.
        if (truncated < std::numeric_limits<int>::min() || truncated > std::numeric_limits<int>::max())
            return defaultValue;
        return static_cast<int>(truncated);
    }
    int parsed = 0;
    // Stricter than the number case: the string "12.5" gives the default, although the number 12.5
    // gives 12.
    if (value->kind == Value::Kind::String && ParseWhole(value->text, &parsed)) return parsed;
    return defaultValue;
}

float DesktopRemoteConfig::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    if (value == nullptr) return defaultValue;
    if (value->kind == Value::Kind::Number) return static_cast<float>(value->number);
    float parsed = 0.0f;
    // from_chars also accepts "inf" and "nan", so the finite check is what sends those to the
    // default.
    if (value->kind == Value::Kind::String && ParseWhole(value->text, &parsed) && std::isfinite(parsed))
        return parsed;
    return defaultValue;
}

}  // namespace engine
