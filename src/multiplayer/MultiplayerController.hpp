#pragma once
// The versus-match controller: one scene component in the main scene, `instance` from its creation until
// it is destroyed. It sets up a quick game in one of the modes of Data::MultiplayerMode, keeps the two
// players' records, starts and restarts the versus battle (campaign mission 101 with the orchestrator's
// versus mark), and packs everything one device tells the other into a message envelope:
//
//   {"actionName": <action>, "data": <object>}          (keys in this order; "data" is {} when none)
//
// Two modes have behaviour: NPC, the simulated opponent (MC_NPCHelperCtrl), which acts on the battle
// directly and sends nothing; and LOCAL_WIFI, a game between two copies of the game on the local network
// (MC_LocalHelperCtrl and its host and client objects), whose envelopes go through the local transport.
// In every other mode nothing is sent.
//
// Received envelopes enter through OnEventReceived (the local game's role objects call it on the frame
// loop, after checking the sender) and are dispatched by MultiplayerEventHelperCtrl by action name.
//
// The synchronisation document (sent as "syncData" every 3 seconds of game time in every mode but NPC):
//   {"units": [{"instanceId", "posX", "posY", "isInTrench", "isWalking", "state"}...],
//    "killedUnits": [...], "diedUnits": [...], "warEnded": bool, "warPassed": bool}
// The unit objects are the player's units on the field ("isWalking": a walk is under way); the two lists
// are the orchestrator's, which it empties at each mission load.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/DataTypes.hpp"
#include "common/JsonValue.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "store/UserData.hpp"

class MC_LocalHelperCtrl;
class MC_NPCHelperCtrl;
class MultiplayerEventHelperCtrl;
class SceneItemBaseCtrl;

class MultiplayerController : public engine::Component {
public:
    static inline engine::Ref<MultiplayerController> instance;

    // Versus battles are fought on this campaign mission.
    static constexpr int kVersusMission = 101;
    // Seconds of game time between two synchronisation documents.
    static constexpr float kSyncInterval = 3.0f;
    // A peer's unit position further than this from the origin is not used.
    static constexpr float kMaxPeerCoordinate = 1000.0f;

    // Listeners of received room actions (the stage's StageMultiplayerHelperCtrl); called with the room
    // action object.
    engine::Event<const JsonValue&> OnRoomAction;
    std::unique_ptr<MC_LocalHelperCtrl> localHelper;
    std::unique_ptr<MC_NPCHelperCtrl> npcHelper;
    // NONE until the first CreateQuickGame; never reset.
    Data::MultiplayerMode mode = Data::MultiplayerMode::NONE;
    bool isHost = false;
    std::unique_ptr<MultiplayerEventHelperCtrl> eventHelper;
    bool opponentConnected = false;
    // Half the last measured round trip, in seconds.
    float latency = 0;
    // The host a client joins (its address and game port) and the opponent's name in a local game.
    std::string localMultiplayerConnectedIP;
    int localMultiplayerConnectedPort = 0;
    std::string localMultiplayerOpponentName;
    // Set to 1 at every versus start.
    int boosterAttack2XCountMultiplayer = 0;
    int boosterProduction2XCountMultiplayer = 0;
    int boosterShieldCountMultiplayer = 0;
    // The two players (only `id` and `nickname` are filled); none until UpdateUsers gives them.
    std::optional<Data::UserData> player;
    std::optional<Data::UserData> opponent;
    engine::RoutineHandle _syncRoutine;
    // Game time at which the last round-trip probe left.
    float _lastRoundTripTime = 0;

    MultiplayerController();
    ~MultiplayerController() override;

    void Awake() override;
    void OnDestroy() override;

    // The mode of the running match; NONE while no controller exists.
    static Data::MultiplayerMode CurrentMode();

    // A fresh local-network helper (the lobby opens) / simulated opponent (the versus window's button).
    void InitLocalMultiplayer();
    void InitNPCMultiplayer();
    // Stores the mode and the role; NPC hands over to the simulated opponent (which starts the battle
    // after its matchmaking); LOCAL_WIFI to the local helper (host or join). Every mode but NPC then runs
    // the synchronisation routine until DestroyQuickGame.
    void CreateQuickGame(Data::MultiplayerMode newMode, bool isServer);
    // Ends the opponent's side of the match (simulated or local) and stops the synchronisation. `mode`
    // keeps its value.
    void DestroyQuickGame();
    // The versus battle: the booster counts become 1, mission 101 loads in LOCATION_1 with the versus
    // mark, the stage gets both players' records, and the versus and lobby windows close.
    void StartGame();
    // Unload, StartGame, and the versus result window closes.
    void RestartGame();
    // The players' records by the mode (see the .cpp), then the lobby's plates when the lobby is open.
    void UpdateUsers();

    // The envelope of an action; a none `data` becomes {}.
    static JsonValue BuildEnvelope(std::string_view actionName, JsonValue data);
    // Builds the envelope and, only in LOCAL_WIFI, hands its text to the local helper with the delivery
    // and the receiver (empty: every peer). An envelope longer than the transport's limit is not sent
    // (logged).
    void EmitEvent(std::string_view actionName, JsonValue evtData, bool isReliable,
                   std::string_view receiverId = {});
    // A received envelope: logged in development builds (but the round-trip probes), then dispatched.
    void OnEventReceived(const JsonValue& evtData);
    // "1" on the host and "2" on a client in LOCAL_WIFI; none in other modes.
    std::optional<std::string> GetOwnId() const;
    // Sends a round-trip probe and notes when it left; the reply sets `latency`.
    void UpdateLatency();
    float GetLastRoundTripTime() const { return _lastRoundTripTime; }
    // Sends the synchronisation document, unreliably.
    void EmitSyncData();
    JsonValue _GetSyncData() const;
    static JsonValue _GetData(const SceneItemBaseCtrl& unit);
    // Received synchronisation is not applied.
    void SyncGame(const JsonValue&) {}
    // Applies one received unit object to the enemy unit with its instance id: the lane is mirrored, so
    // the unit moves to (-posX, posY) when it is more than 1 away from it; its trench flag and walk
    // follow. A missing position, or one that is not a finite number within kMaxPeerCoordinate, moves
    // nothing; the mirrored x is kept within the lane's ends.
    void _SyncUnit(const JsonValue& data);

    static void RegisterTemplate();

private:
    engine::Routine _SyncRoutine();
};
