/*
 * Lends out clones of a template and takes them back, reading whether one is free from its own
 * active flag. RescalePool fills slots with inactive clones, each tied to `home_` by a PoolMember.
 * GetPooledItem scans from `firstFree`, and the deactivation in ReturnPooledItem lets
 * PoolMember::OnDisable lower that mark again.
 */
#include "battle/GameObjectPooler.hpp"

#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"

using engine::GameObject;

GameObjectPooler::GameObjectPooler(std::string templateName, int amount)
    : itemToPool(std::move(templateName)), amountToPool(amount) {}

GameObject* GameObjectPooler::MakeClone(bool active) {
    // Once the template was found missing, every call gives up quietly until Init clears the flag.
    if (missing_) return nullptr;
    if (!engine::Templates::Has(itemToPool)) {
        engine::Debug::LogError("GameObjectPooler: no template named '" + itemToPool + "'");
        missing_ = true;
        return nullptr;
    }
    return engine::Instantiate(itemToPool, container.get(), active);
}

void GameObjectPooler::Init() {
    // The previous set: free clones go now, clones in use when they are given back.
    for (auto& ref : pooledItems)
        if (GameObject* old = ref.get(); old && !old->activeSelf()) engine::Destroy(old);
    // Must precede RescalePool, because Attach copies the generation into each new clone. Clones
    // still in use keep the old number and so count as retired.
    ++home_->generation;
    home_->firstFree = 0;
    missing_ = false;
    pooledItems.clear();
    pooledCount = 0;

    if (amountToPool < 0) {
        engine::Debug::LogError("GameObjectPooler: '" + itemToPool + "' has amountToPool " +
                                std::to_string(amountToPool) + "; it keeps no clones");
        amountToPool = 0;
    }
    RescalePool();
}

void GameObjectPooler::RescalePool() {
    pooledItems.reserve(pooledItems.size() + static_cast<std::size_t>(amountToPool));
    for (int i = 0; i < amountToPool; ++i) {
        GameObject* clone = MakeClone(false);
        // Null here means the template is missing, so further rounds would fail too.
        if (clone == nullptr) break;
        // The size before the push is the slot this clone is about to get.
        PoolMember::Attach(*clone, home_, static_cast<int>(pooledItems.size()));
        pooledItems.emplace_back(clone);
    }
    pooledCount = static_cast<int>(pooledItems.size());
}

GameObject* GameObjectPooler::GetPooledItem() {
    if (amountToPool <= 0) return MakeClone(true);
    // With 4 clones all in use and `firstFree` at 4, the first pass finds nothing and resets the
    // mark to 0, the second scans all four, then the pool grows to 8, the mark becomes 4 and slot
    // 4 is handed out.
    for (;;) {
        const int count = static_cast<int>(pooledItems.size());
        for (int i = home_->firstFree; i < count; ++i) {
            GameObject* clone = pooledItems[static_cast<std::size_t>(i)].get();
            if (clone == nullptr || clone->activeSelf()) continue;
            // Moved on before the activation, so a clone that switches itself off while waking can
            // still lower the mark.
            home_->firstFree = i + 1;
            clone->SetActive(true);
            return clone;
        }
        // A clone can become free without telling (deactivated under an inactive parent): look once
        // from the front before growing.
        if (home_->firstFree > 0) {
            home_->firstFree = 0;
            continue;
        }
        const int before = pooledCount;
        RescalePool();
        // No growth means no template; without this exit the loop would spin forever.
        if (pooledCount == before) return nullptr;
        home_->firstFree = before;
    }
}

void GameObjectPooler::ReturnPooledItem(GameObject* item) {
    if (item == nullptr) return;
    if (amountToPool <= 0) {
        engine::Destroy(item);
        return;
    }
    if (item->parent() != container.get()) item->SetParent(container.get(), true);
    item->SetActive(false);
}

int GameObjectPooler::ActiveCount() const {
    int n = 0;
    for (const auto& ref : pooledItems)
        if (const GameObject* clone = ref.get(); clone && clone->activeSelf()) ++n;
    return n;
}
