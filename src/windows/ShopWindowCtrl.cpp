/*
 * Fills the shop from the top down and handles its opening, closing and way back. The window turns
 * the wanted shop sets into list entries; each ShopSetItemCtrl looks up its set, picks the offers
 * to show and gives them to one arrangement, which splits them over grids of tiles.
 * ShopItemMapCtrl instead hosts a single tile outside that chain. In battle, SetOptions pauses and
 * counts the window in internalWindowCount, and Close must undo both. Work that needs a settled
 * layout waits in coroutines on real time, which a changed time scale does not hold up.
 */
#include "windows/ShopWindowCtrl.hpp"

#include <algorithm>

#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/RectMask.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/GridLayoutGroup.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "engine/ui/layout/LayoutElement.hpp"
#include "engine/ui/layout/VerticalLayoutGroup.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "ui/WindowController.hpp"
#include "ui/WindowOptions.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "windows/ShopItemCtrl.hpp"
#include "windows/WindowParts.hpp"

namespace {

// Saved in the local store, so the alternation in Close carries on from one shop window to the
// next.
constexpr const char* kAdsFlag = "reward_by_ads_window_showed";
// The one set that shows a single offer, the current deal, instead of its whole list.
constexpr int kDealsSet = 308;
// The unlock packs that leave the shop once their location is open: (pack, location).
constexpr std::pair<int, int> kLocationPacks[] = {{351, 448}, {404, 449}};

bool BattleRunning() {
    const SceneController* scene = SceneController::Current();
    return scene != nullptr && scene->warStarted;
}

// Does nothing without a window host. The shop shows the panels when it opens in battle and hides
// them when the last counted shop closes.
void ShowPanels(bool shown) {
    if (WindowController* host = WindowController::instance.get()) {
        WindowParts::SetShown(host->CoinResourcePanel, shown);
        WindowParts::SetShown(host->CashResourcePanel, shown);
    }
}

}  // namespace

// ---- Arrangements ----

std::vector<std::pair<int, int>> ShopSetArrangementItemCtrl::Parts(const std::vector<int>& distribution,
                                                                   int count) {
    // Yields a (start, count) pair for each entry, clamped to the offers at hand. For {3, -1},
    // five offers give (0, 3) and (3, 2); two offers give (0, 2) and (2, 0), so the second part is
    // empty rather than out of range.
    std::vector<std::pair<int, int>> parts;
    int position = 0;
    for (const int d : distribution) {
        const int take = d == -1 ? count - position : d;
        const int start = std::clamp(position, 0, count);
        const int end = std::clamp(position + std::max(take, 0), 0, count);
        parts.emplace_back(start, end - start);
        // Moves by the entry itself, so -1 belongs at the end of a distribution: it does not
        // advance past the offers it took.
        position += d;
    }
    return parts;
}

void ShopSetArrangementItemCtrl::SetData(const std::vector<std::shared_ptr<UIBehaviourOptions>>& data) {
    const auto parts = Parts(distribution, static_cast<int>(data.size()));
    const Items* items = Items::instance;
    const UIController* ui = UIController::Current();
    // Stops at the shorter of the two, so a distribution and a list vector of different lengths
    // cannot index out of range.
    for (std::size_t i = 0; i < parts.size() && i < DataLists.size(); ++i) {
        DataListComponentCtrl* list = DataLists[i].get();
        if (list == nullptr) continue;
        // Cleared before the count is checked, so a part that has become empty does not keep its
        // old tiles.
        list->Clear();
        const auto [start, count] = parts[i];
        // A part without offers stays empty and takes no room.
        list->gameObject().SetActive(count > 0);
        if (count <= 0) continue;
        auto options = std::make_shared<DataListComponentOptions>();
        // The part's tiles all take the template its first offer names.
        const auto first = items ? items->GetShopItem(data[static_cast<std::size_t>(start)]->id) : nullptr;
        const std::string prefab = first ? first->prefabName : std::string("ShopItem");
        // A name the UI has no template for falls back to the plain tile, and TileSize below is
        // asked for the name really used.
        options->prefab =
            ui != nullptr && ui->GetShopItemPrefabByName(prefab) != nullptr ? prefab : "ShopItem";
        for (int k = start; k < start + count; ++k)
            options->list.push_back(data[static_cast<std::size_t>(k)]);
        list->SetData(options);
        // The part's grid cells take the tile's size; the part is as high as its rows.
        const engine::Vector2 cell = ShopItemCtrl::TileSize(options->prefab);
        if (auto* grid = list->gameObject().GetComponent<engine::GridLayoutGroup>()) {
            grid->cellSize = cell;
            // n tiles need only n - 1 gaps, so one gap is added to the width before dividing. With
            // a width of 1560, cells of 360 and gaps of 24, 1584 / 384 gives 4 tiles per row.
            // Taking at least the cell's width keeps one tile per row in a narrow part.
            const int perRow = std::max(1, static_cast<int>((std::max(width, cell.x) + grid->spacing.x) /
                                                            (cell.x + grid->spacing.x)));
            // Rounds up: five offers at four per row make (5 + 3) / 4 = 2 rows, and so two cell
            // heights plus one gap.
            const int rows = (count + perRow - 1) / perRow;
            if (auto* size = list->gameObject().GetComponent<engine::LayoutElement>())
                size->preferredHeightValue = rows * cell.y + (rows - 1) * grid->spacing.y;
        }
    }
}

