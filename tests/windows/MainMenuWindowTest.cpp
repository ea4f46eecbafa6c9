// The main menu's rules, headless, with the shipped catalogue: which buttons each number of wins
// shows, the deal and cross-promotion offers, the map page and its nodes for a number of wins, paging
// and its clamps, node taps, the battle button, the development finish and the two tutorial steps.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/Utils.hpp"
#include "battle/SceneController.hpp"
#include "common/Config.hpp"
#include "data/BattleRecords.hpp"
#include "data/Items.hpp"
#include "engine/core/Templates.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/time/WallClock.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/graphics/ColorEffect.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "ui/BlockerCtrl.hpp"
#include "ui/UiTestSupport.hpp"
#include "ui/widgets/DefaultButtonCtrl.hpp"
#include "ui/widgets/NotifyButtonCtrl.hpp"
#include "windows/MainMenuLocationItemCtrl.hpp"
#include "windows/MainMenuMissionItemCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/MissionDetailsPanelCtrl.hpp"

namespace windows_test {
namespace {

using L = Data::LocationType;
using ui_test::RecordingWindow;

// A window that keeps the record of its latest opening.
class KeepingWindow : public RecordingWindow {};

// Tests call this before the window is opened, then cast what Opened returns to KeepingWindow and
// read the options it was opened with. The built root fills its parent and carries no other
// behaviour from here.
void RegisterKeeping(const char* templateName) {
    engine::Templates::Register(templateName, [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).StretchToParent();
        root.AddComponent<KeepingWindow>();
    });
}

class MainMenuTest : public ui_test::CatalogueUiTest {
protected:
    // The order matters: the templates are cleared before the base SetUp, so whatever the base
    // registers is kept and only leftovers of an earlier test go.
    void SetUp() override {
        // Every template afresh, so a test that replaces a stand-in leaves none behind.
        engine::Templates::Clear();
        CatalogueUiTest::SetUp();
        // The game object owns the controller, and the fixture keeps a plain pointer to it. The
        // finish test reads the rewards waiting for collection through that pointer.
        scene = &engine::GameObject::Create("SceneController").AddComponent<SceneController>();
    }
    // Button filtering and Config are static state that outlives the fixture. Resetting them here
    // keeps a tutorial step or a development environment from reaching the next test, even when a
    // failed ASSERT ends a test early.
    void TearDown() override {
        DefaultButtonCtrl::EnableAllButtons();
        Config::ResetToDefaults();
        CatalogueUiTest::TearDown();
    }

    // Wins and flags are written to the store before this call, so that the showing takes them up.
    // The returned reference belongs to this opening: after a Close and a frame, tests call
    // OpenMenu again.
    MainMenuWindowCtrl& OpenMenu() {
        Ui().ShowMainMenuWindow();
        host.Frame();
        return *MainMenuWindowCtrl::instance;
    }
    MainMenuWindowCtrl& Menu() { return *MainMenuWindowCtrl::instance; }
    MainMenuLocationItemCtrl& Page() { return *Menu()._locationItem; }
    // Counts from 0 within the page now shown, so the mission is the page's first mission plus i.
    // With 3 wins the page starts at 1 and Node(3) is mission 4; with 44 wins it starts at 41 and
    // Node(4) is mission 45.
    MissionDetailsPanelCtrl& Node(int i) {
        return *Page().Missions[static_cast<std::size_t>(i)]->_missionDetailsPanel;
    }
    // Writes only the first location's count in the store. A menu that is already open is brought
    // up to date with Refresh.
    void Wins(int w) { store->SetWins(L::LOCATION_1, w); }
    template <class T>
    static bool Shown(const engine::Ref<T>& ref) {
        // A game object carries the active flag itself, while a component is asked through its
        // game object. This is the object's own flag, not that of its parents, and an empty handle
        // counts as not shown.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return ref && ref->activeSelf();
        else
            return ref && ref->gameObject().activeSelf();
    }
    // The latest opening of a window made from `templateName` that is still open, else null.
    ClosableWindowCtrl* Opened(const char* templateName) {
        // A closing window can still be the latest one made from its template, so isClosing is
        // checked as well. Tests can thus call Close and look for a new opening straight away.
        ClosableWindowCtrl* window = Host().LatestWindow(templateName);
        return ClosableWindowCtrl::IsActive(window) && !window->isClosing ? window : nullptr;
    }
    // A tap in the middle of an object, as the player makes it.
    void TapOn(engine::GameObject& object) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre. The rectangle
        // must already be laid out, which is why tests that tap first enable null rendering and
        // run a frame.
        engine::Vector3 corners[4];
        engine::RectTransform::Ensure(object).GetWorldCorners(corners);
        host.Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        host.Frame();
    }

