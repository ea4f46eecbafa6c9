// Building the catalogue: the tree walk, the typed lists, the gift rule, the single values, the wave-graph
// table, and the load stops.

#include <algorithm>

#include "CatalogueTestSupport.hpp"

namespace catalogue_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Loads the fixture, or a damaged copy of it, and checks what the catalogue holds afterwards. A
// load walks the group tree first, then fills the typed lists and single values in numbered steps,
// then calls back; the wave-graph table is read separately and does not depend on the
// configuration. The tests pin the order of the records, the gift rule and the values of
// GAME_CONFIGS. The failure tests rely on the step order: tables filled before the failing step
// stay, later ones are empty, and the callback never runs.
class ItemsLoadingTest : public CatalogueTest {};

// Keeps the list's order and any duplicates, so ElementsAre on the result checks order as well as
// content.
std::vector<int> ItemIds(const std::vector<std::shared_ptr<Data::ItemData>>& items) {
    std::vector<int> ids;
    for (const auto& item : items)
        ids.push_back(item->id);
    return ids;
}

TEST_F(ItemsLoadingTest, BuildsEverythingAndCallsBackBeforeLoadConfigsReturns) {
    bool sawTables = false;
    // The catalogue is built by hand here because the test needs its own callback, one that looks
    // at the tables at the moment it is called.
    items = std::make_unique<Items>();
    items->appConfig = FixtureText();
    items->LoadConfigs([&] {
        // Every table is complete when the callback runs.
        sawTables = Items::instance->_questItems.size() == 2 && Items::instance->maxCounts.Count() == 2;
        ++callbackCount;
    });
    EXPECT_EQ(callbackCount, 1);
    EXPECT_TRUE(sawTables);
    EXPECT_TRUE(items->isLoaded());
    EXPECT_TRUE(items->loadError().empty());

    EXPECT_EQ(items->_resourceItems.size(), 8u);
    EXPECT_EQ(items->_boosterPackItems.size(), 4u);
    EXPECT_EQ(items->_booster2xAttackLevelItems.size(), 3u);
    EXPECT_EQ(items->_booster2xProductionLevelItems.size(), 3u);
    EXPECT_EQ(items->_boosterShieldLevelItems.size(), 3u);
    EXPECT_EQ(items->_playerLevelItems.size(), 5u);
    EXPECT_EQ(items->_unitLevelItems.size(), 4u);
    EXPECT_EQ(items->_bossLevelItems.size(), 3u);
    EXPECT_EQ(items->_missionItems.size(), 22u);
    EXPECT_EQ(items->_tutorialItems.size(), 2u);
    EXPECT_EQ(items->_marketItems.size(), 15u);
    EXPECT_EQ(items->_dailyRewardItems.size(), 7u);
    EXPECT_EQ(items->_localNotificationItems.size(), 2u);
    EXPECT_EQ(items->_dialoguesItems.size(), 2u);
    EXPECT_EQ(items->_bossItems.size(), 2u);
    EXPECT_EQ(items->_locationItems.size(), 6u);
    EXPECT_EQ(items->_projectileItems.size(), 1u);
    EXPECT_EQ(items->_shopItems.size(), 2u);
    EXPECT_EQ(items->_crateItems.size(), 3u);
    EXPECT_EQ(items->_otherGamesItems.size(), 1u);
    EXPECT_EQ(items->_slotItems.size(), 3u);
    // The fixture has no spin wheel records. An empty list is accepted and the load still
    // completes, unlike a group that is absent.
    EXPECT_TRUE(items->_spinWheelItems.empty());

    // The routine's closing wait ends it without calling back again.
    host.Frames(5);
    EXPECT_EQ(callbackCount, 1);
}

