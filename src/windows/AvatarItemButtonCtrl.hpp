#pragma once
// One avatar of the profile window (template "AvatarItem"): the unit's profile portrait and a tick mark
// while it is the chosen one. Fed with a UIBehaviourOptions whose `id` is the unit's item id. The item
// that shows the saved avatar ticks itself when filled, as a tap would; a tap hands the item to the
// profile window that holds it.

#include <memory>

#include "engine/core/Object.hpp"
#include "ui/UIBehaviour.hpp"

namespace engine {
class GameObject;
class UIImage;
}  // namespace engine

class AvatarItemButtonCtrl : public UIBehaviour {
public:
    static constexpr const char* kTemplate = "AvatarItem";

    int itemId = 0;
    bool isSelected = false;
    engine::Ref<engine::UIImage> Thumb;
    engine::Ref<engine::GameObject> TickMark;

    // The base, the item id, the tick hidden, then Refresh.
    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    // With the catalogue, the window host and the progress store: the portrait of the unit record's
    // render data, and the item selected (through its profile window) when it is the saved avatar.
    void Refresh();
    void OnClickThis();
    void SetSelected(bool selected);

    static void RegisterTemplate();
};
