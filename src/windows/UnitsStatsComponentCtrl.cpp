/*
 * Runs the stats panel for three kinds of item: troops, trucks and boosters. Init loads the ids of
 * a mode into _ids and builds from them a row of buttons and a set of preview pages. A tap, a step
 * or a caller ends in one of the SelectItem overloads, which store _selectedItemId and call
 * Refresh; Refresh resets the shared controls and lets the method of the current mode switch on
 * what applies. The action and select buttons change the saved progress first and then redraw from
 * it, so the panel keeps no copy of levels or prices.
 */
#include "windows/UnitsStatsComponentCtrl.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "app/Utils.hpp"
#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "data/LevelRecords.hpp"
#include "data/SceneItemData.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/PageScroller.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "store/LocalStore.hpp"
#include "ui/Extensions.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/CampaignLobbyWindowCtrl.hpp"
#include "windows/ConfigurationItemComponentCtrl.hpp"
#include "windows/DeckWindowCtrl.hpp"
#include "windows/TroopsWindowCtrl.hpp"
#include "windows/UnitItemButtonCtrl.hpp"
#include "windows/UnitPreviewItemCtrl.hpp"
#include "windows/WindowParts.hpp"

namespace {

using Type = UnitsStatsComponentCtrl::Type;
using WindowParts::SetShown;

// Without game data or without such a list the result is empty, and the panel then shows no
// buttons and no pages.
std::vector<int> MarketList(int listId) {
    const Items* items = Items::instance;
    const auto list = items ? items->GetMarketItem(listId) : nullptr;
    return list ? list->GetItems() : std::vector<int>();
}

template <class T>
void ShowOf(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.get()) c->gameObject().SetActive(shown);
}

// Serves both the action price and the battle cost. The battle cost is passed as available, so it
// does not turn red.
void ShowCostItem(const engine::Ref<ResourceItemCtrl>& item, const Data::CostData& cost, bool available) {
    if (ResourceItemCtrl* tile = item.get()) {
        ResourceItemOptions options;
        options.itemId = cost.costType;
        options.count = cost.cost;
        options.isAvailable = available;
        tile->SetData(options);
        // A price the player cannot pay reads red.
        if (!available)
            if (engine::Text* count = tile->CountText.get()) count->SetColor(engine::Theme::colors().danger);
    }
}

// The campaign lobby redraws its deck strip, when it exists.
void RefreshCampaignLobby() {
    if (CampaignLobbyWindowCtrl* lobby = CampaignLobbyWindowCtrl::instance.get()) lobby->Refresh();
}

}  // namespace

void UnitsStatsComponentCtrl::Awake() {
    // std::copy does not check the room at the target: truckUpgradeCosts must have at least as
    // many entries as kTruckUpgradeCosts.
    std::copy(std::begin(SceneController::kTruckUpgradeCosts), std::end(SceneController::kTruckUpgradeCosts),
              truckUpgradeCosts.begin());
    SetShown(UnlockedInfoPanel, false);
    SetShown(LevelPanel, false);
    Utils::ChangeText(DescriptionText.get(), "");
}

void UnitsStatsComponentCtrl::Init(Type mode, int selectedItemId) {
    // The old selection is forgotten before the buttons are built. Otherwise a first button with
    // the same id would be taken for already selected, and SelectItem would return without
    // highlighting it.
    _selectedItemId = -1;
    _selectedItem.reset();
    type = mode;
    // The cached previews belong to the former mode's items, so the objects are destroyed along
    // with the map that refers to them.
    for (auto& [id, preview] : _armatureUIPrefabMap)
        if (engine::GameObject* object = preview.get()) engine::Destroy(object);
    _armatureUIPrefabMap.clear();
    _activedArmatureUIPrefab.reset();
    _ids.clear();
    switch (mode) {
        case Type::BOOSTERS:
            _ids = MarketList(kBoostersList);
            break;
        case Type::TRUCK:
            _ids = MarketList(kTrucksList);
            // In truck mode the driven truck replaces the id the caller passed, as long as the
            // store exists.
            if (const LocalStore* store = LocalStore::instance) selectedItemId = store->GetSelectedTruck();
            break;
        case Type::TROOP:
            for (int id : MarketList(kTroopsList))
                if (id != kGasMask) _ids.push_back(id);
            break;
    }
    // The row and the pages are built before the final SelectItem, which needs a button to
    // highlight and a page to go to. With an id of -1 that call is skipped, and the choice made by
    // the first button while the row was built stands.
    LoadItemButtons();
    LoadPreviewItems();
    if (selectedItemId != -1) SelectItem(selectedItemId);
}

