/*
 * Fits the emitters below its object to the camera's view, then runs them ahead so the weather is
 * already under way when it appears.
 */
#include "battle/RainItemCtrl.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"

void RainItemCtrl::Init() {
    // Comes first because the emitters are placed from this object's x, which the base class sets
    // here.
    PanFollowerCtrl::Init();

    const engine::Camera* camera = engine::Camera::main();
    const float halfHeight = camera ? camera->orthographicSize : 5.0f;
    const float halfWidth = halfHeight * (camera ? camera->aspect() : 16.0f / 9.0f);
    const float centreY = camera ? camera->transform().position().y : 0.0f;
    constexpr float kMargin = 2;
    constexpr float kStep = 1.0f / 30.0f;

    for (engine::ParticleSystem* emitter :
         gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        engine::Transform& place = emitter->transform();
        // Normalized, so scaling on a parent does not change the speed.
        const engine::Vector3 direction = place.localToWorld().MultiplyVector({0, 1, 0}).Normalized();
        const engine::Vector3 velocity = direction * emitter->startSpeed;
        emitter->shape = engine::ParticleSystem::EmitterShape::Box;
        if (fromAbove && velocity.y < 0) {
            // Time to fall through the view plus the margin: at half-height 5 and speed 17, 12 /
            // 17 = 0.71 s.
            emitter->startLifetime = (2 * halfHeight + kMargin) / -velocity.y;
            const float drift = velocity.x * emitter->startLifetime;
            emitter->boxSize = {2 * halfWidth + 2 * kMargin + std::fabs(drift), kMargin / 2};
            // Starting half the drift upwind centres the slanted fall on the view.
            place.SetPosition({transform().position().x - drift / 2, centreY + halfHeight + kMargin / 2,
                               place.position().z});
        } else {
            // Blown in from the side they come from: the band reaches as far back as they drift.
            const float drift = velocity.x * emitter->startLifetime;
            emitter->boxSize = {2 * halfWidth + 2 * kMargin + std::fabs(drift), 2 * halfHeight};
            place.SetPosition({transform().position().x - drift / 2, centreY, place.position().z});
        }
        emitter->emissionRate = perUnitWidth * emitter->boxSize.x;
        // For rain in a 16:9 view of half-height 5 the box is about 21.8 wide: 871 particles per
        // second over 0.71 s make 615, plus 16 spare.
        emitter->maxParticles =
            static_cast<int>(std::ceil(emitter->emissionRate * emitter->startLifetime)) + 16;
        emitter->Clear();
        emitter->Play();
        // One full lifetime is simulated, so the first particles have had time to cross.
        for (float t = 0; t < emitter->startLifetime; t += kStep)
            emitter->Simulate(kStep);
    }
}
