/*
 * Runs a versus match whichever kind of opponent it has. CreateQuickGame stores the mode and hands
 * over to the simulated opponent or to the local network helper; StartGame then loads the battle
 * for either. In a local game a repeating routine sends a snapshot of this player's units through
 * EmitEvent, the single way out, while incoming envelopes go through OnEventReceived to the event
 * helper. _SyncUnit applies one unit of the other side's snapshot to its enemy copy here. `mode`
 * steers nearly all of this, so it has to be set before the helpers are used.
 */
#include "multiplayer/MultiplayerController.hpp"

#include <algorithm>
#include <cmath>

#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "common/Config.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/time/Time.hpp"
#include "multiplayer/MC_LocalHelperCtrl.hpp"
#include "multiplayer/MC_NPCHelperCtrl.hpp"
#include "multiplayer/MultiplayerEventHelperCtrl.hpp"
#include "multiplayer/VersusTransport.hpp"
#include "store/LocalStore.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemWalkHelperCtrl.hpp"
#include "windows/LocalGameWindowCtrl.hpp"
#include "windows/MultiplayerWindowCtrl.hpp"

using engine::Debug;

namespace {

// Stands for "no coordinate given", so a peer that sends exactly -999 is treated as having sent
// none.
constexpr float kMissingPosition = -999.0f;

std::string StoredNickname() {
    return LocalStore::instance ? LocalStore::instance->nickname() : std::string();
}

// A coordinate of a peer's unit object: its number, or the missing mark when absent, not a number, not
// finite or out of bounds (the last two logged).
float PeerCoordinate(const JsonValue& data, std::string_view key) {
    const JsonValue* value = data.Find(key);
    if (value == nullptr || !value->IsNumber()) return kMissingPosition;
    const float v = value->NumericValue();
    // The finite test is needed besides the bound: a NaN compares false with any limit, so it
    // would pass the second test and reach the position.
    if (!std::isfinite(v) || std::fabs(v) > MultiplayerController::kMaxPeerCoordinate) {
        Debug::LogWarning("MultiplayerController: a unit position out of bounds was ignored");
        return kMissingPosition;
    }
    return v;
}

}  // namespace

MultiplayerController::MultiplayerController()
    : eventHelper(std::make_unique<MultiplayerEventHelperCtrl>()) {}

MultiplayerController::~MultiplayerController() = default;

void MultiplayerController::Awake() {
    instance = this;
}

void MultiplayerController::OnDestroy() {
    // The role objects of a local game go with the controller; their announcements need the transport,
    // which they still hold.
    localHelper.reset();
    // Its destructor stops its routines on this controller, so it goes here, while the controller
    // is being taken down, and not later with the members.
    npcHelper.reset();
    if (instance.get() == this) instance.reset();
}

Data::MultiplayerMode MultiplayerController::CurrentMode() {
    const MultiplayerController* controller = instance.get();
    return controller ? controller->mode : Data::MultiplayerMode::NONE;
}

void MultiplayerController::InitLocalMultiplayer() {
    // Assigning over an existing helper destroys it, and with it the role object it still holds.
    localHelper = std::make_unique<MC_LocalHelperCtrl>();
}

void MultiplayerController::InitNPCMultiplayer() {
    // The new opponent is built before the assignment destroys the old one, so the old matchmaking
    // and decisions are stopped first.
    if (npcHelper) npcHelper->DestroyQuickGame();
    npcHelper = std::make_unique<MC_NPCHelperCtrl>(*this);
}

void MultiplayerController::CreateQuickGame(Data::MultiplayerMode newMode, bool isServer) {
    // Set before any helper runs, because UpdateUsers and EmitEvent choose by them.
    mode = newMode;
    isHost = isServer;
    if (mode == Data::MultiplayerMode::NPC) {
        if (npcHelper) {
            npcHelper->CreateQuickGame();
        } else {
            Debug::LogError("MultiplayerController: a match against the simulated opponent without one");
        }
        // The simulated opponent has no peer to send to, so the sync routine below is not started
        // for it.
        return;
    }
    if (mode == Data::MultiplayerMode::LOCAL_WIFI) {
        if (!localHelper) InitLocalMultiplayer();
        localHelper->CreateQuickGame(isServer);
    }
    // Without this a second call would leave two loops running, and each snapshot would go out
    // twice.
    StopCoroutine(_syncRoutine);
    _syncRoutine = StartCoroutine(_SyncRoutine(), "SyncData");
}