    SceneController* scene = nullptr;
};

// ---- Buttons by wins ----

TEST_F(MainMenuTest, EachButtonShowsFromItsNumberOfWins) {
    struct Case {
        int w;
        bool shop, noAds, troops, location, challenges, lock, rate, share, social, quest;
    };
    // Neighbouring rows show a button's threshold: the shop is false at 6 wins and true at 7. The
    // lock runs the other way and is true up to 8 and false from 10, so at 6, 7 and 8 wins the
    // challenges button shows with its lock on.
    const std::vector<Case> cases = {
        // w  shop   noAds  troops loc    chall  lock   rate   share  social quest
        {0, false, false, false, false, false, true, false, false, false, false},
        {1, false, false, false, false, false, true, false, false, false, false},
        {2, false, false, true, false, false, true, false, false, false, false},
        {4, false, false, true, false, false, true, false, false, false, true},
        {5, false, false, true, true, false, true, true, false, false, true},
        {6, false, false, true, true, true, true, true, false, false, true},
        {7, true, false, true, true, true, true, true, false, false, true},
        {8, true, true, true, true, true, true, true, false, false, true},
        {10, true, true, true, true, true, false, true, false, false, true},
        {15, true, true, true, true, true, false, true, true, false, true},
        {25, true, true, true, true, true, false, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("w = " + std::to_string(c.w));
        Wins(c.w);
        MainMenuWindowCtrl& menu = OpenMenu();
        EXPECT_EQ(Shown(menu.ShopButton), c.shop);
        EXPECT_EQ(Shown(menu.NoAdsButton), c.noAds);
        EXPECT_EQ(Shown(menu.TroopsButton), c.troops);
        EXPECT_EQ(Shown(menu.LocationButton), c.location);
        EXPECT_EQ(Shown(menu.ChallengesButton), c.challenges);
        EXPECT_EQ(Shown(menu.ChallengesButtonLock), c.lock);
        EXPECT_EQ(Shown(menu.RateButton), c.rate);
        EXPECT_EQ(Shown(menu.ShareButton), c.share);
        EXPECT_EQ(Shown(menu.SocialMediaButton), c.social);
        EXPECT_EQ(Shown(menu.QuestButton), c.quest);
        // Never shown, whatever the wins.
        EXPECT_FALSE(Shown(menu.PVPButton));
        EXPECT_FALSE(Shown(menu.FuelRewardAdButton));
        EXPECT_FALSE(Shown(menu.GPGLoginButton));
        // Each row gets an opening of its own. The frame lets the close take effect before the
        // next row changes the wins and shows the menu again.
        menu.Close();
        host.Frame();
    }
}

TEST_F(MainMenuTest, OneTimeFlagsHideTheirButtonsForGood) {
    // 30 wins is past the thresholds of the rate, share and social buttons (5, 15 and 25 at most),
    // so only the flags can hide them here.
    Wins(30);
    store->SetData("rated_app", true);
    store->SetData("shared_app", true);
    store->SetData("facebook_subscribed", true);
    store->SetData("youtube_subscribed", true);
    MainMenuWindowCtrl& menu = OpenMenu();
    EXPECT_FALSE(Shown(menu.RateButton));
    EXPECT_FALSE(Shown(menu.ShareButton));
    // Two of the three social pages followed: the button still offers the third.
    EXPECT_TRUE(Shown(menu.SocialMediaButton));
    store->SetData("instagram_subscribed", true);
    // Refresh reads the flags again on the open menu, so a button goes or comes without the window
    // being reopened.
    menu.Refresh();
    EXPECT_FALSE(Shown(menu.SocialMediaButton));
    // The truck button waits for the deck window's first opening.
    EXPECT_FALSE(Shown(menu.TruckButton));
    store->SetData("deck_window_opened_first_time", true);
    menu.Refresh();
    EXPECT_TRUE(Shown(menu.TruckButton));
}

TEST_F(MainMenuTest, ChallengesAreLockedBelowTenWins) {
    RegisterKeeping(UIController::ChallengesWindow);
    // At 7 wins the button is already shown but still locked, so its action has to answer with a
    // message instead of the window.
    Wins(7);
    MainMenuWindowCtrl& menu = OpenMenu();
    menu.OnClickChallengesWindow();
    host.Frame();
    EXPECT_EQ(Opened(UIController::ChallengesWindow), nullptr);
    // The cast of a null pointer is null too, so the one ASSERT below covers both no message
    // window and a window of another kind.
    auto* message = dynamic_cast<PlaceholderWindowCtrl*>(Opened(UIController::MessageWindow));
    ASSERT_NE(message, nullptr);
    auto record = std::dynamic_pointer_cast<MessageWindowOptions>(message->options);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->message, "Locked! unlocks at mission 10");
    EXPECT_FLOAT_EQ(record->time, 1);

    Wins(10);
    menu.Refresh();
    EXPECT_FALSE(Shown(menu.ChallengesButtonLock));
    menu.OnClickChallengesWindow();
    EXPECT_NE(Opened(UIController::ChallengesWindow), nullptr);
}

