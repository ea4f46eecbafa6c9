#pragma once
// The host's side of local discovery: a small UDP datagram saying "a game of this service is hosted
// here, by this name, on this port", sent to a broadcast or unicast address each time Announce() is
// called (the caller repeats it, about once a second). DiscoveryListener hears it.
//
// The datagram is a JSON object {"service": id, "name": host name, "port": game port}; the name is
// cut to kMaxNameBytes (on a UTF-8 character boundary).

#include <cstdint>
#include <string>

namespace engine {

class DiscoveryBeacon {
public:
    static constexpr std::size_t kMaxNameBytes = 64;

    struct Settings {
        std::string serviceId;       // listeners ignore beacons of other services
        std::string hostName;        // shown to the players looking for a game
        std::uint16_t gamePort = 0;  // where the host's transport listens
        // Numeric IPv4 address to send to: a broadcast address of the network, or a single host.
        std::string targetAddress;
        std::uint16_t beaconPort = 0;  // the port listeners are bound to
    };

    DiscoveryBeacon() = default;
    ~DiscoveryBeacon();
    DiscoveryBeacon(const DiscoveryBeacon&) = delete;
    DiscoveryBeacon& operator=(const DiscoveryBeacon&) = delete;

    // Opens the sending socket. False (logged) for a non-numeric target or no socket.
    bool Open(Settings settings);
    void Close();
    bool isOpen() const { return socket_ >= 0; }

    // Sends one beacon now. False when closed or the send failed.
    bool Announce();

private:
    Settings settings_;
    std::string datagram_;
    int socket_ = -1;
};

}  // namespace engine
