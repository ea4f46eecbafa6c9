/*
 * Draws the missions window: a list of campaign rows, locations or bosses, and a detail area with
 * the rewards and play buttons of the selected mission. RenderPage is the hub: it clears the list
 * and picks a renderer by selectedMissionType and onLocationsMode, and the tabs, the location
 * tiles and the store's unlock event lead back to it. Rows fill their own mission tiles; a tile
 * finds the window above it and may select itself through OnClickMissionItem, which keeps
 * selectedItem and reloads the details. Paying for and starting a mission go through
 * CampaignStartRule.
 */
#include "windows/MissionsWindowCtrl.hpp"

#include <algorithm>
#include <string>

#include "app/Utils.hpp"
#include "battle/CampaignStartRule.hpp"
#include "battle/SceneController.hpp"
#include "common/Config.hpp"
#include "data/BattleRecords.hpp"
#include "data/Items.hpp"
#include "data/MissionItemData.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "services/MediationController.hpp"
#include "services/SoundController.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/CollectRewardsWindowCtrl.hpp"
#include "windows/MissionsRewardIcons.hpp"
#include "windows/NewRankWindowCtrl.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<MissionsWindowCtrl> MissionsWindowCtrl::instance;

using L = Data::LocationType;

namespace {

constexpr int kBossList = 223;
constexpr int kLocation1 = 445;
constexpr int kColdWar = 448;
constexpr int kIntenseWar = 449;

bool IsDevelopment() {
    return Config::env == Data::ENVIRONMENT::DEVELOPMENT;
}

// Without a store every location counts as locked.
bool Unlocked(int locationId) {
    const LocalStore* store = LocalStore::instance;
    return store != nullptr && store->IsLocationUnlocked(locationId);
}

// Walks up from the object's parent to the nearest window, so a tile talks to the window it sits
// in and not to whatever `instance` holds. The result is null for a tile outside a window, which
// callers have to check.
MissionsWindowCtrl* WindowAbove(engine::GameObject& object) {
    for (engine::GameObject* o = object.parent(); o != nullptr; o = o->parent())
        if (auto* window = o->GetComponent<MissionsWindowCtrl>()) return window;
    return nullptr;
}

// One prefab serves the whole list, so a teaser row and a mission row share CampaignSetItem and
// part ways only in CampaignSetItemCtrl::_SetData.
void FillList(DataListComponentCtrl* list, const std::string& prefab,
              std::vector<std::shared_ptr<UIBehaviourOptions>> records) {
    if (list == nullptr) return;
    auto options = std::make_shared<DataListComponentOptions>();
    options->prefab = prefab;
    options->list = std::move(records);
    list->SetData(options);
}

std::vector<std::shared_ptr<UIBehaviourOptions>> PlainRecords(const std::vector<int>& ids) {
    std::vector<std::shared_ptr<UIBehaviourOptions>> records;
    for (int id : ids) {
        auto record = std::make_shared<UIBehaviourOptions>();
        record->id = id;
        records.push_back(record);
    }
    return records;
}

void SetScale(DataListComponentCtrl* list, float scale) {
    if (list == nullptr) return;
    engine::RectTransform::Ensure(list->gameObject()).SetLocalScale({scale, scale, 1});
}

void SetColor(const engine::Ref<engine::UIImage>& image, engine::Color color) {
    if (engine::UIImage* i = image.get()) i->SetColor(color);
}

}  // namespace

// ---- A mission ----

void CampaignItemCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    // A record of another type is ignored here, and the tile keeps its earlier mission.
    if (const auto options = std::dynamic_pointer_cast<CampaignItemOptions>(data)) _SetData(*options);
}

void CampaignItemCtrl::_SetData(const CampaignItemOptions& options) {
    mission = options.id;
    locationType = options.locationType;
    Utils::ChangeText(MissionText.get(), std::to_string(mission));
}

int CampaignItemCtrl::Wins() const {
    return CampaignStartRule::Wins(locationType);
}

