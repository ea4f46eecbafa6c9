// A walk through the shipped campaign as the catalogue's look-ups give it: missions in order with their
// locations, what every mission, boss, crate and offer pays, the units of the market lists with their
// levels and prices, the bosses with their levels, and the difficulty along the way.
//
// No progress store is installed here, so the look-ups answer for a new player: no wins anywhere (every
// campaign win is a first win), every boss at level 1.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ContentTestSupport.hpp"
#include "data/ProgressView.hpp"
#include "engine/time/Random.hpp"

namespace content_test {
namespace {

using Data::MissionType;

constexpr int kCoins = 148;
constexpr int kCourage = 151;
constexpr int kRage = 152;
constexpr int kXp = 155;
constexpr int kCash = 272;
constexpr int kFirstLocation = 445;

class CampaignContentTest : public ::testing::Test {
protected:
    void SetUp() override { ProgressView::Install(nullptr); }

    const Items& items = Shipped();
    int ranks() const { return static_cast<int>(items._playerLevelItems.size()); }
    // Vehicles open with the wins of the first location; nothing can need more wins than it has missions.
    int firstLocationMissions() const {
        const auto location = items.GetLocationItem(kFirstLocation);
        return location ? location->endMission - location->startMisison + 1 : 0;
    }
};

std::string Name(int mission) {
    return "campaign mission " + std::to_string(mission);
}

// Every id a reward map pays is a resource, a booster pack or a crate, in a positive count.
void CheckPay(const Items& items, const std::string& what, const Data::IntMap& pay,
              std::vector<std::string>& problems) {
    for (const auto& [id, count] : pay) {
        if (!IsCreditable(items, id)) problems.push_back(what + " names " + std::to_string(id));
        if (count < 1)
            problems.push_back(what + " gives " + std::to_string(count) + " of " + std::to_string(id));
    }
}

TEST_F(CampaignContentTest, MissionsFollowEachOtherThroughTheLocations) {
    const int last = items.missionsCount;
    ASSERT_GT(last, 0);
    int campaignRecords = 0;
    for (const auto& mission : items._missionItems)
        campaignRecords += mission->name.rfind("CAMPAIGN_", 0) == 0;
    EXPECT_EQ(campaignRecords, last) << "the campaign records and MISSIONS_COUNT disagree";

    std::set<int> ids;
    for (int m = 1; m <= last; ++m) {
        const auto mission = items.GetMissionItem(m);
        ASSERT_NE(mission, nullptr) << Name(m) << " cannot be found: the campaign stops before it";
        EXPECT_TRUE(ids.insert(mission->itemId).second) << Name(m) << " reuses id " << mission->itemId;
        const Data::LocationType type = items.GetLocationType(m);
        const auto location = items.GetLocationItem(type);
        ASSERT_NE(location, nullptr) << Name(m);
        EXPECT_TRUE(location->startMisison <= m && m <= location->endMission)
            << Name(m) << " falls in no location's range (the look-up fell back to the first location)";
        EXPECT_EQ(location->locationType, type) << Name(m);
        EXPECT_FALSE(mission->prefabName.empty()) << Name(m) << " has no stage";
        EXPECT_FALSE(mission->bgPrefabName.empty()) << Name(m) << " has no backdrop";
    }
    EXPECT_EQ(items.GetMissionItem(last + 1), nullptr) << "a mission beyond MISSIONS_COUNT";

    // The locations' ranges follow each other from mission 1 to the last one, without gap or overlap.
    std::vector<std::pair<int, int>> ranges;
    for (const auto& location : items._locationItems)
        ranges.emplace_back(location->startMisison, location->endMission);
    std::sort(ranges.begin(), ranges.end());
    int next = 1;
    for (const auto& [start, end] : ranges) {
        EXPECT_EQ(start, next) << "a location starts at mission " << start;
        EXPECT_LE(start, end);
        next = end + 1;
    }
    EXPECT_EQ(next, last + 1) << "the locations end at mission " << next - 1;
}

// The experience of the first wins before a location's first mission is enough for the rank that opens
// it, and the locations open in campaign order: playing straight through never waits on a purchase.
TEST_F(CampaignContentTest, EachLocationOpensByTheRankItsEarlierMissionsEarn) {
    std::vector<std::shared_ptr<Data::LocationItemData>> locations = items._locationItems;
    std::sort(locations.begin(), locations.end(),
              [](const auto& a, const auto& b) { return a->startMisison < b->startMisison; });
    int experience = 0;
    int mission = 1;
    int previousRank = 0;
    for (const auto& location : locations) {
        for (; mission < location->startMisison; ++mission) {
            const auto rewards = items.GetRewardsFromMission(mission, MissionType::CAMPAIGN);
            experience += rewards ? rewards->Get(kXp, 0) : 0;
        }
        EXPECT_GE(items.GetPlayerRankFromXP(experience), location->unlockRank)
            << location->name << ": the first " << mission - 1 << " wins pay " << experience << " experience";
        EXPECT_GE(location->unlockRank, previousRank)
            << location->name << " opens before the location before it";
        previousRank = location->unlockRank;
        if (location->unlockRank > 0) {
            EXPECT_GT(location->cost.cost, 0) << location->name << " can be opened early for nothing";
        }
    }
}

TEST_F(CampaignContentTest, EveryMissionPaysItemsThatExist) {
    std::vector<std::string> problems;
    const auto check = [&](const std::string& what, const Data::IntMap& pay) {
        CheckPay(items, what, pay, problems);
    };
    for (int m = 1; m <= items.missionsCount; ++m) {
        const auto mission = items.GetMissionItem(m);
        if (!mission) continue;  // reported by the walk above
        const auto rewards = items.GetRewardsFromMission(m, MissionType::CAMPAIGN);
        if (!rewards || rewards->Get(kCoins, 0) < 1 || rewards->Get(kXp, 0) < 1)
            problems.push_back(Name(m) + ": a first win pays no coins or no experience");
        if (rewards) check(Name(m) + " rewards", *rewards);
        check(Name(m) + " replay rewards", mission->subRewards);
        const auto gifts = items.GetGiftsFromMission(m);
        if (!gifts) {
            problems.push_back(Name(m) + " has no gift map");
        } else {
            check(Name(m) + " gifts", *gifts);
            for (const int id : gifts->Keys())
                if (!items.GetCrateItem(id))
                    problems.push_back(Name(m) + " gifts " + std::to_string(id) + ", no crate");
        }
        for (const auto& trench : mission->trenchUnitsDataList)
            if (trench && trench->units)
                for (const int unit : *trench->units)
                    if (!items.GetSceneItemById(unit))
                        problems.push_back(Name(m) + " garrisons " + std::to_string(unit) +
                                           ", which has no record");
    }
    EXPECT_TRUE(NoProblems(problems, "the campaign's pay"));
}

// Everything else that pays, by the same rule as the missions.
TEST_F(CampaignContentTest, EveryOtherRewardNamesItemsThatExist) {
    std::vector<std::pair<std::string, Data::IntMap>> sources;
    for (const auto& boss : items._bossItems) {
        sources.emplace_back("boss " + std::to_string(boss->itemId), boss->rewards);
        if (boss->rewards.Empty()) ADD_FAILURE() << "boss " << boss->itemId << " pays nothing";
    }
    for (const auto& level : items._unitLevelItems)
        sources.emplace_back("unit level " + std::to_string(level->level), level->rewards);
    for (const auto& day : items._dailyRewardItems) {
        sources.emplace_back("daily reward " + std::to_string(day->itemId), day->rewards);
        sources.emplace_back("daily reward gifts " + std::to_string(day->itemId), day->gifts);
    }
    for (const auto& offer : items._shopItems) {
        sources.emplace_back("shop item " + std::to_string(offer->itemId), offer->rewards);
        sources.emplace_back("shop item gifts " + std::to_string(offer->itemId), offer->gifts);
    }
    for (const auto& game : items._otherGamesItems)
        sources.emplace_back("other game " + std::to_string(game->itemId), game->rewards);
    for (const auto& crate : items._crateItems) {
        sources.emplace_back("crate " + std::to_string(crate->itemId), crate->guaranteed);
        sources.emplace_back("crate candidates " + std::to_string(crate->itemId), crate->randomItems);
    }
    for (const auto& quest : items._questItems) {
        Data::IntMap rewards;
        for (const Data::RewardData& line : quest->rewards)
            rewards.Set(static_cast<int>(line.resourceItemId), line.count);
        if (quest->rewards.empty()) ADD_FAILURE() << "quest " << quest->itemId << " pays nothing";
        sources.emplace_back("quest " + std::to_string(quest->itemId), rewards);
    }
    std::vector<std::string> problems;
    for (const auto& [what, pay] : sources)
        CheckPay(items, what, pay, problems);
    EXPECT_TRUE(NoProblems(problems, "the rewards outside the campaign"));
}

TEST_F(CampaignContentTest, TheUnitLevelTableCanBeClimbed) {
    const auto& levels = items.GetUnitLevels();
    ASSERT_FALSE(levels.empty());
    int previousCost = 0;
    int previousRank = 0;
    for (int l = 1; l <= static_cast<int>(levels.size()); ++l) {
        const auto level = items.GetUnitLevelItem(l);
        ASSERT_NE(level, nullptr) << "unit level " << l;
        EXPECT_EQ(level->level, l) << "the record at position " << l << " is named for level "
                                   << level->level;
        EXPECT_TRUE(level->cost.costType == kCoins || level->cost.costType == kCash) << "unit level " << l;
        EXPECT_GE(level->cost.cost, std::max(previousCost, 1)) << "unit level " << l;
        EXPECT_GE(level->unlockRank, previousRank) << "unit level " << l;
        EXPECT_LE(level->unlockRank, ranks()) << "unit level " << l << " needs a rank nobody reaches";
        previousCost = level->cost.cost;
        previousRank = level->unlockRank;
    }
}

// Every unit of the player's, the trucks' and the enemy's lists has a record, a price where it is
// dropped, levels to grow by, and an unlock that can be reached.
TEST_F(CampaignContentTest, EveryUnitOfAMarketListHasLevelsAndCosts) {
    std::vector<std::string> problems;
    const auto problem = [&](const std::string& what, int id, const std::string& text) {
        problems.push_back(what + " " + std::to_string(id) + " " + text);
    };
    const auto unlockReachable = [&](const Data::SceneItemData& unit) {
        return unit.unlockRank <= (unit.isVehicle ? firstLocationMissions() : ranks());
    };
    const auto statsGrow = [](const Data::SceneItemData& unit) {
        return unit.healthPointsMax >= unit.healthPoints && unit.hitPointsMax >= unit.hitPoints &&
               unit.attackRangeMax >= unit.attackRange;
    };
    const auto droppable = [](const Data::CostData& cost) {
        return (cost.costType == kCourage || cost.costType == kRage) && cost.cost > 0;
    };

    for (const int id : MarketList(items, 159)) {
        const auto unit = items.GetSceneItemById(id);
        if (!unit) {
            problem("player unit", id, "has no record");
            continue;
        }
        if (!droppable(unit->cost)) problem("player unit", id, "has no courage or rage price");
        if (unit->hireCost && !((unit->hireCost->costType == kCoins || unit->hireCost->costType == kCash) &&
                                unit->hireCost->cost > 0))
            problem("player unit", id, "has a hire price in no currency");
        if (!unlockReachable(*unit)) problem("player unit", id, "unlocks beyond reach");
        if (!statsGrow(*unit)) problem("player unit", id, "loses strength with its levels");
    }
    for (const int id : MarketList(items, 260)) {
        const auto truck = items.GetSceneItemById(id);
        if (!truck) {
            problem("truck", id, "has no record");
            continue;
        }
        if (!truck->isVehicle) problem("truck", id, "is not a vehicle");
        if (truck->healthPoints < 1) problem("truck", id, "has no health");
        if (!unlockReachable(*truck)) problem("truck", id, "unlocks beyond reach");
        if (!statsGrow(*truck)) problem("truck", id, "loses strength with its levels");
    }
    for (const int id : MarketList(items, 265)) {
        const auto unit = items.GetSceneItemById(id);
        if (!unit) {
            problem("enemy unit", id, "has no record");
            continue;
        }
        if (!droppable(unit->cost)) problem("enemy unit", id, "has no courage or rage price to pay");
        if (unit->npcUnlockRank > ranks()) problem("enemy unit", id, "enters at a rank nobody reaches");
        for (const auto& [levelId, wins] : unit->npcUnitUpgrades) {
            if (!items.GetUnitLevelItemById(levelId))
                problem("enemy unit", id, "grows to " + std::to_string(levelId) + ", which is no unit level");
            if (wins > firstLocationMissions())
                problem("enemy unit", id,
                        "grows after " + std::to_string(wins) + " wins, more than there are");
        }
        if (!statsGrow(*unit)) problem("enemy unit", id, "loses strength with its levels");
    }
    EXPECT_TRUE(NoProblems(problems, "the market lists' units"));
}

TEST_F(CampaignContentTest, EveryBossHasItsLevelsAndItsFight) {
    const int bossLevels = static_cast<int>(items.GetBossLevels().size());
    ASSERT_GE(bossLevels, 2);
    std::set<int> listed;
    for (const int id : MarketList(items, 223)) {
        listed.insert(id);
        EXPECT_NE(items.GetBossItem(id), nullptr) << "boss list names " << id;
    }
    for (const auto& boss : items._bossItems) {
        const std::string what = "boss " + std::to_string(boss->itemId);
        EXPECT_TRUE(listed.contains(boss->itemId)) << what << " is not in the boss list";
        const auto unit = items.GetSceneItemById(boss->linkedUnit);
        EXPECT_NE(unit, nullptr) << what << " drops " << boss->linkedUnit;
        if (unit) {
            EXPECT_GT(unit->healthPoints, 0) << what;
        }
        EXPECT_NE(items.GetLinkedMissionItemFromBossId(boss->itemId), nullptr) << what << " has no mission";
        int previousRank = 0;
        // Levels 1 to the last but one are fought; reaching the last marks the boss completed.
        for (int l = 1; l < bossLevels; ++l) {
            const auto level = items.GetBossLevelItem(l);
            ASSERT_NE(level, nullptr) << what << " level " << l;
            const int* rank = boss->levelUnlocks.Find(level->itemId);
            if (!rank) {
                ADD_FAILURE() << what << " names no rank for level " << l << " (record " << level->itemId
                              << ")";
                continue;
            }
            EXPECT_GE(*rank, previousRank) << what << " level " << l;
            EXPECT_LE(*rank, ranks()) << what << " level " << l << " needs a rank nobody reaches";
            previousRank = *rank;
        }
        const auto rewards = items.GetRewardsFromMission(boss->itemId, MissionType::BOSSES);
        ASSERT_NE(rewards, nullptr);
        EXPECT_FALSE(rewards->Empty()) << what << " pays nothing at level 1";
    }
}

// The gift crates of every tenth, twentieth and fiftieth mission, opened with many seeds: each opening
// hands out the guaranteed entries and the random draws, every one in a positive count.
TEST_F(CampaignContentTest, TheGiftCratesDrawRewards) {
    constexpr int kOpenings = 40;
    std::vector<std::string> problems;
    for (const int crateId : {291, 292, 535}) {
        const std::string what = "gift crate " + std::to_string(crateId);
        const auto crate = items.GetCrateItem(crateId);
        if (!crate) {
            problems.push_back(what + " has no record");
            continue;
        }
        if (crate->numberOfRandomItems > static_cast<int>(crate->randomItems.Count()))
            problems.push_back(what + " draws more candidates than it has");
        std::size_t guaranteedLines = 0;
        for (const auto& [id, count] : crate->guaranteed)
            guaranteedLines += id == 108 ? static_cast<std::size_t>(std::min(count, 4)) : 1;
        std::set<std::vector<std::pair<int, int>>> openings;
        std::map<int, int> emptyDraws;  // candidate -> openings that gave none of it
        for (int seed = 1; seed <= kOpenings; ++seed) {
            engine::Random::InitState(seed);
            const Data::IntMap rewards = crate->GenerateRewards();
            openings.insert(rewards.Entries());
            if (rewards.Count() != guaranteedLines + static_cast<std::size_t>(crate->numberOfRandomItems))
                problems.push_back(what + " seed " + std::to_string(seed) + " gives " +
                                   std::to_string(rewards.Count()) + " lines");
            for (const auto& [id, count] : crate->guaranteed)
                if (id != 108 && rewards.Get(id, 0) < count)
                    problems.push_back(what + " seed " + std::to_string(seed) + " lacks its " +
                                       std::to_string(id));
            for (const auto& [id, count] : rewards) {
                if (!IsCreditable(items, id)) problems.push_back(what + " gives " + std::to_string(id));
                if (count < 1) ++emptyDraws[id];
            }
        }
        // The draw of a candidate of count v gives v / 2 to v, rounded down: v = 1 may give none.
        for (const auto& [id, times] : emptyDraws)
            problems.push_back(what + " gives 0 of " + std::to_string(id) + " in " + std::to_string(times) +
                               " of " + std::to_string(kOpenings) + " openings (its candidate count is " +
                               std::to_string(crate->randomItems.Get(id, 0)) + ")");
        if (openings.size() < 2) problems.push_back(what + " always gives the same");
    }
    EXPECT_TRUE(NoProblems(problems, "the gift crates"));
}

// What makes a campaign mission hard, measured from its record and its wave graph.
struct Measure {
    const char* name;
    // The value for a mission; none when the mission has nothing to measure (no wave graph).
    std::function<std::optional<double>(const Items&, int mission)> of;
};

std::optional<double> DifficultyRating(const Items& items, int m) {
    return static_cast<int>(items.GetMissionItem(m)->difficulty);
}

// The timed commander's load: its waves times their size, plus the garrison that holds the trenches.
std::optional<double> CommanderLoad(const Items& items, int m) {
    const auto mission = items.GetMissionItem(m);
    double garrison = 0;
    for (const auto& trench : mission->trenchUnitsDataList) {
        if (!trench) continue;
        garrison += trench->stationaryCount;
        if (trench->counts) garrison += std::accumulate(trench->counts->begin(), trench->counts->end(), 0);
    }
    return static_cast<double>(mission->unitsCountPerWave) * mission->maximumWavesCount + garrison;
}

// The price of what the wave graph fields per second of one pass.
std::optional<double> GraphPressure(const Items& items, int m) {
    const auto text = items.GetWaveConfig(m);
    if (!text) return std::nullopt;
    const GraphPass pass = ReadGraphPass(items, *text);
    return pass.parsed ? std::optional<double>(pass.PricePerSecond()) : std::nullopt;
}

std::optional<double> FirstWinCoins(const Items& items, int m) {
    const auto rewards = items.GetRewardsFromMission(m, MissionType::CAMPAIGN);
    return rewards ? std::optional<double>(rewards->Get(kCoins, 0)) : std::nullopt;
}

// Missions in blocks of twenty: from block to block the mean of each measure never falls, and the last
// block's is above the first's. Single missions may ease off after a hard one; the campaign may not.
TEST_F(CampaignContentTest, DifficultyRisesAlongTheCampaign) {
    constexpr int kBlock = 20;
    const Measure measures[] = {
        {"difficulty rating", DifficultyRating},
        {"timed commander's load", CommanderLoad},
        {"wave-graph pressure", GraphPressure},
        {"coins of a first win", FirstWinCoins},
    };
    for (int m = 1; m <= items.missionsCount; ++m)
        ASSERT_NE(items.GetMissionItem(m), nullptr) << Name(m);
    for (const Measure& measure : measures) {
        std::vector<double> means;
        std::string shown;
        for (int start = 1; start <= items.missionsCount; start += kBlock) {
            double sum = 0;
            int count = 0;
            for (int m = start; m < start + kBlock && m <= items.missionsCount; ++m)
                if (const auto value = measure.of(items, m)) {
                    sum += *value;
                    ++count;
                }
            if (count == 0) continue;
            means.push_back(sum / count);
            shown += " " + std::to_string(means.back());
        }
        ASSERT_GE(means.size(), 2u) << measure.name;
        for (std::size_t b = 1; b < means.size(); ++b)
            EXPECT_GE(means[b], means[b - 1]) << measure.name << " falls at block " << b << ":" << shown;
        EXPECT_GT(means.back(), means.front()) << measure.name << ":" << shown;
    }
}

}  // namespace
}  // namespace content_test
