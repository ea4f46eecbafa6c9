#pragma once
// The lane harness with the game's own stages, backdrops and, when a test asks for it, the real battle
// camera: the orchestrator builds real stages (trench objects, truck, stationary enemies) from the
// shipped pictures, instead of the recording stages of the plain harness.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LaneHarness.hpp"
#include "battle/CameraController.hpp"
#include "battle/ScaleWidthCamera.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "data/MissionItemData.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/storage/Files.hpp"
#include "units/SceneItemBaseCtrl.hpp"

namespace battle_test {

class LaneFixture : public LaneHarness {
protected:
    void SetUp() override {
        engine::Files::SetStreamingAssetsPath(LANEWAR_SOURCE_ASSETS);
        LaneHarness::SetUp();
        if (HasFatalFailure()) return;
        // The real stages replace the recording ones.
        StageItemBaseCtrl::RegisterTemplates();
    }

    StageItemBaseCtrl* RealStage() const { return scene->stage.get(); }
    WaypointsHelperCtrl* Lane() const { return scene->stage ? scene->stage->WaypointsHelper.get() : nullptr; }

    // The x of every point relative to the lane's left camera limit, and which are trench points.
    std::vector<float> PointXs() const {
        std::vector<float> out;
        const float x0 = RealStage()->CameraClampLeft->transform().position().x;
        for (const auto& point : Lane()->Points)
            out.push_back(point->transform().position().x - x0);
        return out;
    }
    std::vector<float> TrenchXs() const {
        std::vector<float> out;
        const float x0 = RealStage()->CameraClampLeft->transform().position().x;
        for (const auto& point : Lane()->Trenches)
            out.push_back(point->transform().position().x - x0);
        return out;
    }

    // The items of one side on the field, in pool order.
    std::vector<SceneItemBaseCtrl*> OnField(bool enemy) const {
        std::vector<SceneItemBaseCtrl*> out;
        for (const auto& item : (enemy ? scene->enemyUnitsPooler : scene->userUnitsPooler).pooledItems)
            if (item && item->gameObject().activeSelf() && !item->waitingToUnload) out.push_back(item.get());
        return out;
    }

    // Only `id` in the enemy's unit list can be drawn, usable at once and without a field limit.
    void OnlyEnemyUnit(int id) {
        for (int npc : items->GetNPCList())
            if (auto record = items->GetSceneItemById(npc)) record->probablility = 0;
        auto record = items->GetSceneItemById(id);
        ASSERT_TRUE(record) << id;
        record->probablility = 1;
        record->npcPrepareTime = 0;
        record->npcItemLimit = 0;
        record->npcUnlockRank = 0;
    }
};

}  // namespace battle_test