// Greys the tile through its three colour channels: 1 for a reachable mission, 0.5 for one that is
// not. Alpha stays 1.
void CampaignItemCtrl::SetActive(bool isTrue) {
    const float x = isTrue ? 1.0f : 0.5f;
    const engine::Color color{x, x, x, 1};
    if (engine::Text* text = MissionText.get()) text->SetColor(color);
    SetColor(VerticalLineImage, color);
    SetColor(TopPanelImage, color);
}

// Has to run after SetActive: it overwrites the line and top panel colours of a reachable mission,
// while an unreachable one keeps its grey, selected or not. The number's colour is left to
// SetActive.
void CampaignItemCtrl::SetSelected(bool isTrue) {
    if (engine::UIImage* top = TopPanelImage.get()) {
        const float s = isTrue ? 1.5f : 1.0f;
        top->rectTransform().SetLocalScale({s, s, 1});
    }
    // A reachable mission (the first of a location without a win included) shows its selection colour.
    if (CampaignStartRule::IsReachable(mission, locationType)) {
        const engine::Color color = isTrue ? kSelectedColor : engine::Color{1, 1, 1, 1};
        SetColor(VerticalLineImage, color);
        SetColor(TopPanelImage, color);
    }
    WindowParts::SetShown(IndicatorArrow, isTrue);
}

// Redraws the tile from the current wins and lets the tile that is due to be played select itself.
void CampaignItemCtrl::Refresh() {
    SetActive(CampaignStartRule::IsReachable(mission, locationType));
    WindowParts::SetShown(HorizontalLineLeft, mission > 1);
    MissionsWindowCtrl* window = WindowAbove(gameObject());
    SetSelected(window != nullptr && window->selectedItem.get() == this);
    const Items* items = Items::instance;
    const LocalStore* store = LocalStore::instance;
    if (window == nullptr || items == nullptr || store == nullptr) return;
    const auto saved = items->GetLocationItem(store->selectedLocation());
    // One page can hold tiles of three location types, so only those of the saved location's type
    // go on to select themselves.
    if (!saved || saved->locationType != locationType) return;
    const int wins = Wins();
    const int first = CampaignStartRule::FirstMission(locationType);
    const int last = CampaignStartRule::LastMission(locationType);
    // Three cases pick the tile: the mission after the last win (3 wins, mission 4); the first
    // mission of a location without a win, where wins + 1 is 1 although the location may start at
    // 71; and the last mission once it is won, since no next tile exists.
    if (mission == wins + 1 || (wins == 0 && mission == first) || (wins == last && mission == last))
        window->OnClickMissionItem(this);
}

void CampaignItemCtrl::OnClickThis() {
    if (MissionsWindowCtrl* window = WindowAbove(gameObject())) window->OnClickMissionItem(this);
}

// ---- A row ----

void CampaignSetItemCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    if (const auto options = std::dynamic_pointer_cast<CampaignSetItemOptions>(data)) _SetData(*options);
}

// Both branches set the padding, the background sprite and its colour, so a row filled again with
// the other kind keeps nothing of the old look.
void CampaignSetItemCtrl::_SetData(const CampaignSetItemOptions& options) {
    id = options.id;
    locationType = options.locationType;
    engine::HorizontalLayoutGroup* layout = HorizontalLayout.get();
    engine::UIImage* bg = BG.get();
    if (id == kColdWarTeaser || id == kIntenseWarTeaser) {
        if (layout) layout->padding.bottom = 0;
        FillList(DataList.get(), id == kColdWarTeaser ? ColdwarPackItem : IntenseWWPackItem,
                 PlainRecords({id == kColdWarTeaser ? 351 : 404}));
        if (bg) {
            bg->SetSprite(nullptr);
            bg->SetColor({0, 0, 0, 1});
        }
    } else {
        if (layout) layout->padding.bottom = 30;
        std::vector<std::shared_ptr<UIBehaviourOptions>> missions;
        // A row's id fixes its ten missions: row 0 holds 1 to 10, row 7 holds 71 to 80. The ids
        // listed in CampaignSets therefore decide which missions appear.
        for (int m = 10 * id + 1; m <= 10 * id + 10; ++m) {
            auto record = std::make_shared<CampaignItemOptions>();
            record->id = m;
            record->locationType = locationType;
            missions.push_back(record);
        }
        FillList(DataList.get(), CampaignItem, std::move(missions));
        if (bg) {
            // A row id without a thumbnail gets no sprite, where an unchecked index would run past
            // the end of the vector.
            bg->SetSprite(id >= 0 && id < static_cast<int>(bgThumbnails.size())
                              ? bgThumbnails[static_cast<std::size_t>(id)]
                              : nullptr);
            bg->SetColor({1, 1, 1, 1});
        }
    }
    Refresh();
}

