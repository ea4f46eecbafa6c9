#pragma once
// The battle orchestrator: one scene component in the main scene, `instance` from its creation until it
// is destroyed. It is initialised once at the end of start-up (Init) and then owns one running battle at
// a time: the mission, the war flags, the wallets, the used-item counts, the pools, the booster and
// special-weapon flags and the rewards earned.
//
// A battle's life:
//   no battle  --LoadCampaign / LoadBoss-->  loading  --OnMissionLoaded-->  war
//   war  --Victory / Defeated (the first call decides)-->  war ended
//   loading, war, war ended  --UnloadMission (also inside RestartMission)-->  no battle
// A loader builds the stage and resets the battle (InitLoadMission): from then on `warStarted` is true
// and drops are accepted, but nothing drives the enemy and the courage refill waits for OnMissionLoaded,
// which the mission loading window calls once its steps are done. UnloadMission ends everything the
// battle started: the courage refill, the stage with its routines and timers (the stage object is
// deactivated and destroyed), the held booster, mask and aiming routines, the enemy command, the pools'
// items. The wallets keep their values between battles; the fuel refill and the earned-rewards queue
// belong to the whole session.
//
// Calls to parts of the game that are not built yet go to their classes' null defaults: the stage
// (StageItemBaseCtrl), the camera (CameraController), the backdrop (StageItemBgPrefabCtrl,
// DynamicsHelperCtrl), the enemy commander (AIController), the wave-graph player
// (WaveGraphPlayerController), the window host's openers (UIController), the battle overlay
// (GameOverlayWindowCtrl), the tutorials (TutorialController, TutorialSingleMissionController) and
// analytics (AnalyticsController). Each is called on its `instance` when one exists, else skipped, as is
// the sound mixer (SoundController).
//
// Bad data never crashes a battle: a mission without a record, a stage or pool template that does not
// exist, a resource whose production time is not positive each give one error line and an early return
// that changes nothing.
//
// While it exists it answers the progress store's two battle queries (the affordability test and the
// payer of quest rewards); it installs them at creation and clears them when it goes.
//
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/GameObjectPooler.hpp"
#include "battle/SceneItemPooler.hpp"
#include "common/DataTypes.hpp"
#include "data/CalendarRecords.hpp"
#include "data/CostData.hpp"
#include "data/IntMap.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class GameObject;
}
namespace Data {
class SceneItemData;
}
class ParticleItemCtrl;
class ProjectileCtrl;
class SceneItemBaseCtrl;
class SceneItemPixelSpriteCtrl;
class SceneItemPrefabCtrl;
class SceneItemSpriteCtrl;
class SceneItemUICtrl;
class StageItemBaseCtrl;
class StageItemBgPrefabCtrl;

class SceneController : public engine::Component {
public:
    static engine::Ref<SceneController> instance;
    // The orchestrator, or null.
    static SceneController* Current() { return instance.get(); }

    // A development start: when set before start-up, Init ends by closing every window and loading this
    // mission (a campaign number, or a boss id when a boss has that id) without the menus; the mission
    // loading window then starts the battle when its bar is done. Without that window the battle starts
    // in the next frame.
    static std::optional<int> developmentBattle;

    // The template names of the battle's own objects (the scene data of the main scene's orchestrator).
    static constexpr const char* kStageDefault = "CampaignDefault";
    static constexpr const char* kStageCampaign1 = "Campaign1";
    static constexpr const char* kStageCampaign3 = "Campaign3";
    static constexpr const char* kStageSingleMissionTutorial = "SingleMissionTutorialCampaign";
    static constexpr const char* kUnitTemplate = "SceneItemBase";
    static constexpr const char* kMainCamera = "Main Camera";
    // Every stage template the battle names (the fixed campaign stages, the default and the boss stages).
    static std::vector<std::string> StageTemplates();

    // ---- Scene data (set on the object in the scene, not written by code) ---------------------------------

