/*
 * Exchanges messages over ENet on IPv4, either as a host with several peers or as a client with
 * one. Poll() drives the connection: it first drains ENet's events into a list while updating the
 * peer table, then calls the listeners from that list. A small id stored in each ENet peer's data
 * pointer links ENet's peers to the table. StartHost() and Connect() both begin with Close(), so
 * one session exists at a time, and a generation counter tells Poll() when a listener has ended
 * the session it was delivering for.
 */
#include "engine/net/LocalTransport.hpp"

#include <arpa/inet.h>
#include <enet/enet.h>

#include <algorithm>
#include <exception>
#include <mutex>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

// Channel 2 carries the host's "accepted" notice; the two message channels are 0 and 1.
constexpr enet_uint8 kChannelCount = 3;
constexpr enet_uint8 kControlChannel = 2;
constexpr int kMaxPeers = 4095;  // ENet's peer id space

// Disconnect data: why a side ended a connection. 0 is what ENet reports for a time-out.
constexpr enet_uint32 kReasonClosed = 1;
constexpr enet_uint32 kReasonFull = 2;
constexpr enet_uint32 kReasonProtocol = 3;

// ENet is set up once per process, however many transports are made and on whichever threads.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { enet_initialize(); });
}

bool ParseAddress(std::string_view text, std::uint16_t port, ENetAddress* address) {
    in_addr parsed{};
    if (inet_pton(AF_INET, std::string(text).c_str(), &parsed) != 1) return false;
    address->host = parsed.s_addr;  // ENet keeps the host in network byte order
    address->port = port;
    return true;
}

// Turns the number sent with a disconnect back into a reason. Unknown numbers, like ENet's own 0,
// count as a time-out.
DisconnectReason ReasonFromData(enet_uint32 data) {
    switch (data) {
        case kReasonClosed:
            return DisconnectReason::Closed;
        case kReasonFull:
            return DisconnectReason::HostFull;
        case kReasonProtocol:
            return DisconnectReason::WrongProtocol;
        default:
            return DisconnectReason::TimedOut;
    }
}

// The id itself is stored as the pointer value, so there is nothing to free. Ids start at 1, which
// leaves null to mean "not in the table".
void* ToData(PeerId id) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
}
PeerId FromData(void* data) {
    return static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(data));
}

}  // namespace

const char* DisconnectReasonName(DisconnectReason reason) {
    switch (reason) {
        case DisconnectReason::Closed:
            return "closed";
        case DisconnectReason::Local:
            return "local";
        case DisconnectReason::TimedOut:
            return "timed out";
        case DisconnectReason::HostFull:
            return "host full";
        case DisconnectReason::WrongProtocol:
            return "wrong protocol";
    }
    return "unknown";
}

// The table and ENet host of the current session. Find() returns a pointer into a vector, so it
// must not be used after a peer is added or forgotten. nextId is not reset by Close(): an id kept
// from an earlier session finds nothing instead of a new peer.
struct LocalTransport::Impl {
    struct Peer {
        PeerId id = 0;
        ENetPeer* peer = nullptr;
        bool accepted = false;
        bool disconnecting = false;
    };
    enum class Kind { Connected, Disconnected, ConnectFailed, Message };
    struct Pending {
        Kind kind;
        PeerId peer = 0;
        DisconnectReason reason = DisconnectReason::Closed;
        std::string text;
        Channel channel = Channel::Reliable;
    };

    ENetHost* host = nullptr;
    std::vector<Peer> peers;
    PeerId nextId = 1;
    int maxConnections = 0;
    std::uint64_t generation = 0;