TEST_F(ItemsLoadingTest, ItemsAndTypedListsFollowDocumentPreOrder) {
    ASSERT_TRUE(LoadFixture());

    // A group's own items, then each subgroup's whole subtree in turn: ENEMY_VEHICLES (inside ENEMY_UNITS)
    // comes after ENEMY_UNITS' own items and before the next subgroup, BOSS_UNITS.
    EXPECT_THAT(IdsOf(items->_sceneItems), ElementsAre(66, 68, 76, 141, 153, 195, 250, 349, 706,  // own
                                                       56, 57, 58, 59, 60, 211, 252, 263, 264, 294, 295, 297,
                                                       348, 408, 410, 411,  // PLAYER_UNITS
                                                       259, 261,            // TRUCKS
                                                       73, 75, 90, 115,     // ENEMY_UNITS
                                                       301,                 // ENEMY_VEHICLES
                                                       302));               // BOSS_UNITS

    const std::vector<int> all = ItemIds(items->_items);
    ASSERT_EQ(all.size(), 147u);
    EXPECT_EQ(all.front(), 1);  // ROOT's own item first
    // Gives an id's position in the walk. An id that is not in the list gives 147, one past the
    // last position, so an absent id on the left of EXPECT_LT fails the comparison.
    const auto at = [&](int id) { return std::find(all.begin(), all.end(), id) - all.begin(); };
    EXPECT_LT(at(148), at(106));  // RESOURCE_ITEMS before BOOSTER_PACKS
    EXPECT_LT(at(706), at(56));   // SCENE_ITEMS' own items before its first subgroup
    EXPECT_LT(at(115), at(301));
    EXPECT_LT(at(301), at(302));
    EXPECT_LT(at(302), at(901));  // the whole SCENE_ITEMS subtree before PLAYER_LEVEL
    // The parent is the nearest group, not ENEMY_UNITS or SCENE_ITEMS further up, even though the
    // typed scene list gathers the whole subtree.
    EXPECT_EQ(items->_items[static_cast<std::size_t>(at(301))]->parentGroup, "ENEMY_VEHICLES");

    // The mission walk names its records before they decode.
    EXPECT_EQ(items->GetMissionItemFromId(3007)->name, "CAMPAIGN_07");
    EXPECT_EQ(items->GetMissionItemFromId(1501)->name, "BOSS_MISSION_1");
}

TEST_F(ItemsLoadingTest, GroupsKnowTheirDirectSubgroupsAndItemsByGroupExcludesThem) {
    ASSERT_TRUE(LoadFixture());

    // Direct children only: ENEMY_VEHICLES is two levels down and so appears under ENEMY_UNITS,
    // not here. A group without subgroups still has an entry with an empty list; without one, at()
    // would throw for EMPTY_GROUP.
    EXPECT_THAT(items->_groupsDictionary.at("SCENE_ITEMS"),
                ElementsAre("PLAYER_UNITS", "TRUCKS", "ENEMY_UNITS", "BOSS_UNITS"));
    EXPECT_THAT(items->_groupsDictionary.at("ENEMY_UNITS"), ElementsAre("ENEMY_VEHICLES"));
    EXPECT_THAT(items->_groupsDictionary.at("EMPTY_GROUP"), IsEmpty());

    EXPECT_THAT(ItemIds(items->GetItemsByGroup("SCENE_ITEMS")),
                ElementsAre(66, 68, 76, 141, 153, 195, 250, 349, 706));
    EXPECT_THAT(ItemIds(items->GetItemsByGroup("ENEMY_UNITS")), ElementsAre(73, 75, 90, 115));
    EXPECT_THAT(ItemIds(items->GetItemsByGroup("MISSIONS")), IsEmpty());  // all its missions sit in subgroups
    EXPECT_THAT(items->GetItemsByGroup("EMPTY_GROUP"), IsEmpty());
    EXPECT_THAT(items->GetItemsByGroup("NO_SUCH_GROUP"), IsEmpty());
    EXPECT_THAT(items->GetItemsByGroup("scene_items"), IsEmpty());  // names match exactly
}

