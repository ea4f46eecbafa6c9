/*
 * Drives one window class behind two templates, a full and a mini one, around a stats panel that
 * does the listing and selecting. Opening runs from SetOptions, which copies the options into
 * fields, through Init to a delayed routine that fills the panel from those fields. The builders
 * at the end create the objects and wire the references; parts a template leaves out stay empty,
 * which is why the methods test them before use. The upgrades tutorial is a separate path that
 * locks the other buttons until the panel's action button is clicked.
 */
#include "windows/TroopsWindowCtrl.hpp"

#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "services/MediationController.hpp"
#include "store/LocalStore.hpp"
#include "ui/TutorialController.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "ui/widgets/DefaultButtonCtrl.hpp"
#include "ui/widgets/TabComponentCtrl.hpp"
#include "windows/BoosterContentsCtrl.hpp"
#include "windows/CampaignLobbyWindowCtrl.hpp"
#include "windows/DeckWindowCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/UnitsStatsComponentCtrl.hpp"
#include "windows/WindowParts.hpp"

// Shared by the full and the mini window: whichever ran Init last holds it.
engine::Ref<TroopsWindowCtrl> TroopsWindowCtrl::instance;

namespace {

// Gives -1 when the items are not loaded, the list id is unknown or the list is empty.
int FirstOf(int listId) {
    const Items* items = Items::instance;
    const auto list = items ? items->GetMarketItem(listId) : nullptr;
    const std::vector<int> ids = list ? list->GetItems() : std::vector<int>();
    return ids.empty() ? -1 : ids.front();
}

bool CampaignLobbyOpen() {
    return ClosableWindowCtrl::IsActive(CampaignLobbyWindowCtrl::instance.get());
}

}  // namespace

void TroopsWindowCtrl::Awake() {
    // The handler captures a bare `this`, so it is registered with this window as owner and
    // OnDestroy has to remove it by that owner.
    ClosableWindowCtrl::Awake();
    // A window opening on the popup layer over this one hides the large preview.
    ClosableWindowCtrl::OnPopupWindowShown.Add(
        [this] {
            // The event is static and reaches hidden windows too; one that is inactive or already
            // closing leaves its preview alone.
            if (!IsActive() || isClosing) return;
            if (UnitsStatsComponentCtrl* panel = UnitsStatsComponent.get())
                panel->HideActivedArmatureUIPrefab();
        },
        this);
}

void TroopsWindowCtrl::OnDestroy() {
    ClosableWindowCtrl::OnPopupWindowShown.RemoveOwner(this);
    // Another window of this class may have taken `instance` since, so only the current holder
    // clears it.
    if (instance.get() == this) instance.reset();
}

// Options of another type, or none, reset only `isMiniWindow`; the item, the origin and the type
// keep their earlier values.
void TroopsWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    isMiniWindow = false;
    if (const auto troops = std::dynamic_pointer_cast<TroopsWindowOptions>(record)) {
        _selectedItemId = troops->selectedItemId;
        _fromWindow = troops->fromWindow;
        isMiniWindow = troops->isMiniWindow;
        _type = troops->type;
    }
    // Has to follow the copying above, since the routine works from the fields and not from the
    // record.
    Init();
    WindowParts::SetShown(UnequipButton, !CampaignLobbyOpen());
}

void TroopsWindowCtrl::Init() {
    instance = this;
    if (SceneController::Current() == nullptr) return;
    // A second SetOptions within the 0.1 s wait drops the pending routine, so the panel is filled
    // once, with the latest options.
    StopCoroutine(initRoutine_);
    initRoutine_ = StartCoroutine(_Init(), "_Init");
    if (MediationController* mediation = MediationController::instance.get()) mediation->HideBannerAd();
}

engine::Routine TroopsWindowCtrl::_Init() {
    co_await engine::WaitForSeconds(0.1f);
    // Looked up after the wait, because the panel may have gone in the meantime.
    UnitsStatsComponentCtrl* panel = UnitsStatsComponent.get();
    if (panel == nullptr) co_return;
    const bool truck = _type == Type::TRUCK;
    panel->Init(truck ? UnitsStatsComponentCtrl::Type::TRUCK : UnitsStatsComponentCtrl::Type::TROOP,
                FirstOf(truck ? UnitsStatsComponentCtrl::kTrucksList : UnitsStatsComponentCtrl::kTroopsList));
    // Comes after Init so that the requested item replaces the first one; -1 leaves the first one
    // selected.
    if (_selectedItemId != -1) panel->SelectItem(_selectedItemId);
    // The booster page belongs to the troops; the truck face has no tabs.
    if (TabComponentCtrl* tabs = TabComponent.get()) {
        tabs->gameObject().SetActive(!truck);
        // Runs for trucks as well, so a window last left on the boosters returns to page 0.
        tabs->SelectTab(0);
    }
}

