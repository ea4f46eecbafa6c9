#pragma once
// One side's pool of battlefield items (SceneItemBaseCtrl clones of one template).
//
// Set by the orchestrator before Init: `itemToPool` (the template's name; its root carries a
// SceneItemBaseCtrl), `amountToPool` and `container` (the orchestrator's SceneItemContainer). An item
// is free while its object's own active flag is off; it is on the field while active and not waiting
// to be unloaded, and a dead item waiting to be unloaded is still active, so it is not handed out.
//
// Rules:
// 1. Init builds `amountToPool` inactive clones under `container`, named as the template. The previous
//    set's free clones are destroyed; its clones still on the field are destroyed once they leave it.
//    A template that does not exist or carries no SceneItemBaseCtrl gives one error line and an empty
//    pool; an `amountToPool` below 1 gives one error line and the pool grows one clone at a time.
// 2. GetPooledItem returns the first free clone in array order, still inactive (the caller activates
//    it); with none free the pool grows by `amountToPool` (existing clones first) and the search starts
//    again. Null only when the template is missing.
// 3. Reset takes every active clone off the field: Kill, Unload, then deactivation. A kill reports the
//    death only while the orchestrator's war runs, and the orchestrator clears that before it resets.
//
// Pools are move-only; they belong to the orchestrator. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "battle/PoolMember.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
}
class SceneItemBaseCtrl;

class SceneItemPooler {
public:
    SceneItemPooler() = default;
    SceneItemPooler(std::string templateName, int amount);
    SceneItemPooler(const SceneItemPooler&) = delete;
    SceneItemPooler& operator=(const SceneItemPooler&) = delete;
    SceneItemPooler(SceneItemPooler&&) = default;
    SceneItemPooler& operator=(SceneItemPooler&&) = default;

    std::string itemToPool;
    int amountToPool = 0;
    int pooledCount = 0;
    std::vector<engine::Ref<SceneItemBaseCtrl>> pooledItems;
    engine::Ref<engine::GameObject> container;

    void Init();
    SceneItemBaseCtrl* GetPooledItem();
    void RescalePool();
    void Reset();

    // The items of the current set whose object is active (on the field or waiting to be unloaded).
    int ActiveCount() const;

private:
    SceneItemBaseCtrl* MakeClone();

    std::shared_ptr<PoolMember::Home> home_ = std::make_shared<PoolMember::Home>();
    bool missing_ = false;
};
