#pragma once
// The connection under a local versus game: one side hosts, the other joins, and both exchange numbered
// text messages on a reliable channel (index 0: ordered, resent until acknowledged) and an unreliable one
// (index 1: may drop); both are fragmented when large.
//
// The role objects of the local game (LocalServerObjectCtrl, LocalClientObjectCtrl) own one each and
// poll it once a frame, on the main thread. Events are raised from inside Poll, in arrival order:
// - connected(peer): a client was accepted (host), or the host accepted us (client);
// - disconnected(peer): a connected peer left or stopped answering;
// - connectFailed(): a client's attempt ended before it was accepted;
// - received(peer, messageId, text, reliable): one whole message.
// Do not destroy the transport from inside a listener.
//
// `factory` makes the transport of every new role object: the ENet one (EnetVersusTransport) unless a
// test installs another. Passing nullptr restores the ENet one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"

class VersusTransport {
public:
    using PeerId = std::uint32_t;

    // Longer messages are neither sent nor accepted.
    static constexpr std::size_t kMaxMessageBytes = 64 * 1024;

    virtual ~VersusTransport() = default;

    // Hosting on bindAddress:port for up to maxConnections clients; false (logged) when it cannot.
    virtual bool StartHost(std::uint16_t port, int maxConnections, std::string_view bindAddress) = 0;
    // Starts joining a host; the outcome arrives as connected or connectFailed in a later Poll.
    virtual bool Connect(std::string_view address, std::uint16_t port) = 0;
    // Drops every peer at once; no events follow.
    virtual void Close() = 0;
    virtual void Poll() = 0;
    // Queues one message for a connected peer / every connected peer. False when nothing was queued.
    virtual bool Send(PeerId peer, std::uint16_t messageId, std::string_view text, bool reliable) = 0;
    virtual bool SendToAll(std::uint16_t messageId, std::string_view text, bool reliable) = 0;
    virtual std::vector<PeerId> ConnectedPeers() const = 0;
    // The local port while hosting; 0 otherwise.
    virtual std::uint16_t LocalPort() const = 0;

    engine::Event<PeerId> connected;
    engine::Event<PeerId> disconnected;
    engine::Event<> connectFailed;
    engine::Event<PeerId, std::uint16_t, const std::string&, bool> received;

    static std::unique_ptr<VersusTransport> Make();
    static void SetFactory(std::function<std::unique_ptr<VersusTransport>()> factory);
};

// The transport over the engine's ENet connection. Each message travels as its id (two bytes, high byte
// first) followed by its text; a packet too short to hold an id is dropped with a log line.
class EnetVersusTransport : public VersusTransport {
public:
    EnetVersusTransport();
    ~EnetVersusTransport() override;

    bool StartHost(std::uint16_t port, int maxConnections, std::string_view bindAddress) override;
    bool Connect(std::string_view address, std::uint16_t port) override;
    void Close() override;
    void Poll() override;
    bool Send(PeerId peer, std::uint16_t messageId, std::string_view text, bool reliable) override;
    bool SendToAll(std::uint16_t messageId, std::string_view text, bool reliable) override;
    std::vector<PeerId> ConnectedPeers() const override;
    std::uint16_t LocalPort() const override;

    // The packet of one message, and the id and text of a packet (false when too short).
    static std::string Frame(std::uint16_t messageId, std::string_view text);
    static bool Unframe(std::string_view packet, std::uint16_t& messageId, std::string& text);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
