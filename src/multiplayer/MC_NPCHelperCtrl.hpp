#pragma once
// The simulated opponent of a versus match (mode NPC). It pretends to be a second player: it takes a
// random name, waits 3 or 4 seconds as if matchmaking, starts the versus battle and then commands the
// enemy side on a wallet of its own. Every half second (from 2 seconds after the start until the war
// ends) it collects its income when due and makes one decision: an item drawn from `_itemIDs`, tested by
// rules that depend on its difficulty level (0 to 9, drawn at each start) and on the seconds since the
// battle began, then paid and dropped at the lane's far end (the aircraft over a player soldier, the gas
// on the enemy's front trench), or its next trench opened (1001), or its masks put on (68, chosen instead
// of the drawn item while `isMaskNeeded` is set and its masks are off).
//
// Every draw goes through the shared generator, in this order per decision: the table index, then the
// aircraft's or the gas's time threshold (only when the item's level and once-per-battle tests pass),
// then the aircraft's target (only when the aircraft is paid for).
//
// Its routines run on the versus controller's object in game time, so a paused battle pauses the
// opponent. `isMaskNeeded` is set by the orchestrator when the player's gas attack starts and stays set
// while this object lives. Main thread only.

#include <array>
#include <optional>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "store/UserData.hpp"

class MultiplayerController;

class MC_NPCHelperCtrl {
public:
    static constexpr std::array<const char*, 49> randomNames = {
        "uneasinessnet",      "tacitdifference",   "wrathbatter",
        "dropletbriefcase",   "pioneerevil",       "kneepadsdarcy",
        "orbitcrewmate",      "machineoverhead",   "writhepage",
        "exclusiveeasington", "winterblog",        "camrosekool",
        "harmonicascheme",    "citricwizard",      "answeruncross",
        "raspingtrainer",     "follicleskid",      "thinchanged",
        "anxietyarnold",      "stubbedtwister",    "supplysubsidize",
        "woolyengland",       "missionblossom",    "coshefty",
        "skitclay",           "skiingbestow",      "tigeradvance",
        "erasercheck",        "zitdose",           "mensglaze",
        "identicalgreasily",  "zoeypathetic",      "lobblyangina",
        "wossprune",          "mustardtirade",     "hexapodhill",
        "compostexile",       "fetalsalami",       "drolsayfertile",
        "unhealthyfootnote",  "draftpetrified",    "unwatchedisraeli",
        "maintainrichard",    "helixchallenge",    "bunionwashing",
        "bankeroverfill",     "handclaspwhatever", "patterndoughy",
        "asymmetricsurcharge"};
    static constexpr const char* userId = "2";
    // The decision table: soldier, officer, flamethrower, sniper, machine-gunner, artillery, aircraft, gas,
    // and three times "open the next trench".
    static constexpr std::array<int, 11> _itemIDs = {56, 57, 60, 58, 59, 76, 141, 66, 1001, 1001, 1001};
    static constexpr int kOpenTrench = 1001;
    static constexpr int kSoldier = 56;
    static constexpr int kAircraft = 141;
    static constexpr int kGas = 66;
    static constexpr int kMask = 68;
    static constexpr int kStartMoney = 125;

    explicit MC_NPCHelperCtrl(MultiplayerController& host);
    ~MC_NPCHelperCtrl();
    MC_NPCHelperCtrl(const MC_NPCHelperCtrl&) = delete;
    MC_NPCHelperCtrl& operator=(const MC_NPCHelperCtrl&) = delete;

    std::optional<Data::UserData> opponent;
    int _moneyResource = 0;
    bool isMaskNeeded = false;
    bool _isMaskActivated = false;
    bool _isAircraftUsed = false;
    bool _isGasUsed = false;
    float _startTime = 0;
    float _lastMoneyResourceUpdateTime = 0;
    int _lastOpenedTrenchIndex = 0;
    int _difficultyLevel = 1;
    engine::RoutineHandle _matchmakingRoutine;
    engine::RoutineHandle _decisionRoutine;
    engine::RoutineHandle _maskRoutine;

    // A random name, the players' records, then the matchmaking wait (3 or 4 s) before StartGame.
    void CreateQuickGame();
    // Nothing while a battle runs already; else the versus battle, a new level and wallet, the decisions.
    void StartGame();
    // One decision (see the header comment): the draw, the mask rule, then _DecideFor.
    void _Decide();
    // The rest of a decision once its item is chosen: the item's tests, then its payment and drop.
    void _DecideFor(int id);
    // The enemy side masks for item 68's duration (from this latest use).
    void UseMask();
    // The current position of a player soldier drawn from all but the last (the only one when there is
    // one); (999, 999, 999) with none.
    engine::Vector3 _GetBestPositionForAircraft() const;
    // Stops the matchmaking and the decisions; a running mask expiry runs out.
    void DestroyQuickGame();

private:
    engine::Routine _CreateQuickGame(float seconds);
    engine::Routine _Decision();
    engine::Routine _DeactivateMask(float time);
    void SetEnemyMasks(bool on);

    engine::Ref<MultiplayerController> host_;
};
