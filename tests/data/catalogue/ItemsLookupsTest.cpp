// The catalogue's look-ups, each with the answer for an id that has no record.

#include "CatalogueTestSupport.hpp"

namespace catalogue_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Entries = std::vector<std::pair<int, int>>;
using Data::LocationType;
using Data::MissionType;

// Asks a loaded fixture catalogue for records, lists, rewards, gifts and unlocks, and checks both
// the found and the not-found answers. SetUp loads the fixture before each test; a test that needs
// other data loads an edited document or makes an empty catalogue over it. Answers that depend on
// the player read the progress view: without one the player counts as fresh, and after
// InstallProgress a change to the returned object shows in the next look-up. What comes back on a
// miss differs between methods: null, an empty map, an empty list, zero or a default location.
class ItemsLookupsTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use items
        // without checking it first.
        ASSERT_TRUE(LoadFixture());
    }
};

// Several absent ids do exist, but as another kind of record: 302 is a scene item and not a boss,
// 921 a boss level and not a unit level, 704 a market list and not a slot. Each look-up must
// search its own list and not the whole catalogue.
TEST_F(ItemsLookupsTest, LookUpsByKeyFindTheFirstRecordOrNothing) {
    struct Case {
        const char* name;
        std::function<std::optional<int>(const Items&, int)> find;  // the found record's id, or none
        int present;
        int absent;
    };
    // Generic, because the look-ups return different record types. It also turns a null record
    // into an empty optional, so a miss compares cleanly instead of being dereferenced.
    const auto id = [](const auto& record) {
        return record ? std::optional<int>(record->itemId) : std::nullopt;
    };
    const Case cases[] = {
        {"GetSceneItemById", [id](const Items& c, int k) { return id(c.GetSceneItemById(k)); }, 301, 9999},
        {"GetUnitLevelItemById", [id](const Items& c, int k) { return id(c.GetUnitLevelItemById(k)); }, 913,
         921},
        {"GetMissionItemFromId", [id](const Items& c, int k) { return id(c.GetMissionItemFromId(k)); }, 3150,
         150},
        {"GetBossItem", [id](const Items& c, int k) { return id(c.GetBossItem(k)); }, 601, 302},
        {"GetLocationItem", [id](const Items& c, int k) { return id(c.GetLocationItem(k)); }, 627, 447},
        {"GetBoosterPackItem", [id](const Items& c, int k) { return id(c.GetBoosterPackItem(k)); }, 658, 109},
        {"GetResourceItem", [id](const Items& c, int k) { return id(c.GetResourceItem(k)); }, 719, 720},
        {"GetMarketItem", [id](const Items& c, int k) { return id(c.GetMarketItem(k)); }, 704, 705},
        {"GetShopItem", [id](const Items& c, int k) { return id(c.GetShopItem(k)); }, 1702, 1703},
        {"GetCrateItem", [id](const Items& c, int k) { return id(c.GetCrateItem(k)); }, 535, 536},
        {"GetOtherGameItem", [id](const Items& c, int k) { return id(c.GetOtherGameItem(k)); }, 1201, 644},
        {"GetQuestItem", [id](const Items& c, int k) { return id(c.GetQuestItem(k)); }, 1402, 707},
        {"GetProjectileItem", [id](const Items& c, int k) { return id(c.GetProjectileItem(k)); }, 1601, 1602},
        {"GetDialogueItem", [id](const Items& c, int k) { return id(c.GetDialogueItem(k)); }, 271, 270},
        {"GetDailyRewardItem", [id](const Items& c, int k) { return id(c.GetDailyRewardItem(k)); }, 1107,
         1108},
        {"GetLocalNotificationItem",
         [id](const Items& c, int k) { return id(c.GetLocalNotificationItem(k)); }, 1151, 1152},
        {"GetSlotItem", [id](const Items& c, int k) { return id(c.GetSlotItem(k)); }, 1303, 704},
        {"GetSpinWheelItem", [id](const Items& c, int k) { return id(c.GetSpinWheelItem(k)); }, -1, 689},
    };
    for (const Case& c : cases) {
        // -1 marks a look-up with no record to find: the fixture's spin wheel list is empty, so
        // just the miss is tested.
        if (c.present != -1) {
            EXPECT_EQ(c.find(*items, c.present), c.present) << c.name;
        }
        EXPECT_EQ(c.find(*items, c.absent), std::nullopt) << c.name;
    }

    // By field rather than id.
    EXPECT_EQ(items->GetTutorialItem(5)->itemId, 113);
    EXPECT_EQ(items->GetTutorialItem(2), nullptr);
    EXPECT_EQ(items->GetLocationItemFromLocationType(LocationType::INTENSE_WAR)->itemId, 449);
    EXPECT_EQ(items->GetLocationItemFromLocationType(static_cast<LocationType>(9)), nullptr);
}