engine::Routine MultiplayerController::_SyncRoutine() {
    for (;;) {
        // Waits first, so the first snapshot goes out one interval after the start. The loop has
        // no end of its own; DestroyQuickGame stops it through the handle.
        co_await engine::WaitForSeconds(kSyncInterval);
        EmitSyncData();
    }
}

void MultiplayerController::DestroyQuickGame() {
    // Chooses the helper by the current mode, so it must be called before the mode changes; the
    // other mode's helper is left running.
    if (mode == Data::MultiplayerMode::NPC && npcHelper) npcHelper->DestroyQuickGame();
    if (mode == Data::MultiplayerMode::LOCAL_WIFI && localHelper) localHelper->DestroyQuickGame();
    StopCoroutine(_syncRoutine);
    _syncRoutine.reset();
}

void MultiplayerController::StartGame() {
    // Each match, a restart included, begins with one booster of each kind.
    boosterAttack2XCountMultiplayer = 1;
    boosterProduction2XCountMultiplayer = 1;
    boosterShieldCountMultiplayer = 1;

    SceneController* scene = SceneController::Current();
    if (scene == nullptr) {
        Debug::LogError("MultiplayerController: no battle to start the versus match in");
        return;
    }
    scene->LoadCampaign(kVersusMission, Data::LocationType::LOCATION_1);
    if (!scene->warStarted) return;  // the loader has said why
    // Set only once the war has really started, so a failed load does not mark the scene as a
    // versus battle.
    scene->isOnMultiplayerMode = true;
    // A side whose record is not known yet is shown to the stage as a user with an empty id and
    // name.
    if (StageItemBaseCtrl* stage = scene->stage.get())
        stage->InitMultiplayer("", player.value_or(Data::UserData("", "")),
                               opponent.value_or(Data::UserData("", "")));

    // The windows close last: when the load fails, the early return above leaves the player where
    // the match was started. One that is already closing is not closed twice.
    if (MultiplayerWindowCtrl* versus = MultiplayerWindowCtrl::instance.get(); versus && !versus->isClosing)
        versus->Close();
    if (LocalGameWindowCtrl* lobby = LocalGameWindowCtrl::instance.get(); lobby && !lobby->isClosing)
        lobby->Close();
}

void MultiplayerController::RestartGame() {
    // The old mission is unloaded first, so that StartGame loads into an emptied scene.
    if (SceneController* scene = SceneController::Current()) scene->UnloadMission();
    StartGame();
    if (const WindowController* windows = WindowController::instance.get())
        if (ClosableWindowCtrl* result = windows->LatestWindow(UIController::ResultWindowMultiplayer);
            result && !result->isClosing)
            result->Close();
}

void MultiplayerController::UpdateUsers() {
    if (mode == Data::MultiplayerMode::NPC) {
        player = Data::UserData("1", StoredNickname());
        // Copied only once the opponent has been drawn; until then the previous record stays.
        if (npcHelper && npcHelper->opponent) opponent = npcHelper->opponent;
    } else if (mode == Data::MultiplayerMode::LOCAL_WIFI) {
        player.reset();
        opponent.reset();
        // The two devices mirror each other: the host is "1" and sees "2" as its opponent, the
        // client the other way round.
        player = Data::UserData(isHost ? MC_LocalHelperCtrl::serverId : MC_LocalHelperCtrl::clientId,
                                StoredNickname());
        // Without a connection the opponent stays empty, since it was reset above; a player who
        // has left therefore disappears from the records.
        if (opponentConnected)
            opponent = Data::UserData(isHost ? MC_LocalHelperCtrl::clientId : MC_LocalHelperCtrl::serverId,
                                      localMultiplayerOpponentName);
    }
    if (LocalGameWindowCtrl* lobby = LocalGameWindowCtrl::instance.get()) lobby->Refresh();
}

