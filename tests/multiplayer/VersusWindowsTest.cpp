// The versus windows against the real window host: the versus window's developer buttons by build, the
// lobby's host list (selection, wrapping, updates, labels), hosting and joining with their plates and
// the host's start, leaving by back and home, the host's disconnection, the discovery's expiry, the
// player plates and the player-versus-player window's flag.

#include <string>
#include <vector>

#include "CapturingTransport.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "multiplayer/LocalRoleObjectCtrl.hpp"
#include "multiplayer/MultiplayerController.hpp"
#include "multiplayer/ServerDiscovery.hpp"
#include "windows/LocalGameWindowCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/MessageWindowCtrl.hpp"
#include "windows/MultiplayerWindowCtrl.hpp"
#include "windows/MultiplayerWindows.hpp"
#include "windows/PVPWindowCtrl.hpp"
#include "windows/ResultWindowCtrl.hpp"
#include "windows/UserComponentCtrl.hpp"
#include "windows/WindowsTestSupport.hpp"

namespace versus_test {
namespace {

using Info = ServerDiscovery::ConnectionInfo;

// Runs the windows without a battle. The capturing transport takes the network's place, and hosts
// are put straight into the lobby's discovery instead of being heard through beacons.
class VersusWindowsTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        // The templates are registered before the base set-up, so that they are in place by the
        // time it runs.
        MultiplayerWindows::RegisterTemplates();
        WindowsTest::SetUp();
        versus = &engine::GameObject::Create("MultiplayerController").AddComponent<MultiplayerController>();
        store->SetNickname("Ada");
    }

    LocalGameWindowCtrl& Lobby() {
        Ui().ShowLocalGameWindow();
        LocalGameWindowCtrl* lobby = Latest<LocalGameWindowCtrl>(UIController::LocalGameWindow);
        EXPECT_NE(lobby, nullptr);
        return *lobby;
    }
    // The lobby with these hosts heard, in this order.
    LocalGameWindowCtrl& LobbyWith(const std::vector<std::string>& names) {
        LocalGameWindowCtrl& lobby = Lobby();
        for (std::size_t i = 0; i < names.size(); ++i)
            lobby.Discovery->AddConnection({"10.0.0." + std::to_string(i + 1), 9999, names[i]});
        return lobby;
    }
    // Reads the label the player sees, not the index, so with no host it returns the placeholder
    // "(LOOKING FOR PLAYERS)".
    static std::string Selected(const LocalGameWindowCtrl& lobby) { return lobby.PlayerNameText->text(); }
    // Returns an empty string when there is no message window or the latest one is not open, so an
    // old, closed message does not count.
    std::string LatestMessage() {
        MessageWindowCtrl* message = Latest<MessageWindowCtrl>(UIController::MessageWindow);
        return message && Open(message) ? message->MessageText->text() : std::string();
    }

    TransportCapture capture;
    MultiplayerController* versus = nullptr;
};

TEST_F(VersusWindowsTest, TheDeveloperButtonsShowInDevelopmentBuildsOnly) {
    struct Row {
        Data::ENVIRONMENT env;
        bool shown;
    };
    const Row rows[] = {{Data::ENVIRONMENT::PRODUCTION, false},
                        {Data::ENVIRONMENT::STAGING, false},
                        {Data::ENVIRONMENT::DEVELOPMENT, true}};
    for (const Row& r : rows) {
        // The build kind is set before the window is shown, so each row needs the window opened
        // again.
        Config::env = r.env;
        Ui().ShowMultiplayerWindow();
        MultiplayerWindowCtrl* window = MultiplayerWindowCtrl::instance.get();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->NPCButton->activeSelf(), r.shown) << static_cast<int>(r.env);
        EXPECT_EQ(window->LocalGameButton->activeSelf(), r.shown) << static_cast<int>(r.env);
        window->OnClickHomeButton();
        // Half a second lets the window finish closing before the next row opens it.
        host.RunFor(0.5f);
    }
}

TEST_F(VersusWindowsTest, TheNpcButtonStartsMatchmakingAndTheWindowStaysOpen) {
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;
    Ui().ShowMultiplayerWindow();
    MultiplayerWindowCtrl* window = MultiplayerWindowCtrl::instance.get();
    ASSERT_NE(window, nullptr);
    window->OnClickNPCButton();
    EXPECT_EQ(versus->mode, Data::MultiplayerMode::NPC);
    ASSERT_NE(versus->npcHelper, nullptr);
    ASSERT_TRUE(versus->opponent.has_value());
    EXPECT_EQ(versus->opponent->id, "2");
    // One second is too short for matchmaking to end, so the window must still be open and show
    // its search text.
    host.RunFor(1);
    EXPECT_TRUE(Open(window));
    EXPECT_EQ(window->StatusText->text(), "Looking for an opponent...");
    // Ends the search, so that no match starts from it.
    versus->DestroyQuickGame();
}

