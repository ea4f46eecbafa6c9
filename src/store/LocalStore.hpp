#pragma once
// The player's progress: everything earned or chosen between sessions (name and avatar, experience and
// rank, cash, coins and fuel, the deck and hired troops, upgrade levels, booster stocks, campaign and
// boss progress, daily rewards, quests, trucks and skins, tutorials and one-time flags).
//
// Every value lives in the engine's preference store (engine::PlayerPrefs) and every change is written
// there at once; a write is durable when the call returns, so a process that dies between two writes
// loses neither. A few scalars are cached in fields; per-item values (levels, stocks, flags) are read
// from the store on every call.
//
// Life: the start-up sequence creates the one LocalStore right after the catalogue (Items), which makes
// it `instance`; the constructor reads nothing. LoadUserData then fills the cached fields and the
// first-start values. From its construction on, the catalogue reads the player's progress through this
// object (it installs a view of itself, which it owns, as the catalogue's ProgressView, and itself as the
// records' booster-level source); its destructor takes both back.
//
// Saving: a "saving" write calls OnChangedUserData after its store write unless isLoadingUser is set,
// which raises OnChangedUserDataEvent (the saved-game synchronisation restarts its save routine on it).
// Loading and resetting set isLoadingUser and so trigger no save.
//
// The layers above: the store names none of the windows and controllers that react to its changes or
// answer its questions. It raises an event after each such change (the section "What the store tells
// the layers above"), and a component that cares adds itself to the event of the one store while it
// exists, with itself as owner key, and removes itself when it goes; a store made later starts with no
// listeners. The two questions it asks the battle are installed queries, empty unless the battle
// orchestrator installs them.
//
// Stored values that are not what they should be (a key holding another type, a negative count, an
// index outside its list, a date text that does not parse) read as the key's default or are clamped
// into range, with a warning in the log; they never stop an operation.
//
// Dates are stored as text in one culture-independent form, "yyyy-MM-dd HH:mm:ss" (engine::DateTime),
// local time except for the daily-reward calendar's stamp, which is UTC. Elapsed times measured from a
// stored date never go negative: when the clock was set back they read as 0.
//
// Main thread only.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/DataTypes.hpp"
#include "common/JsonValue.hpp"
#include "data/IntMap.hpp"
#include "engine/core/Event.hpp"
#include "engine/time/WallClock.hpp"
#include "store/LocalStoreProgressView.hpp"
#include "store/MarkedTimer.hpp"
#include "store/UserData.hpp"

class LocalStore {
public:
    // The one progress store; set by the constructor, cleared when that store is destroyed.
    static LocalStore* instance;

    LocalStore();
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    // The saved-game document built from this store, and its restore (see store/SaveGame.hpp).
    JsonValue GetUserData();
    void SetUserData(const JsonValue& data);

    // ---- State ----------------------------------------------------------------------------------------

    // True while LoadUserData (its callback included) or ResetLocalStore runs: no save is triggered.
    bool isLoadingUser = false;
    bool popAdsRemoved = false;  // pop-up advertisements removed ("popupads_removed")
    // Grants of bought shop items (their keys in the comments).
    bool isPillboxUnlocked = false;         // "pillbox_unlocked"
    bool isSpyGirlUnlocked = false;         // "spygirl_unlocked"
    bool isM4ShermanUnlocked = false;       // "m4_sherman_unlocked"
    bool isMortarInfantryUnlocked = false;  // "mortar_infantry_unlocked"
    bool isBomberUnlocked = false;          // "bomber_unlocked"
    // The backend identity record; nothing assigns it, so it stays none.
    std::optional<Data::UserData> user;
    // Truck skin colours beyond the default are available.
    bool isSkinColorsUnlocked = false;
    // Named real-time marks (the shop's deal rotation).
    MarkedTimer markedTimer;

    const std::string defaultName = "Player";
    // The tooltip ids of the tutorial hints, in this order.
    const std::array<std::string, 8> tutorialToolTipKeys = {
        "campaign_button", "mission_play_button", "rate_button",          "share_button",
        "units_button",    "truck_button",        "daily_rewards_button", "units_upgrade_button"};

    // Raised after every write of the value named, without arguments. Listeners add and remove
    // themselves; raising with no listener does nothing.
    engine::Event<> OnChangeXPCountEvent;
    engine::Event<> OnChangeCashCountEvent;
    engine::Event<> OnChangeCoinCountEvent;
    engine::Event<> OnChangeFuelCountEvent;

