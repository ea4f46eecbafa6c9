/*
 * Picks the trench or the roadblock picture once, on creation, so the mission type must already be
 * set when the object is made.
 */
#include "battle/TrenchItemCtrl.hpp"

#include "battle/SceneController.hpp"
#include "engine/core/GameObject.hpp"

void TrenchItemCtrl::Awake() {
    const SceneController* scene = SceneController::Current();
    if (scene == nullptr) return;
    if (TrenchContainer) TrenchContainer->SetActive(scene->currentMissionType == Data::MissionType::CAMPAIGN);
    if (RoadblockContainer)
        RoadblockContainer->SetActive(scene->currentMissionType == Data::MissionType::BOSSES);
}