    // The default stage template (campaign missions 4 and later).
    std::string StageItemBase;
    // Root of the user interface (activated at creation) and the design-time helpers (deactivated).
    engine::Ref<engine::GameObject> UIRoot;
    engine::Ref<engine::GameObject> Design;
    // Parents of the backdrop instances, the stage instance, the pooled battlefield items, the particle
    // effects, and every other pooled clone.
    engine::Ref<engine::GameObject> StageItemBGContainer;
    engine::Ref<engine::GameObject> StageContainer;
    engine::Ref<engine::GameObject> SceneItemContainer;
    engine::Ref<engine::GameObject> ParticlesContainer;
    engine::Ref<engine::GameObject> ArmaturePrefabsPoolContainer;
    // Stage, backdrop and backdrop moving-object templates, looked up by name.
    std::vector<std::string> stagePrefabs;
    std::vector<std::string> stageItemBGPrefabs;
    std::vector<std::string> dynamicsItemPrefabs;
    std::vector<Data::QuestStreakItemData> questStreaks;
    // The pools of the two sides' battlefield items and of renderers, widgets, particles and projectiles.
    SceneItemPooler userUnitsPooler;
    SceneItemPooler enemyUnitsPooler;
    std::vector<GameObjectPooler> sceneItemPrefabsPoolers;
    std::vector<GameObjectPooler> sceneItemSpritesPoolers;
    std::vector<GameObjectPooler> sceneItemPixelSpritesPoolers;
    std::vector<GameObjectPooler> sceneItemUIPooler;
    std::vector<GameObjectPooler> particlesPooler;
    std::vector<GameObjectPooler> projectilesPooler;

    // ---- The running battle -------------------------------------------------------------------------------

    // The stage instance of the running mission; null between missions.
    engine::Ref<StageItemBaseCtrl> stage;
    Data::MissionType currentMissionType = Data::MissionType::CAMPAIGN;
    // The campaign mission number, or the boss id in a boss mission.
    int currentMission = -1;
    // Real time since start-up when the mission was loaded, and seconds from then to the victory.
    float missionStartTime = 0;
    float timePlayed = 0;
    Data::LocationType currentLocationtype = Data::LocationType::LOCATION_1;
    // Courage spent in this battle, and player units lost (both shown by the result window).
    int totalExpense = 0;
    int deathCount = 0;
    // Item id to times used in this battle.
    Data::IntMap usedItems;
    // The deck's extra slot is open for the next battle (watched advertisement / paid in coins).
    bool slotUnlockedByAds = false;
    bool slotUnlockedByPurchase = false;
    // Fuel refills by advertisement since start-up (counted by the fuel window).
    int fuelRefilledByAds = 0;
    // The rank rose while rewards were collected (set by the collect-rewards window).
    bool rankChanged = false;

    // Raised after every write of that wallet (when it has listeners).
    engine::Event<> OnChangeCouragePointsCountEvent;
    engine::Event<> OnChangeRagePointsEvent;

