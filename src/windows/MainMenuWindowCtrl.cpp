/*
 * Runs the main menu, working out its buttons and map afresh from the store. SetOptions leads the
 * way: Refresh sets the buttons and the LOCATION_1 page, RefreshOffers may open a deal, and a
 * timer starts the daily-rewards highlight. The number of LOCATION_1 wins unlocks the buttons step
 * by step, and the store's events repeat parts of this work when the rank, the ads or a location
 * change. The map page is made once and kept, and the battle button takes its mission from the
 * location that page shows.
 */
#include "windows/MainMenuWindowCtrl.hpp"

#include <algorithm>
#include <string>

#include "app/Utils.hpp"
#include "battle/CampaignStartRule.hpp"
#include "battle/SceneController.hpp"
#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "data/CalendarRecords.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/input/Input.hpp"
#include "engine/services/MessageBox.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "services/AdController.hpp"
#include "services/AnalyticsController.hpp"
#include "services/GameServicesController.hpp"
#include "services/MediationController.hpp"
#include "services/SoundController.hpp"
#include "store/LocalStore.hpp"
#include "ui/TutorialController.hpp"
#include "ui/TutorialTooltipCtrl.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "ui/widgets/DefaultButtonCtrl.hpp"
#include "ui/widgets/NotifyButtonCtrl.hpp"
#include "ui/widgets/ResourcePanelCtrl.hpp"
#include "ui/widgets/TabComponentCtrl.hpp"
#include "windows/MainMenuLocationItemCtrl.hpp"

using L = Data::LocationType;

namespace {

// The LOCATION_1 wins; a stored value below 0 (a restored save without the entry) counts as none.
int FirstLocationWins() {
    const LocalStore* store = LocalStore::instance;
    return store ? std::max(0, store->GetWins(L::LOCATION_1)) : 0;
}

// A missing store and a missing entry both read as false, so whatever a flag records starts out as
// not done.
bool Flag(std::string_view key) {
    const LocalStore* store = LocalStore::instance;
    return store != nullptr && store->GetDataBool(key, false);
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (engine::GameObject* o = object.get()) o->SetActive(show);
}

template <class T>
void Show(const engine::Ref<T>& component, bool show) {
    if (T* c = component.get()) c->gameObject().SetActive(show);
}

UIController* Ui() {
    return UIController::Current();
}

}  // namespace

engine::Ref<MainMenuWindowCtrl> MainMenuWindowCtrl::instance;

// Indexed by a page's first mission / 10: the page from 11 gives 1, Tower Square, and 54 is the
// last index. The order alone ties a name to its page, and a name is no key, since Mametz West
// stands at both 20 and 40.
const std::array<std::string, 55> MainMenuWindowCtrl::locationNames = {
    "Forward Front",       "Tower Square",      "Edge Of Alps",      "In to the Woods",
    "No Mans Land",        "Defense Convoy",    "City Centre",       "Frozen Lands",
    "Headgerows",          "The Last Line",     "Dark Jungle",       "Lost Island",
    "Dardanelles",         "Land of Helles",    "Lemnos Land",       "Canakkale",
    "City of Albert",      "River Somme",       "Bazentin Ridge",    "Delville Wood",
    "Mametz West",         "Verdant Depths",    "Alpine Fury",       "Forest Fray",
    "No Man's Land",       "Shielded Convoy",   "City Clash",        "Frozen Fields",
    "Thorned Path",        "Final Stand",       "Shadowed Jungle",   "Lost Isles",
    "Dardanelles' Strife", "Helles' Valor",     "Lemnos' Call",      "Canakkale's Echo",
    "Albert's City",       "Somme's Crossing",  "Bazentin's Ridge",  "Delville Assault",
    "Mametz West",         "Ypres' Stand",      "Cambrai's Triumph", "Passchendaele's Rain",
    "Verdun's Siege",      "Marne's Battle",    "Tannenberg Clash",  "Gallipoli's Gambit",
    "Piave's Defense",     "Caporetto's Break", "Belleau Wood",      "Vimy Ridge",
    "Falkland Clash",      "Aisne's Stand",     "Coronel Duel"};

