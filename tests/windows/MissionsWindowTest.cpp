// The start rule every window shares, the missions window (rows by location and unlock state, their
// order, the selection of the next mission, the play and refusal rules, the unlock payment, the type
// tabs) and the boss items with the challenges window, headless over the shipped catalogue.

#include <memory>
#include <string>
#include <vector>

#include "WindowsTestSupport.hpp"
#include "battle/CampaignStartRule.hpp"
#include "engine/core/Templates.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/ui/graphics/GrayscaleEffect.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/BossItemCtrl.hpp"
#include "windows/CampaignLobbyWindowCtrl.hpp"
#include "windows/ChallengesWindowCtrl.hpp"
#include "windows/CollectRewardsWindowCtrl.hpp"
#include "windows/MessageWindowCtrl.hpp"
#include "windows/MissionsWindowCtrl.hpp"
#include "windows/ShopWindows.hpp"

namespace windows_test {
namespace {

using L = Data::LocationType;
using Verdict = CampaignStartRule::Verdict;

// Drives the campaign, challenges and lobby windows by calling their click handlers directly, then
// reads back the store, the selection and the widgets. The usual path is to set wins, rank,
// unlocks or fuel in the store first, open a window, act, and check what was drawn and what was
// paid. The helpers work through the window's static instance, so a window must have been opened
// before Selected or Item is called. State carries over within a test: the window object outlives
// a close and a reopen, and rows stay in its list when another page hides them. Changes that take
// effect on a later frame need host.Frame() before they are checked.
class MissionsTest : public WindowsTest {
protected:
    // The fuel is set last, through the store. 20 is the base the payment checks below count from:
    // a refused start leaves 20, a paid one leaves 20 less items->missionCost.
    void SetUp() override {
        ShopWindows::RegisterTemplates();
        MissionsWindowCtrl::RegisterTemplates();
        CampaignLobbyWindowCtrl::RegisterTemplate();
        WindowsTest::SetUp();
        store->SetFuelCount(20);
    }

