/*
 * Moves an effect along its local x until it has covered its distance, then stops it there.
 * OnEnable resets the distance to the default, so Launch has to come after the object is enabled.
 */
#include "units/ShotTracerCtrl.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/time/Time.hpp"

void ShotTracerCtrl::Launch(float to) {
    distance = std::isfinite(to) ? std::max(0.0f, to) : 0.0f;
    // A target already reached, such as distance 0, ends the flight here without waiting for
    // Update.
    if (travelled >= distance) {
        travelled = distance;
        Land();
    }
}

void ShotTracerCtrl::OnEnable() {
    travelled = 0;
    distance = defaultDistance;
    flying = true;
    transform().SetLocalPosition({0, 0, 0});
    if (Head) Head->SetActive(true);
    if (engine::TrailRenderer* trail = Trail.get()) {
        trail->Clear();
        trail->emitting = true;
    }
}

void ShotTracerCtrl::Update() {
    if (!flying) return;
    // The trail starts at the muzzle: a show in the middle of a frame records its first point here.
    if (engine::TrailRenderer* trail = Trail.get(); trail && travelled <= 0 && trail->positionCount() == 0)
        trail->Advance(0);
    // The min keeps a long frame from overshooting: at speed 14 and distance 3, a step of 0.5 s
    // gives 3, not 7.
    travelled = std::min(distance, travelled + speed * engine::Time::deltaTime());
    transform().SetLocalPosition({travelled, 0, 0});
    if (travelled >= distance) Land();
}

void ShotTracerCtrl::Land() {
    flying = false;
    transform().SetLocalPosition({travelled, 0, 0});
    if (Head) Head->SetActive(false);
    if (engine::TrailRenderer* trail = Trail.get()) trail->emitting = false;
}
