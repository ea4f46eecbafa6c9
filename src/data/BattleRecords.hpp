#pragma once
// The small records the battle and the campaign look up by id: resources, tutorials, bosses, locations,
// projectiles and unit dialogue lines. One record per item of its configuration group, built once by
// the catalogue and read-only afterwards. Every SetData takes the whole configuration item.

#include <optional>
#include <string>
#include <vector>

#include "common/DataTypes.hpp"
#include "common/JsonValue.hpp"
#include "data/CostData.hpp"
#include "data/IntMap.hpp"
#include "data/RenderData.hpp"

namespace Data {

// Group "RESOURCE_ITEMS": currencies and battle wallets (ids in ResourceItemIDs).
class ResourceItemData {
public:
    int itemId = 0;
    JsonValue data;
    std::string name;             // C/n, "%" as space
    std::string spriteName;       // C/spn, "%" as space: the icon
    int initialCount = 0;         // C/inc: a new player's amount
    int max = 0;                  // C/mx: the cap (battle wallets, fuel store)
    int productionRate = 0;       // C/pr: amount added per production step
    float productionTime = 0.0f;  // C/pdt: seconds per production step

    void SetData(const JsonValue& itemData);
};

// Group "TUTORIALS".
class TutorialItemData {
public:
    int itemId = 0;
    JsonValue data;
    int targettedMission = 0;  // C/tm: the mission in which the tutorial plays
    std::string eventName;     // C/evtn: which scripted tutorial runs

    void SetData(const JsonValue& itemData);
};

// Group "BOSSES".
class BossItemData {
public:
    int itemId = 0;
    JsonValue data;
    std::string name;     // C/n, "%" as space
    int linkedUnit = -1;  // C/lu, a single reference: the scene item dropped as the boss; 0 when unparsable
    int linkedMission = -1;  // C/lm, a single reference: the mission played against the boss
    IntMap levelUnlocks;     // C/lvlu: boss-level record id to the rank from which that level may be fought
    RenderData renderData;   // "R"
    IntMap rewards;          // C/r: the pay at boss level 1, not scaled here

    void SetData(const JsonValue& itemData);
};

// Group "LOCATIONS" (ids in LocationIDs).
class LocationItemData {
public:
    int itemId = 0;
    JsonValue data;
    std::string name;        // C/n, "%" as space
    std::string thumb;       // C/th: the location's picture
    int startMisison = -1;   // C/sm: first campaign mission number
    int endMission = -1;     // C/em: last campaign mission number
    std::string eventName;   // C/evtn: prefix of the "<eventName>_unlocked" preference key
    std::string storeField;  // C/sf: the preference key of the location's won missions
    int unlockRank = 0;      // C/ur: the rank from which it is open; 0 for always
    CostData cost;           // C/c: price of opening it before its rank
    LocationType locationType = LocationType::LOCATION_1;  // C/lt, matched exactly (see the reader)

    void SetData(const JsonValue& itemData);
};

// Group "PROJECTILES": what a scene item's linkedProjectile names.
class ProjectileItemData {
public:
    int itemId = 0;
    JsonValue data;
    std::string prefabName;                // C/pn: the pool the battle takes the projectile from
    float height = 0.0f;                   // C/hgt: height of the flight arc
    float speed = 0.0f;                    // C/s: horizontal speed per second
    float entryTime = 0.0f;                // C/et: seconds between launch request and flight
    bool alignWithDirection = false;       // C/awd (default on): turns along its path
    std::string attackSound;               // C/as: played when it starts flying; empty for none
    std::optional<RenderData> renderData;  // not read from the configuration: stays none

    void SetData(const JsonValue& itemData);
};

// Group "DIALOGUES": lines shown above units (item 269 for the player's, 271 for the enemy's).
class DialoguesData {
public:
    int itemId = 0;
    JsonValue data;
    // C/dsc: "%" as space, the two characters backslash and n as a line break, then split at "," (empty
    // lines kept; a line cannot hold a comma).
    std::vector<std::string> dialogues;

    void SetData(const JsonValue& itemData);
};

}  // namespace Data
