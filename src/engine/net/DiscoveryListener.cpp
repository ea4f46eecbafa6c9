/*
 * Receives beacons on a non-blocking UDP socket and turns the valid ones into hostHeard events.
 * Open binds the socket and fixes the service to listen for; each Poll then drains a bounded
 * number of datagrams, and Parse decides which of them count. The address in an announcement comes
 * from the packet's sender, while name and port come from its JSON.
 */
#include "engine/net/DiscoveryListener.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/net/DiscoveryBeacon.hpp"

namespace engine {
namespace {

constexpr std::size_t kMaxDatagramBytes = 512;
constexpr int kMaxDatagramsPerPoll = 64;  // a flood cannot hold up the frame

bool Parse(std::string_view text, const std::string& serviceId, HostAnnouncement* out) {
    // Parsing with exceptions off yields a discarded value for bad JSON, which is_object rejects
    // along with arrays and plain values.
    nlohmann::json beacon = nlohmann::json::parse(text, nullptr, false);
    if (!beacon.is_object()) return false;
    auto service = beacon.find("service");
    auto name = beacon.find("name");
    auto port = beacon.find("port");
    if (service == beacon.end() || !service->is_string() ||
        service->get_ref<const std::string&>() != serviceId)
        return false;
    if (name == beacon.end() || !name->is_string()) return false;
    if (port == beacon.end() || !port->is_number_integer()) return false;
    // Read as 64 bits so that the range check sees the real number: 70000 is rejected here, where
    // a 16-bit cast would turn it into 4464.
    const auto portValue = port->get<std::int64_t>();
    const auto& nameValue = name->get_ref<const std::string&>();
    if (portValue < 1 || portValue > 65535 || nameValue.size() > DiscoveryBeacon::kMaxNameBytes) return false;
    out->port = static_cast<std::uint16_t>(portValue);
    out->name = nameValue;
    return true;
}

}  // namespace

DiscoveryListener::~DiscoveryListener() {
    Close();
}

bool DiscoveryListener::Open(std::string serviceId, std::uint16_t beaconPort, std::string_view bindAddress) {
    Close();
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(beaconPort);
    if (inet_pton(AF_INET, std::string(bindAddress).c_str(), &local.sin_addr) != 1) {
        Debug::LogError("discovery: not a numeric IPv4 address: \"" + std::string(bindAddress) + "\"");
        return false;
    }
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0) {
        Debug::LogError(std::string("discovery: no socket: ") + std::strerror(errno));
        return false;
    }
    // Both options must be set before bind, or a second listener on this port could not bind.
    const int on = 1;
    setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(socket_, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        Debug::LogError("discovery: cannot listen on " + std::string(bindAddress) + ":" +
                        std::to_string(beaconPort) + ": " + std::strerror(errno));
        // Close resets socket_, so isOpen answers false after a failed bind.
        Close();
        return false;
    }
    serviceId_ = std::move(serviceId);
    return true;
}

void DiscoveryListener::Close() {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
}

std::uint16_t DiscoveryListener::port() const {
    // Asks the system instead of keeping the requested number, since port 0 is only resolved by
    // bind.
    if (socket_ < 0) return 0;
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &length) != 0) return 0;
    return ntohs(local.sin_port);
}

void DiscoveryListener::Poll() {
    // One spare byte reveals oversized datagrams: recvfrom cuts them to the buffer, so 513
    // received bytes mean more than the 512 allowed.
    char buffer[kMaxDatagramBytes + 1];
    // socket_ is tested each round because a hostHeard listener may call Close. Dropped datagrams
    // count towards the limit too.
    for (int i = 0; i < kMaxDatagramsPerPoll && socket_ >= 0; ++i) {
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t received = ::recvfrom(socket_, buffer, sizeof buffer, MSG_DONTWAIT,
                                            reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (received < 0) break;  // nothing more (or an error: try again next frame)
        if (static_cast<std::size_t>(received) > kMaxDatagramBytes) continue;
        HostAnnouncement host;
        if (!Parse(std::string_view(buffer, static_cast<std::size_t>(received)), serviceId_, &host)) continue;
        char address[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &from.sin_addr, address, sizeof address);
        host.address = address;
        // A listener's exception is logged here so that the datagrams still queued are read.
        try {
            hostHeard.Invoke(host);
        } catch (const std::exception& e) {
            Debug::LogException(std::string("discovery: a listener threw: ") + e.what());
        }
    }
}

}  // namespace engine
