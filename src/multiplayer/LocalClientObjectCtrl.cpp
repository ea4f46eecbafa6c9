/*
 * Joins a versus host and turns what happens to the connection into events for the versus
 * controller. CreateClient hooks up the transport and then connects; the accepted peer becomes
 * hostPeer_, which the base class uses both to send and to judge incoming messages.
 */
#include "multiplayer/LocalClientObjectCtrl.hpp"

#include "common/Config.hpp"
#include "engine/core/Log.hpp"
#include "multiplayer/MC_LocalHelperCtrl.hpp"
#include "multiplayer/MultiplayerController.hpp"
#include "store/LocalStore.hpp"

using engine::Debug;

void LocalClientObjectCtrl::Awake() {
    instance = this;
}

void LocalClientObjectCtrl::OnDestroy() {
    LocalRoleObjectCtrl::OnDestroy();
    // A newer client may have taken over `instance` in its Awake, and that one must not be
    // cleared.
    if (instance.get() == this) instance.reset();
}

bool LocalClientObjectCtrl::CreateClient() {
    MakeTransport();
    // The handlers are added before Connect, so they are in place for its first event.
    transport->connected.Add([this](VersusTransport::PeerId peer) {
        // Stored before anything is raised, because SendMessage drops a client's messages while
        // hostPeer_ is 0.
        hostPeer_ = peer;
        JsonValue hello = JsonValue::NewObject();
        const std::string name = LocalStore::instance ? LocalStore::instance->nickname() : std::string();
        hello.Add("name", JsonValue::NewString(CutName(name)));
        transport->Send(peer, kHelloMessageID, hello.ToString(), true);
        RaiseLocally("serverConnected", JsonValue());
    });
    transport->connectFailed.Add([this] { OnHostLost(); });
    transport->disconnected.Add([this](VersusTransport::PeerId peer) {
        if (peer == hostPeer_) OnHostLost();
    });
    const MultiplayerController* controller = MultiplayerController::instance.get();
    const std::string address = controller ? controller->localMultiplayerConnectedIP : std::string();
    // A controller port of 0 or less counts as not set and gives way to the configured one.
    const int port = controller && controller->localMultiplayerConnectedPort > 0
                         ? controller->localMultiplayerConnectedPort
                         : Config::localMultiplayerPort;
    if (!transport->Connect(address, static_cast<std::uint16_t>(port))) {
        Debug::LogError("Versus: cannot join '" + address + "'");
        return false;
    }
    return true;
}

void LocalClientObjectCtrl::OnPeerMessage(VersusTransport::PeerId peer, std::uint16_t messageId,
                                          const std::string& text, bool reliable) {
    // Only takes note of the host's goodbye; the base class still delivers it. The disconnect that
    // follows then raises no second "serverDisconnected".
    if (messageId == messageID && peer == hostPeer_) {
        const JsonValue envelope = JsonValue::Parse(text);
        const JsonValue* name = envelope.IsObject() ? envelope.Find("actionName") : nullptr;
        if (name && name->IsString() && name->Text() == "serverDisconnected") hostAnnounced_ = true;
    }
    LocalRoleObjectCtrl::OnPeerMessage(peer, messageId, text, reliable);
}

void LocalClientObjectCtrl::OnHostLost() {
    // Raises the event at most once, and not at all after an announced departure or this side's
    // own shutdown.
    if (hostAnnounced_ || hostLost_ || shutDown_) return;
    hostLost_ = true;
    JsonValue data = JsonValue::NewObject();
    data.Add("userId", JsonValue::NewString(MC_LocalHelperCtrl::serverId));
    RaiseLocally("serverDisconnected", data);
}