// Subscribes with `this` as the owner, the key by which OnDestroy takes the handlers out again.
// They capture the bare pointer, so a handler left behind would call into a destroyed menu.
void MainMenuWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
    if (LocalStore* store = LocalStore::instance) {
        store->OnChangeCurrentRankEvent.Add([this] { RefreshUserProfile(); }, this);
        store->OnRemovePopupAdsEvent.Add([this] { Refresh(); }, this);
        store->OnUnlockLocationEvent.Add([this](L location) { RefreshLocationItem(location); }, this);
    }
}

void MainMenuWindowCtrl::OnDestroy() {
    if (LocalStore* store = LocalStore::instance) {
        store->OnChangeCurrentRankEvent.RemoveOwner(this);
        store->OnRemovePopupAdsEvent.RemoveOwner(this);
        store->OnUnlockLocationEvent.RemoveOwner(this);
    }
    // The message box holds a handler of this menu only while the quit question is open; it
    // captures `this` and must go before the menu does.
    if (askingToQuit_) AppServices::MessageBox().answered.RemoveOwner(this);
    engine::Timer::Cancel(dailyRewardsTimer);
    if (instance.get() == this) instance.reset();
}

void MainMenuWindowCtrl::Update() {
    // The shortcut works in the development environment only, and shows the button in the overlay
    // without the conditions of PlayDailyRewardsTutorial.
    if (Config::env != Data::ENVIRONMENT::DEVELOPMENT || !engine::Input::GetKeyDown(engine::Key::H)) return;
    if (WindowController* host = WindowController::instance.get(); host && DailyRewardsButton)
        host->ShowInOverlay(&DailyRewardsButton->gameObject(), true);
}

// ---- Showing -------------------------------------------------------------------------------------------

void MainMenuWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    // Set again here, so a menu that is shown anew becomes the current one even if another has
    // been created since its Awake.
    instance = this;
    ClosableWindowCtrl::SetOptions(std::move(record));
    if (SoundController* sound = SoundController::instance.get()) sound->PlayBGMIfNotExists();
    Refresh();
    RefreshOffers();
    if (MediationController* mediation = MediationController::instance.get()) mediation->HideBannerAd();
    // The highlight runs on the kept menu even when it has closed in between (the timer is not the
    // menu's); a new showing replaces a timer still waiting.
    engine::Timer::Cancel(dailyRewardsTimer);
    // The callback tests this reference when it fires, since the menu may have gone during the
    // half second.
    const engine::Ref<MainMenuWindowCtrl> self(this);
    dailyRewardsTimer = engine::Timer::Register(0.5f, [self] {
        if (MainMenuWindowCtrl* menu = self.get()) menu->PlayDailyRewardsTutorial();
    });
    if (NotifyButtonCtrl* quest = QuestButton.get()) {
        quest->gameObject().SetActive(FirstLocationWins() > 3);
        quest->ShowNotificationComponent(Utils::IsAnyQuestReadyToClaim(), "");
    }
    if (UIController* ui = Ui()) {
        ui->ShowBoosterComboPopupIfNeeded();
        if (AdController::removeAdsPopupNeeded) ui->ShowRemoveAdsWindowOnce();
    }
}