void CampaignSetItemCtrl::Refresh() {
    const DataListComponentCtrl* list = DataList.get();
    if (list == nullptr) return;
    // Teaser items fail the cast and are passed over, as are tiles that are switched off. A tile's
    // Refresh can reach OnClickMissionItem, which must not refill this list while the loop walks
    // it.
    for (const auto& [missionId, item] : list->items())
        if (auto* mission = dynamic_cast<CampaignItemCtrl*>(item.get());
            mission && mission->gameObject().activeSelf())
            mission->Refresh();
}

// ---- A location ----

void LocationItemCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    if (!data) return;
    itemId = data->id;
    const Items* items = Items::instance;
    const auto record = items ? items->GetLocationItem(itemId) : nullptr;
    if (!record) return;
    // The names read "Location <name>": the list shows the name alone (a name too short to have the
    // prefix shows as it is).
    Utils::ChangeText(NameText.get(), record->name.size() >= 9 ? record->name.substr(9) : record->name);
    if (engine::UIImage* thumb = Thumb.get())
        if (UIController* ui = UIController::Current()) thumb->SetSprite(ui->GetSpriteByName(record->thumb));
    WindowParts::SetShown(NamePanelButtonBG, Unlocked(itemId));
}

void LocationItemCtrl::OnClickThis() {
    if (MissionsWindowCtrl* window = MissionsWindowCtrl::instance.get()) window->OnClickLocationItem(itemId);
}

// ---- The tabs ----

void MissionTypeTabComponentCtrl::SelectTab(int tabIndex) {
    // The base class switches the tab first. The page follows only when these tabs sit inside the
    // active window, which the walk up the parents checks.
    TabComponentCtrl::SelectTab(tabIndex);
    MissionsWindowCtrl* window = MissionsWindowCtrl::instance.get();
    if (window == nullptr || !window->IsActive()) return;
    for (engine::GameObject* o = gameObject().parent(); o != nullptr; o = o->parent())
        if (o == &window->gameObject()) {
            // The tab's position is cast straight to a MissionType, so the tabs must stand in the
            // order of the enum's values; RenderPage relies on the same when it marks the selected
            // tab.
            window->SelectMissionType(static_cast<Data::MissionType>(tabIndex));
            window->RenderPage(true);
            return;
        }
}

// ---- The window ----

const std::vector<int>& MissionsWindowCtrl::LocationIds() {
    static const std::vector<int> ids{445, 446, 450, 627};
    return ids;
}

