#pragma once
// The stats and upgrade panel of the troops window, the truck window and the booster contents: for
// the selected item of its mode it shows name, description, level, stat bars, what unlocks it and one
// action with its price (hire, upgrade or select), over a row of item buttons (UnitItemButtonCtrl) and
// a page scroller of unit previews (UnitPreviewItemCtrl).
//
// Modes and their items (_ids, in market-list order): TROOP the units of list 159 without the gas
// mask 68; TRUCK the trucks of list 260; BOOSTERS the packs of list 451. Every id but the reinforcement
// pack 658 gets a button, every id but 68 and 658 a preview page.
//
// Prices: ActionCost is the price the action button shows, and it is the price the orchestrator
// charges when the button is pressed (the panel asks the orchestrator for it, and presses with the
// same truck pricing): a unit not hired shows its hire cost, a hired unit the next unit level's cost, a
// truck its truck-table amount in the next unit level's resource, a booster its next booster level's
// cost. Nothing (no price) at the last level.
//
// Every action refreshes the panel from the saved progress; nothing is cached between refreshes but the
// large previews made for the mini window (kept per item id for the panel's life) and the pages.
// Main thread only.

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "data/CostData.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Button;
class GameObject;
class PageScroller;
class Text;
class UIImage;
}  // namespace engine
class ConfigurationItemComponentCtrl;
class DataListComponentCtrl;
class ResourceItemCtrl;
class UnitItemButtonCtrl;

class UnitsStatsComponentCtrl : public engine::Component {
public:
    enum class Type : int { TROOP = 0, TRUCK = 1, BOOSTERS = 2 };

    static constexpr int kTroopsList = 159;
    static constexpr int kTrucksList = 260;
    static constexpr int kBoostersList = 451;
    static constexpr int kGasMask = 68;
    static constexpr int kReinforcement = 658;
    static constexpr int kDefaultTruck = 259;
    // Units level up to the number of unit-level records; boosters to this; trucks past this level
    // show the maxed panel.
    static constexpr int kBoosterMaxLevel = 10;
    static constexpr int kTruckMaxLevel = 19;

    // Templates of one item button and one preview page.
    const char* UnitItemButton = "UnitItemButton";
    const char* UnitPreviewItem = "UnitPreviewItem";
    engine::Color ActionButtonColorNormal{0.22f, 0.47f, 0.86f, 1};
    engine::Color ActionButtonColorHire{0.27f, 0.68f, 0.33f, 1};

    engine::Ref<engine::Text> UnitNameText;
    engine::Ref<engine::Text> DescriptionText;
    engine::Ref<engine::GameObject> ActionPanel;
    engine::Ref<engine::Text> ActionLabel;
    engine::Ref<engine::Button> ActionButton;
    engine::Ref<engine::UIImage> ActionButtonBG;
    engine::Ref<engine::GameObject> SelectButton;
    engine::Ref<ResourceItemCtrl> CostItem;
    engine::Ref<ResourceItemCtrl> DropCostItem;
    engine::Ref<engine::GameObject> UnlockedInfoPanel;
    engine::Ref<engine::Text> UnlockedInfoText;
    engine::Ref<engine::Text> UnlockedRankText;
    engine::Ref<engine::GameObject> NeedPlayerRankPanel;
    engine::Ref<engine::Text> NeedPlayerRankInfoText;
    engine::Ref<engine::GameObject> MaxedPanel;
    engine::Ref<ConfigurationItemComponentCtrl> DamageItem, RangeItem, HealthItem, SpeedItem, DurationItem;
    engine::Ref<engine::GameObject> ArmatureUIPrefabPlaceHolder;
    engine::Ref<DataListComponentCtrl> DataList;
    engine::Ref<DataListComponentCtrl> UnitPreviewItemsDataList;
    engine::Ref<engine::PageScroller> PageScroller;
    engine::Ref<engine::GameObject> LevelPanel;
    engine::Ref<engine::Text> LevelText;

    std::vector<int> _ids;
    int _selectedItemId = -1;
    engine::Ref<UnitItemButtonCtrl> _selectedItem;
    std::map<int, engine::Ref<engine::GameObject>> _armatureUIPrefabMap;
    engine::Ref<engine::GameObject> _activedArmatureUIPrefab;
    std::array<int, 20> truckUpgradeCosts{};
    Type type = Type::TROOP;

    // Hides the unlock and level panels and empties the description; takes the truck price table.
    void Awake() override;

    // Takes the mode's items, makes the buttons and pages, and selects `selectedItemId` (in TRUCK mode
    // the truck the player drives) when it is not -1.
    void Init(Type mode, int selectedItemId);
    void LoadItemButtons();
    void LoadPreviewItems();
    // Ignored without an orchestrator or when the button's id is selected already; otherwise the
    // button becomes the selection and the panel refreshes.
    void SelectItem(UnitItemButtonCtrl& button);
    void OnClickUnitItemButton(UnitItemButtonCtrl& button) { SelectItem(button); }
    // Selects the id (its button too, when it has one) and refreshes; nothing for -1.
    void SelectItem(int itemId);
    void Refresh();

    void OnClickActionButton();
    void OnClickSelectButton();
    void OnClickNextButton();
    void OnClickPreviousButton();

    void ShowArmatureUIPrefab(int itemId);
    void HideActivedArmatureUIPrefab();

    // See the header comment; nothing for an item at its last level or without its records.
    std::optional<Data::CostData> ActionCost(int itemId) const;
    // The page of an id: its place among the preview pages (0 when it has none).
    int PageOf(int itemId) const;
    // Whether this panel sits in a mini troops window.
    bool InMiniWindow() const;

    // How a panel is laid out: the full window (page scroller, item row, next and previous), the mini
    // window (one large preview, no browsing), or the booster page (item row, no previews).
    enum class Layout { FULL, MINI, BOOSTERS };
    // Builds a panel filling `parent` (its templates registered by RegisterTemplates).
    static UnitsStatsComponentCtrl& Build(engine::GameObject& parent, Layout layout);
    // The item button, preview page and deck content card templates.
    static void RegisterTemplates();

private:
    bool RefreshTroop(int id);
    bool RefreshTruck(int id);
    bool RefreshBooster(int id);
    void ShowAction(const char* label, engine::Color color);
    void ShowCost(const std::optional<Data::CostData>& cost);
    void Step(int direction);
    UnitItemButtonCtrl* ButtonOf(int itemId) const;
    std::vector<int> _pageIds;
};