// ---- Offers ----

TEST_F(MainMenuTest, TheDealOpensOnTheFirstShowingThenOncePerTenHours) {
    RegisterKeeping(UIController::DealPopupWindow);
    const auto deals = items->GetMarketItem(308)->GetItems();
    // Returns the id of the deal on show, or 0 when there is none, and closes the popup. Without
    // that close, the next check would find the earlier popup again and take it for a new one.
    const auto dealShown = [&]() -> int {
        auto* deal = dynamic_cast<KeepingWindow*>(Opened(UIController::DealPopupWindow));
        if (deal == nullptr) return 0;
        const int id = std::dynamic_pointer_cast<DealPopupWindowOptions>(deal->options)->dealId;
        deal->Close();
        host.Frame();
        return id;
    };
    Wins(6);
    OpenMenu();
    EXPECT_EQ(dealShown(), 0) << "below 7 wins";
    Menu().Close();
    host.Frame();

    Wins(7);
    OpenMenu();
    // The items of market entry 308 are the deal ids, and the store's current index picks the one
    // to offer.
    EXPECT_EQ(dealShown(), deals.at(static_cast<std::size_t>(store->GetCurrentDealIndex())));
    Menu().Close();
    host.Frame();
    OpenMenu();
    EXPECT_EQ(dealShown(), 0) << "the mark is only seconds old";
    Menu().Close();
    host.Frame();

    // The mark ten hours and a second back.
    const std::uint64_t ticks = engine::WallClock::LocalTicks() - 36001ull * 10'000'000ull;
    // The mark is stored as text holding a count of local-time ticks, 10,000,000 to the second.
    // 36001 seconds is ten hours (36000) and one second, just past the wait, so the next showing
    // may offer the deal again.
    engine::PlayerPrefs::SetString("timer_dealpopup_showed", std::to_string(ticks));
    OpenMenu();
    EXPECT_NE(dealShown(), 0);
    // Showing the deal must write a new mark. With the old one left in place the elapsed time
    // would still be about 36001 seconds and every showing would open the popup.
    EXPECT_LT(store->markedTimer.GetElapsedTime("timer_dealpopup_showed"), 5) << "restamped";
}