// Sets each button it handles outright, so the result does not depend on what was visible before
// and the call can be repeated. With 5 wins the troops and location buttons show, while challenges
// wait for 6, the shop for 7 and ad removal for 8. The map goes back to LOCATION_1 at the end,
// also when a login or the removal of ads caused the call.
void MainMenuWindowCtrl::Refresh() {
    Show(GPGLoginButton, false);
    Show(LeaderboardButton, false);
    if (ResourcePanelCtrl* fuel = ResourcePanelCtrl::fuelResourceInstance.get()) fuel->Refresh();
    RefreshUserProfile();
    RefreshDailyRewards();

    const int w = FirstLocationWins();
    Show(DailyRewardsTutorialArrow, false);
    const LocalStore* store = LocalStore::instance;
    const bool adsRemoved = store != nullptr && store->popAdsRemoved;
    Show(ShopButton, w > 6);
    Show(NoAdsButton, w >= 8 && !adsRemoved);
    Show(TroopsButton, w > 1);
    // One win is not enough here: the flag must be stored as well.
    Show(TruckButton, w > 0 && Flag("deck_window_opened_first_time"));
    Show(LocationButton, w > 4);
    Show(ChallengesButton, w > 5);
    // From 6 to 9 wins the lock shows together with its button, the range in which
    // OnClickChallengesWindow answers a tap with a message.
    Show(ChallengesButtonLock, w < 10);
    Show(RateButton, w > 4 && !Flag("rated_app"));
    Show(SocialMediaButton, w > 24 && !(Flag("facebook_subscribed") && Flag("youtube_subscribed") &&
                                        Flag("instagram_subscribed")));
    Show(ShareButton, w > 14 && !Flag("shared_app"));
    Show(PVPButton, false);
    Show(MultiplayerButton, Config::env == Data::ENVIRONMENT::DEVELOPMENT);
    Show(FuelRewardAdButton, false);
    const GameServicesController* services = GameServicesController::instance.get();
    // Hidden at the top, the button comes back only with a live connection; the login callback
    // calls Refresh to get here.
    Show(LeaderboardButton,
         services && services->connectionStatus == GameServicesController::ConnectionStatus::CONNECTED);

    if (NotifyButtonCtrl* troops = TroopsButton.get()) {
        const Items* items = Items::instance;
        const std::size_t n = items ? items->GetUpgradeAvailableUnits().size() : 0;
        troops->ShowNotificationComponent(n > 0, std::to_string(n));
    }
    if (NotifyButtonCtrl* truck = TruckButton.get()) truck->ShowNotificationComponent(false, "");
    RefreshOtherGamesButton();
    for (TutorialTooltipCtrl* tooltip : gameObject().GetComponentsInChildren<TutorialTooltipCtrl>(false))
        tooltip->Refresh();
    RefreshLocationItem(L::LOCATION_1);
}

void MainMenuWindowCtrl::RefreshUserProfile() {
    const LocalStore* store = LocalStore::instance;
    if (store == nullptr) return;
    Utils::ChangeText(NicknameText.get(), store->nickname());
    Utils::ChangeText(RankLabel.get(), "RANK");
    Utils::ChangeText(RankText.get(), std::to_string(store->currentRank()));
    // The texts are written before the needs of the avatar are checked, so a missing image, unit
    // or sprite costs only the picture, which keeps its former sprite.
    engine::UIImage* avatar = AvatarImage.get();
    const Items* items = Items::instance;
    if (avatar == nullptr || items == nullptr) return;
    const std::shared_ptr<Data::SceneItemData> unit = items->GetSceneItemById(store->avatar());
    UIController* ui = Ui();
    if (!unit || ui == nullptr) return;
    if (std::shared_ptr<engine::Sprite> sprite = ui->GetSpriteByName(unit->renderData.avatar))
        avatar->SetSprite(std::move(sprite));
}

void MainMenuWindowCtrl::RefreshOffers() {
    const int w = FirstLocationWins();
    LocalStore* store = LocalStore::instance;
    Show(NoAdsButton, w >= 8 && !(store && store->popAdsRemoved));
    // Below 7 wins the timer is not even registered, so its time starts to count at an opening
    // with 7 wins or more.
    if (w < 7 || store == nullptr) return;
    static constexpr const char* kDealMark = "timer_dealpopup_showed";
    // A mark made in this step offers the deal at once. Whether it was made here is asked before it is
    // made: its elapsed time may already read a millisecond.
    const bool firstMark = store->GetDataString(kDealMark, "").empty();
    store->markedTimer.Register(kDealMark);
    const float elapsed = store->markedTimer.GetElapsedTime(kDealMark);
    // The first mark passes at once; after that an elapsed time of 35999 ends here and 36000 goes
    // on to an offer.
    if (elapsed < 36000 && !firstMark) return;
    const Items* items = Items::instance;
    const std::shared_ptr<Data::MarketItemData> deals = items ? items->GetMarketItem(308) : nullptr;
    if (!deals) {
        engine::Debug::LogError("MainMenuWindowCtrl: no market list 308 to offer a deal from");
        return;
    }
    const std::vector<int> list = deals->GetItems();
    const int index = store->GetCurrentDealIndex();
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Debug::LogError("MainMenuWindowCtrl: deal position " + std::to_string(index) +
                                " is outside market list 308");
        return;
    }
    if (UIController* ui = Ui()) ui->ShowDealPopupWindow(list[static_cast<std::size_t>(index)]);
    // Restarted only after a list and a valid position were found. The error returns above leave
    // the timer running, so an opening past the limit tries again.
    store->markedTimer.ResetTimer(kDealMark);
}

