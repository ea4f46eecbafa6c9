// The catalogue's read side: look-ups by id, name and level, and the answers derived from the records
// and the player's progress. Every look-up scans its list in configuration order.

#include <algorithm>
#include <cmath>

#include "common/Config.hpp"
#include "common/UtilsBase.hpp"
#include "data/Items.hpp"
#include "data/ProgressView.hpp"

namespace {

// Returns the first record that satisfies the predicate, so when two records match, the one
// earlier in the configuration wins. The result shares ownership with the list, and null means
// that nothing matched. Each element is dereferenced before it is tested, so the list must not
// hold null pointers.
template <class Record, class Pred>
std::shared_ptr<Record> FindFirst(const std::vector<std::shared_ptr<Record>>& list, Pred pred) {
    for (const auto& record : list)
        if (pred(*record)) return record;
    return nullptr;
}

// Works for a record type with an itemId field. An unknown ID gives null, which the one-line
// getters below pass straight on, so their callers have to test the result.
template <class Record>
std::shared_ptr<Record> FindById(const std::vector<std::shared_ptr<Record>>& list, int itemId) {
    return FindFirst(list, [itemId](const Record& r) { return r.itemId == itemId; });
}

// Level n is element n - 1 for 1 <= n <= count.
template <class Record>
std::shared_ptr<Record> AtLevel(const std::vector<std::shared_ptr<Record>>& list, int level) {
    // The range test must come before the subtraction: level 0 would otherwise become -1 and turn
    // into a huge unsigned index. With three records, level 3 reads element 2, while levels 0 and
    // 4 give null.
    if (level < 1 || level > static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(level - 1)];
}

// Campaign missions from this number on pay their stored coins and experience back down.
constexpr int kFirstScaledDownMission = 151;
// Boss rewards grow by this factor per boss level above 1.
constexpr float kBossRewardGrowth = 1.6f;

}  // namespace

// ---- Look-ups by key ---------------------------------------------------------------------------------

std::shared_ptr<Data::SceneItemData> Items::GetSceneItemById(int itemId) const {
    return FindById(_sceneItems, itemId);
}
std::shared_ptr<Data::UnitLevelItemData> Items::GetUnitLevelItemById(int itemId) const {
    return FindById(_unitLevelItems, itemId);
}
std::shared_ptr<Data::MissionItemData> Items::GetMissionItemFromId(int itemId) const {
    return FindById(_missionItems, itemId);
}
std::shared_ptr<Data::BossItemData> Items::GetBossItem(int bossId) const {
    return FindById(_bossItems, bossId);
}
std::shared_ptr<Data::LocationItemData> Items::GetLocationItem(int locationId) const {
    return FindById(_locationItems, locationId);
}
// Matches the locationType stored in the record. The GetLocationItem overload that takes a
// LocationType instead translates the type to a fixed ID and searches by itemId, so the two agree
// only as long as the configuration pairs types and IDs in the same way.
std::shared_ptr<Data::LocationItemData> Items::GetLocationItemFromLocationType(
    Data::LocationType locationType) const {
    return FindFirst(_locationItems, [locationType](const Data::LocationItemData& r) {
        return r.locationType == locationType;
    });
}
std::shared_ptr<Data::BoosterPackItemData> Items::GetBoosterPackItem(int itemId) const {
    return FindById(_boosterPackItems, itemId);
}
std::shared_ptr<Data::ResourceItemData> Items::GetResourceItem(int itemId) const {
    return FindById(_resourceItems, itemId);
}
// The key here is the mission that the tutorial targets, not the tutorial's own itemId.
std::shared_ptr<Data::TutorialItemData> Items::GetTutorialItem(int mission) const {
    return FindFirst(_tutorialItems,
                     [mission](const Data::TutorialItemData& r) { return r.targettedMission == mission; });
}
std::shared_ptr<Data::MarketItemData> Items::GetMarketItem(int itemId) const {
    return FindById(_marketItems, itemId);
}
std::shared_ptr<Data::ShopItemData> Items::GetShopItem(int itemId) const {
    return FindById(_shopItems, itemId);
}
std::shared_ptr<Data::CrateItemData> Items::GetCrateItem(int itemId) const {
    return FindById(_crateItems, itemId);
}
std::shared_ptr<Data::OtherGamesItemData> Items::GetOtherGameItem(int itemId) const {
    return FindById(_otherGamesItems, itemId);
}
std::shared_ptr<Data::QuestItemData> Items::GetQuestItem(int itemId) const {
    return FindById(_questItems, itemId);
}
std::shared_ptr<Data::ProjectileItemData> Items::GetProjectileItem(int projectileId) const {
    return FindById(_projectileItems, projectileId);
}
std::shared_ptr<Data::DialoguesData> Items::GetDialogueItem(int itemId) const {
    return FindById(_dialoguesItems, itemId);
}
std::shared_ptr<Data::DailyRewardItemData> Items::GetDailyRewardItem(int itemId) const {
    return FindById(_dailyRewardItems, itemId);
}
std::shared_ptr<Data::LocalNotificationData> Items::GetLocalNotificationItem(int itemId) const {
    return FindById(_localNotificationItems, itemId);
}
std::shared_ptr<Data::SpinWheelItemData> Items::GetSpinWheelItem(int itemId) const {
    return FindById(_spinWheelItems, itemId);
}
std::shared_ptr<Data::SlotItemData> Items::GetSlotItem(int itemId) const {
    return FindById(_slotItems, itemId);
}

