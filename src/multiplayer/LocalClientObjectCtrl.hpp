#pragma once
// The client of a local versus game, on the "_ClientController" object (see LocalRoleObjectCtrl for the
// messages and the checks). CreateClient joins the host the versus controller names
// (`localMultiplayerConnectedIP` and its port); once accepted it says hello with the player's name and
// raises "serverConnected". A host that cannot be reached, or that leaves without announcing it, raises
// "serverDisconnected".

#include "engine/core/Object.hpp"
#include "multiplayer/LocalRoleObjectCtrl.hpp"

class LocalClientObjectCtrl : public LocalRoleObjectCtrl {
public:
    static inline engine::Ref<LocalClientObjectCtrl> instance;

    void Awake() override;
    void OnDestroy() override;

    // False (logged) when the address is not a numeric IPv4 address.
    bool CreateClient();

protected:
    bool IsHostRole() const override { return false; }
    void OnPeerMessage(VersusTransport::PeerId peer, std::uint16_t messageId, const std::string& text,
                       bool reliable) override;

private:
    void OnHostLost();
    bool hostAnnounced_ = false;
    bool hostLost_ = false;
};
