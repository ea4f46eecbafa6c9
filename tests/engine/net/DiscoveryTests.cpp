// Discovery beacons sent on loopback only: to 127.255.255.255 (broadcast) and to 127.0.0.1.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "NetTestSupport.hpp"
#include "engine/net/DiscoveryBeacon.hpp"
#include "engine/net/DiscoveryListener.hpp"

using engine::DiscoveryBeacon;
using engine::DiscoveryListener;
using engine::HostAnnouncement;

namespace {

// Sends one datagram to the loopback address without going through a beacon, so a test can deliver
// bytes that a beacon would not produce. The port is given in host byte order.
void SendRaw(std::uint16_t port, const std::string& datagram) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    ::close(fd);
}

}  // namespace

TEST(Discovery, BeaconIsHeardByBroadcastAndUnicast) {
    DiscoveryListener listener;
    std::vector<HostAnnouncement> heard;
    listener.hostHeard.Add([&](const HostAnnouncement& host) { heard.push_back(host); });
    ASSERT_TRUE(listener.Open("game-test", 0, "0.0.0.0"));
    ASSERT_NE(listener.port(), 0);

    for (const char* target : {"127.255.255.255", "127.0.0.1"}) {
        // Without this the second target would pass on the announcement heard from the first.
        heard.clear();
        DiscoveryBeacon beacon;
        // The quotes in the name check that it is escaped when written as JSON and restored when
        // read.
        ASSERT_TRUE(beacon.Open({"game-test", "Player \"One\"", 9999, target, listener.port()}));
        ASSERT_TRUE(beacon.Announce()) << target;
        ASSERT_TRUE(net_test::PollUntil([&] { listener.Poll(); }, [&] { return !heard.empty(); })) << target;
        EXPECT_EQ(heard[0].address, "127.0.0.1");
        EXPECT_EQ(heard[0].port, 9999);
        EXPECT_EQ(heard[0].name, "Player \"One\"");
    }
}

TEST(Discovery, ListenerDropsWhatIsNotABeaconOfItsService) {
    DiscoveryListener listener;
    std::vector<HostAnnouncement> heard;
    listener.hostHeard.Add([&](const HostAnnouncement& host) { heard.push_back(host); });
    ASSERT_TRUE(listener.Open("game-test", 0, "127.0.0.1"));
    const std::string tooLongName(65, 'n');
    // Each entry departs from an acceptable announcement in one way, such as another service, a
    // port out of range or of the wrong type, a name that is absent, too long or not UTF-8, or
    // cut-off JSON. The entry with 600 leading spaces is valid JSON, so only its length sets it
    // apart.
    const std::string dropped[] = {
        R"({"service":"other","name":"a","port":1000})",
        R"({"service":"game-test","name":"a","port":0})",
        R"({"service":"game-test","name":"a","port":70000})",
        R"({"service":"game-test","name":"a","port":"1000"})",
        R"({"service":"game-test","name":7,"port":1000})",
        R"({"service":"game-test","port":1000})",
        R"({"service":"game-test","name":")" + tooLongName + R"(","port":1000})",
        "{\"service\":\"game-test\",\"name\":\"\xff\",\"port\":1000}",
        R"({"service":"game-test","name":"a","port":1000)",
        "[1,2,3]",
        std::string(600, ' ') + R"({"service":"game-test","name":"a","port":1000})",
        "",
    };
    for (const auto& datagram : dropped)
        SendRaw(listener.port(), datagram);
    // This one goes out last, so once it is heard the earlier datagrams have had their turn, and a
    // count of one shows that none of them was announced.
    SendRaw(listener.port(), R"({"service":"game-test","name":"last","port":1234})");
    ASSERT_TRUE(net_test::PollUntil([&] { listener.Poll(); }, [&] { return !heard.empty(); }));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, "last");
    EXPECT_EQ(heard[0].port, 1234);
}

TEST(Discovery, LongNamesAreCutOnACharacterBoundary) {
    DiscoveryListener listener;
    std::vector<HostAnnouncement> heard;
    listener.hostHeard.Add([&](const HostAnnouncement& host) { heard.push_back(host); });
    ASSERT_TRUE(listener.Open("game-test", 0, "127.0.0.1"));
    // The full name has 63 + 2 + 2 = 67 bytes. A plain cut at 64 would keep half of the first
    // two-byte character, so the name must end after 63.
    std::string name(63, 'a');
    name += "\xc3\xa9\xc3\xa9";  // "éé": the first one straddles byte 64
    DiscoveryBeacon beacon;
    ASSERT_TRUE(beacon.Open({"game-test", name, 9999, "127.0.0.1", listener.port()}));
    ASSERT_TRUE(beacon.Announce());
    ASSERT_TRUE(net_test::PollUntil([&] { listener.Poll(); }, [&] { return !heard.empty(); }));
    EXPECT_EQ(heard[0].name, std::string(63, 'a'));

    net_test::LogCapture log;
    // The target must be a numeric address. A failed Open also ends the earlier successful one, so
    // Announce has nothing to send with.
    EXPECT_FALSE(beacon.Open({"game-test", "x", 9999, "broadcast", listener.port()}));
    EXPECT_FALSE(beacon.Announce());
}