    // A mission is loaded and drops are accepted; the war has been declared over; it was won.
    bool warStarted = false;
    bool warEnded = false;
    bool warPassed = false;
    bool isGasAttackUser = false;
    bool isGasAttackEnemy = false;
    bool isMaskActivatedUser = false;
    bool isMaskActivatedEnemy = false;
    bool isGameplayIntense = false;
    bool isOnArtilleryMode = false;
    engine::Ref<SceneItemBaseCtrl> artilleryControllingOfficer;
    bool isOnAircraftMode = false;
    engine::Ref<SceneItemBaseCtrl> lastDroppedUnit;
    // Declared for the level display; nothing raises it.
    engine::Event<> OnChangeLevelEvent;
    bool isOnMultiplayerMode = false;
    // In a versus match: instance ids of the enemy items killed and of the player items lost.
    std::vector<std::string> killedUnits;
    std::vector<std::string> diedUnits;
    // Rewards and gifts waiting for the collect-rewards window; none while nothing is pending.
    std::optional<Data::IntMap> earnedRewards;
    std::optional<Data::IntMap> earnedGifts;
    // Courage banked from kills toward the money bonus.
    int _gainedMoneyFromUnits = 0;
    // The item id armed for drag and drop; -1 when none.
    int _readyDropUnit = -1;
    engine::Vector3 spygirlTargetPosition;
    // A fuel refill timer is pending.
    bool fuelRefilling = false;
    engine::Ref<SceneItemBaseCtrl> lastDroppedEnemy;
    // Routines held so that they can be stopped (gas masks, artillery and aircraft aiming, boosters).
    engine::RoutineHandle _maskDeactivationUserCoroutine;
    engine::RoutineHandle _maskDeactivationEnemyCoroutine;
    engine::RoutineHandle _OnArtilleryModeCoroutine;
    engine::RoutineHandle _OnAircraftModeCoroutine;
    bool isPaused = false;
    bool isProduction2XBoosterPackActive = false;
    bool isAttack2XBoosterPackActive = false;
    bool isShieldBoosterPackActive = false;
    bool isReinforcementBoosterPackActive = false;
    engine::RoutineHandle _dropProduction2XCoroutine;
    engine::RoutineHandle _dropAttack2XCoroutine;
    engine::RoutineHandle _dropShieldCoroutine;
    engine::RoutineHandle _dropReinforcementCoroutine;
    // The next instance id of a battlefield item: 100000 from start-up, never reset between battles.
    int _instanceIdCounter = 0;
    bool _allowedDragAndDropPosition = false;
    std::shared_ptr<Data::SceneItemData> _specialItemData;
    // The backdrop in use; null while none is.
    engine::Ref<StageItemBgPrefabCtrl> _activatedStageItemBG;
    engine::Ref<SceneItemBaseCtrl> _lastGainedUnit;
    bool enemySniperPresence = false;
    bool userSniperPresence = false;
    // Seconds after which the daily quests reset: 18 hours, 300 in development builds (read from the
    // build settings when the component is made).
    int _questStreakResetTime = 64800;

    SceneController();

    // ---- Engine hooks -------------------------------------------------------------------------------------

    // `instance`; the interface root on, the design helpers off; the progress store's battle queries.
    void Awake() override;
    // Development builds only: T and D empty the player's fuel; C opens the courage tutorial window.
    void Update() override;
    // The queries cleared; `instance` forgotten.
    void OnDestroy() override;

    // ---- Start-up -----------------------------------------------------------------------------------------

    // Once, at the end of start-up, in this order: the counters; the backdrop instances; both unit pools,
    // then the renderer and particle pools; the opening screen (campaign mission 1 at once for a player
    // without a first-location win whose first tutorial has not been played; else the login window when
    // the game's own backend is on; else the main menu); lastDroppedUnit cleared, the daily reset check,
    // the fuel check; the extra slot's flags (each open when the catalogue offers no lock of that kind).
    // Then the development start, when one is set.
    virtual void Init();
    void _PreloadStageItemBGPrefabs();

    // ---- Missions -----------------------------------------------------------------------------------------

