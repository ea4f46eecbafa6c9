// The local game's host and client objects over a capturing transport: the hello and the connection
// events come from the transport alone, a peer's commands are taken only from the host, malformed
// messages are dropped with a log line, departures are announced once, and hosting twice leaves one
// host object.

#include <string>
#include <vector>

#include "VersusHarness.hpp"
#include "engine/core/Scene.hpp"
#include "multiplayer/LocalClientObjectCtrl.hpp"
#include "multiplayer/LocalServerObjectCtrl.hpp"

namespace versus_test {
namespace {

// The tests play the network's part through the transport: Join is an accepted connection, Deliver
// a received message and Drop a lost connection.
class VersusPeerTest : public VersusHarness {
protected:
    // A local game in its lobby stage: the role object made, no battle yet.
    void Role(bool host) {
        scene->UnloadMission();
        versus->InitLocalMultiplayer();
        // The address must be set before CreateQuickGame, which connects a client to it.
        if (!host) versus->localMultiplayerConnectedIP = "127.0.0.1";
        versus->CreateQuickGame(Data::MultiplayerMode::LOCAL_WIFI, host);
        versus->UpdateUsers();
    }
    void Hello(VersusTransport::PeerId peer, const std::string& text) {
        Transport().Deliver(peer, LocalRoleObjectCtrl::kHelloMessageID, text);
    }
    void Envelope(VersusTransport::PeerId peer, const std::string& text) {
        Transport().Deliver(peer, LocalRoleObjectCtrl::messageID, text);
    }
    // Counts the objects in the scene instead of asking a static instance, so a leftover second
    // object of the same name would show.
    int Objects(const char* name) {
        int n = 0;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().rootObjects())
            n += root->name() == name ? 1 : 0;
        return n;
    }
};

TEST_F(VersusPeerTest, TheHostHearsAClientsHelloAsItsConnection) {
    Role(true);
    EXPECT_TRUE(Transport().hosting);
    EXPECT_EQ(Transport().port, 9999);
    Transport().Join(kPeer);
    EXPECT_FALSE(versus->opponentConnected);  // accepted, but not yet greeted
    Hello(kPeer, R"({"name":"Bea"})");
    EXPECT_TRUE(versus->opponentConnected);
    // A second hello of the same peer changes nothing.
    versus->opponentConnected = false;
    // The flag was cleared by hand just before, so a second hello that was announced again would
    // set it and fail the check.
    Hello(kPeer, R"({"name":"Eve"})");
    EXPECT_FALSE(versus->opponentConnected);
}

TEST_F(VersusPeerTest, TheClientSaysHelloOnceAcceptedAndHearsTheHostReached) {
    // The name is longer than the 64 bytes a hello carries, so the expected text below has 64 of
    // the 100 letters.
    store->SetNickname(std::string(100, 'n'));
    Role(false);
    EXPECT_EQ(Transport().connectedTo, "127.0.0.1");
    // Cleared so that the last check can pass only if the accepted connection raises it.
    versus->opponentConnected = false;
    Transport().Join(3);
    ASSERT_EQ(Transport().sent.size(), 1u);
    EXPECT_EQ(Transport().sent[0].messageId, LocalRoleObjectCtrl::kHelloMessageID);
    EXPECT_EQ(Transport().sent[0].text, R"({"name":")" + std::string(64, 'n') + R"("})");
    EXPECT_TRUE(Transport().sent[0].reliable);
    EXPECT_TRUE(versus->opponentConnected);  // "serverConnected", raised here
}

TEST_F(VersusPeerTest, APeersNamesAreCutOnACharacterBoundary) {
    // 63 bytes of "a" then a two-byte character: the cut may not split it.
    const std::string name = std::string(63, 'a') + "\xC3\xA9" + "tail";
    // The two-byte character takes bytes 64 and 65. A plain cut at 64 bytes would keep its first
    // half, so the cut falls back to 63.
    EXPECT_EQ(LocalRoleObjectCtrl::CutName(name), std::string(63, 'a'));
    EXPECT_EQ(LocalRoleObjectCtrl::CutName("short"), "short");
}

TEST(VersusWireTest, EachPacketIsItsMessageIdHighByteFirstThenTheText) {
    // 1000 is 0x03E8, so the packet starts with the bytes 03 and E8. The id 1001 differs only in
    // the low byte, E9.
    EXPECT_EQ(EnetVersusTransport::Frame(1000, R"({"a":1})"), std::string("\x03\xE8") + R"({"a":1})");
    EXPECT_EQ(EnetVersusTransport::Frame(1001, ""), std::string("\x03\xE9"));
    struct Row {
        std::string packet;
        bool ok;
        std::uint16_t id;
        std::string text;
    };
    // Two bytes are the shortest whole packet and carry an empty text. With one byte or none there
    // is no complete id, and Unframe returns false.
    const Row rows[] = {{std::string("\x03\xE8{}"), true, 1000, "{}"},
                        {std::string("\xFF\xFF"), true, 65535, ""},
                        {std::string("\x03"), false, 0, ""},
                        {std::string(), false, 0, ""}};
    for (const Row& r : rows) {
        std::uint16_t id = 0;
        std::string text;
        EXPECT_EQ(EnetVersusTransport::Unframe(r.packet, id, text), r.ok) << r.packet.size();
        // For a refused packet only the return value is checked, so a caller should not count on
        // what id and text hold then.
        if (r.ok) {
            EXPECT_EQ(id, r.id);
            EXPECT_EQ(text, r.text);
        }
    }
}

TEST_F(VersusPeerTest, WhoMaySendWhat) {
    struct Row {
        const char* name;
        bool host;  // this device's role
        VersusTransport::PeerId from;
        const char* action;
        bool taken;
    };
    // Peer 3 is a client's host; peer 9 is some other sender.
    const Row rows[] = {
        {"a client takes the start from its host", false, 3, "startGame", true},
        {"a client takes a restart from its host", false, 3, "restartGame", true},
        {"a client refuses a start from another peer", false, 9, "startGame", false},
        {"the host refuses a client's start", true, kPeer, "startGame", false},
        {"the host refuses a client's restart", true, kPeer, "restartGame", false},
        {"the host refuses a client's host departure", true, kPeer, "serverDisconnected", false},
        {"the host takes a client's departure", true, kPeer, "clientDisconnected", true},
        {"a client refuses a client departure", false, 3, "clientDisconnected", false},
        {"connections never come from a peer", true, kPeer, "clientConnected", false},
        {"nor to a client", false, 3, "serverConnected", false},
        {"room actions from either side", true, kPeer, "roomAction", true},
        {"room actions from the host", false, 3, "roomAction", true},
    };
    // Each row makes its own game and ends it, so no role or connection carries over to the next
    // row.
    for (const Row& r : rows) {
        LogCapture log;
        Role(r.host);
        // On a client the joined peer 3 is the host. Peer 9 never joins, so its row checks a
        // sender that is not the client's host.
        Transport().Join(r.host ? kPeer : 3);
        std::vector<std::string> dispatched;
        const engine::ListenerId listener =
            versus->OnRoomAction.Add([&](const JsonValue&) { dispatched.push_back("room"); });
        Envelope(r.from, std::string(R"({"actionName":")") + r.action + R"(","data":{}})");
        // A refusal is recognised by its warning, so this text must change together with the log
        // line.
        const bool refused = log.Has(engine::LogType::Warning, "is not taken from peer");
        EXPECT_EQ(!refused, r.taken) << r.name;
        const std::string action = r.action;
        // Taking the message must have its effect as well: an accepted start or restart begins the
        // war, and a refused one leaves it unstarted.
        if (action == "startGame" || action == "restartGame") {
            EXPECT_EQ(scene->warStarted, r.taken) << r.name;
        }
        if (action == "roomAction") {
            EXPECT_EQ(dispatched.size(), 1u) << r.name;
        }
        // The listener refers to this pass's local vector, so it must be removed before the vector
        // goes out of scope.
        versus->OnRoomAction.Remove(listener);
        versus->DestroyQuickGame();
        scene->UnloadMission();
        host->Frame();
    }
}

TEST_F(VersusPeerTest, MalformedMessagesAreDroppedWithALogLine) {
    Role(true);
    Transport().Join(kPeer);
    // In order: no JSON at all, an array instead of an object, a missing action name, an action
    // name that is a number, and an empty text.
    const char* bad[] = {"not json", "[1,2]", R"({"data":{}})", R"({"actionName":5})", ""};
    for (const char* text : bad) {
        // A new log for each text, so that the warning of an earlier one cannot satisfy the check.
        LogCapture log;
        Envelope(kPeer, text);
        EXPECT_TRUE(log.Has(engine::LogType::Warning, "malformed envelope")) << text;
    }
    LogCapture log;
    // The hello is valid JSON but lacks "name", so it does not count as a greeting and the peer
    // stays unconnected.
    Hello(kPeer, R"({"nom":"x"})");
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "malformed hello"));
    EXPECT_FALSE(versus->opponentConnected);
    Transport().Deliver(kPeer, 4242, "{}");
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "unknown id 4242"));
}

