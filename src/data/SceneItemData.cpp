/*
 * Fills one battlefield item's record from its JSON: SetData takes the id and the "data" object
 * first, and the later steps read their keys from that object by section and short key. Missing
 * keys get the defaults written at each read, while a malformed "A/atv" and a resource named twice
 * in "C/gr" throw a ConfigurationError. Where one value falls back on another, such as a highest
 * stat on its lowest, the lowest is read first. SetGainResources turns resource ids into shared
 * records through RecordServices, so those records have to exist before an item is filled.
 */
#include "data/SceneItemData.hpp"

#include "common/Config.hpp"
#include "common/ConfigurationError.hpp"
#include "common/DataTypes.hpp"
#include "common/UtilsBase.hpp"
#include "data/RecordReader.hpp"
#include "data/RecordServices.hpp"

namespace Data {

namespace {

// A reference that is 0 when absent and -1 when its key does not parse (C/nl, C/pl).
int LevelReference(const JsonValue& data, std::string_view key) {
    // The referenced id is the key of the object's first entry, and the entry's value is not
    // looked at: {"57": 1} gives 57, and {"abc": 1} gives -1.
    const JsonValue reference = UtilsBase::GetObject(data, {"C", key}, JsonValue());
    if (RecordReader::IsAbsent(reference)) return 0;
    return UtilsBase::TryParseStringToInt(RecordReader::FirstEntry(reference, key).key).value_or(-1);
}

}  // namespace

void SceneItemData::SetData(const JsonValue& itemData) {
    // 1. Identity.
    itemId = RecordReader::ItemId(itemData);
    // The calls below look up their keys in this member, so it has to be set before them.
    data = RecordReader::ItemDataObject(itemData);

    // 2. Attack, first part.
    attackFXs.reset();
    // The optional stays empty without the key, which lets a reader tell an item that names no
    // effects from one that lists some.
    if (const auto fx = RecordReader::OptionalText(data, "A", "af"))
        attackFXs = RecordReader::Split(*fx, ',');
    attackRange = UtilsBase::GetFloat(data, {"A", "ar"}, 0.0f);
    // The fallback covers a missing key and the next line a written 0: with "ar" 3.5, both no
    // "armx" and "armx" 0 give 3.5. The lowest range has to be read first.
    attackRangeMax = UtilsBase::GetFloat(data, {"A", "armx"}, attackRange);
    if (attackRangeMax == 0.0f) attackRangeMax = attackRange;
    attackSound = RecordReader::Text(data, "A", "as");
    attackSoundVolume = UtilsBase::GetFloat(data, {"A", "asv"}, 1.0f);
    // For example, "0.2:0.5:3" gives a start time from 0.2 to 0.5 and 3 cycles. Fewer than three
    // parts would make the indexing below run past the list, so they are an error; parts after the
    // third are ignored.
    if (const auto atv = RecordReader::OptionalText(data, "A", "atv")) {
        const auto parts = RecordReader::Split(*atv, ':');
        if (parts.size() < 3)
            throw ConfigurationError("\"A/atv\": \"" + *atv + "\" does not have three parts");
        attackStartTimeMin = UtilsBase::ParseStringToFloat(parts[0]);
        attackStartTimeMax = UtilsBase::ParseStringToFloat(parts[1]);
        attackCycles = UtilsBase::ParseStringToInt(parts[2]);
    }
    attackAffinity = RecordReader::ReadIntMap(data, "A", "aaf");
    isProjectile = UtilsBase::GetBool(data, {"A", "ip"}, false);
    projectileName = RecordReader::Text(data, "A", "prn");
    // Set before the lookup, so a record without "A/lp" ends at -1. The level references in step 7
    // differ: there an absent key gives 0.
    linkedProjectile = -1;
    const JsonValue projectile = UtilsBase::GetObject(data, {"A", "lp"}, JsonValue());
    if (!RecordReader::IsAbsent(projectile)) {
        linkedProjectile = UtilsBase::ParseStringToInt(RecordReader::FirstEntry(projectile, "\"A/lp\"").key);
    }
    attackTrenchOnly = UtilsBase::GetBool(data, {"A", "ato"}, false);

    // 3. Analytics.
    analyticsEventName = RecordReader::Text(data, "AN", "aen");

    // 4. Attack, second part.
    hitPoints = UtilsBase::GetInt(data, {"A", "hp"}, 0);
    hitPointsMax = UtilsBase::GetInt(data, {"A", "hpmx"}, hitPoints);
    // A written 0 counts as no growth: "hp" 40 with "hpmx" 0 gives 40 at both ends.
    if (hitPointsMax == 0) hitPointsMax = hitPoints;
    hitSpeed = UtilsBase::GetFloat(data, {"A", "hs"}, 0.0f);
    hitTime = UtilsBase::GetFloat(data, {"A", "ht"}, 0.0f);
    cooldownTime = UtilsBase::GetFloat(data, {"A", "ct"}, 0.0f);
    isTriggerItem = UtilsBase::GetBool(data, {"A", "itr"}, false);
    isAttackBuilding = UtilsBase::GetBool(data, {"AB", "iab"}, false);
    isAttackableByUnits = UtilsBase::GetBool(data, {"AB", "iabu"}, true);
    inTrenchAttack = UtilsBase::GetBool(data, {"A", "ita"}, false);
    runAndHit = UtilsBase::GetBool(data, {"A", "rh"}, false);
    splashAttackRadius = UtilsBase::GetFloat(data, {"A", "sar"}, 0.0f);
    splashAttackRadiusSpeed = UtilsBase::GetFloat(data, {"A", "sars"}, 0.0f);

    // 5. Walking.
    isWalkable = UtilsBase::GetBool(data, {"W", "iw"}, false);
    // The scale is applied here, once, so code that uses speed must not multiply by
    // Config::slowness again.
    speed = UtilsBase::GetFloat(data, {"W", "s"}, 0.0f) * Config::slowness;
    // This defaults to true although the member starts as false, so a record that SetData has not
    // filled answers differently from one whose item lacks the key.
    crossBorder = UtilsBase::GetBool(data, {"W", "cb"}, true);
    avoidTrench = UtilsBase::GetBool(data, {"W", "at"}, false);
    walkAboveTrench = UtilsBase::GetBool(data, {"W", "wat"}, false);

    // 6. Names, costs, rewards.
    name = RecordReader::DisplayText(data, "C", "n");
    description = RecordReader::DisplayText(data, "C", "dsc");
    cost = CostData();
    cost.SetData(UtilsBase::GetObject(data, {"C", "c"}, JsonValue()));
    // Emptied first and created only when the key is present, so "no hire cost" stays distinct
    // from a cost with default values.
    hireCost.reset();
    const JsonValue hire = UtilsBase::GetObject(data, {"C", "hc"}, JsonValue());
    if (!RecordReader::IsAbsent(hire)) {
        hireCost.emplace();
        hireCost->SetData(hire);
    }
    // XP is the one id handed over for scaling; the other maps in this function are read without
    // such a list.
    hireRewards = RecordReader::ReadIntMap(data, "C", "hr", {static_cast<int>(ResourceItemIDs::XP)});
    SetGainResources(data);

    // 7. Common values.
    healthPoints = UtilsBase::GetInt(data, {"C", "h"}, 0);
    healthPointsMax = UtilsBase::GetInt(data, {"C", "hmx"}, healthPoints);
    if (healthPointsMax == 0) healthPointsMax = healthPoints;
    isVehicle = UtilsBase::GetBool(data, {"C", "iv"}, false);
    initialShieldTime = UtilsBase::GetFloat(data, {"C", "ist"}, 0.0f);
    guardDistance = UtilsBase::GetFloat(data, {"C", "gd"}, 0.0f);
    dropSound = RecordReader::Text(data, "C", "ds");
    walkSound = RecordReader::Text(data, "C", "ws");
    deadSound = RecordReader::Text(data, "C", "dds");
    prepareTime = UtilsBase::GetFloat(data, {"C", "pt"}, 0.0f);
    unlockRank = UtilsBase::GetInt(data, {"C", "ur"}, 1);
    destroyAfterKill = UtilsBase::GetBool(data, {"C", "dak"}, true);
    isAttackableByGas = UtilsBase::GetBool(data, {"C", "iag"}, true);
    nextLevel = LevelReference(data, "nl");
    parentLevel = LevelReference(data, "pl");
    dragAndDrop = UtilsBase::GetBool(data, {"C", "dd"}, false);
    dragRangeFromFrontUnit = UtilsBase::GetBool(data, {"C", "drffu"}, false);
    entryTime = UtilsBase::GetFloat(data, {"C", "et"}, 0.0f);
    hasShield = UtilsBase::GetBool(data, {"C", "hsh"}, false);

    // 8. Special weapon.
    specialItemDuration = UtilsBase::GetFloat(data, {"SI", "d"}, 0.0f);
    radius = UtilsBase::GetFloat(data, {"SI", "r"}, 0.0f);
    // Both lists are emptied together because index i in one belongs to index i in the other.
    requiredItems.clear();
    numberOfItemsRequired.clear();
    specialItemTime = UtilsBase::GetFloat(data, {"SI", "t"}, 0.0f);
    RecordReader::ParallelListsFrom(UtilsBase::GetObject(data, {"SI", "ri"}, JsonValue()), "\"SI/ri\"",
                                    requiredItems, numberOfItemsRequired);

    // 9. Render.
    renderData = RenderData();
    // RenderData::SetData leaves the object as it is when the section is None, so the fresh
    // RenderData above is what stops a second fill from keeping old names and switches.
    renderData.SetData(RecordReader::RenderSection(data));

    // 10. The computer-controlled side.
    npcPrepareTime = UtilsBase::GetFloat(data, {"NPC", "pt"}, 0.0f);
    npcItemLimit = UtilsBase::GetInt(data, {"NPC", "l"}, -1);
    probablility = UtilsBase::GetFloat(data, {"NPC", "prbl"}, 0.0f);
    npcUnlockRank = UtilsBase::GetInt(data, {"NPC", "ur"}, 1);
    npcUnitUpgrades = RecordReader::ReadIntMap(data, "NPC", "uu");
}

// Rebuilds both lists from nothing, so calling it again does not double them. With "gr" holding 5
// of one id and 2 of another that has no resource record, one record with count 5 remains.
void SceneItemData::SetGainResources(const JsonValue& itemDataObject) {
    const IntMap gains = RecordReader::ReadIntMap(itemDataObject, "C", "gr");
    gainResources.clear();
    gainResourceCounts.clear();
    for (const auto& [id, count] : gains) {
        std::shared_ptr<ResourceItemData> resource = RecordServices::GetResourceItem(id);
        // Skips the count together with the id, which keeps the two lists the same length.
        if (!resource) continue;
        // Compares the shared pointers, not the ids, so two keys that lead to the same record
        // object are caught as well.
        for (const auto& known : gainResources) {
            if (known == resource) {
                throw ConfigurationError(
                    std::string("\"C/gr\" names the resource ").append(std::to_string(id)) + " twice");
            }
        }
        // The move empties the local pointer, so it has to come after the comparisons above.
        gainResources.push_back(std::move(resource));
        gainResourceCounts.push_back(count);
    }
}

}  // namespace Data