    // Both loaders first tear down a battle that is still loaded.
    // Campaign mission: the mission loading window opens, the stage is built (missions above 3 lay out
    // their waypoints and trenches first), the battle is reset, every tenth mission gets the enemy base,
    // and "Mission_" + the number is sent. Nothing happens (one error line) without the mission's
    // record or its stage template.
    void LoadCampaign(int mission, Data::LocationType location);
    // Boss mission: the same with the boss's linked mission record and its stage, no enemy base, and
    // "Mission_boss_" + the boss's name. Nothing happens (one error line) without the boss, its linked
    // mission or that mission's stage template.
    void LoadBoss(int bossId);
    // Create the stage instance; false (with its error line) when it cannot be made.
    bool _LoadCampaignStage(int mission);
    bool _LoadBossStage(int bossId);
    // Resets the battle state for a new mission: the clocks and counters, `warStarted` on and the war
    // not ended; courage 15 in a campaign mission, 50 otherwise, rage 2; the pools; the used items, the
    // gas, mask, aiming, booster and sniper flags, the held routines; the earned rewards discarded; the
    // money-bonus bank one below its threshold; drag and drop disarmed.
    void InitLoadMission();
    // In campaign missions 10, 20, 30 ... the enemy base (item 706) one unit left of the lane's end.
    void InitBossBase();
    // Battle start, in this order: the camera's, the interface's, the tutorials' mission-loaded hooks;
    // the courage refill; the sounds (all fade, the war horn, the approaching vehicle, the battle music
    // and the environment); the backdrop's moving objects; the wave graph of the mission when it has one;
    // the stage's start; the timed enemy commander. A second call for the same load does nothing.
    void OnMissionLoaded();
    // The first of the two to run ends the war; every later call of either does nothing, and so does a
    // call while no mission is loaded. Victory: the
    // overlay closes, the stage plays its winning sequence, the mission's rewards and gifts are queued,
    // the progress is raised (location wins, boss level), a campaign time is posted, the wave graph
    // stops, the mission quest goal counts. Defeat: the overlay closes, the result window opens, the
    // defeat is counted when it was the next mission to win, "Mission_fail_" + the number is sent, and
    // the wave graph stops sending.
    void Victory();
    void Defeated();
    // Tears the battle down (see the header comment); safe when no battle runs.
    void UnloadMission();
    // Unload, then the same campaign mission and location or the same boss again.
    void RestartMission();
    // Game time stands still while paused (time scale 0).
    void Pause(bool isTrue);

    // The daily reset: the quests reset and the login quest goal counts when no stamp is stored, when the
    // stamp lies in the future or less than a second back, or when at least `_questStreakResetTime`
    // seconds have passed; the stamp then becomes now.
    void ResetLoginTimeStamp();
    // The wins of the location that holds the current mission / writes `campaign` as the wins of the
    // location that holds `campaign`.
    int GetCurrentLocationWins() const;
    void SetCurrentLocationWins(int campaign);

    // The first entry of the list whose name equals `name` exactly; null when none does.
    const std::string* GetStagePrefabByName(std::string_view name) const;
    const std::string* GetDynamicsItemPrefabByName(std::string_view name) const;
    const std::string* GetStageBGPrefabByName(std::string_view name) const;
    // Hides the backdrop in use.
    void DeactivateStageItemBG();
    // Hides the backdrop in use and shows the first backdrop instance (made at start-up) of that name,
    // "BG_2" for an empty name; with none of that name no backdrop shows (one error line).
    void ActivateStageItemBG(std::string_view name);
    // The backdrop in use; null while none is.
    StageItemBgPrefabCtrl* GetActivatedStageItemBg() const;

    // ---- The lane -----------------------------------------------------------------------------------------

    // The camera panned or was clamped: the backdrop in use follows with its parallax.
    void OnUpdateScenePan();
    // From mission 3 on, the battle is intense while the player holds no trench and the enemy holds
    // trench 0, or while the player holds the last trench; the battle music follows. In missions 1 and 2
    // it is never intense and the music is left alone.
    virtual void RefreshGameplayIntesityStatus();
    // The enemy item nearest the player's end (lowest x; the first met on ties), leaving out drag-and-drop
    // items and dead non-vehicles (a wrecked vehicle still counts); null when none.
    SceneItemBaseCtrl* GetFrontUnitEnemy() const;

    // ---- Wallets, costs and earned rewards ----------------------------------------------------------------

    int currentCouragePoints() const { return _currentCouragePoints; }
    int currentRagePoints() const { return _currentRagePoints; }
    // Store the value (no clamping), then raise the wallet's change event.
    void SetCurrentCouragePoints(int value);
    void SetCurrentRagePoints(int value);

    // The courage refill: a repeating timer by the name "_RefillMoney", first call in the next frame's
    // timer pass (a delay of 0), then every `productionTime` seconds of game time of resource 151.
    // StopRefillMoney cancels every pending call.
    void StartRefillMoney();
    void StopRefillMoney();
    // One refill tick: courage + productionRate (doubled under the 2x-production booster), the event,
    // then clamped to 0 .. max, the event again, then the overlay's item buttons are refreshed.
    void _RefillMoney();

