/*
 * Turns a player's text into a chat message and posts it to one of two configured webhooks. Send
 * picks the address, BuildMessage assembles the JSON, and GetAppDetails supplies the attached
 * facts. Both texts pass through EscapeMarkup before the JSON writer applies its own escaping.
 */
#include "services/Slackbot.hpp"

#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "common/JsonValue.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "store/LocalStore.hpp"

std::string Slackbot::EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // A single pass keeps the ampersands it writes from being escaped again: "a<b&c" becomes
    // "a&lt;b&amp;c".
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Slackbot::GetAppDetails() {
    const LocalStore* store = LocalStore::instance;
    const engine::IDeviceInfo& device = AppServices::DeviceInfo();
    std::string details;
    // Without a progress store the name is empty and the rank 0, but both lines stay, so the
    // layout does not change.
    details += "user_name : " + (store ? store->nickname() : std::string()) + "\n";
    details += "user_rank : " + std::to_string(store ? store->currentRank() : 0) + "\n";
    details += std::string("version : ") + applicationVersion + "\n";
    details += "patch : " + Config::patchName + "\n";
    details += "device_model : " + device.deviceModel() + "\n";
    details += "os : " + device.operatingSystem() + "\n";
    details += "platform : " + device.platform() + "\n";
    details += std::string("sdk_ver : ") + engineVersion;
    return details;
}

std::string Slackbot::BuildMessage(std::string_view message) {
    JsonValue attachment = JsonValue::NewObject();
    attachment.Add("title", JsonValue::NewString("App Info"));
    // The details are escaped too, because they contain the player's nickname.
    attachment.Add("text", JsonValue::NewString(EscapeMarkup(GetAppDetails())));
    JsonValue attachments = JsonValue::NewArray();
    attachments.Add(attachment);
    JsonValue document = JsonValue::NewObject();
    document.Add("text", JsonValue::NewString(EscapeMarkup(message)));
    document.Add("attachments", attachments);
    return document.ToString();
}

bool Slackbot::Send(const std::string& message, bool isFeedback) {
    const std::string& address = isFeedback ? Config::feedbackWebhook : Config::reportWebhook;
    if (address.empty()) {
        engine::Debug::LogWarning("Slackbot: no webhook is configured; the report is not sent");
        return false;
    }
    const std::string json = BuildMessage(message);
    engine::Debug::Log(json);
    engine::HttpRequestOptions options = engine::HttpRequestOptions::PostJson(address, json);
    const bool secure = address.rfind("https://", 0) == 0;
    if (!Config::feedbackBearerToken.empty() && secure)
        options.headers.push_back({"Authorization", "Bearer " + Config::feedbackBearerToken});
    AppServices::Http().Send(std::move(options));
    // True says that the request was handed to the HTTP client, not that it was delivered.
    return true;
}