TEST_F(ItemsLookupsTest, ByIdTheFirstDuplicateWins) {
    JsonValue document = ParsedFixture();
    // Clone is needed because a plain JsonValue copy refers to the same node; the new name would
    // then overwrite the original record's name too.
    JsonValue copy = GroupOf(document, "SHOP").Get("items").At(0).Clone();
    copy.Get("data").Get("C").Set("n", JsonValue::NewString("Second"));
    GroupOf(document, "SHOP").Get("items").Add(copy);
    ASSERT_TRUE(Load(document.ToString()));
    EXPECT_EQ(items->_shopItems.size(), 3u);
    // Both records have id 1701 and both stay in the list, which grows from 2 to 3. The look-up
    // returns the one that comes first in the document.
    EXPECT_EQ(items->GetShopItem(1701)->name, "Cash pack");
}

// The search covers one group and does not descend, so the caller must name the exact group that
// holds the item. Case counts in the item's name, and an unknown group gives null like an unknown
// item.
TEST_F(ItemsLookupsTest, ItemByNameLooksOnlyAtTheGroupsOwnItems) {
    EXPECT_EQ(items->GetItemByName("GAME_CONFIGS", "MISSION_COST")->id, 1802);
    EXPECT_EQ(items->GetItemByName("GAME_CONFIGS", "mission_cost"), nullptr);
    EXPECT_EQ(items->GetItemByName("ROOT", "MISSION_COST"), nullptr);
    EXPECT_EQ(items->GetItemByName("SCENE_ITEMS", "SOLDIER"), nullptr);  // in a subgroup
    EXPECT_EQ(items->GetItemByName("PLAYER_UNITS", "SOLDIER")->id, 56);
    EXPECT_EQ(items->GetItemByName("NO_GROUP", "SOLDIER"), nullptr);
}

