/*
 * Fills the daily reward, notification and quest records, each from one configuration item. As the
 * id and the data object are taken first, every later read goes through the stored `data`. Missing
 * keys fall back to defaults, while a quest key that has to be a whole number, or a quest reward
 * list of the wrong shape, stops the load with a ConfigurationError. Lists are emptied before they
 * are filled.
 */
#include "data/CalendarRecords.hpp"

#include "common/Config.hpp"
#include "common/ConfigurationError.hpp"
#include "common/UtilsBase.hpp"
#include "data/RecordReader.hpp"

namespace Data {

namespace {

// Throws where ParseStringToInt would answer 0, so that a mistyped id cannot pass for id 0: "12"
// gives 12, "12.5" throws. `where` names the field in the message.
int WholeNumberKey(const std::string& key, std::string_view where) {
    const auto value = UtilsBase::TryParseStringToInt(key);
    if (!value)
        throw ConfigurationError(std::string(where) + ": the key \"" + key + "\" is not a whole number");
    return *value;
}

}  // namespace

void DailyRewardItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    name = RecordReader::DisplayText(data, "C", "n");
    prefabName = RecordReader::Text(data, "C", "pn");
    time = UtilsBase::GetInt(data, {"C", "t"}, 0);
    // Whole-number division: any configured time below 4320 seconds, such as 3600, becomes 0 in
    // these two environments.
    if (Config::env == ENVIRONMENT::DEVELOPMENT || Config::env == ENVIRONMENT::STAGING) time /= 4320;
    unlockRank = UtilsBase::GetInt(data, {"C", "ur"}, 0);
    oneTimeUse = UtilsBase::GetBool(data, {"C", "otu"}, false);
    showTimer = UtilsBase::GetBool(data, {"C", "st"}, true);
    rewards = RecordReader::ReadIntMap(data, "C", "r");
    gifts = RecordReader::ReadIntMap(data, "C", "g");
    linkedRewards.clear();
    // The helper fills two lists, keys and values; only the keys are kept.
    std::vector<int> ignoredValues;
    RecordReader::ParallelListsFrom(UtilsBase::GetObject(data, {"C", "lri"}, JsonValue()), "\"C/lri\"",
                                    linkedRewards, ignoredValues);
}

void LocalNotificationData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    isTimeFromInstall = UtilsBase::GetBool(data, {"C", "itfi"}, false);
    isLapseNotification = UtilsBase::GetBool(data, {"C", "iln"}, false);
    // -1 marks a missing key here and for `day`, so it stays distinct from a configured 0.
    time = UtilsBase::GetFloat(data, {"C", "t"}, -1.0f);
    day = UtilsBase::GetInt(data, {"C", "dy"}, -1);
    name = UtilsBase::DecodeEncodedNonAsciiCharacters(RecordReader::DisplayText(data, "C", "n"));
    description = UtilsBase::DecodeEncodedNonAsciiCharacters(RecordReader::DisplayText(data, "C", "dsc"));
    analyticsEventName = RecordReader::Text(data, "AN", "aen");
    condition = RecordReader::Text(data, "C", "cndtn");
}

void QuestItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    description = RecordReader::DisplayText(data, "C", "dsc");

    // Zeroed first, because a quest without a goal skips the block below.
    linkedQuestGoalId = 0;
    linkedQuestGoalValue = 0;
    const JsonValue goal = UtilsBase::GetObject(data, {"C", "lqg"}, JsonValue());
    if (!RecordReader::IsAbsent(goal)) {
        const JsonValue::Member& entry = RecordReader::FirstEntry(goal, "\"C/lqg\"");
        linkedQuestGoalId = WholeNumberKey(entry.key, "\"C/lqg\"");
        linkedQuestGoalValue = UtilsBase::TruncateToInt(entry.value.NumericValue());
    }

    rewards.clear();
    const JsonValue list = UtilsBase::GetObject(data, {"C", "lri"}, JsonValue());
    if (!RecordReader::IsAbsent(list)) {
        // An absent list simply leaves no rewards; one that is present but not an array is an
        // error.
        if (!list.IsArray()) throw ConfigurationError("\"C/lri\" is not a list");
        for (const JsonValue& element : list.Elements()) {
            const JsonValue::Member& entry = RecordReader::FirstEntry(element, "\"C/lri\"");
            // Lines are not merged by resource: [{"148": 50}, {"148": 25}] gives two rewards, 50
            // and 25.
            rewards.emplace_back(static_cast<ResourceItemIDs>(WholeNumberKey(entry.key, "\"C/lri\"")),
                                 UtilsBase::TruncateToInt(entry.value.NumericValue()));
        }
    }

    unlockMission = UtilsBase::GetInt(data, {"C", "um"}, 0);

    const std::string questType = RecordReader::Text(data, "C", "qt", "DAILY");
    // Reset before the tests so that an unknown text does not keep the kind of an earlier call.
    type = QuestType{};
    if (questType == "DAILY") type = QuestType::DAILY;
    if (questType == "ACHIEVEMENT") type = QuestType::ACHIEVEMENT;
}

}  // namespace Data