JsonValue MultiplayerController::BuildEnvelope(std::string_view actionName, JsonValue data) {
    JsonValue envelope = JsonValue::NewObject();
    envelope.Add("actionName", JsonValue::NewString(actionName));
    // "data" is present even when there is nothing to say: a round trip becomes {"actionName":
    // "roundTrip", "data": {}}.
    envelope.Add("data", data.IsNone() ? JsonValue::NewObject() : std::move(data));
    return envelope;
}

void MultiplayerController::EmitEvent(std::string_view actionName, JsonValue evtData, bool isReliable,
                                      std::string_view receiverId) {
    const JsonValue envelope = BuildEnvelope(actionName, std::move(evtData));
    // Outside a local game events end here without an error, so callers need not test the mode.
    if (mode != Data::MultiplayerMode::LOCAL_WIFI || !localHelper) return;
    const std::string text = envelope.ToString();
    // Measured on the finished text, in bytes. An oversized envelope is dropped whole, never cut,
    // as a cut one would no longer be valid JSON.
    if (text.size() > VersusTransport::kMaxMessageBytes) {
        Debug::LogWarning("MultiplayerController: the envelope of '" + std::string(actionName) + "' is " +
                          std::to_string(text.size()) + " bytes, over the limit; not sent");
        return;
    }
    localHelper->SendMessage(text, isReliable, receiverId);
}

void MultiplayerController::OnEventReceived(const JsonValue& evtData) {
    const JsonValue* name = evtData.Find("actionName");
    // A missing name, or one that is not text, becomes empty here, but the event is still passed
    // on to the helper.
    const std::string actionName = name && name->IsString() ? name->Text() : std::string();
    if (Config::env == Data::ENVIRONMENT::DEVELOPMENT && actionName != "roundTrip" &&
        actionName != "roundTripReply")
        Debug::Log("MultiplayerController: received " + evtData.ToString());
    if (eventHelper) eventHelper->OnEventReceived(evtData);
}

std::optional<std::string> MultiplayerController::GetOwnId() const {
    // Gives an id in a local game only. Against the simulated opponent it is empty, although
    // UpdateUsers records the player as "1".
    if (mode != Data::MultiplayerMode::LOCAL_WIFI || !localHelper) return std::nullopt;
    return localHelper->GetOwnId();
}

void MultiplayerController::UpdateLatency() {
    // Stamped before sending, in game time, so it does not advance while the game is paused.
    _lastRoundTripTime = engine::Time::time();
    EmitEvent("roundTrip", JsonValue(), false);
}

void MultiplayerController::EmitSyncData() {
    // Sent unreliably because each snapshot is complete: a lost one is made good by the next.
    EmitEvent("syncData", _GetSyncData(), false);
}

JsonValue MultiplayerController::_GetData(const SceneItemBaseCtrl& unit) {
    JsonValue data = JsonValue::NewObject();
    const engine::Vector3 position = unit.GetPosition();
    const SceneItemWalkHelperCtrl* walk = unit.WalkHelper.get();
    data.Add("instanceId", JsonValue::NewString(unit.instanceId));
    // Given in this device's own coordinates; the receiver mirrors x in _SyncUnit. z is not sent.
    data.Add("posX", JsonValue::NewNumber(position.x));
    data.Add("posY", JsonValue::NewNumber(position.y));
    data.Add("isInTrench", JsonValue::NewBool(unit.isInTrench));
    data.Add("isWalking", JsonValue::NewBool(walk != nullptr && walk->walkStarted));
    data.Add("state", JsonValue::NewNumber(static_cast<int>(unit.GetRenderState())));
    return data;
}

