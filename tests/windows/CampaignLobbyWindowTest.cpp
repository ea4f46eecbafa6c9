// The campaign lobby, headless over the shipped catalogue: the mission's number and rewards, the deck
// strip, the play rules with the fuel-short path, and the edit-team flow.

#include <memory>
#include <string>
#include <vector>

#include "WindowsTestSupport.hpp"
#include "engine/core/Templates.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/NotifyButtonCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/CampaignLobbyWindowCtrl.hpp"
#include "windows/DeckContentItemCtrl.hpp"
#include "windows/DeckWindowCtrl.hpp"
#include "windows/FuelRewardAdWindowCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/MissionsWindowCtrl.hpp"
#include "windows/ShopWindows.hpp"

namespace windows_test {
namespace {

using L = Data::LocationType;
using Card = CampaignLobbyWindowCtrl::DeckCard;

// Opens the campaign lobby over a shared store, clicks its controls through direct method calls,
// and checks windows, fuel and deck against what the store and the item catalogue say. The fixture
// registers the window templates and gives the player fuel; its helpers open a lobby, read back
// the tiles it laid out, build the tiles expected from the catalogue and set up a deck. A test
// sets wins, rank or deck before it opens a window, and runs host frames between opening, clicking
// and closing. Store changes last through a whole test, so the rows of a table follow one another
// in a fixed order.
class LobbyTest : public WindowsTest {
protected:
    void SetUp() override {
        ShopWindows::RegisterTemplates();
        MissionsWindowCtrl::RegisterTemplates();
        CampaignLobbyWindowCtrl::RegisterTemplate();
        DeckContentItemCtrl::RegisterTemplate();
        WindowsTest::SetUp();
        // The balance the play tests count from: a started mission must leave 20 minus the
        // mission's cost.
        store->SetFuelCount(20);
    }

