#pragma once
// The host of a local versus game, on the "_ServerController" object (see LocalRoleObjectCtrl for the
// messages and the checks). CreateServer hosts on the build settings' port and bind address for up to
// `maxConnections` clients and, with network discovery on, announces the game once a second (real time)
// to the settings' broadcast address and discovery port, under the player's name.
//
// A client's hello raises "clientConnected" with its name; a client that leaves without announcing it
// raises "clientDisconnected".

#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "multiplayer/LocalRoleObjectCtrl.hpp"

namespace engine {
class DiscoveryBeacon;
}

class LocalServerObjectCtrl : public LocalRoleObjectCtrl {
public:
    static inline engine::Ref<LocalServerObjectCtrl> instance;
    static constexpr int maxConnections = 100;
    // Names the game's beacons, so that listeners ignore those of other programs.
    static constexpr const char* kDiscoveryService = "lanewar-versus";

    LocalServerObjectCtrl();
    ~LocalServerObjectCtrl() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // False (logged) when the port cannot be bound.
    bool CreateServer();

protected:
    bool IsHostRole() const override { return true; }
    void OnPeerMessage(VersusTransport::PeerId peer, std::uint16_t messageId, const std::string& text,
                       bool reliable) override;

private:
    struct Client {
        bool greeted = false;
        bool announced = false;
        std::string name;
    };
    void OnClientLeft(VersusTransport::PeerId peer);

    std::map<VersusTransport::PeerId, Client> clients_;
    std::unique_ptr<engine::DiscoveryBeacon> beacon_;
    float nextBeacon_ = 0;
};