void MainMenuWindowCtrl::RefreshOtherGamesButton() {
    Show(OtherGamesButton, false);
    const Items* items = Items::instance;
    const std::shared_ptr<Data::MarketItemData> list = items ? items->GetMarketItem(644) : nullptr;
    if (!list) return;
    const int w = FirstLocationWins();
    int clicked = 0;
    for (const int id : list->GetItems()) {
        // The test comes before a clicked entry is counted, so below 8 wins the count stays 0 and
        // nothing is offered. From 8 to 14 wins the first game not yet clicked can show, but once
        // one clicked entry has been counted the rest are skipped; with 15 wins the walk goes on
        // to the next.
        if ((clicked == 0 && w < 8) || (clicked == 1 && w < 15)) continue;
        if (Flag("other_games_clicked_" + std::to_string(id))) {
            ++clicked;
            continue;
        }
        const std::shared_ptr<Data::OtherGamesItemData> game = items->GetOtherGameItem(id);
        if (game && !game->googlePlayLink.empty()) {
            Show(OtherGamesButton, true);
            return;
        }
    }
}

// The button needs a first win and at least one reward whose unlock rank has been reached: at rank
// 3, rewards for ranks 1, 3 and 5 count as two. Without a store or items the count is 0 and the
// button hides.
void MainMenuWindowCtrl::RefreshDailyRewards() {
    const LocalStore* store = LocalStore::instance;
    const Items* items = Items::instance;
    int unlocked = 0;
    if (store && items)
        for (const auto& reward : items->GetAllDailyRewards())
            if (reward && reward->unlockRank <= store->currentRank()) ++unlocked;
    Show(DailyRewardsButton, FirstLocationWins() > 0 && unlocked > 0);
    if (NotifyButtonCtrl* button = DailyRewardsButton.get()) {
        LocalStore* writable = LocalStore::instance;
        button->ShowNotificationComponent(writable && writable->GetDailyRewardReadyForCollect() != -1, "!");
    }
}

// ---- The map -------------------------------------------------------------------------------------------

void MainMenuWindowCtrl::RefreshLocationItem(L location) {
    currentLocation = location;
    // The page is made on the first call and reused for each location. A failure leaves
    // `_locationItem` empty, so a later call tries again.
    if (!_locationItem) {
        engine::GameObject* parent = MapContent.get();
        engine::GameObject* page = parent && !MainMenuLocationItem.empty()
                                       ? engine::Instantiate(MainMenuLocationItem, parent, true)
                                       : nullptr;
        MainMenuLocationItemCtrl* made = page ? page->GetComponent<MainMenuLocationItemCtrl>() : nullptr;
        if (made == nullptr) return;
        made->Recenter();
        // A template that brings its own scroll view keeps it; otherwise the one around the map
        // content is used.
        if (!made->MapScroll) made->MapScroll = parent->GetComponentInParent<engine::ScrollRect>();
        _locationItem = made;
    }
    const LocalStore* store = LocalStore::instance;
    const int wins = store ? std::max(0, store->GetWins(location)) : 0;
    // Integer division picks the page that holds the next mission: 37 wins give 31, and 40 wins
    // give 41 because mission 40 is done. A start past the last mission is clamped in
    // SetMissionIndex.
    _locationItem->SetMissionIndex(wins / 10 * 10 + 1, location);
    _locationItem->Refresh();
    // NextMission reads the location the page has settled on, so this must follow SetMissionIndex.
    _locationItem->FocusOnMission(NextMission());
    RefreshMapNames();
}

