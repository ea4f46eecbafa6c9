// The progress store's object, its properties, the generic accessors, loading and resetting. The
// per-topic operations are in the LocalStore*.cpp files beside this one.

#include "store/LocalStore.hpp"

#include <memory>

#include "data/Items.hpp"
#include "data/ProgressView.hpp"
#include "data/RecordServices.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "store/StoredValues.hpp"

using engine::PlayerPrefs;

LocalStore* LocalStore::instance = nullptr;

namespace {

constexpr int kDefaultAvatar = 56;
constexpr int kFirstLocation = static_cast<int>(Data::LocationIDs::LOCATION_1);

// The location ids in ascending numeric order: the order in which loading and resetting visit them.
constexpr std::array<int, 6> kLocationIdsAscending = {445, 446, 448, 449, 450, 627};

bool IsLocationId(int id) {
    for (int location : kLocationIdsAscending)
        if (location == id) return true;
    return false;
}

// Sets a flag for the length of a scope and puts back its earlier value however the scope ends (a
// throwing callback must not leave saving switched off for the rest of the session; a reset run from
// inside the load's callback must not end the load's suppression early).
class LoadingScope {
public:
    explicit LoadingScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~LoadingScope() { flag_ = before_; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    bool& flag_;
    bool before_;
};

}  // namespace

LocalStore::LocalStore() {
    instance = this;
    StoredValues::ForgetReports();
    ProgressView::Install(&progressView_);
    Data::RecordServices::getBoosterLevel = [](int itemId) {
        return LocalStore::instance ? LocalStore::instance->GetBoosterLevel(itemId) : 0;
    };
}

LocalStore::~LocalStore() {
    if (instance != this) return;
    instance = nullptr;
    ProgressView::Install(nullptr);
    Data::RecordServices::getBoosterLevel = nullptr;
}

// ---- Properties ------------------------------------------------------------------------------------------

void LocalStore::Saved() {
    if (!isLoadingUser) OnChangedUserData();
}

void LocalStore::SetNickname(std::string_view value) {
    nickname_ = std::string(value);
    PlayerPrefs::SetString("nickname", nickname_);
    Saved();
}

void LocalStore::SetAvatar(int value) {
    avatar_ = value;
    PlayerPrefs::SetInt("avatar", value);
    Saved();
}

void LocalStore::SetSelectedLocation(int value) {
    selectedLocation_ = value;
    PlayerPrefs::SetInt("selected_location", value);
    Saved();
}

void LocalStore::SetIsSoundEffectsOn(bool value) {
    isSoundEffectsOn_ = value;
    PlayerPrefs::SetInt("is_sound_effects_on", value ? 1 : 0);
}

void LocalStore::SetIsMusicOn(bool value) {
    isMusicOn_ = value;
    PlayerPrefs::SetInt("is_music_on", value ? 1 : 0);
}

void LocalStore::SetCurrentRank(int value) {
    currentRank_ = value;
    OnChangeCurrentRankEvent.Invoke();
}

void LocalStore::SetXp(int value) {
    if (value < 0) value = 0;
    xp_ = value;
    PlayerPrefs::SetInt("xp", value);
    Saved();
    if (Items::instance) {
        SetCurrentRank(Items::instance->GetPlayerRankFromXP(value));
    } else {
        engine::Debug::LogError("LocalStore: no catalogue to tell the rank of " + std::to_string(value) +
                                " xp");
    }
    OnChangeXPCountEvent.Invoke();
}

namespace {

// The currency rule: a negative amount becomes 0 once the key has held a stored value (a key never
// stored keeps the negative marker until loading replaces it with the initial count).
int CurrencyValue(std::string_view key, int value) {
    if (value < 0 && PlayerPrefs::GetInt(key, -1) != -1) return 0;
    return value;
}

}  // namespace

void LocalStore::SetCashCount(int value) {
    cashCount_ = CurrencyValue("cash_count", value);
    PlayerPrefs::SetInt("cash_count", cashCount_);
    Saved();
    OnChangeCashCountEvent.Invoke();
}

void LocalStore::SetCoinCount(int value) {
    coinCount_ = CurrencyValue("coin_count", value);
    PlayerPrefs::SetInt("coin_count", coinCount_);
    Saved();
    OnChangeCoinCountEvent.Invoke();
}

void LocalStore::SetFuelCount(int value) {
    fuelCount_ = CurrencyValue("fuel_count", value);
    PlayerPrefs::SetInt("fuel_count", fuelCount_);
    Saved();
    OnChangeFuelCountEvent.Invoke();
}

// ---- Generic accessors -----------------------------------------------------------------------------------

void LocalStore::SetData(std::string_view key, std::string_view value) {
    PlayerPrefs::SetString(key, value);
}

void LocalStore::SetData(std::string_view key, int value) {
    PlayerPrefs::SetInt(key, value);
}

void LocalStore::SetData(std::string_view key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

int LocalStore::GetDataInt(std::string_view key, int def) const {
    return PlayerPrefs::GetInt(key, def);
}

std::string LocalStore::GetDataString(std::string_view key, std::string_view def) const {
    return PlayerPrefs::GetString(key, def);
}

bool LocalStore::GetDataBool(std::string_view key, bool def) const {
    const int value = PlayerPrefs::GetInt(key, -1);
    return value == -1 ? def : value == 1;
}

void LocalStore::OnChangedUserData() {
    OnChangedUserDataEvent.Invoke();
}

// ---- Loading and resetting -------------------------------------------------------------------------------

int LocalStore::InitialCount(int resourceId) {
    const auto resource = Items::instance ? Items::instance->GetResourceItem(resourceId) : nullptr;
    if (!resource) {
        engine::Debug::LogError("LocalStore: the catalogue has no resource " + std::to_string(resourceId) +
                                "; a new player starts with 0 of it");
        return 0;
    }
    return resource->initialCount;
}

void LocalStore::LoadUserData(std::string_view /*data*/, const std::function<void()>& callback) {
    LoadingScope loading(isLoadingUser);

    SetNickname(StoredValues::ReadString("nickname", ""));
    SetAvatar(StoredValues::ReadInt("avatar", kDefaultAvatar));
    SetXp(StoredValues::ReadInt("xp", -1));
    if (Items::instance) SetCurrentRank(Items::instance->GetPlayerRankFromXP(xp_));

    // A key never stored leaves -1 in the field here; the initial counts replace it below.
    SetCashCount(StoredValues::ReadInt("cash_count", -1));
    SetCoinCount(StoredValues::ReadInt("coin_count", -1));
    SetFuelCount(StoredValues::ReadInt("fuel_count", -1));

    const int skins = StoredValues::ReadInt("is_skincolors_unlocked", -1);
    isSkinColorsUnlocked = skins == -1 || skins == 1;

    // Every location's wins key exists after loading.
    for (int locationId : kLocationIdsAscending) {
        const auto location = Items::instance ? Items::instance->GetLocationItem(locationId) : nullptr;
        if (!location || location->storeField.empty()) {
            StoredValues::Report("location " + std::to_string(locationId),
                                 "has no location record with a wins key");
            continue;
        }
        PlayerPrefs::SetInt(location->storeField, StoredValues::ReadAtLeast(location->storeField, 0, 0));
    }

    int location = StoredValues::ReadInt("selected_location", kFirstLocation);
    if (!IsLocationId(location)) {
        StoredValues::Report("\"selected_location\"",
                             "names no location; using " + std::to_string(kFirstLocation));
        location = kFirstLocation;
    }
    SetSelectedLocation(location);

    const int effects = StoredValues::ReadInt("is_sound_effects_on", -1);
    SetIsSoundEffectsOn(effects == -1 || effects == 1);
    const int music = StoredValues::ReadInt("is_music_on", -1);
    SetIsMusicOn(music == -1 || music == 1);

    popAdsRemoved = StoredValues::ReadInt("popupads_removed", -1) == 1;
    engine::Debug::Log(std::string("popupads_removed: ") + (popAdsRemoved ? "True" : "False"));

    isPillboxUnlocked = StoredValues::ReadInt("pillbox_unlocked", -1) == 1;
    isSpyGirlUnlocked = StoredValues::ReadInt("spygirl_unlocked", -1) == 1;
    isM4ShermanUnlocked = StoredValues::ReadInt("m4_sherman_unlocked", -1) == 1;
    isMortarInfantryUnlocked = StoredValues::ReadInt("mortar_infantry_unlocked", -1) == 1;
    isBomberUnlocked = StoredValues::ReadInt("bomber_unlocked", -1) == 1;

    if (nickname_.empty()) SetNickname(defaultName);

    if (cashCount_ == -1) SetCashCount(InitialCount(static_cast<int>(Data::ResourceItemIDs::CASH)));
    if (coinCount_ == -1) SetCoinCount(InitialCount(static_cast<int>(Data::ResourceItemIDs::COIN)));
    if (fuelCount_ == -1) SetFuelCount(InitialCount(static_cast<int>(Data::ResourceItemIDs::FUEL)));

    InitDeck();

    if (callback) callback();
}

void LocalStore::ResetLocalStore() {
    LoadingScope loading(isLoadingUser);

    SetNickname(defaultName);
    SetXp(0);
    SetFuelCount(20);
    SetCashCount(InitialCount(static_cast<int>(Data::ResourceItemIDs::CASH)));
    SetCoinCount(InitialCount(static_cast<int>(Data::ResourceItemIDs::COIN)));

    // The stored key stays as it is; only this session's flag drops.
    isSkinColorsUnlocked = false;

    ResetAllDailyRewardsData();

    for (int locationId : kLocationIdsAscending) {
        const auto location = Items::instance ? Items::instance->GetLocationItem(locationId) : nullptr;
        if (!location) {
            StoredValues::Report("location " + std::to_string(locationId), "has no location record");
            continue;
        }
        UnlockLocation(locationId, false);
        SetWins(location->locationType, 0);
    }

    SetSelectedLocation(kFirstLocation);

    popAdsRemoved = false;
    PlayerPrefs::SetInt("popupads_removed", 0);

    ResetAllBossData();
    ResetAllTruckData();
    ResetAllTroopsData();
    ResetAllBoosters();
    ResetAllOtherGamesLinksData();

    InitDeck();

    for (const char* key : {"facebook_subscribed", "youtube_subscribed", "instagram_subscribed",
                            "pvp_button_clicked", "shared_app", "rated_app"})
        PlayerPrefs::SetInt(key, 0);

    // Left as they are: the avatar and the sound switches; the five grant flags and their keys;
    // "is_skincolors_unlocked"; tutorials and tooltips; quest values, claims and streak tokens;
    // "checked_and_updated_for_old_users"; the truck skin; "retry_count"; the language; the slot bought
    // with an advertisement; the login stamp; the fuel production start; the daily-reward cycle; the
    // deal index; and every key that other components keep here.
}

void LocalStore::InitDeck() {
    const char* kMigrated = "checked_and_updated_for_old_users";
    if (StoredValues::ReadString("troops", "").empty()) {
        const std::vector<int> unlocked =
            Items::instance ? Items::instance->GetUnlockedUnits() : std::vector<int>{};
        for (int unitId : unlocked)
            if (unitId != Data::SceneItemIDs::GAS_MASK) AddToDeck(unitId);
        PlayerPrefs::SetInt(kMigrated, 1);
        return;
    }
    if (StoredValues::ReadInt(kMigrated, -1) != 1) {
        const std::vector<int> unlocked =
            Items::instance ? Items::instance->GetUnlockedUnits() : std::vector<int>{};
        for (int unitId : unlocked)
            if (unitId != Data::SceneItemIDs::GAS_MASK) HireTroop(unitId, true);
        PlayerPrefs::SetInt(kMigrated, 1);
        engine::Debug::Log(kMigrated);
    }
}

// ---- Catalogue lists -------------------------------------------------------------------------------------

std::vector<int> LocalStore::MarketList(int listId) {
    const auto list = Items::instance ? Items::instance->GetMarketItem(listId) : nullptr;
    if (!list) {
        StoredValues::Report("market list " + std::to_string(listId), "is missing from the catalogue");
        return {};
    }
    return list->GetItems();
}

std::vector<int> LocalStore::MarketKeys(int listId) {
    const auto list = Items::instance ? Items::instance->GetMarketItem(listId) : nullptr;
    if (!list) {
        StoredValues::Report("market list " + std::to_string(listId), "is missing from the catalogue");
        return {};
    }
    return list->items.Keys();
}