TEST_F(VersusWindowsTest, StepsThroughThreeHostsWrappingAtBothEnds) {
    LocalGameWindowCtrl& lobby = LobbyWith({"alpha", "bravo", "charlie"});
    EXPECT_EQ(lobby.FoundedPlayersCountText->text(), "FOUND 3 PLAYERS");
    EXPECT_EQ(Selected(lobby), "alpha");
    struct Step {
        bool right;
        const char* selected;
    };
    // With three hosts the selected index goes 1, 2, 0 to the right and then 2, 1, 0 to the left,
    // so each end is crossed once.
    const Step steps[] = {{true, "bravo"},    {true, "charlie"}, {true, "alpha"},
                          {false, "charlie"}, {false, "bravo"},  {false, "alpha"}};
    for (const Step& s : steps) {
        s.right ? lobby.OnClickRightButton() : lobby.OnClickLeftButton();
        EXPECT_EQ(Selected(lobby), s.selected);
    }
}

TEST_F(VersusWindowsTest, UpdatesKeepTheSelectedHostWhereverItMovesElseTakeTheFirst) {
    LocalGameWindowCtrl& lobby = LobbyWith({"alpha", "bravo", "charlie"});
    ServerDiscovery& discovery = *lobby.Discovery;
    lobby.OnClickRightButton();  // bravo
    // Alpha falls silent: bravo moves to index 0 and stays selected; a new host changes nothing.
    const float now = engine::Time::time();
    // The second value of an entry is the time at which it expires. Alpha's is the present moment,
    // which already counts as expired; the other two have ten seconds left.
    discovery.connections[0].second = now;
    discovery.connections[1].second = now + 10;
    discovery.connections[2].second = now + 10;
    discovery.CleanUp();
    // Bravo was at index 1 and moves to 0 when alpha goes. Keeping the old index would have
    // selected charlie.
    EXPECT_EQ(lobby._selectedConnectionIndex, 0);
    EXPECT_EQ(Selected(lobby), "bravo");
    discovery.AddConnection({"10.0.0.9", 9999, "delta"});
    EXPECT_EQ(Selected(lobby), "bravo");
    // Three hosts, less alpha, plus delta.
    EXPECT_EQ(lobby.FoundedPlayersCountText->text(), "FOUND 3 PLAYERS");
    // Bravo falls silent: the first host is selected.
    discovery.connections[0].second = now;
    discovery.CleanUp();
    EXPECT_EQ(Selected(lobby), "charlie");
    // The address map must lose the entry together with the list, or the two would disagree about
    // which hosts are known.
    EXPECT_EQ(discovery.addressToConnectionInfoMap.count("10.0.0.2"), 0u);
}

TEST_F(VersusWindowsTest, ACleanUpThatRemovesNothingLeavesTheLobbyAlone) {
    LocalGameWindowCtrl& lobby = LobbyWith({"alpha"});
    // A marker written over the label: a refresh of the lobby would replace it, so its survival
    // shows that there was no update.
    lobby.PlayerNameText->SetText("untouched");
    lobby.Discovery->CleanUp();
    // Heard again unchanged: no update either.
    lobby.Discovery->AddConnection({"10.0.0.1", 9999, "alpha"});
    EXPECT_EQ(lobby.PlayerNameText->text(), "untouched");
    // Silent for its whole lifetime, it expires at the clean-up that runs once a second.
    host.RunFor(ServerDiscovery::kEntryLifetime + 1.1f);
    EXPECT_EQ(lobby.FoundedPlayersCountText->text(), "FOUND 0 PLAYERS");
    EXPECT_EQ(Selected(lobby), "(LOOKING FOR PLAYERS)");
}

TEST_F(VersusWindowsTest, WithNoHostTheLabelsSaySoAndJoinDoesNothing) {
    LocalGameWindowCtrl& lobby = Lobby();
    EXPECT_EQ(lobby.FoundedPlayersCountText->text(), "FOUND 0 PLAYERS");
    EXPECT_EQ(Selected(lobby), "(LOOKING FOR PLAYERS)");
    lobby.OnClickRightButton();
    lobby.OnClickJoinButton();
    EXPECT_FALSE(lobby.IsLobbyPageShown());
    EXPECT_EQ(versus->mode, Data::MultiplayerMode::NONE);
    // Join returned before a game was created: the mode is still NONE and no transport was made.
    EXPECT_TRUE(capture.Made().empty());
}

