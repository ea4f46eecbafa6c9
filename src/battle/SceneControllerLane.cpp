// The orchestrator's share of the lane: the backdrop follows the camera's pans.
#include "battle/SceneController.hpp"
#include "battle/StageItemBgPrefabCtrl.hpp"

void SceneController::OnUpdateScenePan() {
    if (StageItemBgPrefabCtrl* backdrop = _activatedStageItemBG.get()) backdrop->UpdateParallaxEffect();
}
