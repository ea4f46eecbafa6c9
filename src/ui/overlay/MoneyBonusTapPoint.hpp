#pragma once
// The invisible tap target over a money-bonus item lying on the lane (template
// "MoneyBonusItemTapPoint", made by the battle overlay under its middle layer when the orchestrator
// places a bonus). It follows its item as the camera pans; a tap collects the bonus: the item dies (its
// callback empties the kill bank), the item shows the threshold as a raising courage text and the
// wallet gains the threshold, capped at the courage maximum. A bonus already taken pays nothing, so two
// taps in one frame pay once. The tap point removes itself once its item has left the field.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
}
class SceneItemBaseCtrl;

class MoneyBonusItemTapPointCtrl : public engine::Component {
public:
    static constexpr const char* kTemplate = "MoneyBonusItemTapPoint";

    // Its own rectangle's object, and the money-bonus item on the lane.
    engine::Ref<engine::GameObject> RectTransform;
    engine::Ref<SceneItemBaseCtrl> _parent;

    // Binds the point to its item, follows the camera's pans, and places it.
    void SetData(SceneItemBaseCtrl& parent);
    // Re-places the point over its item.
    void OnUpdateScenePan();
    void OnClickThis();
    void Update() override;
    void OnDestroy() override;

    static void RegisterTemplate();

private:
    bool listening_ = false;
};