// Brings the buttons and the panel in line with the selected index. With index 1 the first button
// is deselected, the second selected and the panel hidden; any other index shows the panel.
void TroopsWindowCtrl::OnSelectTab() {
    TabComponentCtrl* tabs = TabComponent.get();
    if (tabs == nullptr) return;
    for (std::size_t i = 0; i < tabs->tabs.size(); ++i)
        if (TabItemButtonCtrl* tab = tabs->tabs[i].get())
            tab->SetSelected(static_cast<int>(i) == tabs->selectedTabIndex);
    if (UnitsStatsComponentCtrl* panel = UnitsStatsComponent.get())
        panel->gameObject().SetActive(tabs->selectedTabIndex != 1);
}

// Coming from the campaign lobby, the way back is rebuilt: this window closes, then the missions
// window opens, then the lobby with the mission and location type kept in its static fields.
void TroopsWindowCtrl::OnClickBackButton() {
    if (_fromWindow != "campaign_lobby") {
        ClosableWindowCtrl::OnClickBackButton();
        return;
    }
    Close();
    if (UIController* ui = UIController::Current()) {
        ui->ShowMissionsWindow();
        ui->ShowCampaignLobbyWindow(CampaignLobbyWindowCtrl::mission, CampaignLobbyWindowCtrl::locationType);
    }
}

void TroopsWindowCtrl::OnClickUnequipButton() {
    DeckWindowCtrl* deck = DeckWindowCtrl::instance.get();
    // Without an open deck window there is nothing to take the unit out of, and this window stays
    // open.
    if (!ClosableWindowCtrl::IsActive(deck)) return;
    deck->DeselectItem(_selectedItemId);
    Close();
}

void TroopsWindowCtrl::PlayUpgradesTutorial() {
    UnitsStatsComponentCtrl* panel = UnitsStatsComponent.get();
    engine::Button* action = panel ? panel->ActionButton.get() : nullptr;
    if (action == nullptr) return;
    // Calling this again before the click shows the arrow again but adds no second listener.
    if (!tutorialListening_) {
        tutorialListening_ = true;
        const engine::Ref<TroopsWindowCtrl> self(this);
        const engine::Ref<engine::Button> button(action);
        // The listener needs its own id to remove itself, but the id exists only once AddListener
        // returns. Both sides therefore share this holder, which is filled right after the lambda
        // is created.
        auto id = std::make_shared<engine::UIListenerId>();
        *id = action->onClick().AddListener([self, button, id] {
            if (engine::Button* b = button.get()) b->onClick().RemoveListener(*id);
            if (TroopsWindowCtrl* w = self.get()) w->OnClickActionButtonListener();
        });
    }
    if (UIController* ui = UIController::Current()) ui->ShowTutorialArrow(&action->gameObject(), 90);
    // Stays in force until OnClickActionButtonListener enables the buttons again.
    DefaultButtonCtrl::SetDisableAllButtonExcept(action->gameObject().GetComponent<DefaultButtonCtrl>());
}

// Undoes each step of PlayUpgradesTutorial, then stops the tutorial and records it as played.
// Clearing the flag first lets a later run listen again.
void TroopsWindowCtrl::OnClickActionButtonListener() {
    tutorialListening_ = false;
    if (UIController* ui = UIController::Current()) ui->HideTutorialArrow();
    DefaultButtonCtrl::EnableAllButtons();
    if (TutorialController* tutorials = TutorialController::instance.get()) tutorials->StopTutorial();
    if (LocalStore* store = LocalStore::instance) store->MarkTutorialAsPlayed(kUpgradesTutorial);
}

// ---- Templates ----

namespace {

using UI = SettingsGroupUi;

void BuildFull(engine::GameObject& root) {
    engine::Theme::Init();
    engine::RectTransform::Ensure(root).StretchToParent();
    engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "TROOPS", {1700, 860});
    engine::GameObject& content = frame.content->gameObject();

