// The ENet transport with host and clients in one process on 127.0.0.1, each polled in turn as two
// frame loops would.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "NetTestSupport.hpp"
#include "engine/net/LocalTransport.hpp"

using engine::Channel;
using engine::DisconnectReason;
using engine::LocalTransport;
using engine::PeerId;

namespace {

// Everything one side saw, in order.
struct Recorder {
    // The handlers capture this, so a Recorder has to stay where it was built: a copy would hold
    // its own vectors while the events went on filling the original's. Build it before StartHost
    // or Connect so that no event is missed.
    explicit Recorder(LocalTransport& transport) {
        transport.connected.Add([this](PeerId peer) { connects.push_back(peer); });
        transport.disconnected.Add([this](PeerId peer, DisconnectReason reason) {
            disconnects.push_back({peer, reason});
        });
        transport.connectFailed.Add([this](DisconnectReason reason) { failures.push_back(reason); });
        transport.messageReceived.Add([this](PeerId peer, const std::string& text, Channel channel) {
            messages.push_back({peer, text, channel});
        });
    }
    // Keeps its own copy of the text, since the handler gets it only by reference.
    struct Message {
        PeerId peer;
        std::string text;
        Channel channel;
    };
    std::vector<PeerId> connects;
    std::vector<std::pair<PeerId, DisconnectReason>> disconnects;
    std::vector<DisconnectReason> failures;
    std::vector<Message> messages;
};

// Both ends share one thread, so a side missing from the list is not polled during the wait. The
// result is false when done() still fails at PollUntil's default bound of 5 seconds.
template <class Done>
bool PollAll(std::vector<LocalTransport*> sides, Done done) {
    // Each round polls every listed side before done() is tested, so the condition sees the state
    // after a whole round.
    return net_test::PollUntil(
        [&] {
            for (auto* side : sides)
                side->Poll();
        },
        done);
}

}  // namespace

TEST(LocalTransport, HostAndClientExchangeReliableAndUnreliableMessages) {
    LocalTransport host, client;
    Recorder hostSaw(host), clientSaw(client);
    // Port 0 lets the system pick a free port, so the test cannot clash with one already in use;
    // port() then tells the client where to go.
    ASSERT_TRUE(host.StartHost(0, 4, "127.0.0.1"));
    ASSERT_NE(host.port(), 0);
    ASSERT_TRUE(client.Connect("127.0.0.1", host.port()));
    // The two ends may learn of the connection in different rounds. Waiting for both makes
    // connects[0] valid on each side below.
    ASSERT_TRUE(
        PollAll({&host, &client}, [&] { return !hostSaw.connects.empty() && !clientSaw.connects.empty(); }));
    EXPECT_TRUE(host.isHost());
    EXPECT_FALSE(client.isHost());
    EXPECT_EQ(host.connectionCount(), 1);
    EXPECT_TRUE(client.isConnected());
    // Each transport names the far end by an id of its own, so Send and Disconnect take the id
    // reported by the transport they are called on.
    const PeerId clientOnHost = hostSaw.connects[0];
    const PeerId hostOnClient = clientSaw.connects[0];
    // rfind with position 0 can match only at the start, making this a prefix check; the client's
    // own port is not known beforehand.
    EXPECT_EQ(host.PeerAddress(clientOnHost).rfind("127.0.0.1:", 0), 0u);

    const std::string envelope = R"({"type":"start","data":{}})";
    const std::string large(6000, 'u');  // needs fragments
    EXPECT_TRUE(client.Send(hostOnClient, envelope, Channel::Reliable));
    EXPECT_TRUE(client.Send(hostOnClient, "ping", Channel::Unreliable));
    EXPECT_TRUE(client.SendToAll(large, Channel::Unreliable));
    ASSERT_TRUE(PollAll({&host, &client}, [&] { return hostSaw.messages.size() == 3; }));
    // Looks messages up by text because the order of arrival across channels is not fixed. The
    // pointer leads into hostSaw.messages and holds only until another message is recorded, so
    // nothing polls between here and the last use.
    auto find = [&](const std::string& text) {
        for (const auto& m : hostSaw.messages)
            if (m.text == text) return &m;
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<const Recorder::Message*>(nullptr);
    };
    ASSERT_TRUE(find(envelope));
    EXPECT_EQ(find(envelope)->channel, Channel::Reliable);
    EXPECT_EQ(find(envelope)->peer, clientOnHost);
    ASSERT_TRUE(find("ping"));
    EXPECT_EQ(find("ping")->channel, Channel::Unreliable);
    ASSERT_TRUE(find(large));
    EXPECT_EQ(find(large)->channel, Channel::Unreliable);

    EXPECT_TRUE(host.SendToAll("reply", Channel::Reliable));
    ASSERT_TRUE(PollAll({&host, &client}, [&] { return !clientSaw.messages.empty(); }));
    EXPECT_EQ(clientSaw.messages[0].text, "reply");
    EXPECT_EQ(clientSaw.messages[0].peer, hostOnClient);

    client.Disconnect(hostOnClient);
    ASSERT_TRUE(PollAll({&host, &client},
                        [&] { return !hostSaw.disconnects.empty() && !clientSaw.disconnects.empty(); }));
    // One closing has two reasons: the side that asked for it sees Local, the other sees Closed.
    EXPECT_EQ(hostSaw.disconnects[0], std::make_pair(clientOnHost, DisconnectReason::Closed));
    EXPECT_EQ(clientSaw.disconnects[0], std::make_pair(hostOnClient, DisconnectReason::Local));
    EXPECT_EQ(host.connectionCount(), 0);
    EXPECT_FALSE(client.isActive());
    EXPECT_FALSE(client.Send(hostOnClient, "late", Channel::Reliable));
    // Losing an established connection counts as a disconnect, not as a failed attempt.
    EXPECT_TRUE(clientSaw.failures.empty());
}

