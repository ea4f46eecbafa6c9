#pragma once
// A keyed list of items, the base of the game's scrolling lists: each record of the options' list
// fills the item kept under its `id`.
//
// SetData goes through the records in order: an id seen before reuses its item (which keeps its
// place among its siblings), a new id makes an item from the `prefab` template as the list's last
// child. Each item's SetData receives its record and the item is shown. Items whose ids are not in
// the records are left as they were (still shown if they were), so the display order is the order in
// which items were first made; a caller that wants only the new records calls Clear first. Clear
// hides every item; the items stay for reuse and are never removed from the list.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "ui/UIBehaviour.hpp"

struct DataListComponentOptions : UIBehaviourOptions {
    // The template of an item: its root carries a UIBehaviour.
    std::string prefab;
    // One record per item, in display order.
    std::vector<std::shared_ptr<UIBehaviourOptions>> list;
};

class DataListComponentCtrl : public UIBehaviour {
public:
    // Nothing for a record that is not a DataListComponentOptions. A template that cannot be made, or
    // whose root has no UIBehaviour, skips its record with one error line.
    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    void Clear();
    // Hides the item with that id; nothing for an id the list never held.
    void Remove(int itemId);
    // The item with that id, or null.
    UIBehaviour* GetItem(int itemId) const;

    // The items made so far, by id.
    const std::map<int, engine::Ref<UIBehaviour>>& items() const { return items_; }

private:
    std::map<int, engine::Ref<UIBehaviour>> items_;
};
