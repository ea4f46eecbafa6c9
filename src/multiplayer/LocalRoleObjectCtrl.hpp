#pragma once
// What the host and client components of a local versus game share: the connection (a VersusTransport,
// polled every frame), the checks on what a peer sends, and the departure announcement.
//
// Messages: id `messageID` (1000) carries an envelope (MultiplayerController), id `kHelloMessageID`
// (1001) a client's hello {"name": the player's name}, sent once it is accepted. A peer's envelope
// reaches MultiplayerController::OnEventReceived only when it is a JSON object with a text
// "actionName" and, where the action names a connection event or a command of the host, the sender may
// send it:
//   - "clientConnected" and "serverConnected" come from the transport alone (a hello, an accepted
//     connection), never from a peer;
//   - "startGame", "restartGame" and "serverDisconnected" are taken by a client from its host only;
//   - "clientDisconnected" is taken by the host only.
// Everything else (unknown ids, bad JSON, refused actions) is dropped with a log line. Names are cut to
// kMaxNameBytes on a character boundary.
//
// A peer that leaves without its announcement is announced by the transport's disconnect, once.
//
// Shutdown (also run when the component is destroyed): while the battle orchestrator exists, the
// departure ("serverDisconnected" / "clientDisconnected" with this player's id and name) goes out
// unreliably, then the connection closes at once; a routine on the orchestrator waits 0.1 s of game time
// and then, on the host, refreshes the players' records.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/JsonValue.hpp"
#include "engine/core/Component.hpp"
#include "engine/time/Routine.hpp"
#include "multiplayer/VersusTransport.hpp"

class LocalRoleObjectCtrl : public engine::Component {
public:
    static constexpr std::uint16_t messageID = 1000;
    static constexpr std::uint16_t kHelloMessageID = 1001;
    static constexpr std::size_t kMaxNameBytes = 64;

    std::unique_ptr<VersusTransport> transport;

    void Update() override;
    void OnDestroy() override;

    void SendMessage(std::string_view message, bool isReliable, std::string_view receiverId);
    void RegisterHandlers() {}
    void UnRegisterHandlers() {}
    // Announces the departure and closes the connection; later calls do nothing.
    void Shutdown();
    bool isShutDown() const { return shutDown_; }

    // A name as a peer may give it: cut to kMaxNameBytes without splitting a character.
    static std::string CutName(std::string_view name);

protected:
    virtual bool IsHostRole() const = 0;
    // Whether `peer` may send the action (the rules above).
    bool Accepts(VersusTransport::PeerId peer, const std::string& actionName) const;
    // Hands a received envelope text from a peer on, after the checks.
    void OnEnvelopeFromPeer(VersusTransport::PeerId peer, const std::string& text);
    // A connection event raised here, not by a peer.
    static void RaiseLocally(std::string_view actionName, JsonValue data);
    virtual void OnPeerMessage(VersusTransport::PeerId peer, std::uint16_t messageId, const std::string& text,
                               bool reliable);
    void MakeTransport();

    // The client's host; 0 while none.
    VersusTransport::PeerId hostPeer_ = 0;
    bool shutDown_ = false;

private:
    static engine::Routine _AfterDeparture(bool host);
};
