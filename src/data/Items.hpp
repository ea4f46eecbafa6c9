#pragma once
// The catalogue: every record of the game-data configuration, built once per process and shared
// read-only by every part of the game.
//
// The configuration is one JSON document, a tree of named groups whose leaves are items:
//   {"groups": [{"ROOT": {"items": [...], "subgroups": [{"NAME": {group}}, ...]}}]}
// Only "groups"[0] is read; each group needs "items" and "subgroups" (either may be empty); each item
// needs "id" and "name". Group names are unique in the tree.
//
// Life: the start-up sequence creates the one Items (which becomes `instance` and starts the remote-
// configuration fetch), hands it the document text in `appConfig`, and calls LoadConfigs. The whole
// catalogue is built inside that call, in the first frame; the wave-graph table is read from the
// streaming-assets folder right after it. Nothing is rebuilt later. Look-ups may be called from then on,
// from the main thread only; they scan their lists in configuration order and the first match wins
// (mission names: the last). A look-up that finds nothing answers null and logs nothing.
//
// A load that meets a configuration without the group tree, without a group of the load order,
// without "MAX_UNITS_COUNTS" (or its "uc" list), with a unit listed twice in "uc" or with an item its
// record cannot read stops at that step: one error line names what is wrong and where, the lists built
// so far stay, the later steps do not run and the callback is not called.
//
// Records and the maps of records are shared with every caller for the life of the process; treat them
// as read-only. Look-ups that build a list return a new one that the caller owns.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/DataTypes.hpp"
#include "common/JsonValue.hpp"
#include "data/BattleRecords.hpp"
#include "data/CalendarRecords.hpp"
#include "data/IntMap.hpp"
#include "data/ItemData.hpp"
#include "data/LevelRecords.hpp"
#include "data/MissionItemData.hpp"
#include "data/SceneItemData.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class IRemoteConfig;
class Texture;
}  // namespace engine
namespace Data {
class IOResponse;
}

class Items {
public:
    // The one catalogue; set by the constructor, cleared when that catalogue is destroyed.
    static Items* instance;

    // Becomes `instance`, sets useInAppReview and starts the remote-configuration fetch. The lists do
    // not exist until Init.
    Items();
    // A catalogue that asks the remote configuration for nothing (tools that only read the game data).
    explicit Items(bool fetchRemoteConfig);
    ~Items();
    Items(const Items&) = delete;
    Items& operator=(const Items&) = delete;

    // ---- Loading ------------------------------------------------------------------------------------

    // The game-data configuration document as text (the start-up component's configuration asset). The
    // configuration routine parses it; when it is unset nothing is built.
    std::optional<std::string> appConfig;
    // The component whose object runs the catalogue's routines (the start-up component). When it is
    // unset or gone, the catalogue runs them on a persistent object of its own.
    engine::Ref<engine::Component> routineHost;

    // Creates every list and the group table, empty.
    void Init();
    // Builds the catalogue and calls `callback` once every record table is built, before this call
    // returns (the configuration routine's first step does the whole build). With the game's own backend
    // switched on (Config::inHouseServerEnabled) it builds from the backend instead
    // (LoadConfigsFromServer). Then reads the wave-graph table.
    void LoadConfigs(std::function<void()> callback);
    // The backend variant: asks the backend for "/appconfig" and, when the reply comes, builds from its
    // "data" with load steps 1 to 14 and 17 to 19 only, then calls `callback` (when given). No wave
    // graphs. Without a reply (backend off, time-out, error) nothing is built and nothing is called.
    void LoadConfigsFromServer(std::function<void()> callback);
    // Builds every table at once from a document text (Init, parse, the 25 load steps) without routines,
    // callback or wave graphs; false when the text is not JSON or the load stopped. For tools.
    bool BuildFromText(std::string_view text);