TEST_F(VersusWindowsTest, TheHostWaitsForAnOpponentThenStarts) {
    LocalGameWindowCtrl& lobby = Lobby();
    lobby.OnClickHostButton();
    EXPECT_TRUE(lobby.IsLobbyPageShown());
    EXPECT_FALSE(lobby.LookingClientsContainer->activeSelf());
    EXPECT_TRUE(lobby.JoinLobbyActionButton->activeSelf());
    EXPECT_EQ(lobby.JoinLobbyActionButtonText->text(), "Start");
    EXPECT_EQ(lobby.UserComponent->NameText->text(), "Ada");
    EXPECT_EQ(lobby.OpponentComponent->NameText->text(), "Searching.");

    // Pressed before anyone has joined, so the start must be refused with a message and the host
    // stays in the lobby.
    lobby.OnClickJoinLobbyActionButton();
    EXPECT_EQ(LatestMessage(), "No players connected!");

    CapturingTransport& transport = *capture.Installed();
    transport.Join(5);
    // The hello brings the name, and the plate must show it at once, with no frame run in between.
    transport.Deliver(5, LocalRoleObjectCtrl::kHelloMessageID, R"({"name":"Bea"})");
    EXPECT_EQ(versus->localMultiplayerOpponentName, "Bea");
    EXPECT_EQ(lobby.OpponentComponent->NameText->text(), "Bea");
    EXPECT_EQ(versus->opponent->id, "2");

    // Cleared so that index 0 below is the first message after the press. The start must come
    // before anything else the host sends, and go reliably.
    transport.sent.clear();
    lobby.OnClickJoinLobbyActionButton();
    ASSERT_FALSE(transport.Envelopes().empty());
    EXPECT_EQ(transport.Envelopes()[0], R"({"actionName":"startGame","data":{}})");
    EXPECT_TRUE(transport.sent[0].reliable);
}

TEST_F(VersusWindowsTest, AClientJoinsTheSelectedHostAndNeverSeesStart) {
    LocalGameWindowCtrl& lobby = LobbyWith({"alpha", "bravo"});
    lobby.OnClickRightButton();
    lobby.OnClickJoinButton();
    EXPECT_TRUE(lobby.IsLobbyPageShown());
    EXPECT_FALSE(lobby.JoinLobbyActionButton->activeSelf());
    // Bravo is the second host, so its address is 10.0.0.2. This shows that join uses the selected
    // entry and not the first.
    EXPECT_EQ(capture.Installed()->connectedTo, "10.0.0.2");
    EXPECT_EQ(versus->localMultiplayerOpponentName, "bravo");
    EXPECT_EQ(lobby.UserComponent->NameText->text(), "Ada");
    EXPECT_EQ(lobby.OpponentComponent->NameText->text(), "bravo");
    // The ids go by role: the host is "1" and the client "2". A client therefore sees itself as
    // "2", while on the host "2" is the opponent.
    EXPECT_EQ(versus->player->id, "2");
    // Start does nothing on a client.
    lobby.OnClickJoinLobbyActionButton();
    // The transport has accepted no connection yet, so any envelope here could come only from the
    // start button.
    EXPECT_TRUE(capture.Installed()->Envelopes().empty());
    EXPECT_FALSE(lobby.JoinLobbyActionButton->activeSelf());
}

TEST_F(VersusWindowsTest, TheHostLeavingSendsTheClientBackWithAMessage) {
    LocalGameWindowCtrl& lobby = LobbyWith({"alpha"});
    lobby.OnClickJoinButton();
    CapturingTransport& transport = *capture.Installed();
    transport.Join(3);
    // The departure comes as a message from the host while the connection is still up, so the
    // message alone must end the game and bring back the looking page.
    transport.Deliver(3, LocalRoleObjectCtrl::messageID,
                      R"({"actionName":"serverDisconnected","data":{"userId":"1","name":"alpha"}})");
    EXPECT_FALSE(versus->opponentConnected);
    EXPECT_FALSE(lobby.IsLobbyPageShown());
    EXPECT_TRUE(lobby.LookingClientsContainer->activeSelf());
    EXPECT_EQ(LatestMessage(), "Host disconnected!");
    // The client object is looked for after a frame, so that its removal has taken effect.
    host.Frame();
    EXPECT_FALSE(versus->localHelper->_clientObject);
}

