#pragma once
// The enumerations and fixed item-id sets shared by every part of the game.
//
// Item ids live in one id space (units, weapons, resources, boosters, missions, market lists, quests,
// tutorials). The id sets below name the ids the code gives a fixed role. They are scoped enumerations
// over int: a field of one of these types may hold any id of the configuration, not only the named ones
// (a reward line may name a crate), so convert with static_cast<int> where an id is compared or stored.

namespace Data {

// A battlefield item's state.
enum class State : int { ENTRY = 0, IDLE = 1, WALK = 2, ATTACK = 3, SHAKE = 4, HIT = 5, DESTROYED = 6 };

// The statistics of a battlefield item that scale with its upgrade level; the unit-statistics widget
// (ConfigurationItemComponentCtrl) uses this as its Type.
enum class ItemStatType : int { DAMAGE = 0, HEALTH = 1, RANGE = 2, SPEED = 3, DURATION = 4 };

enum class MissionType : int { CAMPAIGN = 0, BOSSES = 1, CHALLENGES = 2 };

enum class LocationType : int {
    LOCATION_1 = 0,
    COLDWAR = 1,
    INTENSE_WAR = 2,
    LOCATION_2 = 3,
    LOCATION_3 = 4,
    LOCATION_4 = 5,
};

// The item ids of the locations, named as their LocationType.
enum class LocationIDs : int {
    LOCATION_1 = 445,
    COLDWAR = 448,
    INTENSE_WAR = 449,
    LOCATION_2 = 446,
    LOCATION_3 = 450,
    LOCATION_4 = 627,
};

enum class ResourceItemIDs : int {
    REAL_CASH = 274,
    CASH = 272,
    COIN = 148,
    FUEL = 257,
    COURAGE_POINTS = 151,
    RAGE_POINTS = 152,
    XP = 155,
    QUEST_STREAK_TOKEN = 719,
};

enum class QuestGoals : int {
    CASH_TO_BOOSTER = 709,
    COLLECT_DAILY_REWARDS = 710,
    COMPLETE_MISSION = 711,
    DESTROY_ENEMY = 712,
    ITEM_PURCHASE = 713,
    LOGIN = 714,
    PLAYER_REACHES_LEVEL = 715,
    PLAY_CAMPAIGN = 716,
    UNLOCK_SLOT = 717,
    UPGRADE_TROOP = 718,
};

// 0 is neither kind (a quest whose configured type is not recognised).
enum class QuestType : int { DAILY = 708, ACHIEVEMENT = 749 };

// In ascending order of value, the order in which the crate draw hands them out.
enum class BoosterPackItemIDs : int {
    PRODUCTION_2X = 106,
    SHIELD = 107,
    ATTACK_2X = 108,
    REINFORCEMENT = 658
};

enum class MultiplayerMode : int { NONE = 0, LOCAL_WIFI = 1, LOCAL_BLUETOOTH = 2, ONLINE = 3, NPC = 4 };

enum class DIFFICULTY : int { EASY = -1, MEDIUM = 0, HARD = 1, NIGHTMARE = 2 };

enum class ENVIRONMENT : int { PRODUCTION = 0, DEVELOPMENT = 1, STAGING = 2 };

enum class SkinColor : int { DEFAULT = 0, YELLOW = 1, RED = 2, BLUE = 3 };

// The units a player may choose as profile avatar.
enum class AvatarIDs : int {
    SOLDIER = 56,
    SNIPER = 58,
    MACHINEGUNGUY = 59,
    FLAMETHROWER = 60,
    PARATROOPER = 250
};

enum class SpinWheelIDs : int { LUCKY_SPIN = 689 };

// Market lists the code reads by id (plain ints: they are passed where any list id goes).
namespace MarketListIDs {
inline constexpr int UNITS = 159;
inline constexpr int BOSSES = 223;
inline constexpr int TRUCKS = 260;
inline constexpr int ENEMY_UNITS = 265;
inline constexpr int DEALS = 308;
inline constexpr int BOOSTERS = 451;
inline constexpr int SEVEN_DAYS_REWARDS = 544;
inline constexpr int OTHER_GAMES = 644;
inline constexpr int TROOP_SLOTS = 704;
inline constexpr int QUESTS = 707;
}  // namespace MarketListIDs

// Scene items with a fixed role in the code.
namespace SceneItemIDs {
inline constexpr int GAS_MASK = 68;
inline constexpr int DEFAULT_TRUCK = 259;
}  // namespace SceneItemIDs

}  // namespace Data
