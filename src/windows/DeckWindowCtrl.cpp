/*
 * Runs the deck window: it draws the unit list, the slots and the deck strip from saved data,
 * applies taps to the saved deck, and starts the chosen mission. SetOptions() is the entry point
 * and takes the mission and location before the first Refresh(), because the slot records carry
 * the mission along. After that, taps arrive from the cards through OnClickItem(), and each change
 * is written to the store or the scene controller before the affected lists are drawn again.
 * SlotItemCtrl::SlotHavingPurchaseByAds is shared with the slot cards and names the slot an
 * advertisement would unlock. BuildWindow() at the end creates the widgets and connects them to
 * the window's fields.
 */
#include "windows/DeckWindowCtrl.hpp"

#include <algorithm>
#include <string>

#include "app/Utils.hpp"
#include "battle/CampaignStartRule.hpp"
#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/RectMask.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/GridLayoutGroup.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "services/MediationController.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/InfoComponentCtrl.hpp"
#include "windows/DeckContentsCtrl.hpp"
#include "windows/DeckUnitItemCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/SlotItemCtrl.hpp"
#include "windows/TroopsWidgets.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<DeckWindowCtrl> DeckWindowCtrl::instance;

namespace {

// This id gets no card in the full unit list.
constexpr int kGasMask = 68;

std::shared_ptr<DeckUnitItemOptions> Card(int id, DeckUnitItemCtrl::Type type) {
    auto card = std::make_shared<DeckUnitItemOptions>();
    card->id = id;
    card->type = type;
    return card;
}

}  // namespace

void DeckWindowCtrl::OnDestroy() {
    // Clears the shared pointer only if it still refers to this window. A newer window may already
    // have put itself there in SetOptions(), and must not be dropped when the older one is
    // destroyed.
    if (instance.get() == this) instance.reset();
}

void DeckWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    instance = this;
    // A record of another type leaves the mission and location at their current values, which are
    // mission 0 and LOCATION_1 in a new window.
    if (const auto deck = std::dynamic_pointer_cast<DeckWindowOptions>(record)) {
        _selectedMission = deck->mission;
        _selectedLocationType = deck->locationType;
    }
    ClosableWindowCtrl::SetOptions(record);
    Refresh();
    if (MediationController* mediation = MediationController::instance.get()) mediation->HideBannerAd();
    LocalStore* store = LocalStore::instance;
    // Without a store the window is still drawn, but the opening is not recorded and the help does
    // not open by itself.
    if (store == nullptr) return;
    store->SetData("deck_window_opened_first_time", true);
    InfoComponentCtrl* info = InfoComponent.get();
    // The limit is inclusive: with 7 wins the help still opens, with 8 it does not.
    if (info != nullptr && store->GetWins(Data::LocationType::LOCATION_1) <= kHelpUntilWins) {
        // Opened by itself, the help stays until its icon is tapped again.
        info->blocker = false;
        info->OnClickIcon();
        // Restored straight after the simulated tap, so later taps on the icon run with the
        // blocker.
        info->blocker = true;
    }
}

void DeckWindowCtrl::Refresh() {
    RenderUnitItems();
    RenderSlotItems();
    RenderDeckItems();
}

void DeckWindowCtrl::RenderUnitItems() {
    DataListComponentCtrl* list = TroopsDataList.get();
    const Items* items = Items::instance;
    if (list == nullptr || items == nullptr) return;
    list->Clear();
    const std::vector<int> units = DeckContentsCtrl::UnitList();
    auto options = std::make_shared<DataListComponentOptions>();
    options->prefab = DeckUnitItem;
    // Ids from the market list that have no item data are left out, so each card made here had
    // data when the list was drawn.
    for (int id : units)
        if (id != kGasMask && items->GetSceneItemById(id))
            options->list.push_back(Card(id, DeckUnitItemCtrl::Type::DECK_ITEM));
    list->SetData(options);
    DeckContentsCtrl::ReorderByMarketList(*list, units);
}

void DeckWindowCtrl::RenderDeckItems() {
    DataListComponentCtrl* list = DeckDataList.get();
    const LocalStore* store = LocalStore::instance;
    if (list == nullptr || store == nullptr) return;
    list->Clear();
    auto options = std::make_shared<DataListComponentOptions>();
    options->prefab = DeckUnitItem;
    // Strip cards are UNIT_ITEM, the reverse of what the name suggests: DECK_ITEM is used for the
    // full list. OnClickItem() tells the two lists apart by this type.
    for (int id : store->GetDeck())
        options->list.push_back(Card(id, DeckUnitItemCtrl::Type::UNIT_ITEM));
    list->SetData(options);
    DeckContentsCtrl::ReorderByMarketList(*list, DeckContentsCtrl::UnitList());
}