    // ---- What the store tells the layers above ----------------------------------------------------------
    // Each is raised after the change named, with no listener doing nothing.

    // SetCurrentRank, after the field (the main menu redraws the profile).
    engine::Event<> OnChangeCurrentRankEvent;
    // UnlockLocation, after the flag is written, with the location's type (the missions window redraws
    // its page, the main menu that location's entry).
    engine::Event<Data::LocationType> OnUnlockLocationEvent;
    // RemovePopupAds, after the write and the save (the offer window closes, the menus redraw).
    engine::Event<> OnRemovePopupAdsEvent;
    // ResetAllDailyQuests, after every quest is reset (the orchestrator clears its streak track).
    engine::Event<> OnResetAllDailyQuestsEvent;
    // SetQuestStreakTokenCount, after the write (the window host raises its own streak event).
    engine::Event<> OnChangeQuestStreakTokenCountEvent;
    // AddBoosterCount, after the write and before the save, with the booster's item id (the battle
    // overlay rebuilds its booster buttons).
    engine::Event<int> OnAddBoosterCountEvent;
    // OnChangedUserData: after every saving write outside loading (the saved-game synchronisation
    // restarts its save routine).
    engine::Event<> OnChangedUserDataEvent;

    // ---- What the store asks the battle ---------------------------------------------------------------
    // Installed by the battle orchestrator while it exists and cleared when it goes; empty otherwise.

    // Whether the player can pay `cost` of resource `costType` now (the battle's wallets). Empty: the
    // catalogue's affordability test reads the stored balances (LocalStoreProgressView).
    std::function<bool(int costType, int cost)> battleCostCheck;
    // Takes a claimed quest's rewards into the earned rewards and shows them. Empty: nobody can pay a
    // quest, so UtilsProgress::ClaimQuest refuses the claim.
    std::function<void(const Data::IntMap& rewards)> questRewardPayer;

    // ---- Properties -----------------------------------------------------------------------------------
    // Getters answer the cached field. Setters store the field, then write the key; "saves" as above.

    const std::string& nickname() const { return nickname_; }
    void SetNickname(std::string_view value);  // "nickname"; saves
    int avatar() const { return avatar_; }
    void SetAvatar(int value);  // "avatar" (an avatar's item id); saves
    int selectedLocation() const { return selectedLocation_; }
    void SetSelectedLocation(int value);  // "selected_location" (a location item id); saves
    bool isSoundEffectsOn() const { return isSoundEffectsOn_; }
    void SetIsSoundEffectsOn(bool value);  // "is_sound_effects_on" as 1/0; does not save
    bool isMusicOn() const { return isMusicOn_; }
    void SetIsMusicOn(bool value);  // "is_music_on" as 1/0; does not save
    // The rank from experience; not stored. The setter raises OnChangeCurrentRankEvent.
    int currentRank() const { return currentRank_; }
    void SetCurrentRank(int value);
    int xp() const { return xp_; }
    // A negative value becomes 0; "xp"; saves; then currentRank from the catalogue; then the event.
    void SetXp(int value);
    // A negative value becomes 0 only once the key holds a stored value; then the key; saves; the event.
    int cashCount() const { return cashCount_; }
    void SetCashCount(int value);  // "cash_count"
    int coinCount() const { return coinCount_; }
    void SetCoinCount(int value);  // "coin_count"
    int fuelCount() const { return fuelCount_; }
    void SetFuelCount(int value);  // "fuel_count"

    // ---- Keys that other components keep here (none of these saves) ----------------------------------

    void SetData(std::string_view key, std::string_view value);
    void SetData(std::string_view key, const char* value) { SetData(key, std::string_view(value)); }
    void SetData(std::string_view key, int value);
    void SetData(std::string_view key, bool value);  // 1 or 0
    int GetDataInt(std::string_view key, int def) const;
    std::string GetDataString(std::string_view key, std::string_view def) const;
    // The int under the key read with default -1: -1 gives `def`, any other value (value == 1).
    bool GetDataBool(std::string_view key, bool def) const;

    // ---- Loading and resetting ------------------------------------------------------------------------

    // Raises OnChangedUserDataEvent.
    void OnChangedUserData();
    // Reads every cached value from the store, fills the first-start values, initialises the deck, then
    // calls `callback` (while isLoadingUser is still set). `data` is not used.
    void LoadUserData(std::string_view data, const std::function<void()>& callback);
    // Returns the progress to a new player's (fuel 20); avatar, sound, grants, tutorials, quests and
    // the other keys listed in the implementation stay. Triggers no save.
    void ResetLocalStore();
    // Fills an empty deck with the unlocked units that need no hiring, or hires the unlocked units of a
    // player from before hiring existed (once).
    void InitDeck();