    // True once every load step of the last build has run.
    bool isLoaded() const { return loaded_; }
    // The error line of the last build that stopped; empty when none did.
    const std::string& loadError() const { return loadError_; }

    // Load step 1: `_groupsDictionary` and `_items` from the whole tree, in document pre-order.
    void PopulateAllItems();
    void _TraverseReccursivelyThroughGroupForPopulateItems(const JsonValue& groups,
                                                           const std::string& parentGroup);
    // Load steps 2 to 25 (see Items.cpp for the order and the groups).
    void PopulateAllResourceItems();
    void PopulateAllBoosterPackItems();  // the packs and their three level groups
    void PopulateAllSceneItems();
    void PopulateAllLevelItems();    // player, unit and boss levels
    void PopulateAllMissionItems();  // then the gift rule
    void PopulateAllTutorialItems();
    void PopulateAllMarketItems();
    void PopulateAllDailyRewards();
    void PopulateAllLocalNotifications();
    void PopulateAllDialogues();
    void PopulateAllBossItems();
    void PopulateAllLocationItems();
    void InitGameConfigs();
    void PopulateAllProjectileItems();
    void PopulateAllShopItems();
    void PopulateAllSpinWheelItems();
    void PopulateAllCrateItems();
    void PopulateAllOtherGamesItems();
    void PopulateAllSlotItems();
    void PopulateAllQuestItems();

    // The items listed directly by the group (not those of its subgroups), in catalogue order; empty for
    // a name that no group bears.
    std::vector<std::shared_ptr<Data::ItemData>> GetItemsByGroup(std::string_view groupName) const;

    // The text of wave-graph file `mission` (1 to 1000); none when the file was missing or has not been
    // read, and for every number outside 1 to 1000.
    std::optional<std::string> GetWaveConfig(int mission) const;

    static constexpr int kWaveConfigCount = 1000;

    // ---- The configuration, as loaded (read-only once built) -----------------------------------------

    JsonValue _config;
    // Every group met in the tree: the names of its direct subgroups, in document order.
    std::unordered_map<std::string, std::vector<std::string>> _groupsDictionary;
    std::vector<std::shared_ptr<Data::ItemData>> _items;

    std::vector<std::shared_ptr<Data::ResourceItemData>> _resourceItems;
    std::vector<std::shared_ptr<Data::BoosterPackItemData>> _boosterPackItems;
    std::vector<std::shared_ptr<Data::BoosterLevelItemData>> _booster2xAttackLevelItems;
    std::vector<std::shared_ptr<Data::BoosterLevelItemData>> _booster2xProductionLevelItems;
    std::vector<std::shared_ptr<Data::BoosterLevelItemData>> _boosterShieldLevelItems;
    std::vector<std::shared_ptr<Data::SceneItemData>> _sceneItems;
    std::vector<std::shared_ptr<Data::PlayerLevelItemData>> _playerLevelItems;
    std::vector<std::shared_ptr<Data::UnitLevelItemData>> _unitLevelItems;
    std::vector<std::shared_ptr<Data::UnitLevelItemData>> _bossLevelItems;
    std::vector<std::shared_ptr<Data::MissionItemData>> _missionItems;
    std::vector<std::shared_ptr<Data::TutorialItemData>> _tutorialItems;
    std::vector<std::shared_ptr<Data::MarketItemData>> _marketItems;
    std::vector<std::shared_ptr<Data::DailyRewardItemData>> _dailyRewardItems;
    std::vector<std::shared_ptr<Data::LocalNotificationData>> _localNotificationItems;
    std::vector<std::shared_ptr<Data::DialoguesData>> _dialoguesItems;
    std::vector<std::shared_ptr<Data::BossItemData>> _bossItems;
    std::vector<std::shared_ptr<Data::LocationItemData>> _locationItems;
    std::vector<std::shared_ptr<Data::ProjectileItemData>> _projectileItems;
    std::vector<std::shared_ptr<Data::ShopItemData>> _shopItems;
    std::vector<std::shared_ptr<Data::CrateItemData>> _crateItems;
    std::vector<std::shared_ptr<Data::OtherGamesItemData>> _otherGamesItems;
    std::vector<std::shared_ptr<Data::SlotItemData>> _slotItems;
    std::vector<std::shared_ptr<Data::QuestItemData>> _questItems;
    // No group fills it: it stays empty.
    std::vector<std::shared_ptr<Data::SpinWheelItemData>> _spinWheelItems;

