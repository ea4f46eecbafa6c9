#pragma once
// A unit card of the deck window: in the full unit list (DECK_ITEM, ticked while the unit is in the
// deck) or in the deck strip (UNIT_ITEM, with its level and upgrade mark); EMPTY with id -1 shows
// nothing. A tap hands the card to the deck window among its ancestors (DeckWindowCtrl::OnClickItem).

#include <memory>

#include "engine/core/Object.hpp"
#include "ui/UIBehaviour.hpp"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine
namespace Data {
class SceneItemData;
}

class DeckUnitItemCtrl : public UIBehaviour {
public:
    enum class Type : int { UNIT_ITEM = 0, DECK_ITEM = 1, EMPTY = 2 };
    static constexpr const char* kTemplate = "DeckUnitItem";

    engine::Ref<engine::UIImage> Thumb;
    engine::Ref<engine::GameObject> BG;
    engine::Ref<engine::GameObject> ToggleGraphic;
    engine::Ref<engine::GameObject> LockImage;
    engine::Ref<engine::GameObject> NewIndicator;
    engine::Ref<engine::GameObject> UpgradeIndicator;
    engine::Ref<engine::GameObject> LevelPanel;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::GameObject> ArmatureUIPrefabPlaceHolder;
    int itemId = 0;
    Type type = Type::DECK_ITEM;
    bool isSelected = false;
    std::shared_ptr<Data::SceneItemData> itemData;
    engine::Ref<engine::GameObject> _armatureUI;

    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    void Refresh();
    void SetSelected(bool isTrue);
    void OnClickThis();
    // Makes the unit's preview once under ArmatureUIPrefabPlaceHolder, idling.
    void _ShowArmatureUIPrefab(int id);

    static void RegisterTemplate();
};

struct DeckUnitItemOptions : UIBehaviourOptions {
    DeckUnitItemCtrl::Type type = DeckUnitItemCtrl::Type::DECK_ITEM;
    bool interactable = true;
};