// The largest matching divisor decides and the gifts do not add up. Mission 100 divides by 10, 20
// and 50 but gets the single crate 535; mission 40 divides by 10 and 20 and gets 292; mission 70
// divides by 10 alone and gets 291.
TEST_F(ItemsLoadingTest, GiftRuleGivesTheCrateOfEachTenthMission) {
    ASSERT_TRUE(LoadFixture());

    struct Case {
        int mission;
        std::vector<std::pair<int, int>> gifts;
    };
    const std::vector<std::pair<int, int>> none;
    const Case cases[] = {
        {10, {{291, 1}}}, {30, {{291, 1}}},  {70, {{291, 1}}},                     // every 10th
        {20, {{292, 1}}}, {40, {{292, 1}}},  {60, {{292, 1}}},  {80, {{292, 1}}},  // every 20th
        {50, {{535, 1}}}, {100, {{535, 1}}}, {150, {{535, 1}}},                    // every 50th
        {1, none},        {2, none},         {5, none},         {9, none},        {151, none},
    };
    for (const Case& c : cases) {
        const auto mission = items->GetMissionItem(c.mission);
        // A missing record has to end the test here, since the next line dereferences the pointer.
        ASSERT_TRUE(mission) << c.mission;
        EXPECT_EQ(EntriesOf(mission->gifts), c.gifts) << "mission " << c.mission;
    }
    // Mission 1's configured gifts are replaced by the rule's empty map.
    EXPECT_TRUE(items->GetMissionItem(1)->gifts.Empty());
    // Numbers the rule does not reach keep the gifts they were read with.
    EXPECT_EQ(EntriesOf(items->GetMissionItem(1000)->gifts), (std::vector<std::pair<int, int>>{{148, 3}}));
    EXPECT_EQ(EntriesOf(items->GetMissionItemFromId(1501)->gifts),
              (std::vector<std::pair<int, int>>{{148, 7}}));
}

TEST_F(ItemsLoadingTest, GameConfigValuesAndMaxCounts) {
    ASSERT_TRUE(LoadFixture());
    EXPECT_EQ(items->moneyBonusThresholdLimit, 60);
    EXPECT_EQ(items->missionCost, 5);
    EXPECT_EQ(items->courageRewardedAdRewardCount, 75);
    EXPECT_EQ(items->spinWheelCost, 40);
    EXPECT_EQ(items->missionsCount, 320);
    // The pairs come in the order the configuration writes them, 59 before 58, not sorted by id.
    EXPECT_EQ(EntriesOf(items->maxCounts), (std::vector<std::pair<int, int>>{{59, 4}, {58, 2}}));
    EXPECT_FALSE(items->slotLockWithAdsAvailable);
    EXPECT_FALSE(items->slotLockWithCoinsAvailable);
}

// A single value that is absent is no reason to stop the load: it reads as 0 and the values after
// it are still read. MAX_UNITS_COUNTS is treated more strictly, as the table of bad configurations
// shows.
TEST_F(ItemsLoadingTest, GameConfigItemWithoutItsValueOrAbsentGivesZero) {
    JsonValue document = ParsedFixture();
    // "MISSION_COST" loses its value; "SPIN_WHEEL_COST" is renamed away.
    for (JsonValue item : GroupOf(document, "GAME_CONFIGS").Get("items").Elements()) {
        if (item.Get("name").Text() == "MISSION_COST") item.Get("data").Get("C").Remove("v");
        if (item.Get("name").Text() == "SPIN_WHEEL_COST") item.Set("name", JsonValue::NewString("SPIN_COST"));
    }
    ASSERT_TRUE(Load(document.ToString()));
    EXPECT_EQ(items->missionCost, 0);
    EXPECT_EQ(items->spinWheelCost, 0);
    EXPECT_EQ(items->missionsCount, 320);
}

