#pragma once
// A particle effect taken from the orchestrator's particle pools (SceneController::ShowParticle). It
// gives itself back to the orchestrator when its time is up.
//
// KillAfter(time) notes the time and the game time now; from the next frame on, each Update tests
// whether that many seconds of game time have passed and then calls Kill, which gives the effect back
// (SceneController::ReturnParticle; the pool deactivates it). A time of 0 is given back on the first
// Update after the call. Deactivation clears the pending time, so a reused effect starts afresh.
//
// Main thread only.

#include <cstdint>

#include "engine/core/Component.hpp"

class ParticleItemCtrl : public engine::Component {
public:
    // Seconds from KillAfter to the give-back; negative while none is pending.
    float killTime = -1;
    // Game time and frame of the KillAfter call.
    float killStartTime = 0;
    std::uint64_t killStartFrame = 0;

    void KillAfter(float time);
    // Gives the effect back now.
    void Kill();
    // The duration of the effect's particle system (its own or the first beneath it); 0 without one.
    float ParticleSystemDuration() const;

    void Update() override;
    void OnDisable() override;
};
