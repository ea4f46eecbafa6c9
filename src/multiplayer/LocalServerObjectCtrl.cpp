/*
 * Runs the host's end of a local match: it opens the listening transport, keeps one record per
 * connected peer and turns hellos and disconnects into connection events. CreateServer makes the
 * transport and hooks up its callbacks; after that each Update polls through the base class and
 * keeps the beacon going. The peer records link messages and disconnects, and decide whether a
 * departure still has to be raised.
 */
#include "multiplayer/LocalServerObjectCtrl.hpp"

#include "common/Config.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/DiscoveryBeacon.hpp"
#include "engine/time/Time.hpp"
#include "multiplayer/MC_LocalHelperCtrl.hpp"
#include "store/LocalStore.hpp"

using engine::Debug;

LocalServerObjectCtrl::LocalServerObjectCtrl() = default;
LocalServerObjectCtrl::~LocalServerObjectCtrl() = default;

void LocalServerObjectCtrl::Awake() {
    instance = this;
}

void LocalServerObjectCtrl::OnDestroy() {
    LocalRoleObjectCtrl::OnDestroy();
    if (beacon_) beacon_->Close();
    // Cleared only while it points here, so a newer host that has already taken the place keeps
    // it.
    if (instance.get() == this) instance.reset();
}

bool LocalServerObjectCtrl::CreateServer() {
    MakeTransport();
    // Both callbacks are attached before StartHost, so no early connection goes unrecorded.
    transport->connected.Add([this](VersusTransport::PeerId peer) { clients_[peer] = Client{}; });
    transport->disconnected.Add([this](VersusTransport::PeerId peer) { OnClientLeft(peer); });
    const auto port = static_cast<std::uint16_t>(Config::localMultiplayerPort);
    if (!transport->StartHost(port, maxConnections, Config::localMultiplayerBindAddress)) {
        Debug::LogError("Versus: cannot host on port " + std::to_string(Config::localMultiplayerPort));
        return false;
    }
    if (MC_LocalHelperCtrl::networkDiscovery) {
        beacon_ = std::make_unique<engine::DiscoveryBeacon>();
        const std::string name = LocalStore::instance ? LocalStore::instance->nickname() : std::string();
        // A beacon that cannot open does not fail the hosting: it is dropped, and Update skips the
        // announcements.
        if (!beacon_->Open({kDiscoveryService, name, transport->LocalPort(),
                            Config::localMultiplayerBroadcastAddress,
                            static_cast<std::uint16_t>(Config::localMultiplayerDiscoveryPort)}))
            beacon_.reset();
    }
    nextBeacon_ = 0;
    return true;
}

void LocalServerObjectCtrl::Update() {
    LocalRoleObjectCtrl::Update();
    if (beacon_ && !shutDown_ && engine::Time::realtimeSinceStartup() >= nextBeacon_) {
        beacon_->Announce();
        // Counted from now, not from the missed time: after a stall from 10.0 to 13.5 one beacon
        // goes out and the next is due at 14.5.
        nextBeacon_ = engine::Time::realtimeSinceStartup() + 1.0f;
    }
}

void LocalServerObjectCtrl::OnPeerMessage(VersusTransport::PeerId peer, std::uint16_t messageId,
                                          const std::string& text, bool reliable) {
    if (messageId == kHelloMessageID) {
        Client& client = clients_[peer];
        // One hello counts per connection, so the name stays fixed. A malformed one leaves
        // `greeted` unset, and a later good hello is still taken.
        if (client.greeted) return;
        const JsonValue hello = JsonValue::Parse(text);
        const JsonValue* name = hello.IsObject() ? hello.Find("name") : nullptr;
        if (name == nullptr || !name->IsString()) {
            Debug::LogWarning("Versus: a malformed hello from peer " + std::to_string(peer) + " was dropped");
            return;
        }
        client.greeted = true;
        client.name = CutName(name->DecodedText());
        JsonValue data = JsonValue::NewObject();
        data.Add("name", JsonValue::NewString(client.name));
        RaiseLocally("clientConnected", data);
        return;
    }
    if (messageId == messageID) {
        // Its own announcement makes the transport's disconnect say nothing more.
        const JsonValue envelope = JsonValue::Parse(text);
        const JsonValue* name = envelope.IsObject() ? envelope.Find("actionName") : nullptr;
        // Only noted here; the message itself still goes through the base class's checks below.
        if (name && name->IsString() && name->Text() == "clientDisconnected") clients_[peer].announced = true;
    }
    LocalRoleObjectCtrl::OnPeerMessage(peer, messageId, text, reliable);
}

void LocalServerObjectCtrl::OnClientLeft(VersusTransport::PeerId peer) {
    const auto it = clients_.find(peer);
    if (it == clients_.end()) return;
    const Client client = it->second;
    // Erased before the event is raised, so its handlers run with the peer already gone; the copy
    // above outlives the record.
    clients_.erase(it);
    if (!client.greeted || client.announced) return;
    JsonValue data = JsonValue::NewObject();
    data.Add("userId", JsonValue::NewString(MC_LocalHelperCtrl::clientId));
    data.Add("name", JsonValue::NewString(client.name));
    RaiseLocally("clientDisconnected", data);
}