// ---- Shop sets ----

std::vector<int> ShopSetItemCtrl::ShownItems(int id) {
    const Items* items = Items::instance;
    const auto record = items ? items->GetMarketItem(id) : nullptr;
    if (!record) return {};
    std::vector<int> ids = record->GetItems();
    if (id != kDealsSet) return ids;
    // Without a store the first deal is shown. An index outside the set's list gives no offers at
    // all.
    LocalStore* store = LocalStore::instance;
    const int index = store ? store->GetCurrentDealIndex() : 0;
    if (index < 0 || index >= static_cast<int>(ids.size())) return {};
    return {ids[static_cast<std::size_t>(index)]};
}

void ShopSetItemCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    if (!data) return;
    // Kept so that Refresh can be run again later without new options.
    listId = data->id;
    Refresh();
}

void ShopSetItemCtrl::Refresh() {
    const Items* items = Items::instance;
    const auto record = items ? items->GetMarketItem(listId) : nullptr;
    // An unknown set leaves the title, the loading label and the arrangements as they are.
    if (!record) return;
    UtilsUi::ChangeText(TitleText.get(), record->name);
    WindowParts::SetShown(LoadingLabel, false);
    std::vector<std::shared_ptr<UIBehaviourOptions>> shown;
    for (const int id : ShownItems(listId)) {
        auto options = std::make_shared<UIBehaviourOptions>();
        options->id = id;
        shown.push_back(options);
    }
    const int arrangement = record->arrangement;
    // A record may name an arrangement that was not built; then nothing is filled and the loop
    // below hides them all.
    const bool valid = arrangement >= 0 && arrangement < static_cast<int>(Arrangements.size());
    if (valid)
        if (ShopSetArrangementItemCtrl* chosen = Arrangements[static_cast<std::size_t>(arrangement)].get())
            chosen->SetData(shown);
    // Runs after the filling, so the chosen arrangement appears with its new tiles. The others are
    // only hidden; their old tiles stay in them.
    for (std::size_t i = 0; i < Arrangements.size(); ++i)
        if (ShopSetArrangementItemCtrl* a = Arrangements[i].get())
            a->gameObject().SetActive(valid && static_cast<int>(i) == arrangement);
}

// ---- Hosted tile ----

void ShopItemMapCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    const Items* items = Items::instance;
    if (!data || items == nullptr) return;
    shopItemData = items->GetShopItem(data->id);
    if (!shopItemData) return;
    if (engine::GameObject* tile = engine::Instantiate(shopItemData->prefabName, &gameObject())) {
        if (auto* ctrl = tile->GetComponent<ShopItemCtrl>()) {
            ctrl->Recenter();
            ctrl->SetData(data);
        }
    }
    UIController* ui = UIController::Current();
    if (ui == nullptr) return;
    const engine::Ref<ShopItemMapCtrl> self(this);
    // The lambda captures nothing and takes the reference as a parameter: parameters are copied
    // into the coroutine and outlive this call, while captures would die with the lambda object.
    auto check = [](engine::Ref<ShopItemMapCtrl> item) -> engine::Routine {
        co_await engine::WaitForSecondsRealtime(0.1f);
        ShopItemMapCtrl* me = item.get();
        const Items* catalogue = Items::instance;
        const LocalStore* store = LocalStore::instance;
        // All of this is looked up again after the wait, because the tile may have been destroyed
        // in the meantime.
        if (me == nullptr || !me->shopItemData || catalogue == nullptr || store == nullptr) co_return;
        for (const auto& [pack, location] : kLocationPacks) {
            const auto packRecord = catalogue->GetShopItem(pack);
            // The offer goes only if it is the pack of this pair and that pair's location is open;
            // removal is by item id from the nearest list above the tile.
            if (packRecord && packRecord->id == me->shopItemData->id && store->IsLocationUnlocked(location))
                if (auto* list = me->gameObject().GetComponentInParent<DataListComponentCtrl>(true))
                    list->Remove(me->shopItemData->itemId);
        }
    };
    ui->StartCoroutine(check(self), "ShopItemMapCtrl.SetData");
}

// ---- The window ----

void ShopWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

// The result follows the order of kShopSets, whatever order the filter has. A null filter lets
// every set through, an empty one none.
std::vector<int> ShopWindowCtrl::ShownSets(const std::vector<int>* includedShopSets) {
    std::vector<int> sets;
    for (const int id : kShopSets)
        if (includedShopSets == nullptr ||
            std::find(includedShopSets->begin(), includedShopSets->end(), id) != includedShopSets->end())
            sets.push_back(id);
    return sets;
}

void ShopWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    // Options of another type count as none: no origin window, no set to focus and no filter.
    _options = std::dynamic_pointer_cast<ShopWindowOptions>(record);
    _fromWindow = _options ? _options->fromWindow : std::string();
    _focusToItem = _options ? _options->focusItemId : -1;
    Refresh();
    if (BattleRunning()) {
        if (SceneController* scene = SceneController::Current()) scene->Pause(true);
        // Matched by the decrement in Close. It stands here and not in Refresh, so redrawing an
        // open shop does not count it twice.
        ++internalWindowCount;
        ShowPanels(true);
    }
    // Only a shop opened from the main menu can lead to the ads window on closing.
    showAdsWindow = _fromWindow == "main_menu";
}

void ShopWindowCtrl::Refresh() {
    RenderItems();
}

void ShopWindowCtrl::RenderItems() {
    WindowParts::SetShown(MiddleContainer, false);
    DataListComponentCtrl* list = DataList.get();
    if (list == nullptr) return;
    list->gameObject().SetActive(false);
    // Points into _options instead of copying the list; it is used only within this call.
    const std::vector<int>* included =
        _options && _options->includedShopSets ? &*_options->includedShopSets : nullptr;
    auto options = std::make_shared<DataListComponentOptions>();
    options->prefab = "ShopSetItem";
    for (const int id : ShownSets(included)) {
        auto set = std::make_shared<UIBehaviourOptions>();
        set->id = id;
        options->list.push_back(set);
    }
    list->gameObject().SetActive(true);
    list->Clear();
    list->SetData(options);
    list->gameObject().SetActive(false);
    // A blink still running from an earlier render would switch the list on and off in the middle
    // of the new one.
    StopCoroutine(_settle);
    _settle = StartCoroutine(SettleList(), "ShopWindowCtrl.RenderItems");
}

// The list blinks once so that its layout settles before it is scrolled or the middle part shows.
engine::Routine ShopWindowCtrl::SettleList() {
    // The list is held by reference and not by raw pointer, since it is used again after each
    // wait.
    const engine::Ref<engine::GameObject> list(DataList ? &DataList->gameObject() : nullptr);
    WindowParts::SetShown(list, true);
    co_await engine::WaitForSecondsRealtime(0.1f);
    WindowParts::SetShown(list, false);
    co_await engine::WaitForSecondsRealtime(0.1f);
    WindowParts::SetShown(list, true);
    // With a set to focus, showing the middle part is left to FocusToItem, which does it after
    // scrolling.
    if (_focusToItem == -1) WindowParts::SetShown(MiddleContainer, true);
}