    // Runs one frame after the show call, then dereferences the instance, so the window must exist
    // by then. The returned reference is still used by some tests after the window has closed and
    // opened again.
    MissionsWindowCtrl& OpenMissions(bool locations = false) {
        if (locations)
            Ui().ShowLocationsWindow();
        else
            Ui().ShowMissionsWindow();
        host.Frame();
        return *MissionsWindowCtrl::instance;
    }
    // Gives 0 when nothing is selected, which matches no mission expected here, as those start at
    // 1.
    int Selected() {
        const CampaignItemCtrl* item = MissionsWindowCtrl::instance->selectedItem.get();
        return item ? item->mission : 0;
    }
    // The rows and separators the list shows, in their order: set ids, "C" and "I" for the separators.
    static std::vector<std::string> ShownRows(const MissionsWindowCtrl& window) {
        // Follows the order of the child objects, which is the order on screen, rather than that
        // of DataList->items(). Inactive children are rows kept from other pages and are skipped;
        // an active child that is neither a set row nor one of the two separators is left out.
        std::vector<std::string> rows;
        for (engine::GameObject* child : window.DataList->gameObject().children()) {
            if (!child->activeSelf()) continue;
            if (auto* row = child->GetComponent<CampaignSetItemCtrl>())
                rows.push_back(std::to_string(row->id));
            else if (child == window.ColdWarBeginsPanel.get())
                rows.emplace_back("C");
            else if (child == window.IntenseWorldWarPanel.get())
                rows.emplace_back("I");
        }
        return rows;
    }
    // Both ends are included: Sets(7, 9) gives "7", "8", "9".
    static std::vector<std::string> Sets(int first, int last) {
        std::vector<std::string> ids;
        for (int s = first; s <= last; ++s)
            ids.push_back(std::to_string(s));
        return ids;
    }
    // Keeps the order of the parts, so an expected page reads from top to bottom: Sets(0, 6), "C",
    // Sets(7, 9), "402" makes 7 + 1 + 3 + 1 = 12 rows.
    static std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    // Pairs each tile's item id with its glow flag. Inactive tiles are counted too, unlike the
    // rows in ShownRows.
    static std::vector<std::pair<int, bool>> Tiles(const engine::Ref<engine::GameObject>& panel) {
        std::vector<std::pair<int, bool>> tiles;
        for (engine::GameObject* child : panel->children())
            if (auto* tile = child->GetComponent<ResourceItemCtrl>())
                tiles.emplace_back(tile->data.itemId, tile->data.glowNeeded);
        return tiles;
    }
    // An empty string means that no message window is open, so a comparison with the expected text
    // also proves that the message is showing.
    std::string Message() {
        const MessageWindowCtrl* message = MessageWindowCtrl::instance.get();
        return message && Open(message) ? message->MessageText->text() : std::string();
    }
    // Looks only in the sets shown on the current page, because hidden sets of other locations
    // stay in the list. Gives null for a mission outside the page; the callers use the result
    // unchecked, so they must name a mission that is on it.
    CampaignItemCtrl* Item(int mission) {
        for (const auto& [id, row] : MissionsWindowCtrl::instance->DataList->items())
            if (auto* set = dynamic_cast<CampaignSetItemCtrl*>(row.get());
                set && set->gameObject().activeSelf())
                if (UIBehaviour* item = set->DataList->GetItem(mission))
                    return dynamic_cast<CampaignItemCtrl*>(item);
        return nullptr;
    }
    // Puts up the window that makes a start refuse with REWARDS_SHOWING. The ASSERT leaves only
    // this helper when it fails; the calling test would run on.
    void OpenCollectWindow() {
        Data::IntMap coins;
        coins.Add(148, 10);
        Ui().ShowCollectRewardsWindow(coins, Data::IntMap(), false);
        host.Frame();
        ASSERT_TRUE(CollectRewardsWindowCtrl::instance);
    }
};

// ---- The start rule ----

TEST_F(MissionsTest, ReachAndTheNextMissionFollowEachLocationsWins) {
    // Wins are stored as the number of the last mission won, not as a count: 71 in COLDWAR makes
    // 72 next. Reach is one past the wins, while the next mission stops at the location's last, so
    // 70 wins in LOCATION_1 give next 70 but reach 71. With no win, both are the location's first
    // mission.
    struct Case {
        L location;
        int stored;  // the wins as stored
        int next;
        int reachable;  // the highest reachable mission
    };
    const Case cases[] = {
        {L::LOCATION_1, 0, 1, 1},      {L::LOCATION_1, 5, 6, 6},
        {L::LOCATION_1, 70, 70, 71},  // the last mission once the location is done
        {L::LOCATION_1, -1, 1, 1},    // a restored document's -1 counts as no win
        {L::COLDWAR, 0, 71, 71},       {L::COLDWAR, 71, 72, 72},
        {L::LOCATION_4, -1, 251, 251},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.location)) + " with " + std::to_string(c.stored));
        const auto record = items->GetLocationItemFromLocationType(c.location);
        // Written straight to the preference the location record names, so that the rule meets the
        // raw value, -1 included.
        engine::PlayerPrefs::SetInt(record->storeField, c.stored);
        EXPECT_EQ(CampaignStartRule::Wins(c.location), std::max(0, c.stored));
        EXPECT_EQ(CampaignStartRule::NextMission(c.location), c.next);
        EXPECT_TRUE(CampaignStartRule::IsReachable(c.reachable, c.location));
        // Together with the line above this pins the upper edge exactly: with 5 wins, 6 is
        // reachable and 7 is not.
        EXPECT_FALSE(CampaignStartRule::IsReachable(c.reachable + 1, c.location));
    }
}