TEST_F(MainMenuTest, CrossPromotionOffersTheFirstUnclickedGameByWins) {
    const std::vector<int> games = items->GetMarketItem(644)->GetItems();
    // The expectations below use games[0] and games[1], so the catalogue has to list at least two.
    ASSERT_GE(games.size(), 2u);
    RegisterKeeping(UIController::OtherGamesWindow);
    const auto key = [](int id) { return "other_games_clicked_" + std::to_string(id); };
    struct Case {
        int w;
        bool firstClicked;
        bool shown;
    };
    // The first game is offered from 8 wins. Once it has been clicked, the second waits for 15: at
    // 14 wins with the first clicked there is no offer, at 15 there is.
    for (const Case& c : std::vector<Case>{
             {7, false, false}, {8, false, true}, {8, true, false}, {14, true, false}, {15, true, true}}) {
        SCOPED_TRACE("w = " + std::to_string(c.w) + (c.firstClicked ? ", first clicked" : ""));
        Wins(c.w);
        // Written in every case, false included, because the store keeps the flag from one case to
        // the next.
        store->SetData(key(games[0]), c.firstClicked);
        MainMenuWindowCtrl& menu = OpenMenu();
        EXPECT_EQ(Shown(menu.OtherGamesButton), c.shown);
        if (c.shown) {
            menu.OnClickOtherGamesButton();
            auto* window = dynamic_cast<KeepingWindow*>(Opened(UIController::OtherGamesWindow));
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(std::dynamic_pointer_cast<OtherGamesWindowOptions>(window->options)->id,
                      c.firstClicked ? games[1] : games[0]);
            window->Close();
        }
        menu.Close();
        host.Frame();
    }
    // Every game clicked: the button's action does nothing.
    for (const int id : games)
        store->SetData(key(id), true);
    // The wins are still 15 from the last case, so it is the clicked flags, not the count, that
    // leave nothing to offer.
    OpenMenu().OnClickOtherGamesButton();
    EXPECT_EQ(Opened(UIController::OtherGamesWindow), nullptr);
}

// ---- The map ----

TEST_F(MainMenuTest, TheMapShowsThePageOfTheNextMissionWithItsMarkers) {
    struct Case {
        int wins;
        int firstMission;
        const char* name;
    };
    // The page follows the next mission, wins + 1. 9 wins lead to mission 10, still on the page
    // that starts at 1; 10 wins lead to mission 11 and turn the page; 69 lead to 70, the last on
    // the page from 61.
    for (const Case& c : std::vector<Case>{{0, 1, "Forward Front"},
                                           {9, 1, "Forward Front"},
                                           {10, 11, "Dark Jungle"},
                                           {40, 41, "Dark Jungle"},
                                           {69, 61, "Dark Jungle"}}) {
        SCOPED_TRACE("wins = " + std::to_string(c.wins));
        Wins(c.wins);
        OpenMenu();
        const MainMenuLocationItemCtrl& page = Page();
        EXPECT_EQ(page._missionIndex, c.firstMission);
        EXPECT_EQ(page._countsPerPage, 10);
        (void)c.name;
        // Names go by page number from 0, and integer division turns a first mission into it: 1 /
        // 10 is 0, 41 / 10 is 4.
        EXPECT_EQ(Menu().LocationNameText->text(), Menu().GetLocationName(c.firstMission / 10));
        // One backdrop, the one of the page.
        for (std::size_t i = 0; i < page.BGs.size(); ++i)
            EXPECT_EQ(page.BGs[i]->activeSelf(),
                      i == static_cast<std::size_t>(c.firstMission / 10) % page.BGs.size());
        for (int i = 0; i < 10; ++i) {
            const int mission = c.firstMission + i;
            SCOPED_TRACE("mission " + std::to_string(mission));
            MissionDetailsPanelCtrl& node = Node(i);
            EXPECT_EQ(node.MissionText->text(), std::to_string(mission));
            EXPECT_EQ(node.Flag->activeSelf(), mission <= c.wins);
            EXPECT_EQ(node.WavePanel->activeSelf(), mission == c.wins + 1);
            const engine::Color tint = node.ColorEffect->effectColor();
            // The next mission is tested first because it also satisfies mission > wins. With 40
            // wins, 41 takes the selection colour and 42 to 50 the idle one; with 9 wins, 1 to 9
            // take the finished colour.
            const engine::Color expected = mission == c.wins + 1 ? node.SelectioColor
                                           : mission > c.wins    ? node.IdleColor
                                                                 : node.FinishedColor;
            EXPECT_EQ(tint, expected);
            // Only missions beyond the next one are dimmed: with 40 wins, 41 stays at full alpha
            // and 42 drops to half.
            EXPECT_FLOAT_EQ(node.BGCanvasGroup->alpha, mission > c.wins + 1 ? 0.5f : 1.0f);
        }
        Menu().Close();
        host.Frame();
    }
}

