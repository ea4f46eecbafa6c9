/*
 * Builds a JSON document from the progress store and writes such a document back into it. Both
 * directions take their ids from the Items catalogue and form the same prefixed keys, so an entry
 * written by GetUserData is found again by SetUserData. The restore checks each value's kind and
 * mostly goes through the store's setters, where the order of the writes matters for the deck. The
 * text versions wrap these two around LocalStore::instance.
 */
#include "store/SaveGame.hpp"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/Config.hpp"
#include "common/UtilsBase.hpp"
#include "data/Items.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/time/WallClock.hpp"
#include "store/LocalStore.hpp"

using engine::PlayerPrefs;

namespace {

// The order here is the order of the location entries in the document. Export and restore both
// walk this list, so a location missing from it is neither saved nor restored.
constexpr std::array<int, 6> kLocationIdsAscending = {445, 446, 448, 449, 450, 627};
constexpr std::array<const char*, 3> kSocialKeys = {"facebook_subscribed", "youtube_subscribed",
                                                    "instagram_subscribed"};
// Serves as both the document's entry name and the preference key.
constexpr const char* kFuelStartKey = "fuel_production_start_time";

// Joins prefix and id, as in "boss_level_" and 12 giving "boss_level_12". The restore cuts the
// prefix off again to get the id back.
std::string Key(std::string_view prefix, int id) {
    return std::string(prefix) + std::to_string(id);
}

// Gives an empty vector without a catalogue or without that list, so loops over it simply do
// nothing. ListKeys behaves the same way but takes the keys of the list's items.
std::vector<int> ListInOrder(int listId) {
    const auto list = Items::instance ? Items::instance->GetMarketItem(listId) : nullptr;
    return list ? list->GetItems() : std::vector<int>{};
}

std::vector<int> ListKeys(int listId) {
    const auto list = Items::instance ? Items::instance->GetMarketItem(listId) : nullptr;
    return list ? list->items.Keys() : std::vector<int>{};
}

std::vector<int> DailyRewardIds() {
    std::vector<int> ids;
    if (Items::instance)
        for (const auto& record : Items::instance->GetAllDailyRewards())
            if (record) ids.push_back(record->itemId);
    return ids;
}

// Falls back to 0 when the catalogue or the resource is missing, so a restore without a catalogue
// gives zero balances where the document has none.
int InitialCount(int resourceId) {
    const auto resource = Items::instance ? Items::instance->GetResourceItem(resourceId) : nullptr;
    return resource ? resource->initialCount : 0;
}

// ---- Reading a document that comes from outside ------------------------------------------------------

void Skip(std::string_view what, std::string_view why) {
    engine::Debug::LogWarning("SetUserData: " + std::string(what) + " " + std::string(why) + "; skipped");
}

// The object under `key`, or none when absent; present but not an object: none, with a warning.
JsonValue Section(const JsonValue& data, std::string_view key) {
    // Callers test the returned value as a condition, so an absent section and one of the wrong
    // kind take the same path; only the second is logged.
    const JsonValue* node = data.Find(key);
    if (node == nullptr) return {};
    if (!node->IsObject()) {
        Skip("\"" + std::string(key) + "\"", "is not an object");
        return {};
    }
    return *node;
}

// The decoded text under `key`; none when absent or not a string.
std::optional<std::string> Text(const JsonValue& object, std::string_view key) {
    const JsonValue* node = object.Find(key);
    // A value of another kind counts as missing: a nickname given as a number ends up as the
    // default name.
    if (node == nullptr || !node->IsString()) return std::nullopt;
    return node->DecodedText();
}

// The whole value of the number under `key`; `def` when absent or not a number.
int Number(const JsonValue& object, std::string_view key, int def) {
    // A value of the wrong kind gives the default without a warning, and a fraction is cut off:
    // 12.9 reads as 12.
    const JsonValue* node = object.Find(key);
    if (node == nullptr || !node->IsNumber()) return def;
    return UtilsBase::TruncateToInt(node->NumericValue());
}

// For each entry of `section` whose key is one of `allowed`: `write(key, whole value)` for a number;
// other entries are skipped with a warning.
template <class Write>
void WriteNumbers(const JsonValue& section, std::string_view name,
                  const std::set<std::string, std::less<>>& allowed, Write&& write) {
    for (const JsonValue::Member& member : section.Members()) {
        // The membership test comes first because the write callbacks parse an id out of the key.
        // Only keys built from catalogue ids get through, which also limits the preference keys a
        // document can reach.
        if (!allowed.contains(member.key)) {
            Skip("\"" + std::string(name) + "\" entry \"" + member.key + "\"",
                 "is not a key of that section");
            continue;
        }
        if (!member.value.IsNumber()) {
            Skip("\"" + std::string(name) + "\" entry \"" + member.key + "\"", "is not a number");
            continue;
        }
        write(member.key, UtilsBase::TruncateToInt(member.value.NumericValue()));
    }
}

}  // namespace

