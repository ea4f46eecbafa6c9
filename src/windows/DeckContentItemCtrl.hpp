#pragma once
// A deck card in its second form, for the campaign lobby's deck strip and the deck contents panel
// (DeckContentsCtrl): a unit offered for the deck (UNIT_ITEM, with its battle price and the
// drag-and-drop mark), a unit in the deck (DECK_ITEM, with its remove button), a deck unit in the lobby
// (DECK_ITEM_FOR_LOBBY_WINDOW, with its level and upgrade mark; a tap opens the troops mini window), or
// an empty slot (EMPTY).
//
// Ids: an id below -9999 is a locked slot (the lobby uses -10000, -20000, ...), shown as a lock alone;
// other ids below 0 are empty slots (the lobby's -1000, -2000, ...; the panel's 0, -1, -2, ...).
// An EMPTY card does nothing when tapped, whatever its id (the panel's first empty slot is id 0).
//
// What a unit's card shows is read from the game data and the saved progress at every Refresh: the
// thumbnail; the battle price in the courage or rage colour; the lock when Utils::IsItemLocked; the new
// dot for a unit not hired that the player has unlocked; in the lobby the upgrade mark (hired and
// listed by Items::GetUpgradeAvailableUnits) and the level above 0.

#include <memory>

#include "engine/core/Object.hpp"
#include "ui/UIBehaviour.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
class UIImage;
}  // namespace engine
namespace Data {
class SceneItemData;
}

class DeckContentItemCtrl : public UIBehaviour {
public:
    enum class Type : int { UNIT_ITEM = 0, DECK_ITEM = 1, DECK_ITEM_FOR_LOBBY_WINDOW = 2, EMPTY = 3 };

    static constexpr const char* kTemplate = "DeckContentItem";
    // Ids below this stand for a locked slot.
    static constexpr int kLockedSlotBelow = -9999;

    engine::Ref<engine::UIImage> Thumb;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::GameObject> DragNDropPanel;
    engine::Ref<engine::GameObject> RemoveButton;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::GameObject> LockImage;
    engine::Ref<engine::GameObject> NewIndicator;
    engine::Ref<engine::GameObject> UpgradeNotification;
    engine::Ref<engine::GameObject> ToggleGraphic;
    engine::Ref<engine::GameObject> LevelPanel;
    engine::Ref<engine::Text> LevelText;
    int itemId = 0;
    Type type = Type::UNIT_ITEM;
    bool isSelected = false;
    std::shared_ptr<Data::SceneItemData> itemData;

    // Takes id and type from a DeckContentItemOptions (another record changes nothing), sets the
    // opacity from `interactable`, refreshes.
    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    // Opacity 1 when interactable, 0.5 when not.
    void SetInteractable(bool isInteractable);
    void Refresh();
    // Nothing for an empty card or an id below 0; a lobby card opens the troops mini window for the
    // unit; any other asks the DeckContentsCtrl among its ancestors to add the unit.
    void OnClickThis();
    // Asks the DeckContentsCtrl among its ancestors to take the unit out.
    void OnClickRemoveButton();
    void SetSelected(bool isTrue);

    static void RegisterTemplate();
};

struct DeckContentItemOptions : UIBehaviourOptions {
    DeckContentItemCtrl::Type type = DeckContentItemCtrl::Type::UNIT_ITEM;
    bool interactable = true;
};