void UnitsStatsComponentCtrl::LoadItemButtons() {
    DataListComponentCtrl* list = DataList.get();
    if (list == nullptr) return;
    auto options = std::make_shared<DataListComponentOptions>();
    options->prefab = UnitItemButton;
    for (int id : _ids) {
        // The reinforcement pack gets no button but stays in _ids, so the next and previous
        // buttons still reach it.
        if (id == kReinforcement) continue;
        auto button = std::make_shared<UnitItemButtonOptions>();
        button->id = id;
        // The first button selects itself (the reinforcement pack, which has none, may come first).
        button->selected = options->list.empty();
        button->type = type;
        options->list.push_back(button);
    }
    list->Clear();
    list->SetData(options);
}

// Builds the pages and _pageIds side by side. The position of an id in _pageIds is its page
// number, which PageOf relies on, so both must be filled in the same order and with the same
// exclusions.
void UnitsStatsComponentCtrl::LoadPreviewItems() {
    _pageIds.clear();
    DataListComponentCtrl* list = UnitPreviewItemsDataList.get();
    if (list == nullptr) return;
    auto options = std::make_shared<DataListComponentOptions>();
    options->prefab = UnitPreviewItem;
    for (int id : _ids) {
        // Init drops the gas mask from the troop list alone, so it is tested again here for the
        // other modes.
        if (id == kGasMask || id == kReinforcement) continue;
        auto page = std::make_shared<UnitPreviewItemOptions>();
        page->id = id;
        page->selected = _pageIds.empty();
        page->type = type;
        page->isLocked = Utils::IsItemLocked(id);
        options->list.push_back(page);
        _pageIds.push_back(id);
    }
    list->Clear();
    list->SetData(options);
    engine::PageScroller* pages = PageScroller.get();
    if (pages == nullptr) return;
    // Pages enter the scroller in the order of _pageIds; any other order would make GoToPage show
    // a different item than the one selected.
    for (int id : _pageIds)
        if (UIBehaviour* page = list->GetItem(id)) pages->AddPage(page->gameObject());
}

// Selection that starts from a button. It needs a running scene, and a button whose item is
// already selected changes nothing, so this overload cannot be used to force a redraw.
void UnitsStatsComponentCtrl::SelectItem(UnitItemButtonCtrl& button) {
    if (SceneController::Current() == nullptr || button.itemId == _selectedItemId) return;
    // The panel takes over the button's mode before Refresh, which uses it to choose between the
    // troop, truck and booster layouts.
    type = button.type;
    if (UnitItemButtonCtrl* previous = _selectedItem.get()) previous->SetSelected(false);
    _selectedItem = &button;
    button.SetSelected(true);
    if (button.itemId == -1) return;
    _selectedItemId = button.itemId;
    Refresh();
}

// Selection by id, which also works for an item without a button. Unlike the other overload it
// refreshes even when the id is unchanged, and OnClickActionButton depends on that to redraw after
// a purchase.
void UnitsStatsComponentCtrl::SelectItem(int itemId) {
    if (itemId == -1) return;
    if (UnitItemButtonCtrl* button = ButtonOf(itemId); button && button != _selectedItem.get()) {
        if (UnitItemButtonCtrl* previous = _selectedItem.get()) previous->SetSelected(false);
        _selectedItem = button;
        button->SetSelected(true);
    }
    _selectedItemId = itemId;
    Refresh();
}

