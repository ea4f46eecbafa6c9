/*
 * Times a pooled effect and plays its flipbook. KillAfter starts the countdown that Update checks,
 * and Kill hands the effect to the scene. OnEnable restarts the flipbook, which LateUpdate then
 * advances by the game time elapsed since.
 */
#include "units/ParticleItemCtrl.hpp"

#include <cmath>

#include "battle/SceneController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/time/Time.hpp"

void ParticleItemCtrl::KillAfter(float time) {
    killTime = time;
    killStartTime = engine::Time::time();
    killStartFrame = engine::Time::frameCount();
    // Each show throws its burst where the show placed the effect.
    if (engine::ParticleSystem* system = Particles.get(); system && burst > 0) system->Emit(burst);
}

void ParticleItemCtrl::Kill() {
    // Cleared before the hand-back, so that a later Update does not kill the effect a second time.
    killTime = -1;
    if (SceneController* scene = SceneController::instance.get()) {
        scene->ReturnParticle(this);
    } else {
        gameObject().SetActive(false);
    }
}

float ParticleItemCtrl::ParticleSystemDuration() const {
    if (const engine::ParticleSystem* system = Particles.get()) return system->duration;
    const auto* system = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    return system ? system->duration : duration;
}

void ParticleItemCtrl::OnEnable() {
    _playStartTime = engine::Time::time();
    // -1 matches no frame, so ShowFrame(0) passes its same-frame test and sets the rectangle
    // again.
    _currentFrame = -1;
    if (Flipbook) Flipbook->SetEnabled(true);
    ShowFrame(0);
}

void ParticleItemCtrl::Update() {
    if (killTime < 0 || engine::Time::frameCount() == killStartFrame) return;
    if (engine::Time::time() - killStartTime >= killTime) Kill();
}

void ParticleItemCtrl::LateUpdate() {
    const int count = static_cast<int>(frameRects.size());
    if (count <= 1 || !Flipbook) return;
    const float elapsed = (engine::Time::time() - _playStartTime) * fps;
    // With 10 fps and 4 frames, 0.55 s gives n = 5: a looping sheet shows frame 1, any other frame
    // 3. A time that is not finite or not positive gives frame 0.
    const int n = std::isfinite(elapsed) && elapsed > 0 ? static_cast<int>(elapsed) : 0;
    // Played once, a sheet holds its last frame (its end state) until the effect goes back.
    ShowFrame(n >= count && !loop ? count - 1 : n % count);
}

void ParticleItemCtrl::ShowFrame(int frame) {
    if (frame == _currentFrame || frame < 0 || frame >= static_cast<int>(frameRects.size())) return;
    _currentFrame = frame;
    if (engine::QuadRenderer* quad = Flipbook.get())
        quad->SetUVRect(frameRects[static_cast<std::size_t>(frame)]);
}

void ParticleItemCtrl::OnDisable() {
    killTime = -1;
    ++generation;
}
