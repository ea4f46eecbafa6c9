/*
 * Runs the screen between choosing a campaign mission and fighting it, with the mission and team
 * on one tab and the bosses on the other. SetOptions puts the mission and its location into static
 * fields, and Refresh redraws the rewards, the deck strip, the fuel cost and the badge from the
 * catalogue and the store. Play pays through CampaignStartRule, closes the menu windows and loads
 * the battle. The edit, back and home buttons close the lobby and lead to another screen.
 */
#include "windows/CampaignLobbyWindowCtrl.hpp"

#include <algorithm>
#include <string>

#include "app/Utils.hpp"
#include "battle/CampaignStartRule.hpp"
#include "data/BattleRecords.hpp"
#include "data/Items.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/graphics/RectMask.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "services/MediationController.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/NotifyButtonCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "ui/widgets/TabComponentCtrl.hpp"
#include "windows/BossItemCtrl.hpp"
#include "windows/DeckContentItemCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/MissionsRewardIcons.hpp"
#include "windows/MissionsWindowCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<CampaignLobbyWindowCtrl> CampaignLobbyWindowCtrl::instance;
// Static, like the location below, so the choice outlasts the window: a lobby opened without a
// record shows the last mission again.
int CampaignLobbyWindowCtrl::mission = 0;
Data::LocationType CampaignLobbyWindowCtrl::locationType = Data::LocationType::LOCATION_1;

namespace {

using UI = SettingsGroupUi;
constexpr const char* kNewUnitFlag = "new_unit_unlocked_flag_for_lobby_window";
// The unit that DeckStrip puts into an empty deck.
constexpr int kFirstUnit = 56;

// Gives an empty list when the catalogue or the market list is missing, so callers need no null
// check.
std::vector<int> MarketList(int id) {
    const Items* items = Items::instance;
    const auto list = items ? items->GetMarketItem(id) : nullptr;
    return list ? list->GetItems() : std::vector<int>();
}

// Builds the strip in three runs: the units, the free slots, then the slots not owned. For a deck
// of 3 that includes the gas mask, with 5 slots owned and 8 listed, it makes 2 unit cards, 5 - 3 =
// 2 free and 8 - 5 = 3 locked ones. That is 7 cards, one less than the 8 slots, because the gas
// mask has none.
std::vector<CampaignLobbyWindowCtrl::DeckCard> CardsFor(const std::vector<int>& deck, int slots, int listed) {
    std::vector<CampaignLobbyWindowCtrl::DeckCard> cards;
    const std::vector<int> order = MarketList(Data::MarketListIDs::UNITS);
    std::vector<int> units;
    for (int id : deck)
        if (id != Data::SceneItemIDs::GAS_MASK) units.push_back(id);
    // Units are put in market list order. A unit that is not listed gets the position past the end
    // and goes last, and the stable sort keeps such units in deck order.
    std::stable_sort(units.begin(), units.end(), [&order](int a, int b) {
        const auto at = [&order](int id) {
            return static_cast<std::size_t>(std::find(order.begin(), order.end(), id) - order.begin());
        };
        return at(a) < at(b);
    });
    for (int id : units)
        cards.push_back({id, false});
    // Uses the deck's full size, gas mask included, since the mask takes a slot. A deck larger
    // than its slots gives 0, not a negative count.
    const int free = std::max(0, slots - static_cast<int>(deck.size()));
    // Empty cards need ids of their own because RenderDeck finds cards by id. Negative ones cannot
    // meet a positive unit id: free slots get -1000, -2000 and so on, locked ones -10000, -20000.
    // The two series stay apart for up to nine free slots.
    for (int k = 1; k <= free; ++k)
        cards.push_back({-1000 * k, true});
    // The slots not owned yet; the gas mask's slot is owned, though it shows no card.
    const int locked = std::max(0, listed - std::max(slots, static_cast<int>(deck.size())));
    // Locked slots are marked empty just like free ones; their ids are the sole difference in the
    // result.
    for (int k = 1; k <= locked; ++k)
        cards.push_back({-10000 * k, true});
    return cards;
}

}  // namespace