JsonValue MultiplayerController::_GetSyncData() const {
    const SceneController* scene = SceneController::Current();
    JsonValue document = JsonValue::NewObject();
    JsonValue units = JsonValue::NewArray();
    JsonValue killed = JsonValue::NewArray();
    JsonValue died = JsonValue::NewArray();
    // Without a battle the document keeps all its keys, with empty lists and false flags.
    if (scene) {
        // Each side reports its own units only; on the other device they are the enemy's.
        for (const engine::Ref<SceneItemBaseCtrl>& ref : scene->userUnitsPooler.pooledItems) {
            const SceneItemBaseCtrl* unit = ref.get();
            // The pool keeps units that are out of play, and they must not appear in the snapshot.
            if (unit == nullptr || !unit->gameObject().activeSelf() || unit->waitingToUnload) continue;
            units.Add(_GetData(*unit));
        }
        for (const std::string& id : scene->killedUnits)
            killed.Add(JsonValue::NewString(id));
        for (const std::string& id : scene->diedUnits)
            died.Add(JsonValue::NewString(id));
    }
    document.Add("units", units);
    document.Add("killedUnits", killed);
    document.Add("diedUnits", died);
    document.Add("warEnded", JsonValue::NewBool(scene && scene->warEnded));
    document.Add("warPassed", JsonValue::NewBool(scene && scene->warPassed));
    return document;
}

void MultiplayerController::_SyncUnit(const JsonValue& data) {
    const JsonValue* id = data.Find("instanceId");
    if (id == nullptr || !id->IsString()) return;
    const float x = PeerCoordinate(data, "posX");
    const float y = PeerCoordinate(data, "posY");
    const JsonValue* trench = data.Find("isInTrench");
    const JsonValue* walking = data.Find("isWalking");
    // A missing flag reads as false, so a unit sent without "isWalking" is stopped below.
    const bool isInTrench = trench && trench->BoolValue();
    const bool isWalking = walking && walking->BoolValue();

    const SceneController* scene = SceneController::Current();
    // Looked up among the enemy units alone, so a peer cannot move this player's own. An id not
    // found here is ignored.
    SceneItemBaseCtrl* unit = scene ? scene->GetSceneItemEnemyByInstanceId(id->Text()) : nullptr;
    if (unit == nullptr) return;

    // Both coordinates are needed; with one missing the unit keeps its place, but its flags are
    // still applied.
    if (x != kMissingPosition && y != kMissingPosition) {
        // The two screens face each other, so x changes sign: a unit at 4.5 on the sender's side
        // stands at -4.5 here.
        engine::Vector3 target{-x, y, 0};
        // Kept on the lane: a peer never puts a unit beyond either end.
        const StageItemBaseCtrl* stage = scene->stage.get();
        const WaypointsHelperCtrl* lane = stage ? stage->WaypointsHelper.get() : nullptr;
        const engine::GameObject* start = lane ? lane->StartPoint.get() : nullptr;
        const engine::GameObject* end = lane ? lane->EndPoint.get() : nullptr;
        if (start && end) {
            const float a = start->transform().position().x;
            const float b = end->transform().position().x;
            // std::clamp needs its lower bound first, and the lane may run either way, hence min
            // and max. With ends at -8 and 8, a sent x of -20 becomes 20 and is held at 8.
            target.x = std::clamp(target.x, std::min(a, b), std::max(a, b));
        }
        const engine::Vector3 now = unit->GetPosition();
        const float dx = now.x - target.x;
        const float dy = now.y - target.y;
        const float dz = now.z - target.z;
        // Differences of up to one unit are left alone, so a walking unit does not jerk at every
        // snapshot: at 3.0 with a target of 3.6 and the same y it stays.
        if (std::sqrt(dx * dx + dy * dy + dz * dz) > 1.0f) unit->SetPosition(target);
    }
    unit->isInTrench = isInTrench;
    if (SceneItemWalkHelperCtrl* walk = unit->WalkHelper.get()) {
        walk->isWalking = isWalking;
        // Walking starts or stops only on a change, so repeated snapshots with the same flag do
        // not restart it.
        if (isWalking && !walk->walkStarted) walk->StartWalk();
        if (!isWalking && walk->walkStarted) walk->StopWalk();
    }
}

void MultiplayerController::RegisterTemplate() {
    // The template adds just this component; its Awake then makes it the current `instance`.
    engine::Templates::Register("MultiplayerController",
                                [](engine::GameObject& root) { root.AddComponent<MultiplayerController>(); });
}