TEST_F(ItemsLookupsTest, LevelLookUpsArePositional) {
    struct Case {
        const char* name;
        std::function<std::optional<int>(int)> find;
        std::vector<int> ids;  // level 1 first
        // True for the boss look-up, which answers levels 1 to count - 1: with 921, 922 and 923
        // loaded, level 2 gives 922 and level 3 gives nothing.
        bool lastNeverReturned;
    };
    const auto id = [](const auto& record) {
        return record ? std::optional<int>(record->itemId) : std::nullopt;
    };
    // A level is a position in the list, counted from 1, and has nothing to do with the record's
    // id: player level 4 is the fourth record, 904.
    const Case cases[] = {
        {"player", [&](int l) { return id(items->GetPlayerLevelItem(l)); }, {901, 902, 903, 904, 905}, false},
        {"unit", [&](int l) { return id(items->GetUnitLevelItem(l)); }, {911, 912, 913, 914}, false},
        {"boss", [&](int l) { return id(items->GetBossLevelItem(l)); }, {921, 922, 923}, true},
        {"attack", [&](int l) { return id(items->GetBooster2XAttackLevelItem(l)); }, {801, 802, 803}, false},
        {"production",
         [&](int l) { return id(items->GetBooster2xProductionLevelItem(l)); },
         {811, 812, 813},
         false},
        {"shield", [&](int l) { return id(items->GetBoosterShieldLevelItem(l)); }, {821, 822, 823}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int count = static_cast<int>(c.ids.size());
        EXPECT_EQ(c.find(0), std::nullopt);
        EXPECT_EQ(c.find(-1), std::nullopt);
        EXPECT_EQ(c.find(1), c.ids.front());
        // Level count - 1 sits at index count - 2, as levels start at 1 and indexes at 0. For the
        // five player levels, level 4 is index 3.
        EXPECT_EQ(c.find(count - 1), c.ids[static_cast<std::size_t>(count - 2)]);
        EXPECT_EQ(c.find(count), c.lastNeverReturned ? std::nullopt : std::optional<int>(c.ids.back()));
        EXPECT_EQ(c.find(count + 1), std::nullopt);
    }
    // The whole lists include the last boss level, which the look-up by level does not return.
    EXPECT_EQ(items->GetUnitLevels().size(), 4u);
    EXPECT_EQ(items->GetBossLevels().size(), 3u);
    EXPECT_EQ(items->GetAllDailyRewards().size(), 7u);
    EXPECT_EQ(items->GetAllLocalNotificationItems().size(), 2u);
}

TEST_F(ItemsLookupsTest, RankFromExperience) {
    // Ranks need 0, 100, 300, 600 and 1000 experience.
    const std::pair<int, int> cases[] = {
        {0, 1},   {99, 1},   {100, 2},   {299, 2}, {300, 3},
        {999, 4}, {1000, 5}, {50000, 5}, {-5, 5}};  // below every level: the number of levels
    // A value between two thresholds takes the lower rank: 299 is past 100 but short of 300, so
    // rank 2. Reaching a threshold exactly is enough, as 300 gives rank 3.
    for (const auto& [xp, rank] : cases)
        EXPECT_EQ(items->GetPlayerRankFromXP(xp), rank) << xp;
}

// The number is turned into a record name with at least two digits, so 7 finds CAMPAIGN_07 while
// 150 keeps its three. A number without a record gives null.
TEST_F(ItemsLookupsTest, CampaignMissionsByNumber) {
    EXPECT_EQ(items->GetMissionItem(7)->itemId, 3007);    // CAMPAIGN_07
    EXPECT_EQ(items->GetMissionItem(10)->itemId, 3010);   // CAMPAIGN_10
    EXPECT_EQ(items->GetMissionItem(150)->itemId, 3150);  // CAMPAIGN_150
    EXPECT_EQ(items->GetMissionItem(11), nullptr);
    EXPECT_EQ(items->GetMissionItem(0), nullptr);

    // Goes through the boss record to its mission: boss 601 leads to mission record 1501. A miss
    // at either of the two hops gives null.
    EXPECT_EQ(items->GetLinkedMissionItemFromBossId(601)->itemId, 1501);
    EXPECT_EQ(items->GetLinkedMissionItemFromBossId(602), nullptr);  // its mission has no record
    EXPECT_EQ(items->GetLinkedMissionItemFromBossId(777), nullptr);  // no such boss
}

// The rule here is the reverse of the look-up by id, where the first duplicate wins. Both copies
// stay reachable by their own ids, so 3007 is still found.
TEST_F(ItemsLookupsTest, OfSeveralMissionsWithOneNameTheLastWins) {
    JsonValue document = ParsedFixture();
    // Refers to the list inside the document, so the two Add calls below extend the document
    // itself.
    JsonValue later = GroupOf(document, "BOSS_MISSIONS").Get("items");
    later.Add(JsonValue::Parse(R"({"id": 4007, "name": "CAMPAIGN_07", "data": {"C": {}}})"));
    later.Add(JsonValue::Parse(R"({"id": 4000, "name": "CAMPAIGN_00", "data": {"C": {}}})"));
    ASSERT_TRUE(Load(document.ToString()));
    EXPECT_EQ(items->GetMissionItem(7)->itemId, 4007);
    EXPECT_EQ(items->GetMissionItemFromId(3007)->name, "CAMPAIGN_07");
    // Mission 0 was not found in the plain fixture; with a CAMPAIGN_00 record it is. The look-up
    // has no lower limit of its own and depends on the name alone.
    EXPECT_EQ(items->GetMissionItem(0)->itemId, 4000);
    // The gift rule reached the later record.
    EXPECT_TRUE(items->GetMissionItem(7)->gifts.Empty());
}

TEST_F(ItemsLookupsTest, LocationsOfCampaignMissions) {
    // The pairs sit on the edges of the ranges: 70 and 71, 100 and 101, 150 and 151, 320 and 321.
    // Numbers outside the campaign, such as 321, 0 and -3, fall back to LOCATION_1 and are not an
    // error.
    const std::pair<int, LocationType> cases[] = {
        {1, LocationType::LOCATION_1},    {70, LocationType::LOCATION_1},  {71, LocationType::LOCATION_2},
        {100, LocationType::LOCATION_2},  {101, LocationType::COLDWAR},    {150, LocationType::COLDWAR},
        {151, LocationType::INTENSE_WAR}, {250, LocationType::LOCATION_3}, {320, LocationType::LOCATION_4},
        {321, LocationType::LOCATION_1},  {0, LocationType::LOCATION_1},   {-3, LocationType::LOCATION_1},
    };
    for (const auto& [mission, type] : cases)
        EXPECT_EQ(items->GetLocationType(mission), type) << mission;

    // The ids do not follow the mission order of the locations, so a type cannot be turned into an
    // id by adding an offset; the record has to be searched for.
    const std::pair<LocationType, int> ids[] = {
        {LocationType::LOCATION_1, 445}, {LocationType::COLDWAR, 448},    {LocationType::INTENSE_WAR, 449},
        {LocationType::LOCATION_2, 446}, {LocationType::LOCATION_3, 450}, {LocationType::LOCATION_4, 627},
    };
    for (const auto& [type, id] : ids)
        EXPECT_EQ(items->GetLocationItem(type)->itemId, id);
    EXPECT_EQ(items->GetLocationItem(static_cast<LocationType>(6)), nullptr);
}

TEST_F(ItemsLookupsTest, CampaignRewardsFirstWinReplayAndTheMission151Boundary) {
    auto progress = InstallProgress();

    // Mission 150, first win: the record's own map (coins and experience scaled when read).
    auto rewards = items->GetRewardsFromMission(150, MissionType::CAMPAIGN);
    // The pointer leads into the catalogue's own record, not to a copy, so a caller that changed
    // this map would change the mission for later look-ups.
    EXPECT_EQ(rewards.get(), &items->GetMissionItem(150)->rewards);
    EXPECT_EQ(EntriesOf(*rewards), (Entries{{148, 180}, {155, 36}, {291, 1}}));

    // From 151 on: a new map divided back by 1.8 and rounded up (100, 36 and 1 configured; 90 cash stored as
    // read).
    rewards = items->GetRewardsFromMission(151, MissionType::CAMPAIGN);
    EXPECT_NE(rewards.get(), &items->GetMissionItem(151)->rewards);
    // Worked through: 180 / 1.8 = 100; 65 / 1.8 = 36.1, rounded up to 37; 90 / 1.8 = 50; 1 / 1.8 =
    // 0.6, rounded up to 1. Experience comes out one above its configured 36, because 36 x 1.8 =
    // 64.8 was already rounded up to 65 when it was stored.
    EXPECT_EQ(EntriesOf(*rewards), (Entries{{148, 100}, {155, 37}, {272, 50}, {291, 1}}));
    // The stored rewards must be unchanged after the division, or a second call would divide them
    // again.
    EXPECT_EQ(EntriesOf(items->GetMissionItem(151)->rewards),
              (Entries{{148, 180}, {155, 65}, {272, 90}, {291, 1}}));

    // Replays pay the sub-rewards: wins in the mission's location at or above its number.
    progress->wins[LocationType::COLDWAR] = 150;
    EXPECT_EQ(EntriesOf(*items->GetRewardsFromMission(150, MissionType::CAMPAIGN)), (Entries{{148, 90}}));
    progress->wins[LocationType::INTENSE_WAR] = 152;
    EXPECT_EQ(EntriesOf(*items->GetRewardsFromMission(151, MissionType::CAMPAIGN)), (Entries{{148, 2}}));
    progress->wins[LocationType::COLDWAR] = 149;
    EXPECT_EQ(EntriesOf(*items->GetRewardsFromMission(150, MissionType::CAMPAIGN)).front(),
              (std::pair<int, int>{148, 180}));

    // Not found: an empty map for a campaign mission, null for a challenge.
    const auto none = items->GetRewardsFromMission(500, MissionType::CAMPAIGN);
    // Callers have to allow for both answers: the campaign's empty map can be dereferenced, the
    // null for a challenge cannot.
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->Empty());
    EXPECT_EQ(items->GetRewardsFromMission(150, MissionType::CHALLENGES), nullptr);
}

