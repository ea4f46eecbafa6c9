#pragma once
// The timed enemy commander: one scene object, `instance` while it exists.
//
// So far only the two hooks the orchestrator calls (battle start, unload), which do nothing; the
// commander's readings, wallets and decisions fill them in with its own work.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class AIController : public engine::Component {
public:
    static inline engine::Ref<AIController> instance;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }

    // Battle start (false from the orchestrator; the tutorials pass true).
    virtual void OnMissionLoaded(bool /*includesInTutorial*/) {}
    // Unload: the commander's timers end.
    virtual void UnloadMission() {}
};