// Each refused call breaks one condition while the others hold, so the verdict names that
// condition. With 5 wins mission 6 is the furthest in reach, which makes 8 UNREACHABLE; 71 is
// within COLDWAR's reach, so there only the lock can refuse.
TEST_F(MissionsTest, TheStartRuleRefusesInOrderAndTakesFuelOnlyWhenItStarts) {
    store->SetWins(L::LOCATION_1, 5);
    EXPECT_EQ(CampaignStartRule::Pay(8, L::LOCATION_1), Verdict::UNREACHABLE);
    // COLDWAR opens at rank 10.
    EXPECT_EQ(CampaignStartRule::Pay(71, L::COLDWAR), Verdict::LOCATION_LOCKED);
    host.Frame();
    EXPECT_EQ(Message(), "Location Locked!");
    store->SetFuelCount(1);
    EXPECT_EQ(CampaignStartRule::Pay(6, L::LOCATION_1), Verdict::FUEL_SHORT);
    EXPECT_EQ(store->fuelCount(), 1);
    // Refilled first, so that the rewards window is the only thing left to stop mission 6.
    store->SetFuelCount(20);
    OpenCollectWindow();
    EXPECT_EQ(CampaignStartRule::Pay(6, L::LOCATION_1), Verdict::REWARDS_SHOWING);
    EXPECT_EQ(store->fuelCount(), 20) << "nothing is taken for a refused start";
    CollectRewardsWindowCtrl::instance->Close();
    host.Frame();
    // The same call as the refused one, now with the rewards window gone: a refusal leaves nothing
    // behind that blocks a later start.
    EXPECT_EQ(CampaignStartRule::Pay(6, L::LOCATION_1), Verdict::START);
    EXPECT_EQ(store->fuelCount(), 20 - items->missionCost);
}

// ---- Rows ----

TEST_F(MissionsTest, EachLocationsPageHasItsSetsAndTeasersForLockedPacks) {
    // Locations 445, 448 and 449 share one page. While 448 is locked, row "345" stands where "C"
    // and sets 7 to 9 would be; while 449 is locked, "402" stands in for "I" and sets 10 to 14.
    // The other locations list just their own sets, whatever the two flags say.
    struct Case {
        int location;
        bool coldWar, intenseWar;
        std::vector<std::string> rows;
    };
    // The order of the cases matters. The second 445 case comes after the pages of 446 and 627
    // have added their rows, so it also checks that those are hidden and that the page's own rows
    // are put back in order.
    const std::vector<Case> cases = {
        {445, false, false, Join({Sets(0, 6), {"345", "402"}})},
        {448, true, false, Join({Sets(0, 6), {"C"}, Sets(7, 9), {"402"}})},
        {449, false, true, Join({Sets(0, 6), {"345", "I"}, Sets(10, 14)})},
        {446, false, false, Sets(15, 19)},
        {627, false, false, Sets(25, 31)},
        // Rows made for another page stay in the list: LOCATION_1's page orders its own.
        {445, true, true, Join({Sets(0, 6), {"C"}, Sets(7, 9), {"I"}, Sets(10, 14)})},
        {450, true, true, Sets(20, 24)},
    };
    MissionsWindowCtrl& window = OpenMissions();
    for (const Case& c : cases) {
        SCOPED_TRACE("location " + std::to_string(c.location));
        // Both flags are written for every case, since an unlock from an earlier case would
        // otherwise carry over: 448 is opened by the second case and must be locked again for the
        // third.
        store->UnlockLocation(448, c.coldWar);
        store->UnlockLocation(449, c.intenseWar);
        store->SetSelectedLocation(c.location);
        window.RenderPage(true);
        EXPECT_EQ(ShownRows(window), c.rows);
    }
    // The sets of a location hold its missions, with its location type.
    auto* coldWarSet = dynamic_cast<CampaignSetItemCtrl*>(window.DataList->GetItem(7));
    // The last page drawn was 450's, where row 7 is hidden, yet the list must still hold it.
    ASSERT_NE(coldWarSet, nullptr);
    EXPECT_EQ(coldWarSet->locationType, L::COLDWAR);
    EXPECT_NE(coldWarSet->DataList->GetItem(71), nullptr);
    EXPECT_NE(coldWarSet->DataList->GetItem(80), nullptr);
}

// ---- Selection ----

