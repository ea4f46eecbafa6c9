#pragma once
// An analytics service: named events without parameters. Sending never fails for the caller.

#include <string_view>

namespace engine {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(std::string_view name) = 0;
};

}  // namespace engine
