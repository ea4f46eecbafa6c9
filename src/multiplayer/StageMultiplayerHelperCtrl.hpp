#pragma once
// The stage's versus component: during a versus battle it turns the player's battle events into room
// actions, the small messages that tell the other device what happened in this room (the battle):
//
//   {"actionName": "roomAction", "data": {"actionName": <room action>, "data": <payload>}}
//
//   "activateMask" / "deactivateMask"   {"userId"}                       the player's masks on / off
//   "unitKilled"                        {"userId", "instanceId"}          an enemy unit died
//   "openTrenchUnit"                    {"userId", "instanceId", "data": {"trenchIndex"}}
//                                                                         a player unit passed a trench
// A payload part that is none is left out. Room actions go reliably through
// MultiplayerController::EmitEvent, so in a match against the simulated opponent they are built and
// nothing is sent.
//
// It listens to MultiplayerController::OnRoomAction from its construction until it is released (the
// stage is destroyed); received room actions are not applied.

#include <string_view>

#include "common/JsonValue.hpp"
#include "engine/core/Event.hpp"
#include "store/UserData.hpp"

class StageMultiplayerHelperCtrl {
public:
    StageMultiplayerHelperCtrl(std::string_view room, Data::UserData user, Data::UserData opponent);
    ~StageMultiplayerHelperCtrl();
    StageMultiplayerHelperCtrl(const StageMultiplayerHelperCtrl&) = delete;
    StageMultiplayerHelperCtrl& operator=(const StageMultiplayerHelperCtrl&) = delete;

    Data::UserData _user;
    Data::UserData _opponent;

    // Removes the room-action listener; safe to call twice.
    void OnDestroy();

    // The room action object {"actionName", "data"} ("data" left out when none).
    static JsonValue BuildRoomAction(std::string_view actionName, JsonValue actionData);
    void EmitRoomAction(std::string_view actionName, JsonValue actionData);
    void EmitRoomActionForUseMask();
    void EmitRoomActionForDeactivateMask();
    void EmitRoomActionForUnitEvents(std::string_view instanceId, std::string_view actionName,
                                     JsonValue actionData);
    void OnRoomActionEvent(const JsonValue& evtData);

    // The stage's versus component of the running battle, or null.
    static StageMultiplayerHelperCtrl* Current();

private:
    engine::ListenerId listener_ = 0;
    bool listening_ = false;
};
