/*
 * Keeps a growing list of clones of one template and hands out inactive ones. An item's active
 * state is the only mark of being in use: the caller claims an item by activating it, and
 * deactivating it frees it. GetPooledItem searches from the index in home_, a record shared with
 * the PoolMember on each clone, and grows the list through RescalePool and MakeClone when nothing
 * is free. Init starts the list afresh.
 */
#include "battle/SceneItemPooler.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "units/SceneItemBaseCtrl.hpp"

using engine::GameObject;

SceneItemPooler::SceneItemPooler(std::string templateName, int amount)
    : itemToPool(std::move(templateName)), amountToPool(amount) {}

SceneItemBaseCtrl* SceneItemPooler::MakeClone() {
    // After one failure no further attempt or log follows until Init clears the flag.
    if (missing_) return nullptr;
    if (!engine::Templates::Has(itemToPool)) {
        engine::Debug::LogError("SceneItemPooler: no template named '" + itemToPool + "'");
        missing_ = true;
        return nullptr;
    }
    GameObject* clone = engine::Instantiate(itemToPool, container.get(), false);
    SceneItemBaseCtrl* item = clone ? clone->GetComponent<SceneItemBaseCtrl>() : nullptr;
    if (item == nullptr) {
        engine::Debug::LogError("SceneItemPooler: template '" + itemToPool + "' has no SceneItemBaseCtrl");
        if (clone) engine::Destroy(clone);
        missing_ = true;
    }
    return item;
}

void SceneItemPooler::Init() {
    // Only inactive items are destroyed. Active ones stay on the field, but the pool forgets them.
    for (auto& ref : pooledItems)
        if (SceneItemBaseCtrl* old = ref.get(); old && !old->gameObject().activeSelf())
            engine::Destroy(&old->gameObject());
    // Slot numbers handed out earlier refer to the list cleared below; the new generation sets
    // them apart.
    ++home_->generation;
    home_->firstFree = 0;
    missing_ = false;
    pooledItems.clear();
    pooledCount = 0;
    if (amountToPool < 1)
        engine::Debug::LogError("SceneItemPooler: '" + itemToPool + "' has amountToPool " +
                                std::to_string(amountToPool) + "; it grows one item at a time");
    RescalePool();
}

void SceneItemPooler::RescalePool() {
    const int amount = std::max(amountToPool, 1);
    pooledItems.reserve(pooledItems.size() + static_cast<std::size_t>(amount));
    for (int i = 0; i < amount; ++i) {
        SceneItemBaseCtrl* item = MakeClone();
        if (item == nullptr) break;
        // The list size before the append is the new item's slot, so this must precede
        // emplace_back.
        PoolMember::Attach(item->gameObject(), home_, static_cast<int>(pooledItems.size()));
        pooledItems.emplace_back(item);
    }
    pooledCount = static_cast<int>(pooledItems.size());
}

SceneItemBaseCtrl* SceneItemPooler::GetPooledItem() {
    for (;;) {
        const int count = static_cast<int>(pooledItems.size());
        for (int i = home_->firstFree; i < count; ++i) {
            SceneItemBaseCtrl* item = pooledItems[static_cast<std::size_t>(i)].get();
            if (item == nullptr || item->gameObject().activeSelf()) continue;
            // Left inactive: the next search starts here again until the caller activates it.
            home_->firstFree = i;
            return item;
        }
        // Slots before the starting index were not looked at, so one full pass from 0 comes before
        // growing.
        if (home_->firstFree > 0) {
            home_->firstFree = 0;
            continue;
        }
        const int before = pooledCount;
        RescalePool();
        // An unchanged count means no clone could be made; looping on would never end.
        if (pooledCount == before) return nullptr;
        // With 5 items all in use and amountToPool 5, the next pass starts at slot 5, the first
        // new one.
        home_->firstFree = before;
    }
}

void SceneItemPooler::Reset() {
    // Killing or unloading may run listeners that change the field; walk a copy.
    const std::vector<engine::Ref<SceneItemBaseCtrl>> items = pooledItems;
    for (const auto& ref : items) {
        SceneItemBaseCtrl* item = ref.get();
        if (item == nullptr || !item->gameObject().activeSelf()) continue;
        item->Kill();
        // Kill and Unload may destroy the item, so the reference is tested again after each.
        if (!ref) continue;
        item->Unload();
        if (!ref) continue;
        item->gameObject().SetActive(false);
    }
}

// Counts wrecks and items waiting to unload too, as long as they are active.
int SceneItemPooler::ActiveCount() const {
    int n = 0;
    for (const auto& ref : pooledItems)
        if (const SceneItemBaseCtrl* item = ref.get(); item && item->gameObject().activeSelf()) ++n;
    return n;
}