    // Coins (148), courage (151), rage (152) and cash (272): balance >= cost. Fuel (257) and every other
    // type: false.
    bool IsCostAvailable(int costType, int cost) const;
    // Pays `cost` of `costType`; true when paid. A shortfall of coins, fuel or cash shows a message for
    // 2 seconds ("Not enough Coins!", "Not enough Fuel!", "Not enough Cash!"); of courage or rage it is
    // silent; any other type is refused silently. Paid fuel starts the fuel refill. `fromWindow` names
    // the caller and is not used.
    bool UseCost(int costType, int cost, std::string_view fromWindow = {});

    // The fuel refill over the device's clock (see the source for the arithmetic): adds the whole units
    // produced since the production clock started, restarts the clock with the leftover seconds, and
    // while the fuel is below its maximum sets a one-shot game-time timer for the next unit that calls
    // CheckFuel again (`fuelRefilling` while it is pending). Refreshes the main menu when it is open and
    // raises the progress store's fuel event. Nothing at or above the maximum.
    void CheckFuel();
    // Starts the fuel production clock now and checks, unless a timer is pending or the fuel is full.
    void StartRefillFuel();

    // Adds each entry's count to the pending rewards (gifts), entry by entry, creating the map when none
    // is pending; null does nothing. The caller's map is not kept.
    void AddToEarnedRewards(const Data::IntMap* rewards);
    void AddToEarnedRewards(const Data::IntMap& rewards) { AddToEarnedRewards(&rewards); }
    void AddToEarnedGifts(const Data::IntMap* gifts);
    void AddToEarnedGifts(const Data::IntMap& gifts) { AddToEarnedGifts(&gifts); }
    // When rewards or gifts are pending, opens the collect-rewards window with copies of both (an absent
    // map as an empty one) and the flag, and clears both; they stay pending when no window could be
    // opened. Otherwise, with the flag and `rankChanged`, opens the new-rank window for the current rank
    // and clears `rankChanged`.
    void CheckAndUpdateEarnedRewards(bool showNewRankWindow);
    static Data::IntMap _DeepCopyRewards(const std::optional<Data::IntMap>& rewards);

    // ---- Pools --------------------------------------------------------------------------------------------

    // Each takes a clone from the first pool of its array whose template has that name (exactly) and
    // answers the clone's component of that type; null when no pool has the name.
    SceneItemPrefabCtrl* GetSceneItemPrefabByName(std::string_view name);
    SceneItemSpriteCtrl* GetSceneItemSpriteByName(std::string_view name);
    SceneItemPixelSpriteCtrl* GetSceneItemPixelSpriteByName(std::string_view name);
    SceneItemUICtrl* GetSceneItemUIByName(std::string_view name);
    ParticleItemCtrl* GetParticleByName(std::string_view name);
    ProjectileCtrl* GetProjectileByName(std::string_view name);
    // Each gives the object back to every pool of its array whose template has the object's name.
    // Null is ignored.
    void ReturnSceneItemPrefab(SceneItemPrefabCtrl* item);
    void ReturnSceneItemSprite(SceneItemSpriteCtrl* item);
    void ReturnSceneItemPixelSprite(SceneItemPixelSpriteCtrl* item);
    void ReturnSceneItemUI(SceneItemUICtrl* item);
    void ReturnParticle(ParticleItemCtrl* item);
    void ReturnProjectile(ProjectileCtrl* item);
    // A particle effect by name at the position, turned to `angle` degrees about z (its y rotation kept),
    // given back after `time` seconds of game time (-1: its particle system's duration). Null when no
    // pool has the name.
    ParticleItemCtrl* ShowParticle(std::string_view prefabName, engine::Vector3 position, float angle,
                                   float time);
    // Each re-initialises every pool of its array, in order.
    void ResetSceneItemPrefabsPooler();
    void ResetSceneItemSpritesPooler();
    void ResetSceneItemPixelSpritesPooler();
    void ResetSceneItemUIPooler();
    void ResetParticlesPooler();
    void ResetProjectilesPooler();

