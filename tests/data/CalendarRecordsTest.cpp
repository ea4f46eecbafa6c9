/*
 * Reads daily rewards, notifications and quests from short JSON texts and checks the fields that
 * come out. The helper gives each record the same fixed id, and the tests supply only the data.
 * Reading a daily reward also depends on the global environment setting, so that test sets it
 * before each read. The others depend on their text alone and cover defaults, the order of text
 * decoding, and the difference between a quest type that is merely unknown and a malformed entry
 * that throws.
 */
#include "data/CalendarRecords.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/CommonTestSupport.hpp"
#include "common/Config.hpp"
#include "common/ConfigurationError.hpp"

namespace {

using Entries = std::vector<Data::IntMap::Entry>;
using test_support::Parse;

template <typename Record>
Record Read(const std::string& dataJson) {
    return test_support::ReadRecord<Record>(545, dataJson);
}

TEST(CalendarRecordsTest, DailyRewardTimeDependsOnTheEnvironment) {
    // Config::env is global and the loop changes it, hence the guard, which stays in scope for the
    // whole test.
    test_support::ConfigGuard config;
    // Outside production the expected time is the configured one divided by 4320 and rounded down:
    // 86400 gives 20, 4320 gives 1 and 4319 gives 0. Production keeps the number as it is.
    const struct {
        int configured;
        Data::ENVIRONMENT env;
        int expected;
    } cases[] = {
        {86400, Data::ENVIRONMENT::PRODUCTION, 86400}, {86400, Data::ENVIRONMENT::DEVELOPMENT, 20},
        {86400, Data::ENVIRONMENT::STAGING, 20},       {4319, Data::ENVIRONMENT::DEVELOPMENT, 0},
        {4320, Data::ENVIRONMENT::STAGING, 1},         {4319, Data::ENVIRONMENT::PRODUCTION, 4319},
    };
    for (const auto& c : cases) {
        // The environment must be set before the record is read, since the time is already scaled
        // in the record that comes back.
        Config::env = c.env;
        std::string json = R"({"C": {"t": )";
        json += std::to_string(c.configured) + "}}";
        const auto reward = Read<Data::DailyRewardItemData>(json);
        EXPECT_EQ(reward.time, c.expected) << c.configured << " in " << static_cast<int>(c.env);
    }
}

TEST(CalendarRecordsTest, DailyRewardReading) {
    const auto reward = Read<Data::DailyRewardItemData>(R"({"C": {"n": "Day%3", "pn": "DayTile", "ur": 2,
        "otu": 1, "st": 0, "r": [{"148": 300}], "g": [{"291": 1}], "lri": [{"545": 1}, {"306": 0}]}})");
    EXPECT_EQ(reward.name, "Day 3");
    EXPECT_EQ(reward.prefabName, "DayTile");
    EXPECT_EQ(reward.unlockRank, 2);
    EXPECT_TRUE(reward.oneTimeUse);
    EXPECT_FALSE(reward.showTimer);
    EXPECT_EQ(reward.rewards.Entries(), (Entries{{148, 300}}));
    EXPECT_EQ(reward.gifts.Entries(), (Entries{{291, 1}}));
    // Only the keys are kept, in their order. The 306 stays in the list although its value is 0.
    EXPECT_EQ(reward.linkedRewards, (std::vector<int>{545, 306}));

    // The timer is shown unless "st" is 0, while one-time use has to be asked for.
    const auto bare = Read<Data::DailyRewardItemData>("{}");
    EXPECT_TRUE(bare.showTimer);
    EXPECT_FALSE(bare.oneTimeUse);
    EXPECT_EQ(bare.time, 0);
    EXPECT_TRUE(bare.linkedRewards.empty());
    EXPECT_TRUE(bare.rewards.Empty());
}

