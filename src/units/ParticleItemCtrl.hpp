#pragma once
// A particle effect taken from the orchestrator's particle pools (SceneController::ShowParticle). It
// gives itself back to the orchestrator when its time is up.
//
// KillAfter(time) notes the time and the game time now; from the next frame on, each Update tests
// whether that many seconds of game time have passed and then calls Kill, which gives the effect back
// (SceneController::ReturnParticle; the pool deactivates it). A time of 0 is given back on the first
// Update after the call. Deactivation clears the pending time, so a reused effect starts afresh.
//
// The shipped effects (sprites/effects, one template each, RegisterTemplates) are one object each: a
// flipbook of the sheet's frames played once on game time from each show (then holding its last frame,
// or from the start again for a looping sheet), lasting `duration`; the blood, smoke and explosion
// effects also have a particle system of that duration that throws a burst of particles at each show
// (`burst`), where the show placed them.
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
class QuadRenderer;
class ParticleSystem;
}  // namespace engine

class ParticleItemCtrl : public engine::Component {
public:
    // Seconds from KillAfter to the give-back; negative while none is pending.
    float killTime = -1;
    // Game time and frame of the KillAfter call.
    float killStartTime = 0;
    std::uint64_t killStartFrame = 0;
    // Grows each time the effect goes back to its pool: a holder that noted it at the show can tell
    // whether the effect still shows that show.
    std::uint64_t generation = 0;

    // The flipbook: the quad, each frame's texture rectangle (0..1, v up), frames a second, looping.
    engine::Ref<engine::QuadRenderer> Flipbook;
    std::vector<engine::Rect> frameRects;
    float fps = 10;
    bool loop = false;
    float _playStartTime = 0;
    int _currentFrame = -1;
    // How long the effect shows when its show gives no time.
    float duration = 0;
    // The effect's particle system, and the particles it throws at each show.
    engine::Ref<engine::ParticleSystem> Particles;
    int burst = 0;

    void KillAfter(float time);
    // Gives the effect back now.
    void Kill();
    // The duration of the effect's particle system (its own or the first beneath it); `duration` without
    // one.
    float ParticleSystemDuration() const;

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    // ---- Templates ----------------------------------------------------------------------------------------

    // The sheets under sprites/effects, by template name, in name order.
    static const std::vector<std::string>& TemplateNames();
    // Registers one template per sheet of TemplateNames.
    static void RegisterTemplates();

private:
    void ShowFrame(int frame);
};