    Peer* Find(PeerId id) {
        auto it = std::find_if(peers.begin(), peers.end(), [id](const Peer& p) { return p.id == id; });
        return it == peers.end() ? nullptr : &*it;
    }
    Peer* Find(ENetPeer* peer) {
        if (peer == nullptr || peer->data == nullptr) return nullptr;
        return Find(FromData(peer->data));
    }
    void Forget(PeerId id) {
        std::erase_if(peers, [id](const Peer& p) { return p.id == id; });
    }
    // Includes peers that are disconnecting; they hold their place until ENet reports the end.
    int AcceptedCount() const {
        return static_cast<int>(
            std::count_if(peers.begin(), peers.end(), [](const Peer& p) { return p.accepted; }));
    }
};

LocalTransport::LocalTransport() : LocalTransport(Settings{}) {}

LocalTransport::LocalTransport(Settings settings) : settings_(settings), impl_(std::make_unique<Impl>()) {
    GlobalInit();
}

LocalTransport::~LocalTransport() {
    Close();
}

// Ends any earlier session first, even when the new one then fails to start.
bool LocalTransport::StartHost(std::uint16_t port, int maxConnections, std::string_view bindAddress) {
    Close();
    ENetAddress address{};
    if (!ParseAddress(bindAddress, port, &address)) {
        Debug::LogError("transport: not a numeric IPv4 address: \"" + std::string(bindAddress) + "\"");
        return false;
    }
    // With the extra slot below, the total stays within ENet's limit: a request for 5000 becomes
    // 4094 connections and 4095 slots, and 0 becomes 1.
    impl_->maxConnections = std::clamp(maxConnections, 1, kMaxPeers - 1);
    // One peer slot more than the limit, so a surplus client can be told it is refused.
    impl_->host =
        enet_host_create(&address, static_cast<size_t>(impl_->maxConnections + 1), kChannelCount, 0, 0);
    if (impl_->host == nullptr) {
        Debug::LogError("transport: cannot host on " + std::string(bindAddress) + ":" + std::to_string(port));
        return false;
    }
    impl_->host->maximumPacketSize = settings_.maxMessageBytes;
    role_ = Role::Host;
    return true;
}

// True means only that the attempt has begun. The outcome arrives through Poll() as `connected` or
// `connectFailed`.
bool LocalTransport::Connect(std::string_view addressText, std::uint16_t port) {
    Close();
    ENetAddress address{};
    if (!ParseAddress(addressText, port, &address)) {
        Debug::LogError("transport: not a numeric IPv4 address: \"" + std::string(addressText) + "\"");
        return false;
    }
    impl_->host = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
    if (impl_->host == nullptr) {
        Debug::LogError("transport: cannot open a client socket");
        return false;
    }
    impl_->host->maximumPacketSize = settings_.maxMessageBytes;
    // The protocol id travels with the connection request; the host sees it as event.data and
    // compares it with its own.
    ENetPeer* peer = enet_host_connect(impl_->host, &address, kChannelCount, settings_.protocolId);
    if (peer == nullptr) {
        Close();
        return false;
    }
    // With equal minimum and maximum, ENet gives up after that time without an answer, whatever
    // the retry limit in the second argument.
    enet_peer_timeout(peer, 0, settings_.timeoutMilliseconds, settings_.timeoutMilliseconds);
    const PeerId id = impl_->nextId++;
    peer->data = ToData(id);
    impl_->peers.push_back({id, peer, false, false});
    role_ = Role::Client;
    return true;
}

// Ends the session at once, without waiting for the other side and without calling `disconnected`
// here. May be called when nothing is open.
void LocalTransport::Close() {
    // Makes a Poll() that is still delivering drop the rest of its events.
    ++impl_->generation;
    if (impl_->host != nullptr) {
        for (auto& p : impl_->peers) {
            p.peer->data = nullptr;
            // Must come before the host is destroyed, which frees the ENet peers and would not
            // tell the other side.
            enet_peer_disconnect_now(p.peer, kReasonClosed);
        }
        enet_host_destroy(impl_->host);
    }
    impl_->host = nullptr;
    impl_->peers.clear();
    role_ = Role::None;
}

