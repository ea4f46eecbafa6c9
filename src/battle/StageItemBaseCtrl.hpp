#pragma once
// The stage of the running battle: one instance per mission, made by the orchestrator from a stage
// template under its StageContainer when the mission loads and destroyed when it unloads; a stage is
// never reused. Everything the stage starts (routines, named timers, timers bound to its object) ends
// with it.
//
// The orchestrator calls, in this order for one mission: the record and boss id are set;
// CreateWaypointsAndTrenches (campaign missions above 3); Init; OnMissionLoaded at battle start; during
// the battle ShakeTruck, OnUnitKilled, OpenTrench / OpenTrenchEnemy and, from Victory,
// PlayWinningGimmics; OnMissionUnloaded; then the object is destroyed.
//
// Trench state. Trench indices run from 0 (the player's side) to the trench count - 1 (the enemy's side);
// the trench count is the lane's `Trenches` size. Each side has a front trench: `occuppiedTrench`, the
// highest trench a player unit has reached (-1: none), and `occuppiedTrenchEnemy`, the lowest an enemy
// unit has reached (the trench count: none). Each side has one momentary-opening slot: OpenTrench sets
// it for 4 s, and the routine that set it clears it when its own 4 s are over, even when a later opening
// replaced it meanwhile (so a second opening 1 s later lasts 3 s).
//
// The enemy placement of the stage itself (the trench garrison, the stationary enemies behind the
// trenches, the legacy waves behind the `newAISystem` switch, the time-out surges) shares one unit
// pick, _GetUsableAttackUnitId, which draws by weight from the enemy's unit list, can draw every entry
// and never loops: each distinct id is tried at most once per pick.
//
// Stage templates: RegisterTemplates() registers every stage the battle names ("Campaign1",
// "Campaign3", "SingleMissionTutorialCampaign", "CampaignDefault", "BossStage1" to "BossStage3"), each
// with its art, its lane, its camera limits, its ground level and its trench template ("TrenchItem").
//
// Main thread only.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/CameraController.hpp"
#include "common/DataTypes.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "engine/time/Timer.hpp"
#include "multiplayer/StageMultiplayerHelperCtrl.hpp"

namespace engine {
class GameObject;
}
namespace Data {
class MissionItemData;
}
class SceneItemBaseCtrl;
class SceneItemPooler;
class WaypointsHelperCtrl;

class StageItemBaseCtrl : public engine::Component {
public:
    // The enemy's special weapons: gas, aircraft, grenade, artillery.
    static constexpr int kGas = 66;
    static constexpr int kAircraft = 141;
    static constexpr int kGrenade = 195;
    static constexpr int kArtillery = 250;
    // The candidates for the stationary enemies, in order.
    static constexpr std::array<int, 4> kStationaryCandidates = {75, 73, 90, 115};
    static constexpr int kHoldingFlags = 10;

    // ---- References the template provides ------------------------------------------------------------
    std::string TrenchItemPrefab;
    std::vector<std::string> sceneObjects;
    engine::Ref<engine::GameObject> Art;
    engine::Ref<WaypointsHelperCtrl> WaypointsHelper;
    engine::Ref<engine::GameObject> CameraClampLeft;
    engine::Ref<engine::GameObject> CameraClampRight;
    engine::Ref<engine::GameObject> GroundLevel;
    engine::Ref<engine::GameObject> BossPosition;

    // ---- Trench state ------------------------------------------------------------------------------------
    int occuppiedTrench = -1;
    int occuppiedTrenchEnemy = 999;
    int temporaryOpenedTrench = -1;
    int temporaryOpenedTrenchEnemy = -1;
    // Whether the hold countdown of each trench has run out; only when the record has holding trenches.
    std::optional<std::array<bool, kHoldingFlags>> finishedHoldingTrenches;
    bool isTimedout = false;

    // ---- The mission -------------------------------------------------------------------------------------
    // The mission record and, in a boss mission (or once a linked boss is placed), the boss id (-1: none);
    // set by the orchestrator before Init.
    std::shared_ptr<Data::MissionItemData> missionData;
    int bossId = -1;
    engine::TimerHandle timeoutTimer;
    bool bossInited = false;
    engine::Ref<SceneItemBaseCtrl> truck;
    // The stage's own enemy waves, the dialogues and the time-out surges.
    engine::RoutineHandle _unitWavesRoutine;
    engine::RoutineHandle _dialoguesRoutine;
    engine::RoutineHandle _timeoutSurgeRoutine;
    int _unitWaveCount = 0;
    // Item id to the game time the unit pick last chose it.
    std::map<int, float> _npcItemLastUsedTimes;
    // The versus component: present only in a versus battle, released with the stage.
    std::unique_ptr<StageMultiplayerHelperCtrl> MultiplayerHelper;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // ---- Called by the orchestrator ----------------------------------------------------------------------
    void SetMissionData(std::shared_ptr<Data::MissionItemData> data) { missionData = std::move(data); }
    void SetAsBossStage(int id) { bossId = id; }
    // A versus battle, after Init and before OnMissionLoaded: the versus component for both players.
    void InitMultiplayer(std::string_view room, Data::UserData user, Data::UserData opponent);
    // Forwards to the lane's procedural layout.
    virtual void CreateWaypointsAndTrenches();
    // Per-mission set-up: the backdrop, the camera limits, the trench state, the holding flags, the trench
    // objects (campaign: every trench; boss: indices 1, 4, 7 ...), the truck 0.5 s later (not on a boss
    // stage), the stationary enemies 1 s later.
    virtual void Init();
    // Battle start: unless a tutorial runs, the enemy placement and the boss; the tap listener; the time
    // limit's timer (when the record has one).
    virtual void OnMissionLoaded();
    // Stops the surges and cancels the time limit.
    virtual void OnMissionUnloaded();
    // The victory's closing sequence: the camera focuses on the end of the lane, the result window opens,
    // and 0.5 s later (a timer bound to the stage, so it dies with it) the end point moves 10 to the right,
    // every trench opens and the player's units walk on.
    virtual void PlayWinningGimmics();

