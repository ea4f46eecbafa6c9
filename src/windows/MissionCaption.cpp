/*
 * Turns the running mission's type and number into a label and a text, so callers must handle
 * nullopt before showing them.
 */
#include "windows/MissionCaption.hpp"

#include "battle/SceneController.hpp"
#include "data/BattleRecords.hpp"
#include "data/Items.hpp"

std::optional<MissionCaption> CurrentMissionCaption(const char* campaignLabel) {
    const SceneController* scene = SceneController::Current();
    const Items* items = Items::instance;
    if (scene == nullptr || items == nullptr) return std::nullopt;
    if (scene->currentMissionType == Data::MissionType::CAMPAIGN) {
        const auto location = items->GetLocationItemFromLocationType(scene->currentLocationtype);
        if (!location) return std::nullopt;
        // Counts from the location's first mission: with startMisison 11, currentMission 13 gives
        // 13 - 11 + 1 = 3, and mission 11 itself shows as 1.
        return MissionCaption{campaignLabel,
                              std::to_string(scene->currentMission - location->startMisison + 1)};
    }
    if (scene->currentMissionType == Data::MissionType::BOSSES) {
        const auto boss = items->GetBossItem(scene->currentMission);
        if (!boss) return std::nullopt;
        return MissionCaption{"BOSS", boss->name};
    }
    return std::nullopt;
}
