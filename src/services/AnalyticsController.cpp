/*
 * Sends named events and mission times to destinations chosen from Config at each call.
 * MissionTimeAddress makes the choice for mission times, and its empty result tells
 * PostMissionTime to log the document instead of posting it.
 */
#include "services/AnalyticsController.hpp"

#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "common/JsonValue.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/time/Random.hpp"

void AnalyticsController::Update() {
    if (Config::env != Data::ENVIRONMENT::DEVELOPMENT) return;
    if (engine::Input::GetKeyDown(engine::Key::D))
        PostMissionTime(engine::Random::Range(1, 5), engine::Random::Range(30, 300));
}

void AnalyticsController::Track(std::string_view eventName) {
    // Only named events stop here in development; mission times are still posted, to the local
    // machine.
    if (Config::env == Data::ENVIRONMENT::DEVELOPMENT) return;
    AppServices::Analytics().LogEvent(eventName);
}

std::string AnalyticsController::MissionTimeDocument(int mission, int time) {
    JsonValue document = JsonValue::NewObject();
    document.Add("mission", JsonValue::NewNumber(mission));
    document.Add("time", JsonValue::NewNumber(time));
    return document.ToString();
}

std::string AnalyticsController::MissionTimeAddress() {
    const std::string host = Config::env == Data::ENVIRONMENT::DEVELOPMENT ? std::string("127.0.0.1")
                                                                           : Config::analyticsServerHost;
    if (host.empty()) return {};
    return "http://" + host + ":" + std::to_string(Config::analyticsServerPort) + "/wsdata";
}

void AnalyticsController::PostMissionTime(int mission, int time) {
    const std::string address = MissionTimeAddress();
    if (address.empty()) {
        // No analytics server: the document stays with the events of the analytics service.
        AppServices::Analytics().LogDocument("/wsdata", MissionTimeDocument(mission, time));
        return;
    }
    Post(address, MissionTimeDocument(mission, time));
}

void AnalyticsController::Post(const std::string& url, const std::string& bodyJsonString) {
    // The lambda captures nothing, so a reply may arrive after this component is destroyed.
    AppServices::Http().Send(engine::HttpRequestOptions::PostJson(url, bodyJsonString),
                             [](engine::HttpRequest& request) {
                                 engine::Debug::Log("Status Code: " + std::to_string(request.responseCode()));
                             });
}