    engine::GameObject& troopsPage = engine::CreateUIObject("TroopsPage", &content);
    engine::RectTransform::Ensure(troopsPage).StretchToParent({0, 0}, {0, 0});
    UnitsStatsComponentCtrl& panel =
        UnitsStatsComponentCtrl::Build(troopsPage, UnitsStatsComponentCtrl::Layout::FULL);
    engine::GameObject& boostersPage = engine::CreateUIObject("BoostersPage", &content);
    engine::RectTransform::Ensure(boostersPage).StretchToParent();
    boostersPage.SetActive(false);
    UnitsStatsComponentCtrl& boosters =
        UnitsStatsComponentCtrl::Build(boostersPage, UnitsStatsComponentCtrl::Layout::BOOSTERS);
    auto& boosterContents = boostersPage.AddComponent<BoosterContentsCtrl>();
    // The booster page has a stats panel of its own; the window's UnitsStatsComponent is the one
    // on the troops page.
    boosterContents.BoostersStatsComponent = &boosters;

    // Tabs over the panel: the troops, the booster upgrades.
    engine::GameObject& tabsObject = engine::CreateUIObject("TabComponent", &frame.panel->gameObject());
    UI::Place(tabsObject, {0, 1}, {560, -56}, {520, 72});
    // Off until _Init decides: troops mode switches the tabs on, truck mode leaves them off.
    tabsObject.SetActive(false);
    auto& tabs = tabsObject.AddComponent<TabComponentCtrl>();
    UI::TabButtons(tabsObject, tabs, {"TROOPS", "BOOSTERS"}, 250, {236, 64});
    // Same order as the captions; OnSelectTab relies on the boosters being index 1.
    tabs.tabContents = {&troopsPage, &boostersPage};
    // No page is selected yet, so the first SelectTab(0) is a real change.
    tabs.selectedTabIndex = -1;

    auto& window = root.AddComponent<TroopsWindowCtrl>();
    window.WindowAnimator = frame.animator;
    window.UnitsStatsComponent = &panel;
    window.TabComponent = &tabs;
    window.BoosterContents = &boosterContents;
    const engine::Ref<TroopsWindowCtrl> self(&window);
    // Holds a Ref and not the window itself, so a tab event after the window is destroyed does
    // nothing.
    tabs.onSelectTab.Add([self] {
        if (TroopsWindowCtrl* w = self.get()) w->OnSelectTab();
    });
    // The member is virtual, so the call through the base class still reaches this class's
    // override and its way back to the lobby.
    WindowParts::Bind(frame.closeButton, static_cast<ClosableWindowCtrl&>(window),
                      &ClosableWindowCtrl::OnClickBackButton);
}

// Has no tabs and no booster page, so the tab steps of _Init and OnSelectTab fall away.
void BuildMini(engine::GameObject& root) {
    engine::Theme::Init();
    engine::RectTransform::Ensure(root).StretchToParent();
    engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "TROOP", {1500, 760});
    engine::GameObject& content = frame.content->gameObject();
    UnitsStatsComponentCtrl& panel =
        UnitsStatsComponentCtrl::Build(content, UnitsStatsComponentCtrl::Layout::MINI);
    engine::ButtonParts unequip = UI::Button(content, "UnequipButton", "UNEQUIP", {0, 0}, {230, 70},
                                             {300, 84}, engine::ButtonStyle::Danger);
    auto& window = root.AddComponent<TroopsWindowCtrl>();
    window.WindowAnimator = frame.animator;
    window.UnitsStatsComponent = &panel;
    window.UnequipButton = unequip.root;
    UI::OnTap(unequip, UI::Call(window, &TroopsWindowCtrl::OnClickUnequipButton));
    // Bound to Close and not to the back handler: the mini window just uncovers the window it was
    // opened over.
    WindowParts::Bind(frame.closeButton, static_cast<ClosableWindowCtrl&>(window),
                      &ClosableWindowCtrl::Close);
}

}  // namespace

// Both names build the same class; `isMiniWindow` comes from the options, not from the template.
void TroopsWindowCtrl::RegisterTemplates() {
    UnitsStatsComponentCtrl::RegisterTemplates();
    engine::Templates::Register(UIController::TroopsWindow, BuildFull);
    engine::Templates::Register(UIController::TroopsWindowMini, BuildMini);
}