void ShopWindowCtrl::Close() {
    if (isClosing) return;
    ClosableWindowCtrl::Close();
    if (BattleRunning()) {
        // With two shops open in battle, the first close takes the count from 2 to 1 and the
        // battle stays paused; the second reaches 0 and resumes it. The lower bound covers a
        // window opened before the battle started, which was never counted.
        internalWindowCount = std::max(internalWindowCount - 1, 0);
        if (internalWindowCount == 0) {
            if (SceneController* scene = SceneController::Current()) scene->Pause(false);
            ShowPanels(false);
        }
    }
    if (!showAdsWindow) return;
    LocalStore* store = LocalStore::instance;
    if (store == nullptr) return;
    // The flag flips on each close that gets this far, so the ads window comes up on every other
    // one: flag unset shows it and sets the flag, flag set only clears it.
    if (!store->GetDataBool(kAdsFlag, false)) {
        if (UIController* ui = UIController::Current()) ui->ShowRewardByAdsWindow();
        store->SetData(kAdsFlag, true);
    } else {
        store->SetData(kAdsFlag, false);
    }
}

// Returns to the window the shop was opened from, closing the shop first so its battle and ads
// steps run before the next window opens. Other origins take the base class's way back.
void ShopWindowCtrl::OnClickBackButton() {
    UIController* ui = UIController::Current();
    if (ui == nullptr) {
        ClosableWindowCtrl::OnClickBackButton();
        return;
    }
    if (_fromWindow == "troops_window" || _fromWindow == "truck_window") {
        Close();
        // Both origins share one window; the type picks which side of it opens.
        ui->ShowTroopsWindow(
            {}, _fromWindow == "truck_window" ? TroopsWindowType::TRUCK : TroopsWindowType::TROOPS);
    } else if (_fromWindow == "troops_window_mini") {
        Close();
        // The lobby and the deck are reopened with the mission and location type the UI last had
        // selected.
        ui->ShowCampaignLobbyWindow(ui->lastSelectedMission, ui->lastSelectedLocationType);
    } else if (_fromWindow == "deck_window") {
        Close();
        ui->ShowDeckWindow(ui->lastSelectedMission, ui->lastSelectedLocationType);
    } else {
        ClosableWindowCtrl::OnClickBackButton();
    }
}

void ShopWindowCtrl::FocusToItem(ShopSetItemCtrl* shopSetItem) {
    UIController* ui = UIController::Current();
    if (ui == nullptr) return;
    auto focus = [](engine::Ref<ShopWindowCtrl> window, engine::Ref<ShopSetItemCtrl> set) -> engine::Routine {
        co_await engine::WaitForSecondsRealtime(0.1f);
        ShopWindowCtrl* w = window.get();
        if (w == nullptr || !w->DataList) co_return;
        // Ends any scrolling still under way, which could otherwise carry the list off the
        // position set below.
        if (engine::ScrollRect* scroll = w->ScrollView.get()) scroll->StopMovement();
        auto* content = w->DataList->rectTransform;
        if (content == nullptr) co_return;
        float y = 0;
        // The set's position is negative below the list's top, so negating it gives the distance
        // to scroll, and 125 is kept free above the set. A set at -700 scrolls to 575; one at -30
        // would give -95 and is held at 0, the top. A set that is gone also leaves y at 0.
        if (ShopSetItemCtrl* s = set.get(); s != nullptr && s->rectTransform != nullptr)
            y = -s->rectTransform->anchoredPosition().y - 125;
        content->SetAnchoredPosition({content->anchoredPosition().x, std::max(y, 0.0f)});
        WindowParts::SetShown(w->MiddleContainer, true);
    };
    ui->StartCoroutine(focus(engine::Ref<ShopWindowCtrl>(this), engine::Ref<ShopSetItemCtrl>(shopSetItem)),
                       "ShopWindowCtrl.FocusToItem");
}