UnitItemButtonCtrl* UnitsStatsComponentCtrl::ButtonOf(int itemId) const {
    const DataListComponentCtrl* list = DataList.get();
    auto* button = list ? dynamic_cast<UnitItemButtonCtrl*>(list->GetItem(itemId)) : nullptr;
    // An inactive button counts as no button, so the highlight and the scrolling do not land on
    // something the player cannot see.
    return button && button->gameObject().activeSelf() ? button : nullptr;
}

// Gives the price of what the action button would do now: the next upgrade for boosters, trucks
// and hired troops, the hire cost for a troop not yet hired. An empty result makes ShowCost hide
// the action panel.
std::optional<Data::CostData> UnitsStatsComponentCtrl::ActionCost(int itemId) const {
    const SceneController* scene = SceneController::Current();
    const LocalStore* store = LocalStore::instance;
    const Items* items = Items::instance;
    if (scene == nullptr || store == nullptr || items == nullptr) return std::nullopt;
    switch (type) {
        case Type::BOOSTERS:
            return scene->BoosterUpgradeCost(itemId);
        case Type::TRUCK:
            return scene->UpgradeCost(itemId, true);
        case Type::TROOP:
            break;
    }
    if (store->IsTroopHired(itemId)) return scene->UpgradeCost(itemId, false);
    const auto record = items->GetSceneItemById(itemId);
    if (!record) return std::nullopt;
    return record->hireCost;
}

// Searches from the back, so for a repeated id the last page wins. With _pageIds 5, 7, 5 the id 5
// is met at once: the distance to rend is 3, less 1 gives page 2. An id without a page, such as
// the reinforcement pack, gives page 0.
int UnitsStatsComponentCtrl::PageOf(int itemId) const {
    const auto at = std::find(_pageIds.rbegin(), _pageIds.rend(), itemId);
    return at == _pageIds.rend() ? 0 : static_cast<int>(_pageIds.rend() - at) - 1;
}

// The answer comes from the nearest troops window above the panel; inside any other window it is
// false.
bool UnitsStatsComponentCtrl::InMiniWindow() const {
    const TroopsWindowCtrl* window = gameObject().GetComponentInParent<TroopsWindowCtrl>(true);
    return window != nullptr && window->isMiniWindow;
}

void UnitsStatsComponentCtrl::ShowAction(const char* label, engine::Color color) {
    Utils::ChangeText(ActionLabel.get(), label);
    if (engine::UIImage* bg = ActionButtonBG.get()) bg->SetColor(color);
}

// Can only hide the action panel, not show it: Refresh has switched the panel on beforehand.
void UnitsStatsComponentCtrl::ShowCost(const std::optional<Data::CostData>& cost) {
    if (!cost) {
        // No price: the item is at its last level.
        SetShown(ActionPanel, false);
        return;
    }
    const SceneController* scene = SceneController::Current();
    // With no running scene the price is drawn as one the player cannot pay.
    ShowCostItem(CostItem, *cost, scene != nullptr && scene->IsCostAvailable(cost->costType, cost->cost));
}

void UnitsStatsComponentCtrl::Refresh() {
    const int id = _selectedItemId;
    if (id == -1) return;
    // The three modes share these controls, so everything the last item switched on is put back
    // first. A mode method then needs to show only what its item calls for.
    SetShown(NeedPlayerRankPanel, false);
    ShowOf(ActionButton, false);
    SetShown(MaxedPanel, false);
    SetShown(SelectButton, false);
    SetShown(ActionPanel, true);
    ShowOf(DropCostItem, true);
    bool shown = false;
    switch (type) {
        case Type::TROOP:
            shown = RefreshTroop(id);
            break;
        case Type::TRUCK:
            shown = RefreshTruck(id);
            break;
        case Type::BOOSTERS:
            shown = RefreshBooster(id);
            break;
    }
    // False means the store, the game data or the item's record was absent; the stat bars and the
    // page then stay as they were.
    if (!shown) return;
    using Stat = ConfigurationItemComponentCtrl::Type;
    // Holds pointers to the member references, so the loop works on the panel's own bars and skips
    // those that are not set.
    const std::pair<const engine::Ref<ConfigurationItemComponentCtrl>*, Stat> bars[] = {
        {&DamageItem, Stat::DAMAGE},
        {&RangeItem, Stat::RANGE},
        {&HealthItem, Stat::HEALTH},
        {&SpeedItem, Stat::SPEED},
        {&DurationItem, Stat::DURATION}};
    for (const auto& [bar, stat] : bars)
        if (ConfigurationItemComponentCtrl* b = bar->get()) b->SetData(id, stat);
    if (engine::PageScroller* pages = PageScroller.get(); pages && UnitPreviewItemsDataList)
        pages->GoToPage(PageOf(id));
}

