/*
 * Answers questions about stats, locks and quests by joining catalogue records from Items with the
 * player's progress in LocalStore. Both are looked up again on each call and may be absent; the
 * lock checks then fall back to a fresh player's progress, or to locked when a record is missing.
 * Quest steps are written by AchieveQuestGoal, judged by IsAnyQuestReadyToClaim and paid out by
 * ClaimQuest.
 */
#include "store/UtilsProgress.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/Log.hpp"
#include "store/LocalStore.hpp"
#include "store/StoredValues.hpp"

namespace {

// The player's rank and first-location wins; a fresh player's while no progress store exists.
int Rank() {
    if (LocalStore::instance) return LocalStore::instance->currentRank();
    // The catalogue decides which rank 0 experience gives; 1 is used only when there is no
    // catalogue either.
    return Items::instance ? Items::instance->GetPlayerRankFromXP(0) : 1;
}

int FirstLocationWins() {
    return LocalStore::instance ? LocalStore::instance->GetWins(Data::LocationType::LOCATION_1) : 0;
}

}  // namespace

float UtilsProgress::GetLevelItemValue(const Data::SceneItemData& record, int level, bool isBossItem,
                                       Data::ItemStatType type) {
    using Type = Data::ItemStatType;
    float min = 0.0f;
    float max = 0.0f;
    switch (type) {
        case Type::DAMAGE:
            min = static_cast<float>(record.hitPoints);
            max = static_cast<float>(record.hitPointsMax);
            break;
        case Type::HEALTH:
            min = static_cast<float>(record.healthPoints);
            max = static_cast<float>(record.healthPointsMax);
            break;
        case Type::RANGE:
            min = record.attackRange;
            max = record.attackRangeMax;
            break;
        case Type::SPEED:
            // Equal ends make the slope zero, so speed is the same at every level.
            min = record.speed;
            max = record.speed;
            break;
        default:
            return 0.0f;
    }
    std::size_t levels = 0;
    if (Items::instance)
        levels =
            isBossItem ? Items::instance->GetBossLevels().size() : Items::instance->GetUnitLevels().size();
    // Has to come before the division below, which by zero would yield an infinite or NaN stat.
    if (levels == 0) {
        StoredValues::Report(isBossItem ? "the boss levels" : "the unit levels",
                             "are missing from the catalogue; stats stay at their minimum");
        return min;
    }
    // With a range of 100 to 200 and ten levels, one step is 10: a unit at level 5 gets 150, and a
    // boss at level 1 gets 100 and at level 5 gets 140. The level is not clamped, so the caller
    // must pass one in range.
    const int base = isBossItem ? 1 : 0;
    return min + (max - min) / static_cast<float>(levels) * static_cast<float>(level - base);
}

float UtilsProgress::GetLevelItemValue(const std::shared_ptr<Data::SceneItemData>& record, int level,
                                       bool isBossItem, Data::ItemStatType type) {
    return record ? GetLevelItemValue(*record, level, isBossItem, type) : 0.0f;
}

bool UtilsProgress::IsDateTimeEquals(engine::DateTime dt1, engine::DateTime dt2) {
    // The division cuts to whole seconds and does not measure distance: 10.9 s and 11.0 s differ,
    // while 11.0 s and 11.9 s are equal.
    return dt1.ticks / engine::DateTime::TicksPerSecond == dt2.ticks / engine::DateTime::TicksPerSecond;
}

int UtilsProgress::GetBossItemFromUnit(int unitId) {
    if (!Items::instance) return -1;
    const auto bosses = Items::instance->GetMarketItem(Data::MarketListIDs::BOSSES);
    if (!bosses) return -1;
    for (int bossId : bosses->GetItems()) {
        const auto boss = Items::instance->GetBossItem(bossId);
        // A listed id without a boss record is passed over, so it does not hide a match further
        // on.
        if (boss && boss->linkedUnit == unitId) return bossId;
    }
    return -1;
}

bool UtilsProgress::IsItemLocked(int itemId) {
    const auto record = Items::instance ? Items::instance->GetSceneItemById(itemId) : nullptr;
    if (!record) return true;
    // unlockRank is read on two scales: a 3 means three first-location wins for a vehicle, but
    // rank 3 for anything else.
    const int progress = record->isVehicle ? FirstLocationWins() : Rank();
    if (progress >= record->unlockRank) return false;
    const LocalStore* store = LocalStore::instance;
    // Reached only below unlockRank, so a flag can open an item early, but a cleared flag cannot
    // lock one the player has earned.
    switch (itemId) {
        case 297:
            return !(store && store->isPillboxUnlocked);
        case 348:
            return !(store && store->isSpyGirlUnlocked);
        case 408:
            return !(store && store->isM4ShermanUnlocked);
        case 410:
            return !(store && store->isMortarInfantryUnlocked);
        default:
            return true;
    }
}

