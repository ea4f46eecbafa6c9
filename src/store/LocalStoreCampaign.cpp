// Campaign progress and locations, tutorials, quests, skins, slots, cross-promotion, language and the
// grants of bought shop items.

#include <string>

#include "data/Items.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "store/LocalStore.hpp"
#include "store/StoredValues.hpp"

using engine::PlayerPrefs;

namespace {

// The id is appended in decimal, so Key("quest_", 12) gives "quest_12" and Key("quest_claimed_",
// 12) gives "quest_claimed_12". Saved progress is found again only through these exact texts:
// changing a prefix or an id leaves the old value behind unread.
std::string Key(std::string_view prefix, int id) {
    return std::string(prefix) + std::to_string(id);
}

std::string LocationTypeText(Data::LocationType type) {
    return std::to_string(static_cast<int>(type));
}

}  // namespace

// ---- Campaign progress and locations ----------------------------------------------------------------------

int LocalStore::GetWins(Data::LocationType locationType) const {
    const auto location =
        Items::instance ? Items::instance->GetLocationItemFromLocationType(locationType) : nullptr;
    // The wins key comes from the location's record, not from the type, so without a record there
    // is nothing to read. An empty key counts as no record, since every location lacking one would
    // otherwise share the same entry.
    if (!location || location->storeField.empty()) {
        StoredValues::Report("location type " + LocationTypeText(locationType),
                             "has no location record with a wins key");
        return 0;
    }
    return StoredValues::ReadAtLeast(location->storeField, 0, 0);
}

void LocalStore::SetWins(Data::LocationType locationType, int campaign) {
    const auto location =
        Items::instance ? Items::instance->GetLocationItemFromLocationType(locationType) : nullptr;
    if (!location || location->storeField.empty()) {
        StoredValues::Report("location type " + LocationTypeText(locationType),
                             "has no location record with a wins key");
        return;
    }
    // Replaces the stored count, it does not add to it; a caller recording one more win passes the
    // new total.
    PlayerPrefs::SetInt(location->storeField, campaign);
}

bool LocalStore::IsLocationUnlocked(int locationId) const {
    const auto location = Items::instance ? Items::instance->GetLocationItem(locationId) : nullptr;
    if (!location) {
        StoredValues::Report("location " + std::to_string(locationId),
                             "has no location record; it stays locked");
        return false;
    }
    // Any one of three conditions opens a location: a required rank of 0, a rank already reached,
    // or a stored mark of exactly 1. With unlockRank 5 and currentRank_ 3 the mark decides; at
    // rank 5 it is not even read, so writing 0 there cannot close the location.
    return location->unlockRank == 0 || currentRank_ >= location->unlockRank ||
           StoredValues::ReadInt(location->eventName + "_unlocked", -1) == 1;
}

void LocalStore::UnlockLocation(int locationId, bool isTrue) {
    const auto location = Items::instance ? Items::instance->GetLocationItem(locationId) : nullptr;
    if (!location) {
        StoredValues::Report("location " + std::to_string(locationId),
                             "has no location record; it stays locked");
        return;
    }
    PlayerPrefs::SetInt(location->eventName + "_unlocked", isTrue ? 1 : 0);
    // Raised after the mark is written, so a listener that calls IsLocationUnlocked gets the new
    // state. It carries the location's type, not the id passed in.
    OnUnlockLocationEvent.Invoke(location->locationType);
}

int LocalStore::GetCurrentCampaignDefeatCount() const {
    return StoredValues::ReadAtLeast("retry_count", 0, 0);
}

void LocalStore::SetCurrentCampaignDefeatCount(int count) {
    PlayerPrefs::SetInt("retry_count", count);
}

// ---- Tutorials and tooltips ------------------------------------------------------------------------------

bool LocalStore::IsTutorialPlayed(int tutorialId) const {
    // Only 1 means played; a missing key falls back to 0 and reads as not played.
    return StoredValues::ReadInt(Key("tutorial_", tutorialId), 0) == 1;
}