TEST_F(ItemsLookupsTest, BossRewardsGrowPerBossLevel) {
    auto progress = InstallProgress();
    // The boss pays 100 coins and 5 experience at level 1.
    const std::pair<int, Entries> cases[] = {
        {0, {{148, 100}, {155, 5}}},  {1, {{148, 100}, {155, 5}}},  {2, {{148, 160}, {155, 8}}},
        {3, {{148, 256}, {155, 12}}}, {4, {{148, 409}, {155, 19}}},
    };
    for (const auto& [level, expected] : cases) {
        progress->bossLevels[601] = level;
        const auto rewards = items->GetRewardsFromMission(601, MissionType::BOSSES);
        EXPECT_EQ(EntriesOf(*rewards), expected) << "boss level " << level;
        // The growth goes into a new map. Written into the boss's record, it would pile up from
        // one call to the next.
        EXPECT_NE(rewards.get(), &items->GetBossItem(601)->rewards);
    }
    // A fresh player fights every boss at level 1.
    ProgressView::Install(nullptr);
    EXPECT_EQ(EntriesOf(*items->GetRewardsFromMission(601, MissionType::BOSSES)),
              (Entries{{148, 100}, {155, 5}}));
    const auto none = items->GetRewardsFromMission(777, MissionType::BOSSES);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->Empty());
}

