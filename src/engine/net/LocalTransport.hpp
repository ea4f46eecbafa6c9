#pragma once
// The local two-player transport over ENet (UDP): one side hosts, the other connects, and both exchange
// text messages on a reliable channel (ordered, resent until acknowledged) and an unreliable one
// (may drop; both are fragmented when large).
//
// Polled: Poll(), once a frame on the main thread, sends what is queued, receives, and raises the
// events in the order they arrived. Nothing blocks and no thread is started. Events:
// - connected(peer): a client was accepted (host), or the host accepted us (client);
// - disconnected(peer, reason): a connected peer left, timed out or was disconnected by us;
// - connectFailed(reason): a client's attempt ended before it was accepted (host full, no host);
// - messageReceived(peer, text, channel).
// A listener may send, disconnect peers or Close(); after Close() the remaining events of that
// Poll are dropped. Do not destroy the transport from inside a listener.
//
// Connection limit: a host admits at most `maxConnections` clients; one more is refused at once
// (its connectFailed says HostFull) rather than left to time out.
//
// Addresses are numeric IPv4 ("127.0.0.1"); a host binds to `bindAddress` ("0.0.0.0" for every
// interface) and port 0 picks a free port (see port()).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"

namespace engine {

using PeerId = std::uint32_t;

enum class Channel { Reliable = 0, Unreliable = 1 };

enum class DisconnectReason {
    Closed,         // the other side disconnected or closed
    Local,          // we disconnected the peer, or closed
    TimedOut,       // the other side stopped answering
    HostFull,       // refused: the host has its maximum of connections
    WrongProtocol,  // refused: the other side speaks another protocol id
};

const char* DisconnectReasonName(DisconnectReason reason);

class LocalTransport {
public:
    struct Settings {
        // Both sides must use the same id; a connection with another is refused.
        std::uint32_t protocolId = 0x5EB1A7C3;
        // A peer that does not answer for this long is dropped (also a connection attempt).
        std::uint32_t timeoutMilliseconds = 5000;
        // Longer messages are not sent (Send returns false) and not accepted.
        std::size_t maxMessageBytes = std::size_t(1) << 20;
    };

    LocalTransport();
    explicit LocalTransport(Settings settings);
    ~LocalTransport();
    LocalTransport(const LocalTransport&) = delete;
    LocalTransport& operator=(const LocalTransport&) = delete;

    // Starts hosting on bindAddress:port for up to maxConnections clients. False (logged) when the
    // address is not numeric or the port cannot be bound. Closes any earlier role first.
    bool StartHost(std::uint16_t port, int maxConnections, std::string_view bindAddress = "0.0.0.0");
    // Starts connecting to a host; the outcome arrives as connected or connectFailed in a later Poll.
    bool Connect(std::string_view address, std::uint16_t port);
    // Drops every peer at once (they see Closed) and stops; no events follow.
    void Close();

    void Poll();

    // Queues `text` for one connected peer, or for every connected peer (a client's only peer is
    // its host). False when the peer is unknown or the message too long.
    bool Send(PeerId peer, std::string_view text, Channel channel);
    bool SendToAll(std::string_view text, Channel channel);
    // Starts a graceful disconnect; disconnected(peer, Local) follows when it is done.
    void Disconnect(PeerId peer);

    bool isActive() const;  // hosting, connecting or connected
    bool isHost() const { return role_ == Role::Host; }
    bool isConnected() const { return !connectedPeers().empty(); }
    std::uint16_t port() const;  // the local UDP port, 0 when inactive
    std::vector<PeerId> connectedPeers() const;
    int connectionCount() const { return static_cast<int>(connectedPeers().size()); }
    // "a.b.c.d:port" of a connected peer; empty when unknown.
    std::string PeerAddress(PeerId peer) const;

    Event<PeerId> connected;
    Event<PeerId, DisconnectReason> disconnected;
    Event<DisconnectReason> connectFailed;
    Event<PeerId, const std::string&, Channel> messageReceived;

private:
    enum class Role { None, Host, Client };
    struct Impl;

    Settings settings_;
    Role role_ = Role::None;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