TEST_F(MainMenuTest, PagingStopsAtTheEndsOfTheFirstLocation) {
    Wins(65);
    MainMenuWindowCtrl& menu = OpenMenu();
    EXPECT_EQ(Page()._missionIndex, 61);
    menu.OnClickNextButton();
    EXPECT_EQ(Page()._missionIndex, 61) << "past mission 70 steps back";
    EXPECT_EQ(menu.LocationNameText->text(), menu.GetLocationName(6));
    // Six presses lead from 61 down to 1, and the other two press against the start of the map.
    for (int i = 0; i < 8; ++i)
        menu.OnClickPreviousButton();
    EXPECT_EQ(Page()._missionIndex, 1) << "before mission 1 stays on the first page";
    EXPECT_EQ(Node(0).MissionText->text(), "1");
    // A single press reaches 11, which shows that the extra presses before mission 1 were not
    // counted up.
    menu.OnClickNextButton();
    EXPECT_EQ(Page()._missionIndex, 11);
    // Every showing goes back to the page of the next mission.
    menu.Refresh();
    EXPECT_EQ(Page()._missionIndex, 61);
}

TEST_F(MainMenuTest, PageNamesEndAtTheirList) {
    MainMenuWindowCtrl& menu = OpenMenu();
    EXPECT_EQ(menu.GetLocationName(0), "Forward Front");
    EXPECT_EQ(menu.GetLocationName(20), menu.GetLocationName(40));
    EXPECT_EQ(menu.GetLocationName(54), "Coronel Duel");
    // The list ends at 54. An index on either side of it gives an empty text.
    EXPECT_EQ(menu.GetLocationName(55), "");
    EXPECT_EQ(menu.GetLocationName(-1), "");
}

TEST_F(MainMenuTest, APageOfALocationWithoutARecordKeepsItsPlace) {
    MainMenuWindowCtrl& menu = OpenMenu();
    MainMenuLocationItemCtrl& page = Page();
    // Without a catalogue no location has a record, so no last mission: nothing to step back from
    // (stepping back from a missing end would never stop).
    items.reset();
    // With a last mission known, 75 could be stepped back as on the first location's map; with
    // none it is kept as given.
    page.SetMissionIndex(75, L::LOCATION_2);
    EXPECT_EQ(page._missionIndex, 75);
    EXPECT_EQ(page.location, L::LOCATION_2);
    // An index below 1 goes back to mission 1 and also to the first location, whichever location
    // was asked for.
    page.SetMissionIndex(-9, L::LOCATION_2);
    EXPECT_EQ(page._missionIndex, 1);
    EXPECT_EQ(page.location, L::LOCATION_1);
    // The battle button then starts from mission 1.
    EXPECT_EQ(menu.NextMission(), 1 + store->GetWins(L::LOCATION_1));
}

TEST_F(MainMenuTest, LockedLocationTabsOfferTheirPackUntilUnlocked) {
    Wins(12);
    MainMenuWindowCtrl& menu = OpenMenu();
    // While the location is locked, its tab shows the pack offer in place of the missions panel;
    // exactly one of the two is active.
    menu.RefreshLocationItem(L::COLDWAR);
    EXPECT_TRUE(Page().ColdwarPackItem->activeSelf());
    EXPECT_FALSE(Page().MissionsPanel->activeSelf());
    // Unlocking the location shows its own page at once.
    store->UnlockLocation(448, true);
    // Nothing refreshes the menu between the unlock and these checks, so the open page has to
    // react to the unlock by itself.
    EXPECT_FALSE(Page().ColdwarPackItem->activeSelf());
    EXPECT_TRUE(Page().MissionsPanel->activeSelf());
    EXPECT_EQ(Page().location, L::COLDWAR);
    EXPECT_EQ(Page()._startMission, 71);
    // ... and the next Refresh returns to the first location.
    menu.Refresh();
    // 12 wins make 13 the next mission, which stands on the page that starts at 11.
    EXPECT_EQ(Page().location, L::LOCATION_1);
    EXPECT_EQ(Page()._missionIndex, 11);
}