TEST(CalendarRecordsTest, NotificationTextsReplacePercentThenDecodeEscapes) {
    const auto n = Read<Data::LocalNotificationData>(R"({"C": {"itfi": 1, "iln": 0, "t": 18.3, "dy": 2,
        "n": "50\u0025%off!", "dsc": "Caf\u00e9%time", "cndtn": "no_login"}, "AN": {"aen": "notif_open"}})");
    EXPECT_TRUE(n.isTimeFromInstall);
    EXPECT_FALSE(n.isLapseNotification);
    // 18.3 has no exact binary form, so the reader must arrive at the same nearest float as the
    // literal.
    EXPECT_EQ(n.time, 18.3f);
    EXPECT_EQ(n.day, 2);
    EXPECT_EQ(n.name, "50% off!");  // the decoded "%" stays: decoding comes after the replacement
    // The decoded letter takes two bytes in UTF-8, C3 and A9.
    EXPECT_EQ(n.description, "Caf\xC3\xA9 time");
    EXPECT_EQ(n.condition, "no_login");
    EXPECT_EQ(n.analyticsEventName, "notif_open");

    // Missing numbers become -1 here, which keeps them apart from a configured 0.
    const auto bare = Read<Data::LocalNotificationData>("{}");
    EXPECT_EQ(bare.time, -1.0f);
    EXPECT_EQ(bare.day, -1);
    EXPECT_EQ(bare.name, "");
}

TEST(CalendarRecordsTest, QuestGoalRewardsAndType) {
    // The goal is a one-member object with the goal's id as key and the target as value: {"711":
    // 3} asks for goal 711 three times.
    const auto quest = Read<Data::QuestItemData>(R"({"C": {"dsc": "Win%3%missions", "lqg": {"711": 3},
        "lri": [{"272": 5}, {"719": 1}], "r": [{"148": 999}], "um": 4, "qt": "ACHIEVEMENT"}})");
    EXPECT_EQ(quest.description, "Win 3 missions");
    EXPECT_EQ(quest.linkedQuestGoalId, static_cast<int>(Data::QuestGoals::COMPLETE_MISSION));
    EXPECT_EQ(quest.linkedQuestGoalValue, 3);
    // Fatal, because the checks below index both entries.
    ASSERT_EQ(quest.rewards.size(), 2u);  // from "lri" in order; "r" is not read
    EXPECT_EQ(quest.rewards[0].resourceItemId, Data::ResourceItemIDs::CASH);
    EXPECT_EQ(quest.rewards[0].count, 5);
    EXPECT_EQ(quest.rewards[1].resourceItemId, Data::ResourceItemIDs::QUEST_STREAK_TOKEN);
    EXPECT_EQ(quest.rewards[1].count, 1);
    EXPECT_EQ(quest.unlockMission, 4);
    EXPECT_EQ(quest.type, Data::QuestType::ACHIEVEMENT);

    const auto bare = Read<Data::QuestItemData>("{}");
    EXPECT_EQ(bare.type, Data::QuestType::DAILY);
    EXPECT_EQ(bare.linkedQuestGoalId, 0);
    EXPECT_EQ(bare.linkedQuestGoalValue, 0);
    EXPECT_TRUE(bare.rewards.empty());
    EXPECT_EQ(bare.unlockMission, 0);
    // The raw number is compared because an unrecognised word leaves the type at 0, while a
    // missing one gives DAILY. Case matters, so "daily" is unrecognised as well.
    EXPECT_EQ(static_cast<int>(Read<Data::QuestItemData>(R"({"C": {"qt": "WEEKLY"}})").type), 0);
    EXPECT_EQ(static_cast<int>(Read<Data::QuestItemData>(R"({"C": {"qt": "daily"}})").type), 0);

    // Here a key that is not a number throws, unlike a boss's linked unit, where it is logged and
    // read as 0. The same holds for the keys in "lri", and an entry there that is not an object
    // throws too.
    EXPECT_THROW(Read<Data::QuestItemData>(R"({"C": {"lqg": {"win": 3}}})"), Data::ConfigurationError);
    EXPECT_THROW(Read<Data::QuestItemData>(R"({"C": {"lri": [{"cash": 3}]}})"), Data::ConfigurationError);
    EXPECT_THROW(Read<Data::QuestItemData>(R"({"C": {"lri": [5]}})"), Data::ConfigurationError);
}

}  // namespace
