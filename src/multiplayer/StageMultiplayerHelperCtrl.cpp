/*
 * Wraps the local player's battle events in room actions and hands them to the match controller.
 * The mask and unit methods build a payload around the player's id, and EmitRoomAction adds the
 * action name before the controller puts the result in its envelope. The constructor registers a
 * listener that OnDestroy removes, with `listening_` recording whether there is one to remove.
 */
#include "multiplayer/StageMultiplayerHelperCtrl.hpp"

#include <utility>

#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "multiplayer/MultiplayerController.hpp"

StageMultiplayerHelperCtrl::StageMultiplayerHelperCtrl(std::string_view, Data::UserData user,
                                                       Data::UserData opponent)
    : _user(std::move(user)), _opponent(std::move(opponent)) {
    // Without a controller at this moment no listener is registered, and a controller created
    // later is not picked up. The listener captures `this`, so it must be removed before this
    // object is gone.
    if (MultiplayerController* controller = MultiplayerController::instance.get()) {
        listener_ =
            controller->OnRoomAction.Add([this](const JsonValue& evt) { OnRoomActionEvent(evt); }, this);
        listening_ = true;
    }
}

StageMultiplayerHelperCtrl::~StageMultiplayerHelperCtrl() {
    OnDestroy();
}

void StageMultiplayerHelperCtrl::OnDestroy() {
    if (!listening_) return;
    // Cleared first, so the destructor does nothing after an explicit call. The controller is
    // looked up again because it may have been destroyed in the meantime.
    listening_ = false;
    if (MultiplayerController* controller = MultiplayerController::instance.get())
        controller->OnRoomAction.Remove(listener_);
}

JsonValue StageMultiplayerHelperCtrl::BuildRoomAction(std::string_view actionName, JsonValue actionData) {
    JsonValue action = JsonValue::NewObject();
    action.Add("actionName", JsonValue::NewString(actionName));
    if (!actionData.IsNone()) action.Add("data", std::move(actionData));
    return action;
}

void StageMultiplayerHelperCtrl::EmitRoomAction(std::string_view actionName, JsonValue actionData) {
    if (MultiplayerController* controller = MultiplayerController::instance.get())
        controller->EmitEvent("roomAction", BuildRoomAction(actionName, std::move(actionData)), true);
}

void StageMultiplayerHelperCtrl::EmitRoomActionForUseMask() {
    JsonValue data = JsonValue::NewObject();
    data.Add("userId", JsonValue::NewString(_user.id));
    EmitRoomAction("activateMask", data);
}

void StageMultiplayerHelperCtrl::EmitRoomActionForDeactivateMask() {
    JsonValue data = JsonValue::NewObject();
    data.Add("userId", JsonValue::NewString(_user.id));
    EmitRoomAction("deactivateMask", data);
}

void StageMultiplayerHelperCtrl::EmitRoomActionForUnitEvents(std::string_view instanceId,
                                                             std::string_view actionName,
                                                             JsonValue actionData) {
    JsonValue data = JsonValue::NewObject();
    data.Add("userId", JsonValue::NewString(_user.id));
    data.Add("instanceId", JsonValue::NewString(instanceId));
    // The caller's payload gets a "data" key of its own beside the ids, so in the full envelope a
    // trenchIndex lies three "data" levels deep.
    if (!actionData.IsNone()) data.Add("data", std::move(actionData));
    EmitRoomAction(actionName, data);
}

void StageMultiplayerHelperCtrl::OnRoomActionEvent(const JsonValue&) {}

// Outside a versus battle, or before the scene has a stage, this gives null, so callers need one
// null check. The stage owns the returned object.
StageMultiplayerHelperCtrl* StageMultiplayerHelperCtrl::Current() {
    const SceneController* scene = SceneController::Current();
    if (scene == nullptr || !scene->isOnMultiplayerMode) return nullptr;
    StageItemBaseCtrl* stage = scene->stage.get();
    return stage ? stage->MultiplayerHelper.get() : nullptr;
}