bool UnitsStatsComponentCtrl::RefreshTroop(int id) {
    LocalStore* store = LocalStore::instance;
    const Items* items = Items::instance;
    if (store == nullptr || items == nullptr) return false;
    const bool locked = Utils::IsItemLocked(id);
    const auto record = items->GetSceneItemById(id);
    if (!record) return false;
    const int level = store->GetItemLevel(id);
    SetShown(LevelPanel, level > 0);
    Utils::ChangeText(LevelText.get(), std::to_string(level));
    Utils::ChangeText(UnitNameText.get(), record->name);
    Utils::ChangeText(DescriptionText.get(), record->description);
    // The number of level records is the top level. With 10 records a unit at level 9 can still be
    // upgraded, and at level 10 the action panel goes.
    const int levels = static_cast<int>(items->GetUnitLevels().size());
    const bool hired = store->IsTroopHired(id);
    SetShown(NeedPlayerRankPanel, false);
    ShowOf(ActionButton, true);
    if (level < levels) {
        ShowAction(hired ? "UPGRADE" : "HIRE", hired ? ActionButtonColorNormal : ActionButtonColorHire);
        ShowCost(ActionCost(id));
        if (hired) {
            // An upgrade is gated by the rank of the level it leads to. A unit at level 4 looks up
            // level 5; if that asks for rank 12 and the player has 11, the button gives way to the
            // rank panel showing 12. Without a record the required rank is 0.
            const auto next = items->GetUnitLevelItem(level + 1);
            const int required = next ? next->unlockRank : 0;
            const bool reached = store->currentRank() >= required;
            ShowOf(ActionButton, reached);
            SetShown(NeedPlayerRankPanel, !reached);
            Utils::ChangeText(NeedPlayerRankInfoText.get(), std::to_string(required));
        }
    } else {
        SetShown(ActionPanel, false);
    }
    ShowCostItem(DropCostItem, record->cost, true);
    if (locked && UnlockedInfoText && UnlockedRankText) {
        Utils::ChangeText(UnlockedInfoText.get(), "Unlocks at Player Rank");
        Utils::ChangeText(UnlockedRankText.get(), std::to_string(record->unlockRank));
    }
    SetShown(UnlockedInfoPanel, locked);
    // A locked troop keeps its button in view but cannot press it; the unlock panel says which
    // rank is needed.
    if (engine::Button* action = ActionButton.get()) action->SetInteractable(!locked);
    if (InMiniWindow()) ShowArmatureUIPrefab(id);
    return true;
}

