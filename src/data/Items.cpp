// The catalogue's loading side: the group tree walk, the 25 load steps, the gift rule, the single tuning
// values and the wave-graph table.

#include "data/Items.hpp"

#include <filesystem>
#include <system_error>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "common/ConfigurationError.hpp"
#include "common/UtilsBase.hpp"
#include "data/IOResponse.hpp"
#include "data/RecordReader.hpp"
#include "data/RecordServices.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/services/RemoteConfig.hpp"
#include "engine/storage/Files.hpp"

// Null while no catalogue exists; the resource look-up hook set in the constructor tests it before
// use.
Items* Items::instance = nullptr;
Items::TextureLoader Items::tryGetTextureFromPath;
Items::BackendGet Items::backendGet;

namespace {

using Data::ConfigurationError;

// Runs the catalogue's routines when no start-up component is given to host them.
class CatalogueRoutineHost : public engine::Component {};

// The reference is a function-level static rather than a member, so a later catalogue finds the
// object made for an earlier one instead of creating another.
engine::Ref<engine::Component>& OwnRoutineHost() {
    static engine::Ref<engine::Component> host;
    return host;
}

// Shared by the load order row and InitGameConfigs, so the group named in an error line is the one
// that is read.
constexpr const char* kGameConfigs = "GAME_CONFIGS";

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

// One row of the load order.
struct Items::LoadStep {
    // Counts from 1 and must equal the row's position plus one, because _RunLoadSteps finds a row
    // by number - 1.
    int number;
    // Used in error lines only. Several rows carry the same name, and the group then tells them
    // apart.
    const char* operation;
    const char* group;  // what the step reads, for error lines
    // A plain function pointer, so the lambdas in the table must capture nothing; the catalogue
    // comes in as the argument.
    void (*run)(Items&);
};

// Adding, removing or moving a row means renumbering the rows after it and adjusting the number
// ranges in AllSteps and ServerSteps, which repeat these numbers as literals.
const std::vector<Items::LoadStep>& Items::LoadOrder() {
    // The order carries dependencies: scene items look up resource records while they decode (2 before
    // 7), the gift rule looks missions up by number (11), the single values read `_items` (1 before 19).
    static const std::vector<LoadStep> order = {
        {1, "PopulateAllItems", "the whole tree from \"ROOT\"", [](Items& c) { c.PopulateAllItems(); }},
        {2, "PopulateAllResourceItems", "RESOURCE_ITEMS", [](Items& c) { c.PopulateAllResourceItems(); }},
        {3, "PopulateAllBoosterPackItems", "BOOSTER_PACKS",
         [](Items& c) { c._PopulateGroup("BOOSTER_PACKS", c._boosterPackItems); }},
        {4, "PopulateAllBoosterPackItems", "BOOSTER_2X_ATTACK_LEVELS",
         [](Items& c) { c._PopulateGroup("BOOSTER_2X_ATTACK_LEVELS", c._booster2xAttackLevelItems); }},
        {5, "PopulateAllBoosterPackItems", "BOOSTER_2X_PRODUCTION_LEVELS",
         [](Items& c) {
             c._PopulateGroup("BOOSTER_2X_PRODUCTION_LEVELS", c._booster2xProductionLevelItems);
         }},
        {6, "PopulateAllBoosterPackItems", "BOOSTER_SHIELD_LEVELS",
         [](Items& c) { c._PopulateGroup("BOOSTER_SHIELD_LEVELS", c._boosterShieldLevelItems); }},
        {7, "PopulateAllSceneItems", "SCENE_ITEMS", [](Items& c) { c.PopulateAllSceneItems(); }},
        {8, "PopulateAllLevelItems", "PLAYER_LEVEL",
         [](Items& c) { c._PopulateGroup("PLAYER_LEVEL", c._playerLevelItems); }},
        {9, "PopulateAllLevelItems", "UNIT_LEVEL",
         [](Items& c) { c._PopulateGroup("UNIT_LEVEL", c._unitLevelItems); }},
        {10, "PopulateAllLevelItems", "BOSS_LEVEL",
         [](Items& c) { c._PopulateGroup("BOSS_LEVEL", c._bossLevelItems); }},
        {11, "PopulateAllMissionItems", "MISSIONS", [](Items& c) { c.PopulateAllMissionItems(); }},
        {12, "PopulateAllTutorialItems", "TUTORIALS", [](Items& c) { c.PopulateAllTutorialItems(); }},
        {13, "PopulateAllMarketItems", "MARKET", [](Items& c) { c.PopulateAllMarketItems(); }},
        {14, "PopulateAllDailyRewards", "DAILY_REWARDS", [](Items& c) { c.PopulateAllDailyRewards(); }},
        {15, "PopulateAllLocalNotifications", "LOCAL_NOTIFICATION",
         [](Items& c) { c.PopulateAllLocalNotifications(); }},
        {16, "PopulateAllDialogues", "DIALOGUES", [](Items& c) { c.PopulateAllDialogues(); }},
        {17, "PopulateAllBossItems", "BOSSES", [](Items& c) { c.PopulateAllBossItems(); }},
        {18, "PopulateAllLocationItems", "LOCATIONS", [](Items& c) { c.PopulateAllLocationItems(); }},
        {19, "InitGameConfigs", kGameConfigs, [](Items& c) { c.InitGameConfigs(); }},
        {20, "PopulateAllProjectileItems", "PROJECTILES", [](Items& c) { c.PopulateAllProjectileItems(); }},
        {21, "PopulateAllShopItems", "SHOP", [](Items& c) { c.PopulateAllShopItems(); }},
        {22, "PopulateAllCrateItems", "CRATES", [](Items& c) { c.PopulateAllCrateItems(); }},
        {23, "PopulateAllOtherGamesItems", "OTHER_GAMES", [](Items& c) { c.PopulateAllOtherGamesItems(); }},
        {24, "PopulateAllSlotItems", "SLOTS", [](Items& c) { c.PopulateAllSlotItems(); }},
        {25, "PopulateAllQuestItems", "QUEST_ITEMS", [](Items& c) { c.PopulateAllQuestItems(); }},
        {26, "PopulateAllSpinWheelItems", "SPIN_WHEELS", [](Items& c) { c.PopulateAllSpinWheelItems(); }},
    };
    return order;
}

namespace {

std::vector<int> AllSteps() {
    std::vector<int> steps;
    // The upper bound must match the number of rows in LoadOrder: a larger one would index past
    // the table, a smaller one would leave the last groups unread.
    for (int n = 1; n <= 26; ++n)
        steps.push_back(n);
    return steps;
}

// The backend variant reads no notifications, dialogues, projectiles, shop, crates, other games, slots
// or quests.
std::vector<int> ServerSteps() {
    std::vector<int> steps;
    for (int n = 1; n <= 14; ++n)
        steps.push_back(n);
    // Resumes after 15 and 16 with bosses, locations and the single tuning values, which makes 17
    // steps in all.
    for (int n = 17; n <= 19; ++n)
        steps.push_back(n);
    return steps;
}

}  // namespace

Items::Items() : Items(true) {}

Items::Items(bool fetchRemoteConfig) {
    // The newest catalogue takes over as the instance, even while an earlier one is still alive.
    instance = this;
    useInAppReview = true;
    // Scene items look up the resource records built before them.
    Data::RecordServices::getResourceItem = [](int itemId) -> std::shared_ptr<Data::ResourceItemData> {
        // Goes through the static pointer instead of capturing this, because the hook is not
        // removed by the destructor: once the catalogue is gone it answers null instead of
        // touching a dead object.
        return Items::instance ? Items::instance->GetResourceItem(itemId) : nullptr;
    };
    if (fetchRemoteConfig) {
        const std::shared_ptr<engine::IRemoteConfig> service = AppServices::RemoteConfig();
        remoteConfig_ = service;
        // Serves as a life token: alive_ is owned by the catalogue alone, so this weak pointer
        // expires when the catalogue is destroyed.
        const std::weak_ptr<int> alive = alive_;
        // Subscribing comes before Fetch, so a completion cannot slip by before the handler is in
        // place. The owner given as the last argument is what the destructor uses to unsubscribe.
        service->fetchCompleted.Add(
            [this, alive](bool) {
                // The completion flag is ignored: the values are read again on every completion,
                // whatever it says.
                if (!alive.expired()) _ConfigFetchCompleted();
            },
            this);
        service->Fetch();
    }
}

Items::~Items() {
    // Only a weak reference to the service is kept, so it may already be gone here; then there is
    // nothing to unsubscribe from.
    if (const auto service = remoteConfig_.lock()) service->fetchCompleted.RemoveOwner(this);
    // A newer catalogue may have replaced this one, and its pointer must not be cleared.
    if (instance == this) instance = nullptr;
}

// Must run before any build, since the populate steps append to their lists and step 1 rejects a
// group name it already knows. The document text, the int tuning values and the
// remote-configuration values are left as they are.
void Items::Init() {
    _config = JsonValue();
    _groupsDictionary.clear();
    _items.clear();
    _resourceItems.clear();
    _boosterPackItems.clear();
    _booster2xAttackLevelItems.clear();
    _booster2xProductionLevelItems.clear();
    _boosterShieldLevelItems.clear();
    _sceneItems.clear();
    _playerLevelItems.clear();
    _unitLevelItems.clear();
    _bossLevelItems.clear();
    _missionItems.clear();
    _tutorialItems.clear();
    _marketItems.clear();
    _dailyRewardItems.clear();
    _localNotificationItems.clear();
    _dialoguesItems.clear();
    _bossItems.clear();
    _locationItems.clear();
    _projectileItems.clear();
    _shopItems.clear();
    _crateItems.clear();
    _otherGamesItems.clear();
    _slotItems.clear();
    _questItems.clear();
    _spinWheelItems.clear();
    _waveConfigs.clear();
    maxCounts.Clear();
    loaded_ = false;
    loadError_.clear();
}

// ---- Building ---------------------------------------------------------------------------------------

void Items::LoadConfigs(std::function<void()> callback) {
    Init();
    if (Config::inHouseServerEnabled) {
        LoadConfigsFromServer(std::move(callback));
        return;
    }
    // The record tables are started before the wave graphs, so the callback runs while
    // GetWaveConfig still answers none for every mission. The two routines are independent: the
    // wave graphs are read even when the build stopped.
    engine::Component& host = _RoutineHost();
    host.StartCoroutine(_LoadConfigs(std::move(callback)), "Items._LoadConfigs");
    host.StartCoroutine(_LoadWaveConfigs(), "Items._LoadWaveConfigs");
}

// All the work stands before the first co_await, which is what lets LoadConfigs finish the build
// within its own call. Moving a wait further up would let LoadConfigs return with the tables
// unfinished.
engine::Routine Items::_LoadConfigs(std::function<void()> callback) {
    if (!appConfig) {
        loadError_ = "Items: no game-data configuration was given; the catalogue is empty";
        engine::Debug::LogError(loadError_);
    } else if (_ParseConfig(*appConfig, "the configuration asset") && _RunLoadSteps(AllSteps())) {
        // Set before the callback, so that code called from it already sees isLoaded() as true.
        loaded_ = true;
        if (callback) callback();
    }
    // Nothing follows this wait; it makes the function a coroutine, as its return type requires.
    co_await engine::WaitForSeconds(0.01f);
}

void Items::LoadConfigsFromServer(std::function<void()> callback) {
    // Repeated here because this method is public and can be called without LoadConfigs.
    Init();
    if (!backendGet) {
        loadError_ = "Items: there is no backend client to load the game-data configuration from";
        engine::Debug::LogError(loadError_);
        return;
    }
    const std::weak_ptr<int> alive = alive_;
    // The request only registers the work: the tables stay empty and isLoaded() stays false until
    // the reply has been handled.
    backendGet("/appconfig", [this, alive, callback = std::move(callback)](const Data::IOResponse& reply) {
        // Has to come before any use of a member, since the reply may arrive after the catalogue
        // was destroyed.
        if (alive.expired()) return;
        // The reply's data is already a parsed tree, so the text parsing of the other two ways to
        // build is not needed.
        _config = reply.data;
        if (!_RunLoadSteps(ServerSteps())) return;
        loaded_ = true;
        if (callback) callback();
    });
}

// Since Init empties the wave-graph table and nothing fills it here, GetWaveConfig answers none
// for every mission after this.
bool Items::BuildFromText(std::string_view text) {
    Init();
    if (!_ParseConfig(text, "the configuration text")) return false;
    loaded_ = _RunLoadSteps(AllSteps());
    return loaded_;
}

// Judges only whether the text is JSON. A document that parses but has no group tree passes here
// and is stopped by load step 1. The source is used only to name the text in the error line.
bool Items::_ParseConfig(std::string_view text, std::string_view source) {
    std::string error;
    _config = JsonValue::Parse(text, error);
    if (_config.IsNone()) {
        loadError_ = "Items: " + std::string(source) + " is not a JSON document (" + error +
                     "); the catalogue is empty";
        engine::Debug::LogError(loadError_);
        return false;
    }
    return true;
}

bool Items::_RunLoadSteps(const std::vector<int>& steps) {
    const auto& order = LoadOrder();
    for (const int number : steps) {
        // Step numbers count from 1 and rows from 0, so step 19 is row 18.
        const LoadStep& step = order[static_cast<std::size_t>(number - 1)];
        std::string reason;
        // Steps report problems by throwing. Catching std::exception also covers errors of the
        // standard library, so these too become one error line instead of leaving the routine or
        // the backend callback.
        try {
            step.run(*this);
            continue;
        } catch (const std::exception& e) {
            reason = e.what();
        }
        // A broken market item, for instance, gives "step 13 (PopulateAllMarketItems, MARKET)
        // stopped: " followed by the reason thrown.
        loadError_ = "Items: the game-data configuration cannot be loaded: step " +
                     std::to_string(step.number) + " (" + step.operation + ", " + step.group +
                     ") stopped: " + reason;
        engine::Debug::LogError(loadError_);
        // Ends at the first failure because later steps may rely on this one. loaded_ is still
        // false from Init, as the callers set it only after success.
        return false;
    }
    return true;
}

// Tries the given component, then the catalogue's own object from an earlier call, and creates a
// new one last. A host whose object is inactive is passed over just like a missing one.
engine::Component& Items::_RoutineHost() {
    if (engine::Component* given = routineHost.get(); given && given->gameObject().activeInHierarchy())
        return *given;
    engine::Ref<engine::Component>& own = OwnRoutineHost();
    if (engine::Component* existing = own.get(); existing && existing->gameObject().activeInHierarchy())
        return *existing;
    engine::GameObject& object = engine::GameObject::Create("ItemsRoutines");
    // Keeps the object through scene changes, so routines running on it are not cut off by one.
    engine::SceneManager::DontDestroyOnLoad(object);
    engine::Component& host = object.AddComponent<CatalogueRoutineHost>();
    // Remembered so that the next call, such as that of a later catalogue, finds this host again.
    own = &host;
    return host;
}

// ---- The group tree ----------------------------------------------------------------------------------

void Items::PopulateAllItems() {
    // The three checks that follow have separate messages, so the error line tells a missing list
    // from an empty one and from a missing root group.
    const JsonValue groups = _config.Get("groups");
    if (!groups.IsArray())
        throw ConfigurationError("the configuration has no group tree: no \"groups\" list");
    if (groups.Count() == 0)
        throw ConfigurationError("the configuration has no group tree: \"groups\" is empty");
    const JsonValue holder = groups.At(0);
    if (!holder.Has("ROOT")) {
        throw ConfigurationError("the configuration has no group tree: \"groups\"[0] has no \"ROOT\" group");
    }
    _TraverseReccursivelyThroughGroupForPopulateItems(holder, "ROOT");
}

void Items::_TraverseReccursivelyThroughGroupForPopulateItems(const JsonValue& groups,
                                                              const std::string& parentGroup) {
    // Subgroup names are taken from the entry itself and the root was checked by the caller, so
    // this is only a guard.
    if (!groups.Has(parentGroup)) return;
    // A name met twice would merge two groups, and a subgroup named like one of its ancestors would
    // make every typed walk endless.
    if (_groupsDictionary.contains(parentGroup)) {
        throw ConfigurationError("the group name " + Quoted(parentGroup) +
                                 " occurs more than once in the tree");
    }
    // Creating the entry before descending is what lets the check above catch a subgroup named
    // like its ancestor. The recursion below inserts more groups while this reference is in use;
    // unordered_map keeps references to its elements valid through a rehash, so another container
    // may not do.
    std::vector<std::string>& subgroupNames = _groupsDictionary[parentGroup];

    const JsonValue group = groups.Get(parentGroup);
    if (!group.IsObject()) throw ConfigurationError("the group " + Quoted(parentGroup) + " is not an object");
    const JsonValue items = group.Get("items");
    const JsonValue subgroups = group.Get("subgroups");
    if (!items.IsArray())
        throw ConfigurationError("the group " + Quoted(parentGroup) + " has no \"items\" list");
    if (!subgroups.IsArray())
        throw ConfigurationError("the group " + Quoted(parentGroup) + " has no \"subgroups\" list");

    // Counts from 0 and serves the error text, which cannot rely on an id or a name because those
    // may be what is missing.
    std::size_t position = 0;
    for (const JsonValue& entry : items.Elements()) {
        auto item = std::make_shared<Data::ItemData>();
        try {
            // Thrown inside the try block so that the handler adds the position and the group to
            // the message.
            if (!entry.IsObject()) throw ConfigurationError("it is not an object");
            item->id = Data::RecordReader::ItemId(entry);
            item->parentGroup = parentGroup;
            item->SetData(entry);
        } catch (const ConfigurationError& e) {
            throw ConfigurationError("item " + std::to_string(position) + " of the group " +
                                     Quoted(parentGroup) + ": " + e.what());
        }
        // The group's own items are stored before its subgroups are entered, which gives _items
        // its document pre-order.
        _items.push_back(std::move(item));
        ++position;
    }

    for (const JsonValue& entry : subgroups.Elements()) {
        if (!entry.IsObject() || entry.Count() == 0) {
            throw ConfigurationError("the group " + Quoted(parentGroup) +
                                     " has a subgroup entry without a name");
        }
        // Only the first key of a subgroup entry names a group; further keys in the same object
        // are ignored.
        const std::string name = entry.Members().front().key;
        subgroupNames.push_back(name);
        _TraverseReccursivelyThroughGroupForPopulateItems(entry, name);
    }
}

std::vector<std::shared_ptr<Data::ItemData>> Items::GetItemsByGroup(std::string_view groupName) const {
    std::vector<std::shared_ptr<Data::ItemData>> result;
    // Scans every item of the catalogue on each call, so a typed walk costs one full scan per
    // group it visits.
    for (const auto& item : _items)
        if (item->parentGroup == groupName) result.push_back(item);
    return result;
}

template <class Record>
void Items::_TraverseReccursivelyThroughGroupForPopulate(const std::string& parentGroup,
                                                         std::vector<std::shared_ptr<Record>>& list,
                                                         bool copyName) {
    // Uses find rather than the index operator, which would silently create an empty group where
    // an error is wanted. The iterator stays valid in the recursion because this walk only reads
    // the table.
    const auto subgroups = _groupsDictionary.find(parentGroup);
    if (subgroups == _groupsDictionary.end()) {
        throw ConfigurationError("the group " + Quoted(parentGroup) + " is not in the configuration");
    }
    // Own items come first and subgroups after, the same order as in step 1. For the level lists
    // that order carries meaning, as level n is element n - 1.
    for (const auto& entry : GetItemsByGroup(parentGroup)) {
        auto record = std::make_shared<Record>();
        // Decided at compile time: for other record types the branch is discarded, so they need no
        // name member that fits.
        if constexpr (std::is_same_v<Record, Data::MissionItemData>) {
            if (copyName) record->name = entry->name;
        }
        try {
            record->SetData(entry->data);
        } catch (const ConfigurationError& e) {
            // Adds the item's id, name and group to the record's own message, so the final error
            // line leads to the exact place in the document.
            throw ConfigurationError("item " + std::to_string(entry->id) + " " + Quoted(entry->name) +
                                     " of the group " + Quoted(parentGroup) + ": " + e.what());
        }
        // Reached only after the record was decoded, so a failing item leaves the ones before it
        // in the list and adds nothing itself.
        list.push_back(std::move(record));
    }
    for (const std::string& subgroup : subgroups->second)
        _TraverseReccursivelyThroughGroupForPopulate(subgroup, list, copyName);
}

// Appends the records of a group and of everything below it. The list is not cleared first, so
// running the same step twice without Init would double its records.
template <class Record>
void Items::_PopulateGroup(const std::string& group, std::vector<std::shared_ptr<Record>>& list,
                           bool copyName) {
    _TraverseReccursivelyThroughGroupForPopulate(group, list, copyName);
}

// ---- The populate steps ------------------------------------------------------------------------------

void Items::PopulateAllResourceItems() {
    _PopulateGroup("RESOURCE_ITEMS", _resourceItems);
}

void Items::PopulateAllBoosterPackItems() {
    _PopulateGroup("BOOSTER_PACKS", _boosterPackItems);
    _PopulateGroup("BOOSTER_2X_ATTACK_LEVELS", _booster2xAttackLevelItems);
    _PopulateGroup("BOOSTER_2X_PRODUCTION_LEVELS", _booster2xProductionLevelItems);
    _PopulateGroup("BOOSTER_SHIELD_LEVELS", _boosterShieldLevelItems);
}

void Items::PopulateAllSceneItems() {
    _PopulateGroup("SCENE_ITEMS", _sceneItems);
}

void Items::PopulateAllLevelItems() {
    _PopulateGroup("PLAYER_LEVEL", _playerLevelItems);
    _PopulateGroup("UNIT_LEVEL", _unitLevelItems);
    _PopulateGroup("BOSS_LEVEL", _bossLevelItems);
}

void Items::PopulateAllMissionItems() {
    // Names are copied into the records here because the gift rule finds missions by name; it must
    // therefore run after the whole list is filled.
    _PopulateGroup("MISSIONS", _missionItems, true);
    _ApplyGiftRule();
}

void Items::PopulateAllTutorialItems() {
    _PopulateGroup("TUTORIALS", _tutorialItems);
}
void Items::PopulateAllMarketItems() {
    _PopulateGroup("MARKET", _marketItems);
}
void Items::PopulateAllDailyRewards() {
    _PopulateGroup("DAILY_REWARDS", _dailyRewardItems);
}
void Items::PopulateAllLocalNotifications() {
    _PopulateGroup("LOCAL_NOTIFICATION", _localNotificationItems);
}
void Items::PopulateAllDialogues() {
    _PopulateGroup("DIALOGUES", _dialoguesItems);
}
void Items::PopulateAllBossItems() {
    _PopulateGroup("BOSSES", _bossItems);
}
void Items::PopulateAllLocationItems() {
    _PopulateGroup("LOCATIONS", _locationItems);
}
void Items::PopulateAllProjectileItems() {
    _PopulateGroup("PROJECTILES", _projectileItems);
}
// A configuration without prize wheels has no group for them.
void Items::PopulateAllSpinWheelItems() {
    // Asking first matters because _PopulateGroup throws for an absent group, which would make the
    // load fail at its last step. Every other group of the load order is required.
    if (_groupsDictionary.count("SPIN_WHEELS") != 0) _PopulateGroup("SPIN_WHEELS", _spinWheelItems);
}

void Items::PopulateAllShopItems() {
    _PopulateGroup("SHOP", _shopItems);
}
void Items::PopulateAllCrateItems() {
    _PopulateGroup("CRATES", _crateItems);
}
void Items::PopulateAllOtherGamesItems() {
    _PopulateGroup("OTHER_GAMES", _otherGamesItems);
}
void Items::PopulateAllSlotItems() {
    _PopulateGroup("SLOTS", _slotItems);
}
void Items::PopulateAllQuestItems() {
    _PopulateGroup("QUEST_ITEMS", _questItems);
}

// Campaign missions 1 to 999 get the gift crate of their number: every 50th the big crate (535), every
// other 20th the middle one (292), every other 10th the small one (291), the rest none. Missions that no
// number finds keep the gifts they were read with.
void Items::_ApplyGiftRule() {
    // The same answer as GetMissionItem for each number (the last record of a name), found once.
    std::unordered_map<std::string, std::shared_ptr<Data::MissionItemData>> byName;
    byName.reserve(_missionItems.size());
    // Later records overwrite earlier ones under the same name, so the last one receives the gifts
    // and the others keep what they were read with.
    for (const auto& mission : _missionItems)
        byName[mission->name] = mission;
    if (byName.empty()) return;

    for (int m = 1; m <= 999; ++m) {
        // Pads to two digits only: 7 gives CAMPAIGN_07, 45 gives CAMPAIGN_45 and 120 gives
        // CAMPAIGN_120.
        const std::string name = m <= 9 ? "CAMPAIGN_0" + std::to_string(m) : "CAMPAIGN_" + std::to_string(m);
        const auto found = byName.find(name);
        if (found == byName.end()) continue;
        Data::IntMap gifts;
        // The widest step must be tested first, since 100 is a multiple of 50, 20 and 10 alike and
        // has to get 535. By the same order 40 gets 292, 30 gets 291 and 45 gets nothing.
        if (m % 50 == 0) {
            gifts.Add(535, 1);
        } else if (m % 20 == 0) {
            gifts.Add(292, 1);
        } else if (m % 10 == 0) {
            gifts.Add(291, 1);
        }
        // Assigned even when empty, so mission 45 loses any gifts the configuration gave it. The
        // record is shared with _missionItems, so the change shows there too.
        found->second->gifts = std::move(gifts);
    }
}

void Items::InitGameConfigs() {
    if (!_groupsDictionary.contains(kGameConfigs)) {
        throw ConfigurationError("the group " + Quoted(kGameConfigs) + " is not in the configuration");
    }
    // The path begins with "data" because an ItemData keeps the whole item object, not just its
    // inner part. An item that is absent leaves the field untouched, while one without the value
    // gives the default 0.
    const auto readValue = [this](const char* name, int& field) {
        if (const auto item = GetItemByName(kGameConfigs, name))
            field = UtilsBase::GetInt(item->data, {"data", "C", "v"}, 0);
    };
    readValue("MONEY_RESOURCE_BONUS_THRESHOLD_L", moneyBonusThresholdLimit);
    readValue("MISSION_COST", missionCost);
    readValue("COURAGE_REWARD_AD_REWARD", courageRewardedAdRewardCount);
    readValue("SPIN_WHEEL_COST", spinWheelCost);

    // Unlike the single numbers, this item is mandatory: without it the load stops.
    const auto maxUnits = GetItemByName(kGameConfigs, "MAX_UNITS_COUNTS");
    if (!maxUnits) {
        throw ConfigurationError("the group " + Quoted(kGameConfigs) + " has no item \"MAX_UNITS_COUNTS\"");
    }
    // The empty JsonValue is the fallback when the path is not there, and the next check turns it
    // into an error.
    const JsonValue uc = UtilsBase::GetObject(maxUnits->data, {"data", "C", "uc"}, JsonValue());
    if (Data::RecordReader::IsAbsent(uc)) {
        throw ConfigurationError("the item \"MAX_UNITS_COUNTS\" of " + Quoted(kGameConfigs) +
                                 " has no \"uc\" list at \"data/C/uc\"");
    }
    maxCounts =
        Data::RecordReader::IntMapFrom(uc, "the \"uc\" list of \"MAX_UNITS_COUNTS\" (unit id to maximum)");

    // Read after the unit maximums, so a failure there leaves this value unset while the four
    // numbers above are already in place.
    readValue("MISSIONS_COUNT", missionsCount);
}

// ---- Wave graphs -------------------------------------------------------------------------------------

engine::Routine Items::_LoadWaveConfigs() {
    // The whole table is read in one go before the wait, so the routine's first step completes it.
    _ReadWaveConfigs();
    co_await engine::WaitForSeconds(0.01f);
}

// On the desktop the streaming-assets folder is plain files: the whole table is read at once.
void Items::_ReadWaveConfigs() {
    // Gives every number a slot holding none, so files can be stored by index and gaps stay
    // recognizable.
    _waveConfigs.assign(kWaveConfigCount, std::nullopt);
    const std::string folder = engine::Files::Combine(engine::Files::StreamingAssetsPath(), "_wave_config");
    std::string text;
    for (int n = 1; n <= kWaveConfigCount; ++n) {
        const std::string path = folder + "/" + std::to_string(n) + ".txt";
        // Passing an error code selects the overload that reports failure through it, so a missing
        // folder counts as no file instead of throwing.
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) continue;  // a gap in the numbering: no message
        if (engine::Files::ReadAllText(path, text))
            _waveConfigs[static_cast<std::size_t>(n - 1)] = std::move(text);
        // A moved-from string has an unspecified value, and a failed read might leave some text;
        // clearing starts the next file from empty.
        text.clear();
    }
}

std::optional<std::string> Items::GetWaveConfig(int mission) const {
    // Tests against the table's real size, not the constant: before the files are read the table
    // is empty, and every number answers none instead of reading out of range.
    if (mission < 1 || mission > static_cast<int>(_waveConfigs.size())) return std::nullopt;
    return _waveConfigs[static_cast<std::size_t>(mission - 1)];
}
