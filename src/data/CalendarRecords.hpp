#pragma once
// The recurring offers: the daily rewards of the calendar, local notifications, daily and achievement
// quests (groups DAILY_REWARDS, LOCAL_NOTIFICATION, QUEST_ITEMS), and the steps of the quest-streak track
// (set with the battle scene, not read from the configuration).

#include <string>
#include <vector>

#include "common/DataTypes.hpp"
#include "common/JsonValue.hpp"
#include "data/IntMap.hpp"
#include "data/RewardData.hpp"

namespace Data {

// Group "DAILY_REWARDS".
class DailyRewardItemData {
public:
    int itemId = 0;
    JsonValue data;
    std::string name;        // C/n, "%" as space
    std::string prefabName;  // C/pn
    // C/t: seconds after the last collection before the reward is ready again; in DEVELOPMENT and STAGING
    // builds the configured value divided by 4320 (whole-number division: a day of 86400 s becomes 20).
    int time = 0;
    int unlockRank = 0;              // C/ur
    bool oneTimeUse = false;         // C/otu
    bool showTimer = false;          // C/st (true)
    IntMap rewards;                  // C/r
    IntMap gifts;                    // C/g
    std::vector<int> linkedRewards;  // C/lri: the keys of its one-key objects, in order

    void SetData(const JsonValue& itemData);
};

// Group "LOCAL_NOTIFICATION".
class LocalNotificationData {
public:
    int itemId = 0;
    JsonValue data;
    bool isTimeFromInstall = false;    // C/itfi: scheduled `time` minutes after it is registered
    bool isLapseNotification = false;  // C/iln: rescheduled `time` minutes ahead on every start
    float time = 0.0f;                 // C/t (-1): minutes, or a time of day as hours.minutes (18.3 is 18:30)
    int day = 0;                       // C/dy (-1): days from today of a time-of-day notification
    // C/n and C/dsc: "%" read as a space, then backslash-u escapes decoded (so \u0025 gives a "%").
    std::string name;
    std::string description;
    std::string analyticsEventName;  // AN/aen
    std::string condition;           // C/cndtn

    void SetData(const JsonValue& itemData);
};

// Group "QUEST_ITEMS".
class QuestItemData {
public:
    int itemId = 0;
    JsonValue data;
    std::string description;          // C/dsc, "%" as space
    int linkedQuestGoalId = 0;        // C/lqg, the key of its one-key object: a QuestGoals value
    int linkedQuestGoalValue = 0;     // C/lqg, that key's value: how many events complete the quest
    std::vector<RewardData> rewards;  // C/lri: one line per one-key object, in order
    int unlockMission = 0;            // C/um
    // C/qt: "DAILY" (the default) or "ACHIEVEMENT"; any other text leaves 0, which is neither kind.
    QuestType type{};

    // A goal key or reward key that is not a whole number is an error of the configuration.
    void SetData(const JsonValue& itemData);
};

// One step of the quest-streak track; its progress key is "streak_" followed by `id`.
class QuestStreakItemData {
public:
    int id = 0;
    int requiredToken = 0;  // quest-streak tokens needed to claim the step
    RewardData reward;
};

}  // namespace Data