    // Entry n - 1: the text of wave-graph file n, or none.
    std::vector<std::optional<std::string>> _waveConfigs;

    // ---- Single tuning values of "GAME_CONFIGS" (0 until InitGameConfigs) ----------------------------

    int moneyBonusThresholdLimit = 0;  // "MONEY_RESOURCE_BONUS_THRESHOLD_L": courage paid by a money bonus
    int missionCost = 0;               // "MISSION_COST": fuel to start or retry a mission
    int courageRewardedAdRewardCount = 0;  // "COURAGE_REWARD_AD_REWARD"
    int spinWheelCost = 0;                 // "SPIN_WHEEL_COST": coins per spin
    int missionsCount = 0;                 // "MISSIONS_COUNT"
    // "MAX_UNITS_COUNTS": unit item id to the most of that unit one side may have on the field; a unit
    // without an entry has no maximum of its own.
    Data::IntMap maxCounts;
    // Nothing sets these.
    bool slotLockWithAdsAvailable = false;
    bool slotLockWithCoinsAvailable = false;

    // ---- Remote-configuration values (see _ConfigFetchCompleted) -------------------------------------

    // None until the fetch completes; then the key's value or "".
    std::optional<std::string> promoAppLinkAndroid;  // "promo_app_link_android"
    std::optional<std::string> promoAppLinkIOS;      // "promo_app_link_ios"
    std::optional<std::string> promoAppImges;        // "promo_app_images": image addresses joined by ","
    std::optional<std::string> promoDescription;     // "promo_app_description"
    bool useRealAdIds = false;                       // "use_real_ad_ids"
    bool breadByAdsEnabled = false;                  // "bread_by_ads_enabled"
    bool useInAppReview = true;
    // The promotion images, in the order their loads finished; none until the first one arrives.
    std::optional<std::vector<std::shared_ptr<engine::Texture>>> preloadedImages;

    // Called when the remote-configuration service completes a fetch: reads the six values and asks
    // the texture loader for every promotion image. Each completion reads again and appends again.
    void _ConfigFetchCompleted();

    // Loads a texture by address and hands it (or null on failure) to the callback, at once when it is
    // cached, else when its load finishes. Installed by the texture loader; while unset, no promotion
    // image is requested.
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;
    using TextureLoader = std::function<void(const std::string& path, TextureCallback callback)>;
    static TextureLoader tryGetTextureFromPath;

    // Sends a GET of a path to the game's own backend and hands the reply to the callback (in a later
    // frame; never when there is no reply). Installed by the backend client while it exists; while
    // unset, LoadConfigsFromServer finds no backend to ask.
    using BackendCallback = std::function<void(const Data::IOResponse&)>;
    using BackendGet = std::function<void(const std::string& path, BackendCallback callback)>;
    static BackendGet backendGet;

    // ---- Look-ups by key: the first record with that id (or field), else null -------------------------

