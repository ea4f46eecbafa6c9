#pragma once
// The battlefield item: one pooled object per unit, vehicle, building or special item of either side.
//
// So far only what the orchestrator and its pools rely on: the item's side and instance id, its death
// (Kill) and its leaving the field (Unload). The record, stats, walk and renderer join it with the
// battlefield item's own work, which fills these operations in without changing their callers.
//
// An item is on the field while its object is active and it is not waiting to be unloaded. Main thread
// only.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

class SceneItemBaseCtrl : public engine::Component {
public:
    std::string instanceId;
    bool isEnemy = false;
    // True from the item's death until it is unloaded (a dead item is still active meanwhile).
    bool waitingToUnload = false;

    // Raised once when the item is killed while a battle runs. Listeners add and remove themselves.
    engine::Event<> OnItemKilledEvent;

    // The item dies: it waits to be unloaded; while the orchestrator's war runs, a player item adds
    // one to the orchestrator's deaths and the kill event is raised. A dead item's Kill does nothing.
    virtual void Kill();
    // The item leaves the field: its object is deactivated, which makes it a free entry of its pool.
    virtual void Unload();
};