TEST_F(MainMenuTest, TheMapFocusesOnTheNextMissionAndScrolls) {
    host.EnableNullRendering(1920, 1080);
    Wins(44);  // the next mission, 45, stands in the middle of its page
    store->markedTimer.Register("timer_dealpopup_showed");  // no deal over the map
    OpenMenu();
    host.Frame();
    MainMenuLocationItemCtrl& page = Page();
    const float focused = page.ScrollOffset();
    EXPECT_GT(focused, 0);
    // The next mission's node in the middle of the view.
    engine::Vector3 node[4], view[4];
    // The page starts at mission 41, so mission 45 is entry 4.
    engine::RectTransform::Ensure(page.Missions[4]->gameObject()).GetWorldCorners(node);
    engine::RectTransform::Ensure(page.MapScroll->gameObject()).GetWorldCorners(view);
    EXPECT_NEAR((node[0].x + node[2].x) / 2, (view[0].x + view[2].x) / 2, 2);
    // The wheel moves the map sideways.
    engine::Vector3 middle = (view[0] + view[2]) * 0.5f;
    // The pointer is placed over the map first, since the wheel acts on what lies under it.
    host.InjectPointerMove({middle.x, middle.y});
    // The wheel input is vertical only, yet it has to change the horizontal offset.
    host.InjectWheel({0, -3});
    host.Frames(2);
    EXPECT_NE(page.ScrollOffset(), focused);
    // A page turned brings its left end into view.
    Menu().OnClickPreviousButton();
    host.Frame();
    EXPECT_FLOAT_EQ(page.ScrollOffset(), 0);
}

// ---- Node taps ----

TEST_F(MainMenuTest, AWonNodeOpensItsReplayPopupUntilTheNextTapAnywhere) {
    RegisterKeeping(UIController::CampaignLobbyWindow);
    host.EnableNullRendering(1920, 1080);
    Wins(3);
    OpenMenu();
    host.Frame();
    MissionDetailsPanelCtrl& won = Node(1);  // mission 2
    TapOn(won.gameObject());
    EXPECT_TRUE(won.OptionsPanel->activeInHierarchy());
    // The finish button belongs to development builds, so here the popup offers the replay alone.
    EXPECT_FALSE(won.FinishButton->activeSelf());
    ASSERT_TRUE(won._blocker);
    // A tap elsewhere (on the battle button) only closes the popup.
    TapOn(*Menu().MissionsButton);
    // The blocker takes this tap before the battle button can. With 3 wins that button would open
    // the lobby of mission 4, so the missing lobby below shows the tap went no further.
    EXPECT_FALSE(won.OptionsPanel->activeInHierarchy());
    EXPECT_FALSE(won._blocker);
    EXPECT_EQ(Opened(UIController::CampaignLobbyWindow), nullptr);
    EXPECT_TRUE(Menu().IsActive());

    // Opened again, its replay button opens the lobby for that mission.
    TapOn(won.gameObject());
    ASSERT_TRUE(won.OptionsPanel->activeInHierarchy());
    TapOn(*won.OptionsPanel->FindChild("ReplayButton"));
    auto* lobby = dynamic_cast<KeepingWindow*>(Opened(UIController::CampaignLobbyWindow));
    ASSERT_NE(lobby, nullptr);
    const auto record = std::dynamic_pointer_cast<CampaignLobbyWindowOptions>(lobby->options);
    EXPECT_EQ(record->mission, 2);
    EXPECT_EQ(record->locationType, L::LOCATION_1);
    EXPECT_FALSE(won.OptionsPanel->activeInHierarchy());
    EXPECT_FALSE(won._blocker);
}

TEST_F(MainMenuTest, NodeTapsByStateAndBuild) {
    RegisterKeeping(UIController::CampaignLobbyWindow);
    Wins(3);
    OpenMenu();
    // The next mission (4): the battle button's action, the lobby of mission 4.
    Node(3).OnClickThis();
    auto* lobby = dynamic_cast<KeepingWindow*>(Opened(UIController::CampaignLobbyWindow));
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<CampaignLobbyWindowOptions>(lobby->options)->mission, 4);
    lobby->Close();
    // A future mission does nothing outside development builds...
    Node(6).OnClickThis();
    EXPECT_FALSE(Node(6).OptionsPanel->activeInHierarchy());
    EXPECT_FALSE(Node(6)._blocker);
    // ... and offers the finish button in them.
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;
    // The menu is not refreshed after the environment changes: the node looks at it when it is
    // tapped.
    Node(6).OnClickThis();
    EXPECT_TRUE(Node(6).OptionsPanel->activeInHierarchy());
    EXPECT_TRUE(Node(6).FinishButton->activeSelf());
    // A second call on the same node closes its popup again.
    Node(6).OnClickThis();
    EXPECT_FALSE(Node(6).OptionsPanel->activeInHierarchy());
}

