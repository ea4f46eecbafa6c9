#pragma once
// A pool of clones of one template: the battle's renderers, per-item widgets, particle effects and
// projectiles are taken from pools like this one instead of being built and destroyed each time.
//
// Set by the orchestrator before Init: `itemToPool` (the template's name, which every clone bears too),
// `amountToPool` and `container` (where clones live while free). A clone is free while its own active
// flag is off.
//
// Rules:
// 1. Init builds `amountToPool` inactive clones under `container`, named as the template. It replaces
//    the previous set: the previous set's free clones are destroyed (at the end of the frame), and its
//    clones still in use are destroyed once they are given back (see PoolMember). A template that does
//    not exist gives one error line and an empty pool.
// 2. GetPooledItem activates and returns the first free clone in array order; with none free the pool
//    grows by `amountToPool` (RescalePool: the existing clones keep their places at the front) and the
//    search starts again. A clone destroyed elsewhere is skipped.
// 3. With `amountToPool` 0 the pool is a factory: GetPooledItem makes a fresh active clone each time
//    and keeps nothing, and ReturnPooledItem destroys what it is given. A negative amount is taken
//    as 0 (with an error line at Init).
// 4. ReturnPooledItem moves the object under `container` (keeping its world position) and deactivates
//    it, whether or not this pool made it; its routines, named timers and owner-bound timers end with
//    the deactivation. Null is ignored.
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

class GameObjectPooler {
public:
    GameObjectPooler() = default;
    GameObjectPooler(std::string templateName, int amount);
    GameObjectPooler(const GameObjectPooler&) = delete;
    GameObjectPooler& operator=(const GameObjectPooler&) = delete;
    GameObjectPooler(GameObjectPooler&&) = default;
    GameObjectPooler& operator=(GameObjectPooler&&) = default;

    // The template; clones are named after it.
    std::string itemToPool;
    // Clones made at Init and added at each growth; 0 makes the pool a factory.
    int amountToPool = 0;
    // The number of clones in the pool (the length of pooledItems).
    int pooledCount = 0;
    std::vector<engine::Ref<engine::GameObject>> pooledItems;
    // Parent of the free clones.
    engine::Ref<engine::GameObject> container;

    void Init();
    // Null only when the template does not exist.
    engine::GameObject* GetPooledItem();
    void RescalePool();
    void ReturnPooledItem(engine::GameObject* item);

    // The clones of the current set that are in use (active).
    int ActiveCount() const;

private:
    engine::GameObject* MakeClone(bool active);

    std::shared_ptr<PoolMember::Home> home_ = std::make_shared<PoolMember::Home>();
    // Set once the template has been found missing, so the error is logged once per set.
    bool missing_ = false;
};