TEST_F(VersusPeerTest, AClientThatVanishesIsAnnouncedOnceByTheTransport) {
    LogCapture log;
    Role(true);
    Transport().Join(kPeer);
    Hello(kPeer, R"({"name":"Bea"})");
    versus->UpdateUsers();
    ASSERT_TRUE(versus->opponent.has_value());
    // No departure message was sent, so the lost connection alone must clear both the flag and the
    // opponent.
    Transport().Drop(kPeer);
    EXPECT_FALSE(versus->opponentConnected);
    EXPECT_FALSE(versus->opponent.has_value());

    // A client that announces its departure is not announced again when its connection ends.
    Transport().Join(8);
    Hello(8, R"({"name":"Cyd"})");
    Envelope(8, R"({"actionName":"clientDisconnected","data":{"userId":"2","name":"Cyd"}})");
    Transport().Drop(8);
    int announced = 0;
    for (const auto& line : log.lines)
        announced += line.text == "ClientDisconnectedAction" ? 1 : 0;
    // One for Bea, from the drop, and one for Cyd, from the message. Cyd's drop afterwards must
    // not add a third. The log was opened at the start of the test and so holds both departures.
    EXPECT_EQ(announced, 2);
}

TEST_F(VersusPeerTest, AHostThatCannotBeReachedOrVanishesIsAnnouncedToTheClient) {
    // The first pass fails before any connection was accepted, the second loses an accepted one.
    // Both must clear the flag, set by hand here, and show the same message.
    for (const bool reached : {false, true}) {
        Role(false);
        versus->opponentConnected = true;
        if (reached) {
            Transport().Join(3);
            Transport().Drop(3);
        } else {
            Transport().connectFailed.Invoke();
        }
        EXPECT_FALSE(versus->opponentConnected) << reached;
        EXPECT_EQ(ui->messages.back().first, "Host disconnected!");
        versus->DestroyQuickGame();
        host->Frame();
    }
}