TEST_F(ItemsLookupsTest, GiftsComeWithTheFirstWinOnly) {
    auto progress = InstallProgress();
    // Three answers must be told apart: a filled map for mission 10, an empty map for mission 7,
    // which has a record but no gift, and null for a mission that is already won or has no record.
    const auto gifts = items->GetGiftsFromMission(10);
    ASSERT_TRUE(gifts);
    EXPECT_EQ(gifts.get(), &items->GetMissionItem(10)->gifts);
    EXPECT_EQ(EntriesOf(*gifts), (Entries{{291, 1}}));
    ASSERT_TRUE(items->GetGiftsFromMission(7));
    EXPECT_TRUE(items->GetGiftsFromMission(7)->Empty());

    // Ten wins in the first location cover mission 10, whose gift is now gone, while mission 20
    // lies above the mark and still gives its own.
    progress->wins[LocationType::LOCATION_1] = 10;
    EXPECT_EQ(items->GetGiftsFromMission(10), nullptr);
    EXPECT_TRUE(items->GetGiftsFromMission(20));
    EXPECT_EQ(items->GetGiftsFromMission(11), nullptr);  // no record
}

TEST_F(ItemsLookupsTest, MarketListHelpers) {
    // Not the same set as the group PLAYER_UNITS: 211, 294 and 297 are in that group but not in
    // this list. The unlocked units below do contain 211 and 294, so neither list can stand in for
    // the other.
    EXPECT_THAT(items->GetAllUnitsList(),
                ElementsAre(56, 57, 58, 59, 60, 252, 263, 264, 295, 348, 408, 410, 411));
    EXPECT_THAT(items->GetNPCList(), ElementsAre(75, 73, 90, 115));   // configuration order, not positions
    EXPECT_THAT(items->GetAllQuestItems(), ElementsAre(1401, 1402));  // position order
    EXPECT_THAT(items->GetSevenDaysRewards(), ElementsAre(1101, 1102, 1103, 1104, 1105, 1106, 1107));
}

TEST_F(ItemsLookupsTest, UnlockedUnitsAndTrucksFollowRankAndWins) {
    // A fresh player: rank 1 and no wins.
    EXPECT_THAT(items->GetUnlockedUnits(), ElementsAre(56, 57, 68, 211, 294));
    EXPECT_THAT(items->GetUnlockedTrucks(), ElementsAre(259));

    auto progress = InstallProgress();
    // Rank and wins change together here, so the longer lists show their joint effect. Rank 2 is
    // already enough for 58 and 252, as the next test shows.
    progress->rank = 3;
    progress->wins[LocationType::LOCATION_1] = 20;  // vehicles open with first-location wins
    EXPECT_THAT(items->GetUnlockedUnits(), ElementsAre(56, 57, 58, 59, 68, 211, 252, 294));
    EXPECT_THAT(items->GetUnlockedTrucks(), ElementsAre(259, 261));
}

TEST_F(ItemsLookupsTest, UpgradeAvailableUnits) {
    // A fresh player has 100 coins: every unlocked unit but the gas mask can take its first level (50).
    EXPECT_THAT(items->GetUpgradeAvailableUnits(), ElementsAre(56, 57, 211, 294));

    auto progress = InstallProgress();
    progress->coins = 99;
    // Each unit fails on a different condition: 56 has used up the four unit levels, 57 lacks the
    // rank although 99 coins would pay its 80, and 211 is one coin short. That leaves 294, whose
    // first level costs 50.
    progress->itemLevels[56] = 4;   // at the top level
    progress->itemLevels[57] = 2;   // level 3 needs rank 2 (stored as ceil(1.8 x 1)) and 80 coins
    progress->itemLevels[211] = 1;  // level 2 costs 100 coins
    EXPECT_THAT(items->GetUpgradeAvailableUnits(), ElementsAre(294));
    progress->rank = 2;  // also unlocks 58 and 252, at level 0
    EXPECT_THAT(items->GetUpgradeAvailableUnits(), ElementsAre(57, 58, 252, 294));
    // Having exactly the price is enough: the hundredth coin brings 211 back into the list.
    progress->coins = 100;
    EXPECT_THAT(items->GetUpgradeAvailableUnits(), ElementsAre(57, 58, 211, 252, 294));
}