// Listeners run only after the drain, because one may call Close() and destroy the host that the
// loop is servicing. The peer table is therefore already ahead of the events: if a message and the
// disconnect that follows it are drained together, the message is still delivered, but Send() to
// that peer returns false and PeerAddress() is empty.
void LocalTransport::Poll() {
    if (impl_->host == nullptr) return;
    std::vector<Impl::Pending> events;
    ENetEvent event;
    while (impl_->host != nullptr && enet_host_service(impl_->host, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                // ENet's handshake finishes before the host has checked protocol and room, so this
                // event does not yet mean the client was let in.
                if (role_ != Role::Host) break;  // a client waits for the host's notice
                if (event.data != settings_.protocolId) {
                    enet_peer_disconnect_now(event.peer, kReasonProtocol);
                    break;
                }
                // With a limit of 4 there are 5 slots: the fifth client connects, finds 4 accepted
                // and is sent away with kReasonFull, which reaches its listeners as a failed
                // connection with HostFull.
                if (impl_->AcceptedCount() >= impl_->maxConnections) {
                    enet_peer_disconnect_now(event.peer, kReasonFull);
                    break;
                }
                const PeerId id = impl_->nextId++;
                event.peer->data = ToData(id);
                enet_peer_timeout(event.peer, 0, settings_.timeoutMilliseconds,
                                  settings_.timeoutMilliseconds);
                impl_->peers.push_back({id, event.peer, true, false});
                ENetPacket* notice = enet_packet_create("accepted", 8, ENET_PACKET_FLAG_RELIABLE);
                if (enet_peer_send(event.peer, kControlChannel, notice) < 0) enet_packet_destroy(notice);
                events.push_back(Impl::Pending{
                    Impl::Kind::Connected, id, DisconnectReason::Closed, {}, Channel::Reliable});
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE: {
                // Copied by length, so zero bytes survive, and copied before the packet is freed
                // below. Freeing it there covers all the exits that follow.
                std::string text(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
                const enet_uint8 channel = event.channelID;
                enet_packet_destroy(event.packet);
                Impl::Peer* peer = impl_->Find(event.peer);
                if (peer == nullptr) break;
                if (!peer->accepted) {
                    // The host's notice, or a message that overtook it on another channel.
                    peer->accepted = true;
                    events.push_back(Impl::Pending{
                        Impl::Kind::Connected, peer->id, DisconnectReason::Closed, {}, Channel::Reliable});
                }
                // Drops the notice, whose channel 2 lies above the message channels. If a message
                // came first, it has already raised Connected, and the late notice adds nothing.
                if (channel > static_cast<enet_uint8>(Channel::Unreliable)) break;
                events.push_back({Impl::Kind::Message, peer->id, DisconnectReason::Closed, std::move(text),
                                  static_cast<Channel>(channel)});
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                Impl::Peer* peer = impl_->Find(event.peer);
                if (peer == nullptr) break;
                // An end requested by Disconnect() is reported as Local, whatever data ENet
                // passes. A client that was never accepted gets ConnectFailed instead of
                // Disconnected.
                const DisconnectReason reason =
                    peer->disconnecting ? DisconnectReason::Local : ReasonFromData(event.data);
                events.push_back(
                    Impl::Pending{peer->accepted ? Impl::Kind::Disconnected : Impl::Kind::ConnectFailed,
                                  peer->id,
                                  reason,
                                  {},
                                  Channel::Reliable});
                // ENet reuses its peer slots, so an old id left here could be taken for the next
                // occupant's. Forget() comes last since it invalidates `peer`.
                event.peer->data = nullptr;
                impl_->Forget(peer->id);
                break;
            }
            case ENET_EVENT_TYPE_NONE:
                break;
        }
    }

    const std::uint64_t generation = impl_->generation;
    for (auto& pending : events) {
        // StartHost() and Connect() also raise the generation, so events of the old session never
        // reach listeners as if they belonged to the new one.
        if (impl_->generation != generation) break;  // closed by a listener
        try {
            switch (pending.kind) {
                case Impl::Kind::Connected:
                    connected.Invoke(pending.peer);
                    break;
                case Impl::Kind::Disconnected:
                    disconnected.Invoke(pending.peer, pending.reason);
                    break;
                case Impl::Kind::ConnectFailed:
                    connectFailed.Invoke(pending.reason);
                    break;
                case Impl::Kind::Message:
                    messageReceived.Invoke(pending.peer, pending.text, pending.channel);
                    break;
            }
        } catch (const std::exception& e) {
            Debug::LogException(std::string("transport: a listener threw: ") + e.what());
        } catch (...) {
            Debug::LogException("transport: a listener threw");
        }
    }
}

// True means the message was handed to ENet, not that it arrived. A text of exactly
// maxMessageBytes is still accepted.
bool LocalTransport::Send(PeerId id, std::string_view text, Channel channel) {
    Impl::Peer* peer = impl_->Find(id);
    if (peer == nullptr || !peer->accepted || peer->disconnecting) return false;
    if (text.size() > settings_.maxMessageBytes) {
        Debug::LogWarning("transport: a message of " + std::to_string(text.size()) +
                          " bytes is too long to send");
        return false;
    }
    // Without the fragment flag, ENet would send an unreliable message too large for one datagram
    // as reliable fragments.
    const enet_uint32 flags =
        channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    ENetPacket* packet = enet_packet_create(text.data(), text.size(), flags);
    if (packet == nullptr) return false;
    if (enet_peer_send(peer->peer, static_cast<enet_uint8>(channel), packet) < 0) {
        // A refused packet still belongs to the caller, unless ENet holds a reference to it.
        if (packet->referenceCount == 0) enet_packet_destroy(packet);
        return false;
    }
    // Sends now instead of at the next Poll().
    enet_host_flush(impl_->host);
    return true;
}

bool LocalTransport::SendToAll(std::string_view text, Channel channel) {
    bool any = false;
    // Send() stands on the left of the ||, so an earlier success does not skip the remaining
    // peers. The result is true if at least one send succeeded.
    for (PeerId id : connectedPeers())
        any = Send(id, text, channel) || any;
    return any;
}

void LocalTransport::Disconnect(PeerId id) {
    Impl::Peer* peer = impl_->Find(id);
    if (peer == nullptr || peer->disconnecting) return;
    // From here on Send() and connectedPeers() leave the peer out, while its entry stays until
    // Poll() sees the disconnect event.
    peer->disconnecting = true;
    enet_peer_disconnect(peer->peer, kReasonClosed);
    enet_host_flush(impl_->host);
}

// A client counts as active while still connecting, since Connect() adds the table entry at once,
// and stops when Poll() removes it. A host stays active with no peers.
bool LocalTransport::isActive() const {
    if (role_ == Role::Host) return impl_->host != nullptr;
    return role_ == Role::Client && !impl_->peers.empty();
}

std::uint16_t LocalTransport::port() const {
    if (impl_->host == nullptr) return 0;
    ENetAddress address{};
    // Asks the socket, so a host started on port 0 reports the port the system chose.
    if (enet_socket_get_address(impl_->host->socket, &address) != 0) return 0;
    return address.port;
}

std::vector<PeerId> LocalTransport::connectedPeers() const {
    std::vector<PeerId> ids;
    for (const auto& p : impl_->peers)
        if (p.accepted && !p.disconnecting) ids.push_back(p.id);
    return ids;
}

std::string LocalTransport::PeerAddress(PeerId id) const {
    Impl::Peer* peer = impl_->Find(id);
    if (peer == nullptr) return {};
    char text[INET_ADDRSTRLEN] = {};
    if (enet_address_get_host_ip(&peer->peer->address, text, sizeof text) != 0) return {};
    return std::string(text) + ":" + std::to_string(peer->peer->address.port);
}

}  // namespace engine