void MainMenuWindowCtrl::RefreshMapNames() {
    const MainMenuLocationItemCtrl* page = _locationItem.get();
    if (page == nullptr) return;
    const std::string name = GetLocationName(page->_missionIndex / 10);
    if (engine::Text* label = LocationNameText.get()) Utils::ChangeText(label, name);
    if (engine::Text* label = LocationDetailsLocationNameText.get()) Utils::ChangeText(label, name);
    // The caption follows the next mission of the page's location, not the page being looked at,
    // so paging within LOCATION_1 changes the names and leaves the number.
    if (engine::Text* caption = MissionsButtonText.get())
        caption->SetText("MISSION " + std::to_string(NextMission()));
}

std::string MainMenuWindowCtrl::GetLocationName(int index) const {
    // An index outside the table gives an empty name, which leaves the label blank instead of
    // reading past the array.
    if (index < 0 || index >= static_cast<int>(locationNames.size())) return std::string();
    return locationNames[static_cast<std::size_t>(index)];
}

void MainMenuWindowCtrl::OnClickNextButton() {
    MainMenuLocationItemCtrl* page = _locationItem.get();
    if (page == nullptr) return;
    page->OnClickNextButton();
    RefreshMapNames();
}

void MainMenuWindowCtrl::OnClickPreviousButton() {
    MainMenuLocationItemCtrl* page = _locationItem.get();
    if (page == nullptr) return;
    page->OnClickPreviousButton();
    RefreshMapNames();
}

void MainMenuWindowCtrl::OnSelectLocationsTabComponent() {
    const TabComponentCtrl* tabs = LocationsTabComponent.get();
    if (tabs == nullptr) return;
    switch (tabs->selectedTabIndex) {
        case 0:
            RefreshLocationItem(L::LOCATION_1);
            break;
        case 1:
            RefreshLocationItem(L::COLDWAR);
            break;
        case 2:
            RefreshLocationItem(L::INTENSE_WAR);
            break;
        default:
            break;
    }
}

// ---- The battle button ---------------------------------------------------------------------------------

int MainMenuWindowCtrl::NextMission() const {
    return CampaignStartRule::NextMission(_locationItem ? _locationItem->location : L::LOCATION_1);
}

void MainMenuWindowCtrl::OnClickMissionsButton() {
    // Mission and location are taken before Close, and the same pair is paid for and loaded.
    const L location = _locationItem ? _locationItem->location : L::LOCATION_1;
    const int mission = NextMission();
    // Missions 1 and 2 start straight from the menu; from 3 on the lobby window takes over and
    // nothing is paid here.
    if (mission > 2) {
        if (UIController* ui = Ui()) ui->ShowCampaignLobbyWindow(mission, location);
        return;
    }
    // Payment comes first: any verdict but START leaves the menu open and loads nothing.
    if (CampaignStartRule::Pay(mission, location) != CampaignStartRule::Verdict::START) return;
    Close();
    CampaignStartRule::Load(mission, location);
}

// ---- Tutorials -----------------------------------------------------------------------------------------

void MainMenuWindowCtrl::PlayUpgradesTutorial() {
    NotifyButtonCtrl* troops = TroopsButton.get();
    engine::Button* button = troops ? troops->gameObject().GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) return;
    // Of the three buttons hidden here, the tap brings back only the battle button; the other two
    // return when Refresh next finds their conditions met.
    Show(NoAdsButton, false);
    Show(DailyRewardsButton, false);
    Show(MissionsButton, false);
    // A tutorial started again before the tap would otherwise leave two listeners on the button,
    // and one tap could start the second step twice.
    if (troopsListener_ != 0) button->onClick().RemoveListener(troopsListener_);
    const engine::Ref<MainMenuWindowCtrl> self(this);
    troopsListener_ = button->onClick().AddListener([self] {
        if (MainMenuWindowCtrl* menu = self.get()) menu->OnClickToopsButtonListener();
    });
    if (UIController* ui = Ui()) ui->ShowTutorialArrow(&troops->gameObject(), 0);
    // Other buttons stay blocked until the tap, whose listener must release them through
    // EnableAllButtons.
    DefaultButtonCtrl::SetDisableAllButtonExcept(troops->gameObject().GetComponent<DefaultButtonCtrl>());
}