TEST_F(MissionsTest, OpeningSelectsTheNextMissionOfTheSavedLocation) {
    struct Case {
        int location;
        L type;
        int wins;
        int selected;
    };
    const Case cases[] = {
        {445, L::LOCATION_1, 0, 1},   {445, L::LOCATION_1, 4, 5}, {445, L::LOCATION_1, 5, 6},
        {445, L::LOCATION_1, 70, 70}, {448, L::COLDWAR, 0, 71},   {448, L::COLDWAR, 71, 72},
    };
    // Needed for the COLDWAR cases: opening on a saved location that is locked would fall back to
    // 445 and select one of its missions.
    store->UnlockLocation(448, true);
    for (const Case& c : cases) {
        SCOPED_TRACE("wins " + std::to_string(c.wins));
        store->SetWins(c.type, c.wins);
        store->SetSelectedLocation(c.location);
        MissionsWindowCtrl& window = OpenMissions();
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(window.MissionText->text(), "MISSION " + std::to_string(c.selected));
        // Picked and reachable: in the selection colour, a location's first mission included.
        const engine::Color badge = window.selectedItem->TopPanelImage->color();
        EXPECT_EQ(badge.g, CampaignItemCtrl::kSelectedColor.g);
        // Closed and given a frame so that the next case goes through a real opening, which is
        // where the selection is made.
        window.Close();
        host.Frame();
    }
}

// Nine wins make 10 the next mission and the last that can be picked. Mission 10 is not yet won,
// so its panel holds rewards and gifts; mission 3 is won, so its panel holds the rewards alone.
TEST_F(MissionsTest, OnlyReachableMissionsCanBePickedAndAWonOneShowsNoGifts) {
    store->SetWins(L::LOCATION_1, 9);
    MissionsWindowCtrl& window = OpenMissions();
    ASSERT_EQ(Selected(), 10);
    const auto rewards = items->GetRewardsFromMission(10, Data::MissionType::CAMPAIGN);
    const auto gifts = items->GetGiftsFromMission(10);
    // Exactly one gift is required here, because without it the tile count could not tell whether
    // gifts are shown.
    ASSERT_TRUE(gifts && gifts->Count() == 1);
    const std::size_t withGifts = rewards->Count() + gifts->Count();
    EXPECT_EQ(Tiles(window.RewardsPanel).size(), withGifts);
    EXPECT_EQ(window.PlayButtonResourceItem->data.itemId, 257);
    EXPECT_EQ(window.PlayButtonResourceItem->data.count, items->missionCost);

    Item(12)->OnClickThis();
    EXPECT_EQ(Selected(), 10) << "a mission beyond the next is not picked";
    Item(3)->OnClickThis();
    ASSERT_EQ(Selected(), 3);
    EXPECT_EQ(Tiles(window.RewardsPanel).size(),
              items->GetRewardsFromMission(3, Data::MissionType::CAMPAIGN)->Count());
    EXPECT_EQ(window.MissionText->text(), "MISSION 3");
    // The arrow must move with the pick: on for 3, off for 10, which was selected before.
    EXPECT_EQ(Item(3)->IndicatorArrow->activeSelf(), true);
    EXPECT_EQ(Item(10)->IndicatorArrow->activeSelf(), false);
    // A development build picks any mission.
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;
    // Mission 15 lies beyond the reach of 10 and was chosen for that: outside a development build
    // this tap would leave the selection as it was.
    Item(15)->OnClickThis();
    EXPECT_EQ(Selected(), 15);
}

// ---- Playing ----

