#include "battle/StageItemBaseCtrl.hpp"

#include <string>

#include "battle/SceneController.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "data/MissionItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"

namespace {

// The lane's length in world units until the stages are laid out for real.
constexpr float kLaneHalfLength = 8.0f;

void BuildStage(engine::GameObject& root) {
    auto& stage = root.AddComponent<StageItemBaseCtrl>();
    engine::GameObject& lane = engine::GameObject::Create("WaypointsHelper", &root);
    auto& waypoints = lane.AddComponent<WaypointsHelperCtrl>();
    engine::GameObject& start = engine::GameObject::Create("StartPoint", &lane);
    start.transform().SetLocalPosition({-kLaneHalfLength, 0, 0});
    engine::GameObject& end = engine::GameObject::Create("EndPoint", &lane);
    end.transform().SetLocalPosition({kLaneHalfLength, 0, 0});
    waypoints.StartPoint = &start;
    waypoints.EndPoint = &end;
    stage.WaypointsHelper = &waypoints;
}

}  // namespace

void StageItemBaseCtrl::Awake() {
    if (!WaypointsHelper) WaypointsHelper = gameObject().GetComponentInChildren<WaypointsHelperCtrl>(true);
}

void StageItemBaseCtrl::RegisterTemplates() {
    for (const std::string& name : SceneController::StageTemplates())
        engine::Templates::Register(name, BuildStage);
}