void DeckWindowCtrl::RenderSlotItems() {
    // Cleared before the slots are built again, so that UnlockSlotsByAds() cannot act on a slot
    // left from the previous drawing. It stays cleared when the slot list cannot be found.
    SlotItemCtrl::SlotHavingPurchaseByAds.reset();
    const Items* items = Items::instance;
    const auto slots = items ? items->GetMarketItem(kSlotsList) : nullptr;
    if (!slots) return;
    if (DataListComponentCtrl* list = SlotItemsPanel.get()) {
        auto options = std::make_shared<DataListComponentOptions>();
        options->prefab = SlotItem;
        for (int id : slots->GetItems()) {
            auto slot = std::make_shared<SlotItemOptions>();
            slot->id = id;
            slot->mission = _selectedMission;
            options->list.push_back(slot);
        }
        list->SetData(options);
    }
    // The offers panel is optional; without it only the slots themselves are drawn.
    if (DataListComponentCtrl* offers = SlotPurchaseItemsPanel.get()) {
        const SceneController* scene = SceneController::Current();
        auto options = std::make_shared<DataListComponentOptions>();
        options->prefab = SlotItem;
        auto offer = [&](bool byAds) {
            auto slot = std::make_shared<SlotItemOptions>();
            // The id is the offer's position in this list, not a slot id from the market list.
            // With both offers the advertisement gets 0 and the coin offer 1; if the advertisement
            // was already used, the coin offer gets 0.
            slot->id = static_cast<int>(options->list.size());
            slot->mission = _selectedMission;
            slot->isPurchaseByAdsItem = byAds;
            slot->isPurchaseByCoinItem = !byAds;
            options->list.push_back(slot);
        };
        // Without a scene controller neither unlock can be known, so both offers are shown.
        if (scene == nullptr || !scene->slotUnlockedByAds) offer(true);
        if (scene == nullptr || !scene->slotUnlockedByPurchase) offer(false);
        offers->SetData(options);
    }
}

void DeckWindowCtrl::OnClickItem(DeckUnitItemCtrl& item) {
    LocalStore* store = LocalStore::instance;
    UIController* ui = UIController::Current();
    if (store == nullptr) return;
    const int id = item.itemId;
    const bool hired = store->IsTroopHired(id);
    // Strip cards skip this block and go directly to the mini window. For the other cards the
    // order of the tests matters: the lock comes first, then removal, then adding. An unlocked
    // unit that is not hired passes through all of them and also reaches the mini window.
    if (item.type != DeckUnitItemCtrl::Type::UNIT_ITEM) {
        if (Utils::IsItemLocked(id)) {
            if (ui) ui->ShowMessageWindow("Locked!", 2);
            return;
        }
        if (hired && item.isSelected) {
            DeselectItem(id);
            return;
        }
        if (hired) {
            // AddToDeck() decides whether the unit fits, and the tick is set only after it
            // succeeds, so a refused unit keeps its card unticked.
            if (!store->AddToDeck(id)) {
                if (ui) ui->ShowMessageWindow("Slot full", 1);
            } else {
                item.SetSelected(true);
                // Only the strip is rebuilt. `item` belongs to the full list, which stays in place
                // while its own tap is being handled; its tick was updated directly above.
                RenderDeckItems();
            }
            return;
        }
    }
    if (ui) ui->ShowTroopsWindowMini(id);
}

// The card is looked up in the full unit list, and without it the saved deck is left untouched.
// The tick goes only if RemoveFromDeck() reports success, while the strip is drawn again either
// way.
void DeckWindowCtrl::DeselectItem(int itemId) {
    DataListComponentCtrl* list = TroopsDataList.get();
    auto* card = list ? dynamic_cast<DeckUnitItemCtrl*>(list->GetItem(itemId)) : nullptr;
    LocalStore* store = LocalStore::instance;
    if (card == nullptr || store == nullptr) return;
    if (store->RemoveFromDeck(itemId)) card->SetSelected(false);
    RenderDeckItems();
}