TEST_F(MissionsTest, UpToFourWinsPlayStartsHereFromFiveTheLobbyOpens) {
    // Four wins is the last count that starts at once: the window closes, one mission's fuel is
    // taken, and no lobby is created. The null check on the lobby works because nothing earlier in
    // the test has opened one.
    store->SetWins(L::LOCATION_1, 4);
    MissionsWindowCtrl& window = OpenMissions();
    ASSERT_EQ(Selected(), 5);
    window.OnClickPlayButtonNew();
    EXPECT_TRUE(window.isClosing);
    EXPECT_EQ(store->fuelCount(), 20 - items->missionCost);
    EXPECT_EQ(store->selectedLocation(), 445);
    EXPECT_EQ(CampaignLobbyWindowCtrl::instance.get(), nullptr);
    host.Frame();

    // One win more and the same button leads to the lobby for mission 6. The fuel expected at the
    // end is still 20 less a single cost, the one paid by the first start.
    store->SetWins(L::LOCATION_1, 5);
    OpenMissions().OnClickPlayButtonNew();
    host.Frame();
    ASSERT_NE(CampaignLobbyWindowCtrl::instance.get(), nullptr);
    EXPECT_EQ(CampaignLobbyWindowCtrl::mission, 6);
    EXPECT_EQ(CampaignLobbyWindowCtrl::locationType, L::LOCATION_1);
    EXPECT_TRUE(Open(MissionsWindowCtrl::instance.get())) << "the lobby opens over the missions window";
    EXPECT_EQ(store->fuelCount(), 20 - items->missionCost) << "the lobby takes the fuel when it plays";
}

TEST_F(MissionsTest, PlayIsRefusedWhileRewardsShowAndOnALockedLocation) {
    store->SetWins(L::LOCATION_1, 2);
    MissionsWindowCtrl& window = OpenMissions();
    OpenCollectWindow();
    // Refreshed by hand so that the button's state is worked out with the rewards window already
    // up, and again below once it has closed.
    window.RefreshPlayButton();
    EXPECT_FALSE(window.PlayButtonNew->interactable());
    // Called directly, which bypasses the disabled button: the handler itself has to refuse as
    // well.
    window.OnClickPlayButton();
    EXPECT_FALSE(window.isClosing);
    CollectRewardsWindowCtrl::instance->Close();
    host.Frame();
    window.RefreshPlayButton();
    EXPECT_TRUE(window.PlayButtonNew->interactable());

    // A locked location's page: its offer, and no start.
    window.OnClickLocationItem(446);
    // With no wins in location 446 the selection is its first mission, 151. Showing a locked
    // location's page is allowed; only the start is refused.
    ASSERT_EQ(Selected(), 151);
    EXPECT_TRUE(window.UnlockOptionPanel->activeSelf());
    window.OnClickPlayButtonNew();
    host.Frame();
    EXPECT_EQ(Message(), "Location Locked!");
    EXPECT_FALSE(window.isClosing);
    EXPECT_EQ(store->fuelCount(), 20);
}

TEST_F(MissionsTest, UnlockingALocationPaysItsCostAndRedrawsThePage) {
    MissionsWindowCtrl& window = OpenMissions(true);
    EXPECT_FALSE(window.TopContainer->activeSelf());
    EXPECT_EQ(window.DataList->items().size(), 4u);
    auto* location = dynamic_cast<LocationItemCtrl*>(window.DataList->GetItem(446));
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->NameText->text(), "Desert Line");
    EXPECT_FALSE(location->NamePanelButtonBG->activeSelf());
    location->OnClickThis();
    EXPECT_TRUE(window.TopContainer->activeSelf());
    ASSERT_TRUE(window.UnlockOptionPanel->activeSelf());
    EXPECT_EQ(window.UnlockText->text(), "Unlocks at Rank 16");
    EXPECT_EQ(window.UnlockCostResourceItem->data.itemId, 148);
    EXPECT_EQ(window.UnlockCostResourceItem->data.count, 20000);

    // The first click comes without enough coins and must change nothing: the offer stays up and
    // the balance is the same. With 25000 coins the second click pays the 20000 and leaves 5000.
    const int coins = store->coinCount();
    window.OnClickUnlockNowButton();
    EXPECT_TRUE(window.UnlockOptionPanel->activeSelf());
    EXPECT_EQ(store->coinCount(), coins);
    store->SetCoinCount(25000);
    window.OnClickUnlockNowButton();
    EXPECT_TRUE(store->IsLocationUnlocked(446));
    EXPECT_EQ(store->coinCount(), 5000);
    EXPECT_FALSE(window.UnlockOptionPanel->activeSelf());
    window.OnClickPlayButtonNew();
    EXPECT_TRUE(window.isClosing) << "mission 151 starts once its location is open";
}