bool UtilsProgress::IsBossUnlocked(int bossId) {
    if (!Items::instance) return false;
    const auto boss = Items::instance->GetBossItem(bossId);
    // levelUnlocks is keyed by the item id of a level record, not by the level number, so the
    // record of level 1 is needed to find the key.
    const auto firstLevel = Items::instance->GetBossLevelItem(1);
    if (!boss || !firstLevel) return false;
    const int* requiredRank = boss->levelUnlocks.Find(firstLevel->itemId);
    // A missing entry must not be read as rank 0, which would open the boss to everyone.
    if (requiredRank == nullptr) {
        StoredValues::Report("boss " + std::to_string(bossId),
                             "names no rank for its first level; it stays locked");
        return false;
    }
    return Rank() >= *requiredRank;
}

void UtilsProgress::ClaimQuest(int questId) {
    const auto quest = Items::instance ? Items::instance->GetQuestItem(questId) : nullptr;
    if (!quest) return;
    LocalStore* store = LocalStore::instance;
    // Checked before anything is paid or marked, so a refused claim changes nothing.
    if (!store || !store->questRewardPayer) {
        engine::Debug::LogError("ClaimQuest: no battle orchestrator to pay quest " + std::to_string(questId) +
                                "; it stays claimable");
        return;
    }
    Data::IntMap rewards;
    for (const auto& reward : quest->rewards) {
        const int itemId = static_cast<int>(reward.resourceItemId);
        // Find points at the stored count, so a repeated id is added in place: 50 and then 30
        // become one entry of 80.
        if (int* count = rewards.Find(itemId)) {
            *count += reward.count;
        } else {
            rewards.Add(itemId, reward.count);
        }
    }
    // Paid before it is marked, so a payer that throws leaves the quest unclaimed.
    store->questRewardPayer(rewards);
    store->ClaimQuest(questId);
}

int UtilsProgress::GetQuestProgressValue(int questId) {
    return LocalStore::instance ? LocalStore::instance->GetQuestValue(questId) : 0;
}

void UtilsProgress::AchieveQuestGoal(Data::QuestGoals questGoal) {
    if (!Items::instance || !LocalStore::instance) return;
    for (int questId : Items::instance->GetAllQuestItems()) {
        const auto quest = Items::instance->GetQuestItem(questId);
        if (!quest || quest->linkedQuestGoalId != static_cast<int>(questGoal)) continue;
        const int value = LocalStore::instance->GetQuestValue(questId);
        // Writing only below the goal value is what caps the count: with a goal of 5, a stored 4
        // becomes 5, and further steps write nothing.
        if (value < quest->linkedQuestGoalValue) LocalStore::instance->SetQuestValue(questId, value + 1);
    }
}

bool UtilsProgress::IsAnyQuestReadyToClaim() {
    if (!Items::instance || !LocalStore::instance) return false;
    const auto questList = Items::instance->GetMarketItem(Data::MarketListIDs::QUESTS);
    if (!questList) return false;
    const int wins = FirstLocationWins();
    // Goal id to its representative quest, in the order the goals were first met.
    std::vector<std::pair<int, std::shared_ptr<Data::QuestItemData>>> representatives;
    for (int questId : Items::instance->GetAllQuestItems()) {
        const auto quest = Items::instance->GetQuestItem(questId);
        if (!quest) {
            StoredValues::Report("quest " + std::to_string(questId), "has no quest record; it is skipped");
            continue;
        }
        if (wins < quest->unlockMission) continue;
        // For quests of one goal with unlockMission 0, 5 and 10 and a player with 7 wins, the
        // third was skipped above and the second replaces the first. The search is linear because
        // the vector keeps the order in which goals were met.
        auto it = std::find_if(representatives.begin(), representatives.end(),
                               [&](const auto& entry) { return entry.first == quest->linkedQuestGoalId; });
        if (it == representatives.end()) {
            representatives.emplace_back(quest->linkedQuestGoalId, quest);
        } else if (quest->unlockMission >= it->second->unlockMission) {
            it->second = quest;
        }
    }
    // Only the representatives are tested. Once one is claimed, an earlier quest of the same goal
    // does not make the answer true, even if it was never claimed.
    for (const auto& [goal, quest] : representatives) {
        if (!LocalStore::instance->IsQuestClaimed(quest->itemId) &&
            GetQuestProgressValue(quest->itemId) >= quest->linkedQuestGoalValue)
            return true;
    }
    return false;
}
