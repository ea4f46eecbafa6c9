#pragma once
// The record of everything that can stand on the battlefield: units of both sides, special weapons, the
// money bonus, trucks and boss bases (group "SCENE_ITEMS" and its subgroups). Built once by the catalogue
// and shared read-only by the battle, the enemy commanders, the units and the menus.
//
// Stats with a level range hold the value at the lowest level and at the highest; a highest value of 0
// (or none) takes the lowest, so the stat does not grow.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/JsonValue.hpp"
#include "data/BattleRecords.hpp"
#include "data/CostData.hpp"
#include "data/IntMap.hpp"
#include "data/RenderData.hpp"

namespace Data {

class SceneItemData {
public:
    // Identity and description.
    int itemId = 0;
    JsonValue data;
    std::string name;                // C/n, "%" as space
    std::string description;         // C/dsc, "%" as space
    int unlockRank = 0;              // C/ur (1): the rank from which the unit is available (a vehicle: wins)
    bool isVehicle = false;          // C/iv
    std::string analyticsEventName;  // AN/aen; empty for none

    // Costs and hiring.
    CostData cost;                     // C/c: one drop in battle; -1/-1 without
    std::optional<CostData> hireCost;  // C/hc: hiring into the deck; none when the key is absent
    IntMap hireRewards;                // C/hr: experience (155) scaled
    // C/gr: what killing the unit yields to the other side, as resource records and counts at the same
    // index (ids without a resource record are left out).
    std::vector<std::shared_ptr<ResourceItemData>> gainResources;
    std::vector<int> gainResourceCounts;
    float prepareTime = 0.0f;             // C/pt: seconds the unit's button needs between drops
    bool dragAndDrop = false;             // C/dd
    bool dragRangeFromFrontUnit = false;  // C/drffu

    // Stats with level ranges.
    int hitPoints = 0;            // A/hp: damage of one hit
    int hitPointsMax = 0;         // A/hpmx
    int healthPoints = 0;         // C/h
    int healthPointsMax = 0;      // C/hmx
    float attackRange = 0.0f;     // A/ar
    float attackRangeMax = 0.0f;  // A/armx
    float speed = 0.0f;           // W/s times Config::slowness; the same at every level

    // Movement.
    bool isWalkable = false;       // W/iw
    bool crossBorder = false;      // W/cb (true)
    bool avoidTrench = false;      // W/at
    bool walkAboveTrench = false;  // W/wat
    float entryTime = 0.0f;        // C/et
    float guardDistance = 0.0f;    // C/gd

    // Attack.
    float hitSpeed = 0.0f;            // A/hs: reload seconds
    float hitTime = 0.0f;             // A/ht
    float cooldownTime = 0.0f;        // A/ct
    float attackStartTimeMin = 0.0f;  // A/atv "min:max:cycles"
    float attackStartTimeMax = 0.0f;
    int attackCycles = -1;                 // -1: no limit
    float splashAttackRadius = 0.0f;       // A/sar
    float splashAttackRadiusSpeed = 0.0f;  // A/sars
    IntMap attackAffinity;             // A/aaf: target item id to rank (below 100 preferred, lowest first)
    bool isProjectile = false;         // A/ip
    int linkedProjectile = 0;          // A/lp, a single reference: -1 when absent, 0 when unparsable
    bool attackTrenchOnly = false;     // A/ato
    bool isTriggerItem = false;        // A/itr
    bool inTrenchAttack = false;       // A/ita
    bool runAndHit = false;            // A/rh
    bool isAttackBuilding = false;     // AB/iab
    bool isAttackableByUnits = false;  // AB/iabu (true)
    bool isAttackableByGas = false;    // C/iag (true)
    bool hasShield = false;            // C/hsh
    float initialShieldTime = 0.0f;    // C/ist
    bool destroyAfterKill = false;     // C/dak (true)

    // Special weapon.
    float specialItemDuration = 0.0f;        // SI/d
    float radius = 0.0f;                     // SI/r
    float specialItemTime = 0.0f;            // SI/t
    std::vector<int> requiredItems;          // SI/ri keys: units that must be on the field first
    std::vector<int> numberOfItemsRequired;  // SI/ri values: how many of each

    RenderData renderData;  // "R"

    // Sounds and effects.
    std::string attackSound;                            // A/as
    float attackSoundVolume = 0.0f;                     // A/asv (1.0)
    std::optional<std::vector<std::string>> attackFXs;  // A/af, a comma list; none when absent
    std::string dropSound;                              // C/ds
    std::string walkSound;                              // C/ws
    std::string deadSound;                              // C/dds: may list several names joined by ","

    // The computer-controlled side.
    float npcPrepareTime = 0.0f;  // NPC/pt
    int npcItemLimit = 0;         // NPC/l (-1): most at once; 0 or less for no limit
    float probablility = 0.0f;    // NPC/prbl
    int npcUnlockRank = 0;        // NPC/ur (1)
    IntMap npcUnitUpgrades;       // NPC/uu: unit-level record id to first-location wins

    // Read but used by nothing.
    int nextLevel = 0;           // C/nl: 0 when absent, -1 when unparsable
    int parentLevel = 0;         // C/pl: the same
    std::string projectileName;  // A/prn

    // Fills the record from the whole item (values in parentheses above are the defaults when a key is
    // missing). The resource records named by C/gr are looked up through RecordServices, so the catalogue
    // builds its resource records first. An item with "data" absent is an error ("R" needs it).
    void SetData(const JsonValue& itemData);
    // Fills gainResources and gainResourceCounts from the record's `data`; called by SetData.
    void SetGainResources(const JsonValue& data);
};

}  // namespace Data