// Reading the strip can change the store: an empty deck is given the first unit before the cards
// are made. An empty result means that there is nothing to draw.
std::vector<CampaignLobbyWindowCtrl::DeckCard> CampaignLobbyWindowCtrl::DeckStrip() {
    const Items* items = Items::instance;
    LocalStore* store = LocalStore::instance;
    const auto slotList = items ? items->GetMarketItem(Data::MarketListIDs::TROOP_SLOTS) : nullptr;
    if (!slotList || store == nullptr) return {};
    const int listed = static_cast<int>(slotList->GetItems().size());
    std::vector<int> deck = store->GetDeck();
    if (deck.empty()) {
        if (!store->AddToDeck(kFirstUnit)) return {};
        // `deck` is a copy, so it must be read again to hold the unit just added.
        deck = store->GetDeck();
        if (deck.empty()) return {};
    }
    // A deck that holds just the gas mask is not empty, so it gets no first unit and the strip
    // starts with slots.
    return CardsFor(deck, items->troopsSlots(), listed);
}

void CampaignLobbyWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void CampaignLobbyWindowCtrl::OnDestroy() {
    // A newer lobby may have taken over `instance` already; destroying the older one must not
    // clear it.
    if (instance.get() == this) instance.reset();
}

void CampaignLobbyWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    // The cast gives null for a record of another type; _SetOptions then keeps the mission and
    // location and still refreshes.
    _SetOptions(std::dynamic_pointer_cast<CampaignLobbyWindowOptions>(record));
}

void CampaignLobbyWindowCtrl::_SetOptions(const std::shared_ptr<CampaignLobbyWindowOptions>& record) {
    if (record) {
        mission = record->mission;
        locationType = record->locationType;
    }
    Refresh();
}

void CampaignLobbyWindowCtrl::Refresh() {
    LoadMissionDetails();
    RenderDeck();
    if (ResourceItemCtrl* cost = MissionCostResourceItem.get())
        cost->SetData({static_cast<int>(Data::ResourceItemIDs::FUEL), CampaignStartRule::FuelCost()});
    WindowController* host = WindowController::instance.get();
    if (host) WindowParts::SetShown(host->CoinResourcePanel, true);
    if (NotifyButtonCtrl* badge = NotifyButton.get()) {
        const LocalStore* store = LocalStore::instance;
        // The badge follows a stored flag, which OnClickEditTeamButton clears; without a store it
        // stays hidden.
        badge->ShowNotificationComponent(store && store->GetDataBool(kNewUnitFlag, false), "!");
    }
    if (host) WindowParts::SetShown(host->BackButton, true);
    if (MediationController* mediation = MediationController::instance.get()) mediation->HideBannerAd();
}

void CampaignLobbyWindowCtrl::LoadMissionDetails() {
    const Items* items = Items::instance;
    if (items == nullptr) return;
    const auto record = items->GetMissionItem(mission);
    const auto location = items->GetLocationItemFromLocationType(locationType);
    // An unknown mission or location leaves the title and the reward icons as they were.
    if (!record || !location) return;
    // Mission ids run on across locations, while the title counts from 1 within one: mission 23 in
    // a location that starts at 21 gives 23 - 21 + 1 = 3.
    Utils::ChangeText(MissionText.get(), "MISSION " + std::to_string(mission - location->startMisison + 1));
    MissionsRewardIcons::Clear(RewardsPanel.get());
    const auto rewards = items->GetRewardsFromMission(mission, Data::MissionType::CAMPAIGN);
    MissionsRewardIcons::Add(RewardsPanel.get(), rewards.get(), [](int itemId) {
        // XP and coins fail this test, which leaves them out of the icon row.
        return itemId != static_cast<int>(Data::ResourceItemIDs::XP) &&
               itemId != static_cast<int>(Data::ResourceItemIDs::COIN);
    });
    // Gifts are added while the wins at this location are below the mission's number: with 4 wins,
    // mission 5 shows them and a replay of mission 4 does not.
    if (CampaignStartRule::Wins(locationType) < mission) {
        const auto gifts = items->GetGiftsFromMission(mission);
        MissionsRewardIcons::Add(RewardsPanel.get(), gifts.get(), [](int) { return true; });
    }
}

