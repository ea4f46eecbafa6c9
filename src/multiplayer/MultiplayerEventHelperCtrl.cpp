/*
 * Turns one received envelope into calls on the match controller. OnEventReceived reads the action
 * name and the data object, then runs at most one branch: connection, latency and synchronisation
 * messages go through the handler methods, while room actions and battle starts go straight to the
 * controller. The class keeps no state of its own; results are left in the controller's fields,
 * where the rest of the match reads them.
 */
#include "multiplayer/MultiplayerEventHelperCtrl.hpp"

#include "battle/SceneController.hpp"
#include "engine/core/Log.hpp"
#include "engine/time/Time.hpp"
#include "multiplayer/MultiplayerController.hpp"
#include "ui/UIController.hpp"
#include "windows/LocalGameWindowCtrl.hpp"

using engine::Debug;

namespace {

MultiplayerController* Controller() {
    return MultiplayerController::instance.get();
}

bool LobbyOpen() {
    return LocalGameWindowCtrl::instance.get() != nullptr;
}

// A missing key and a value that is not a string both give an empty text, so an envelope without a
// usable action name matches no branch and has no effect.
std::string TextAt(const JsonValue& data, std::string_view key) {
    const JsonValue* value = data.Find(key);
    return value && value->IsString() ? value->DecodedText() : std::string();
}

}  // namespace

void MultiplayerEventHelperCtrl::OnEventReceived(const JsonValue& evtData) {
    const std::string actionName = TextAt(evtData, "actionName");
    const JsonValue* found = evtData.Find("data");
    // A "data" that is not an object, such as a number or a list, is treated like a missing one.
    const JsonValue data = found && found->IsObject() ? *found : JsonValue();
    // Read and not acted on: the sender's id says nothing the transport has not checked.
    const std::string userId = data.IsNone() ? std::string() : TextAt(data, "userId");

    if (actionName == "clientConnected") {
        ClientConnectedAction(userId, data);
    } else if (actionName == "clientDisconnected") {
        ClientDisconnectedAction(userId);
    } else if (actionName == "serverConnected") {
        ServerConnectedAction(userId, data);
    } else if (actionName == "serverDisconnected") {
        ServerDisconnectedAction(userId);
    } else if (actionName == "roundTrip") {
        RoundTripAction(userId, data);
    } else if (actionName == "roundTripReply") {
        RoundTripReplyAction(userId, data);
    } else if (actionName == "syncData") {
        SyncDataAction(userId, data);
    } else if (actionName == "roomAction") {
        // The listeners get the inner object, which has an "actionName" of its own, or a none
        // value when the envelope held no object.
        if (MultiplayerController* controller = Controller()) controller->OnRoomAction.Invoke(data);
    } else if (actionName == "startGame") {
        if (MultiplayerController* controller = Controller()) controller->StartGame();
    } else if (actionName == "restartGame") {
        if (MultiplayerController* controller = Controller()) controller->RestartGame();
    }
}

void MultiplayerEventHelperCtrl::ServerConnectedAction(const std::string&, const JsonValue&) {
    MultiplayerController* controller = Controller();
    if (controller == nullptr) return;
    controller->opponentConnected = true;
    if (LobbyOpen()) Debug::Log("ServerConnectedAction");
}

void MultiplayerEventHelperCtrl::ServerDisconnectedAction(const std::string&) {
    MultiplayerController* controller = Controller();
    if (controller == nullptr) return;
    Debug::Log("ServerDisconnectedAction");
    // The opponent is marked as gone before the lobby and the message window are called, so code
    // they run already reads the new state.
    controller->opponentConnected = false;
    if (LocalGameWindowCtrl* lobby = LocalGameWindowCtrl::instance.get()) lobby->OnClickBackButton();
    if (UIController* ui = UIController::Current()) ui->ShowMessageWindow("Host disconnected!", 2);
}

void MultiplayerEventHelperCtrl::ClientConnectedAction(const std::string&, const JsonValue& data) {
    MultiplayerController* controller = Controller();
    if (controller == nullptr) return;
    // Set before the lobby check, so a client that joins while the lobby is closed still counts as
    // connected.
    controller->opponentConnected = true;
    if (!LobbyOpen()) return;
    Debug::Log("ClientConnectedAction");
    // The name is stored before UpdateUsers rebuilds the records. An envelope without a name
    // stores an empty one, which replaces the name of an earlier opponent.
    if (controller->mode == Data::MultiplayerMode::LOCAL_WIFI)
        controller->localMultiplayerOpponentName = data.IsNone() ? std::string() : TextAt(data, "name");
    controller->UpdateUsers();
}

void MultiplayerEventHelperCtrl::ClientDisconnectedAction(const std::string&) {
    MultiplayerController* controller = Controller();
    if (controller == nullptr) return;
    Debug::Log("ClientDisconnectedAction");
    controller->opponentConnected = false;
    controller->UpdateUsers();
}

// The reply needs no data because the probing side measures from the time it stored itself.
void MultiplayerEventHelperCtrl::RoundTripAction(const std::string&, const JsonValue&) {
    if (MultiplayerController* controller = Controller())
        controller->EmitEvent("roundTripReply", JsonValue(), false);
}

void MultiplayerEventHelperCtrl::RoundTripReplyAction(const std::string&, const JsonValue&) {
    MultiplayerController* controller = Controller();
    if (controller == nullptr) return;
    // Both times come from this device, so the two clocks need not agree. A probe that left at
    // 12.0 and is answered at 12.08 gives a latency of 0.04.
    controller->latency = (engine::Time::time() - controller->_lastRoundTripTime) * 0.5f;
    Debug::Log("latency: " + std::to_string(controller->latency));
}

void MultiplayerEventHelperCtrl::SyncDataAction(const std::string&, const JsonValue&) {
    const SceneController* scene = SceneController::Current();
    // With no scene there is no war state to test, and the message is still logged.
    if (scene && scene->warEnded) return;
    Debug::Log("SyncDataAction");
}