// Lists the rows of a location's page, each with the location type its missions count for. Page
// 445 joins three types: with the Cold War unlocked and the intense war locked it gives rows 0 to
// 9 and one teaser. Rows 15 to 19 of location 446 stand for missions 151 to 200. An unknown id
// gives no rows.
std::vector<MissionsWindowCtrl::SetRecord> MissionsWindowCtrl::CampaignSets(int locationId) {
    std::vector<SetRecord> sets;
    const auto range = [&sets](int first, int last, L type) {
        for (int s = first; s <= last; ++s)
            sets.push_back({s, type});
    };
    // The two war ids and -1 have no page of their own and open LOCATION_1's.
    if (locationId == kColdWar || locationId == kIntenseWar || locationId == -1) locationId = kLocation1;
    switch (locationId) {
        case kLocation1:
            range(0, 6, L::LOCATION_1);
            if (Unlocked(kColdWar))
                range(7, 9, L::COLDWAR);
            else
                sets.push_back({CampaignSetItemCtrl::kColdWarTeaser, L::LOCATION_1});
            if (Unlocked(kIntenseWar))
                range(10, 14, L::INTENSE_WAR);
            else
                sets.push_back({CampaignSetItemCtrl::kIntenseWarTeaser, L::LOCATION_1});
            break;
        case 446:
            range(15, 19, L::LOCATION_2);
            break;
        case 450:
            range(20, 24, L::LOCATION_3);
            break;
        case 627:
            range(25, 31, L::LOCATION_4);
            break;
        default:
            break;
    }
    return sets;
}

void MissionsWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    if (LocalStore* store = LocalStore::instance) {
        // Both handlers capture the raw window pointer, so they are added with `this` as owner and
        // OnDestroy removes them by that owner; left in place, they would be called on a destroyed
        // window.
        store->OnUnlockLocationEvent.Add([this](L) { RenderPage(); }, this);
        store->OnRemovePopupAdsEvent.Add([this] { Refresh(); }, this);
    }
}

void MissionsWindowCtrl::OnDestroy() {
    if (LocalStore* store = LocalStore::instance) {
        store->OnUnlockLocationEvent.RemoveOwner(this);
        store->OnRemovePopupAdsEvent.RemoveOwner(this);
    }
    if (instance.get() == this) instance.reset();
}

void MissionsWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    _SetOptions(std::dynamic_pointer_cast<MissionsWindowOptions>(record));
}

void MissionsWindowCtrl::_SetOptions(const std::shared_ptr<MissionsWindowOptions>& record) {
    // Without the catalogue nothing is drawn, and `instance` is not set either.
    if (Items::instance == nullptr) return;
    onLocationsMode = record && record->isLocationsMode;
    // Locations are drawn only on the campaign page, so this mode forces that type. Otherwise the
    // window keeps the type it had.
    if (onLocationsMode) selectedMissionType = Data::MissionType::CAMPAIGN;
    // Set before the first render, since location tiles and tabs reach the window through it.
    instance = this;
    RenderPage(false);
    if (SoundController* sound = SoundController::instance.get()) sound->PlayBGMIfNotExists();
    RefreshPlayButton();
    Refresh();
    if (MediationController* mediation = MediationController::instance.get()) mediation->HideBannerAd();
}

void MissionsWindowCtrl::Refresh() {
    const LocalStore* store = LocalStore::instance;
    // Offered from the fourth LOCATION_1 win on, until the ads have been removed.
    WindowParts::SetShown(NoAdsButton,
                          CampaignStartRule::Wins(L::LOCATION_1) >= 4 && store && !store->popAdsRemoved);
}

void MissionsWindowCtrl::RefreshPlayButton() {
    // Both play buttons are disabled while a reward or new rank window exists. The state is read
    // only when this runs, so it has to run again once such a window is gone.
    const bool free =
        CollectRewardsWindowCtrl::instance.get() == nullptr && NewRankWindowCtrl::instance.get() == nullptr;
    if (engine::Button* play = PlayButton.get()) play->SetInteractable(free);
    if (engine::Button* play = PlayButtonNew.get()) play->SetInteractable(free);
}