TEST_F(MainMenuTest, MissionOneBeforeAnyWinIsNotStartedByItsNode) {
    Wins(0);
    OpenMenu();
    Node(0).OnClickThis();
    // Starting a mission directly closes the menu, as the battle button does at 0 wins, so a menu
    // still active means the node started nothing.
    EXPECT_TRUE(Menu().IsActive());
    EXPECT_FALSE(Node(0).OptionsPanel->activeInHierarchy());
}

// ---- The battle button ----

TEST_F(MainMenuTest, TheBattleButtonStartsTheNextMissionOrOpensItsLobby) {
    Wins(40);
    MainMenuWindowCtrl& menu = OpenMenu();
    EXPECT_EQ(menu.NextMission(), 41);
    EXPECT_EQ(menu.MissionsButtonText->text(), "MISSION 41");
    menu.Close();
    host.Frame();

    RegisterKeeping(UIController::CampaignLobbyWindow);
    struct Case {
        int wins;
        bool lobby;
    };
    for (const Case& c : std::vector<Case>{{0, false}, {1, false}, {2, true}, {40, true}}) {
        SCOPED_TRACE("wins = " + std::to_string(c.wins));
        Wins(c.wins);
        OpenMenu().OnClickMissionsButton();
        auto* lobby = dynamic_cast<KeepingWindow*>(Opened(UIController::CampaignLobbyWindow));
        EXPECT_EQ(lobby != nullptr, c.lobby);
        // The two outcomes are opposites: the lobby opens over a menu that stays, while a mission
        // started directly takes the menu away. One flag therefore serves both checks.
        EXPECT_EQ(Menu().IsActive() && !Menu().isClosing, c.lobby);
        if (lobby) {
            EXPECT_EQ(std::dynamic_pointer_cast<CampaignLobbyWindowOptions>(lobby->options)->mission,
                      c.wins + 1);
            // Only the lobby path leaves windows open. Both are closed here so that the next case
            // starts without them.
            lobby->Close();
            Menu().Close();
        }
        host.Frame();
    }
}

// ---- The development finish ----

TEST_F(MainMenuTest, FinishWinsTheMissionsUpToTheNodeWithoutChangingTheCatalogue) {
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;
    Wins(3);
    OpenMenu();
    // Holds copies of the reward maps, not pointers into the catalogue, so a change made to the
    // catalogue while finishing shows up in the comparison at the end.
    std::vector<Data::IntMap> before;
    for (int m = 4; m <= 6; ++m)
        before.push_back(*items->GetRewardsFromMission(m, Data::MissionType::CAMPAIGN));
    int coins = 0;
    for (const Data::IntMap& rewards : before)
        coins += rewards.Get(148, 0);
    // With no coins to earn, the expected sum would be 0 and the check on the earned rewards would
    // pass without any reward.
    ASSERT_GT(coins, 0);
    const auto config = items->GetItemByName("GAME_CONFIGS", "GET_REWARD_BY_AD_MULTIPLYER");
    const float k = config ? Utils::GetFloat(config->data, {"data", "C", "v"}, 0) : 1;

    MissionDetailsPanelCtrl& node = Node(5);  // mission 6
    node.OnClickThis();
    node.OnClickFinishButton();
    EXPECT_EQ(store->GetWins(L::LOCATION_1), 6);
    // Each mission's coins are scaled and cut to a whole number before they are added. With k =
    // 1.5 and 5 coins in each of three missions that gives 7 + 7 + 7 = 21, where scaling the sum
    // of 15 would give 22.
    int expected = 0;
    for (const Data::IntMap& rewards : before)
        expected += static_cast<int>(k * static_cast<float>(rewards.Get(148, 0)));
    // The rewards wait for a collection (the collect window is a stand-in), coins scaled by k.
    EXPECT_EQ(scene->earnedRewards ? scene->earnedRewards->Get(148, 0) : 0, expected);
    // Back to three wins, the first-win rewards of 4 to 6 are what they were.
    store->SetWins(L::LOCATION_1, 3);
    for (int m = 4; m <= 6; ++m)
        EXPECT_EQ(*items->GetRewardsFromMission(m, Data::MissionType::CAMPAIGN),
                  before[static_cast<std::size_t>(m - 4)])
            << "mission " << m;
    // A won mission's finish does nothing.
    store->SetWins(L::LOCATION_1, 6);
    node.OnClickFinishButton();
    EXPECT_EQ(store->GetWins(L::LOCATION_1), 6);
    // The total is compared again because a repeated finish could leave the wins at 6 and still
    // pay out a second time.
    EXPECT_EQ(scene->earnedRewards ? scene->earnedRewards->Get(148, 0) : 0, expected);
}