    // ---- Placing items ------------------------------------------------------------------------------------

    // The instance-id counter as decimal text; the counter then grows by 1.
    std::string GetUnusedInstanceId();
    // Takes an item from that side's pool, activates it at the position and makes it the catalogue item
    // (a new instance id when none is given). Null when the pool cannot hand one out.
    SceneItemBaseCtrl* AddSceneItem(int itemId, std::string_view instanceId, bool isEnemy,
                                    engine::Vector3 position);
    // ---- Deploying (SceneControllerDeploy.cpp)
    // -------------------------------------------------------------

    // A button drop: drag and drop disarmed; the gas mask (68) puts masks on and places nothing; any
    // other id is a paid drop, remembered as lastDroppedUnit.
    SceneItemBaseCtrl* DropUnit(int itemId);
    // A paid drop: null unless the war runs; at the unit's maximum count the message log says "Reached
    // maximum!" and nothing is paid; else the record's cost is paid and the unit placed.
    SceneItemBaseCtrl* DropUnit(int itemId, std::string_view instanceId);
    // Places the player's unit at the lane's start point and starts its walk, masked while the player's
    // masks are on; "go_main", the used count and the sniper presence follow. Pays and tests nothing.
    SceneItemBaseCtrl* DropUnitHard(int itemId, std::string_view instanceId);
    // Pays the mask's cost and masks the player's side; false in every case.
    bool DropMask();
    // Masks every item of that side on the field (and, until they expire after item 68's
    // `specialItemDuration`, every item that side drops).
    void UseMask(bool isEnemy);
    // An enemy item at the position (the lane's end point when omitted), walking, masked while the
    // enemy's masks are on, remembered as lastDroppedEnemy; null unless `warStarted`. Pays nothing, tests
    // no maximum.
    SceneItemBaseCtrl* DropEnemy(int unitId, engine::Vector3 position);
    SceneItemBaseCtrl* DropEnemy(int unitId);
    // The spy's time bomb (item 349) on the enemy side at the position.
    SceneItemBaseCtrl* DropTimeBomb(engine::Vector3 position);
    // Arms drag and drop with an affordable item (-1 disarms); the camera drags drop points meanwhile, and
    // the overlay shows the item's range circle.
    void ReadyDragAndDropUnit(int itemId);
    // Whether the armed item may land at the world point under the finger (the band about the ground,
    // the reach ahead of the player's front unit, the lane's end).
    bool IsDropAllowed(engine::Vector3 point);
    // The drag moves over / is released at the world point. While it moves the overlay's target marker
    // follows it in the allowed or refused colour; a release hides the marker, and at an allowed point
    // pays and places the armed item (the spy at the start point, bound for the point); every release
    // disarms.
    virtual void OnUpdateDragAndDrop(engine::Vector3 point);
    virtual void OnStopDragAndDrop(engine::Vector3 point);
    // During the war: every unit of that side in that trench leaves it (the enemy's only when it walks
    // and does not attack from the trench; trench 0 stays shut in missions 1 to 4); the stage opens it.
    void OpenTrench(int trenchIndex);
    void OpenTrenchEnemy(int trenchIndex);
    void IncrementUsedItems(int itemId);
    int GetUsedItemCount(int itemId) const;
    // Items of that id on the field (active, not waiting to be unloaded).
    int GetUserUnitCount(int unitId) const;
    int GetEnemyUnitCount(int unitId) const;
    // The catalogue's maximum count of the id, 999 without one.
    int GetUnitMaxCount(int unitId) const;
    bool IsMaxCountReached(int unitId) const;
    bool IsMaxCountReachedEnemy(int unitId) const;
    std::vector<SceneItemBaseCtrl*> GetUserUnits(int unitId) const;
    // The player's unit with the largest x (the first met on ties), leaving out drag-and-drop units, the
    // money bonus and dead non-vehicles; null when none.
    SceneItemBaseCtrl* GetFrontUnitUser() const;
    void UpdateSniperPresence();
    // The item armed for drag and drop; -1 when none.
    int GetReadyDropUnit() const;

