#pragma once
// The game's analytics front: one object in the main scene, `instance` while it exists.
//
// So far only the two operations the battle calls. Track hands the event to the platform's analytics
// service (the "analytics.jsonl" file of the data folder on the desktop) and sends nothing in a
// development build; PostMissionTime posts nothing yet. The analytics front's own work fills them in
// without changing their callers.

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

    // A named event without parameters.
    virtual void Track(std::string_view eventName);
    // The time a won mission took, in whole seconds.
    virtual void PostMissionTime(int /*mission*/, int /*time*/) {}
};