TEST_F(ItemsLookupsTest, TroopSlots) {
    // Slots 1301 (truck 259 at level 0), 1302 (259 at 2, or 261 at 0), 1303 (261 at 1).
    EXPECT_TRUE(items->IsSlotUnlocked(1301));
    EXPECT_FALSE(items->IsSlotUnlocked(1302));
    EXPECT_FALSE(items->IsSlotUnlocked(9999));
    EXPECT_EQ(items->GetTroopSlotCount(), 1);
    // Must agree with GetTroopSlotCount.
    EXPECT_EQ(items->troopsSlots(), 1);

    auto progress = InstallProgress();
    progress->slotPurchasedByAds = 1303;  // counts though the truck does not open it
    EXPECT_EQ(items->GetTroopSlotCount(), 2);
    progress->itemLevels[259] = 2;
    // Truck 259 at level 2 opens 1301 and 1302, and the bought slot 1303 is the third.
    EXPECT_EQ(items->GetTroopSlotCount(), 3);

    // Another truck: its own levels decide; a slot both bought and unlocked counts once.
    progress->itemLevels.clear();
    progress->selectedTruck = 261;
    progress->itemLevels[261] = 1;
    EXPECT_FALSE(items->IsSlotUnlocked(1301));
    EXPECT_TRUE(items->IsSlotUnlocked(1302));
    EXPECT_TRUE(items->IsSlotUnlocked(1303));
    // The truck opens 1302 and 1303, and 1303 is also the bought one; adding the two sources
    // without checking for overlap would give 3. Slot 1301 names no level for truck 261, so it
    // stays shut.
    EXPECT_EQ(items->GetTroopSlotCount(), 2);
}

TEST_F(ItemsLookupsTest, TroopSlotCountWithoutTheSlotListIsZero) {
    // Moves the market list 704 away but leaves the slot records loaded. The count goes through
    // that list, so it is 0 even though slot 1301 would be open to a fresh player.
    ASSERT_TRUE(Load(Replace(FixtureText(), R"({"id": 704,)", R"({"id": 7040,)")));
    EXPECT_EQ(items->GetTroopSlotCount(), 0);
}

// A catalogue that was never loaded answers every look-up with its not-found value and never crashes.
TEST_F(ItemsLookupsTest, AnEmptyCatalogueFindsNothing) {
    // Replaces the catalogue that SetUp loaded. Init is called without LoadConfigs, so the lists
    // stay empty.
    items = std::make_unique<Items>();
    items->Init();
    EXPECT_EQ(items->GetSceneItemById(56), nullptr);
    EXPECT_EQ(items->GetItemByName("GAME_CONFIGS", "MISSION_COST"), nullptr);
    EXPECT_EQ(items->GetPlayerLevelItem(1), nullptr);
    EXPECT_EQ(items->GetBossLevelItem(1), nullptr);
    // An experience that matches no level gives the number of levels, and with no levels that is
    // 0. Callers can therefore see a rank below 1.
    EXPECT_EQ(items->GetPlayerRankFromXP(100), 0);
    EXPECT_EQ(items->GetMissionItem(1), nullptr);
    // The location type comes from the mission number alone and needs no records, while the
    // location's record on the next line does.
    EXPECT_EQ(items->GetLocationType(5), LocationType::LOCATION_1);
    EXPECT_EQ(items->GetLocationItem(LocationType::LOCATION_1), nullptr);
    // Dereferenced without a check, because a campaign mission that is not found gives an empty
    // map and not null. The gifts on the next line do give null.
    EXPECT_TRUE(items->GetRewardsFromMission(1, MissionType::CAMPAIGN)->Empty());
    EXPECT_EQ(items->GetGiftsFromMission(1), nullptr);
    EXPECT_THAT(items->GetAllUnitsList(), IsEmpty());
    EXPECT_THAT(items->GetNPCList(), IsEmpty());
    EXPECT_THAT(items->GetUnlockedUnits(), IsEmpty());
    EXPECT_THAT(items->GetUnlockedTrucks(), IsEmpty());
    EXPECT_THAT(items->GetAllQuestItems(), IsEmpty());
    EXPECT_THAT(items->GetSevenDaysRewards(), IsEmpty());
    EXPECT_THAT(items->GetUpgradeAvailableUnits(), IsEmpty());
    EXPECT_EQ(items->GetTroopSlotCount(), 0);
}

}  // namespace
}  // namespace catalogue_test
