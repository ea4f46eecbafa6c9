/*
 * Builds mission records from the "data" part of an item and checks how words, number pairs,
 * trench lists and rewards turn into fields. Read wraps the given JSON in a fixed envelope, runs
 * SetData and returns the filled record; an exception from SetData passes through it to the
 * EXPECT_THROW checks. The cases tell apart a missing value, which leaves a default or an empty
 * optional, from a malformed one, which may fall back or raise ConfigurationError.
 */
#include "data/MissionItemData.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/CommonTestSupport.hpp"
#include "common/ConfigurationError.hpp"

namespace {

using test_support::Parse;

// dataJson is pasted in as the value of "data", so it must be a complete JSON value by itself; the
// envelope's closing brace is added here.
Data::MissionItemData Read(const std::string& dataJson) {
    Data::MissionItemData mission;
    mission.name = "CAMPAIGN_07";
    mission.SetData(Parse(R"({"id": 3007, "name": "CAMPAIGN_07", "data": )" + dataJson + "}"));
    return mission;
}

TEST(MissionItemDataTest, DifficultyWordsMatchExactly) {
    const struct {
        const char* json;
        Data::DIFFICULTY expected;
    } cases[] = {
        {"{}", Data::DIFFICULTY::MEDIUM},
        {R"({"C": {"dff": "EASY"}})", Data::DIFFICULTY::EASY},
        {R"({"C": {"dff": "MEDIUM"}})", Data::DIFFICULTY::MEDIUM},
        {R"({"C": {"dff": "HARD"}})", Data::DIFFICULTY::HARD},
        {R"({"C": {"dff": "NIGHTMARE"}})", Data::DIFFICULTY::NIGHTMARE},
        {R"({"C": {"dff": "Hard"}})", Data::DIFFICULTY::EASY},
        {R"({"C": {"dff": 2}})", Data::DIFFICULTY::EASY},
    };
    // A missing word means MEDIUM, but a value that is present and not matched, such as "Hard" or
    // the number 2, falls back to EASY.
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.json).difficulty, c.expected) << c.json;
}

TEST(MissionItemDataTest, ASmallMissionReadsItsValues) {
    const Data::MissionItemData m = Read(R"({"C": {"pn": "StageDesert", "bgpn": "DesertSky", "mwc": -1,
        "ucpw": 4, "tout": 180, "wt": "2.5:6", "wrt": "10:20", "wml": "1:3"}})");
    EXPECT_EQ(m.itemId, 3007);
    EXPECT_EQ(m.name, "CAMPAIGN_07");  // set before the reader runs, kept
    EXPECT_EQ(m.prefabName, "StageDesert");
    EXPECT_EQ(m.bgPrefabName, "DesertSky");
    EXPECT_EQ(m.maximumWavesCount, -1);
    EXPECT_EQ(m.unitsCountPerWave, 4);
    EXPECT_EQ(m.timeout, 180.0f);
    EXPECT_EQ(m.waitTimeMin, 2.5f);
    EXPECT_EQ(m.waitTimeMax, 6.0f);
    EXPECT_EQ(m.waveRepeatationTimeMin, 10.0f);
    EXPECT_EQ(m.waveRepeatationTimeMax, 20.0f);
    EXPECT_EQ(m.wearMaskLogicMin, 1.0f);
    EXPECT_EQ(m.wearMaskLogicMax, 3.0f);

    const Data::MissionItemData bare = Read("{}");
    // The default timeout is -1 while the default wave count is 0; for the wave count, -1 is a
    // value that the data can give.
    EXPECT_EQ(bare.timeout, -1.0f);
    EXPECT_EQ(bare.maximumWavesCount, 0);
    EXPECT_EQ(bare.prefabName, "");
    EXPECT_FALSE(bare.holdingTrenches.has_value());
    EXPECT_TRUE(bare.rewards.Empty());
    // The list has its five slots even without a "T" section, and a trench without data is an
    // empty optional.
    ASSERT_EQ(bare.trenchUnitsDataList.size(), 5u);
    for (const auto& trench : bare.trenchUnitsDataList)
        EXPECT_FALSE(trench.has_value());

    const Data::MissionItemData maskOnly = Read(R"({"C": {"wml": "2:4"}})");
    EXPECT_EQ(maskOnly.wearMaskLogicMin, 2.0f);
    EXPECT_EQ(maskOnly.wearMaskLogicMax, 4.0f);
    EXPECT_EQ(maskOnly.waitTimeMin, 0.0f);
    EXPECT_EQ(maskOnly.waitTimeMax, 0.0f);
    // An empty text counts as no range and keeps the zeros, whereas one part without its partner
    // is an error.
    EXPECT_EQ(Read(R"({"C": {"wt": ""}})").waitTimeMax, 0.0f);
    EXPECT_THROW(Read(R"({"C": {"wt": "3"}})"), Data::ConfigurationError);
}