    std::shared_ptr<Data::SceneItemData> GetSceneItemById(int itemId) const;
    std::shared_ptr<Data::UnitLevelItemData> GetUnitLevelItemById(int itemId) const;
    std::shared_ptr<Data::MissionItemData> GetMissionItemFromId(int itemId) const;
    std::shared_ptr<Data::BossItemData> GetBossItem(int bossId) const;
    std::shared_ptr<Data::LocationItemData> GetLocationItem(int locationId) const;
    // The record whose own locationType is the type.
    std::shared_ptr<Data::LocationItemData> GetLocationItemFromLocationType(
        Data::LocationType locationType) const;
    std::shared_ptr<Data::BoosterPackItemData> GetBoosterPackItem(int itemId) const;
    std::shared_ptr<Data::ResourceItemData> GetResourceItem(int itemId) const;
    // The tutorial that plays in that mission (by targettedMission).
    std::shared_ptr<Data::TutorialItemData> GetTutorialItem(int mission) const;
    std::shared_ptr<Data::MarketItemData> GetMarketItem(int itemId) const;
    std::shared_ptr<Data::ShopItemData> GetShopItem(int itemId) const;
    std::shared_ptr<Data::CrateItemData> GetCrateItem(int itemId) const;
    std::shared_ptr<Data::OtherGamesItemData> GetOtherGameItem(int itemId) const;
    std::shared_ptr<Data::QuestItemData> GetQuestItem(int itemId) const;
    std::shared_ptr<Data::ProjectileItemData> GetProjectileItem(int projectileId) const;
    std::shared_ptr<Data::DialoguesData> GetDialogueItem(int itemId) const;
    std::shared_ptr<Data::DailyRewardItemData> GetDailyRewardItem(int itemId) const;
    std::shared_ptr<Data::LocalNotificationData> GetLocalNotificationItem(int itemId) const;
    // Always null: no group fills the spin-wheel list.
    std::shared_ptr<Data::SpinWheelItemData> GetSpinWheelItem(int itemId) const;
    std::shared_ptr<Data::SlotItemData> GetSlotItem(int itemId) const;

    // The first item listed directly by the group whose name is exactly `itemName`.
    std::shared_ptr<Data::ItemData> GetItemByName(std::string_view groupName,
                                                  std::string_view itemName) const;

    // ---- Level look-ups: level n is list element n - 1 -----------------------------------------------

    std::shared_ptr<Data::PlayerLevelItemData> GetPlayerLevelItem(int level) const;  // 1 <= level <= count
    std::shared_ptr<Data::UnitLevelItemData> GetUnitLevelItem(int level) const;      // 1 <= level <= count
    // 1 <= level < count: the last boss level is never returned (a boss at the top level is completed).
    std::shared_ptr<Data::UnitLevelItemData> GetBossLevelItem(int level) const;
    std::shared_ptr<Data::BoosterLevelItemData> GetBooster2XAttackLevelItem(int level) const;
    std::shared_ptr<Data::BoosterLevelItemData> GetBooster2xProductionLevelItem(int level) const;
    std::shared_ptr<Data::BoosterLevelItemData> GetBoosterShieldLevelItem(int level) const;

    // The rank that `xp` experience gives: scanning the player levels from the top, the number of the
    // first whose requiredXP is at most xp; the number of levels when none is.
    int GetPlayerRankFromXP(int xp) const;

    // ---- Missions and locations ----------------------------------------------------------------------

    // The campaign mission named "CAMPAIGN_" + the number (two digits at least: "CAMPAIGN_07"); of
    // several records with that name, the last.
    std::shared_ptr<Data::MissionItemData> GetMissionItem(int mission) const;
    // The mission record that the boss is fought in; null without the boss or the mission.
    std::shared_ptr<Data::MissionItemData> GetLinkedMissionItemFromBossId(int bossId) const;
    // The type of the location whose mission range (both ends included) holds the campaign mission,
    // locations tried by ascending id; LOCATION_1 when none does.
    Data::LocationType GetLocationType(int campaign) const;
    // The record of the location id that the type names (LOCATION_1 -> 445, ...); null when that id has
    // no record or the value is no location type.
    std::shared_ptr<Data::LocationItemData> GetLocationItem(Data::LocationType locationType) const;