// Takes the store as non-const because GetBossLevel, GetItemLevel and GetBoosterLevel may store a
// first value while being read. Each section is filled completely before it is added to its
// parent, so the result does not depend on whether Add copies.
JsonValue SaveGame::GetUserData(LocalStore& store) {
    JsonValue data = JsonValue::NewObject();

    JsonValue tooltips = JsonValue::NewObject();
    // Tooltips not yet played are left out, and the restore reads that absence as 0.
    for (const std::string& key : store.tutorialToolTipKeys)
        if (store.IsTutorialTooltipPlayed(key)) tooltips.Add(key, JsonValue::NewNumber(1));
    data.Add("tutorial_tooltips", tooltips);

    data.Add("nickname", JsonValue::NewString(store.nickname()));
    data.Add("xp", JsonValue::NewNumber(store.xp()));
    data.Add("fuel_count", JsonValue::NewNumber(store.fuelCount()));
    const std::string fuelStart = PlayerPrefs::GetString(kFuelStartKey, "");
    // Leaving the entry out when empty means a later restore keeps whatever start time the target
    // store has.
    if (!fuelStart.empty()) data.Add(kFuelStartKey, JsonValue::NewString(fuelStart));
    data.Add("cash_count", JsonValue::NewNumber(store.cashCount()));
    data.Add("coin_count", JsonValue::NewNumber(store.coinCount()));
    data.Add("is_skincolors_unlocked", JsonValue::NewBool(store.isSkinColorsUnlocked));

    JsonValue dailyRewards = JsonValue::NewObject();
    for (int id : DailyRewardIds()) {
        const std::string key = Key("daily_reward_", id);
        dailyRewards.Add(key, JsonValue::NewString(PlayerPrefs::GetString(key, "")));
    }
    data.Add("daily_rewards", dailyRewards);

    for (int locationId : kLocationIdsAscending) {
        const auto location = Items::instance ? Items::instance->GetLocationItem(locationId) : nullptr;
        // A location without a record or without a wins key has no entry name to use, so it is
        // passed over; the restore applies the same test.
        if (!location || location->storeField.empty()) continue;
        data.Add(location->storeField, JsonValue::NewNumber(PlayerPrefs::GetInt(location->storeField, 0)));
    }

    JsonValue bossWins = JsonValue::NewObject();
    for (int bossId : ListKeys(Data::MarketListIDs::BOSSES))
        bossWins.Add(Key("boss_level_", bossId), JsonValue::NewNumber(store.GetBossLevel(bossId)));
    data.Add("boss_wins", bossWins);

    JsonValue truck = JsonValue::NewObject();
    truck.Add("selected", JsonValue::NewNumber(store.GetSelectedTruck()));
    JsonValue truckLevels = JsonValue::NewObject();
    for (int truckId : ListInOrder(Data::MarketListIDs::TRUCKS))
        truckLevels.Add(Key("item_level_", truckId), JsonValue::NewNumber(store.GetItemLevel(truckId)));
    truck.Add("levels", truckLevels);
    data.Add("truck", truck);

    JsonValue troops = JsonValue::NewObject();
    JsonValue hired = JsonValue::NewObject();
    JsonValue levels = JsonValue::NewObject();
    const std::vector<int> units = ListInOrder(Data::MarketListIDs::UNITS);
    for (int unitId : units)
        if (unitId != Data::SceneItemIDs::GAS_MASK)
            hired.Add(std::to_string(unitId), JsonValue::NewFlag(store.IsTroopHired(unitId)));
    for (int unitId : units)
        if (unitId != Data::SceneItemIDs::GAS_MASK)
            levels.Add(Key("item_level_", unitId), JsonValue::NewNumber(store.GetItemLevel(unitId)));
    troops.Add("hired_data", hired);
    troops.Add("levels", levels);
    // The raw text rather than GetDeck's result, so ids that the filter or the slot count
    // currently hides are still carried over.
    troops.Add("deck", JsonValue::NewString(PlayerPrefs::GetString("troops", "")));
    data.Add("troops_data", troops);

    JsonValue boosters = JsonValue::NewObject();
    for (int boosterId : ListKeys(Data::MarketListIDs::BOOSTERS)) {
        boosters.Add(Key("booster_", boosterId),
                     JsonValue::NewNumber(PlayerPrefs::GetInt(Key("booster_", boosterId), 0)));
        boosters.Add(Key("booster_level_", boosterId),
                     JsonValue::NewNumber(store.GetBoosterLevel(boosterId)));
    }
    data.Add("booster_gifts", boosters);

    data.Add("popupads_removed", JsonValue::NewFlag(store.popAdsRemoved));
    for (const char* key : kSocialKeys)
        data.Add(key, JsonValue::NewFlag(PlayerPrefs::GetInt(key, 0) == 1));
    data.Add("popupads_removed", JsonValue::NewFlag(store.popAdsRemoved));
    return data;
}