TEST_F(VersusWindowsTest, BackAndHomeLeaveByTheirOwnRoads) {
    LocalGameWindowCtrl& lobby = Lobby();
    lobby.OnClickHostButton();
    ASSERT_TRUE(versus->localHelper->_serverObject);
    lobby.OnClickBackButton();  // lobby page -> looking page, the game ended
    EXPECT_TRUE(lobby.LookingClientsContainer->activeSelf());
    EXPECT_FALSE(versus->localHelper->_serverObject);
    EXPECT_TRUE(Open(&lobby));
    lobby.OnClickBackButton();  // looking page -> the versus window
    EXPECT_TRUE(lobby.isClosing);
    EXPECT_TRUE(Open(MultiplayerWindowCtrl::instance.get()));
    // Lets the first lobby finish closing before a second one is opened.
    host.RunFor(0.5f);

    LocalGameWindowCtrl& again = Lobby();
    again.OnClickHostButton();
    // Home leaves from the lobby page in one step. It must end the hosted game just as back did,
    // although it skips the looking page.
    again.OnClickHomeButton();
    EXPECT_TRUE(again.isClosing);
    EXPECT_FALSE(versus->localHelper->_serverObject);
    EXPECT_TRUE(Open(MainMenuWindowCtrl::instance.get()));
}

TEST_F(VersusWindowsTest, LeavingAVersusBattleByTheResultWindowEndsTheLocalGame) {
    // A victory is left by the OK button and a defeat by the upgrade button. Each has its own
    // handler, and both must end the local game.
    for (const bool victory : {true, false}) {
        LocalGameWindowCtrl& lobby = Lobby();
        lobby.OnClickHostButton();
        CapturingTransport& transport = *capture.Installed();
        transport.Join(5);
        // Set by hand because no battle is played here: the result window must take the match for
        // a versus match.
        scene->isOnMultiplayerMode = true;
        Ui().ShowResultWindow(victory);
        ResultWindowCtrl* result = ResultWindowCtrl::instance.get();
        ASSERT_NE(result, nullptr);
        victory ? result->OnClickOKButton() : result->OnClickUpgradeButton();
        EXPECT_TRUE(transport.closed) << victory;
        ASSERT_FALSE(transport.Envelopes().empty());
        // rfind with position 0 tests for a prefix: it gives 0 only if the text starts with the
        // departure message. The player's data after it is not compared.
        EXPECT_EQ(transport.Envelopes().back().rfind(R"({"actionName":"serverDisconnected")", 0), 0u);
        host.RunFor(0.5f);
        EXPECT_FALSE(versus->localHelper->_serverObject) << victory;
        // The synchronisation stopped with it.
        EXPECT_FALSE(versus->_syncRoutine.running());
    }
}

TEST_F(VersusWindowsTest, PlatesShowThePlayerOrTheSearch) {
    LocalGameWindowCtrl& lobby = Lobby();
    UserComponentCtrl& plate = *lobby.UserComponent;
    EXPECT_EQ(plate.NameText->text(), "Searching.");
    EXPECT_EQ(plate.NameText->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(plate.ProfilepicComponentImage->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(plate.NameTextAnimator->enabled());
    EXPECT_FALSE(plate.WinnerElements->activeSelf());

    plate.SetUser(Data::UserData("1", "Ada"));
    EXPECT_EQ(plate.NameText->text(), "Ada");
    EXPECT_EQ(plate.NameText->color(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(plate.ProfilepicComponentImage->color(), engine::Color(0, 1, 0, 1));
    EXPECT_FALSE(plate.NameTextAnimator->enabled());

    // A loser's picture turns the same grey as during the search, while the name stays. Calling it
    // first shows that the winner's call brings the green back.
    plate.SetAsWinner(false);
    EXPECT_EQ(plate.ProfilepicComponentImage->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    plate.SetAsWinner(true);
    EXPECT_EQ(plate.ProfilepicComponentImage->color(), engine::Color(0, 1, 0, 1));
    EXPECT_TRUE(plate.WinnerElements->activeSelf());
}

TEST_F(VersusWindowsTest, ThePlayerVersusPlayerWindowIsRememberedForGood) {
    EXPECT_FALSE(store->GetDataBool("pvp_button_clicked", false));
    Ui().ShowPVPWindow();
    // The flag is written when the window is shown, not when it is closed, and closing must leave
    // it set.
    EXPECT_TRUE(store->GetDataBool("pvp_button_clicked", false));
    // The cast gives null if the latest window is of another type, which the next line turns into
    // a failure.
    auto* window = dynamic_cast<PVPWindowCtrl*>(Host().LatestWindow(UIController::PVPWindow));
    ASSERT_NE(window, nullptr);
    window->OnClickCloseButton();
    EXPECT_TRUE(window->isClosing);
    host.RunFor(0.5f);
    EXPECT_TRUE(store->GetDataBool("pvp_button_clicked", false));
}

}  // namespace
}  // namespace versus_test