// ---- Tutorial steps ----

TEST_F(MainMenuTest, DailyRewardsHighlightOnceAtOneWin) {
    Wins(1);
    MainMenuWindowCtrl& menu = OpenMenu();
    ASSERT_TRUE(Shown(menu.DailyRewardsButton));
    // The highlight comes after a delay: not yet after 0.3 s, but there by 0.6 s.
    host.RunFor(0.3f);
    EXPECT_FALSE(Host().OverlayPanel->activeSelf());
    host.RunFor(0.3f);
    EXPECT_TRUE(Host().OverlayPanel->activeSelf());
    // The button itself is moved under the overlay panel, not copied, so the step has to return it
    // to the menu when it ends.
    EXPECT_EQ(menu.DailyRewardsButton->gameObject().parent(), Host().OverlayPanel.get());
    EXPECT_TRUE(Shown(menu.DailyRewardsTutorialArrow));
    // The flag is already set when the highlight appears, before the player taps.
    EXPECT_TRUE(store->GetDataBool("played_daily_rewards_tutorial", false));
    // Its tap puts the button back and opens the daily rewards.
    menu.OnClickDailyRewardsButton();
    EXPECT_FALSE(Host().OverlayPanel->activeSelf());
    EXPECT_NE(Opened(UIController::DailyRewardsWindow), nullptr);
    Opened(UIController::DailyRewardsWindow)->Close();
    menu.Close();
    host.Frame();
    // Once per player.
    OpenMenu();
    // 0.7 s is longer than the 0.6 s in which the first highlight appeared, so one that was still
    // due would show by now.
    host.RunFor(0.7f);
    EXPECT_FALSE(Host().OverlayPanel->activeSelf());
}

TEST_F(MainMenuTest, UpgradesTutorialLeavesOnlyTheTroopsButtonWorking) {
    RegisterKeeping(UIController::TroopsWindow);
    RegisterKeeping(UIController::SettingsWindow);
    host.EnableNullRendering(1920, 1080);
    Wins(3);
    MainMenuWindowCtrl& menu = OpenMenu();
    host.Frame();
    menu.PlayUpgradesTutorial();
    EXPECT_FALSE(Shown(menu.MissionsButton));
    host.Frame();
    engine::GameObject& settings = *menu.gameObject().FindChild("SettingsButton");
    TapOn(settings);
    EXPECT_EQ(Opened(UIController::SettingsWindow), nullptr) << "ignored during the step";
    TapOn(menu.TroopsButton->gameObject());
    EXPECT_NE(Opened(UIController::TroopsWindow), nullptr) << "the tap also opens the troops";
    EXPECT_EQ(DefaultButtonCtrl::ActiveFilter(), nullptr);
    EXPECT_TRUE(Shown(menu.MissionsButton));
    // The troops window is closed first, so that it does not lie over the settings button for the
    // next tap.
    Opened(UIController::TroopsWindow)->Close();
    host.Frame();
    // The same tap that was ignored during the step now opens the settings, which shows that it
    // was the step, not a missed button, that held it back.
    TapOn(settings);
    EXPECT_NE(Opened(UIController::SettingsWindow), nullptr);
}

}  // namespace
}  // namespace windows_test
