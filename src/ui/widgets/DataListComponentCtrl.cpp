/*
 * Keeps one child object per record id in items_ and fills it through its UIBehaviour. SetData
 * asks GetItem first and builds an object only on a miss. Clear and Remove merely deactivate, so a
 * later record with the same id finds its object and shows it again.
 */
#include "ui/widgets/DataListComponentCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"

void DataListComponentCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    const auto options = std::dynamic_pointer_cast<DataListComponentOptions>(data);
    if (!options) return;
    for (const std::shared_ptr<UIBehaviourOptions>& record : options->list) {
        if (!record) continue;
        // Null covers both an unknown id and an entry whose reference no longer resolves; the item
        // made below then replaces that entry.
        UIBehaviour* item = GetItem(record->id);
        if (item == nullptr) {
            engine::GameObject* made = engine::Instantiate(options->prefab, &gameObject(), true);
            if (made == nullptr) continue;  // Instantiate logged the unknown template
            item = made->GetComponent<UIBehaviour>();
            if (item == nullptr) {
                engine::Debug::LogError("DataListComponentCtrl: template '" + options->prefab +
                                        "' has no UIBehaviour");
                engine::DestroyImmediate(made);
                continue;
            }
            items_[record->id] = item;
        }
        // An id repeated within one list fills the same item twice, and the last record stays.
        item->SetData(record);
        item->gameObject().SetActive(true);
    }
}

void DataListComponentCtrl::Clear() {
    for (const auto& [id, item] : items_)
        if (UIBehaviour* live = item.get()) live->gameObject().SetActive(false);
}

void DataListComponentCtrl::Remove(int itemId) {
    if (UIBehaviour* item = GetItem(itemId)) item->gameObject().SetActive(false);
}

UIBehaviour* DataListComponentCtrl::GetItem(int itemId) const {
    const auto found = items_.find(itemId);
    return found == items_.end() ? nullptr : found->second.get();
}