// Differs from tapping a locked location in the open window, which shows its offer page. Here the
// saved choice itself is rewritten to 445, and mission 1 is selected there.
TEST_F(MissionsTest, ReopeningOnALockedSavedLocationFallsBackToTheFirst) {
    store->SetSelectedLocation(446);
    OpenMissions();
    EXPECT_EQ(store->selectedLocation(), 445);
    EXPECT_EQ(Selected(), 1);
}

TEST_F(MissionsTest, DevelopmentFinishWinsUpToThePickedMissionAndLeavesTheCatalogueAlone) {
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;
    store->SetWins(L::LOCATION_1, 5);
    // A copy of the map, not a reference: if finishing changed the catalogue's own record, a
    // reference would change with it and the comparison below would prove nothing.
    const Data::IntMap before = *items->GetRewardsFromMission(7, Data::MissionType::CAMPAIGN);
    MissionsWindowCtrl& window = OpenMissions();
    EXPECT_TRUE(window.FinishButton->activeSelf());
    // With 5 wins the reach ends at 6, so picking 8 relies on the development setting. Finishing
    // then raises the wins from 5 to 8 in one step.
    Item(8)->OnClickThis();
    ASSERT_EQ(Selected(), 8);
    window.OnClickFinishButton();
    host.Frame();
    EXPECT_EQ(store->GetWins(L::LOCATION_1), 8);
    // Coins scaled by the advertisement multiplier went to the collection, not into the record.
    store->SetWins(L::LOCATION_1, 6);
    EXPECT_EQ(*items->GetRewardsFromMission(7, Data::MissionType::CAMPAIGN), before);
    EXPECT_TRUE(CollectRewardsWindowCtrl::instance);
    EXPECT_TRUE(Open(MissionsWindowCtrl::instance.get())) << "the window opens again";

    Config::env = Data::ENVIRONMENT::PRODUCTION;
    window.RenderPage(true);
    EXPECT_FALSE(window.FinishButton->activeSelf());
}

// ---- Tabs ----

TEST_F(MissionsTest, TheTabsChooseThePageAndTheBattlesMissionType) {
    // Selecting a tab changes both the page and the scene's mission type, so the two are checked
    // together. Tab 1 is the bosses page and tab 2 the challenges page.
    MissionsWindowCtrl& window = OpenMissions();
    window.TabComponent->SelectTab(1);
    EXPECT_EQ(scene->currentMissionType, Data::MissionType::BOSSES);
    EXPECT_FALSE(window.BottomContainer->activeSelf());
    // Only active boss items are counted, as the list also keeps the campaign rows made when the
    // window opened. Each test yields true or false, adding 1 or 0.
    int bosses = 0;
    for (const auto& [id, item] : window.DataList->items())
        bosses += dynamic_cast<BossItemCtrl*>(item.get()) && item->gameObject().activeSelf();
    EXPECT_EQ(bosses, 6);
    EXPECT_TRUE(window.TabComponent->tabs[1]->isSelected);

    window.TabComponent->SelectTab(2);
    EXPECT_EQ(scene->currentMissionType, Data::MissionType::CHALLENGES);
    EXPECT_TRUE(window.ComingSoonLabel->activeSelf());
    for (const auto& [id, item] : window.DataList->items())
        EXPECT_FALSE(item->gameObject().activeSelf());

    window.Close();
    host.Frame();
    OpenMissions();
    EXPECT_TRUE(window.ComingSoonLabel->activeSelf()) << "the page chosen last opens again";
    // Opening at the locations overrides the remembered tab: the type returns to CAMPAIGN even
    // though challenges was the last page chosen.
    OpenMissions(true);
    EXPECT_EQ(window.selectedMissionType, Data::MissionType::CAMPAIGN);
    EXPECT_FALSE(window.ComingSoonLabel->activeSelf());
}