void DeckWindowCtrl::OnClickBattleButton() {
    // The start rule every window shares: reach, the reward windows, the lock, then the fuel.
    const int mission = _selectedMission;
    // Both values are copied to locals because they are needed after Close(), when the window's
    // own fields should no longer be relied on.
    const Data::LocationType location = _selectedLocationType;
    // With any verdict other than START the window stays open and nothing is loaded. Payment comes
    // before Close(), so a refused start leaves the player in the deck window.
    if (CampaignStartRule::Pay(mission, location) != CampaignStartRule::Verdict::START) return;
    Close();
    CampaignStartRule::Load(mission, location);
}

// Closing this window leads back to the campaign lobby for the same mission and location. The two
// values are copied first, as in OnClickBattleButton(), since they are used after Close().
void DeckWindowCtrl::OnClickBackButton() {
    const int mission = _selectedMission;
    const Data::LocationType location = _selectedLocationType;
    Close();
    if (UIController* ui = UIController::Current()) ui->ShowCampaignLobbyWindow(mission, location);
}

void DeckWindowCtrl::UnlockSlotsByAds() {
    // The id is passed by value, so it stays valid when RenderSlotItems() resets the shared
    // pointer and builds the slots again.
    if (SlotItemCtrl* slot = SlotItemCtrl::SlotHavingPurchaseByAds.get()) UnlockSlotsByAds(slot->GetId());
}

void DeckWindowCtrl::UnlockSlotsByAds(int slotId) {
    // In the new style the given slot id is saved in the store. Otherwise the id is not used: the
    // scene controller has one switch, which also removes the advertisement offer from the offers
    // panel.
    if (newStyle) {
        if (LocalStore* store = LocalStore::instance) store->SetSlotPurchasedByAds(slotId);
    } else if (SceneController* scene = SceneController::Current()) {
        scene->slotUnlockedByAds = true;
    }
    // The drawing follows the write, because the slots must be built from the new state.
    RenderUnitItems();
    RenderSlotItems();
    RenderDeckItems();
}

void DeckWindowCtrl::UnlockSlotsByPurchase() {
    // Sets the switch that RenderSlotItems() checks before it adds the coin offer. Without a scene
    // controller nothing is unlocked and the lists are merely drawn again.
    if (SceneController* scene = SceneController::Current()) scene->slotUnlockedByPurchase = true;
    RenderSlotItems();
    RenderDeckItems();
}

// ---- Templates ----

namespace {

using UI = SettingsGroupUi;

// Builds the widget tree first and adds the DeckWindowCtrl last, when the lists and the help it
// refers to exist. The window gets its data later, through SetOptions().
void BuildWindow(engine::GameObject& root) {
    engine::Theme::Init();
    const engine::ThemeColors& c = engine::Theme::colors();
    const float body = engine::Theme::fontSizes().body;
    const float small = engine::Theme::fontSizes().small;
    engine::RectTransform::Ensure(root).StretchToParent();
    engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "DECK", {1700, 880});
    engine::GameObject& content = frame.content->gameObject();

    UI::Label(content, "DeckCaption", "YOUR DECK", {0, 1}, {200, -34}, {360, 44}, body, c.text,
              engine::TextAnchor::MiddleLeft, true);
    engine::GameObject& deck =
        TroopsWidgets::ScrollRow(content, "DeckStrip", {0.5f, 1}, {-170, -160}, {1300, 196}, 12);
    auto& deckList = deck.AddComponent<DataListComponentCtrl>();

    UI::Label(content, "SlotsCaption", "SLOTS", {1, 1}, {-220, -34}, {300, 44}, body, c.text,
              engine::TextAnchor::MiddleCenter, true);
    engine::GameObject& slotsObject = engine::CreateUIObject("SlotItemsPanel", &content);
    UI::Place(slotsObject, {1, 1}, {-170, -160}, {270, 196});
    auto& slotGrid = slotsObject.AddComponent<engine::GridLayoutGroup>();
    slotGrid.cellSize = {64, 64};
    slotGrid.spacing = {6, 6};
    slotGrid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    slotGrid.constraintCount = 4;
    slotGrid.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& slots = slotsObject.AddComponent<DataListComponentCtrl>();

