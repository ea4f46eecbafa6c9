#pragma once
// The feedback reporter: posts a player's text, with a block of facts about the player and the device,
// as a chat message to the chat service's incoming webhook, where the game's makers read it.
//
// The message is {"text": the player's text, "attachments": [{"title": "App Info", "text": the app
// details}]}; the app details are eight "label : value" lines joined by seven line feeds. The player's
// text keeps quotes, line feeds and non-ASCII letters (the JSON writer escapes them and the body is
// UTF-8); only the chat service's markup characters &, < and > are written as &amp;, &lt; and &gt;, so
// a message cannot mention a whole channel or forge a link.
//
// The addresses and the token are deployment settings, empty as shipped (Config::feedbackWebhook,
// Config::reportWebhook, Config::feedbackBearerToken): no secret ships in the program. While the
// address is empty nothing is sent (one warning). The bearer token, when set, goes only over https. The
// message's JSON is logged; the address and the token never are. The post is sent and forgotten: a
// failure is lost silently.
//
// Main thread only.

#include <string>
#include <string_view>

#include "engine/core/Component.hpp"

class Slackbot : public engine::Component {
public:
    static constexpr const char* applicationVersion = "1.0";
    static constexpr const char* engineVersion = "lanewar-engine 1.0";

    // Builds and posts the report; true when a post was started.
    static bool Send(const std::string& message, bool isFeedback);
    // The chat message's JSON text.
    static std::string BuildMessage(std::string_view message);
    // The eight lines of the "App Info" attachment.
    static std::string GetAppDetails();
    // The text with the chat markup characters &, < and > escaped.
    static std::string EscapeMarkup(std::string_view text);
};