// Both the parent group and the name must match exactly, including case, so the same item name may
// appear in several groups.
std::shared_ptr<Data::ItemData> Items::GetItemByName(std::string_view groupName,
                                                     std::string_view itemName) const {
    for (const auto& item : _items)
        if (item->parentGroup == groupName && item->name == itemName) return item;
    return nullptr;
}

// ---- Levels ------------------------------------------------------------------------------------------

std::shared_ptr<Data::PlayerLevelItemData> Items::GetPlayerLevelItem(int level) const {
    return AtLevel(_playerLevelItems, level);
}
std::shared_ptr<Data::UnitLevelItemData> Items::GetUnitLevelItem(int level) const {
    return AtLevel(_unitLevelItems, level);
}
std::shared_ptr<Data::UnitLevelItemData> Items::GetBossLevelItem(int level) const {
    if (level >= static_cast<int>(_bossLevelItems.size())) return nullptr;
    return AtLevel(_bossLevelItems, level);
}
std::shared_ptr<Data::BoosterLevelItemData> Items::GetBooster2XAttackLevelItem(int level) const {
    return AtLevel(_booster2xAttackLevelItems, level);
}
std::shared_ptr<Data::BoosterLevelItemData> Items::GetBooster2xProductionLevelItem(int level) const {
    return AtLevel(_booster2xProductionLevelItems, level);
}
std::shared_ptr<Data::BoosterLevelItemData> Items::GetBoosterShieldLevelItem(int level) const {
    return AtLevel(_boosterShieldLevelItems, level);
}

// Walks from the highest level down and stops at the first requirement that the XP meets, which
// relies on requiredXP rising with the level. With requirements 0, 100 and 250, an XP of 120 fails
// at index 2, passes at index 1 and gives rank 2.
int Items::GetPlayerRankFromXP(int xp) const {
    // The index is unsigned, so it is compared with 0 and then decremented inside the condition.
    // The body sees size - 1 down to 0, and an empty list never enters it.
    for (std::size_t i = _playerLevelItems.size(); i-- > 0;)
        if (_playerLevelItems[i]->requiredXP <= xp) return static_cast<int>(i) + 1;
    return static_cast<int>(_playerLevelItems.size());
}

// ---- Missions and locations --------------------------------------------------------------------------

std::shared_ptr<Data::MissionItemData> Items::GetMissionItem(int mission) const {
    // Missions are keyed by name with at least two digits: mission 7 becomes CAMPAIGN_07 and
    // mission 12 becomes CAMPAIGN_12.
    const std::string name =
        mission <= 9 ? "CAMPAIGN_0" + std::to_string(mission) : "CAMPAIGN_" + std::to_string(mission);
    std::shared_ptr<Data::MissionItemData> found;
    // There is no early exit, so if two records carry the same name the later one wins, the
    // opposite of FindFirst.
    for (const auto& record : _missionItems)
        if (record->name == name) found = record;
    return found;
}

// linkedMission holds a mission record's itemId, not a campaign number, hence the look-up through
// GetMissionItemFromId. The result is null if either the boss or its mission is absent.
std::shared_ptr<Data::MissionItemData> Items::GetLinkedMissionItemFromBossId(int bossId) const {
    const auto boss = GetBossItem(bossId);
    return boss ? GetMissionItemFromId(boss->linkedMission) : nullptr;
}

Data::LocationType Items::GetLocationType(int campaign) const {
    using Data::LocationIDs;
    // The order matters where ranges overlap, because the first location in this array that
    // contains the campaign number is taken.
    static constexpr LocationIDs kAscending[] = {LocationIDs::LOCATION_1, LocationIDs::LOCATION_2,
                                                 LocationIDs::COLDWAR,    LocationIDs::INTENSE_WAR,
                                                 LocationIDs::LOCATION_3, LocationIDs::LOCATION_4};
    for (const LocationIDs id : kAscending) {
        const auto location = GetLocationItem(static_cast<int>(id));
        // Both ends of the range are inclusive, and a location without a record is skipped.
        if (location && location->startMisison <= campaign && campaign <= location->endMission)
            return location->locationType;
    }
    // A number outside every configured range counts as LOCATION_1, so callers always get a usable
    // type.
    return Data::LocationType::LOCATION_1;
}

