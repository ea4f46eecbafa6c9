#include "battle/DynamicsHelperCtrl.hpp"

#include "battle/SceneController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Random.hpp"

void DynamicsHelperCtrl::OnMissionLoaded() {
    const SceneController* scene = SceneController::Current();
    if (scene == nullptr || !scene->stage) return;
    const int mission = scene->currentMission;
    if (mission == _currentMission) return;
    _currentMission = mission;
    instances.clear();
    if (enableDayTimeChange) SetRandomDayTime();
    if (enableWeathers) SetRandomWeather();
}

void DynamicsHelperCtrl::OnMissionUnloaded() {
    for (auto& made : instances)
        if (made) engine::Destroy(made.get());
    instances.clear();
}

DynamicsHelperCtrl::DayTime DynamicsHelperCtrl::DayTimeFor(float v) {
    if (v >= 0.8f) return DayTime::Night;
    if (v > 0.5f) return DayTime::Evening;
    return DayTime::Morning;
}

void DynamicsHelperCtrl::SetRandomDayTime() {
    const int mission = _currentMission;
    if (mission % 2 != 0 || mission < 6) return;
    engine::Random::InitState(mission);
    const float v = engine::Random::Value();
    engine::Color tint = engine::Color::white();
    switch (DayTimeFor(v)) {
        case DayTime::Evening:
            tint = eveningShade;
            break;
        case DayTime::Night:
            tint = nightShade;
            break;
        case DayTime::Morning:
            break;
    }
    ApplyTint({tint.r * nightShadeFactor, tint.g * nightShadeFactor, tint.b * nightShadeFactor,
               tint.a * nightShadeFactor});
}

void DynamicsHelperCtrl::ApplyTint(engine::Color tint) {
    for (engine::SpriteRenderer* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(false))
        sprite->color = tint;
}
