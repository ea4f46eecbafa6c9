// The deck and hired troops, upgrade levels and booster stocks.

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/UtilsBase.hpp"
#include "data/Items.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "store/LocalStore.hpp"
#include "store/StoredValues.hpp"

using engine::PlayerPrefs;

namespace {

// Bounds the stock that AddBoosterCount starts from; SetBoosterCount stores its argument without
// it.
constexpr int kMaxBoosterStock = 999999;
// The warning text in GetBoosterLevel spells this limit out as "0 to 10", so both must change
// together.
constexpr int kMaxBoosterLevel = 10;

std::string Key(std::string_view prefix, int id) {
    return std::string(prefix) + std::to_string(id);
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The inverse of the split in GetDeck: {3, 7} becomes "3,7", and an empty deck becomes the empty
// text that GetDeck reads as no units.
std::string JoinIds(const std::vector<int>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(ids[i]);
    }
    return text;
}

// Saturates instead of wrapping when a 64-bit sum goes back into the int that PlayerPrefs stores.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

// ---- Deck and troops -------------------------------------------------------------------------------------

std::vector<int> LocalStore::GetDeck() const {
    // The stored text is only a set of candidates. It is split, matched against the units list and
    // cut to the slot count on each read, and this method does not write the result back.
    const std::string troops = StoredValues::ReadString("troops", "");
    std::vector<int> stored;
    if (!troops.empty()) {
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = troops.find(',', start);
            const std::string_view piece = std::string_view(troops).substr(
                start, comma == std::string::npos ? std::string::npos : comma - start);
            stored.push_back(UtilsBase::ParseStringToInt(piece));
            // The test comes after the push so that the last piece, which has no comma behind it,
            // is kept too.
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }

    // The units list's order; a bad piece reads as 0, which names no unit.
    std::vector<int> deck;
    // Walking the units list fixes the order and drops unknown and repeated ids: with units 5, 9,
    // 7 the text "7,5,7" gives 5, 7.
    for (int unitId : MarketList(Data::MarketListIDs::UNITS))
        if (unitId > 0 && Contains(stored, unitId) && !Contains(deck, unitId)) deck.push_back(unitId);

    // Without a catalogue there are no slots, so the deck is empty whatever the text holds. The
    // max keeps a negative slot count from turning into a huge unsigned size in resize.
    const int slots = Items::instance ? Items::instance->GetTroopSlotCount() : 0;
    if (static_cast<int>(deck.size()) > slots) deck.resize(std::max(slots, 0));
    return deck;
}

// Fails without writing when the unit is locked, not hired, already in the deck, or no slot is
// free. On success the filtered deck is written back, so ids that GetDeck dropped leave the stored
// text as well. The new id goes last in the text, but GetDeck still returns it at its place in the
// units list.
bool LocalStore::AddToDeck(int itemId) {
    if (!IsTroopUnlocked(itemId) || !IsTroopHired(itemId)) return false;
    std::vector<int> deck = GetDeck();
    const int slots = Items::instance ? Items::instance->GetTroopSlotCount() : 0;
    if (static_cast<int>(deck.size()) >= slots || Contains(deck, itemId)) return false;
    deck.push_back(itemId);
    PlayerPrefs::SetString("troops", JoinIds(deck));
    Saved();
    return true;
}

// Searches the deck as GetDeck returns it, so an id that is in the stored text but was filtered
// out or cut off counts as absent.
bool LocalStore::RemoveFromDeck(int itemId) {
    std::vector<int> deck = GetDeck();
    const auto it = std::find(deck.begin(), deck.end(), itemId);
    if (it == deck.end()) return false;
    deck.erase(it);
    PlayerPrefs::SetString("troops", JoinIds(deck));
    Saved();
    return true;
}

bool LocalStore::IsTroopUnlocked(int itemId) const {
    return Items::instance && Contains(Items::instance->GetUnlockedUnits(), itemId);
}

bool LocalStore::IsTroopHired(int itemId) const {
    const auto record = Items::instance ? Items::instance->GetSceneItemById(itemId) : nullptr;
    // A record whose hireCost tests false makes the unit hired whatever the key holds, even after
    // HireTroop has stored 0 for it.
    if (record && !record->hireCost) return true;
    return StoredValues::ReadInt(Key("troop_hired_", itemId), -1) == 1;
}

// The flag must be written before AddToDeck, which refuses a unit that is not hired. AddToDeck's
// result is ignored: with a full deck the unit is still hired, just not placed.
void LocalStore::HireTroop(int itemId, bool isTrue) {
    PlayerPrefs::SetInt(Key("troop_hired_", itemId), isTrue ? 1 : 0);
    if (isTrue) AddToDeck(itemId);
    Saved();
}

// GAS_MASK is left out of both passes, so its hire flag and level survive the reset.
void LocalStore::ResetAllTroopsData() {
    const std::vector<int> units = MarketList(Data::MarketListIDs::UNITS);
    for (int unitId : units)
        if (unitId != Data::SceneItemIDs::GAS_MASK) HireTroop(unitId, false);
    for (int unitId : units)
        if (unitId != Data::SceneItemIDs::GAS_MASK) SetItemLevel(unitId, 0);
    PlayerPrefs::SetString("troops", "");
}

// ---- Upgrade levels --------------------------------------------------------------------------------------

int LocalStore::GetItemLevel(int itemId) {
    // -1 marks a level never stored. The first read then stores 0 through SetItemLevel, which also
    // runs Saved, so this getter can write and is not const.
    const int level = StoredValues::ReadInt(Key("item_level_", itemId), -1);
    if (level == -1) {
        SetItemLevel(itemId, 0);
        return 0;
    }
    return StoredValues::ReadAtLeast(Key("item_level_", itemId), -1, 0);
}

void LocalStore::SetItemLevel(int itemId, int level) {
    PlayerPrefs::SetInt(Key("item_level_", itemId), level);
    Saved();
}

int LocalStore::GetBossLevel(int itemId) {
    // Same pattern as GetItemLevel, but bosses start at level 1 and 1 is also the lowest level
    // returned.
    const int level = StoredValues::ReadInt(Key("boss_level_", itemId), -1);
    if (level == -1) {
        SetBossLevel(itemId, 1);
        return 1;
    }
    return StoredValues::ReadAtLeast(Key("boss_level_", itemId), -1, 1);
}

void LocalStore::SetBossLevel(int itemId, int level) {
    PlayerPrefs::SetInt(Key("boss_level_", itemId), level);
    Saved();
}

void LocalStore::ResetAllBossData() {
    for (int bossId : MarketKeys(Data::MarketListIDs::BOSSES))
        SetBossLevel(bossId, 1);
}

int LocalStore::GetBoosterLevel(int itemId) {
    const std::string key = Key("booster_level_", itemId);
    const int level = StoredValues::ReadInt(key, -1);
    if (level == -1) {
        SetBoosterLevel(itemId, 0);
        return 0;
    }
    // An out-of-range level is reported and clamped for the caller only; the key keeps its value,
    // so a stored 14 reads as 10 and is reported on each read.
    if (level < 0 || level > kMaxBoosterLevel) {
        const int clamped = std::clamp(level, 0, kMaxBoosterLevel);
        StoredValues::Report(
            StoredValues::Quoted(key),
            "holds " + std::to_string(level) + ", outside 0 to 10; using " + std::to_string(clamped));
        return clamped;
    }
    return level;
}

void LocalStore::SetBoosterLevel(int itemId, int level) {
    PlayerPrefs::SetInt(Key("booster_level_", itemId), level);
    Saved();
}

// ---- Booster stock ---------------------------------------------------------------------------------------

int LocalStore::GetBoosterCount(int itemId) const {
    // A stock never stored reads as 2, the starting gift, and no default is written here.
    return StoredValues::ReadAtLeast(Key("booster_", itemId), 2, 0);
}

void LocalStore::SetBoosterCount(int itemId, int count) {
    PlayerPrefs::SetInt(Key("booster_", itemId), count);
    Saved();
}

void LocalStore::AddBoosterCount(int itemId, int count) {
    // The old stock is brought into 0 to 999999 and held in 64 bits, so adding any int cannot
    // overflow. The sum is then kept at 0 or above: stock 5 with count -8 gives 0.
    const std::int64_t current = std::clamp(GetBoosterCount(itemId), 0, kMaxBoosterStock);
    const int total = ClampToInt(std::max<std::int64_t>(current + count, 0));
    PlayerPrefs::SetInt(Key("booster_", itemId), total);
    // Raised after the write, so a listener that asks for the count gets the new one.
    OnAddBoosterCountEvent.Invoke(itemId);
    Saved();
}

void LocalStore::UseBooster(int itemId) {
    // A stock never stored goes from the default 2 to 1; a stock of 0 stays 0.
    PlayerPrefs::SetInt(Key("booster_", itemId), std::max(GetBoosterCount(itemId) - 1, 0));
    Saved();
}

void LocalStore::ResetAllBoosters() {
    for (int boosterId : MarketKeys(Data::MarketListIDs::BOOSTERS)) {
        // Stores an explicit 0, which replaces the default of 2 that a missing key would give.
        SetBoosterCount(boosterId, 0);
        SetBoosterLevel(boosterId, 0);
    }
}

// ---- Trucks ----------------------------------------------------------------------------------------------

int LocalStore::GetSelectedTruck() const {
    const int truck = StoredValues::ReadInt("truck_id", -1);
    // -1 means no truck was chosen and is not reported; 0 and values below -1 are reported as bad
    // data. All of them give the default truck.
    if (truck == -1) return Data::SceneItemIDs::DEFAULT_TRUCK;
    if (truck <= 0) {
        StoredValues::Report("\"truck_id\"",
                             "names no truck; using " + std::to_string(Data::SceneItemIDs::DEFAULT_TRUCK));
        return Data::SceneItemIDs::DEFAULT_TRUCK;
    }
    return truck;
}

void LocalStore::SelectTruck(int itemId) {
    PlayerPrefs::SetInt("truck_id", itemId);
    Saved();
}

bool LocalStore::IsTruckUnlocked(int itemId) const {
    return Items::instance && Contains(Items::instance->GetUnlockedTrucks(), itemId);
}

void LocalStore::ResetAllTruckData() {
    // Puts back the "none chosen" mark, so the next GetSelectedTruck returns the default truck.
    PlayerPrefs::SetInt("truck_id", -1);
    for (int truckId : MarketList(Data::MarketListIDs::TRUCKS))
        SetItemLevel(truckId, 0);
}
