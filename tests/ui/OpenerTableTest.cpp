// Every opener, as a table: the window it opens, the layer it lands on, its singleton name, its flags,
// its title and whether it is queued, and the fields of its record that the arguments fill.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.hpp"
#include "ui/WindowOptions.hpp"

namespace ui_test {
namespace {

using L = Data::LocationType;

// Joins the short names of the flags that are set, in the fixed order of the add calls below, so a
// table row must list its flags in that same order. A record with isOverAnotherWindow and
// popupOverlay set gives "over,popup"; one with none of these flags gives an empty string. The
// test compares the whole string, so a flag that is on without being expected fails a case just as
// a missing one does. A flag without an add line here is not compared at all.
std::string Flags(const ClosableWindowOptions& o) {
    std::string out;
    // Captures out by reference, so each call appends to the string that is returned at the end.
    const auto add = [&out](bool on, const char* name) {
        // The comma goes in front of a name only when something is already there, which leaves no
        // comma at either end. The conversion to std::string is needed because two plain character
        // pointers cannot be added.
        if (on) out += (out.empty() ? "" : ",") + std::string(name);
    };
    add(o.showBackButton, "back");
    add(o.showHomeButton, "home");
    add(o.showCashResourcePanel, "cash");
    add(o.showCoinResourcePanel, "coin");
    add(o.showFuelResourcePanel, "fuel");
    add(o.isOverAnotherWindow, "over");
    add(o.popupOverlay, "popup");
    add(o.showTruckContainer, "truck");
    add(o.backGroundWindow, "background");
    return out;
}

// The record as the window received it, taken as T; the check fails the case when it is of another type.
template <class T>
std::function<bool(const ClosableWindowOptions&)> Is(std::function<bool(const T&)> fields = nullptr) {
    // The field check is captured by value because the returned function is stored in the table
    // and runs long after this call has ended.
    return [fields](const ClosableWindowOptions& o) {
        // The pointer form of dynamic_cast gives null for a record of another type instead of
        // throwing, so a wrong type becomes an ordinary failed check. A record derived from T
        // passes too, and with T the base type itself the cast succeeds for every record.
        const T* typed = dynamic_cast<const T*>(&o);
        // The order of the tests matters: the type is checked before the record is dereferenced,
        // and an empty field check is skipped, since calling an empty std::function throws.
        return typed != nullptr && (!fields || fields(*typed));
    };
}

// One row of the table, filled by position, so the order of the members is the order of the values
// in each row. A new member belongs at the end with a default, as queued has, or every existing
// row has to change.
struct Case {
    // Does two jobs: it labels a failing case, and the coverage test looks for it among the names
    // in UIController::Openers(), so it must match the name there letter for letter.
    const char* opener;
    // Takes the controller as an argument instead of capturing one, because the root is rebuilt
    // for each case while the rows live on.
    std::function<void(UIController&)> open;
    // The name used to find the opened window afterwards. It need not be unique:
    // ShowMissionsWindow and ShowLocationsWindow both open "MissionsWindow" and are told apart
    // only by isLocationsMode in their records.
    const char* templateName;
    // Compared with the name of the window's direct parent object.
    const char* layer;
    // When a name is given, looking it up in the host must lead to the very window that was
    // opened; without one the lookup must give null.
    const char* singleton;
    // Written as Flags() builds it, for example "back,home,cash,fuel" for a window that has no
    // coin panel.
    const char* flags;
    const char* title;
    // Runs after the opening, on the record held by the window, and so checks what arrived there
    // and not what the opener was given.
    std::function<bool(const ClosableWindowOptions&)> record;
    // Turns two expectations around together: noQueue must be false, and the host's _windows list
    // must hold one entry instead of none. Only the ShowTestSuiteWindow row sets it.
    bool queued = false;
};

// Both tests read the same rows, one to run the openers and the other to compare names, so an
// opener added here is covered in both at once.
const std::vector<Case>& Cases() {
    // Built on the first call and kept until the program ends, which is why a reference to it can
    // be returned. The rows are const and their lambdas hold no changing state, so they can be run
    // in any order.
    static const std::vector<Case> cases = {
        {"ShowGameOverlayWindow", [](UIController& u) { u.ShowGameOverlayWindow(); }, "GameOverlayWindow",
         "Overlay", "game_overlay_window", "", "", Is<ClosableWindowOptions>()},
        {"ShowResultWindow", [](UIController& u) { u.ShowResultWindow(true); }, "ResultWindow", "Overlay", "",
         "", "", Is<ResultWindowOptions>([](auto& r) { return r.victory; })},
        {"ShowMultiplayerResultWindow", [](UIController& u) { u.ShowMultiplayerResultWindow(true); },
         "ResultWindowMultiplayer", "Overlay", "", "", "",
         Is<ResultWindowMultiplayerOptions>([](auto& r) { return r.victory; })},
        {"ShowCompanyLogoWindow", [](UIController& u) { u.ShowCompanyLogoWindow(); }, "CompanyLogoWindow",
         "Overlay", "company_logo_window", "", "", Is<ClosableWindowOptions>()},
        {"ShowMainMenuWindow", [](UIController& u) { u.ShowMainMenuWindow(); }, "MainMenuWindow", "Overlay",
         "main_menu_window", "cash,coin,fuel,truck", "", Is<ClosableWindowOptions>()},
        {"ShowBoosterPackPurchaseWindow",
         [](UIController& u) { u.ShowBoosterPackPurchaseWindow(107, [] {}); }, "BoosterPackPurchaseWindow",
         "Overlay", "boster_pack_purchase_window", "", "",
         Is<BoosterPackPurchaseWindowOptions>([](auto& r) { return r.itemId == 107 && r.OnSuccess; })},
        {"ShowMissionsWindow", [](UIController& u) { u.ShowMissionsWindow(); }, "MissionsWindow", "Overlay",
         "missions_window", "back,home,cash,fuel", "",
         Is<MissionsWindowOptions>([](auto& r) { return !r.isLocationsMode; })},
        {"ShowLocationsWindow", [](UIController& u) { u.ShowLocationsWindow(); }, "MissionsWindow", "Overlay",
         "missions_window", "back,home,cash,fuel", "",
         Is<MissionsWindowOptions>([](auto& r) { return r.isLocationsMode; })},
        {"ShowCampaignLobbyWindow", [](UIController& u) { u.ShowCampaignLobbyWindow(75, L::COLDWAR); },
         "CampaignLobbyWindow", "Overlay", "", "back,home,over", "",
         Is<CampaignLobbyWindowOptions>(
             [](auto& r) { return r.mission == 75 && r.locationType == L::COLDWAR; })},
        {"ShowChallengesWindow", [](UIController& u) { u.ShowChallengesWindow(); }, "ChallengesWindow",
         "Overlay", "challenges_window", "over", "", Is<ChallengesWindowOptions>()},
        {"ShowTroopsWindow",
         [](UIController& u) { u.ShowTroopsWindow("deck_window", TroopsWindowType::TRUCK); }, "TroopsWindow",
         "Overlay", "", "back,home,cash,coin", "", Is<TroopsWindowOptions>([](auto& r) {
             // ShowTroopsWindow and ShowTroopsWindowMini fill the same record type, so
             // isMiniWindow is checked in both rows, with opposite values.
             return r.fromWindow == "deck_window" && r.type == TroopsWindowType::TRUCK && !r.isMiniWindow;
         })},
        {"ShowTroopsWindowMini", [](UIController& u) { u.ShowTroopsWindowMini(12); }, "TroopsWindowMini",
         "PopupOverlay", "", "over,popup", "",
         Is<TroopsWindowOptions>([](auto& r) { return r.selectedItemId == 12 && r.isMiniWindow; })},
        {"ShowDeckWindow", [](UIController& u) { u.ShowDeckWindow(201, L::LOCATION_3); }, "DeckWindow",
         "Overlay", "", "back,coin", "",
         Is<DeckWindowOptions>([](auto& r) { return r.mission == 201 && r.locationType == L::LOCATION_3; })},
        {"ShowTruckWindow", [](UIController& u) { u.ShowTruckWindow(); }, "TruckWindow", "Overlay",
         "truck_window", "back,home,cash,coin,fuel,truck", "", Is<ClosableWindowOptions>()},
        {"ShowDailyRewardsWindow", [](UIController& u) { u.ShowDailyRewardsWindow(); }, "DailyRewardsWindow",
         "Overlay", "daily_rewards", "back,home,cash,coin,fuel", "", Is<DailyRewardsWindowOptions>()},
        {"ShowShopWindow", [](UIController& u) { u.ShowShopWindow(696, "main_menu"); }, "ShopWindow",
         "Overlay", "shop_window", "back,home,cash,coin,fuel", "",
         Is<ShopWindowOptions>([](auto& r) { return r.focusItemId == 696 && r.fromWindow == "main_menu"; })},
        {"ShowInternalPurchaseWindow", [](UIController& u) { u.ShowInternalPurchaseWindow({285}); },
         "InternalPurchaseWindow", "PopupOverlay", "", "over,popup", "",
         Is<ShopWindowOptions>([](auto& r) { return r.includedShopSets == std::vector<int>{285}; })},
        {"ShowPauseWindow", [](UIController& u) { u.ShowPauseWindow(); }, "PauseWindow", "Overlay",
         "pause_window", "", "", Is<ClosableWindowOptions>()},
        {"ShowTutorialWindow",
         [](UIController& u) {
             u.ShowTutorialWindow("Courage Points", "Spend it", "courage_resource_thumb", nullptr, 180);
         },
         "TutorialWindow", "Overlay", "tutorial_window", "", "", Is<TutorialWindowOptions>([](auto& r) {
             // The null target passed above must arrive as an empty arrowTarget, while the angle
             // is still carried over.
             return r.caption == "Courage Points" && r.description == "Spend it" &&
                    r.imageName == "courage_resource_thumb" && !r.arrowTarget && r.arrowAngle == 180;
         })},
        {"ShowTutorialSingleMissionWindow",
         [](UIController& u) {
             u.ShowTutorialSingleMissionWindow(TutorialSingleMissionWindowTutorial::SWIPE);
         },
         "TutorialSingleMissionWindow", "Overlay", "", "", "",
         Is<TutorialSingleMissionWindowOptions>(
             [](auto& r) { return r.tutorial == TutorialSingleMissionWindowTutorial::SWIPE; })},
        {"ShowMultiplayerWindow", [](UIController& u) { u.ShowMultiplayerWindow(); }, "MultiplayerWindow",
         "Overlay", "", "back,home", "MULTIPLAYER", Is<ClosableWindowOptions>()},
        {"ShowLocalGameWindow", [](UIController& u) { u.ShowLocalGameWindow(); }, "LocalGameWindow",
         "Overlay", "", "back,home", "LOCAL MULTIPLAYER", Is<ClosableWindowOptions>()},
        {"ShowMessageWindow", [](UIController& u) { u.ShowMessageWindow("Reached maximum!", 2); },
         "MessageWindow", "PopupOverlay", "", "over,popup", "",
         Is<MessageWindowOptions>([](auto& r) { return r.message == "Reached maximum!" && r.time == 2; })},
        {"ShowAlertWindow",
         [](UIController& u) {
             // One callback is set and the other is null on purpose: if the opener exchanged them,
             // the record check would fail.
             u.ShowAlertWindow(
                 "Leave?", "Sure?", "Yes", "No", [] {}, nullptr, true);
         },
         "AlertWindow", "Overlay", "", "over", "", Is<AlertWindowOptions>([](auto& r) {
             // The caption "Leave?" belongs in alerttitle, and title stays empty. The title column
             // of this row is empty for the same reason, so the shared title is expected to be
             // hidden.
             return r.title.empty() && r.alerttitle == "Leave?" && r.message == "Sure?" &&
                    r.button1String == "Yes" && r.button2String == "No" && r.button1Callback &&
                    !r.button2Callback && r.enableCloseButton;
         })},
        {"ShowSettingsWindow", [](UIController& u) { u.ShowSettingsWindow(); }, "SettingsWindow", "Overlay",
         "", "back,home", "", Is<SettingsWindowOptions>()},
        {"ShowFeedbackWindow", [](UIController& u) { u.ShowFeedbackWindow(); }, "FeedbackWindow", "Overlay",
         "feedback_window", "back,home", "FEEDBACK", Is<FeedbackWindowOptions>()},
        {"ShowProfileWindow", [](UIController& u) { u.ShowProfileWindow(); }, "ProfileWindow", "Overlay",
         "profile_window", "back,home", "PROFILE", Is<FeedbackWindowOptions>()},
        {"ShowRewardByAdsWindow", [](UIController& u) { u.ShowRewardByAdsWindow(); }, "RewardByAdsWindow",
         "Overlay", "", "back,home", "", Is<ClosableWindowOptions>()},
        {"ShowMissionLoadingWindow", [](UIController& u) { u.ShowMissionLoadingWindow(75, L::COLDWAR); },
         "MissionLoadingWindow", "Overlay", "mission_loading_window", "", "",
         Is<MissionLoadingWindowOptions>(
             [](auto& r) { return r.mission == 75 && r.locationType == L::COLDWAR; })},
        {"ShowCollectRewardsWindow",
         [](UIController& u) {
             // The two maps get different keys and amounts, 148 with 200 and 272 with 5, so the
             // check notices if rewards and gifts change places.
             Data::IntMap rewards, gifts;
             rewards.Add(148, 200);
             gifts.Add(272, 5);
             u.ShowCollectRewardsWindow(rewards, gifts, true);
         },
         "CollectRewardsWindow", "PopupOverlay", "", "over,popup", "",
         Is<CollectRewardsWindowOptions>([](auto& r) {
             return r.earnedRewards.Get(148, 0) == 200 && r.earnedGifts.Get(272, 0) == 5 &&
                    r.showNewRankWindow;
         })},
        {"ShowNewRankWindow", [](UIController& u) { u.ShowNewRankWindow(9); }, "NewRankWindow", "Overlay", "",
         "over", "", Is<NewLevelWindowOptions>([](auto& r) { return r.level == 9; })},
        {"ShowRateAppWindow", [](UIController& u) { u.ShowRateAppWindow(); }, "RateAppWindow", "Overlay", "",
         "cash,coin,fuel,over", "", Is<RateAppWindowOptions>()},
        {"ShowShareAppWindow", [](UIController& u) { u.ShowShareAppWindow(); }, "ShareAppWindow", "Overlay",
         "", "cash,coin,fuel,over", "", Is<ShareAppWindowOptions>()},
        {"ShowFuelRewardAdWindow", [](UIController& u) { u.ShowFuelRewardAdWindow(33); },
         "FuelRewardAdWindow", "Overlay", "", "cash,coin,fuel,over", "",
         Is<FuelRewardAdWindowOptions>([](auto& r) { return r.mission == 33; })},
        {"ShowAdWindow", [](UIController& u) { u.ShowAdWindow([] {}); }, "adWindow", "Overlay", "", "over",
         "", Is<AdWindowOptions>([](auto& r) { return static_cast<bool>(r.callback); })},
        {"ShowLoginWindow", [](UIController& u) { u.ShowLoginWindow(); }, "LoginWindow", "Overlay", "", "",
         "", Is<ClosableWindowOptions>()},
        {"ShowOverlayMessageWindow", [](UIController& u) { u.ShowOverlayMessageWindow("Synchronizing.."); },
         "OverlayMessageWindow", "Overlay", "", "over", "",
         Is<OverlayMessageWindowOptions>([](auto& r) { return r.message == "Synchronizing.."; })},
        {"ShowCrateOpenWindow", [](UIController& u) { u.ShowCrateOpenWindow(301, 2); }, "CrateOpenWindow",
         "PopupOverlay", "", "over,popup", "",
         Is<CrateOpenWindowOptions>([](auto& r) { return r.crateId == 301 && r.count == 2; })},
        {"ShowDealPopupWindow", [](UIController& u) { u.ShowDealPopupWindow(661); }, "DealPopupWindow",
         "Overlay", "", "over", "", Is<DealPopupWindowOptions>([](auto& r) { return r.dealId == 661; })},
        {"ShowRemoveAdsWindow", [](UIController& u) { u.ShowRemoveAdsWindow(); }, "RemoveAdsWindow",
         "Overlay", "", "over", "", Is<ClosableWindowOptions>()},
        {"ShowPlayAdsConsentWindow",
         [](UIController& u) { u.ShowPlayAdsConsentWindow("Watch", "An ad for 2 fuel", [] {}); },
         "PlayAdsConsentWindow", "Overlay", "", "", "Watch", Is<PlayAdsConsentWindowOptions>([](auto& r) {
             // Only the description and the callback are checked here; the first argument,
             // "Watch", is the record's title and is covered by the title column.
             return r.description == "An ad for 2 fuel" && r.callback;
         })},
        {"ShowPVPWindow", [](UIController& u) { u.ShowPVPWindow(); }, "PVPWindow", "Overlay", "", "over", "",
         Is<ClosableWindowOptions>()},
        {"ShowSocialMediaWindow", [](UIController& u) { u.ShowSocialMediaWindow(); }, "SocialMediaWindow",
         "Overlay", "", "over", "", Is<ClosableWindowOptions>()},
        {"ShowOtherGamesWindow", [](UIController& u) { u.ShowOtherGamesWindow(4); }, "OtherGamesWindow",
         "Overlay", "", "back,home,cash,coin,fuel", "",
         Is<OtherGamesWindowOptions>([](auto& r) { return r.id == 4; })},
        {"ShowSpinWheelWindow",
         [](UIController& u) { u.ShowSpinWheelWindow(Data::SpinWheelIDs::LUCKY_SPIN); }, "SpinWheelWindow",
         "Overlay", "", "back,home,cash,coin,fuel", "",
         Is<SpinWheelWindowOptions>([](auto& r) { return r.spinWheelId == Data::SpinWheelIDs::LUCKY_SPIN; })},
        {"ShowQuestWindow", [](UIController& u) { u.ShowQuestWindow(); }, "QuestWindow", "PopupOverlay", "",
         "popup", "",
         Is<QuestWindowOptions>([](auto& r) { return r.selectedQuestType == Data::QuestType::DAILY; })},
        {"ShowLanguageSelectionWindow", [](UIController& u) { u.ShowLanguageSelectionWindow(); },
         "LanguageSelectionWindow", "PopupOverlay", "", "popup", "", Is<ClosableWindowOptions>()},
        {"ShowTestSuiteWindow", [](UIController& u) { u.ShowTestSuiteWindow(); }, "TestSuiteWindow",
         "Overlay", "", "over", "", Is<ClosableWindowOptions>(), true},
        {"ShowItemUnlockedWindow",
         [](UIController&
                u) { u.ShowItemUnlockedWindow("Unlocked!", "Now in the shop", "Tank", "tank_thumb"); },
         "ItemUnlockedWindow", "Overlay", "", "", "Unlocked!", Is<ItemUnlockedWindowOptions>([](auto& r) {
             // The four texts passed in all differ, so two arguments in each other's place would
             // show up. The first, "Unlocked!", is checked through the title column.
             return r.description == "Now in the shop" && r.name == "Tank" && r.thumb == "tank_thumb";
         })},
    };
    return cases;
}

// Adds nothing to UiTest; it gives these tests a name of their own, and BuildRoot, Ui and Host
// come from the base.
class OpenerTableTest : public UiTest {};

TEST_F(OpenerTableTest, EachOpenerOpensItsWindowWithItsFixedFlags) {
    for (const Case& c : Cases()) {
        // Adds the opener's name to each failure message in this pass; without it a failure in the
        // loop would not tell which row it came from.
        SCOPED_TRACE(c.opener);
        BuildRoot();  // a fresh host: no singleton or queue from the case before
        c.open(Ui());
        // A null result means the opener used another template name or opened nothing. The two
        // ASSERT lines guard the dereferences below and leave the whole test on failure, so later
        // rows do not run, whereas a failed EXPECT lets the loop go on.
        ClosableWindowCtrl* window = Host().LatestWindow(c.templateName);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->options);
        const ClosableWindowOptions& o = *window->options;
        EXPECT_TRUE(window->IsActive());
        EXPECT_EQ(window->gameObject().parent()->name(), c.layer);
        EXPECT_EQ(o.singleton, c.singleton);
        EXPECT_EQ(Flags(o), c.flags);
        EXPECT_EQ(o.title, c.title);
        // The record states the opposite of the table's column, hence the negation.
        EXPECT_EQ(o.noQueue, !c.queued);
        EXPECT_TRUE(c.record(o)) << "the record is not filled from the arguments";
        // The exact count relies on the rebuild at the top of the loop, since an entry left by an
        // earlier row would be counted too.
        EXPECT_EQ(Host()._windows.size(), c.queued ? 1u : 0u);
        // Comparing pointers shows that the name leads to this window and not merely to some
        // window. The dereference reads the first character of the name, which is zero when the
        // row has none.
        EXPECT_EQ(Host().SingletonWindow(c.singleton), *c.singleton ? window : nullptr);
        // The shared title follows the record's title.
        EXPECT_EQ(Shown(engine::Ref<engine::GameObject>(&Host().TitleText->gameObject())), *c.title != '\0');
    }
}

// The gallery's list of openers and the window table name the same windows as the openers above.
TEST_F(OpenerTableTest, TheWindowTableCoversEveryOpener) {
    // Holds std::string, so std::find compares the text of the names and not the addresses of
    // literals.
    std::vector<std::string> tested;
    for (const Case& c : Cases())
        tested.emplace_back(c.opener);
    // The check runs one way: each opener listed by the controller needs a row, but a row whose
    // opener is not in that list is not reported here.
    for (const UIController::Opener& opener : UIController::Openers()) {
        if (std::string(opener.name) == "ShowTutorialMessageWindow" ||
            std::string(opener.name) == "ShowPurchaseItemWindow")
            continue;  // their own tests: a delayed opening, and one that depends on the player's purse
        // EXPECT and not ASSERT, so that one run names every opener without a row.
        EXPECT_NE(std::find(tested.begin(), tested.end(), opener.name), tested.end()) << opener.name;
    }
    // Checks only that a template is registered under each name; no window is built here.
    for (const UIController::WindowTemplate& window : UIController::WindowTemplates())
        EXPECT_TRUE(engine::Templates::Has(window.name)) << window.name;
}

}  // namespace
}  // namespace ui_test
