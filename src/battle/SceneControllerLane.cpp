// The orchestrator's share of the lane: the backdrop in use, the camera's pans, the enemy counts.
#include <string>

#include "battle/SceneController.hpp"
#include "battle/StageItemBgPrefabCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "units/SceneItemBaseCtrl.hpp"

namespace {

bool OnField(const SceneItemBaseCtrl* item) {
    return item != nullptr && item->gameObject().activeSelf() && !item->waitingToUnload;
}

}  // namespace

void SceneController::ActivateStageItemBG(std::string_view name) {
    engine::GameObject* container = StageItemBGContainer.get();
    engine::GameObject* found = container ? container->FindChild(name) : nullptr;
    StageItemBgPrefabCtrl* backdrop = found ? found->GetComponent<StageItemBgPrefabCtrl>() : nullptr;
    if (backdrop == nullptr) {
        engine::Debug::LogError("SceneController: no backdrop named '" + std::string(name) + "'");
        return;
    }
    if (_activatedStageItemBG.get() != backdrop) DeactivateStageItemBG();
    _activatedStageItemBG = backdrop;
    backdrop->gameObject().SetActive(true);
    backdrop->UpdateParallaxEffect();
}

void SceneController::OnUpdateScenePan() {
    if (StageItemBgPrefabCtrl* backdrop = _activatedStageItemBG.get()) backdrop->UpdateParallaxEffect();
}

SceneItemBaseCtrl* SceneController::GetFrontUnitEnemy() const {
    SceneItemBaseCtrl* front = nullptr;
    for (const auto& item : enemyUnitsPooler.pooledItems)
        if (OnField(item.get()) && (front == nullptr || item->currentPositionX() < front->currentPositionX()))
            front = item.get();
    return front;
}