TEST_F(VersusPeerTest, HostingTwiceLeavesOneHostObjectAndTheReplacedOneAnnouncesItsDeparture) {
    Role(true);
    // Kept so that the checks below read the replaced game's transport, since Transport() gives
    // the new one after the second CreateQuickGame.
    CapturingTransport& first = Transport();
    first.Join(kPeer);
    versus->CreateQuickGame(Data::MultiplayerMode::LOCAL_WIFI, true);
    // Its connection closed at once, after the announcement, so that the port is free again.
    ASSERT_FALSE(first.sent.empty());
    EXPECT_EQ(first.sent.back().text,
              R"({"actionName":"serverDisconnected","data":{"userId":"1","name":"Ada"}})");
    EXPECT_FALSE(first.sent.back().reliable);
    EXPECT_TRUE(first.closed);
    // The count is taken after a frame, so that the replaced object has gone from the scene.
    host->Frame();
    EXPECT_EQ(Objects("_ServerController"), 1);
    // The static instance must be the new object: the end of the old one may not clear it or leave
    // it pointing at the old one.
    EXPECT_EQ(LocalServerObjectCtrl::instance.get(), versus->localHelper->_serverObject.get());

    // A client's departure goes the same way; leaving the game ends the role object.
    Role(false);
    CapturingTransport& client = Transport();
    client.Join(3);
    // Joining made the client send its hello. With the list cleared, the departure must be the one
    // message left.
    client.sent.clear();
    versus->DestroyQuickGame();
    ASSERT_EQ(client.sent.size(), 1u);
    EXPECT_EQ(client.sent[0].text,
              R"({"actionName":"clientDisconnected","data":{"userId":"2","name":"Ada"}})");
    host->Frame();
    EXPECT_EQ(Objects("_ClientController") + Objects("_ServerController"), 0);
}

}  // namespace
}  // namespace versus_test
