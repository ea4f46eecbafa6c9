#pragma once
// The wave-graph player: one scene object, `instance` while it exists. The orchestrator stops it before
// each new play, at victory, at defeat and at unload, and plays the mission's wave graph at battle start.
//
// So far it only keeps whether it plays (`_isPlaying`, set by Play, cleared by Stop), which the enemy
// commander and the stage test; reading the document and dropping its nodes join it with the player's
// own work.

#include "common/JsonValue.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class WaveGraphPlayerController : public engine::Component {
public:
    static inline engine::Ref<WaveGraphPlayerController> instance;

    // Editing mode (the wave-graph editor plays through it): the orchestrator then leaves it alone.
    bool editor = false;
    bool _isPlaying = false;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }

    // Plays a wave-graph document (an object with a "nodes" array).
    virtual void Play(const JsonValue& /*document*/) { _isPlaying = true; }
    virtual void Stop() { _isPlaying = false; }
};
