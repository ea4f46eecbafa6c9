#pragma once
// The hosts of local versus games heard on the network, each with the game time at which it expires; a
// component in the lobby window, `instance` from its creation until it is destroyed.
//
// SetAsClient starts looking: with network discovery on, a listener on the build settings' discovery
// port hears the hosts' beacons (each hearing adds the host, or refreshes its expiry to now +
// kEntryLifetime), and the clean-up routine runs at once and then every `_timeout` second of game time,
// removing every host whose expiry is at or before now. SetAsServer and StopClient stop both.
// Whenever the list changes (a host added, changed or removed) UpdateConnectionInfos hands the lobby
// the hosts in the order they were first heard; a clean-up that removes nothing and a host heard again
// unchanged tell the lobby nothing.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class DiscoveryListener;
struct HostAnnouncement;
}  // namespace engine

class ServerDiscovery : public engine::Component {
public:
    struct ConnectionInfo {
        std::string ipAddress;
        int port = 0;
        std::string name;
        bool operator==(const ConnectionInfo&) const = default;
    };

    static inline engine::Ref<ServerDiscovery> instance;
    // Seconds a host stays listed after it was last heard (it announces itself once a second).
    static constexpr float kEntryLifetime = 3.0f;

    // The hosts as last handed to the lobby; none until the first update.
    std::optional<std::vector<ConnectionInfo>> connectionList;
    float _timeout = 1.0f;
    // Each known host with its expiry (game time), in the order first heard.
    std::vector<std::pair<ConnectionInfo, float>> connections;
    std::map<std::string, ConnectionInfo> addressToConnectionInfoMap;
    engine::RoutineHandle _cleanupRoutine;

    ServerDiscovery();
    ~ServerDiscovery() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SetAsClient();
    void SetAsServer();
    void StopClient();
    void UpdateConnectionInfos();
    // A host heard at game time now (also what the listener calls).
    void AddConnection(const ConnectionInfo& info);
    // One clean-up pass at game time now.
    void CleanUp();

private:
    engine::Routine _CleanUpRoutine();
    void StopLooking();

    std::unique_ptr<engine::DiscoveryListener> listener_;
};
