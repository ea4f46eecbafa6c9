#pragma once
// The stage of the running battle: one instance per mission, made by the orchestrator from a stage
// template under its StageContainer when the mission loads and destroyed when it unloads. Everything the
// stage starts (routines, named timers, timers bound to its object) ends with it.
//
// So far it carries the mission record, the boss id and its lane (WaypointsHelper, found among its
// children when unset), and the hooks the orchestrator calls, which do nothing yet. The lane's own work
// (trench layout, truck, stationary enemies, surges, the winning sequence) fills them in without
// changing the orchestrator.
//
// RegisterTemplates() registers the stage templates the battle names, each a stage with a lane from a
// start point to an end point; the lane's own work replaces them with the real stages.
//
// Main thread only.

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace Data {
class MissionItemData;
}
class WaypointsHelperCtrl;

class StageItemBaseCtrl : public engine::Component {
public:
    // The mission record and, in a boss mission, the boss id (-1 otherwise); set by the orchestrator.
    std::shared_ptr<Data::MissionItemData> missionData;
    int bossId = -1;
    engine::Ref<WaypointsHelperCtrl> WaypointsHelper;

    void Awake() override;

    // Called once by the orchestrator, in this order, while the mission loads: the layout of the
    // default stage (missions above 3), then Init.
    virtual void CreateWaypointsAndTrenches() {}
    virtual void Init() {}
    // Battle start (after the wave graph has been started) and unload (before the stage is destroyed).
    virtual void OnMissionLoaded() {}
    virtual void OnMissionUnloaded() {}
    // The victory's closing sequence.
    virtual void PlayWinningGimmics() {}

    static void RegisterTemplates();
};
