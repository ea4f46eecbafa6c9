#pragma once
// Remote configuration: values by key that a service supplies after a fetch.
//
// Fetch() starts a fetch and returns an operation that completes in a later Poll (never inside
// Fetch); `fetchCompleted(success)` is raised then too. Reads name their default, which they return
// while nothing was fetched, for an absent key, or for a value that does not read as the type asked.
// Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.hpp"
#include "engine/time/AsyncOperation.hpp"

namespace engine {

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // A fetch already running is returned again rather than started twice.
    virtual std::shared_ptr<AsyncOperation> Fetch() = 0;
    virtual void Poll() = 0;

    virtual bool HasValue(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue = false) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;

    Event<bool> fetchCompleted;
};

}  // namespace engine