void CampaignLobbyWindowCtrl::RenderDeck() {
    DataListComponentCtrl* list = TroopsDataList.get();
    if (list == nullptr) return;
    // Cleared before the strip is known, so the old cards are gone even when there is nothing to
    // draw.
    list->Clear();
    const std::vector<DeckCard> cards = DeckStrip();
    if (cards.empty()) return;
    auto options = std::make_shared<DataListComponentOptions>();
    options->prefab = DeckContentItem;
    for (const DeckCard& card : cards) {
        auto record = std::make_shared<DeckContentItemOptions>();
        record->id = card.id;
        record->type = card.empty ? DeckContentItemCtrl::Type::EMPTY
                                  : DeckContentItemCtrl::Type::DECK_ITEM_FOR_LOBBY_WINDOW;
        options->list.push_back(record);
    }
    list->SetData(options);
    // The list keeps a card where it was first made (a redraw after a hire reuses them): the strip
    // puts them in its own order, the units in the unit list's order before the empty slots.
    int position = 0;
    // position moves on just for cards that the list really holds, so a missing card leaves no gap
    // in the order.
    for (const DeckCard& card : cards)
        if (UIBehaviour* item = list->GetItem(card.id)) item->gameObject().SetSiblingIndex(position++);
}

void CampaignLobbyWindowCtrl::RenderBosses() {
    DataListComponentCtrl* list = BossesDataList.get();
    if (list == nullptr) return;
    auto options = std::make_shared<DataListComponentOptions>();
    options->prefab = BossItem;
    // Without the market list no records are made, and the list is given an empty set.
    for (int id : MarketList(Data::MarketListIDs::BOSSES)) {
        auto record = std::make_shared<UIBehaviourOptions>();
        record->id = id;
        options->list.push_back(record);
    }
    list->SetData(options);
}

void CampaignLobbyWindowCtrl::OnSelectTab() {
    const TabComponentCtrl* tabs = TabComponent.get();
    if (tabs == nullptr) return;
    const int i = tabs->selectedTabIndex;
    if (tabs)
        for (std::size_t t = 0; t < tabs->tabs.size(); ++t)
            if (TabItemButtonCtrl* tab = tabs->tabs[t].get()) tab->SetSelected(static_cast<int>(t) == i);
    // With no tab selected (index -1) both pages are hidden.
    WindowParts::SetShown(CampaignComponent, i == 0);
    WindowParts::SetShown(BossComponent, i == 1);
    if (BossComponent) RenderBosses();
}

void CampaignLobbyWindowCtrl::OnClickPlayButton() {
    // Copied before anything closes, so the mission loaded at the end is the one paid for even if
    // the static fields change in between.
    const int m = mission;
    const Data::LocationType location = locationType;
    UIController* ui = UIController::Current();
    const CampaignStartRule::Verdict verdict = CampaignStartRule::Pay(m, location);
    if (verdict == CampaignStartRule::Verdict::FUEL_SHORT && ui) ui->ShowFuelRewardAdWindow(m);
    // Just START goes on. After a shortage or another refusal the lobby stays open, with nothing
    // closed or loaded.
    if (verdict != CampaignStartRule::Verdict::START) return;
    // Done before Close because it reads the button's position; the amount is negative to show
    // fuel being spent.
    if (ui)
        if (engine::GameObject* button = BattleButton.get())
            ui->ShowFlyingResourceItem(static_cast<int>(Data::ResourceItemIDs::FUEL),
                                       -CampaignStartRule::FuelCost(), button->transform().position());
    Close();
    if (MainMenuWindowCtrl* menu = MainMenuWindowCtrl::instance.get(); ClosableWindowCtrl::IsActive(menu))
        menu->Close();
    // The missions window the lobby was opened over would otherwise stay over the battle.
    if (MissionsWindowCtrl* missions = MissionsWindowCtrl::instance.get();
        ClosableWindowCtrl::IsActive(missions))
        missions->Close();
    // Loads once the lobby, the main menu and the missions window have been told to close.
    CampaignStartRule::Load(m, location);
}

void CampaignLobbyWindowCtrl::OnClickEditTeamButton() {
    // Ignores a second tap while the window is going, which would open the deck window twice.
    if (isClosing) return;
    if (MissionsWindowCtrl* missions = MissionsWindowCtrl::instance.get();
        ClosableWindowCtrl::IsActive(missions))
        missions->Close();
    Close();
    // mission and locationType are static, so they can be read after Close.
    if (UIController* ui = UIController::Current()) ui->ShowDeckWindow(mission, locationType);
    // The player is on the way to the team screen, so the next Refresh shows no badge.
    if (LocalStore* store = LocalStore::instance) store->SetData(kNewUnitFlag, false);
}

