#pragma once
// A versus transport that opens nothing: it records what the game sends, and a test delivers what a
// peer would send (Deliver), joins peers (Join) and drops them (Drop), each raised as the real
// transport raises it. `Installed()` reaches the transport of the latest role object.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "multiplayer/MC_LocalHelperCtrl.hpp"
#include "multiplayer/VersusTransport.hpp"

namespace versus_test {

struct Sent {
    VersusTransport::PeerId peer;  // 0: every peer
    std::uint16_t messageId;
    std::string text;
    bool reliable;
};

class CapturingTransport : public VersusTransport {
public:
    bool hosting = false;
    std::string connectedTo;
    std::uint16_t port = 0;
    bool closed = false;
    std::vector<PeerId> peers;
    std::vector<Sent> sent;

    bool StartHost(std::uint16_t p, int, std::string_view) override {
        hosting = true;
        port = p;
        return true;
    }
    bool Connect(std::string_view address, std::uint16_t p) override {
        connectedTo = std::string(address);
        port = p;
        return true;
    }
    void Close() override {
        closed = true;
        peers.clear();
    }
    void Poll() override {}
    bool Send(PeerId peer, std::uint16_t id, std::string_view text, bool reliable) override {
        if (closed) return false;
        sent.push_back({peer, id, std::string(text), reliable});
        return true;
    }
    bool SendToAll(std::uint16_t id, std::string_view text, bool reliable) override {
        if (closed || peers.empty()) return false;
        sent.push_back({0, id, std::string(text), reliable});
        return true;
    }
    std::vector<PeerId> ConnectedPeers() const override { return peers; }
    std::uint16_t LocalPort() const override { return port; }

    void Join(PeerId peer) {
        peers.push_back(peer);
        connected.Invoke(peer);
    }
    void Drop(PeerId peer) {
        std::erase(peers, peer);
        disconnected.Invoke(peer);
    }
    void Deliver(PeerId peer, std::uint16_t id, const std::string& text, bool reliable = true) {
        received.Invoke(peer, id, text, reliable);
    }
    // The envelope texts sent (message id 1000), in order.
    std::vector<std::string> Envelopes() const {
        std::vector<std::string> out;
        for (const Sent& s : sent)
            if (s.messageId == 1000) out.push_back(s.text);
        return out;
    }
};

// Installs itself as the transport factory (and switches network discovery off) while it lives.
class TransportCapture {
public:
    TransportCapture() {
        MC_LocalHelperCtrl::networkDiscovery = false;
        VersusTransport::SetFactory([this] {
            auto made = std::make_unique<CapturingTransport>();
            made_.push_back(made.get());
            return made;
        });
    }
    ~TransportCapture() {
        VersusTransport::SetFactory(nullptr);
        MC_LocalHelperCtrl::networkDiscovery = true;
    }
    TransportCapture(const TransportCapture&) = delete;
    TransportCapture& operator=(const TransportCapture&) = delete;

    // Every transport made, oldest first (they outlive nothing: a role object owns each).
    const std::vector<CapturingTransport*>& Made() const { return made_; }
    CapturingTransport* Installed() const { return made_.empty() ? nullptr : made_.back(); }

private:
    std::vector<CapturingTransport*> made_;
};

}  // namespace versus_test