void MainMenuWindowCtrl::OnClickToopsButtonListener() {
    if (UIController* ui = Ui()) ui->HideTutorialArrow();
    NotifyButtonCtrl* troops = TroopsButton.get();
    if (engine::Button* button = troops ? troops->gameObject().GetComponent<engine::Button>() : nullptr;
        button && troopsListener_ != 0)
        button->onClick().RemoveListener(troopsListener_);
    troopsListener_ = 0;
    DefaultButtonCtrl::EnableAllButtons();
    // The battle button the step hid comes back, or the menu would have none for the rest of the session.
    Show(MissionsButton, true);
    // Starts after the arrow is hidden and the buttons are enabled, so that nothing the second
    // step sets up is undone here.
    if (TutorialController* tutorials = TutorialController::instance.get())
        tutorials->PlayTutorialUpgradesStep2();
}

void MainMenuWindowCtrl::PlayDailyRewardsTutorial() {
    engine::Debug::Log("PlayDailyRewardsTutorial");
    Show(DailyRewardsTutorialArrow, false);
    LocalStore* store = LocalStore::instance;
    // Exactly one win is asked for, not at least one: a player who reaches two before the menu
    // gets here does not see the highlight.
    if (store == nullptr || FirstLocationWins() != 1 || Flag("played_daily_rewards_tutorial")) return;
    WindowController* host = WindowController::instance.get();
    if (host && DailyRewardsButton && DailyRewardsTutorialArrow) {
        host->ShowInOverlay(&DailyRewardsButton->gameObject(), true);
        Show(DailyRewardsTutorialArrow, true);
    }
    // Stored whenever the conditions above hold, also when the overlay or the arrow was absent, so
    // the highlight is tried only once.
    store->SetData("played_daily_rewards_tutorial", true);
}

// ---- Buttons -------------------------------------------------------------------------------------------

void MainMenuWindowCtrl::OnClickLocationsButton() {
    Close();
    if (UIController* ui = Ui()) ui->ShowLocationsWindow();
}

void MainMenuWindowCtrl::OnClickLocationButton() {
    // The extra view belongs to this same window and is reached by an animator trigger;
    // OnClickBackButtonExtra leaves it through another.
    if (engine::Animator* animator = WindowAnimator.get()) animator->SetTrigger("show_extra");
}

void MainMenuWindowCtrl::OnClickBackButtonExtra() {
    if (engine::Animator* animator = WindowAnimator.get()) animator->SetTrigger("show");
    // The tabs may have moved the map to another location, so the ordinary view starts from
    // LOCATION_1 again.
    RefreshLocationItem(L::LOCATION_1);
}

void MainMenuWindowCtrl::OnClickChallengesWindow() {
    UIController* ui = Ui();
    if (ui == nullptr) return;
    if (FirstLocationWins() < 10) {
        ui->ShowMessageWindow("Locked! unlocks at mission 10", 1);
        return;
    }
    ui->ShowChallengesWindow();
}

void MainMenuWindowCtrl::OnClickShopButton() {
    if (UIController* ui = Ui()) ui->ShowShopWindow(-1, "main_menu");
}

void MainMenuWindowCtrl::OnClickTroopsButton() {
    if (UIController* ui = Ui()) ui->ShowTroopsWindow("", TroopsWindowType::TROOPS);
}

void MainMenuWindowCtrl::OnClickTruckButton() {
    if (UIController* ui = Ui()) ui->ShowTroopsWindow("", TroopsWindowType::TRUCK);
}

void MainMenuWindowCtrl::OnClickQuestButton() {
    if (UIController* ui = Ui()) ui->ShowQuestWindow();
}

