/*
 * Fills the battle and campaign records, each from one configuration item. A SetData call first
 * takes the item's id and its data object, then reads the other fields out of that stored object,
 * so `data` has to be assigned before them. A missing key gives the default written in the call,
 * which is not everywhere the value the member starts with. The records share no state.
 */
#include "data/BattleRecords.hpp"

#include "common/UtilsBase.hpp"
#include "data/RecordReader.hpp"

namespace Data {

namespace {

// A single reference of a boss: -1 when absent, the first key as a whole number (0 when unparsable).
int BossReference(const JsonValue& data, std::string_view key) {
    // The reference is an object whose first key is the id: {"56": 1} gives 56, and the value
    // beside the key is not read. Testing for absence first keeps -1 (no reference) apart from 0
    // (a key that does not parse, which also logs an error line).
    const JsonValue reference = UtilsBase::GetObject(data, {"C", key}, JsonValue());
    if (RecordReader::IsAbsent(reference)) return -1;
    return UtilsBase::ParseStringToInt(RecordReader::FirstEntry(reference, key).key);
}

}  // namespace

void ResourceItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    name = RecordReader::DisplayText(data, "C", "n");
    spriteName = RecordReader::DisplayText(data, "C", "spn");
    initialCount = UtilsBase::GetInt(data, {"C", "inc"}, 0);
    max = UtilsBase::GetInt(data, {"C", "mx"}, 0);
    productionRate = UtilsBase::GetInt(data, {"C", "pr"}, 0);
    productionTime = UtilsBase::GetFloat(data, {"C", "pdt"}, 0.0f);
}

void TutorialItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    targettedMission = UtilsBase::GetInt(data, {"C", "tm"}, 0);
    eventName = RecordReader::Text(data, "C", "evtn");
}

void BossItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    name = RecordReader::DisplayText(data, "C", "n");
    linkedUnit = BossReference(data, "lu");
    linkedMission = BossReference(data, "lm");
    levelUnlocks = RecordReader::ReadIntMap(data, "C", "lvlu");
    // Starting from a default RenderData keeps anything set by an earlier call out of the new one.
    renderData = RenderData();
    renderData.SetData(RecordReader::RenderSection(data));
    rewards = RecordReader::ReadIntMap(data, "C", "r");
}

void LocationItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    name = RecordReader::DisplayText(data, "C", "n");
    thumb = RecordReader::Text(data, "C", "th");
    // -1 stands for a missing key only; a key that holds null or a text gives 0.
    startMisison = UtilsBase::GetInt(data, {"C", "sm"}, -1);
    endMission = UtilsBase::GetInt(data, {"C", "em"}, -1);
    eventName = RecordReader::Text(data, "C", "evtn");
    storeField = RecordReader::Text(data, "C", "sf");
    unlockRank = UtilsBase::GetInt(data, {"C", "ur"}, 0);
    cost.SetData(UtilsBase::GetObject(data, {"C", "c"}, JsonValue()));

    // The type's own names, except "INTENSE_WW" for INTENSE_WAR; anything else stays LOCATION_1.
    const std::string type = RecordReader::Text(data, "C", "lt");
    // Set before the tests so that a record filled twice does not keep its earlier type. The match
    // is exact: "coldwar" and even "INTENSE_WAR" end as LOCATION_1.
    locationType = LocationType::LOCATION_1;
    if (type == "LOCATION_1") locationType = LocationType::LOCATION_1;
    if (type == "LOCATION_2") locationType = LocationType::LOCATION_2;
    if (type == "LOCATION_3") locationType = LocationType::LOCATION_3;
    if (type == "LOCATION_4") locationType = LocationType::LOCATION_4;
    if (type == "COLDWAR") locationType = LocationType::COLDWAR;
    if (type == "INTENSE_WW") locationType = LocationType::INTENSE_WAR;
}

void ProjectileItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    prefabName = RecordReader::Text(data, "C", "pn");
    height = UtilsBase::GetFloat(data, {"C", "hgt"}, 0.0f);
    speed = UtilsBase::GetFloat(data, {"C", "s"}, 0.0f);
    entryTime = UtilsBase::GetFloat(data, {"C", "et"}, 0.0f);
    // The member starts as false, but an item without the key gives true.
    alignWithDirection = UtilsBase::GetBool(data, {"C", "awd"}, true);
    attackSound = RecordReader::Text(data, "C", "as");
}

void DialoguesData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    std::string text = RecordReader::DisplayText(data, "C", "dsc");
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound on i + 1 keeps a backslash at the very end of the text as an ordinary
        // character.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            lines += '\n';
            // Steps over the "n", which belongs to the break: Go\nNow,Run becomes two entries,
            // "Go" and "Now" on separate lines, then "Run".
            ++i;
        } else {
            lines += text[i];
        }
    }
    dialogues = RecordReader::Split(lines, ',');
}

}  // namespace Data
