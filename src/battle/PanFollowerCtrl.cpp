/*
 * Ties an object's world x to the camera: Init stores the base x and subscribes, each pan runs
 * UpdatePosition, and OnDestroy unsubscribes.
 */
#include "battle/PanFollowerCtrl.hpp"

#include "battle/CameraController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"

void PanFollowerCtrl::Init() {
    // The object must already stand at its base place, since a later Init takes the current x as
    // the new base.
    initialPositionX = transform().position().x;
    // Dropping the old subscription first keeps a repeated Init from listening twice.
    if (CameraController* camera = _listened.get()) camera->OnUpdateScenePan.RemoveOwner(this);
    _listened = CameraController::instance;
    if (CameraController* camera = _listened.get())
        camera->OnUpdateScenePan.Add([this] { OnUpdateScenePan(); }, this);
    // In place for the view the battle starts with, not only after the first pan.
    UpdatePosition();
}

float PanFollowerCtrl::CameraX() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform().position().x : 0.0f;
}

void PanFollowerCtrl::UpdatePosition() {
    engine::Vector3 at = transform().position();
    // Computed afresh from the base, so pans add up no error: base 3, factor 0.8 and camera 10
    // give 11.
    at.x = initialPositionX + FollowFactor() * CameraX();
    transform().SetPosition(at);
}

void PanFollowerCtrl::OnDestroy() {
    if (CameraController* camera = _listened.get()) camera->OnUpdateScenePan.RemoveOwner(this);
    _listened = {};
}
