#pragma once
// The client's side of local discovery: a UDP socket that hears DiscoveryBeacon datagrams of one
// service. Poll(), once a frame on the main thread, reads what arrived without blocking and raises
// hostHeard for every valid beacon, with the sender's address. Datagrams that are not beacons of this
// service (other services, malformed or oversized data, bad ports or names) are dropped silently.
// Keeping the list of hosts and expiring silent ones is the caller's business.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Event.hpp"

namespace engine {

struct HostAnnouncement {
    std::string address;     // the sender, numeric IPv4
    std::uint16_t port = 0;  // the host's game port
    std::string name;        // the host's name
};

class DiscoveryListener {
public:
    DiscoveryListener() = default;
    ~DiscoveryListener();
    DiscoveryListener(const DiscoveryListener&) = delete;
    DiscoveryListener& operator=(const DiscoveryListener&) = delete;

    // Binds bindAddress:beaconPort (shared with other listeners on the same port). "0.0.0.0" hears
    // broadcasts on every interface; port 0 picks a free port (see port()). False (logged) on failure.
    bool Open(std::string serviceId, std::uint16_t beaconPort, std::string_view bindAddress = "0.0.0.0");
    void Close();
    bool isOpen() const { return socket_ >= 0; }
    std::uint16_t port() const;

    void Poll();

    Event<const HostAnnouncement&> hostHeard;

private:
    std::string serviceId_;
    int socket_ = -1;
};

}  // namespace engine
