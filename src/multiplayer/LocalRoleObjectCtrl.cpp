/*
 * The part of a local versus game that host and client share: it owns the transport, polls it each
 * update, filters what peers send and says goodbye on shutdown. A received message goes through
 * OnPeerMessage and OnEnvelopeFromPeer to Accepts, and only then to the versus controller.
 * RaiseLocally skips that filter, for events this side reports itself.
 */
#include "multiplayer/LocalRoleObjectCtrl.hpp"

#include "battle/SceneController.hpp"
#include "engine/core/Log.hpp"
#include "multiplayer/MultiplayerController.hpp"

using engine::Debug;

void LocalRoleObjectCtrl::MakeTransport() {
    transport = VersusTransport::Make();
    transport->received.Add([this](VersusTransport::PeerId peer, std::uint16_t id, const std::string& text,
                                   bool reliable) { OnPeerMessage(peer, id, text, reliable); });
}

void LocalRoleObjectCtrl::Update() {
    if (transport && !shutDown_) transport->Poll();
}

void LocalRoleObjectCtrl::OnDestroy() {
    Shutdown();
}

void LocalRoleObjectCtrl::SendMessage(std::string_view message, bool isReliable, std::string_view) {
    if (!transport || shutDown_) return;
    // The host reaches every peer, a client only its host. A hostPeer_ of 0 means there is no
    // connection yet, and the message is dropped.
    if (IsHostRole()) {
        transport->SendToAll(messageID, message, isReliable);
    } else if (hostPeer_ != 0) {
        transport->Send(hostPeer_, messageID, message, isReliable);
    }
}

std::string LocalRoleObjectCtrl::CutName(std::string_view name) {
    if (name.size() <= kMaxNameBytes) return std::string(name);
    // name[end] exists because the name is longer than the limit. With a limit of 4, "abcé" takes
    // 5 bytes and byte 4 is the second half of é, so the cut moves back to 3 and leaves "abc".
    std::size_t end = kMaxNameBytes;
    // Back to the first byte of a character (UTF-8 continuation bytes are 10xxxxxx).
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return std::string(name.substr(0, end));
}

bool LocalRoleObjectCtrl::Accepts(VersusTransport::PeerId peer, const std::string& actionName) const {
    // Connections are reported by this side's own transport, so a peer's word for one is refused
    // in both roles.
    if (actionName == "clientConnected" || actionName == "serverConnected") return false;
    // Only the host starts, restarts or ends a game: a host refuses these from its clients, and a
    // client takes them from hostPeer_ alone.
    if (actionName == "startGame" || actionName == "restartGame" || actionName == "serverDisconnected")
        return !IsHostRole() && peer == hostPeer_;
    if (actionName == "clientDisconnected") return IsHostRole();
    return true;
}

void LocalRoleObjectCtrl::OnEnvelopeFromPeer(VersusTransport::PeerId peer, const std::string& text) {
    const JsonValue envelope = JsonValue::Parse(text);
    // Find is called only on an object; other JSON ends up as a null name and is dropped below.
    const JsonValue* name = envelope.IsObject() ? envelope.Find("actionName") : nullptr;
    if (name == nullptr || !name->IsString()) {
        Debug::LogWarning("Versus: a malformed envelope from peer " + std::to_string(peer) + " was dropped");
        return;
    }
    const std::string actionName = name->DecodedText();
    if (!Accepts(peer, actionName)) {
        Debug::LogWarning("Versus: '" + actionName + "' is not taken from peer " + std::to_string(peer) +
                          "; dropped");
        return;
    }
    if (MultiplayerController* controller = MultiplayerController::instance.get())
        controller->OnEventReceived(envelope);
}

void LocalRoleObjectCtrl::OnPeerMessage(VersusTransport::PeerId peer, std::uint16_t messageId,
                                        const std::string& text, bool) {
    if (messageId == messageID) {
        OnEnvelopeFromPeer(peer, text);
        return;
    }
    Debug::LogWarning("Versus: a message with the unknown id " + std::to_string(messageId) + " from peer " +
                      std::to_string(peer) + " was dropped");
}

void LocalRoleObjectCtrl::RaiseLocally(std::string_view actionName, JsonValue data) {
    if (MultiplayerController* controller = MultiplayerController::instance.get())
        controller->OnEventReceived(MultiplayerController::BuildEnvelope(actionName, std::move(data)));
}

void LocalRoleObjectCtrl::Shutdown() {
    if (shutDown_) return;
    // Set before the farewell and the close, so a repeated call does nothing and a disconnect
    // caused by closing is not taken by the client for a lost host.
    shutDown_ = true;
    SceneController* scene = SceneController::Current();
    // Without a running scene no farewell is sent, but the transport is still closed below.
    if (transport && scene) {
        const MultiplayerController* controller = MultiplayerController::instance.get();
        JsonValue data = JsonValue::NewObject();
        const bool host = IsHostRole();
        const auto& player = controller ? controller->player : std::nullopt;
        // With no controller or no player, the id and the name are sent as empty texts.
        data.Add("userId", JsonValue::NewString(player ? player->id : std::string()));
        data.Add("name", JsonValue::NewString(player ? player->nickname : std::string()));
        const std::string text =
            MultiplayerController::BuildEnvelope(host ? "serverDisconnected" : "clientDisconnected", data)
                .ToString();
        if (host) {
            transport->SendToAll(messageID, text, false);
        } else if (hostPeer_ != 0) {
            transport->Send(hostPeer_, messageID, text, false);
        }
        // Runs on the scene because this object may be on its way out, as Shutdown is called from
        // OnDestroy. The coroutine's body uses only its argument and the controller's instance.
        scene->StartCoroutine(_AfterDeparture(host), "VersusDeparture");
    }
    if (transport) transport->Close();
}

engine::Routine LocalRoleObjectCtrl::_AfterDeparture(bool host) {
    co_await engine::WaitForSeconds(0.1f);
    // Only a host refreshes the user list, a tenth of a second after leaving.
    if (!host) co_return;
    if (MultiplayerController* controller = MultiplayerController::instance.get()) controller->UpdateUsers();
}