void LocalStore::MarkTutorialAsPlayed(int tutorialId) {
    PlayerPrefs::SetInt(Key("tutorial_", tutorialId), 1);
}

bool LocalStore::IsTutorialTooltipPlayed(std::string_view id) const {
    return StoredValues::ReadInt("tutorial_tooltip_" + std::string(id), 0) == 1;
}

void LocalStore::SetTutorialTooltipPlayed(std::string_view id) {
    PlayerPrefs::SetInt("tutorial_tooltip_" + std::string(id), 1);
    Saved();
}

// ---- Quests ----------------------------------------------------------------------------------------------

int LocalStore::GetQuestValue(int questId) const {
    return StoredValues::ReadAtLeast(Key("quest_", questId), 0, 0);
}

void LocalStore::SetQuestValue(int questId, int value) {
    PlayerPrefs::SetInt(Key("quest_", questId), value);
}

bool LocalStore::IsQuestClaimed(int questId) const {
    // A quest never claimed (-1) and one reset by UnClaimQuest (0) both read as unclaimed.
    return StoredValues::ReadInt(Key("quest_claimed_", questId), -1) == 1;
}

void LocalStore::ClaimQuest(int questId) {
    PlayerPrefs::SetInt(Key("quest_claimed_", questId), 1);
}

// Clears progress together with the claim mark; clearing the mark alone would leave the quest open
// to claim with its old progress still counted.
void LocalStore::UnClaimQuest(int questId) {
    SetQuestValue(questId, 0);
    PlayerPrefs::SetInt(Key("quest_claimed_", questId), 0);
}

void LocalStore::ResetAllDailyQuests() {
    for (int questId : MarketList(Data::MarketListIDs::QUESTS))
        UnClaimQuest(questId);
    // Raised once, after the whole list is reset, so no listener sees some quests cleared and
    // others not.
    OnResetAllDailyQuestsEvent.Invoke();
}

int LocalStore::GetQuestStreakTokenCount() const {
    return StoredValues::ReadAtLeast("quest_streak_token", 0, 0);
}

void LocalStore::SetQuestStreakTokenCount(int count) {
    PlayerPrefs::SetInt("quest_streak_token", count);
    OnChangeQuestStreakTokenCountEvent.Invoke();
}

// ---- Skins -----------------------------------------------------------------------------------------------

void LocalStore::SelectSkin(Data::SkinColor skinColor) {
    // The enum's number is what gets stored, so renumbering SkinColor would change the skin
    // players have already selected.
    PlayerPrefs::SetInt("selected_skin", static_cast<int>(skinColor));
}

Data::SkinColor LocalStore::GetSelectedSkin() const {
    const int skin = StoredValues::ReadInt("selected_skin", 0);
    // Checked before the cast, as a stored number need not match a colour. The test relies on
    // DEFAULT being the lowest value and BLUE the highest: a colour added after BLUE would read
    // back as DEFAULT until this bound is moved.
    if (skin < static_cast<int>(Data::SkinColor::DEFAULT) || skin > static_cast<int>(Data::SkinColor::BLUE)) {
        StoredValues::Report("\"selected_skin\"",
                             "holds " + std::to_string(skin) + ", no skin colour; using DEFAULT");
        return Data::SkinColor::DEFAULT;
    }
    return static_cast<Data::SkinColor>(skin);
}

void LocalStore::UnlockTruckSkins() {
    isSkinColorsUnlocked = true;
    PlayerPrefs::SetInt("is_skincolors_unlocked", 1);
    Saved();
    engine::Debug::Log("truck skins unlocked!");
}

// ---- Slots, cross-promotion and language -----------------------------------------------------------------

int LocalStore::GetSlotPurchasedByAds() const {
    // -1 stands for no slot, and ResetSlotPurchasedByAds writes that same value, so a reset and a
    // key never written look alike.
    return StoredValues::ReadInt("slot_id_purchased_by_ads", -1);
}