std::shared_ptr<Data::LocationItemData> Items::GetLocationItem(Data::LocationType locationType) const {
    using Data::LocationIDs;
    using Data::LocationType;
    // Left unset on purpose of the switch below: each case assigns it, and the default returns
    // before it is read. A new location type needs its own case or it yields null.
    LocationIDs id;
    switch (locationType) {
        case LocationType::LOCATION_1:
            id = LocationIDs::LOCATION_1;
            break;
        case LocationType::COLDWAR:
            id = LocationIDs::COLDWAR;
            break;
        case LocationType::INTENSE_WAR:
            id = LocationIDs::INTENSE_WAR;
            break;
        case LocationType::LOCATION_2:
            id = LocationIDs::LOCATION_2;
            break;
        case LocationType::LOCATION_3:
            id = LocationIDs::LOCATION_3;
            break;
        case LocationType::LOCATION_4:
            id = LocationIDs::LOCATION_4;
            break;
        default:
            return nullptr;
    }
    // The cast to int selects the overload that searches by itemId.
    return GetLocationItem(static_cast<int>(id));
}

// For BOSSES the mission argument is a boss ID, otherwise a campaign number. An unknown boss or
// campaign mission gives an empty map, whereas a mission type other than these two gives null, so
// callers must handle both.
std::shared_ptr<const Data::IntMap> Items::GetRewardsFromMission(int mission,
                                                                 Data::MissionType missionType) const {
    ProgressView& progress = ProgressView::Current();
    if (missionType == Data::MissionType::BOSSES) {
        const int level = progress.GetBossLevel(mission);
        const auto boss = GetBossItem(mission);
        auto rewards = std::make_shared<Data::IntMap>();
        if (!boss) return rewards;
        for (const auto& [itemId, count] : boss->rewards) {
            float value = static_cast<float>(count);
            // Growth is compounded and rounded down at each level, not once at the end. A count of
            // 3 at boss level 3 goes 3, 4, 6, while a single multiplication by 2.56 would give 7.
            // At level 1 the count is unchanged.
            for (int l = 1; l < level; ++l)
                value = std::floor(value * kBossRewardGrowth);
            rewards->Add(itemId, UtilsBase::TruncateToInt(value));
        }
        return rewards;
    }
    if (missionType != Data::MissionType::CAMPAIGN) return nullptr;

    const auto record = GetMissionItem(mission);
    if (!record) return std::make_shared<Data::IntMap>();
    const int wins = progress.GetWins(GetLocationType(mission));
    // Wins are those of the mission's own location, compared with the campaign number. Mission 12
    // pays rewards at 11 wins and subRewards from 12 wins on.
    const Data::IntMap& chosen = wins < mission ? record->rewards : record->subRewards;
    // This pointer addresses the map inside the record but shares ownership of the whole record,
    // so the map stays valid while the caller holds it and nothing is copied.
    if (mission < kFirstScaledDownMission) return std::shared_ptr<const Data::IntMap>(record, &chosen);

    // The record's coins and experience were raised by 1 + rewardsMultiplier when it was read; from this
    // mission on every count is paid divided by that factor.
    const float divisor = 1.0f + Config::rewardsMultiplier;
    // A new map is filled because the chosen one belongs to the catalogue and must keep its stored
    // counts.
    auto scaled = std::make_shared<Data::IntMap>();
    // Rounding up keeps small rewards from vanishing: with a multiplier of 0.5 the divisor is 1.5,
    // so 10 becomes 7 and 1 stays 1.
    for (const auto& [itemId, count] : chosen)
        scaled->Add(itemId, UtilsBase::TruncateToInt(std::ceil(static_cast<float>(count) / divisor)));
    return scaled;
}

// Gifts are offered under the same condition as the first-time rewards, while wins are below the
// mission number. Null covers both an unknown mission and one already won; otherwise the result
// shares ownership of the record.
std::shared_ptr<const Data::IntMap> Items::GetGiftsFromMission(int mission) const {
    const auto record = GetMissionItem(mission);
    if (!record) return nullptr;
    const int wins = ProgressView::Current().GetWins(GetLocationType(mission));
    if (wins >= mission) return nullptr;
    return std::shared_ptr<const Data::IntMap>(record, &record->gifts);
}

// ---- Market lists ------------------------------------------------------------------------------------

