#pragma once
// The game's analytics front: one object in the main scene, `instance` while it exists.
//
// Track hands a named event to the platform's analytics service (the "analytics.jsonl" file of the data
// folder on the desktop) and sends nothing in a development build. PostMissionTime posts the time a won
// mission took, as {"mission": n, "time": s}, with "Content-Type: application/json", to "/wsdata" on the
// analytics server over plain http: the configured host (Config::analyticsServerHost) or, in a
// development build, this machine; the port is Config::analyticsServerPort (3000). Without a configured
// host (the desktop as shipped) a build that is not a development build keeps the document with the
// analytics service's events instead (a "/wsdata" line of "analytics.jsonl"). The post is sent and forgotten:
// its status code is logged ("Status Code: " and the code, 0 when no reply came) and a failed post is
// dropped. Analytics never report a failure to callers.
//
// In a development build the key D posts a random mission time (mission 1 to 4, 30 to 299 seconds), to
// try the endpoint; other builds ignore the key, so players cannot fill the data with made-up times.
//
// Main thread only.

#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class AnalyticsController : public engine::Component {
public:
    static inline engine::Ref<AnalyticsController> instance;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }
    void Update() override;

    // A named event without parameters.
    virtual void Track(std::string_view eventName);
    // The time a won mission took, in whole seconds.
    virtual void PostMissionTime(int mission, int time);
    // Posts a JSON text to an address and logs the reply's status code.
    void Post(const std::string& url, const std::string& bodyJsonString);

    // The mission-time document and the address it goes to now (empty when nowhere).
    static std::string MissionTimeDocument(int mission, int time);
    static std::string MissionTimeAddress();
};
