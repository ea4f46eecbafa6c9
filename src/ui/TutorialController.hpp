#pragma once
// The scripted tutorials' controller: one scene object, `instance` while it exists.
//
// So far only what the battle asks of it: whether a tutorial runs, whether one has been played, and the
// mission hooks. No tutorial is built yet, so none runs and every one counts as played (as in a
// development build); the tutorials' own work fills these in. Without an instance the battle treats
// every tutorial as played.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class TutorialController : public engine::Component {
public:
    static inline engine::Ref<TutorialController> instance;

    bool isTutorialPlaying = false;
    bool dragGranadeStepIsPlaying = false;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }

    virtual bool IsTutorialPlayed(int /*itemId*/) const { return true; }
    // Battle start and unload.
    virtual void OnMissionLoaded() {}
    virtual void OnMissionUnloaded() {}
};
