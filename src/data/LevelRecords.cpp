/*
 * Fills the progression records from configuration items. Each SetData stores the item's id and
 * its "data" object first, because the reads that follow take their values from that stored object
 * through RecordReader and UtilsBase. A configuration error is thrown part-way, so a record whose
 * SetData threw is only partly filled. A booster pack's effective duration is not stored; it is
 * computed on request from the booster level that RecordServices reports.
 */
#include "data/LevelRecords.hpp"

#include <cmath>

#include "common/Config.hpp"
#include "common/ConfigurationError.hpp"
#include "common/DataTypes.hpp"
#include "common/UtilsBase.hpp"
#include "data/RecordReader.hpp"
#include "data/RecordServices.hpp"

namespace Data {

void PlayerLevelItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    requiredXP = UtilsBase::GetInt(data, {"C", "rxp"}, 999999);
}

void UnitLevelItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);

    const std::string name = RecordReader::ItemName(itemData);
    // Only the second part counts and later ones are ignored: "UNIT_4_X" gives level 4.
    const auto parts = RecordReader::Split(name, '_');
    if (parts.size() < 2)
        throw ConfigurationError("the level item \"" + name + "\" has no \"_\" in its name");
    level = UtilsBase::ParseStringToInt(parts[1]);

    // Starting from a new CostData keeps nothing of an earlier read of the same record.
    cost = CostData();
    cost.SetData(UtilsBase::GetObject(data, {"C", "c"}, JsonValue()));
    // Experience is the only scaled key here; coins in the same map would stay as written.
    rewards = RecordReader::ReadIntMap(data, "C", "r", {static_cast<int>(ResourceItemIDs::XP)});
    const float rank = static_cast<float>(UtilsBase::GetInt(data, {"C", "ur"}, 1));
    // A fraction asks for the next whole rank: a product of 2.4 is stored as 3.
    unlockRank = UtilsBase::TruncateToInt(std::ceil(Config::unitLevelUpgradeMultiplier * rank));
}

void BoosterLevelItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    cost = CostData();
    cost.SetData(UtilsBase::GetObject(data, {"C", "c"}, JsonValue()));
}

void BoosterPackItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    // A display text that is present but not a string throws, while the analytics text below
    // becomes empty in that case.
    name = RecordReader::DisplayText(data, "C", "n");
    description = RecordReader::DisplayText(data, "C", "dsc");
    cost = CostData();
    cost.SetData(UtilsBase::GetObject(data, {"C", "c"}, JsonValue()));
    duration = UtilsBase::GetFloat(data, {"C", "d"}, 0.0f);
    durationMax = UtilsBase::GetFloat(data, {"C", "dmx"}, 0.0f);
    unlockMission = UtilsBase::GetInt(data, {"C", "um"}, 99999);
    spriteName = RecordReader::DisplayText(data, "C", "spn");
    analyticsEventdata = RecordReader::Text(data, "AN", "aen");
}

float BoosterPackItemData::GetLevelDuration() const {
    // The level is looked up on each call, so a booster upgrade takes effect without reading the
    // record again.
    return GetLevelDuration(RecordServices::GetBoosterLevel(itemId));
}

float BoosterPackItemData::GetLevelDuration(int level) const {
    // Ten equal steps lead from duration to durationMax. With 10 and 15 the step is 0.5, so level
    // 3 gives 11.5, floored to 11.
    const float step = (durationMax - duration) / 10.0f;
    return std::floor(duration + step * static_cast<float>(level));
}

}  // namespace Data
