#pragma once
// The reward icons of the missions window, the campaign lobby and the boss items: a panel emptied and
// filled with one ResourceItem tile per reward entry.

#include <functional>

#include "data/IntMap.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"

namespace MissionsRewardIcons {

// Removes every tile under the panel at once (so a refill in the same frame starts from none).
inline void Clear(engine::GameObject* panel) {
    if (panel == nullptr) return;
    while (panel->childCount() > 0)
        engine::DestroyImmediate(panel->GetChild(panel->childCount() - 1));
}

// One tile per entry, in the map's order; `glow` says whether an item's tile glows.
inline void Add(engine::GameObject* panel, const Data::IntMap* rewards,
                const std::function<bool(int)>& glow) {
    if (panel == nullptr || rewards == nullptr) return;
    for (const auto& [itemId, count] : *rewards) {
        engine::GameObject* tile = engine::Instantiate(ResourceItemCtrl::kTemplate, panel, true);
        ResourceItemCtrl* item = tile ? tile->GetComponent<ResourceItemCtrl>() : nullptr;
        if (item == nullptr) continue;
        item->SetData({itemId, count, true, glow ? glow(itemId) : false});
    }
}

}  // namespace MissionsRewardIcons