std::shared_ptr<Data::MarketItemData> Items::_MarketList(int listId) const {
    // Lists are themselves market items, found by the same ID search as the rest.
    return GetMarketItem(listId);
}

std::vector<int> Items::GetAllUnitsList() const {
    std::vector<int> units;
    const auto list = _MarketList(Data::MarketListIDs::UNITS);
    if (!list) return units;
    // These exclusions apply only here: GetUnlockedUnits reads the same list unfiltered, and
    // GetUpgradeAvailableUnits leaves out just GAS_MASK.
    for (const int id : list->GetItems())
        if (id != Data::SceneItemIDs::GAS_MASK && id != 211 && id != 294 && id != 297) units.push_back(id);
    return units;
}

std::vector<int> Items::GetNPCList() const {
    const auto list = _MarketList(Data::MarketListIDs::ENEMY_UNITS);
    return list ? list->items.Keys() : std::vector<int>();
}

// Keeps the order of the list and returns an empty vector if the list is absent, so callers can
// iterate without a check.
std::vector<int> Items::_UnlockedOf(int listId) const {
    std::vector<int> unlocked;
    const auto list = _MarketList(listId);
    if (!list) return unlocked;
    ProgressView& progress = ProgressView::Current();
    for (const int id : list->GetItems())
        if (!progress.IsItemLocked(id)) unlocked.push_back(id);
    return unlocked;
}

std::vector<int> Items::GetUnlockedUnits() const {
    return _UnlockedOf(Data::MarketListIDs::UNITS);
}
std::vector<int> Items::GetUnlockedTrucks() const {
    return _UnlockedOf(Data::MarketListIDs::TRUCKS);
}

std::vector<int> Items::GetAllQuestItems() const {
    const auto list = _MarketList(Data::MarketListIDs::QUESTS);
    return list ? list->GetItems() : std::vector<int>();
}

std::vector<int> Items::GetSevenDaysRewards() const {
    const auto list = _MarketList(Data::MarketListIDs::SEVEN_DAYS_REWARDS);
    return list ? list->GetItems() : std::vector<int>();
}

// A unit is listed if it is unlocked, has a further level, and the player has both the rank and
// the means for that level.
std::vector<int> Items::GetUpgradeAvailableUnits() const {
    std::vector<int> units;
    const auto list = _MarketList(Data::MarketListIDs::UNITS);
    if (!list) return units;
    ProgressView& progress = ProgressView::Current();
    const int levelCount = static_cast<int>(_unitLevelItems.size());
    for (const int id : list->GetItems()) {
        if (id == Data::SceneItemIDs::GAS_MASK) continue;
        if (progress.IsItemLocked(id)) continue;
        const int level = progress.GetItemLevel(id);
        // The level equals the number of the record already reached, so with ten records a unit at
        // level 10 has nothing left to buy, while one at level 9 is judged by record 10.
        if (level >= levelCount) continue;
        const auto next = GetUnitLevelItem(level + 1);
        if (!next) continue;
        if (progress.currentRank() < next->unlockRank) continue;
        // Each unit's cost is tested by itself, so two listed units are not necessarily affordable
        // together.
        if (!progress.IsCostAvailable(next->cost.costType, next->cost.cost)) continue;
        units.push_back(id);
    }
    return units;
}

// ---- Troop slots -------------------------------------------------------------------------------------

bool Items::IsSlotUnlocked(int slotId) const {
    const auto slot = GetSlotItem(slotId);
    if (!slot) return false;
    ProgressView& progress = ProgressView::Current();
    const int truck = progress.GetSelectedTruck();
    // Only the entry for the currently selected truck counts, so changing trucks can lock or
    // unlock a slot. An entry pairing that truck with level 3 opens the slot once the truck is at
    // level 3 or above; a slot without a matching entry stays locked.
    for (const auto& [itemId, level] : slot->linkedUnitUnlocks) {
        if (itemId != truck || !GetSceneItemById(itemId)) continue;
        if (progress.GetItemLevel(itemId) >= level) return true;
    }
    return false;
}

int Items::GetTroopSlotCount() const {
    const auto list = _MarketList(Data::MarketListIDs::TROOP_SLOTS);
    if (!list) return 0;
    // This is compared with slot IDs, so the slot bought through an ad counts whatever truck is
    // selected.
    const int boughtWithAd = ProgressView::Current().GetSlotPurchasedByAds();
    int count = 0;
    for (const int id : list->GetItems()) {
        const bool bought = id == boughtWithAd;
        const bool unlocked = IsSlotUnlocked(id);
        // A slot that is both bought and unlocked by the truck still adds only one.
        if (bought || unlocked) ++count;
    }
    return count;
}