// ---- Bosses and challenges ----

TEST_F(MissionsTest, ABossItemShowsItsLockItsRewardsOrItsCompletion) {
    Ui().ShowChallengesWindow();
    host.Frame();
    ChallengesWindowCtrl& window = *ChallengesWindowCtrl::instance;
    auto* boss = dynamic_cast<BossItemCtrl*>(window.BossesDataList->GetItem(554));
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(window.LobbyContainer->activeSelf());
    EXPECT_EQ(boss->NameText->text(), "Iron Colossus");

    // Level 1 of the first boss needs rank 3.
    store->SetCurrentRank(2);
    // Refreshed after each change of rank or level, so that the item is checked against the new
    // store values. Rank 2 is one short of the 3 needed, and rank 3 is just enough.
    boss->Refresh();
    EXPECT_TRUE(boss->_isLocked);
    EXPECT_TRUE(boss->LockPanel->activeSelf());
    EXPECT_EQ(boss->NeedPlayerRankInfoText->text(), "RANK 3");
    EXPECT_TRUE(boss->GrayscaleEffect->enabled());
    boss->OnClickThis();
    EXPECT_FALSE(window.LobbyContainer->activeSelf()) << "a locked boss ignores taps";

    store->SetCurrentRank(3);
    boss->Refresh();
    EXPECT_FALSE(boss->LockPanel->activeSelf());
    EXPECT_TRUE(boss->RewardsDetails->activeSelf());
    EXPECT_EQ(Tiles(boss->RewardsPanel).size(), 3u);
    boss->OnClickThis();
    ASSERT_TRUE(window.LobbyContainer->activeSelf());
    EXPECT_EQ(window.LobbyContainerBossItem->bossId, 554);

    // Past the last level: completed, nothing to fight.
    store->SetBossLevel(554, static_cast<int>(items->GetBossLevels().size()));
    boss->Refresh();
    EXPECT_TRUE(boss->CompletedPanel->activeSelf());
    EXPECT_FALSE(boss->RewardsDetails->activeSelf());
    EXPECT_FALSE(boss->_isLocked);
}

TEST_F(MissionsTest, TheBossPanelsFightPaysFuelOrStartsNothing) {
    store->SetCurrentRank(3);
    Ui().ShowChallengesWindow();
    host.Frame();
    ChallengesWindowCtrl& window = *ChallengesWindowCtrl::instance;
    // Opens the panel without a tap on the boss's card, so the fight button is tested on its own.
    window.ShowLobbyContainer(554);
    store->SetFuelCount(1);
    window.LobbyContainerBossItem->OnClickFightButton();
    host.Frame();
    EXPECT_EQ(Message(), "Not enough Fuel!");
    EXPECT_TRUE(Open(&window));
    EXPECT_EQ(store->fuelCount(), 1);

    // A boss the player's rank does not reach cannot be fought, wherever its card is.
    store->SetFuelCount(20);
    // Rank 3 is enough for boss 554 but not for 559. A tap on the locked card would be ignored, so
    // the panel is opened directly to show that the fight button checks the rank too; fuel is
    // full, which rules out a refusal for lack of it.
    window.ShowLobbyContainer(559);
    window.LobbyContainerBossItem->OnClickFightButton();
    EXPECT_EQ(store->fuelCount(), 20);

    window.ShowLobbyContainer(554);
    window.LobbyContainerBossItem->OnClickFightButton();
    EXPECT_EQ(store->fuelCount(), 20 - items->missionCost);
    EXPECT_TRUE(window.isClosing);
    // Every opening hides the panel again.
    host.Frame();
    // The panel was still up when the fight closed the window, and the same window object is
    // reused, so a hidden panel here is the work of the new opening.
    Ui().ShowChallengesWindow();
    host.Frame();
    EXPECT_FALSE(window.LobbyContainer->activeSelf());
}

}  // namespace
}  // namespace windows_test