    CampaignLobbyWindowCtrl& OpenLobby(int mission, L location) {
        Ui().ShowCampaignLobbyWindow(mission, location);
        // A frame runs before the static instance is read. The reference is to the lobby just
        // opened, so a test that opens another must take the new one.
        host.Frame();
        return *CampaignLobbyWindowCtrl::instance;
    }
    // Pairs of item id and glow in the panel's child order, so comparing two lists checks the
    // order of the tiles too. Children without a resource item are passed over.
    static std::vector<std::pair<int, bool>> Tiles(const engine::Ref<engine::GameObject>& panel) {
        std::vector<std::pair<int, bool>> tiles;
        for (engine::GameObject* child : panel->children())
            if (auto* tile = child->GetComponent<ResourceItemCtrl>())
                tiles.emplace_back(tile->data.itemId, tile->data.glowNeeded);
        return tiles;
    }
    // Rewards come first, then gifts, each in its map's own order; a null map adds nothing. Counts
    // are left out of the comparison. Among the rewards 148 and 155 do not glow, so rewards 148
    // and 257 give {148, false}, {257, true}, while a gift glows whatever its id.
    static std::vector<std::pair<int, bool>> Expected(const Data::IntMap* rewards,
                                                      const Data::IntMap* gifts) {
        std::vector<std::pair<int, bool>> tiles;
        if (rewards)
            for (const auto& [id, count] : *rewards)
                tiles.emplace_back(id, id != 148 && id != 155);
        if (gifts)
            for (const auto& [id, count] : *gifts)
                tiles.emplace_back(id, true);
        return tiles;
    }
    // A deck as the store keeps it, and the truck level that opens `slots` slots (3, 4 or 5).
    void Deck(const std::string& troops, int slots) {
        engine::PlayerPrefs::SetString("troops", troops);
        // Five slots take truck level 4, four take level 2, and any other number falls to level 0.
        store->SetItemLevel(259, slots == 5 ? 4 : slots == 4 ? 2 : 0);
        // Catches a slot count the levels above do not give. A fatal assertion leaves only this
        // helper, so the calling test still runs on after the failure.
        ASSERT_EQ(items->troopsSlots(), slots);
    }
};

TEST_F(LobbyTest, TheMissionsNumberInItsLocationAndWhatAWinPays) {
    struct Case {
        L location;
        int wins;
        int mission;
        std::string text;
        bool gifts;
    };
    const Case cases[] = {
        {L::LOCATION_1, 5, 6, "MISSION 6", true},    // fuel among the rewards: it glows
        {L::LOCATION_1, 9, 10, "MISSION 10", true},  // with its gift crate
        {L::LOCATION_1, 9, 3, "MISSION 3", false},   // a replay: its replay pay, no gifts
        {L::COLDWAR, 0, 71, "MISSION 1", true},
    };
    // Before any win the cases hold what they test: a glowing reward and a gift.
    EXPECT_TRUE(items->GetRewardsFromMission(6, Data::MissionType::CAMPAIGN)->ContainsKey(257));
    EXPECT_TRUE(items->GetGiftsFromMission(10)->ContainsKey(291));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Wins decide whether a mission is the next one or a replay: with 9 wins mission 10 is
        // next and mission 3 is a replay. They must be set before the lobby opens.
        store->SetWins(c.location, c.wins);
        CampaignLobbyWindowCtrl& lobby = OpenLobby(c.mission, c.location);
        EXPECT_EQ(lobby.MissionText->text(), c.text);
        // Asked after the wins are set, so a replay row is compared with replay pay and not with
        // the first win's.
        const auto rewards = items->GetRewardsFromMission(c.mission, Data::MissionType::CAMPAIGN);
        // The row's flag decides, not the catalogue: for a replay no gifts are expected, and a
        // gift tile in the lobby would fail the comparison.
        const auto gifts = c.gifts ? items->GetGiftsFromMission(c.mission) : nullptr;
        EXPECT_EQ(Tiles(lobby.RewardsPanel), Expected(rewards.get(), gifts.get()));
        EXPECT_EQ(lobby.MissionCostResourceItem->data.count, items->missionCost);
        lobby.Close();
        host.Frame();
    }
}

TEST_F(LobbyTest, TheDeckStripShowsUnitsInListOrderThenFreeThenLockedSlots) {
    struct Case {
        std::string troops;
        int slots;
        std::vector<Card> cards;
    };
    // Free slots carry the ids -1000, -2000 and on, locked ones -10000, -20000 and on. In the
    // first row 5 owned slots less 3 units leave 2 free, and 8 less 5 leave 3 locked. In the last
    // row the one added unit leaves 2 of 3 slots free and 5 locked.
    const std::vector<Case> cases = {
        // 3 units, 5 owned slots of the 8 listed.
        {"59,56,57",
         5,
         {{56, false},
          {57, false},
          {59, false},
          {-1000, true},
          {-2000, true},
          {-10000, true},
          {-20000, true},
          {-30000, true}}},
        // The gas mask takes its slot but shows no card: the slot is neither free nor locked.
        {"68,56,57",
         5,
         {{56, false},
          {57, false},
          {-1000, true},
          {-2000, true},
          {-10000, true},
          {-20000, true},
          {-30000, true}}},
        // An empty deck gets the first unit.
        {"",
         3,
         {{56, false},
          {-1000, true},
          {-2000, true},
          {-10000, true},
          {-20000, true},
          {-30000, true},
          {-40000, true},
          {-50000, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("deck '" + c.troops + "'");
        Deck(c.troops, c.slots);
        EXPECT_EQ(CampaignLobbyWindowCtrl::DeckStrip(), c.cards);
    }
    // Holds only because the empty deck is the last row: building the strip wrote unit 56 into the
    // store.
    EXPECT_EQ(store->GetDeck(), std::vector<int>{56}) << "the repaired deck is kept";
    // Without unit 56 to add (below its rank), an empty deck leaves the strip empty.
    Deck("", 3);
    // The deck was emptied again first, since the last row left 56 in it. At rank 0 the repair
    // fails and the whole strip is empty, without even its free and locked slots.
    store->SetCurrentRank(0);
    EXPECT_TRUE(CampaignLobbyWindowCtrl::DeckStrip().empty());
}

TEST_F(LobbyTest, TheStripsCardsFollowTheDeckAsItChanges) {
    Deck("59,56,57", 5);
    CampaignLobbyWindowCtrl& lobby = OpenLobby(6, L::LOCATION_1);
    // Reads the list anew on each call, in child order. Inactive children are skipped, so a card
    // kept but hidden does not count as shown.
    const auto shown = [&lobby] {
        std::vector<std::pair<int, DeckContentItemCtrl::Type>> cards;
        for (engine::GameObject* child : lobby.TroopsDataList->gameObject().children())
            if (auto* card = child->GetComponent<DeckContentItemCtrl>(); card && child->activeSelf())
                cards.emplace_back(card->itemId, card->type);
        return cards;
    };
    using T = DeckContentItemCtrl::Type;
    using Cards = std::vector<std::pair<int, T>>;
    // Free and locked slots share the type EMPTY; only the id tells them apart.
    EXPECT_EQ(shown(), (Cards{{56, T::DECK_ITEM_FOR_LOBBY_WINDOW},
                              {57, T::DECK_ITEM_FOR_LOBBY_WINDOW},
                              {59, T::DECK_ITEM_FOR_LOBBY_WINDOW},
                              {-1000, T::EMPTY},
                              {-2000, T::EMPTY},
                              {-10000, T::EMPTY},
                              {-20000, T::EMPTY},
                              {-30000, T::EMPTY}}));
    // A unit leaves the deck: a third free slot is made, and takes its place before the locked ones.
    store->RemoveFromDeck(57);
    // No frame runs between this call and the check, so the cards must be right as soon as it
    // returns.
    lobby.Refresh();
    // Five slots less 2 units leave 3 free. A new -3000 card merely added at the end would stand
    // after -30000 and fail here.
    EXPECT_EQ(shown(), (Cards{{56, T::DECK_ITEM_FOR_LOBBY_WINDOW},
                              {59, T::DECK_ITEM_FOR_LOBBY_WINDOW},
                              {-1000, T::EMPTY},
                              {-2000, T::EMPTY},
                              {-3000, T::EMPTY},
                              {-10000, T::EMPTY},
                              {-20000, T::EMPTY},
                              {-30000, T::EMPTY}}));
}

TEST_F(LobbyTest, PlayShortOfFuelOffersFuelAndTheLobbyStays) {
    // Five wins make mission 6 the next one, so fuel is the only thing that can hold it back.
    store->SetWins(L::LOCATION_1, 5);
    CampaignLobbyWindowCtrl& lobby = OpenLobby(6, L::LOCATION_1);
    // Lowered after the lobby is open, so the click has to look at the current balance.
    store->SetFuelCount(1);
    lobby.OnClickPlayButton();
    host.Frame();
    auto* fuel = Latest<FuelRewardAdWindowCtrl>(UIController::FuelRewardAdWindow);
    ASSERT_TRUE(Open(fuel));
    EXPECT_EQ(std::dynamic_pointer_cast<FuelRewardAdWindowOptions>(fuel->options)->mission, 6);
    EXPECT_TRUE(Open(&lobby));
    EXPECT_EQ(store->fuelCount(), 1);
}

TEST_F(LobbyTest, PlayOverTheMissionsWindowClosesItToo) {
    store->SetWins(L::LOCATION_1, 5);
    Ui().ShowMissionsWindow();
    host.Frame();
    MissionsWindowCtrl& missions = *MissionsWindowCtrl::instance;
    // The lobby is opened by the missions window's own button, which picks the mission itself.
    missions.OnClickPlayButtonNew();
    host.Frame();
    ASSERT_TRUE(CampaignLobbyWindowCtrl::instance);
    CampaignLobbyWindowCtrl::instance->OnClickPlayButton();
    EXPECT_TRUE(missions.isClosing) << "no window stays over the battle";
    EXPECT_EQ(store->fuelCount(), 20 - items->missionCost);
}

TEST_F(LobbyTest, PlayOverTheMainMenuClosesBothAndSavesTheLocation) {
    store->UnlockLocation(448, true);
    // Wins in this location run on with the mission numbers: 71 makes mission 72 the next, and 73
    // one too far.
    store->SetWins(L::COLDWAR, 71);
    Ui().ShowMainMenuWindow();
    host.Frame();
    MainMenuWindowCtrl& menu = *MainMenuWindowCtrl::instance;

    // A mission past the location's next one does not start, whatever the lobby was opened with.
    CampaignLobbyWindowCtrl& far = OpenLobby(73, L::COLDWAR);
    far.OnClickPlayButton();
    EXPECT_TRUE(Open(&far));
    EXPECT_EQ(store->fuelCount(), 20);
    far.Close();
    host.Frame();

    CampaignLobbyWindowCtrl& lobby = OpenLobby(72, L::COLDWAR);
    lobby.OnClickPlayButton();
    EXPECT_TRUE(lobby.isClosing);
    EXPECT_TRUE(menu.isClosing);
    EXPECT_EQ(store->fuelCount(), 20 - items->missionCost);
    // The location unlocked as 448 above is the one saved when its mission starts.
    EXPECT_EQ(store->selectedLocation(), 448);
}

TEST_F(LobbyTest, TheDeckWindowStartsAndRefusesAMissionAsTheLobbyDoes) {
    // The fixture does not register these, as only this test opens the deck window through its own
    // call.
    DeckWindowCtrl::RegisterTemplates();
    store->SetWins(L::LOCATION_1, 5);
    struct Case {
        const char* what;
        int mission;
        L location;
        int fuel;
        bool starts;
    };
    const Case cases[] = {
        {"the next mission", 6, L::LOCATION_1, 20, true},
        {"a mission past the next", 8, L::LOCATION_1, 20, false},
        {"short of fuel", 6, L::LOCATION_1, 1, false},
        {"a locked location", 71, L::COLDWAR, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lobby goes first, then the deck window, under the same wins and the same row.
        for (const bool deck : {false, true}) {
            // Refilled for both windows, since a mission started from the lobby has already spent
            // its cost.
            store->SetFuelCount(c.fuel);
            ClosableWindowCtrl* window = nullptr;
            if (deck) {
                Ui().ShowDeckWindow(c.mission, c.location);
                host.Frame();
                window = DeckWindowCtrl::instance.get();
                ASSERT_NE(window, nullptr);
                DeckWindowCtrl::instance->OnClickBattleButton();
            } else {
                window = &OpenLobby(c.mission, c.location);
                CampaignLobbyWindowCtrl::instance->OnClickPlayButton();
            }
            EXPECT_EQ(window->isClosing, c.starts) << (deck ? "deck window" : "lobby");
            EXPECT_EQ(store->fuelCount(), c.starts ? c.fuel - items->missionCost : c.fuel);
            // A window that started its mission is already closing; a refused one is still open
            // and must go before the next run.
            if (!window->isClosing) window->Close();
            host.Frame();
            host.Frame();
        }
    }
}

TEST_F(LobbyTest, EditTeamOpensTheDeckForTheMissionAndClearsTheNewUnitsBadge) {
    // Set before the lobby opens, which shows the badge from it.
    store->SetData("new_unit_unlocked_flag_for_lobby_window", true);
    store->SetWins(L::LOCATION_1, 5);
    Ui().ShowMissionsWindow();
    host.Frame();
    MissionsWindowCtrl& missions = *MissionsWindowCtrl::instance;
    CampaignLobbyWindowCtrl& lobby = OpenLobby(6, L::LOCATION_1);
    EXPECT_TRUE(lobby.NotifyButton->NotificationComponent->activeSelf());
    EXPECT_EQ(lobby.NotifyButton->NotificationText->text(), "!");

    lobby.OnClickEditTeamButton();
    EXPECT_TRUE(lobby.isClosing);
    EXPECT_TRUE(missions.isClosing);
    EXPECT_TRUE(Open(Host().LatestWindow(UIController::DeckWindow)));
    EXPECT_EQ(Ui().lastSelectedMission, 6);
    EXPECT_EQ(Ui().lastSelectedLocationType, L::LOCATION_1);
    host.Frame();

    // Nothing in the test sets the flag again, so a hidden badge means it was cleared since the
    // first lobby opened.
    CampaignLobbyWindowCtrl& again = OpenLobby(6, L::LOCATION_1);
    EXPECT_FALSE(again.NotifyButton->NotificationComponent->activeSelf());
}

TEST_F(LobbyTest, BackGoesToTheMenuHomeAlsoClosesTheMissionsWindow) {
    Ui().ShowMissionsWindow();
    host.Frame();
    MissionsWindowCtrl& missions = *MissionsWindowCtrl::instance;
    OpenLobby(3, L::LOCATION_1).OnClickBackButton();
    host.Frame();
    EXPECT_TRUE(MainMenuWindowCtrl::instance && Open(MainMenuWindowCtrl::instance.get()));
    EXPECT_TRUE(Open(&missions)) << "back leaves the missions window where it was";

    // The lobby opens a second time over the missions window that back left standing, so both
    // buttons are tried on the same one.
    OpenLobby(3, L::LOCATION_1).OnClickHomeButton();
    host.Frame();
    EXPECT_FALSE(Open(&missions));
    EXPECT_TRUE(Open(MainMenuWindowCtrl::instance.get()));
}

}  // namespace
}  // namespace windows_test