// Entries are applied one after another with no rollback: a bad entry is skipped while those
// before and after it still take effect.
void SaveGame::SetUserData(LocalStore& store, const JsonValue& data) {
    engine::Debug::Log("SetUserData");
    engine::Debug::Log(data.ToString());
    // Stands before the first write, so a document of the wrong kind leaves the store as it was.
    if (!data.IsObject()) {
        engine::Debug::LogWarning("SetUserData: the document is not a JSON object; nothing restored");
        return;
    }

    if (const JsonValue tooltips = Section(data, "tutorial_tooltips"))
        for (const std::string& key : store.tutorialToolTipKeys)
            store.SetData("tutorial_tooltip_" + key, tooltips.Has(key) ? 1 : 0);

    const std::optional<std::string> nickname = Text(data, "nickname");
    // An absent nickname is set to empty text here and replaced by the default name near the end.
    store.SetNickname(nickname.value_or(""));
    store.SetXp(Number(data, "xp", -1));
    store.SetFuelCount(Number(data, "fuel_count", 20));

    if (const std::optional<std::string> start = Text(data, kFuelStartKey); start && !start->empty())
        PlayerPrefs::SetString(kFuelStartKey, *start);

    // -1 stands for "no count", so an absent entry and a literal -1 both give the initial count,
    // while 0 is a real balance and is kept.
    const int cash = Number(data, "cash_count", -1);
    store.SetCashCount(cash == -1 ? InitialCount(static_cast<int>(Data::ResourceItemIDs::CASH)) : cash);
    const int coins = Number(data, "coin_count", -1);
    store.SetCoinCount(coins == -1 ? InitialCount(static_cast<int>(Data::ResourceItemIDs::COIN)) : coins);

    const int skins = PlayerPrefs::GetInt("is_skincolors_unlocked", -1);
    // A stored 0 keeps the colours locked even in DEVELOPMENT; that default applies only when the
    // key was never stored.
    store.isSkinColorsUnlocked = skins == 1 || (skins == -1 && Config::env == Data::ENVIRONMENT::DEVELOPMENT);

    const std::vector<int> dailyIds = DailyRewardIds();
    // With the section present, records it does not name keep their stored text. Without it, all
    // records go back to the minimum date.
    if (const JsonValue daily = Section(data, "daily_rewards")) {
        std::set<std::string, std::less<>> allowed;
        for (int id : dailyIds)
            allowed.insert(Key("daily_reward_", id));
        for (const JsonValue::Member& member : daily.Members()) {
            if (!allowed.contains(member.key)) {
                Skip("\"daily_rewards\" entry \"" + member.key + "\"", "is not a key of that section");
            } else if (!member.value.IsString()) {
                Skip("\"daily_rewards\" entry \"" + member.key + "\"", "is not a text");
            } else {
                PlayerPrefs::SetString(member.key, member.value.DecodedText());
            }
        }
    } else {
        const std::string minimum = engine::DateTime::MinValue().ToString();
        for (int id : dailyIds)
            PlayerPrefs::SetString(Key("daily_reward_", id), minimum);
    }

    for (int locationId : kLocationIdsAscending) {
        const auto location = Items::instance ? Items::instance->GetLocationItem(locationId) : nullptr;
        if (!location || location->storeField.empty()) continue;
        const JsonValue* wins = data.Find(location->storeField);
        // Leaves early instead of using a default, so a document without this entry does not reset
        // the wins to 0.
        if (wins == nullptr) continue;
        if (!wins->IsNumber()) {
            Skip("\"" + location->storeField + "\"", "is not a number");
            continue;
        }
        store.SetWins(location->locationType, UtilsBase::TruncateToInt(wins->NumericValue()));
    }

    if (const JsonValue bossWins = Section(data, "boss_wins")) {
        std::set<std::string, std::less<>> allowed;
        for (int bossId : ListKeys(Data::MarketListIDs::BOSSES))
            allowed.insert(Key("boss_level_", bossId));
        WriteNumbers(bossWins, "boss_wins", allowed, [&store](const std::string& key, int value) {
            // The key is one of the allowed ones, so what follows the prefix came from
            // std::to_string and std::stoi can parse it: "boss_level_12" gives 12.
            store.SetBossLevel(std::stoi(key.substr(std::string_view("boss_level_").size())), value);
        });
    }

    if (const JsonValue troops = Section(data, "troops_data")) {
        // Each half is optional on its own: a document with only "levels" changes levels and
        // leaves the hire flags alone.
        const JsonValue hired = Section(troops, "hired_data");
        const JsonValue levels = Section(troops, "levels");
        for (int unitId : ListInOrder(Data::MarketListIDs::UNITS)) {
            if (unitId == Data::SceneItemIDs::GAS_MASK) continue;
            // Only a number that truncates to 1 hires the unit; a missing entry dismisses it.
            // Hiring also calls AddToDeck, so this loop can change the deck text.
            if (hired) store.HireTroop(unitId, Number(hired, std::to_string(unitId), 0) == 1);
            if (levels) store.SetItemLevel(unitId, Number(levels, Key("item_level_", unitId), 0));
        }
        // Must come after the loop, since hiring adds units to the deck; written last, the
        // document's text replaces those additions.
        if (const std::optional<std::string> deck = Text(troops, "deck")) store.SetData("troops", *deck);
    }

    const std::vector<int> boosterIds = ListKeys(Data::MarketListIDs::BOOSTERS);
    if (const JsonValue boosters = Section(data, "booster_gifts")) {
        std::set<std::string, std::less<>> allowed;
        for (int id : boosterIds) {
            allowed.insert(Key("booster_", id));
            allowed.insert(Key("booster_level_", id));
        }
        WriteNumbers(boosters, "booster_gifts", allowed, [&store](const std::string& key, int value) {
            constexpr std::string_view kLevel = "booster_level_";
            // The longer prefix is tested first because "booster_level_7" also starts with
            // "booster_". Taken as a stock key it would leave "level_7", and std::stoi would
            // throw.
            if (key.starts_with(kLevel))
                store.SetBoosterLevel(std::stoi(key.substr(kLevel.size())), value);
            else
                store.SetBoosterCount(std::stoi(key.substr(std::string_view("booster_").size())), value);
        });
    } else {
        for (int id : boosterIds) {
            // Writes explicit zeros, so the default stock of 2 does not come back for boosters the
            // document says nothing about.
            store.SetBoosterCount(id, 0);
            store.SetBoosterLevel(id, 0);
        }
    }

    // The member and the stored key are set together so that both hold the same answer; an absent
    // entry turns the flag off.
    store.popAdsRemoved = Number(data, "popupads_removed", 0) == 1;
    store.SetData("popupads_removed", store.popAdsRemoved);

    std::array<bool, kSocialKeys.size()> social{};
    for (std::size_t i = 0; i < kSocialKeys.size(); ++i)
        social[i] = Number(data, kSocialKeys[i], 0) == 1;
    for (std::size_t i = 0; i < kSocialKeys.size(); ++i)
        store.SetData(kSocialKeys[i], social[i]);

    // Last pass over the values as the store now reports them, filling what is still unset. For
    // fuel, a missing entry already became 20 above, so the initial count applies only when the
    // store reads -1, as a literal -1 in the document can cause.
    if (store.nickname().empty()) store.SetNickname(store.defaultName);
    if (store.cashCount() == -1)
        store.SetCashCount(InitialCount(static_cast<int>(Data::ResourceItemIDs::CASH)));
    if (store.coinCount() == -1)
        store.SetCoinCount(InitialCount(static_cast<int>(Data::ResourceItemIDs::COIN)));
    if (store.fuelCount() == -1)
        store.SetFuelCount(InitialCount(static_cast<int>(Data::ResourceItemIDs::FUEL)));
}

// Works on the text alone and touches no store, so the experience in a document can be read
// without restoring it. An "xp" of -1 cannot be told apart from a failure.
int SaveGame::GetXPFromData(std::string_view data) {
    if (data.empty()) return -1;
    const JsonValue document = JsonValue::Parse(data);
    if (!document.IsObject()) return -1;
    return UtilsBase::GetInt(document, {"xp"}, -1);
}

std::string SaveGame::GetUserDataText() {
    // Empty text can only mean that there is no store, since even a document without progress is
    // written as a JSON object.
    return LocalStore::instance ? GetUserData(*LocalStore::instance).ToString() : std::string();
}

void SaveGame::SetUserDataText(std::string_view text) {
    // The text is parsed only when there is a store to receive it. A parsed value that is not an
    // object is turned away by SetUserData before any write.
    if (LocalStore::instance) SetUserData(*LocalStore::instance, JsonValue::Parse(text));
}