TEST(MissionItemDataTest, TrenchGarrisons) {
    // The digit in "t2sc" is the zero-based slot, so just index 2 gets a value.
    const Data::MissionItemData onlyCount = Read(R"({"T": {"t2sc": 3}})");
    ASSERT_EQ(onlyCount.trenchUnitsDataList.size(), 5u);
    for (int i : {0, 1, 3, 4})
        EXPECT_FALSE(onlyCount.trenchUnitsDataList[i].has_value()) << i;
    ASSERT_TRUE(onlyCount.trenchUnitsDataList[2].has_value());
    EXPECT_EQ(onlyCount.trenchUnitsDataList[2]->stationaryCount, 3);
    EXPECT_FALSE(onlyCount.trenchUnitsDataList[2]->units.has_value());
    EXPECT_FALSE(onlyCount.trenchUnitsDataList[2]->counts.has_value());

    // "t0u" becomes two parallel lists in the order written. Unit 56 may appear twice here,
    // whereas ReadIntMap refuses a repeated key.
    const Data::MissionItemData garrison = Read(
        R"({"T": {"t0u": [{"56": 2}, {"59": 1}, {"56": 1}], "t4u": [], "t4sc": 0, "t5sc": 9, "t1sc": 0}})");
    ASSERT_EQ(garrison.trenchUnitsDataList.size(), 5u);  // index 5 is not read
    ASSERT_TRUE(garrison.trenchUnitsDataList[0].has_value());
    EXPECT_EQ(garrison.trenchUnitsDataList[0]->stationaryCount, 0);
    EXPECT_EQ(*garrison.trenchUnitsDataList[0]->units, (std::vector<int>{56, 59, 56}));
    EXPECT_EQ(*garrison.trenchUnitsDataList[0]->counts, (std::vector<int>{2, 1, 1}));
    EXPECT_FALSE(garrison.trenchUnitsDataList[1].has_value());  // a count of 0 and no list
    ASSERT_TRUE(garrison.trenchUnitsDataList[4].has_value());   // an empty list still counts
    EXPECT_TRUE(garrison.trenchUnitsDataList[4]->units->empty());
}

TEST(MissionItemDataTest, HoldingTrenches) {
    const struct {
        const char* hot;
        std::vector<int> expected;
    } cases[] = {
        {"1:30,3:45", {30, 0, 45, 0, 0, 0, 0, 0, 0, 0}},
        {"10:5", {0, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
        {"2:10,2:20", {0, 20, 0, 0, 0, 0, 0, 0, 0, 0}},  // a later part overwrites
    };
    // Positions count from 1 and the result has ten slots: "3:45" lands in index 2, "10:5" in the
    // last one, and slots that are not named hold 0.
    for (const auto& c : cases) {
        const auto m = Read(std::string(R"({"T": {"hot": ")") + c.hot + "\"}}");
        ASSERT_TRUE(m.holdingTrenches.has_value()) << c.hot;
        EXPECT_EQ(std::vector<int>(m.holdingTrenches->begin(), m.holdingTrenches->end()), c.expected)
            << c.hot;
    }
    test_support::LogCapture log;
    // Positions 0 and 11 lie just outside 1 to 10, the trailing comma leaves an empty last part,
    // and "30" lacks its colon.
    for (const char* bad : {"0:30", "11:30", "1:30,", "30", "x:30"}) {
        EXPECT_THROW(Read(std::string(R"({"T": {"hot": ")") + bad + "\"}}"), Data::ConfigurationError) << bad;
    }
}

TEST(MissionItemDataTest, RewardsScaleCoinsAndExperienceGiftsDoNot) {
    // With the factor 1.8 rounded up, 148 goes from 100 to 180, and 155 from 3 to 5.4 and so 6.
    // Ids 291 and 272 keep their counts, and the gift of 100 stays 100.
    const Data::MissionItemData m = Read(R"({"C": {
        "r": [{"148": 100}, {"155": 20}, {"291": 1}],
        "sr": [{"148": 10}, {"155": 3}, {"272": 2}],
        "g": [{"148": 100}]}})");
    EXPECT_EQ(m.rewards.Entries(), (std::vector<Data::IntMap::Entry>{{148, 180}, {155, 36}, {291, 1}}));
    EXPECT_EQ(m.subRewards.Entries(), (std::vector<Data::IntMap::Entry>{{148, 18}, {155, 6}, {272, 2}}));
    EXPECT_EQ(m.gifts.Entries(), (std::vector<Data::IntMap::Entry>{{148, 100}}));
}

}  // namespace