    // ---- Deck and troops ------------------------------------------------------------------------------
    // Item 68 (the gas mask) sits in the units list and is skipped by the deck set-up and troop reset.

    // The ids stored in "troops", in the units list's order (market list 159), without duplicates or
    // ids outside the list, cut to the open troop slots. A new list.
    std::vector<int> GetDeck() const;
    // False unless the unit is unlocked and hired, not in the deck, and a slot is free; else appends
    // it, writes "troops" and saves.
    bool AddToDeck(int itemId);
    // False unless the deck holds the unit; else removes it, writes "troops" and saves.
    bool RemoveFromDeck(int itemId);
    bool IsTroopUnlocked(int itemId) const;
    // The unit's record has no hire cost, or "troop_hired_" + id is 1.
    bool IsTroopHired(int itemId) const;
    // Writes the hired flag; when true also adds the unit to the deck (while a slot is free); saves.
    void HireTroop(int itemId, bool isTrue);
    // Every unit but 68 unhired and at level 0; the deck emptied.
    void ResetAllTroopsData();

    // ---- Upgrade levels -------------------------------------------------------------------------------
    // A never-stored level is stored at its first value (0, bosses 1) on the first read.

    int GetItemLevel(int itemId);                 // units and trucks; 0 and up
    void SetItemLevel(int itemId, int level);     // saves
    int GetBossLevel(int itemId);                 // the level fought next; 1 and up
    void SetBossLevel(int itemId, int level);     // saves
    void ResetAllBossData();                      // every boss of market list 223 at level 1
    int GetBoosterLevel(int itemId);              // 0 to 10
    void SetBoosterLevel(int itemId, int level);  // saves

    // ---- Booster stock --------------------------------------------------------------------------------

    // "booster_" + id; 2 when never stored; never negative.
    int GetBoosterCount(int itemId) const;
    void SetBoosterCount(int itemId, int count);  // saves
    // Stores count + the current stock clamped to 0..999999 (the result kept at 0 or more); raises
    // OnAddBoosterCountEvent; saves.
    void AddBoosterCount(int itemId, int count);
    void UseBooster(int itemId);  // one fewer, not below 0; saves
    void ResetAllBoosters();      // every booster of market list 451: stock 0, level 0

    // ---- Campaign progress and locations (none of these saves) -----------------------------------------

    // The number of the last campaign mission won in that location (its record's storeField key).
    int GetWins(Data::LocationType locationType) const;
    void SetWins(Data::LocationType locationType, int campaign);
    // Open from rank 0, at the location's unlock rank, or once bought (eventName + "_unlocked").
    bool IsLocationUnlocked(int locationId) const;
    // Writes the bought flag, then raises OnUnlockLocationEvent.
    void UnlockLocation(int locationId, bool isTrue);
    int GetCurrentCampaignDefeatCount() const;  // "retry_count"
    void SetCurrentCampaignDefeatCount(int count);

    // ---- Fuel production ------------------------------------------------------------------------------

    // Stores the local time `elapsedTime` seconds ago as the start of fuel production; saves.
    void StartFuelProduction(int elapsedTime);
    // Whole seconds since the stored start, never negative. Production never started: the time it takes
    // to fill the fuel maximum, with a start stored that far back. A start that does not parse: 0.
    int GetFuelProductionTime();

    // ---- Daily rewards --------------------------------------------------------------------------------
    // The seven-day calendar is market list 544; its entries' keys hold 1/0, the other daily-reward
    // records' keys the local date of their last collection.

    void SetRewardCollected(int rewardId, engine::DateTime dateTime);  // saves
    // The stored date; when none parses, the local time now less the record's time plus 10 seconds, so a
    // never-collected reward is ready 10 seconds later. Nothing is written.
    engine::DateTime GetLastCollectedTimeOfReward(int rewardId) const;
    // Marks a calendar entry collected (not for -1) and stamps the UTC time; saves.
    void SetDailyRewardCollected(int rewardId);
    bool IsDailyRewardCollected(int rewardId) const;
    // The collected calendar entries, in calendar order.
    std::vector<int> GetCollectedDailyRewards() const;
    // The stored UTC stamp; when none parses, one day (20 s in DEVELOPMENT and STAGING builds) before
    // now, which is then stored.
    engine::DateTime GetLastCollectedTimeOfDailyReward();
    // The calendar entry ready now, or -1. Restarts the calendar after more than two periods without a
    // collection, and starts a new cycle once the calendar is complete.
    int GetDailyRewardReadyForCollect();
    // The entry after the ready one (or the next due), or -1 at the end of the calendar.
    int GetTomorrowsReward();
    int GetDailyRewardCycle() const;
    void IncrementDailyRewardCycle();
    void ResetDailyRewardCycle();
    // Every daily-reward record's date to the minimum date, every calendar entry to 0, no stamp.
    void ResetAllDailyRewardsData();

