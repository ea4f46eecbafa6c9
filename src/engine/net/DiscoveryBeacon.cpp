/*
 * Builds one JSON datagram when opened and sends that same datagram each time Announce is called.
 * Open replaces any earlier socket, and a failed Open leaves the beacon closed; Announce needs a
 * successful Open first. A changed host name or port therefore needs another Open.
 */
#include "engine/net/DiscoveryBeacon.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

// Cuts UTF-8 text to at most `bytes` bytes without splitting a character.
std::string CutUtf8(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // text[end] is the first byte dropped; while it is a UTF-8 continuation byte the cut moves
    // back. Cutting "aé" (61 C3 A9) to 2 bytes finds A9, moves to 1 and leaves "a".
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

}  // namespace

DiscoveryBeacon::~DiscoveryBeacon() {
    Close();
}

bool DiscoveryBeacon::Open(Settings settings) {
    Close();
    in_addr target{};
    if (inet_pton(AF_INET, settings.targetAddress.c_str(), &target) != 1) {
        Debug::LogError("discovery: not a numeric IPv4 address: \"" + settings.targetAddress + "\"");
        return false;
    }
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) {
        Debug::LogError(std::string("discovery: no socket: ") + std::strerror(errno));
        return false;
    }
    const int on = 1;
    // Without SO_BROADCAST the system refuses to send to a broadcast address.
    setsockopt(socket_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    settings_ = std::move(settings);
    nlohmann::json beacon = {{"service", settings_.serviceId},
                             {"name", CutUtf8(settings_.hostName, kMaxNameBytes)},
                             {"port", settings_.gamePort}};
    // Invalid UTF-8 is replaced, because dump would otherwise throw.
    datagram_ = beacon.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return true;
}

void DiscoveryBeacon::Close() {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
}

bool DiscoveryBeacon::Announce() {
    if (socket_ < 0) return false;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(settings_.beaconPort);
    inet_pton(AF_INET, settings_.targetAddress.c_str(), &to.sin_addr);
    // Does not block the caller: a full send buffer counts as a failed announcement.
    const ssize_t sent = ::sendto(socket_, datagram_.data(), datagram_.size(), MSG_DONTWAIT,
                                  reinterpret_cast<const sockaddr*>(&to), sizeof to);
    return sent == static_cast<ssize_t>(datagram_.size());
}

}  // namespace engine
