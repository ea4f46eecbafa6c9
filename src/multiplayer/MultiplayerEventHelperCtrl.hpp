#pragma once
// Dispatches a received envelope by its exact action name (the handlers act on
// MultiplayerController::instance; with no controller nothing happens):
//   "clientConnected"     an opponent joined: `opponentConnected`; with the lobby open, the opponent's
//                         name (LOCAL_WIFI) and the players' records
//   "clientDisconnected"  the opponent left: not connected; the players' records
//   "serverConnected"     we reached the host: `opponentConnected`
//   "serverDisconnected"  the host left: not connected; the lobby goes back; "Host disconnected!"
//   "roundTrip"           answered with "roundTripReply"
//   "roundTripReply"      `latency` = half the time since the probe left
//   "syncData"            logged while the war runs; not applied
//   "roomAction"          every OnRoomAction listener with the room action object
//   "startGame"           StartGame;  "restartGame": RestartGame
// Any other name is ignored. A missing "data" object reaches the handlers as none; they cope.

#include <string>

#include "common/JsonValue.hpp"

class MultiplayerEventHelperCtrl {
public:
    void OnEventReceived(const JsonValue& evtData);

    void ServerConnectedAction(const std::string& userId, const JsonValue& data);
    void ServerDisconnectedAction(const std::string& userId);
    void ClientConnectedAction(const std::string& userId, const JsonValue& data);
    void ClientDisconnectedAction(const std::string& userId);
    void RoundTripAction(const std::string& userId, const JsonValue& data);
    void RoundTripReplyAction(const std::string& userId, const JsonValue& data);
    void SyncDataAction(const std::string& userId, const JsonValue& data);
};
