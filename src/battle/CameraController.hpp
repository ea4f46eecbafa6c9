#pragma once
// The battle camera's controller: one in the main scene, `instance` while it exists.
//
// So far only what the orchestrator calls and offers its listeners: the mission-loaded hook (nothing yet)
// and the pan event. The gestures, clamps, shake, focus and zoom join it with the camera's own work.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

class CameraController : public engine::Component {
public:
    static inline engine::Ref<CameraController> instance;

    // Raised whenever the camera pans or is clamped.
    engine::Event<> OnUpdateScenePan;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }

    // Battle start.
    virtual void OnMissionLoaded() {}
};