    // What a win pays. CAMPAIGN (mission = the campaign number): the record's rewards on a first win (the
    // location's wins below the number), else its subRewards; below mission 151 the record's own map,
    // from 151 on a new map with every count divided by 1 + rewardsMultiplier and rounded up. BOSSES
    // (mission = the boss id): a new map of the boss's rewards, each count multiplied by 1.6 and rounded
    // down once per boss level above 1. A mission or boss without a record gives a new empty map; any
    // other type gives null.
    std::shared_ptr<const Data::IntMap> GetRewardsFromMission(int mission,
                                                              Data::MissionType missionType) const;
    // The campaign mission's gifts on a first win; null on a replay or without a record.
    std::shared_ptr<const Data::IntMap> GetGiftsFromMission(int mission) const;

    // ---- Market lists (new lists, owned by the caller) -----------------------------------------------

    // List 159 in position order without 68, 211, 294 and 297.
    std::vector<int> GetAllUnitsList() const;
    // List 265 in configuration order (not position order).
    std::vector<int> GetNPCList() const;
    // List 159 (units) or 260 (trucks) in position order, the ids the player has unlocked.
    std::vector<int> GetUnlockedUnits() const;
    std::vector<int> GetUnlockedTrucks() const;
    // List 707 and list 544 in position order.
    std::vector<int> GetAllQuestItems() const;
    std::vector<int> GetSevenDaysRewards() const;
    // The units of list 159 (not 68), in position order, that are unlocked, have a next unit level whose
    // rank the player has, and whose upgrade the player can pay now.
    std::vector<int> GetUpgradeAvailableUnits() const;

    // ---- Troop slots ---------------------------------------------------------------------------------

    // Whether the selected truck's upgrade level opens the slot (the slot's linkedUnitUnlocks).
    bool IsSlotUnlocked(int slotId) const;
    // The open slots of list 704: each bought with an advertisement or unlocked; 0 without the list.
    int GetTroopSlotCount() const;
    int troopsSlots() const { return GetTroopSlotCount(); }

    // ---- Whole lists ---------------------------------------------------------------------------------

    const std::vector<std::shared_ptr<Data::UnitLevelItemData>>& GetUnitLevels() const {
        return _unitLevelItems;
    }
    const std::vector<std::shared_ptr<Data::UnitLevelItemData>>& GetBossLevels() const {
        return _bossLevelItems;
    }
    const std::vector<std::shared_ptr<Data::DailyRewardItemData>>& GetAllDailyRewards() const {
        return _dailyRewardItems;
    }
    const std::vector<std::shared_ptr<Data::LocalNotificationData>>& GetAllLocalNotificationItems() const {
        return _localNotificationItems;
    }

private:
    struct LoadStep;
    static const std::vector<LoadStep>& LoadOrder();

    // Runs the load steps whose numbers are listed, in order; false (with the error logged and kept in
    // loadError_) when one stops the load.
    bool _RunLoadSteps(const std::vector<int>& steps);
    bool _ParseConfig(std::string_view text, std::string_view source);
    void _ApplyGiftRule();
    template <class Record>
    void _TraverseReccursivelyThroughGroupForPopulate(const std::string& parentGroup,
                                                      std::vector<std::shared_ptr<Record>>& list,
                                                      bool copyName);
    template <class Record>
    void _PopulateGroup(const std::string& group, std::vector<std::shared_ptr<Record>>& list,
                        bool copyName = false);

    engine::Routine _LoadConfigs(std::function<void()> callback);
    engine::Routine _LoadWaveConfigs();
    void _ReadWaveConfigs();
    engine::Component& _RoutineHost();

    std::shared_ptr<Data::MarketItemData> _MarketList(int listId) const;
    std::vector<int> _UnlockedOf(int listId) const;

    // The remote-configuration service this catalogue listens to.
    std::weak_ptr<engine::IRemoteConfig> remoteConfig_;
    bool loaded_ = false;
    std::string loadError_;
    // Tested by callbacks that may outlive this catalogue (replies, texture loads).
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
