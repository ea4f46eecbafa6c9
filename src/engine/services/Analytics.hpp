#pragma once
// An analytics service: named events without parameters, and documents kept where the service keeps
// its events (a service without that drops them). Sending never fails for the caller.

#include <string_view>

namespace engine {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(std::string_view name) = 0;
    // A JSON document under a name; `json` that is not one valid JSON value is dropped (logged).
    virtual void LogDocument(std::string_view /*name*/, std::string_view /*json*/) {}
};

}  // namespace engine
