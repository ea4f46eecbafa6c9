#pragma once
// The main menu: the hub between battles, a singleton window ("main_menu_window") opened by
// UIController::ShowMainMenuWindow over an opaque backdrop of its own that hides the battlefield while
// it shows. It holds the player's profile, one page of the campaign map (MainMenuLocationItemCtrl), the
// battle button that starts the next mission, and the doors to the other meta-game windows. `instance`
// from its creation until it is destroyed; it stays while the menu is closed (the object is kept and
// gets SetOptions again on every opening).
//
// Most buttons appear only after enough wins in the first location: w below is always
// LocalStore::GetWins(LOCATION_1) (a stored value below 0 counts as 0).
//
// Showing (SetOptions), in order: music; Refresh; RefreshOffers; the banner advertisement hidden; a
// 0.5 s one-shot timer (game time, not tied to the menu) that runs PlayDailyRewardsTutorial; the
// quest button (w > 3) with its badge when a quest is ready to claim; the booster-combo deal when it is
// due; the remove-ads offer when it is due.
//
// Refresh: the profile, the daily-rewards button, the visibility of every gated button (ShownWhen
// below), the troops badge (the number of units the player can upgrade now), the cross-promotion
// button and the map back on the LOCATION_1 page that holds the next mission.
//
// While it exists it listens to the progress store that existed at its creation: a rank change redraws
// the profile, the removal of pop-up advertisements the whole menu, a location unlock that location's
// page.
//
// RegisterTemplate() registers the "MainMenuWindow" template and its node panel template.

#include <array>
#include <string>
#include <string_view>

#include "common/DataTypes.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Timer.hpp"
#include "engine/ui/events/UIEvent.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine
class MainMenuLocationItemCtrl;
class NotifyButtonCtrl;
class TabComponentCtrl;

class MainMenuWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<MainMenuWindowCtrl> instance;

    // The name of the node panel template copied into every map node; empty for none.
    std::string MissionDetailsPanel;
    // The name of the map page template; empty for none.
    std::string MainMenuLocationItem;
    engine::Ref<engine::GameObject> MapContent;

    engine::Ref<engine::GameObject> ShopButton, NoAdsButton, OtherGamesButton, MissionsButton, RateButton,
        SocialMediaButton, ShareButton, GPGLoginButton, LeaderboardButton, PVPButton, LocationButton,
        ChallengesButton;
    engine::Ref<engine::GameObject> ChallengesButtonLock;  // optional
    // The versus window's button, shown in development builds only.
    engine::Ref<engine::GameObject> MultiplayerButton;
    engine::Ref<NotifyButtonCtrl> TroopsButton, TruckButton, QuestButton, DailyRewardsButton,
        FuelRewardAdButton;
    engine::Ref<engine::GameObject> DailyRewardsTutorialArrow;  // optional
    engine::Ref<engine::Text> NicknameText, RankLabel, RankText;
    engine::Ref<engine::UIImage> AvatarImage;                   // optional
    engine::Ref<TabComponentCtrl> LocationsTabComponent;        // optional
    engine::Ref<engine::Text> LocationNameText;                 // optional
    engine::Ref<engine::Text> LocationDetailsLocationNameText;  // optional
    // The battle button's caption ("MISSION <n>"), kept in step with the map (optional).
    engine::Ref<engine::Text> MissionsButtonText;

    // The page names; page i holds missions 10i+1 to 10i+10.
    static const std::array<std::string, 55> locationNames;
    engine::Ref<MainMenuLocationItemCtrl> _locationItem;
    Data::LocationType currentLocation = Data::LocationType::LOCATION_1;
    // The pending 0.5 s daily-rewards timer of the latest showing.
    engine::TimerHandle dailyRewardsTimer;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void Refresh();
    void RefreshUserProfile();
    void RefreshOffers();
    void RefreshOtherGamesButton();
    void RefreshDailyRewards();
    void RefreshLocationItem(Data::LocationType location);
    void RefreshMapNames();
    // locationNames[index]; the empty text from 55 on (and below 0).
    std::string GetLocationName(int index) const;

    // The battle button: the next mission of the map page's location (CampaignStartRule::NextMission).
    // From mission 3 on it opens the campaign lobby; missions 1 and 2 start at once, under the start
    // rule every window uses (CampaignStartRule::Pay: reach, the reward windows, the lock, the fuel):
    // the menu closes and the battle loads through the mission loading window.
    void OnClickMissionsButton();
    // The number the battle button would start now.
    int NextMission() const;

    void OnClickNextButton();
    void OnClickPreviousButton();
    void OnSelectLocationsTabComponent();

    // The upgrades-tutorial step: hides the remove-ads, daily-rewards and battle buttons, makes the
    // troops button the only one that works and listens for its next tap (OnClickToopsButtonListener:
    // the listener goes, every button works again, the battle button shows again and the tutorial goes
    // on to its next step).
    void PlayUpgradesTutorial();
    void OnClickToopsButtonListener();
    // Once per player, at exactly one win: lifts the daily-rewards button above a dimmed overlay with
    // its arrow.
    void PlayDailyRewardsTutorial();

    void OnClickLocationsButton();
    void OnClickLocationButton();
    void OnClickBackButtonExtra();
    void OnClickChallengesWindow();
    void OnClickShopButton();
    void OnClickTroopsButton();
    void OnClickTruckButton();
    void OnClickQuestButton();
    void OnClickDailyRewardsButton();
    void OnClickSettingsButton();
    void OnClickProfilePanel();
    void OnClickRateButton();
    void OnClickShareButton();
    void OnClickSocialMediaButton();
    void OnClickOtherGamesButton();
    void OnClickRemoveAdsButton();
    void OnClickFuelRewardAdButton();
    void OnClickAdButton();
    void OnClickMultiplayerButton();
    void OnClickPVPWindow();
    void OnClickGPGLoginButton();
    void OnClickLeaderboardButton();

    // Escape in the main menu asks whether to quit (AppServices' message box); "Quit" ends the game.
    // Asked once at a time.
    void OnEscape() override;

    static void RegisterTemplate();

private:
    bool askingToQuit_ = false;
    engine::UIListenerId troopsListener_ = 0;
};
