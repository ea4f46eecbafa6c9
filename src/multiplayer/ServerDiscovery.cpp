/*
 * Keeps the hosts heard on the local network and passes the list to the lobby when it changes.
 * Update polls the listener, whose announcements reach AddConnection, while a routine drops
 * expired hosts through CleanUp; both paths end in UpdateConnectionInfos. The address alone
 * identifies a host, so an announcement from a known address replaces its entry even when the port
 * or name differs.
 */
#include "multiplayer/ServerDiscovery.hpp"

#include <algorithm>

#include "common/Config.hpp"
#include "engine/net/DiscoveryListener.hpp"
#include "engine/time/Time.hpp"
#include "multiplayer/LocalServerObjectCtrl.hpp"
#include "multiplayer/MC_LocalHelperCtrl.hpp"
#include "windows/LocalGameWindowCtrl.hpp"

ServerDiscovery::ServerDiscovery() = default;
ServerDiscovery::~ServerDiscovery() = default;

void ServerDiscovery::Awake() {
    instance = this;
}

void ServerDiscovery::OnDestroy() {
    StopLooking();
    // Cleared only while it still points here, so another component that has since taken the place
    // stays registered.
    if (instance.get() == this) instance.reset();
}

void ServerDiscovery::Update() {
    if (listener_) listener_->Poll();
}

void ServerDiscovery::SetAsClient() {
    // Stopping the earlier routine first leaves one clean-up running when this is called twice. A
    // listener that is already open is kept.
    StopCoroutine(_cleanupRoutine);
    _cleanupRoutine = StartCoroutine(_CleanUpRoutine(), "DiscoveryCleanUp");
    if (MC_LocalHelperCtrl::networkDiscovery && !listener_) {
        listener_ = std::make_unique<engine::DiscoveryListener>();
        if (listener_->Open(LocalServerObjectCtrl::kDiscoveryService,
                            static_cast<std::uint16_t>(Config::localMultiplayerDiscoveryPort), "0.0.0.0")) {
            listener_->hostHeard.Add([this](const engine::HostAnnouncement& heard) {
                AddConnection({heard.address, heard.port, heard.name});
            });
        } else {
            // A listener that could not open is dropped, so the next SetAsClient tries again.
            listener_.reset();
        }
    }
}

void ServerDiscovery::SetAsServer() {
    StopLooking();
}

void ServerDiscovery::StopClient() {
    StopLooking();
}

// Hosts already listed stay in `connections`; with the routine stopped, they wait for the next
// SetAsClient, whose first pass removes the expired ones.
void ServerDiscovery::StopLooking() {
    StopCoroutine(_cleanupRoutine);
    _cleanupRoutine.reset();
    if (listener_) listener_->Close();
    listener_.reset();
}

engine::Routine ServerDiscovery::_CleanUpRoutine() {
    for (;;) {
        CleanUp();
        co_await engine::WaitForSeconds(_timeout);
    }
}

void ServerDiscovery::CleanUp() {
    const float now = engine::Time::time();
    // Addresses are collected first because erasing from the vector inside the loop would
    // invalidate its iterators.
    std::vector<std::string> gone;
    for (const auto& [info, expiry] : connections)
        if (expiry <= now) gone.push_back(info.ipAddress);
    if (gone.empty()) return;
    for (const std::string& address : gone) {
        std::erase_if(connections, [&](const auto& entry) { return entry.first.ipAddress == address; });
        addressToConnectionInfoMap.erase(address);
    }
    UpdateConnectionInfos();
}

void ServerDiscovery::AddConnection(const ConnectionInfo& info) {
    // A host last heard at 10.0 expires at 13.0, and a pass at exactly 13.0 already removes it.
    const float expiry = engine::Time::time() + kEntryLifetime;
    const auto it = std::find_if(connections.begin(), connections.end(),
                                 [&](const auto& entry) { return entry.first.ipAddress == info.ipAddress; });
    bool changed = true;
    if (it == connections.end()) {
        connections.emplace_back(info, expiry);
    } else {
        // Compared before the entry is overwritten, or a change could not be seen. The entry keeps
        // its place in the list.
        changed = !(it->first == info);
        *it = {info, expiry};
    }
    addressToConnectionInfoMap[info.ipAddress] = info;
    if (changed) UpdateConnectionInfos();
}

void ServerDiscovery::UpdateConnectionInfos() {
    std::vector<ConnectionInfo> list;
    list.reserve(connections.size());
    for (const auto& entry : connections)
        list.push_back(entry.first);
    // The lobby reads the address of its selection from the list before it is replaced, so the lobby
    // this component belongs to replaces it.
    LocalGameWindowCtrl* lobby = LocalGameWindowCtrl::instance.get();
    if (lobby && lobby->Discovery.get() == this) {
        lobby->UpdateConnectionInfos(list);
        return;
    }
    connectionList = list;
    if (lobby) lobby->UpdateConnectionInfos(list);
}