// Rebuilds the page for the current type and mode. The flag decides what happens when the saved
// location is locked: true shows it with its unlock panel, false moves the choice back to
// LOCATION_1.
void MissionsWindowCtrl::RenderPage(bool allowLockedLocation) {
    WindowParts::SetShown(TopContainer, !onLocationsMode);
    // The unlock panel is hidden for every page at first; RenderCampaign shows it again for a
    // locked location.
    WindowParts::SetShown(UnlockOptionPanel, false);
    WindowParts::SetShown(FinishButton, IsDevelopment() &&
                                            selectedMissionType == Data::MissionType::CAMPAIGN &&
                                            !onLocationsMode);
    if (TabComponentCtrl* tabs = TabComponent.get())
        for (std::size_t i = 0; i < tabs->tabs.size(); ++i)
            if (TabItemButtonCtrl* tab = tabs->tabs[i].get())
                tab->SetSelected(static_cast<int>(i) == static_cast<int>(selectedMissionType));
    if (DataListComponentCtrl* list = DataList.get()) list->Clear();
    switch (selectedMissionType) {
        case Data::MissionType::CHALLENGES:
            RenderChallenges();
            break;
        case Data::MissionType::BOSSES:
            RenderBosses();
            break;
        case Data::MissionType::CAMPAIGN:
            if (onLocationsMode) {
                RenderLocations();
            } else if (LocalStore* store = LocalStore::instance) {
                int location = store->selectedLocation();
                if (!allowLockedLocation && !store->IsLocationUnlocked(location)) {
                    // The fallback is written to the store as well, because the tiles compare
                    // themselves with the saved location when they decide whether to select
                    // themselves.
                    store->SetSelectedLocation(kLocation1);
                    location = kLocation1;
                }
                RenderCampaign(location);
            }
            break;
        default:
            break;
    }
    // One layout serves all the pages, so both sets of values are written on each render and none
    // is left over from the page before.
    if (engine::HorizontalLayoutGroup* layout = DataListLayoutComponent.get()) {
        const bool locations = selectedMissionType == Data::MissionType::CAMPAIGN && onLocationsMode;
        layout->padding.left = locations ? 20 : 0;
        layout->padding.bottom = locations ? 20 : 60;
        layout->spacing = locations ? 20.0f : 0.0f;
    }
}

void MissionsWindowCtrl::RenderLocations() {
    WindowParts::SetShown(BottomContainer, false);
    WindowParts::SetShown(ComingSoonLabel, false);
    FillList(DataList.get(), LocationItem, PlainRecords(LocationIds()));
    WindowParts::SetShown(ColdWarBeginsPanel, false);
    WindowParts::SetShown(IntenseWorldWarPanel, false);
    SetScale(DataList.get(), 1);
    FocusToItem(nullptr);
}

void MissionsWindowCtrl::RenderCampaign(int locationId) {
    // The same mapping as in CampaignSets, needed here too because the record and the ordering
    // below depend on the id.
    if (locationId == kColdWar || locationId == kIntenseWar || locationId == -1) locationId = kLocation1;
    const Items* items = Items::instance;
    const auto record = items ? items->GetLocationItem(locationId) : nullptr;
    WindowParts::SetShown(ComingSoonLabel, false);
    WindowParts::SetShown(BottomContainer, true);

    const std::vector<SetRecord> sets = CampaignSets(locationId);
    std::vector<std::shared_ptr<UIBehaviourOptions>> records;
    for (const SetRecord& set : sets) {
        auto row = std::make_shared<CampaignSetItemOptions>();
        row->id = set.id;
        row->locationType = set.locationType;
        records.push_back(row);
    }
    FillList(DataList.get(), CampaignSetItem, std::move(records));
    // A tile may select itself when its row is filled, so the focus target is read only after the
    // list has its records.
    FocusToItem(selectedItem.get());
    SetScale(DataList.get(), 1);
    WindowParts::SetShown(ColdWarBeginsPanel, false);
    WindowParts::SetShown(IntenseWorldWarPanel, false);

    // The list keeps rows in the order they were first made: LOCATION_1's page orders its rows and the
    // two separators itself.
    if (DataListComponentCtrl* list = DataList.get(); list && locationId == kLocation1) {
        // Rows and separators share one counter, and a row the list does not have is skipped
        // without leaving a gap. With the Cold War unlocked, rows 0 to 6 take places 0 to 6, its
        // panel takes 7, and rows 7 to 9 take 8 to 10.
        int position = 0;
        const auto place = [list, &position](int id) {
            if (UIBehaviour* row = list->GetItem(id)) row->gameObject().SetSiblingIndex(position++);
        };
        const auto placePanel = [&position](const engine::Ref<engine::GameObject>& panel) {
            if (engine::GameObject* p = panel.get()) {
                // The panels were hidden above and come back only for an unlocked war.
                p->SetActive(true);
                p->SetSiblingIndex(position++);
            }
        };
        for (int s = 0; s <= 6; ++s)
            place(s);
        if (Unlocked(kColdWar)) {
            placePanel(ColdWarBeginsPanel);
            for (int s = 7; s <= 9; ++s)
                place(s);
        } else {
            place(CampaignSetItemCtrl::kColdWarTeaser);
        }
        if (Unlocked(kIntenseWar)) {
            placePanel(IntenseWorldWarPanel);
            for (int s = 10; s <= 14; ++s)
                place(s);
        } else {
            place(CampaignSetItemCtrl::kIntenseWarTeaser);
        }
    }

    // A location missing from the catalogue does not count as locked, as there would be no rank or
    // cost to show.
    const bool locked = record && !Unlocked(record->itemId);
    WindowParts::SetShown(UnlockOptionPanel, locked);
    if (locked) {
        Utils::ChangeText(UnlockText.get(), "Unlocks at Rank " + std::to_string(record->unlockRank));
        if (ResourceItemCtrl* cost = UnlockCostResourceItem.get())
            cost->SetData({record->cost.costType, record->cost.cost});
    }
}

