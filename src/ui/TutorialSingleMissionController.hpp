#pragma once
// The single-mission tutorial's controller: one scene object, `instance` while it exists. So far only the
// battle-start hook (nothing yet) and its playing flag; the tutorial's own work fills them in.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class TutorialSingleMissionController : public engine::Component {
public:
    static inline engine::Ref<TutorialSingleMissionController> instance;

    bool isTutorialPlaying = false;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }

    virtual void OnMissionLoaded() {}
};