TEST(LocalTransport, ConnectionOverTheLimitIsRefused) {
    LocalTransport host, first, second;
    Recorder hostSaw(host), firstSaw(first), secondSaw(second);
    ASSERT_TRUE(host.StartHost(0, 1, "127.0.0.1"));
    ASSERT_TRUE(first.Connect("127.0.0.1", host.port()));
    ASSERT_TRUE(PollAll({&host, &first}, [&] { return firstSaw.connects.size() == 1; }));
    ASSERT_TRUE(second.Connect("127.0.0.1", host.port()));
    // The first client is still polled so that its connection stays served while the second is
    // turned away.
    ASSERT_TRUE(PollAll({&host, &first, &second}, [&] { return !secondSaw.failures.empty(); }));
    EXPECT_EQ(secondSaw.failures[0], DisconnectReason::HostFull);
    EXPECT_TRUE(secondSaw.connects.empty()) << "a refused client never counts as connected";
    EXPECT_EQ(hostSaw.connects.size(), 1u);
    EXPECT_EQ(host.connectionCount(), 1);
    EXPECT_TRUE(first.isConnected());

    // The freed place can be taken again.
    first.Close();
    // Only the host is polled, so Close itself has to send the notice; a host that merely timed
    // the client out would not report Closed below.
    ASSERT_TRUE(PollAll({&host}, [&] { return host.connectionCount() == 0; }));
    EXPECT_EQ(hostSaw.disconnects.back().second, DisconnectReason::Closed);
    // The same transport can try again after a refusal. Its connects list was empty until now, so
    // a size of 1 means this attempt succeeded.
    ASSERT_TRUE(second.Connect("127.0.0.1", host.port()));
    ASSERT_TRUE(PollAll({&host, &second}, [&] { return secondSaw.connects.size() == 1; }));
}

TEST(LocalTransport, FailedAttemptsAndClosingHost) {
    // Nobody answers: the attempt times out. (A bound UDP socket that never reads holds the port.)
    const int silent = ::socket(AF_INET, SOCK_DGRAM, 0);
    // Zeroed, so the port is 0 and bind picks a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // getsockname reads this as the buffer's size, so it must be set before the call that fetches
    // the chosen port.
    socklen_t length = sizeof address;
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    LocalTransport::Settings quick;
    // Far below the 5 second bound of PollAll, so the attempt gives up before the wait does.
    quick.timeoutMilliseconds = 300;
    LocalTransport lonely(quick);
    Recorder lonelySaw(lonely);
    // True means only that the attempt began; the outcome comes later through connectFailed.
    // sin_port is in network byte order, hence ntohs.
    ASSERT_TRUE(lonely.Connect("127.0.0.1", ntohs(address.sin_port)));
    ASSERT_TRUE(PollAll({&lonely}, [&] { return !lonelySaw.failures.empty(); }));
    EXPECT_EQ(lonelySaw.failures[0], DisconnectReason::TimedOut);
    ::close(silent);

    // Another protocol id is refused.
    LocalTransport::Settings other;
    // The host keeps the default settings, so the two ids differ.
    other.protocolId = 7;
    LocalTransport host, stranger(other), client;
    Recorder strangerSaw(stranger), clientSaw(client);
    ASSERT_TRUE(host.StartHost(0, 2, "127.0.0.1"));
    ASSERT_TRUE(stranger.Connect("127.0.0.1", host.port()));
    ASSERT_TRUE(PollAll({&host, &stranger}, [&] { return !strangerSaw.failures.empty(); }));
    EXPECT_EQ(strangerSaw.failures[0], DisconnectReason::WrongProtocol);
    EXPECT_EQ(host.connectionCount(), 0);

    // A host that closes drops its clients.
    ASSERT_TRUE(client.Connect("127.0.0.1", host.port()));
    ASSERT_TRUE(PollAll({&host, &client}, [&] { return !clientSaw.connects.empty(); }));
    // The host is not polled again, so the client can learn of the closing only from what Close
    // sends.
    host.Close();
    ASSERT_TRUE(PollAll({&client}, [&] { return !clientSaw.disconnects.empty(); }));
    EXPECT_EQ(clientSaw.disconnects[0].second, DisconnectReason::Closed);

    // Bad arguments.
    net_test::LogCapture log;
    EXPECT_FALSE(client.Connect("localhost", 9999)) << "only numeric addresses";
    EXPECT_FALSE(host.StartHost(0, 1, "not an address"));
    // The capture starts just before the two calls, so each refusal must log exactly one error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST(LocalTransport, MessagesOverTheSizeLimitAreNotSent) {
    LocalTransport::Settings small;
    small.maxMessageBytes = 100;
    LocalTransport host(small), client(small);
    Recorder clientSaw(client);
    ASSERT_TRUE(host.StartHost(0, 1, "127.0.0.1"));
    ASSERT_TRUE(client.Connect("127.0.0.1", host.port()));
    ASSERT_TRUE(PollAll({&host, &client}, [&] { return !clientSaw.connects.empty(); }));
    net_test::LogCapture log;
    // The limit is inclusive: with 100 allowed, 101 bytes are refused at the call and 100 are
    // accepted.
    EXPECT_FALSE(client.SendToAll(std::string(101, 'x'), Channel::Reliable));
    EXPECT_TRUE(client.SendToAll(std::string(100, 'x'), Channel::Reliable));
}
