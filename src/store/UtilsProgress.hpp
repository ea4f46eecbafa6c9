#pragma once
// The shared helpers that read the catalogue and the player's progress: level-scaled stats, the lock
// rules of units and bosses, quest goals and claims, and a date comparison.
//
// They are static members of UtilsProgress, which the Utils facade (app/Utils.hpp) takes in as a base,
// so that the layers above write Utils::IsItemLocked and the like. Main thread only; they read
// Items::instance and LocalStore::instance at the moment of the call and keep no state.

#include <memory>

#include "common/DataTypes.hpp"
#include "engine/time/WallClock.hpp"

namespace Data {
class SceneItemData;
}

struct UtilsProgress {
    // The stat of a battlefield item at an upgrade level: min + (max - min) / n * (level - b), in single
    // precision, where (min, max) is (hitPoints, hitPointsMax) for DAMAGE, (healthPoints,
    // healthPointsMax) for HEALTH, (attackRange, attackRangeMax) for RANGE and (speed, speed) for SPEED;
    // n is the number of boss levels for a boss item, else of unit levels; b is 1 for a boss item, else
    // 0. A unit at level 0 has the minimum and at level n the maximum; a boss's first level is 1. Any
    // other type gives 0. Without level records (n = 0) the minimum, with a warning.
    static float GetLevelItemValue(const Data::SceneItemData& sceneItemData, int level, bool isBossItem,
                                   Data::ItemStatType type);
    // The same; a null record gives 0.
    static float GetLevelItemValue(const std::shared_ptr<Data::SceneItemData>& sceneItemData, int level,
                                   bool isBossItem, Data::ItemStatType type);

    // Same year, month, day, hour, minute and second; fractions of a second do not count.
    static bool IsDateTimeEquals(engine::DateTime dt1, engine::DateTime dt2);

    // The first boss of market list 223 (position order) whose linkedUnit is the unit; -1 when none.
    static int GetBossItemFromUnit(int unitId);

    // Whether the player still lacks a unit or vehicle. Progress is the first location's wins for a
    // vehicle, else the rank; at or above the record's unlockRank it is open. Below it, units 297, 348,
    // 408 and 410 open with the store's early-unlock flags (pill box, spy, M4 Sherman, mortar infantry);
    // everything else is locked. An id without a scene-item record is locked.
    static bool IsItemLocked(int itemId);
    // Whether the player's rank reaches the rank that the boss's levelUnlocks asks for its first boss
    // level. A boss without a record, without a first level or without that level's entry is locked.
    static bool IsBossUnlocked(int bossId);

    // Pays a quest: its rewards (one map, a repeated reward id adding up) go to the progress store's
    // questRewardPayer (the battle orchestrator's earned rewards, which it then shows), and the quest is
    // marked claimed. It does not look at the claimed flag. A quest id without a record does nothing;
    // without a payer installed the claim is refused (logged) and the quest stays claimable.
    static void ClaimQuest(int questId);
    // The stored progress of a quest.
    static int GetQuestProgressValue(int questId);
    // Counts one step of a goal on every quest of market list 707 linked to it (daily or achievement,
    // unlocked or not, claimed or not), each up to its goal value.
    static void AchieveQuestGoal(Data::QuestGoals questGoal);
    // Whether a quest can be claimed now. One quest per goal is considered: of the quests open at the
    // player's first-location wins, the one with the highest unlockMission (the later of equals). True
    // when such a quest is not claimed and its progress has reached its goal value.
    static bool IsAnyQuestReadyToClaim();
};
