/*
 * Feeds short JSON items through SetData of the level and booster records and compares the
 * resulting fields with worked values, both for full items and for ones whose "data" is empty.
 * Each test builds its own records, so no record state is shared. The Config multiplier behind the
 * unlock rank and the look-up in RecordServices that supplies a booster level are process-wide, so
 * a test that changes one of them must not leave the change behind.
 */
#include "data/LevelRecords.hpp"

#include <gtest/gtest.h>

#include <string>

#include "../common/CommonTestSupport.hpp"
#include "common/Config.hpp"
#include "common/ConfigurationError.hpp"
#include "data/RecordServices.hpp"

namespace {

using test_support::Parse;

TEST(LevelRecordsTest, PlayerLevelRequiredExperience) {
    Data::PlayerLevelItemData rank;
    rank.SetData(Parse(R"({"id": 600, "name": "RANK_1", "data": {"C": {"rxp": 1500.7}}})"));
    EXPECT_EQ(rank.itemId, 600);
    EXPECT_EQ(rank.requiredXP, 1500);
    // The same record is read again: this item has no "C" section, so the large default must
    // replace the 1500 left by the first read.
    rank.SetData(Parse(R"({"id": 601, "name": "RANK_2", "data": {}})"));
    EXPECT_EQ(rank.requiredXP, 999999);
}

TEST(LevelRecordsTest, UnitLevelNameCostRewardsAndUnlockRank) {
    Data::UnitLevelItemData level;
    // The level is the part of the name after the underscore. Of the rewards, 155 is scaled by 1.8
    // (25 becomes 45) while 148 keeps its 100, and "ur" 5 becomes ceil(1.8 * 5) = 9.
    level.SetData(Parse(R"({"id": 900, "name": "LEVEL_7", "data": {"C": {"c": {"148": 250},
        "r": [{"155": 25}, {"148": 100}], "ur": 5}}})"));
    EXPECT_EQ(level.itemId, 900);
    EXPECT_EQ(level.level, 7);
    EXPECT_EQ(level.cost.costType, 148);
    EXPECT_EQ(level.cost.cost, 250);
    EXPECT_EQ(level.rewards.Entries(), (std::vector<Data::IntMap::Entry>{{155, 45}, {148, 100}}));
    EXPECT_EQ(level.unlockRank, 9);

    // ceil(1.8 * r) in single precision; no "ur" reads as 1 and gives 2.
    const int ranks[][2] = {{1, 2}, {5, 9}, {10, 18}, {0, 0}, {3, 6}, {7, 13}};
    // A written 0 stays 0 and is not taken for a missing value, which would give 2.
    for (const auto& c : ranks) {
        Data::UnitLevelItemData l;
        std::string json = R"({"id": 1, "name": "L_1", "data": {"C": {"ur": )";
        json += std::to_string(c[0]) + "}}}";
        l.SetData(Parse(json));
        EXPECT_EQ(l.unlockRank, c[1]) << c[0];
    }
    test_support::LogCapture log;
    Data::UnitLevelItemData bare;
    bare.SetData(Parse(R"({"id": 1, "name": "BOSS_LEVEL_2", "data": {}})"));
    EXPECT_EQ(bare.unlockRank, 2);
    EXPECT_EQ(bare.level, 0);  // "LEVEL" is not a number: the second part of the name decides
    EXPECT_EQ(bare.cost.costType, -1);
    EXPECT_TRUE(bare.rewards.Empty());

    Data::UnitLevelItemData words;
    words.SetData(Parse(R"({"id": 1, "name": "LEVEL_x", "data": {}})"));
    EXPECT_EQ(words.level, 0);
    EXPECT_EQ(log.Errors(), 2);  // "LEVEL" above and "x" here
    // Without an underscore there is no second part to read. That is an error, unlike a second
    // part that is not a number.
    EXPECT_THROW(words.SetData(Parse(R"({"id": 1, "name": "LEVEL7", "data": {}})")),
                 Data::ConfigurationError);
    EXPECT_THROW(words.SetData(Parse(R"({"id": 1, "data": {}})")), Data::ConfigurationError);
}

TEST(LevelRecordsTest, UnlockRankFollowsTheUpgradeMultiplier) {
    test_support::ConfigGuard config;
    // This setting is the whole factor, so 1.0 leaves 5 as 5.
    Config::unitLevelUpgradeMultiplier = 1.0f;
    Data::UnitLevelItemData level;
    level.SetData(Parse(R"({"id": 1, "name": "LEVEL_3", "data": {"C": {"ur": 5}}})"));
    EXPECT_EQ(level.unlockRank, 5);
}

TEST(LevelRecordsTest, BoosterLevelAndBoosterPack) {
    Data::BoosterLevelItemData boosterLevel;
    boosterLevel.SetData(Parse(R"({"id": 820, "name": "ATTACK_1", "data": {"C": {"c": {"272": 15}}}})"));
    EXPECT_EQ(boosterLevel.cost.costType, 272);
    EXPECT_EQ(boosterLevel.cost.cost, 15);

    Data::BoosterPackItemData pack;
    pack.SetData(Parse(R"({"id": 106, "name": "PRODUCTION", "data": {
        "C": {"n": "Double%Production", "dsc": "Twice%the%courage", "c": {"272": 5}, "d": 10, "dmx": 25,
              "um": 12, "spn": "booster%prod"},
        "AN": {"aen": "booster_used"}}})"));
    EXPECT_EQ(pack.itemId, 106);
    EXPECT_EQ(pack.name, "Double Production");
    EXPECT_EQ(pack.description, "Twice the courage");
    EXPECT_EQ(pack.cost.cost, 5);
    EXPECT_EQ(pack.unlockMission, 12);
    EXPECT_EQ(pack.spriteName, "booster prod");
    EXPECT_EQ(pack.analyticsEventdata, "booster_used");

    Data::BoosterPackItemData bare;
    bare.SetData(Parse(R"({"id": 107, "name": "SHIELD", "data": {}})"));
    EXPECT_EQ(bare.unlockMission, 99999);
    EXPECT_EQ(bare.duration, 0.0f);
}

TEST(LevelRecordsTest, LevelDurationIsRoundedDown) {
    Data::BoosterPackItemData pack;
    pack.SetData(Parse(R"({"id": 108, "name": "ATTACK", "data": {"C": {"d": 10, "dmx": 25}}})"));
    // The values fit 10 + (25 - 10) * level / 10, rounded down: level 3 gives 14.5 and so 14, and
    // level 10 reaches the full 25.
    const float cases[][2] = {{0, 10}, {1, 11}, {3, 14}, {5, 17}, {10, 25}};
    for (const auto& c : cases)
        EXPECT_EQ(pack.GetLevelDuration(static_cast<int>(c[0])), c[1]) << c[0];

    // Without arguments the player's booster level decides; with nothing installed it is level 0.
    EXPECT_EQ(pack.GetLevelDuration(), 10.0f);
    int askedFor = 0;
    Data::RecordServices::getBoosterLevel = [&askedFor](int id) {
        askedFor = id;
        return 3;
    };
    EXPECT_EQ(pack.GetLevelDuration(), 14.0f);
    EXPECT_EQ(askedFor, 108);
    // The lambda refers to a local variable and the look-up outlives this test, so it must be
    // cleared before askedFor goes away.
    Data::RecordServices::getBoosterLevel = nullptr;
}

}  // namespace