// Shows one of three states: an unlocked truck that is not driven offers only the select button,
// while the driven truck and a locked one show the upgrade, disabled for the locked one. Changing
// the driven truck therefore changes the layout at the next Refresh.
bool UnitsStatsComponentCtrl::RefreshTruck(int id) {
    LocalStore* store = LocalStore::instance;
    const Items* items = Items::instance;
    if (store == nullptr || items == nullptr) return false;
    const auto record = items->GetSceneItemById(id);
    if (!record) return false;
    Utils::ChangeText(UnitNameText.get(), record->name);
    Utils::ChangeText(DescriptionText.get(), record->description);
    // A truck is not bought in battle: no battle cost to show.
    ShowOf(DropCostItem, false);
    const bool unlocked = store->IsTruckUnlocked(id);
    if (id != store->GetSelectedTruck() && unlocked) {
        // Another truck the player may drive: choosing it is the one action.
        SetShown(SelectButton, true);
        SetShown(ActionPanel, false);
        SetShown(UnlockedInfoPanel, false);
    } else {
        ShowOf(ActionButton, true);
        ShowAction("UPGRADE", ActionButtonColorNormal);
        if (engine::Button* action = ActionButton.get()) action->SetInteractable(unlocked);
        // Compares the level the upgrade would reach, not the present one. If kTruckMaxLevel were
        // 5, level 4 would give 5 and still show a price, and level 5 would give 6 and show the
        // maxed panel.
        const int next = store->GetItemLevel(id) + 1;
        if (next > kTruckMaxLevel) {
            SetShown(MaxedPanel, true);
            SetShown(ActionPanel, false);
            SetShown(UnlockedInfoPanel, false);
        } else {
            ShowCost(ActionCost(id));
            if (!unlocked) {
                Utils::ChangeText(UnlockedInfoText.get(), "Unlocks at Campaign");
                Utils::ChangeText(UnlockedRankText.get(), std::to_string(record->unlockRank));
            }
            SetShown(UnlockedInfoPanel, !unlocked);
        }
    }
    if (InMiniWindow()) ShowArmatureUIPrefab(id);
    return true;
}

bool UnitsStatsComponentCtrl::RefreshBooster(int id) {
    LocalStore* store = LocalStore::instance;
    const Items* items = Items::instance;
    if (store == nullptr || items == nullptr) return false;
    const auto booster = items->GetBoosterPackItem(id);
    if (!booster) return false;
    if (engine::PageScroller* pages = PageScroller.get()) pages->GoToPage(PageOf(id));
    ShowOf(DropCostItem, false);
    SetShown(UnlockedInfoPanel, false);
    // The button is shared with the other modes, where a locked item may have left it disabled.
    if (engine::Button* action = ActionButton.get()) action->SetInteractable(true);
    const int level = store->GetBoosterLevel(id);
    Utils::ChangeText(UnitNameText.get(), booster->name);
    Utils::ChangeText(DescriptionText.get(), booster->description);
    ShowOf(ActionButton, true);
    if (level < kBoosterMaxLevel) {
        ShowAction("UPGRADE", ActionButtonColorNormal);
        ShowCost(ActionCost(id));
    } else {
        SetShown(ActionPanel, false);
    }
    return true;
}

// Carries out what the button offers, a booster upgrade, an item upgrade or a hire, and then
// redraws everything that shows the item. The price is not checked here; the scene's result tells
// whether the action went through.
void UnitsStatsComponentCtrl::OnClickActionButton() {
    const int id = _selectedItemId;
    SceneController* scene = SceneController::Current();
    LocalStore* store = LocalStore::instance;
    if (id == -1 || scene == nullptr || store == nullptr) return;
    bool done = false;
    if (type == Type::BOOSTERS) {
        done = scene->UpgradeBooster(id);
    } else if (store->IsTroopHired(id)) {
        // The same truck pricing as ActionCost, so the price shown is the price paid.
        if (scene->UpgradeItem(id, type == Type::TRUCK)) {
            Utils::AchieveQuestGoal(Data::QuestGoals::UPGRADE_TROOP);
            done = true;
        }
    } else if (scene->HireTroop(id)) {
        if (TroopsWindowCtrl* window = gameObject().GetComponentInParent<TroopsWindowCtrl>(true);
            window && window->isMiniWindow)
            window->Close();
        done = true;
    }
    RefreshCampaignLobby();
    if (DeckWindowCtrl* deck = DeckWindowCtrl::instance.get(); ClosableWindowCtrl::IsActive(deck))
        deck->Refresh();
    if (UnitItemButtonCtrl* button = _selectedItem.get()) {
        // The button reads its level and marks again, then the panel is redrawn through the id
        // overload, since the one taking a button returns early for the selected item.
        button->Refresh();
        if (button->itemId != -1) SelectItem(button->itemId);
    }
    // Covers a selection that has no button, where the block above does nothing.
    if (done) Refresh();
}