    // ---- Tutorials and tooltips ----------------------------------------------------------------------

    bool IsTutorialPlayed(int tutorialId) const;
    void MarkTutorialAsPlayed(int tutorialId);  // does not save
    bool IsTutorialTooltipPlayed(std::string_view id) const;
    void SetTutorialTooltipPlayed(std::string_view id);  // saves

    // ---- Quests and the login time stamp (none of these saves) -----------------------------------------

    int GetQuestValue(int questId) const;  // never negative
    void SetQuestValue(int questId, int value);
    bool IsQuestClaimed(int questId) const;
    void ClaimQuest(int questId);
    void UnClaimQuest(int questId);  // progress 0 and not claimed
    // Every quest of market list 707 unclaimed at 0; then OnResetAllDailyQuestsEvent.
    void ResetAllDailyQuests();
    int GetQuestStreakTokenCount() const;  // never negative
    // Writes the count, then raises OnChangeQuestStreakTokenCountEvent.
    void SetQuestStreakTokenCount(int count);
    // The stored local date; now when none parses.
    engine::DateTime GetLastLoginTimeStamp() const;
    void SetLastLoginTimeStamp(engine::DateTime dateTime);

    // ---- Trucks and skins -----------------------------------------------------------------------------

    int GetSelectedTruck() const;  // 259 when none was chosen
    void SelectTruck(int itemId);  // saves
    bool IsTruckUnlocked(int itemId) const;
    void ResetAllTruckData();                    // no truck chosen; every truck of market list 260 at level 0
    void SelectSkin(Data::SkinColor skinColor);  // does not save
    Data::SkinColor GetSelectedSkin() const;
    void UnlockTruckSkins();  // saves

    // ---- Shop, slots, cross-promotion and language ------------------------------------------------------

    // The position in market list 308 of the shop deal to show now; moves to the next deal (wrapping)
    // once the current one has been offered for its offer time.
    int GetCurrentDealIndex();
    int GetSlotPurchasedByAds() const;       // -1 for none
    void SetSlotPurchasedByAds(int slotId);  // does not save
    void ResetSlotPurchasedByAds();
    void ResetAllOtherGamesLinksData();                // every entry of market list 644 not clicked
    int GetSelectedLanguageIndex() const;              // -1 for none chosen
    void SetSelectedLanguageIndex(int languageIndex);  // does not save

    // ---- Grants ---------------------------------------------------------------------------------------

    // Grants the unlock that a bought shop item's linked reward id names (306, 307, 310, 311, 345, 347,
    // 402, 406, 407, 545); other ids do nothing.
    void FinishAchievement(int id);
    void RemovePopupAds();  // saves; then OnRemovePopupAdsEvent
    // Each sets its flag and key, then hires its unit (which saves).
    void UnlockPillBox();
    void UnlockSpyGirl();
    void UnlockM4Sherman();
    void UnlockMortarInfantry();
    void UnlockBomber();

private:
    // Calls OnChangedUserData unless loading.
    void Saved();
    // The ids of a market list in position order; empty (logged once) when the catalogue lacks it.
    static std::vector<int> MarketList(int listId);
    // The keys of a market list's item map; empty (logged once) when the catalogue lacks it.
    static std::vector<int> MarketKeys(int listId);
    // The initial count of a resource; 0 (logged) when the catalogue lacks it.
    static int InitialCount(int resourceId);

    // The catalogue's view of this store, installed while the store exists.
    LocalStoreProgressView progressView_;
    std::string nickname_;
    int avatar_ = 0;
    int selectedLocation_ = 0;
    bool isSoundEffectsOn_ = false;
    bool isMusicOn_ = false;
    int currentRank_ = 0;
    int xp_ = 0;
    int cashCount_ = 0;
    int coinCount_ = 0;
    int fuelCount_ = 0;
};
