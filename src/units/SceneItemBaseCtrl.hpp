#pragma once
// The battlefield item: one pooled object per unit, vehicle, building or special item of either side.
//
// So far only what the orchestrator and its pools rely on: its catalogue item and side, its instance id,
// its death (Kill) and its leaving the field (Unload). Stats, walk, renderer and widgets join it with the
// battlefield item's own work, which fills these operations in without changing their callers.
//
// An item is on the field while its object is active and it is not waiting to be unloaded. Main thread
// only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

namespace Data {
class SceneItemData;
}

class SceneItemBaseCtrl : public engine::Component {
public:
    int itemId = -1;
    // The catalogue record of `itemId`; null when the catalogue has none.
    std::shared_ptr<Data::SceneItemData> itemData;
    std::string instanceId;
    bool isEnemy = false;
    // True from the item's death until it is unloaded (a dead item is still active meanwhile).
    bool waitingToUnload = false;

    // Raised once when the item is killed while a battle runs. Listeners add and remove themselves.
    engine::Event<> OnItemKilledEvent;

    // Makes a pooled item the catalogue item `itemId` of that side at the position, for a new life: the
    // instance id given, or a new one from the orchestrator when empty; not dead; no kill listeners.
    virtual void SetData(int itemId, std::string_view instanceId, bool isEnemy, engine::Vector3 position);
    // The item dies: it waits to be unloaded; while the orchestrator's war runs, a player item adds one to
    // the orchestrator's deaths and the kill event is raised. A dead item's Kill does nothing.
    virtual void Kill();
    // The item leaves the field: its object is deactivated, which makes it a free entry of its pool.
    virtual void Unload();
};
