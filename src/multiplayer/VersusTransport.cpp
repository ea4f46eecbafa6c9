/*
 * Carries versus messages over the engine's local transport, with a two-byte message id in front
 * of each text. Outgoing texts are framed in Send and SendToAll; incoming packets surface through
 * the transport's events, which the constructor forwards to this class's own events after removing
 * the id. Make chooses between this implementation and one supplied through SetFactory.
 */
#include "multiplayer/VersusTransport.hpp"

#include "engine/core/Log.hpp"
#include "engine/net/LocalTransport.hpp"

namespace {

// The static inside the function is built on first use, so a factory can be set during the static
// initialisation of another source file, whatever the order.
std::function<std::unique_ptr<VersusTransport>()>& Factory() {
    static std::function<std::unique_ptr<VersusTransport>()> factory;
    return factory;
}

engine::Channel ChannelOf(bool reliable) {
    return reliable ? engine::Channel::Reliable : engine::Channel::Unreliable;
}

}  // namespace

std::unique_ptr<VersusTransport> VersusTransport::Make() {
    // An empty function counts as no factory, so SetFactory with an empty one brings back the
    // default transport.
    if (Factory()) return Factory()();
    return std::make_unique<EnetVersusTransport>();
}

void VersusTransport::SetFactory(std::function<std::unique_ptr<VersusTransport>()> factory) {
    Factory() = std::move(factory);
}

struct EnetVersusTransport::Impl {
    engine::LocalTransport transport;
    explicit Impl(engine::LocalTransport::Settings settings) : transport(settings) {}
};

namespace {

engine::LocalTransport::Settings TransportSettings() {
    engine::LocalTransport::Settings settings;
    // kMaxMessageBytes counts the text alone. The two extra bytes hold the id, so a text of
    // exactly the maximum length still fits.
    settings.maxMessageBytes = VersusTransport::kMaxMessageBytes + 2;
    return settings;
}

}  // namespace

EnetVersusTransport::EnetVersusTransport() : impl_(std::make_unique<Impl>(TransportSettings())) {
    engine::LocalTransport& t = impl_->transport;
    // The handlers capture `this`; the transport that holds them lives in `impl_` and so ends with
    // this object.
    t.connected.Add([this](engine::PeerId peer) { connected.Invoke(peer); });
    t.disconnected.Add([this](engine::PeerId peer, engine::DisconnectReason) { disconnected.Invoke(peer); });
    t.connectFailed.Add([this](engine::DisconnectReason reason) {
        engine::Debug::LogWarning(std::string("Versus: could not join the host (") +
                                  engine::DisconnectReasonName(reason) + ")");
        connectFailed.Invoke();
    });
    t.messageReceived.Add([this](engine::PeerId peer, const std::string& packet, engine::Channel channel) {
        std::uint16_t id = 0;
        std::string text;
        if (!Unframe(packet, id, text)) {
            engine::Debug::LogWarning("Versus: a packet without a message id was dropped");
            return;
        }
        received.Invoke(peer, id, text, channel == engine::Channel::Reliable);
    });
}

EnetVersusTransport::~EnetVersusTransport() {
    // Closed in the destructor body, while the members still exist, so an event raised by closing
    // can still be forwarded.
    impl_->transport.Close();
}

bool EnetVersusTransport::StartHost(std::uint16_t port, int maxConnections, std::string_view bindAddress) {
    return impl_->transport.StartHost(port, maxConnections, bindAddress);
}

bool EnetVersusTransport::Connect(std::string_view address, std::uint16_t port) {
    return impl_->transport.Connect(address, port);
}

void EnetVersusTransport::Close() {
    impl_->transport.Close();
}

void EnetVersusTransport::Poll() {
    impl_->transport.Poll();
}

bool EnetVersusTransport::Send(PeerId peer, std::uint16_t messageId, std::string_view text, bool reliable) {
    // Checked before framing, so an oversized text costs no copy and the caller learns of it from
    // the false result.
    if (text.size() > kMaxMessageBytes) return false;
    return impl_->transport.Send(peer, Frame(messageId, text), ChannelOf(reliable));
}

bool EnetVersusTransport::SendToAll(std::uint16_t messageId, std::string_view text, bool reliable) {
    if (text.size() > kMaxMessageBytes) return false;
    return impl_->transport.SendToAll(Frame(messageId, text), ChannelOf(reliable));
}

std::vector<VersusTransport::PeerId> EnetVersusTransport::ConnectedPeers() const {
    return impl_->transport.connectedPeers();
}

std::uint16_t EnetVersusTransport::LocalPort() const {
    return impl_->transport.port();
}

std::string EnetVersusTransport::Frame(std::uint16_t messageId, std::string_view text) {
    std::string packet;
    packet.reserve(text.size() + 2);
    // High byte first, whatever the byte order of the device: id 300 is written as 1 and 44.
    packet.push_back(static_cast<char>((messageId >> 8) & 0xFF));
    packet.push_back(static_cast<char>(messageId & 0xFF));
    packet.append(text);
    return packet;
}

bool EnetVersusTransport::Unframe(std::string_view packet, std::uint16_t& messageId, std::string& text) {
    // On failure the outputs are left untouched. A packet of exactly two bytes is valid and gives
    // an empty text.
    if (packet.size() < 2) return false;
    // The bytes pass through unsigned char because a plain char may be signed, and a low byte
    // above 127 would then overwrite the high one. Bytes 1 and 44 give 256 + 44 = 300.
    messageId = static_cast<std::uint16_t>((static_cast<unsigned char>(packet[0]) << 8) |
                                           static_cast<unsigned char>(packet[1]));
    text.assign(packet.substr(2));
    return true;
}
