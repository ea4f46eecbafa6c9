#pragma once
// One item button of the stats panel's selection row (UnitsStatsComponentCtrl): the unit's, truck's or
// booster's thumbnail with its level, lock, upgrade and new marks; a tap selects it on the panel among
// its ancestors and clears the item's new mark ("is_new_item_" + id, stored false).
//
// What it shows is read from the game data and the saved progress at every SetData and Refresh:
// - BOOSTERS: the booster-pack record (none: nothing changes): never locked, its sprite, its booster
//   level, no upgrade mark;
// - TROOP and TRUCK: the battlefield-item record (none: nothing changes): locked by Utils::IsItemLocked,
//   its thumbnail, its level, hired by LocalStore::IsTroopHired, the upgrade mark when hired and listed
//   by Items::GetUpgradeAvailableUnits.
// Then: the level panel above level 0; the lock image when locked; NewLabel while "is_new_item_" + id is
// true; otherwise NewIndicator for a unit not hired that the player has unlocked.

#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "ui/UIBehaviour.hpp"
#include "windows/UnitsStatsComponentCtrl.hpp"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine

struct UnitItemButtonOptions : UIBehaviourOptions {
    bool selected = false;
    UnitsStatsComponentCtrl::Type type = UnitsStatsComponentCtrl::Type::TROOP;
};

class UnitItemButtonCtrl : public UIBehaviour {
public:
    static constexpr const char* kTemplate = "UnitItemButton";

    int itemId = -1;
    bool selected = false;
    bool isLocked = false;
    bool isHired = false;
    UnitsStatsComponentCtrl::Type type = UnitsStatsComponentCtrl::Type::TROOP;

    engine::Ref<engine::UIImage> Thumb;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::GameObject> LockImage;
    engine::Ref<engine::GameObject> NewLabel;
    engine::Ref<engine::GameObject> LevelPanel;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::GameObject> UpgradeNotification;
    engine::Ref<engine::GameObject> NewIndicator;
    engine::Ref<UnitsStatsComponentCtrl> _parent;

    // Takes id, mode and `selected`, refreshes, shows itself unselected, finds its panel the first
    // time, and when `selected` asks the panel to select it.
    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override;
    void Refresh();
    void SetSelected(bool isTrue);
    void OnClickThis();

    // The preference that marks an item new (set by the rank-up window).
    static std::string NewItemKey(int itemId);

    static void RegisterTemplate();
};
