/*
 * SetData chooses the side, the starting place and a constant step; Update adds that step and
 * watches the opposite end. Until SetData has found a lane the step is zero and the bird stands
 * still.
 */
#include "battle/BirdItemCtrl.hpp"

#include <cmath>

#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"

namespace {

// Null unless the stage and both end points exist, so callers use the two points without checking
// them.
const WaypointsHelperCtrl* Lane() {
    const SceneController* scene = SceneController::Current();
    if (scene == nullptr || !scene->stage) return nullptr;
    const WaypointsHelperCtrl* lane = scene->stage->WaypointsHelper.get();
    return lane && lane->StartPoint && lane->EndPoint ? lane : nullptr;
}

}  // namespace

void BirdItemCtrl::SetData(bool fromRight) {
    const WaypointsHelperCtrl* lane = Lane();
    if (lane == nullptr) return;
    isFromRight = fromRight;
    engine::Vector3 at = (fromRight ? lane->EndPoint : lane->StartPoint)->transform().position();
    at.x += engine::Random::Range(-0.5f, 0.5f);
    at.y += engine::Random::Range(1.9f, 2.5f);
    transform().SetPosition(at);
    const float speed = engine::Random::Range(speedMin, speedMax);
    translationVector = {fromRight ? -speed : speed, 0, 0};
    if (engine::GameObject* container = Container.get()) {
        engine::Vector3 scale = container->transform().localScale();
        // The sign is set from the absolute value, not flipped, so a second SetData with the same
        // side keeps the facing.
        scale.x = fromRight ? -std::fabs(scale.x) : std::fabs(scale.x);
        container->transform().SetLocalScale(scale);
    }
}

void BirdItemCtrl::Update() {
    const SceneController* scene = SceneController::Current();
    const WaypointsHelperCtrl* lane = Lane();
    // A lane implies an orchestrator, so `scene` needs no check of its own.
    if (lane == nullptr || scene->isPaused) return;
    // The speed is given per frame at 60 frames a second.
    const float frames = engine::Time::deltaTime() * 60.0f;
    // At 30 frames a second `frames` is 2, so a step of 0.05 moves the bird 0.1.
    const engine::Vector3 at = transform().position() + translationVector * frames;
    transform().SetPosition(at);
    // Only the far end is tested: the random shift can start a bird up to 0.5 outside its own end.
    if ((!isFromRight && at.x > lane->EndPoint->transform().position().x) ||
        (isFromRight && at.x < lane->StartPoint->transform().position().x))
        engine::Destroy(&gameObject());
}