    // ---- Special weapons (SceneControllerSpecials.cpp)
    // ------------------------------------------------------

    // A projectile of that record from its pool, launched by the item (or from `start`) at the target;
    // null for an id without a record or a pool without a free copy.
    ProjectileCtrl* DropProjectile(int projectileId, SceneItemBaseCtrl& parent, engine::Vector3 target);
    ProjectileCtrl* DropProjectile(int projectileId, engine::Vector3 start, engine::Vector3 target);
    // An attack building from the enemy pool, then made an item of the given side.
    SceneItemBaseCtrl* AddAttackBuilding(int itemId, bool isEnemy, engine::Vector3 position);
    // A request for the gas mask (68), the artillery (76, needs its officers) or the aircraft (141).
    void DropSpecialItem(int itemId);
    bool _IsSatisfyingRequirement(const Data::SceneItemData& record) const;
    // The aiming modes: on 0.5 s of game time after the (latest) request; the artillery is operated by
    // the player's front-most officer, and ends with its death.
    void OnArtilleryMode();
    void ExitArtillery();
    void OnAircraftMode();
    void ExitAircraft();
    void _OnOfficerKilledEvent();
    void _OnOfficerMovedEvent();
    // A gas cloud of that side started or ended. Enemy gas: "GAS GAS GAS!" and the enemy masks at once.
    // Player gas: the enemy masks after GetEnemyWearMaskTime() unless the cloud has ended by then.
    void OnGasAttackStarted(bool isEnemy);
    void OnGasAttackEnded(bool isEnemy);
    // Seconds the enemy takes to mask against the player's gas, drawn from the mission's level and
    // difficulty; 0 or less: it never masks by itself.
    float GetEnemyWearMaskTime() const;
    engine::ListenerId _officerKilledListener = 0;
    engine::ListenerId _officerMovedListener = 0;

    // ---- Deaths (SceneControllerKills.cpp) ----------------------------------------------------------------

    // A battlefield item died while the war runs (called by the item before its own notices), in this
    // order: the stage is told; an enemy yields its resources and counts for the DESTROY_ENEMY quest goal,
    // a player item tells the overlay; the enemy commander hears of it (newAISystem); the sniper presence
    // follows; its dead sound plays at 0.7; the battle's intensity is refreshed.
    virtual void OnUnitKilled(SceneItemBaseCtrl& item);
    // What a dead enemy yields by its record: rage straight into the wallet (capped at the rage maximum),
    // courage into the money-bonus bank (see SceneControllerKills.cpp); every other resource nothing.
    void GainResourceFromUnit(SceneItemBaseCtrl& unit);
    void _GainRagePointsFromUnit(int count);
    void _GainMoneyFromUnit(int count);
    // Places a money bonus (item 153, player side) at the position, but no nearer the start point than
    // 0.3 (else 0.5 right of it); the callback runs when it dies (is collected).
    SceneItemBaseCtrl* CreateMoneyBonusItem(engine::Vector3 position, std::function<void()> callback);
    // The item of that side on the field with that instance id (exact text); null when none.
    SceneItemBaseCtrl* GetSceneItemEnemyByInstanceId(std::string_view id) const;
    SceneItemBaseCtrl* GetSceneItemUserByInstanceId(std::string_view id) const;

    // ---- Booster packs, upgrades, hiring, quest streaks (SceneControllerBoosters.cpp) -------------------

