/*
 * Turns one mission's configuration item into the fields the game reads. SetData stores "data"
 * first and reads everything else from it: scalar settings, then one entry per trench, the holding
 * times and the pay. The trench list and the holding times are cleared before they are rebuilt,
 * whereas a range missing from the item leaves its two fields untouched. Malformed ranges and
 * holding entries throw, leaving the record partly filled.
 */
#include "data/MissionItemData.hpp"

#include "common/ConfigurationError.hpp"
#include "common/UtilsBase.hpp"
#include "data/RecordReader.hpp"

namespace Data {

namespace {

// A range text of the "C" section into its two fields; absent or empty leaves both as they are.
void ReadMissionRange(const JsonValue& data, std::string_view key, float& min, float& max) {
    const std::string text = RecordReader::Text(data, "C", key);
    if (text.empty()) return;
    // Names the key in the error message, as in "C/wrt".
    std::string where = "\"C/";
    where.append(key) += '"';
    RecordReader::ReadRange(text, where, min, max);
}

// The comparison is case-sensitive, so "hard" ends at the final return and gives EASY.
DIFFICULTY DifficultyFromText(const std::string& text) {
    if (text == "EASY") return DIFFICULTY::EASY;
    if (text == "MEDIUM") return DIFFICULTY::MEDIUM;
    if (text == "HARD") return DIFFICULTY::HARD;
    if (text == "NIGHTMARE") return DIFFICULTY::NIGHTMARE;
    return DIFFICULTY::EASY;
}

}  // namespace

// Without a list both optionals stay empty and only the count is kept. The list [{"12": 3}, {"15":
// 1}] gives units 12, 15 and counts 3, 1; equal positions belong together.
void MissionItemData::TrenchUnitsData::SetData(int count, const JsonValue& list) {
    stationaryCount = count;
    if (list.IsNone()) return;
    units.emplace();
    counts.emplace();
    RecordReader::ParallelListsFrom(list, "a trench's unit list", *units, *counts);
}

void MissionItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);

    // MEDIUM applies only when the key is missing. A key that holds no text reads as the empty
    // text and so becomes EASY.
    difficulty = DifficultyFromText(RecordReader::Text(data, "C", "dff", "MEDIUM"));

    ReadMissionRange(data, "wrt", waveRepeatationTimeMin, waveRepeatationTimeMax);
    ReadMissionRange(data, "wt", waitTimeMin, waitTimeMax);
    ReadMissionRange(data, "wml", wearMaskLogicMin, wearMaskLogicMax);

    prefabName = RecordReader::Text(data, "C", "pn");
    bgPrefabName = RecordReader::Text(data, "C", "bgpn");
    maximumWavesCount = UtilsBase::GetInt(data, {"C", "mwc"}, 0);
    unitsCountPerWave = UtilsBase::GetInt(data, {"C", "ucpw"}, 0);
    timeout = UtilsBase::GetFloat(data, {"C", "tout"}, -1.0f);

    trenchUnitsDataList.clear();
    for (int i = 0; i < kTrenchCount; ++i) {
        const std::string index = std::to_string(i);
        JsonValue units = UtilsBase::GetObject(data, {"T", "t" + index + "u"}, JsonValue());
        // TrenchUnitsData::SetData tests only for none, so a JSON null is turned into none here.
        // Otherwise it would count as a present list and create a trench with empty lists.
        if (units.IsNull()) units = JsonValue();
        const int stationary = UtilsBase::GetInt(data, {"T", "t" + index + "sc"}, 0);
        // Either source is enough. An empty array with count 0 still makes an entry, because the
        // list itself is present.
        if (!units.IsNone() || stationary >= 1) {
            TrenchUnitsData trench;
            trench.SetData(stationary, units);
            trenchUnitsDataList.emplace_back(std::move(trench));
        } else {
            // The empty entry holds the place, so that list position i remains trench i.
            trenchUnitsDataList.emplace_back(std::nullopt);
        }
    }

    holdingTrenches.reset();
    // Only a missing or non-text key leaves this unset. An empty text still splits into one part,
    // which has no ":" and throws.
    if (const auto hot = RecordReader::OptionalText(data, "T", "hot")) {
        holdingTrenches.emplace();
        // Trenches the text does not name keep 0 seconds. "2:30,5:45" stores 30 at position 1 and
        // 45 at position 4; if a number repeats, the last one wins.
        holdingTrenches->fill(0);
        for (const std::string& part : RecordReader::Split(*hot, ',')) {
            const auto halves = RecordReader::Split(part, ':');
            if (halves.size() < 2)
                throw ConfigurationError("\"T/hot\": the part \"" + part + "\" has no \":\"");
            const int trench = UtilsBase::ParseStringToInt(halves[0]);
            const int seconds = UtilsBase::ParseStringToInt(halves[1]);
            // This must come before the write below, since it keeps the index within 0 to 9.
            if (trench < 1 || trench > kHoldingTrenchCount) {
                throw ConfigurationError("\"T/hot\": the trench number in \"" + part + "\" is not 1 to 10");
            }
            (*holdingTrenches)[static_cast<std::size_t>(trench - 1)] = seconds;
        }
    }

    // Being a named local, the list keeps its backing array alive for both calls that use it.
    const std::initializer_list<int> scaled = {static_cast<int>(ResourceItemIDs::COIN),
                                               static_cast<int>(ResourceItemIDs::XP)};
    rewards = RecordReader::ReadIntMap(data, "C", "r", scaled);
    subRewards = RecordReader::ReadIntMap(data, "C", "sr", scaled);
    gifts = RecordReader::ReadIntMap(data, "C", "g");
}

}  // namespace Data