void CampaignLobbyWindowCtrl::OnClickBackButton() {
    // Leaves an open missions window alone, unlike the play, edit and home buttons.
    Close();
    if (UIController* ui = UIController::Current()) ui->ShowMainMenuWindow();
}

void CampaignLobbyWindowCtrl::OnClickHomeButton() {
    Close();
    if (MissionsWindowCtrl* missions = MissionsWindowCtrl::instance.get();
        ClosableWindowCtrl::IsActive(missions))
        missions->Close();
    // The qualified name runs the base class's handler once the two windows have been told to
    // close.
    ClosableWindowCtrl::OnClickHomeButton();
}

// ---- Template ----

void CampaignLobbyWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::CampaignLobbyWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& fonts = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "CAMPAIGN", {1600, 900});
        frame.panel->SetAnchoredPosition({0, -40});
        engine::GameObject& content = frame.content->gameObject();
        auto& window = root.AddComponent<CampaignLobbyWindowCtrl>();
        window.WindowAnimator = frame.animator;

        // The two tabs: the mission, and the bosses.
        engine::GameObject& tabsObject = engine::CreateUIObject("TabComponent", &content);
        UI::Place(tabsObject, {0.5f, 1}, {0, -40}, {700, 80});
        // Kept inactive while its buttons, the pages and the window's references are being made;
        // it is switched on again near the end.
        tabsObject.SetActive(false);
        auto& tabs = tabsObject.AddComponent<TabComponentCtrl>();
        UI::TabButtons(tabsObject, tabs, {"MISSION", "BOSSES"}, 330, {310, 72});
        // No tab counts as selected until SelectTab(0) below.
        tabs.selectedTabIndex = -1;

        // The mission tab.
        engine::GameObject& campaign = engine::CreateUIObject("CampaignComponent", &content);
        // The tab row reaches from 0 to 80 below the top (centre 40, height 80). The 96 kept free
        // here, and on the bosses page, leaves a gap of 16.
        engine::RectTransform::Ensure(campaign).StretchToParent({0, 0}, {0, 96});
        engine::Text& missionText = UI::Label(campaign, "MissionText", "", {0.5f, 1}, {0, -40}, {800, 70},
                                              fonts.title, c.text, engine::TextAnchor::MiddleCenter, true);
        UI::Label(campaign, "RewardsLabel", "REWARDS", {0.5f, 1}, {0, -100}, {400, 40}, fonts.small,
                  c.textMuted);
        engine::GameObject& rewards = UI::Row(campaign, "RewardsPanel", {0.5f, 1}, {0, -180}, {900, 130}, 8);
        // Shrinks the row with its icons: 900 by 130 takes up 720 by 104.
        engine::RectTransform::Ensure(rewards).SetLocalScale({0.8f, 0.8f, 1});
        UI::Label(campaign, "TeamLabel", "YOUR TEAM", {0.5f, 1}, {0, -268}, {400, 40}, fonts.small,
                  c.textMuted);
        engine::GameObject& strip =
            UI::Row(campaign, "TroopsDataList", {0.5f, 1}, {0, -390}, {1500, 200}, 12);
        auto& troops = strip.AddComponent<DataListComponentCtrl>();
        engine::ButtonParts edit = UI::Button(campaign, "EditTeamButton", "EDIT TEAM", {0.5f, 0}, {-330, 70},
                                              {330, 110}, engine::ButtonStyle::Secondary);
        auto& notify = edit.root->AddComponent<NotifyButtonCtrl>();
        engine::GameObject& badge = engine::CreateUIObject("NotificationComponent", edit.root);
        UI::Place(badge, {1, 1}, {-8, -8}, {48, 48});
        auto& dot = badge.AddComponent<engine::UIImage>();
        dot.SetSprite(engine::Theme::circleSprite());
        dot.SetColor(c.danger);
        engine::Text& badgeText =
            UI::Label(badge, "NotificationText", "!", {0.5f, 0.5f}, {0, 0}, {48, 48}, fonts.small,
                      {1, 1, 1, 1}, engine::TextAnchor::MiddleCenter, true);
        notify.NotificationComponent = &badge;
        notify.NotificationText = &badgeText;
        // Hidden until Refresh reads the stored flag.
        badge.SetActive(false);
        engine::ButtonParts battle = UI::Button(campaign, "BattleButton", "BATTLE", {0.5f, 0}, {150, 70},
                                                {420, 130}, engine::ButtonStyle::Success);
        // Moves the label to the left to make room for the fuel tile on the button's right side.
        battle.label->rectTransform().SetAnchoredPosition({-60, 0});
        // Stays null when the tile cannot be made; Refresh then skips the fuel cost and the button
        // still works.
        ResourceItemCtrl* cost = nullptr;
        if (engine::GameObject* tile = engine::Instantiate(ResourceItemCtrl::kTemplate, battle.root, true)) {
            UI::Place(*tile, {1, 0.5f}, {-80, 0}, engine::RectTransform::Ensure(*tile).sizeDelta())
                .SetLocalScale({0.6f, 0.6f, 1});
            cost = tile->GetComponent<ResourceItemCtrl>();
        }

        // The bosses tab.
        engine::GameObject& bosses = engine::CreateUIObject("BossComponent", &content);
        engine::RectTransform::Ensure(bosses).StretchToParent({0, 0}, {0, 96});
        engine::GameObject& view = engine::CreateUIObject("ScrollView", &bosses);
        engine::RectTransform::Ensure(view).StretchToParent({0, 20}, {0, 20});
        view.AddComponent<engine::RectMask>();
        view.AddComponent<engine::UIImage>().SetColor({0, 0, 0, 0.06f});
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        scroll.vertical = false;
        scroll.movementType = engine::ScrollRect::MovementType::Clamped;
        engine::GameObject& listObject = engine::CreateUIObject("BossesDataList", &view);
        engine::RectTransform& listRect = engine::RectTransform::Ensure(listObject);
        // Anchored and pivoted at the left edge, so the list grows to the right when it gets wider
        // and its first card stays in place.
        listRect.Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {1500, 560});
        auto& row = listObject.AddComponent<engine::HorizontalLayoutGroup>();
        row.spacing = 24;
        row.padding.left = 24;
        row.padding.right = 24;
        row.childAlignment = engine::TextAnchor::MiddleLeft;
        // The width follows the cards, so the list can outgrow its view and scroll. Four cards 360
        // wide need 4 * 360 + 3 * 24 + 2 * 24 = 1560, more than the 1500 set above.
        listObject.AddComponent<engine::ContentSizeFitter>().horizontalFit =
            engine::ContentSizeFitter::FitMode::PreferredSize;
        scroll.SetContent(&listRect);
        scroll.SetViewport(&engine::RectTransform::Ensure(view));
        auto& bossList = listObject.AddComponent<DataListComponentCtrl>();
        bosses.SetActive(false);

        window.MissionText = &missionText;
        window.RewardsPanel = &rewards;
        window.TroopsDataList = &troops;
        window.BossesDataList = &bossList;
        window.NotifyButton = &notify;
        window.TabComponent = &tabs;
        window.CampaignComponent = &campaign;
        window.BossComponent = &bosses;
        window.BattleButton = battle.root;
        window.MissionCostResourceItem = cost;
        tabsObject.SetActive(true);
        // Runs before the listener is added, so OnSelectTab is not called for the first tab. Its
        // result is set up by hand instead: the bosses page was made inactive above, and the loop
        // below marks the first button.
        tabs.SelectTab(0);
        const engine::Ref<CampaignLobbyWindowCtrl> self(&window);
        tabs.onSelectTab.Add([self] {
            // A tab change during closing is ignored, so a window on its way out does not redraw
            // its lists.
            if (CampaignLobbyWindowCtrl* w = self.get(); w && !w->isClosing) w->OnSelectTab();
        });
        for (std::size_t t = 0; t < tabs.tabs.size(); ++t)
            if (TabItemButtonCtrl* tab = tabs.tabs[t].get()) tab->SetSelected(t == 0);
        UI::OnTap(edit, UI::Call(window, &CampaignLobbyWindowCtrl::OnClickEditTeamButton));
        UI::OnTap(battle, UI::Call(window, &CampaignLobbyWindowCtrl::OnClickPlayButton));
        // The cast gives Bind an object of the same class as the member pointer.
        WindowParts::Bind(frame.closeButton, static_cast<ClosableWindowCtrl&>(window),
                          &ClosableWindowCtrl::Close);
    });
}