    // Spends one pack when the player owns at least one.
    bool UseBoosterPack(int itemId);
    // Uses a pack in battle: refused (false) while that pack is already in force, and, with the message
    // log's red top-priority "No Items remaining !", when none is left. Otherwise the pack's flag goes on
    // for its level duration in game time, the reinforcement pack sends its units, the overlay's tile
    // starts its countdown, the booster panel is rebuilt and `onSuccess` runs. The routine that ends a
    // pack is held and ends with the battle, so a pack from one battle never cuts short the next one's.
    bool DropBoosterPacks(int itemId, std::function<void()> onSuccess = nullptr);
    // Four free units drawn from the reinforcement pool, none more than twice; the first reinforcement a
    // player ever uses always brings the heavy tank (item 295), as a fifth unit when it was not drawn.
    void StartBoosterReinforcement();
    // The reinforcement's four draws from the shared generator, in order: each uniform over the pool,
    // an id leaving the pool once drawn twice.
    static std::vector<int> DrawReinforcementUnits();
    // The flag of pack 106, 107, 108 or 658; false for any other id.
    bool IsUsingBoosterPack(int boosterId) const;
    // One level more for a unit or truck: refused at the top of the unit-level table or when the price
    // cannot be paid (the upgrades tutorial then counts as played). `truckPrices`: the full troops
    // window in truck mode asks, and the amount comes from the truck cost table (refused past its end).
    bool UpgradeItem(int itemId, bool truckPrices = false);
    // The price UpgradeItem charges for the item's next level (the same truck pricing); none where it
    // refuses before paying (the top of the table, no record). The stats panel shows this price.
    std::optional<Data::CostData> UpgradeCost(int itemId, bool truckPrices) const;
    // One level more for booster 106, 107 or 108 (at most 10); refused for other ids or unpaid.
    bool UpgradeBooster(int itemId);
    // The price UpgradeBooster charges for the next level; none where it refuses before paying.
    std::optional<Data::CostData> BoosterUpgradeCost(int itemId) const;
    // Pays the troop's hire cost and hires it; its hire rewards go to the collect-rewards window.
    bool HireTroop(int itemId);
    // The daily reset of the quest streak: no tokens, every step's "streak_" flag off.
    void ResetStreakValues();
    int GetQuestStreakResetTime() const { return _questStreakResetTime; }
    // The truck's price by the level it reaches (index 0 unused).
    static constexpr int kTruckUpgradeCosts[20] = {0,    37,   150,  300,  600,  900,  1200,
                                                   1500, 1800, 2100, 2400, 2700, 3000, 3300,
                                                   3600, 3900, 4200, 4500, 4800, 5100};

    // ---- The main scene -----------------------------------------------------------------------------------

    // Registers the "SceneController" template (the orchestrator with its containers and its scene data:
    // stage list, pools), the "Main Camera" template (the world's orthographic camera, tagged MainCamera),
    // and the templates of the battle's own objects it names (stages, the battlefield item).
    static void RegisterTemplate();
    // Builds the orchestrator's containers under `root` and fills the scene data of `scene` (the
    // component on `root`); the "SceneController" template is this over a SceneController.
    static void BuildTemplate(engine::GameObject& root, SceneController& scene);

private:
    void ResetPools(std::vector<GameObjectPooler>& pools);
    engine::GameObject* TakeByName(std::vector<GameObjectPooler>& pools, std::string_view name);
    void ReturnByName(std::vector<GameObjectPooler>& pools, engine::GameObject* item);
    // Each slot flag whose lock the catalogue offers goes back to false.
    void RelockSlots();
    // The stage template of a campaign mission (missions 1 to 3 have fixed ones); null when the list
    // lacks it.
    const std::string* CampaignStageName(int mission) const;
    // Stops the held routines the battle started (boosters, masks, aiming).
    void StopBattleRoutines();
    bool LoadDevelopmentBattle(int mission);
    engine::Routine _StartDevelopmentBattle();
    engine::Routine _DeactivateMask(bool isEnemy, float duration);
    engine::Routine _EndBoosterPack(int itemId, float duration);
    engine::Routine _OnArtilleryMode();
    engine::Routine _OnAircraftMode();
    engine::Routine _StartEnemyWearMask();
    // The record of the armed drag-and-drop item, fetched once per arming.
    const Data::SceneItemData* ArmedItemData();
    void InstallStoreQueries();

    int _currentCouragePoints = 0;
    int _currentRagePoints = 0;
    // OnMissionLoaded has run for the mission loaded now.
    bool missionLoadedCalled_ = false;
};