void MainMenuWindowCtrl::OnClickDailyRewardsButton() {
    // Takes back the overlay in which PlayDailyRewardsTutorial showed the button, before the
    // rewards window is opened.
    if (WindowController* host = WindowController::instance.get()) host->HideOverlay();
    Show(DailyRewardsTutorialArrow, false);
    if (UIController* ui = Ui()) ui->ShowDailyRewardsWindow();
}

void MainMenuWindowCtrl::OnClickSettingsButton() {
    if (UIController* ui = Ui()) ui->ShowSettingsWindow();
}

void MainMenuWindowCtrl::OnClickProfilePanel() {
    if (UIController* ui = Ui()) ui->ShowProfileWindow();
}

void MainMenuWindowCtrl::OnClickRateButton() {
    if (UIController* ui = Ui()) ui->ShowRateAppWindow();
}

void MainMenuWindowCtrl::OnClickShareButton() {
    if (UIController* ui = Ui()) ui->ShowShareAppWindow();
}

void MainMenuWindowCtrl::OnClickSocialMediaButton() {
    if (UIController* ui = Ui()) ui->ShowSocialMediaWindow();
}

void MainMenuWindowCtrl::OnClickOtherGamesButton() {
    const Items* items = Items::instance;
    const std::shared_ptr<Data::MarketItemData> list = items ? items->GetMarketItem(644) : nullptr;
    UIController* ui = Ui();
    if (!list || ui == nullptr) return;
    // Picks the first game in list order that is not yet clicked. The win thresholds are not asked
    // again, since RefreshOtherGamesButton applies them by hiding the button.
    for (const int id : list->GetItems()) {
        if (Flag("other_games_clicked_" + std::to_string(id))) continue;
        ui->ShowOtherGamesWindow(id);
        return;
    }
}

void MainMenuWindowCtrl::OnClickRemoveAdsButton() {
    if (UIController* ui = Ui()) ui->OnClickRemoveAdsButton();
}

void MainMenuWindowCtrl::OnClickFuelRewardAdButton() {
    if (UIController* ui = Ui()) ui->ShowFuelRewardAdWindow(FirstLocationWins());
}

void MainMenuWindowCtrl::OnClickAdButton() {
    if (AdController* ads = AdController::instance.get())
        ads->ShowRewardAd([] { engine::Debug::Log("Ad Show Success"); });
}

void MainMenuWindowCtrl::OnClickMultiplayerButton() {
    Close();
    if (UIController* ui = Ui()) ui->ShowMultiplayerWindow();
}

void MainMenuWindowCtrl::OnClickPVPWindow() {
    if (UIController* ui = Ui()) ui->ShowPVPWindow();
}

void MainMenuWindowCtrl::OnClickGPGLoginButton() {
    GameServicesController* services = GameServicesController::instance.get();
    if (services == nullptr ||
        services->connectionStatus == GameServicesController::ConnectionStatus::CONNECTING)
        return;
    // The login result is not used, because Refresh reads the connection status itself. The
    // reference covers a menu that has gone while the login ran.
    const engine::Ref<MainMenuWindowCtrl> self(this);
    services->Login(
        [self](bool) {
            if (MainMenuWindowCtrl* menu = self.get()) menu->Refresh();
        },
        false);
    if (AnalyticsController* analytics = AnalyticsController::instance.get())
        analytics->Track("tap_gpg_login_button");
}

void MainMenuWindowCtrl::OnClickLeaderboardButton() {
    if (GameServicesController* services = GameServicesController::instance.get())
        services->ShowLeaderboardUI("Highest XP");
}

void MainMenuWindowCtrl::OnEscape() {
    // A second press while the question is open must not ask again or add another handler.
    if (askingToQuit_) return;
    askingToQuit_ = true;
    engine::IMessageBox& box = AppServices::MessageBox();
    box.answered.Add(
        [this](bool quit) {
            // The handler removes itself with each answer, or the next question would be answered
            // by two of them; clearing the flag then allows that next question.
            AppServices::MessageBox().answered.RemoveOwner(this);
            askingToQuit_ = false;
            if (quit) engine::Application::Quit();
        },
        this);
    box.Ask("lanewar", "Quit the game?", "Quit", "Stay");
}
