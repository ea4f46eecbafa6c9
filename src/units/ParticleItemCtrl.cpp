#include "units/ParticleItemCtrl.hpp"

#include "battle/SceneController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/time/Time.hpp"

void ParticleItemCtrl::KillAfter(float time) {
    killTime = time;
    killStartTime = engine::Time::time();
    killStartFrame = engine::Time::frameCount();
}

void ParticleItemCtrl::Kill() {
    killTime = -1;
    if (SceneController* scene = SceneController::instance.get()) {
        scene->ReturnParticle(this);
    } else {
        gameObject().SetActive(false);
    }
}

float ParticleItemCtrl::ParticleSystemDuration() const {
    const auto* system = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    return system ? system->duration : 0.0f;
}

void ParticleItemCtrl::Update() {
    if (killTime < 0 || engine::Time::frameCount() == killStartFrame) return;
    if (engine::Time::time() - killStartTime >= killTime) Kill();
}

void ParticleItemCtrl::OnDisable() {
    killTime = -1;
}