void LocalStore::SetSlotPurchasedByAds(int slotId) {
    PlayerPrefs::SetInt("slot_id_purchased_by_ads", slotId);
}

void LocalStore::ResetSlotPurchasedByAds() {
    PlayerPrefs::SetInt("slot_id_purchased_by_ads", -1);
}

void LocalStore::ResetAllOtherGamesLinksData() {
    for (int entryId : MarketList(Data::MarketListIDs::OTHER_GAMES))
        PlayerPrefs::SetInt(Key("other_games_clicked_", entryId), 0);
}

int LocalStore::GetSelectedLanguageIndex() const {
    const int index = StoredValues::ReadInt("selected_language_index", -1);
    // -1 is a valid answer, none chosen, so only lower values are reported: -2 becomes -1. There
    // is no upper limit here; a caller indexing a language list must check the index against its
    // size.
    if (index < -1) {
        StoredValues::Report("\"selected_language_index\"",
                             "holds " + std::to_string(index) + "; using none chosen");
        return -1;
    }
    return index;
}

void LocalStore::SetSelectedLanguageIndex(int languageIndex) {
    PlayerPrefs::SetInt("selected_language_index", languageIndex);
}

// ---- Grants ----------------------------------------------------------------------------------------------

void LocalStore::FinishAchievement(int id) {
    // Maps an achievement id to its grant; an id without a case does nothing and logs nothing. The
    // ids here are not the troop ids: 347 leads to UnlockSpyGirl, which hires troop 348.
    switch (id) {
        case 306:
            RemovePopupAds();
            break;
        case 307:
            UnlockTruckSkins();
            break;
        case 310:
            UnlockPillBox();
            break;
        case 311:
            // Hires the troop directly, with no unlock flag or stored key set here, unlike the
            // other troop grants.
            HireTroop(295, true);
            break;
        case 345:
            // Depends on the location having a record; without one UnlockLocation only logs and
            // nothing is granted.
            UnlockLocation(static_cast<int>(Data::LocationIDs::COLDWAR), true);
            break;
        case 347:
            UnlockSpyGirl();
            break;
        case 402:
            UnlockLocation(static_cast<int>(Data::LocationIDs::INTENSE_WAR), true);
            break;
        case 406:
            UnlockM4Sherman();
            break;
        case 407:
            UnlockMortarInfantry();
            break;
        case 545:
            UnlockBomber();
            break;
        default:
            break;
    }
}

void LocalStore::RemovePopupAds() {
    popAdsRemoved = true;
    PlayerPrefs::SetInt("popupads_removed", 1);
    Saved();
    engine::Debug::Log("popup ads removed!");
    // Comes last, so listeners find both the member and the stored key already showing the ads as
    // removed.
    OnRemovePopupAdsEvent.Invoke();
}

void LocalStore::UnlockPillBox() {
    isPillboxUnlocked = true;
    PlayerPrefs::SetInt("pillbox_unlocked", 1);
    // The member and the key are set before hiring, so anything that runs during HireTroop already
    // finds the pillbox unlocked. The other troop unlocks below keep the same order.
    HireTroop(297, true);
}

void LocalStore::UnlockSpyGirl() {
    isSpyGirlUnlocked = true;
    PlayerPrefs::SetInt("spygirl_unlocked", 1);
    HireTroop(348, true);
}

void LocalStore::UnlockM4Sherman() {
    isM4ShermanUnlocked = true;
    PlayerPrefs::SetInt("m4_sherman_unlocked", 1);
    HireTroop(263, true);
}

void LocalStore::UnlockMortarInfantry() {
    isMortarInfantryUnlocked = true;
    PlayerPrefs::SetInt("mortar_infantry_unlocked", 1);
    HireTroop(410, true);
}

void LocalStore::UnlockBomber() {
    isBomberUnlocked = true;
    PlayerPrefs::SetInt("bomber_unlocked", 1);
    HireTroop(411, true);
}