void MissionsWindowCtrl::RenderBosses() {
    WindowParts::SetShown(ComingSoonLabel, false);
    WindowParts::SetShown(BottomContainer, false);
    const Items* items = Items::instance;
    const auto bosses = items ? items->GetMarketItem(kBossList) : nullptr;
    // The boss ids come from a market list; without it the page stays empty.
    FillList(DataList.get(), BossItem, PlainRecords(bosses ? bosses->GetItems() : std::vector<int>()));
    WindowParts::SetShown(ColdWarBeginsPanel, false);
    WindowParts::SetShown(IntenseWorldWarPanel, false);
    SetScale(DataList.get(), 0.8f);
    FocusToItem(nullptr);
}

void MissionsWindowCtrl::RenderChallenges() {
    // No list is filled here: RenderPage has already cleared it, and the label stands in its
    // place.
    WindowParts::SetShown(ComingSoonLabel, true);
    WindowParts::SetShown(BottomContainer, false);
    WindowParts::SetShown(ColdWarBeginsPanel, false);
    WindowParts::SetShown(IntenseWorldWarPanel, false);
}

void MissionsWindowCtrl::OnClickLocationItem(int locationId) {
    // The choice is saved before the render, because RenderPage reads the location from the store.
    // Locked locations are let through, which is how their unlock panel is reached.
    if (LocalStore* store = LocalStore::instance) store->SetSelectedLocation(locationId);
    onLocationsMode = false;
    RenderPage(true);
}

// Serves taps as well as tiles that select themselves. Selecting the current tile again is
// ignored, so repeated refreshes do not reload the details.
void MissionsWindowCtrl::OnClickMissionItem(CampaignItemCtrl* item) {
    if (item == nullptr || item == selectedItem.get()) return;
    if (!IsDevelopment()) {
        // Outside development builds a mission has to be won, next, or the first of its location.
        // With 3 wins mission 4 passes and 5 does not; a location that starts at 71 opens there
        // without a win, although 71 is above 0 + 1.
        const int wins = item->Wins();
        if (item->mission > wins + 1 && item->mission > CampaignStartRule::FirstMission(item->locationType))
            return;
    }
    if (CampaignItemCtrl* previous = selectedItem.get()) previous->SetSelected(false);
    item->SetSelected(true);
    selectedItem = item;
    LoadMissionDetails();
}

