#include "services/AnalyticsController.hpp"

#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "engine/services/Analytics.hpp"

void AnalyticsController::Track(std::string_view eventName) {
    if (Config::env == Data::ENVIRONMENT::DEVELOPMENT) return;
    AppServices::Analytics().LogEvent(eventName);
}