void UnitsStatsComponentCtrl::OnClickSelectButton() {
    LocalStore* store = LocalStore::instance;
    // The lock is tested again here, so a call for a truck that is still locked saves nothing.
    if (store == nullptr || _selectedItemId == -1 || !store->IsTruckUnlocked(_selectedItemId)) return;
    store->SelectTruck(_selectedItemId);
    if (UIController* ui = UIController::Current())
        ui->ShowMessageLog("Vehicle changed.", {0, 1, 0, 1}, false);
    // The saved truck now equals the selected id, so RefreshTruck replaces the select button with
    // the upgrade.
    Refresh();
}

void UnitsStatsComponentCtrl::OnClickNextButton() {
    Step(1);
}
void UnitsStatsComponentCtrl::OnClickPreviousButton() {
    Step(-1);
}

// Moves along _ids, not along the buttons, and stops at both ends without wrapping. If the
// selected id is not in the list, nothing happens.
void UnitsStatsComponentCtrl::Step(int direction) {
    const auto at = std::find(_ids.begin(), _ids.end(), _selectedItemId);
    if (at == _ids.end()) return;
    // Kept signed so that a step back from the first item gives -1 and is caught below; the cast
    // to an unsigned index comes only after the range test.
    const long target = (at - _ids.begin()) + direction;
    if (target < 0 || target >= static_cast<long>(_ids.size())) return;
    const int id = _ids[static_cast<std::size_t>(target)];
    UnitItemButtonCtrl* button = ButtonOf(id);
    if (button == nullptr) {
        SelectItem(id);
        return;
    }
    // Goes through the same path as a tap, so stepping onto an item also clears its new mark.
    button->OnClickThis();
    engine::ScrollRect* scroll = button->gameObject().GetComponentInParent<engine::ScrollRect>(true);
    engine::RectTransform* rect = button->rectTransform;
    if (scroll == nullptr || rect == nullptr) return;
    if (scroll->vertical) {
        Extensions::SnapTo(*scroll, *rect);
        return;
    }
    // The row scrolls sideways: the button's share of the row's width.
    const engine::RectTransform* content = scroll->content();
    const int count = content ? content->gameObject().childCount() : 0;
    // With five buttons, index 2 gives 2 / 4 = 0.5 and index 4 gives 1, the far end. A single
    // button would divide by zero, hence the test.
    if (count > 1)
        scroll->SetHorizontalNormalizedPosition(static_cast<float>(button->gameObject().GetSiblingIndex()) /
                                                static_cast<float>(count - 1));
}

// Shows the preview of one item and keeps it for the next time, so going back to an item does not
// build it again. The former preview is hidden first and stays hidden if the new item has no
// prefab or there is no holder.
void UnitsStatsComponentCtrl::ShowArmatureUIPrefab(int itemId) {
    HideActivedArmatureUIPrefab();
    engine::GameObject* preview = nullptr;
    if (auto found = _armatureUIPrefabMap.find(itemId); found != _armatureUIPrefabMap.end())
        preview = found->second.get();
    // Reached for an id not met before and also for one whose object has since gone; the new
    // object then replaces the dead entry in the map.
    if (preview == nullptr) {
        const UIController* ui = UIController::Current();
        const engine::Template* prefab = ui ? ui->GetArmatureUIPrefabById(itemId) : nullptr;
        engine::GameObject* holder = ArmatureUIPrefabPlaceHolder.get();
        if (prefab == nullptr || holder == nullptr) return;
        preview = &engine::Instantiate(*prefab, holder, true);
        engine::RectTransform::Ensure(*preview).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        _armatureUIPrefabMap[itemId] = preview;
    }
    preview->SetActive(true);
    _activedArmatureUIPrefab = preview;
}

void UnitsStatsComponentCtrl::HideActivedArmatureUIPrefab() {
    // The object is hidden, not destroyed, because the map still offers it for reuse.
    if (engine::GameObject* shown = _activedArmatureUIPrefab.get()) shown->SetActive(false);
}