TEST_F(ItemsLoadingTest, UnitIdsOfTheMaximumListAreParsedFromTheirText) {
    LogCapture log;
    // Covers three spellings of an id: plain digits, a word, and digits with spaces around them,
    // which still read as 60.
    ASSERT_TRUE(Load(Replace(FixtureText(), R"("uc": [{"59": 4}, {"58": 2}])",
                             R"("uc": [{"59": 4}, {"five": 2}, {" 60 ": 3.9}])")));
    // An id that is not a number is logged and counts as 0; values are whole numbers truncated.
    EXPECT_EQ(EntriesOf(items->maxCounts), (std::vector<std::pair<int, int>>{{59, 4}, {0, 2}, {60, 3}}));
    // The one error is for "five"; it is logged without failing the load, which returned true
    // above.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

// Each way a configuration can stop the load: one error line naming what is missing and where, no
// callback, the tables of the earlier steps kept and those of the later ones empty.
TEST_F(ItemsLoadingTest, BadConfigurationsStopTheLoadWithOneClearError) {
    // One way to break the fixture. The document is a function, so each case builds its text when
    // its turn comes, from an unedited fixture. A null check in kept or absent means that the case
    // has nothing to say there.
    struct Case {
        const char* what;
        std::function<std::string()> document;
        std::vector<std::string> errorNames;
        std::function<bool(const Items&)> kept;    // a table of an earlier step
        std::function<bool(const Items&)> absent;  // a table of a later step
    };
    const auto text = [] { return FixtureText(); };
    // Turns an edit of the parsed tree into a document function. The returned lambda runs long
    // after this call has ended, so it must hold its own copy of the edit; capturing the parameter
    // by reference would leave it dangling.
    const auto edited = [](const std::function<void(JsonValue&)>& edit) {
        return [edit] {
            JsonValue document = ParsedFixture();
            edit(document);
            return document.ToString();
        };
    };
    // Faults found during the tree walk come before the first typed list is filled, so both an
    // early and a later list must be empty.
    const auto noScenes = [](const Items& c) { return c._resourceItems.empty() && c._sceneItems.empty(); };
    const Case cases[] = {
        {"no groups list",
         [] { return std::string(R"({"group": []})"); },
         {"group tree", "\"groups\""},
         nullptr,
         noScenes},
        {"empty groups list",
         [] { return std::string(R"({"groups": []})"); },
         {"group tree", "empty"},
         nullptr,
         noScenes},
        {"no ROOT",
         [text] { return Replace(text(), "\"ROOT\"", "\"RUUT\""); },
         {"group tree", "\"ROOT\""},
         nullptr,
         noScenes},
        {"group without items",
         edited([](JsonValue& d) { GroupOf(d, "EMPTY_GROUP").Remove("items"); }),
         {"EMPTY_GROUP", "\"items\""},
         nullptr,
         noScenes},
        {"group without subgroups",
         edited([](JsonValue& d) { GroupOf(d, "TRUCKS").Remove("subgroups"); }),
         {"TRUCKS", "\"subgroups\""},
         nullptr,
         noScenes},
        {"item without id",
         edited([](JsonValue& d) { GroupOf(d, "SHOP").Get("items").At(1).Remove("id"); }),
         {"SHOP", "\"id\""},
         nullptr,
         noScenes},
        {"item without name",
         edited([](JsonValue& d) { GroupOf(d, "CRATES").Get("items").At(0).Remove("name"); }),
         {"CRATES", "\"name\""},
         nullptr,
         noScenes},
        {"group named twice",
         [text] { return Replace(text(), "\"EMPTY_GROUP\"", "\"TRUCKS\""); },
         {"TRUCKS", "more than once"},
         nullptr,
         [](const Items& c) { return c._sceneItems.empty(); }},
        {"subgroup named like its ancestor",
         [text] { return Replace(text(), "\"ENEMY_VEHICLES\"", "\"SCENE_ITEMS\""); },
         {"SCENE_ITEMS", "more than once"},
         nullptr,
         [](const Items& c) { return c._sceneItems.empty(); }},
        {"missing group of the load order",
         [text] { return Replace(text(), "\"SHOP\"", "\"SHOPS\""); },
         {"step 21", "PopulateAllShopItems", "\"SHOP\"", "not in the configuration"},
         [](const Items& c) { return c._projectileItems.size() == 1 && c.maxCounts.Count() == 2; },
         [](const Items& c) {
             // Step 21 fails after the projectiles and maximum counts are in place, so those stay
             // while the shop, crates and quests, which come later, remain empty. A group moved
             // across this step in the load order would break one of the two checks.
             return c._shopItems.empty() && c._crateItems.empty() && c._questItems.empty();
         }},
        {"missing first group",
         [text] { return Replace(text(), "\"RESOURCE_ITEMS\"", "\"RESOURCES\""); },
         {"step 2", "\"RESOURCE_ITEMS\""},
         [](const Items& c) { return c._items.size() == 147; },
         [](const Items& c) { return c._resourceItems.empty() && c._sceneItems.empty(); }},
        {"missing GAME_CONFIGS",
         [text] { return Replace(text(), "\"GAME_CONFIGS\"", "\"CONFIGS\""); },
         {"step 19", "\"GAME_CONFIGS\""},
         [](const Items& c) { return c._locationItems.size() == 6; },
         [](const Items& c) { return c._projectileItems.empty() && c.maxCounts.Empty(); }},
        {"missing MAX_UNITS_COUNTS",
         [text] { return Replace(text(), "\"MAX_UNITS_COUNTS\"", "\"MAX_UNIT_COUNTS\""); },
         {"step 19", "\"MAX_UNITS_COUNTS\"", "GAME_CONFIGS"},
         [](const Items& c) { return c._locationItems.size() == 6 && c.spinWheelCost == 40; },
         [](const Items& c) { return c._projectileItems.empty() && c.missionsCount == 0; }},
        {"MAX_UNITS_COUNTS without uc",
         [text] { return Replace(text(), "\"uc\":", "\"ux\":"); },
         {"step 19", "\"uc\"", "MAX_UNITS_COUNTS"},
         [](const Items& c) { return c._bossItems.size() == 2; },
         [](const Items& c) { return c._projectileItems.empty() && c.maxCounts.Empty(); }},
        {"unit listed twice",
         [text] {
             // The first entry for 59 is valid, yet maxCounts must end up empty: a repeated unit
             // rejects the list as a whole instead of keeping the entries read so far.
             return Replace(text(), R"("uc": [{"59": 4}, {"58": 2}])", R"("uc": [{"59": 4}, {"59": 2}])");
         },
         {"step 19", "\"uc\"", "59", "twice"},
         [](const Items& c) { return c._bossItems.size() == 2; },
         [](const Items& c) { return c._projectileItems.empty() && c.maxCounts.Empty(); }},
        {"record that cannot be read",
         [text] {
             // Renaming the "data" key spoils one record out of the whole scene subtree, and that
             // is enough to stop the load. The error names both the group being loaded,
             // SCENE_ITEMS, and the subgroup that holds the record, PLAYER_UNITS.
             return Replace(text(), R"({"id": 59, "name": "MACHINE_GUN", "data")",
                            R"({"id": 59, "name": "MACHINE_GUN", "dat")");
         },
         {"step 7", "SCENE_ITEMS", "item 59", "MACHINE_GUN", "PLAYER_UNITS"},
         [](const Items& c) { return c._boosterShieldLevelItems.size() == 3; },
         [](const Items& c) { return c._playerLevelItems.empty(); }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew in each round, so the count of one error belongs to this case alone.
        LogCapture log;
        EXPECT_FALSE(Load(c.document()));
        EXPECT_EQ(callbackCount, 0);
        EXPECT_FALSE(items->isLoaded());
        const auto errors = log.Texts(engine::LogType::Error);
        // Has to be fatal: errors[0] is read below and would be out of bounds on an empty list.
        ASSERT_EQ(errors.size(), 1u);
        for (const std::string& name : c.errorNames)
            EXPECT_THAT(errors[0], HasSubstr(name));
        EXPECT_EQ(items->loadError(), errors[0]);
        // An empty std::function throws when called, so the null entries of the table have to be
        // skipped.
        if (c.kept) {
            EXPECT_TRUE(c.kept(*items));
        }
        if (c.absent) {
            EXPECT_TRUE(c.absent(*items));
        }
        host.Frames(3);  // the routine still ends quietly
        EXPECT_EQ(callbackCount, 0);
        // Destroys this case's catalogue while its log capture is still in place, so the next
        // round starts without it.
        items.reset();
    }
}

TEST_F(ItemsLoadingTest, TextThatIsNotJsonOrNoConfigurationAtAllBuildsNothing) {
    // The first text is malformed JSON; the second is an empty optional, meaning that there is no
    // configuration text at all. Both must end in one error and an empty catalogue.
    for (const std::optional<std::string>& text :
         {std::optional<std::string>("{\"groups\": [}"), std::optional<std::string>()}) {
        LogCapture log;
        EXPECT_FALSE(Load(text));
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
        EXPECT_TRUE(items->_items.empty());
        EXPECT_FALSE(items->isLoaded());
        // The wave-graph table is read all the same.
        EXPECT_TRUE(items->GetWaveConfig(1).has_value());
        items.reset();
    }
}

TEST_F(ItemsLoadingTest, WaveGraphTableReadsTheStreamingAssetsFolder) {
    // Starts before the load, because the wave files are read during it and a message about the
    // missing number 3 would otherwise go unseen.
    LogCapture log;
    ASSERT_TRUE(LoadFixture());
    // On the desktop the files are read during LoadConfigs; missing ones are no message.
    EXPECT_EQ(items->GetWaveConfig(1), ReadFixture("assets/_wave_config/1.txt"));
    EXPECT_EQ(items->GetWaveConfig(2), ReadFixture("assets/_wave_config/2.txt"));
    EXPECT_EQ(items->GetWaveConfig(3), std::nullopt);  // the gap
    EXPECT_EQ(items->GetWaveConfig(4), ReadFixture("assets/_wave_config/4.txt"));
    EXPECT_EQ(items->GetWaveConfig(1000), ReadFixture("assets/_wave_config/1000.txt"));
    // 999 lies inside the range and merely has no file, while 0, 1001 and -1 lie outside it. The
    // caller gets the same empty optional for both and cannot tell them apart.
    EXPECT_EQ(items->GetWaveConfig(999), std::nullopt);
    EXPECT_EQ(items->GetWaveConfig(0), std::nullopt);
    EXPECT_EQ(items->GetWaveConfig(1001), std::nullopt);
    EXPECT_EQ(items->GetWaveConfig(-1), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(ItemsLoadingTest, WaveGraphsAreAbsentBeforeLoading) {
    items = std::make_unique<Items>();
    EXPECT_EQ(items->GetWaveConfig(1), std::nullopt);
}

TEST_F(ItemsLoadingTest, RoutinesRunOnTheGivenHostAndEndWithIt) {
    engine::GameObject& start = engine::GameObject::Create("Main");
    // Adds nothing to engine::Component; it exists so that the routines have a host whose count
    // the test can read.
    struct Starter : engine::Component {};
    Starter& starter = start.AddComponent<Starter>();
    items = std::make_unique<Items>();
    items->routineHost = &starter;
    items->appConfig = FixtureText();
    items->LoadConfigs([this] { ++callbackCount; });
    // The callback has already come, although both routines are still alive: the work is done in
    // their first run and just the closing wait is left.
    EXPECT_EQ(callbackCount, 1);
    EXPECT_EQ(starter.routineCount, 2);  // the configuration and wave-graph routines, waiting 0.01 s
    // 0.05 s is well past the 0.01 s wait, so both routines have ended and the host's count is
    // back at 0.
    host.RunFor(0.05f);
    EXPECT_EQ(starter.routineCount, 0);
}

// Building from text fills the tables before it returns, with no host and no callback. It leaves
// the wave-graph table out, which is why mission 1 has no graph here although the fixture folder
// has a file for it.
TEST_F(ItemsLoadingTest, BuildFromTextBuildsWithoutRoutines) {
    items = std::make_unique<Items>();
    EXPECT_TRUE(items->BuildFromText(FixtureText()));
    EXPECT_EQ(items->_questItems.size(), 2u);
    EXPECT_EQ(items->GetWaveConfig(1), std::nullopt);
    // The second build runs on the same object and must report its own failure, not the earlier
    // success. The brace in the search text ties it to the key that opens the group.
    EXPECT_FALSE(items->BuildFromText(Replace(FixtureText(), "\"SLOTS\": {", "\"SLOT\": {")));
    EXPECT_THAT(items->loadError(), HasSubstr("\"SLOTS\""));
}

}  // namespace
}  // namespace catalogue_test
