// The shipped configuration builds the whole catalogue: every record table, the tuning values and the
// unit maximums, with nothing the code relies on missing.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>

#include "ContentTestSupport.hpp"
#include "app/Utils.hpp"
#include "data/ConfigChecker.hpp"

namespace content_test {
namespace {

// Every item of a group and of its subgroups, to any depth, as the document holds them.
std::size_t SubtreeItemCount(const Items& items, const std::string& group) {
    // The group's own items are counted first and the recursion below adds those of its subgroups.
    // A group with 3 items and two subgroups of 2 and 4 gives 9. There is no record of visited
    // groups, so the walk relies on no group being its own descendant.
    std::size_t count = items.GetItemsByGroup(group).size();
    const auto found = items._groupsDictionary.find(group);
    // A name without an entry in the dictionary simply ends the walk there and contributes only
    // its own items.
    if (found != items._groupsDictionary.end())
        for (const std::string& subgroup : found->second)
            count += SubtreeItemCount(items, subgroup);
    return count;
}

// Counts from the raw JSON instead of the catalogue's dictionaries, so the result can serve as an
// independent figure to hold the catalogue against. `holder` is the object that has the group as a
// member, not the group itself.
std::size_t DocumentItemCount(const JsonValue& holder, const std::string& name) {
    const JsonValue group = holder.Get(name);
    std::size_t count = group.Get("items").Count();
    // Each subgroup entry is an object whose first key is the subgroup's name, as in {"A":
    // {"items": [...]}}. The entry therefore becomes the next holder and that key the next name.
    // An entry must have at least one member, because front() needs one.
    for (const JsonValue& entry : group.Get("subgroups").Elements())
        count += DocumentItemCount(entry, entry.Members().front().key);
    return count;
}

TEST(ShippedCatalogue, LoadsInOneCallWithoutAComplaint) {
    const Items& items = Shipped();
    EXPECT_TRUE(ShippedCallbackRan()) << "LoadConfigs did not call back within the call";
    EXPECT_TRUE(items.isLoaded());
    EXPECT_EQ(items.loadError(), "");
    // ADD_FAILURE does not stop the test, so one run shows each logged problem together with its
    // text.
    for (const LogLine& line : ShippedLoadProblems())
        ADD_FAILURE() << "the build logged: " << line.text;
    // Code that reaches the catalogue through the static pointer must see the same object that the
    // tests examine.
    EXPECT_EQ(Items::instance, &items);
}

TEST(ShippedCatalogue, TheConfigurationCheckerFindsNothingMissing) {
    ConfigChecker::Report report;
    report.source = "the shipped catalogue";
    // The checker writes its findings into the report passed in, and the assertion prints that
    // report in full when it is not ok.
    ConfigChecker::Check(Shipped(), report);
    EXPECT_TRUE(report.ok()) << report.ToString();
}

TEST(ShippedCatalogue, EveryItemOfTheDocumentIsInTheCatalogue) {
    const Items& items = Shipped();
    // The tree starts at the member "ROOT" of the first element of "groups". The totals are
    // compared, not the items, so a difference says that something was lost or added but not which
    // item.
    EXPECT_EQ(items._items.size(), DocumentItemCount(items._config.Get("groups").At(0), "ROOT"));
}

// Each typed table holds one record per item of its group's subtree, and at least as many as the game
// needs.
TEST(ShippedCatalogue, EveryRecordTableIsBuiltFromItsWholeGroup) {
    const Items& items = Shipped();
    // One row per table: the group it is built from, the number of records built, the least number
    // accepted and the reason for that minimum, which is printed when the table falls short.
    struct Case {
        const char* group;
        std::size_t size;
        std::size_t minimum;
        const char* why;
    };
    // The MISSIONS row takes its minimum from the catalogue itself, which ties the campaign's
    // length to its records: with a missionsCount of 100, 99 mission records fail. The cast is
    // needed because missionsCount is an int while the sizes are std::size_t.
    const Case cases[] = {
        {"RESOURCE_ITEMS", items._resourceItems.size(), 8, "the eight resources the code names"},
        {"BOOSTER_PACKS", items._boosterPackItems.size(), 4, "the four booster packs"},
        {"BOOSTER_2X_ATTACK_LEVELS", items._booster2xAttackLevelItems.size(), 10, "booster levels run to 10"},
        {"BOOSTER_2X_PRODUCTION_LEVELS", items._booster2xProductionLevelItems.size(), 10,
         "booster levels run to 10"},
        {"BOOSTER_SHIELD_LEVELS", items._boosterShieldLevelItems.size(), 10, "booster levels run to 10"},
        {"SCENE_ITEMS", items._sceneItems.size(), 24, "rosters of at least 12 units on each side"},
        {"PLAYER_LEVEL", items._playerLevelItems.size(), 2, "ranks to climb"},
        {"UNIT_LEVEL", items._unitLevelItems.size(), 1, "unit upgrades"},
        {"BOSS_LEVEL", items._bossLevelItems.size(), 2, "the last boss level is never fought"},
        {"MISSIONS", items._missionItems.size(), static_cast<std::size_t>(items.missionsCount),
         "every campaign mission"},
        {"TUTORIALS", items._tutorialItems.size(), 4, "the four scripted tutorials"},
        {"MARKET", items._marketItems.size(), 15, "the fifteen market lists the code names"},
        {"DAILY_REWARDS", items._dailyRewardItems.size(), 7, "the seven-day calendar"},
        {"LOCAL_NOTIFICATION", items._localNotificationItems.size(), 1, "notifications"},
        {"DIALOGUES", items._dialoguesItems.size(), 2, "lines of both sides"},
        {"BOSSES", items._bossItems.size(), 1, "boss fights"},
        {"LOCATIONS", items._locationItems.size(), 6, "the six locations"},
        {"PROJECTILES", items._projectileItems.size(), 1, "projectiles of the units that fire them"},
        {"SHOP", items._shopItems.size(), 1, "shop offers"},
        {"CRATES", items._crateItems.size(), 3, "the three gift crates"},
        {"OTHER_GAMES", items._otherGamesItems.size(), 1, "cross-promotion entries"},
        {"SLOTS", items._slotItems.size(), 1, "troop slots"},
        {"QUEST_ITEMS", items._questItems.size(), 1, "daily and achievement quests"},
        {"SPIN_WHEELS", items._spinWheelItems.size(), 1, "the lucky wheel"},
    };
    for (const Case& c : cases) {
        // Each group listed above must have its own entry in the dictionary, even when it has no
        // subgroups. This assertion is fatal, so a missing group ends the test and the later rows
        // are not checked.
        ASSERT_TRUE(items._groupsDictionary.contains(c.group)) << c.group;
        // Equality works in both directions: a skipped item makes the table too small, and a
        // record from outside the group makes it too large.
        EXPECT_EQ(c.size, SubtreeItemCount(items, c.group)) << c.group << ": an item became no record";
        EXPECT_GE(c.size, c.minimum) << c.group << ": " << c.why;
    }
}

TEST(ShippedCatalogue, UnitMaximumsAreReadForUnitsThatExist) {
    const Items& items = Shipped();
    const auto config = items.GetItemByName("GAME_CONFIGS", "MAX_UNITS_COUNTS");
    ASSERT_NE(config, nullptr);
    // The list is read again from the item's raw data. If a step of the path is missing, the
    // default JsonValue comes back and the array check below stops the test before anything is
    // counted.
    const JsonValue listed = Utils::GetObject(config->data, {"data", "C", "uc"}, JsonValue());
    ASSERT_TRUE(listed.IsArray());
    // A listed entry that did not become a maximum makes the two counts differ.
    EXPECT_EQ(items.maxCounts.Count(), listed.Count());
    // Without this an empty list would pass: 0 equals 0, and the loop below would have nothing to
    // check.
    EXPECT_GT(items.maxCounts.Count(), 0u);
    for (const auto& [unitId, maximum] : items.maxCounts) {
        EXPECT_NE(items.GetSceneItemById(unitId), nullptr) << "maximum for unit " << unitId;
        EXPECT_GE(maximum, 1) << "unit " << unitId << " could never be fielded";
    }
}

TEST(ShippedCatalogue, TuningValuesAreUsable) {
    const Items& items = Shipped();
    const auto fuel = items.GetResourceItem(257);
    const auto courage = items.GetResourceItem(151);
    // Both records are dereferenced while the table of cases is built, so a missing one has to
    // stop the test here.
    ASSERT_NE(fuel, nullptr);
    ASSERT_NE(courage, nullptr);
    // Reads a value straight from the configuration item instead of from a catalogue field. A
    // missing item or a missing "v" gives 0, which is below the lower bound of the rows that use
    // this helper, so an absent value fails as an unusable one does.
    const auto windowValue = [&](const char* name) {
        const auto item = items.GetItemByName("GAME_CONFIGS", name);
        return item ? Utils::GetInt(item->data, {"data", "C", "v"}, 0) : 0;
    };
    struct Case {
        const char* name;
        int value;
        int low;
        int high;
    };
    // Both bounds are inclusive. The mission cost is held to the smaller of the starting fuel and
    // the tank: with 20 at the start and a maximum of 15, a cost of 15 passes and 16 fails. If
    // either were 0 no cost could pass, since the lower bound is 1.
    const Case cases[] = {
        // A new player and a full tank can pay a mission.
        {"MISSION_COST", items.missionCost, 1, std::min(fuel->initialCount, fuel->max)},
        // The money bonus pays courage up to the wallet's maximum.
        {"MONEY_RESOURCE_BONUS_THRESHOLD_L", items.moneyBonusThresholdLimit, 1, courage->max},
        {"COURAGE_REWARD_AD_REWARD", items.courageRewardedAdRewardCount, 1, courage->max},
        {"SPIN_WHEEL_COST", items.spinWheelCost, 1, 1'000'000},
        {"MISSIONS_COUNT", items.missionsCount, 1, 999},  // the gift rule and mission names stop at 999
        {"GET_REWARD_BY_AD_MULTIPLYER", windowValue("GET_REWARD_BY_AD_MULTIPLYER"), 2, 10},
        {"OTHER_GAMES_OPEN_REWARD", windowValue("OTHER_GAMES_OPEN_REWARD"), 1, 1'000'000},
        {"RATE_APP_REWARD", windowValue("RATE_APP_REWARD"), 1, 1'000'000},
        {"SHARE_APP_REWARD", windowValue("SHARE_APP_REWARD"), 1, 1'000'000},
    };
    // Both checks are non-fatal, so each value out of range is reported by name in the same run.
    for (const Case& c : cases) {
        EXPECT_GE(c.value, c.low) << c.name;
        EXPECT_LE(c.value, c.high) << c.name;
    }
    // Courage and fuel refill over time.
    EXPECT_GT(courage->productionRate, 0);
    EXPECT_GT(courage->productionTime, 0.0f);
    EXPECT_GT(fuel->productionRate, 0);
    EXPECT_GT(fuel->productionTime, 0.0f);
}

}  // namespace
}  // namespace content_test