    // Each time a player item is added: the truck shows SHAKE for 1 s (not while it walks or is destroyed).
    void ShakeTruck();
    void OnUnitKilled(SceneItemBaseCtrl& unit);
    void OpenTrench(int trenchIndex);
    void OpenTrenchEnemy(int trenchIndex);

    // ---- Asked and fed by the units ----------------------------------------------------------------------
    void OnUserUnitReachedTrench(SceneItemBaseCtrl& unit);
    void OnEnemyUnitReachedTrench(SceneItemBaseCtrl& unit);
    void OnOccuppiedNewTrench(int trenchIndex);
    void OnOccuppiedNewTrenchEnemy(int trenchIndex);
    // Whether a unit of that side arriving at the trench may walk through it.
    bool IsTrenchOpen(int trenchIndex) const;
    bool IsTrenchOpenEnemy(int trenchIndex) const;
    bool IsTrenchOccuppied(int trenchIndex) const { return occuppiedTrench >= trenchIndex; }
    bool IsTrenchOccuppiedEnemy(int trenchIndex) const { return trenchIndex >= occuppiedTrenchEnemy; }
    // Units of that side on the field whose last trench is this one and who are in it.
    int GetUnitsCount(int trenchIndex) const;
    int GetUnitsCountEnemy(int trenchIndex) const;
    // The mission record's stationary count of that trench; 0 without an entry.
    int GetStationaryUnitsCount(int trenchIndex) const;
    void UpdateOccuppiedTrench();
    void UpdateOccuppiedTrenchEnemy();
    void SetFinishHoldTimeForTrench(int trenchIndex);
    // The lane's trench count (0 without a lane).
    int TrenchCount() const;

    // ---- Enemy placement, boss, time limit, dialogues
    // ------------------------------------------------------
    void InitUnits();
    void InitBoss();
    void InstantiateLinkedBoss();
    void OnTimeout();
    void StartTimeoutCatastrophe();
    void StartUnitDialogues();
    void OnTapGround(const CameraController::CameraEvent& evt);
    static bool _IsSpecialItem(int itemId);

    // The trench garrison of the mission record.
    void _InitUnitsOnTrenches();
    // The stationary enemies behind the trenches (not in a boss mission or mission 296), 1 s after Init.
    void CreateStationaryEnemyItems();
    engine::Routine _CreateStationaryEnemyItems();
    // ceil(L / 18 + 2) + D and 15 - L / 12 - D, with L and D the mission level and difficulty.
    int GetUnitsCountPerWave() const;
    float GetWaveRepeatationTime() const;
    // The mission level and difficulty of the legacy waves.
    int MissionLevel() const;
    int MissionDifficulty() const;
    // The weighted unit pick (see the source); -1 when no unit is usable now.
    int _GetUsableAttackUnitId();
    engine::Vector3 _GetSpecialItemDropPosition(int forUnit) const;
    float _GetEnemyWeightageAtPosition(float positionX, int forUnit) const;

    // Authoring helpers that the battle never calls.
    void FillObjects();
    void ResetSortingOrders();

    static void RegisterTemplates();

private:
    engine::Routine _AddTruck();
    engine::Routine _ShakeTruck();
    engine::Routine _OpenTrench(bool enemy, int trenchIndex);
    engine::Routine _StartUnitWaves();
    engine::Routine _StartTimeoutSurges();
    engine::Routine _UnitDialogues();
    void _OnWinningTimer();
    // A dialogue pick from one side's pool; null when nobody is eligible.
    SceneItemBaseCtrl* PickDialogueUnit(SceneItemPooler& pool);
    // The unit's position used by the placement rules.
    static float PositionX(const SceneItemBaseCtrl& unit);

    // The truck's picture until the truck draws itself: its sheet's first frame under `Art`, shown while
    // the truck is on the field and has no renderer of its own.
    void ShowTruckPicture(SceneItemBaseCtrl& shown);
    engine::Ref<engine::GameObject> truckPicture_;
    bool tapListening_ = false;
};
