/*
 * Fills the records for market lists, shop offers, prize wheels, cross-promotion entries, troop
 * slots and crates, and draws a crate's contents. Each SetData follows one pattern: item id, then
 * the "data" object, then the keys read from that object, with defaults for missing ones.
 * GenerateRewards leaves the crate as it is and collects guaranteed entries first and random ones
 * second into a new map, through AddReward, which merges repeated ids. Its results depend on the
 * shared random generator and on the order of the calls to it.
 */
#include "data/ShopRecords.hpp"

#include <algorithm>
#include <limits>

#include "common/Config.hpp"
#include "common/DataTypes.hpp"
#include "common/UtilsBase.hpp"
#include "data/RecordReader.hpp"
#include "engine/core/Log.hpp"
#include "engine/time/Random.hpp"

namespace Data {

namespace {

// Starts from a new CostData on each call, so a record filled again keeps nothing of its earlier
// cost. Without "C/c" the cost is given an empty JsonValue to read.
CostData ReadCost(const JsonValue& data) {
    CostData cost;
    cost.SetData(UtilsBase::GetObject(data, {"C", "c"}, JsonValue()));
    return cost;
}

bool ShortTimersBuild() {
    return Config::env == ENVIRONMENT::DEVELOPMENT || Config::env == ENVIRONMENT::STAGING;
}

// Adds an entry to a crate's result; an id already there gets the count added.
void AddReward(IntMap& result, int itemId, int count, int crateId) {
    // Find gives a pointer to the stored count, so the addition happens in place and the entry
    // keeps its position in the map.
    if (int* existing = result.Find(itemId)) {
        std::string message = "crate ";
        message.append(std::to_string(crateId)).append(" gives item ").append(std::to_string(itemId));
        engine::Debug::LogWarning(message + " twice; the counts are added");
        *existing += count;
        return;
    }
    result.Add(itemId, count);
}

}  // namespace

void MarketItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    items = RecordReader::ReadIntMap(data, "C", "il");
    name = RecordReader::DisplayText(data, "C", "n");
    arrangement = UtilsBase::GetInt(data, {"C", "arr"}, 0);
}

// For example, ids 501, 502 and 503 at positions 1, 0 and 5 give {502, 501, 0}: the array has
// three places, position 5 lies outside it, and place 2 is named by no entry.
std::vector<int> MarketItemData::GetItems() const {
    std::vector<int> ids(items.Count(), 0);
    for (const auto& [id, position] : items) {
        if (position >= 0 && static_cast<std::size_t>(position) < ids.size()) {
            ids[static_cast<std::size_t>(position)] = id;
        }
    }
    return ids;
}

void ShopItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    name = RecordReader::DisplayText(data, "C", "n");
    description = RecordReader::DisplayText(data, "C", "dsc");
    centerText = RecordReader::DisplayText(data, "C", "ctrt");
    spriteName = RecordReader::Text(data, "C", "spn");
    prefabName = RecordReader::Text(data, "C", "pn", "ShopItem");
    id = RecordReader::Text(data, "C", "id");
    discount = UtilsBase::GetInt(data, {"C", "disc"}, -1);
    isBestDeal = UtilsBase::GetBool(data, {"C", "ibd"}, false);
    isDealItem = UtilsBase::GetBool(data, {"C", "idi"}, false);
    // The build is tested before the key, so in those two environments an offer without "C/ot"
    // also gets 15 seconds, where elsewhere it gets 0.
    offerTime = ShortTimersBuild() ? 15.0f : UtilsBase::GetFloat(data, {"C", "ot"}, 0.0f);
    rewards = RecordReader::ReadIntMap(data, "C", "r");
    gifts = RecordReader::ReadIntMap(data, "C", "g");
    linkedRewardItems = RecordReader::ReadIntMap(data, "C", "lri");
    cost = ReadCost(data);
    analyticsEventName = RecordReader::Text(data, "AN", "aen");
}

void SpinWheelItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    rewards = RecordReader::ReadIntMap(data, "C", "r");
}

void OtherGamesItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    name = RecordReader::DisplayText(data, "C", "n");
    description = RecordReader::DisplayText(data, "C", "dsc");
    googlePlayLink = RecordReader::Text(data, "C", "gpl");
    iosLink = RecordReader::Text(data, "C", "iosl");
    thumb = RecordReader::Text(data, "C", "th");
    rewards = RecordReader::ReadIntMap(data, "C", "lri");
}

void SlotItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    unlockMission = UtilsBase::GetInt(data, {"C", "um"}, -1);
    cost = ReadCost(data);
    linkedUnitUnlocks = RecordReader::ReadIntMap(data, "C", "lul");
}

void CrateItemData::SetData(const JsonValue& itemData) {
    itemId = RecordReader::ItemId(itemData);
    data = RecordReader::ItemDataObject(itemData);
    guaranteed = RecordReader::ReadIntMap(data, "C", "grnt");
    // A crate meant to draw nothing needs a written 0: without the key it asks for 2, and with no
    // candidates GenerateRewards logs its warning and draws none.
    numberOfRandomItems = UtilsBase::GetInt(data, {"C", "nri"}, 2);
    randomItems = RecordReader::ReadIntMap(data, "C", "rnd");
    spriteName = RecordReader::DisplayText(data, "C", "spn");
}

// The order of this list decides which pack comes next: with 106 and 107 excluded, the answer is
// 108. It uses no crate data, so the caller keeps track of what was given.
int CrateItemData::GetBoosterPack(const std::vector<int>& excluded) {
    for (const BoosterPackItemIDs pack : {BoosterPackItemIDs::PRODUCTION_2X, BoosterPackItemIDs::SHIELD,
                                          BoosterPackItemIDs::ATTACK_2X, BoosterPackItemIDs::REINFORCEMENT}) {
        const int id = static_cast<int>(pack);
        if (std::find(excluded.begin(), excluded.end(), id) == excluded.end()) return id;
    }
    return -1;
}

IntMap CrateItemData::GenerateRewards() const {
    IntMap result;

    // This id is a placeholder for "some packs", not for the pack itself: a count of 1 grants 106,
    // and 108 itself comes only with a count of 3 or more.
    const int packsKey = static_cast<int>(BoosterPackItemIDs::ATTACK_2X);
    for (const auto& [id, count] : guaranteed) {
        if (id != packsKey) {
            AddReward(result, id, count, itemId);
            continue;
        }
        // Covers this entry's packs only. If the crate also guarantees 106 under its own id,
        // AddReward merges the two counts and logs a warning.
        std::vector<int> given;
        for (int turn = 0; turn < count; ++turn) {
            const int pack = GetBoosterPack(given);
            if (pack == -1) break;  // all four given: the remaining turns add nothing
            given.push_back(pack);
            AddReward(result, pack, 1, itemId);
        }
    }

    const std::vector<int> candidates = randomItems.Keys();
    const int candidateCount = static_cast<int>(candidates.size());
    // A negative number of draws counts as none.
    int draws = std::max(numberOfRandomItems, 0);
    if (draws > candidateCount) {
        std::string message = "crate ";
        message.append(std::to_string(itemId)).append(" asks for ").append(std::to_string(draws));
        message.append(" random items but has ").append(std::to_string(candidateCount));
        engine::Debug::LogWarning(message + "; it draws every one it has");
        draws = candidateCount;
    }
    // All candidates are picked before any count is drawn. Mixing the two steps would change the
    // results for a given random sequence. With no candidates draws is 0, so the loop never asks
    // for a number from an empty range.
    std::vector<int> drawn;
    while (static_cast<int>(drawn.size()) < draws) {
        const int candidate = candidates[static_cast<std::size_t>(engine::Random::Range(0, candidateCount))];
        if (std::find(drawn.begin(), drawn.end(), candidate) == drawn.end()) drawn.push_back(candidate);
    }
    for (const int candidate : drawn) {
        const int full = randomItems.Get(candidate, 0);
        // A full count of 5 gives 2 to 5, and a full count of 1 gives 0 or 1, so a drawn entry can
        // have count 0. The min and max keep the range in order for a negative count too: -5 gives
        // -5 to -2. At the largest int the bound is not raised, as adding 1 would overflow.
        const int low = std::min(full / 2, full);
        const int high = std::max(full / 2, full);
        // The engine's integer range leaves out its upper bound, so high + 1 includes the full count.
        const int end = high < std::numeric_limits<int>::max() ? high + 1 : high;
        AddReward(result, candidate, engine::Random::Range(low, end), itemId);
    }
    return result;
}

}  // namespace Data