    UI::Label(content, "UnitsCaption", "ALL TROOPS", {0, 1}, {200, -290}, {360, 44}, body, c.text,
              engine::TextAnchor::MiddleLeft, true);
    engine::GameObject& view = engine::CreateUIObject("UnitsView", &content);
    UI::Place(view, {0.5f, 1}, {0, -470}, {1620, 300});
    view.AddComponent<engine::UIImage>().SetColor({0, 0, 0, 0.06f});
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    // The list scrolls vertically only: the grid below spans the width of the view and grows
    // downwards.
    scroll.horizontal = false;
    engine::GameObject& grid = engine::CreateUIObject("TroopsDataList", &view);
    engine::RectTransform& gridRect = engine::RectTransform::Ensure(grid);
    // Anchored to the top edge with its pivot there, so extra rows extend the content downwards.
    // The height of 100 is only a starting value, as the ContentSizeFitter sets it from the rows.
    gridRect.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
    auto& cells = grid.AddComponent<engine::GridLayoutGroup>();
    cells.cellSize = {TroopsWidgets::kCardWidth, TroopsWidgets::kCardHeight};
    cells.spacing = {14, 14};
    cells.padding.left = 20;
    cells.padding.top = 14;
    cells.padding.bottom = 14;
    grid.AddComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.SetContent(&gridRect);
    auto& units = grid.AddComponent<DataListComponentCtrl>();

    // The help: a "?" icon and its panel.
    engine::GameObject& infoObject = engine::CreateUIObject("InfoComponent", &content);
    UI::Place(infoObject, {0, 0}, {70, 60}, {72, 72});
    engine::ButtonParts icon = UI::Button(infoObject, "InfoIcon", "?", {0.5f, 0.5f}, {0, 0}, {72, 72},
                                          engine::ButtonStyle::Secondary);
    engine::GameObject& panel = engine::CreateUIObject("InfoPanel", &infoObject);
    UI::Place(panel, {0, 0}, {480, 230}, {820, 200});
    auto& panelBg = panel.AddComponent<engine::UIImage>();
    panelBg.SetSprite(engine::Theme::tooltipSprite());
    panelBg.SetType(engine::UIImage::Type::Sliced);
    panelBg.SetColor(c.tooltip);
    engine::Text& help =
        UI::Label(panel, "InfoText",
                  "Tap a hired troop to put it in your deck or take it out. Tap a troop you have "
                  "not hired to hire or upgrade it. Open slots set how many troops you take.",
                  {0.5f, 0.5f}, {0, 0}, {780, 180}, small, c.textOnDark, engine::TextAnchor::MiddleLeft);
    help.raycastTarget = false;
    auto& info = infoObject.AddComponent<InfoComponentCtrl>();
    info.InfoPanel = &panel;
    info.blocker = true;
    const engine::Ref<InfoComponentCtrl> infoRef(&info);
    UI::OnTap(icon, [infoRef] {
        if (InfoComponentCtrl* i = infoRef.get()) i->OnClickIcon();
    });

    engine::ButtonParts battle = UI::Button(content, "BattleButton", "BATTLE", {1, 0}, {-200, 60}, {300, 92},
                                            engine::ButtonStyle::Success);
    // The cost is read once, while the window is built, and is shown as 0 if the item table is not
    // there. The label is not what gets charged; that is settled by CampaignStartRule::Pay().
    const int fuel = Items::instance ? Items::instance->missionCost : 0;
    UI::Label(content, "FuelCost", "Fuel " + std::to_string(fuel), {1, 0}, {-440, 60}, {180, 50}, small,
              c.textMuted);

    auto& window = root.AddComponent<DeckWindowCtrl>();
    window.WindowAnimator = frame.animator;
    window.TroopsDataList = &units;
    window.SlotItemsPanel = &slots;
    window.DeckDataList = &deckList;
    window.InfoComponent = &info;
    UI::OnTap(battle, UI::Call(window, &DeckWindowCtrl::OnClickBattleButton));
    // The base method is bound, but it is virtual, so the close button runs
    // DeckWindowCtrl::OnClickBackButton() and returns to the lobby.
    WindowParts::Bind(frame.closeButton, static_cast<ClosableWindowCtrl&>(window),
                      &ClosableWindowCtrl::OnClickBackButton);
}

}  // namespace

void DeckWindowCtrl::RegisterTemplates() {
    // The card templates are registered under the names that the window's DeckUnitItem and
    // SlotItem fields pass to the lists as prefabs, so a changed name has to be changed in both
    // places.
    DeckUnitItemCtrl::RegisterTemplate();
    SlotItemCtrl::RegisterTemplate();
    engine::Templates::Register(UIController::DeckWindow, BuildWindow);
}
