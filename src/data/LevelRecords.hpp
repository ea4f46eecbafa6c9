#pragma once
// The progression tables: player ranks, upgrade levels of units and bosses, booster upgrade levels, and
// the booster packs. The catalogue keeps each group's records in group order; the record at list
// position n - 1 describes level (or rank) n.

#include <string>

#include "common/JsonValue.hpp"
#include "data/CostData.hpp"
#include "data/IntMap.hpp"

namespace Data {

// Group "PLAYER_LEVEL": one record per player rank.
class PlayerLevelItemData {
public:
    int itemId = 0;
    JsonValue data;
    int requiredXP = 0;  // C/rxp (default 999999): the experience total from which the rank is held

    void SetData(const JsonValue& itemData);
};

// Groups "UNIT_LEVEL" (unit upgrade levels) and "BOSS_LEVEL" (boss levels), two separate lists.
class UnitLevelItemData {
public:
    int itemId = 0;
    JsonValue data;
    int level = 0;       // the second "_"-separated part of the item's name as a whole number ("LEVEL_3": 3)
    CostData cost;       // C/c: the price of upgrading a unit to this level
    IntMap rewards;      // C/r: experience (155) scaled by the reward scaling
    int unlockRank = 0;  // C/ur (default 1): the rank needed, stored as ceil(unitLevelUpgradeMultiplier * r)

    // An item without "name", or whose name has no "_", is an error of the configuration.
    void SetData(const JsonValue& itemData);
};

// Groups "BOOSTER_2X_ATTACK_LEVELS", "BOOSTER_2X_PRODUCTION_LEVELS", "BOOSTER_SHIELD_LEVELS".
class BoosterLevelItemData {
public:
    int itemId = 0;
    JsonValue data;
    CostData cost;  // C/c: the price of raising the booster to this level

    void SetData(const JsonValue& itemData);
};

// Group "BOOSTER_PACKS" (ids in BoosterPackItemIDs).
class BoosterPackItemData {
public:
    int itemId = 0;
    JsonValue data;
    std::string name;                // C/n, "%" as space; also the analytics event of using a pack
    std::string description;         // C/dsc, "%" as space
    CostData cost;                   // C/c: the price of one pack
    float duration = 0.0f;           // C/d: seconds of effect at booster level 0
    float durationMax = 0.0f;        // C/dmx: seconds at booster level 10
    int unlockMission = 0;           // C/um (default 99999): the campaign mission from which it can be used
    std::string spriteName;          // C/spn, "%" as space: the icon
    std::string analyticsEventdata;  // AN/aen

    void SetData(const JsonValue& itemData);

    // The effect's duration in seconds at the player's current booster level (RecordServices).
    float GetLevelDuration() const;
    // floor(duration + (durationMax - duration) / 10 * level), in single precision.
    float GetLevelDuration(int level) const;
};

}  // namespace Data