void MissionsWindowCtrl::LoadMissionDetails() {
    const Items* items = Items::instance;
    const CampaignItemCtrl* item = selectedItem.get();
    if (items && item) {
        const int mission = item->mission;
        // A mission missing from the catalogue leaves the previous title and reward tiles in
        // place.
        if (items->GetMissionItem(mission)) {
            Utils::ChangeText(MissionText.get(), "MISSION " + std::to_string(mission));
            MissionsRewardIcons::Clear(RewardsPanel.get());
            const auto rewards = items->GetRewardsFromMission(mission, Data::MissionType::CAMPAIGN);
            MissionsRewardIcons::Add(RewardsPanel.get(), rewards.get(), nullptr);
            // Gifts are listed only while the mission is not yet won; the rewards above show for a
            // replay too.
            if (item->Wins() < mission) {
                const auto gifts = items->GetGiftsFromMission(mission);
                MissionsRewardIcons::Add(RewardsPanel.get(), gifts.get(), nullptr);
            }
        }
    }
    // The fuel cost does not depend on the selection, so it is written even when nothing is
    // selected.
    if (ResourceItemCtrl* cost = PlayButtonResourceItem.get())
        cost->SetData({static_cast<int>(Data::ResourceItemIDs::FUEL), CampaignStartRule::FuelCost()});
}

void MissionsWindowCtrl::SelectMissionType(Data::MissionType missionType) {
    // The type is kept twice: here for drawing, and in the orchestrator, where OnClickFinishButton
    // and the mission loading window read it.
    selectedMissionType = missionType;
    if (SceneController* scene = SceneController::Current()) scene->currentMissionType = missionType;
}

// ---- Focus ----

void MissionsWindowCtrl::FocusToItem(CampaignItemCtrl* item) {
    UIController* ui = UIController::Current();
    if (ui == nullptr) return;
    // A new request replaces one that is still waiting, so the list moves only to the latest
    // target.
    ui->StopCoroutine(focusRoutine);
    // The routine runs on the UI controller and not on this window, so it is static and carries
    // references, which are checked after the wait.
    focusRoutine = ui->StartCoroutine(
        _FocusToItem(engine::Ref<MissionsWindowCtrl>(this), engine::Ref<CampaignItemCtrl>(item)),
        "MissionsWindowCtrl._FocusToItem");
}

engine::Routine MissionsWindowCtrl::_FocusToItem(engine::Ref<MissionsWindowCtrl> window,
                                                 engine::Ref<CampaignItemCtrl> item) {
    co_await engine::WaitForSeconds(0.1f);
    if (MissionsWindowCtrl* w = window.get()) w->_FocusNow(item);
}

void MissionsWindowCtrl::_FocusNow(engine::Ref<CampaignItemCtrl> item) {
    engine::ScrollRect* scroll = ScrollView.get();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (content == nullptr) return;
    engine::RectTransform* view = scroll->viewport();
    if (view == nullptr) view = engine::RectTransform::Of(scroll->gameObject());
    // A running scroll is stopped so that it cannot carry the content on, and the layout is
    // brought up to date so that the positions read below are those of the new rows.
    scroll->StopMovement();
    engine::Canvas::ForceUpdateCanvases();
    // Without an item the page goes back to its start at x = 0.
    float x = 0;
    if (const CampaignItemCtrl* target = item.get(); target && view) {
        // Both points are brought into the viewport's space, so that FocusX compares like with
        // like.
        const float listX = view->InverseTransformPoint(content->position()).x;
        const float itemX = view->InverseTransformPoint(target->gameObject().transform().position()).x;
        x = FocusX(listX, itemX);
    }
    scroll->SetContentAnchoredPosition({x, content->anchoredPosition().y});
}

// ---- Playing ----

void MissionsWindowCtrl::OnClickPlayButtonNew() {
    const CampaignItemCtrl* item = selectedItem.get();
    if (item == nullptr) return;
    // From 5 wins on the lobby opens and this window stays; with 4 or fewer the mission is paid
    // for and started directly.
    if (item->Wins() > 4) {
        if (UIController* ui = UIController::Current())
            ui->ShowCampaignLobbyWindow(item->mission, item->locationType);
        return;
    }
    OnClickPlayButton();
}

void MissionsWindowCtrl::OnClickPlayButton() {
    const CampaignItemCtrl* item = selectedItem.get();
    if (item == nullptr) return;
    // Copied out before Close, because the tile belongs to this window and may not outlive it.
    const int mission = item->mission;
    const L location = item->locationType;
    // Payment comes first: any verdict but START leaves the window open and loads nothing.
    if (CampaignStartRule::Pay(mission, location) != CampaignStartRule::Verdict::START) return;
    Close();
    CampaignStartRule::Load(mission, location);
}

void MissionsWindowCtrl::OnClickUnlockNowButton() {
    const Items* items = Items::instance;
    LocalStore* store = LocalStore::instance;
    SceneController* scene = SceneController::Current();
    if (items == nullptr || store == nullptr || scene == nullptr) return;
    const auto record = items->GetLocationItem(store->selectedLocation());
    // An unlocked location returns before any cost is taken, so a second tap does not pay twice.
    if (!record || Unlocked(record->itemId)) return;
    // The location is unlocked only when UseCost reports success. Nothing here redraws the page;
    // that is left to the OnUnlockLocationEvent handler added in Awake.
    if (scene->UseCost(record->cost.costType, record->cost.cost, "main_menu"))
        store->UnlockLocation(record->itemId, true);
}

void MissionsWindowCtrl::OnClickLocationsButton() {
    onLocationsMode = true;
    RenderPage(true);
}

void MissionsWindowCtrl::OnClickRemoveAdsButton() {
    if (UIController* ui = UIController::Current()) ui->OnClickRemoveAdsButton();
}

void MissionsWindowCtrl::OnClickFinishButton() {
    const Items* items = Items::instance;
    LocalStore* store = LocalStore::instance;
    SceneController* scene = SceneController::Current();
    const CampaignItemCtrl* item = selectedItem.get();
    if (items == nullptr || store == nullptr || item == nullptr) return;
    // k scales the coins alone and stays 1 when the catalogue has no such record.
    float k = 1;
    if (const auto config = items->GetItemByName("GAME_CONFIGS", "GET_REWARD_BY_AD_MULTIPLYER"))
        k = Utils::GetFloat(config->data, {"data", "C", "v"}, 0);
    if (scene && scene->currentMissionType != Data::MissionType::CAMPAIGN) return;
    const int wins = item->Wins();
    const int mission = item->mission;
    const L location = item->locationType;
    // A mission already won ends here, before any reward is given again.
    if (wins >= mission) return;
    const auto tutorial = items->GetTutorialItem(mission);
    // Missions are won one by one in order, each with its own rewards: with 3 wins and mission 5
    // selected the loop runs for 4 and 5. Without an orchestrator the wins are still stored, but
    // no rewards are added.
    for (int m = wins + 1; m <= mission; ++m) {
        // A copy: the catalogue hands out its own maps, which must keep their counts.
        const auto rewards = items->GetRewardsFromMission(m, Data::MissionType::CAMPAIGN);
        Data::IntMap earned = rewards ? *rewards : Data::IntMap();
        // The cast drops the fraction: 25 coins at a factor of 1.5 give 37. A mission without
        // coins gets no coin entry.
        if (const int* coins = earned.Find(static_cast<int>(Data::ResourceItemIDs::COIN)))
            earned.Set(static_cast<int>(Data::ResourceItemIDs::COIN),
                       static_cast<int>(k * static_cast<float>(*coins)));
        if (scene) scene->AddToEarnedRewards(earned);
        store->SetWins(location, m);
        if (tutorial) store->MarkTutorialAsPlayed(tutorial->itemId);
    }
    // Called once after the loop, when the rewards of all the missions have been added.
    if (scene) scene->CheckAndUpdateEarnedRewards(true);
    // The window is closed and shown again so that the rows and the selection are drawn from the
    // new wins.
    Close();
    if (UIController* ui = UIController::Current()) ui->ShowMissionsWindow();
}
