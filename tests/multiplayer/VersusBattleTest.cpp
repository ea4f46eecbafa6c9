// The versus match in a headless battle: the envelopes and room actions on the wire byte for byte, the
// synchronisation document, received envelopes dispatched, the start and restart of a versus battle,
// the peers' positions applied within bounds, and the round trip.

#include <cmath>
#include <string>
#include <vector>

#include "VersusHarness.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "engine/time/Time.hpp"
#include "units/SceneItemWalkHelperCtrl.hpp"

namespace versus_test {
namespace {

using units_test::UnitHarness;

class VersusBattleTest : public VersusHarness {};

TEST_F(VersusBattleTest, EnvelopesGoOutOnlyInALocalGameWithTheirDelivery) {
    LocalVersus(true);
    Transport().sent.clear();
    versus->EmitEvent("roundTrip", JsonValue(), false);
    JsonValue start = JsonValue::NewObject();
    versus->EmitEvent("startGame", start, true);
    ASSERT_EQ(Transport().sent.size(), 2u);
    EXPECT_EQ(Transport().sent[0].text, R"({"actionName":"roundTrip","data":{}})");
    EXPECT_FALSE(Transport().sent[0].reliable);
    EXPECT_EQ(Transport().sent[0].messageId, 1000);
    EXPECT_EQ(Transport().sent[1].text, R"({"actionName":"startGame","data":{}})");
    EXPECT_TRUE(Transport().sent[1].reliable);

    // The same controller in any other mode builds the envelope and sends nothing.
    for (Data::MultiplayerMode other :
         {Data::MultiplayerMode::NPC, Data::MultiplayerMode::ONLINE, Data::MultiplayerMode::LOCAL_BLUETOOTH,
          Data::MultiplayerMode::NONE}) {
        versus->mode = other;
        versus->EmitEvent("roundTrip", JsonValue(), false);
    }
    EXPECT_EQ(Transport().sent.size(), 2u);
}

TEST_F(VersusBattleTest, AnEnvelopeOverTheLimitIsNotSent) {
    LogCapture log;
    LocalVersus(true);
    Transport().sent.clear();
    JsonValue data = JsonValue::NewObject();
    data.Add("blob", JsonValue::NewString(std::string(VersusTransport::kMaxMessageBytes, 'x')));
    versus->EmitEvent("syncData", data, false);
    EXPECT_TRUE(Transport().sent.empty());
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "over the limit"));
}

TEST_F(VersusBattleTest, RoomActionsOfTheBattleOnTheWire) {
    LocalVersus(true);
    Transport().sent.clear();

    SceneItemBaseCtrl& enemy = Add(kRifleman, true, 6);
    const std::string dead = enemy.instanceId;
    enemy.Kill();
    scene->UseMask(false);
    const float mask = Record(68).specialItemDuration;
    host->RunFor(mask + 0.1f);

    const std::vector<std::string> expected = {
        R"({"actionName":"roomAction","data":{"actionName":"unitKilled","data":{"userId":"1","instanceId":")" +
            dead + R"("}}})",
        R"({"actionName":"roomAction","data":{"actionName":"activateMask","data":{"userId":"1"}}})",
        R"({"actionName":"roomAction","data":{"actionName":"deactivateMask","data":{"userId":"1"}}})",
    };
    std::vector<std::string> rooms;
    for (const versus_test::Sent& s : Transport().sent)
        if (s.text.find("roomAction") != std::string::npos) {
            rooms.push_back(s.text);
            EXPECT_TRUE(s.reliable) << s.text;
        }
    EXPECT_EQ(rooms, expected);
    // The kill is also kept for the synchronisation; a player's loss is kept but not sent.
    SceneItemBaseCtrl& lost = Add(kRifleman, false, -6);
    lost.Kill();
    EXPECT_EQ(scene->killedUnits, std::vector<std::string>{dead});
    EXPECT_EQ(scene->diedUnits, std::vector<std::string>{lost.instanceId});
    EXPECT_EQ(RoomActions().size(), expected.size());
}

TEST_F(VersusBattleTest, APlayerUnitPassingTrenchesReportsEachNewTrenchOnce) {
    LocalVersus(false);
    Transport().sent.clear();
    // Trenches 0 and 1 lie behind the player's front: a unit walks through both and stops at 2.
    scene->stage->occuppiedTrench = 2;
    SceneItemBaseCtrl& unit = *scene->DropUnitHard(kRifleman, "");
    ASSERT_TRUE(host->RunUntil([&] { return unit.isInTrench; }, 60 * 60));
    const std::string id = unit.instanceId;
    auto action = [&](int t) {
        return R"({"actionName":"roomAction","data":{"actionName":"openTrenchUnit","data":{"userId":"2","instanceId":")" +
               id + R"(","data":{"trenchIndex":)" + std::to_string(t) + "}}}}";
    };
    EXPECT_EQ(RoomActions(), (std::vector<std::string>{action(0), action(1)}));
    EXPECT_EQ(unit.currentTrenchIndex, 2);
    // Set back before trench 1, which it last recorded, with trench 2 now behind the front too: passing
    // trench 1 again says nothing, passing trench 2 once says so.
    scene->stage->occuppiedTrench = 3;
    unit.isInTrench = false;
    unit.WalkHelper->StopWalk();
    unit.SetPosition({-2, 0, 0});
    unit.currentTrenchIndex = 1;
    unit.WalkHelper->StartWalk();
    host->RunFor(8);
    EXPECT_EQ(RoomActions(), (std::vector<std::string>{action(0), action(1), action(2)}));
}

TEST_F(VersusBattleTest, AgainstTheSimulatedOpponentRoomActionsAreBuiltAndNothingGoesOut) {
    NpcVersus();
    ASSERT_NE(scene->stage->MultiplayerHelper, nullptr);
    SceneItemBaseCtrl& enemy = Add(kRifleman, true, 6);
    enemy.Kill();
    scene->UseMask(false);
    EXPECT_TRUE(capture.Made().empty());  // no transport was ever made
    EXPECT_EQ(scene->killedUnits.size(), 1u);
}

TEST_F(VersusBattleTest, TheSyncDocumentByteForByteAndItsListsStartEmptyEachBattle) {
    LocalVersus(true);
    SceneItemBaseCtrl& a = Add(kRifleman, false, -6.5f);
    a.WalkHelper->StopWalk();
    a.isInTrench = true;
    a.SetRenderState(Data::State::IDLE);
    SceneItemBaseCtrl& b = Add(kOfficer, false, 1.25f);
    b.SetPosition({1.25f, 0.5f, 0});
    b.WalkHelper->walkStarted = true;
    b.SetRenderState(Data::State::WALK);
    // (A real kill would also leave a money bonus on the player's side.)
    const std::string killed = "100777";
    scene->killedUnits.push_back(killed);

    const std::string expected =
        R"({"units":[{"instanceId":")" + a.instanceId +
        R"(","posX":-6.5,"posY":0,"isInTrench":true,"isWalking":false,"state":1},)" + R"({"instanceId":")" +
        b.instanceId + R"(","posX":1.25,"posY":0.5,"isInTrench":false,"isWalking":true,"state":2}],)" +
        R"("killedUnits":[")" + killed + R"("],"diedUnits":[],"warEnded":false,"warPassed":false})";
    EXPECT_EQ(versus->_GetSyncData().ToString(), expected);

    // Every 3 seconds of game time, unreliably, as "syncData".
    Transport().sent.clear();
    host->RunFor(3.05f);
    ASSERT_EQ(Transport().sent.size(), 1u);
    EXPECT_EQ(Transport().sent[0].text,
              R"({"actionName":"syncData","data":)" + versus->_GetSyncData().ToString() + "}");
    EXPECT_FALSE(Transport().sent[0].reliable);

    versus->RestartGame();
    scene->OnMissionLoaded();
    EXPECT_EQ(versus->_GetSyncData().ToString(),
              R"({"units":[],"killedUnits":[],"diedUnits":[],"warEnded":false,"warPassed":false})");
}

TEST_F(VersusBattleTest, StartAndRestartFightMission101MarkedAsVersusWithBothPlayers) {
    LocalVersus(true);
    EXPECT_EQ(scene->currentMission, 101);
    EXPECT_EQ(scene->currentLocationtype, Data::LocationType::LOCATION_1);
    EXPECT_TRUE(scene->isOnMultiplayerMode);
    EXPECT_EQ(versus->boosterAttack2XCountMultiplayer + versus->boosterProduction2XCountMultiplayer +
                  versus->boosterShieldCountMultiplayer,
              3);
    const StageMultiplayerHelperCtrl* helper = scene->stage->MultiplayerHelper.get();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->_user.id + helper->_user.nickname, "1Ada");
    EXPECT_EQ(helper->_opponent.id + helper->_opponent.nickname, "2Bea");
    // The versus battle has no enemy command of the mission's own: neither the commander nor a graph.
    journal.clear();
    versus->RestartGame();
    scene->OnMissionLoaded();
    EXPECT_TRUE(Lines("ai.OnMissionLoaded").empty());
    EXPECT_TRUE(Lines("waves.Play").empty());
    EXPECT_TRUE(scene->isOnMultiplayerMode);
    EXPECT_EQ(scene->currentMission, 101);
    ASSERT_TRUE(versus->player && versus->opponent);
    EXPECT_EQ(versus->player->nickname + versus->opponent->nickname, "AdaBea");
    EXPECT_EQ(scene->stage->MultiplayerHelper->_opponent.nickname, "Bea");

    // Leaving clears the mark; an ordinary battle gets its commander again.
    scene->UnloadMission();
    EXPECT_FALSE(scene->isOnMultiplayerMode);
    Load(5);
    EXPECT_FALSE(Lines("ai.OnMissionLoaded").empty());
}

TEST_F(VersusBattleTest, AVersusResultIsNoStepOfTheCampaign) {
    const Data::LocationType location = items->GetLocationType(101);
    store->SetWins(location, 100);
    struct Row {
        bool versus;
        bool victory;
        int wins;
        int defeats;
    };
    // The same mission 101 as an ordinary battle records its win or its defeat.
    const Row rows[] = {
        {false, true, 101, 0}, {true, true, 100, 1}, {false, false, 100, 1}, {true, false, 100, 0}};
    for (const Row& r : rows) {
        store->SetWins(location, 100);
        store->SetCurrentCampaignDefeatCount(r.versus && r.victory ? 1 : 0);
        if (r.versus) {
            LocalVersus(true);
        } else {
            scene->UnloadMission();
            scene->LoadCampaign(101, Data::LocationType::LOCATION_1);
            scene->OnMissionLoaded();
        }
        r.victory ? scene->Victory() : scene->Defeated();
        EXPECT_EQ(store->GetWins(location), r.wins) << r.versus << r.victory;
        EXPECT_EQ(store->GetCurrentCampaignDefeatCount(), r.defeats) << r.versus << r.victory;
        versus->DestroyQuickGame();
        scene->UnloadMission();
        host->Frame();
    }
}

TEST_F(VersusBattleTest, ReceivedEnvelopesAreDispatchedByName) {
    LocalVersus(true);
    std::vector<std::string> rooms;
    versus->OnRoomAction.Add([&](const JsonValue& action) { rooms.push_back(action.ToString()); });
    auto receive = [&](const char* text) { versus->OnEventReceived(JsonValue::Parse(text)); };

    Transport().sent.clear();
    receive(R"({"actionName":"roundTrip","data":{}})");
    ASSERT_EQ(Transport().Envelopes().size(), 1u);
    EXPECT_EQ(Transport().Envelopes()[0], R"({"actionName":"roundTripReply","data":{}})");
    EXPECT_FALSE(Transport().sent[0].reliable);

    receive(
        R"({"actionName":"roomAction","data":{"actionName":"unitKilled","data":{"userId":"2","instanceId":"9"}}})");
    EXPECT_EQ(rooms, std::vector<std::string>{
                         R"({"actionName":"unitKilled","data":{"userId":"2","instanceId":"9"}})"});

    // Without the lobby a joining client marks the opponent connected and changes no record.
    versus->opponentConnected = false;
    receive(R"({"actionName":"clientConnected","data":{"name":"Cyd"}})");
    EXPECT_TRUE(versus->opponentConnected);
    EXPECT_EQ(versus->localMultiplayerOpponentName, "Bea");
    EXPECT_EQ(versus->opponent->nickname, "Bea");

    receive(R"({"actionName":"clientDisconnected"})");  // no data object: still handled
    EXPECT_FALSE(versus->opponentConnected);
    EXPECT_FALSE(versus->opponent.has_value());

    // Unknown names and bare values change nothing.
    const std::size_t sent = Transport().sent.size();
    receive(R"({"actionName":"launchNukes","data":{}})");
    receive(R"({"data":{}})");
    receive("[]");
    EXPECT_EQ(Transport().sent.size(), sent);
    EXPECT_EQ(rooms.size(), 1u);

    // A start from the other side loads the versus battle again.
    scene->UnloadMission();
    receive(R"({"actionName":"startGame","data":{}})");
    EXPECT_TRUE(scene->warStarted);
    EXPECT_TRUE(scene->isOnMultiplayerMode);
}

TEST_F(VersusBattleTest, TheRoundTripReplyGivesHalfTheTimeSinceTheProbe) {
    LocalVersus(true);
    versus->UpdateLatency();
    EXPECT_EQ(LastSent(), R"({"actionName":"roundTrip","data":{}})");
    host->RunFor(0.2f);
    const float elapsed = engine::Time::time() - versus->GetLastRoundTripTime();
    versus->OnEventReceived(JsonValue::Parse(R"({"actionName":"roundTripReply","data":{}})"));
    EXPECT_NEAR(versus->latency, 0.1f, 0.01f);
    EXPECT_FLOAT_EQ(versus->latency, elapsed * 0.5f);
}

TEST_F(VersusBattleTest, APeersUnitObjectMovesTheMirroredEnemyOnlyWhenFarAndInBounds) {
    LocalVersus(true);
    struct Row {
        const char* name;
        const char* posX;  // nullptr: the key is left out
        float expectedX;
    };
    // The enemy stands at x = 3; the peer's unit at posX p is at -p here.
    const Row rows[] = {
        {"half a unit away", "-3.5", 3},  {"one and a half away", "-4.5", 4.5f}, {"posX missing", nullptr, 3},
        {"far out of bounds", "1e30", 3}, {"beyond the lane's end", "-20", 8},
    };
    for (const Row& r : rows) {
        SceneItemBaseCtrl& enemy = Add(kRifleman, true, 3);
        enemy.WalkHelper->StopWalk();
        std::string text = R"({"instanceId":")" + enemy.instanceId + "\"";
        if (r.posX) text += std::string(R"(,"posX":)") + r.posX;
        text += R"(,"posY":0,"isInTrench":true,"isWalking":false,"state":1})";
        versus->_SyncUnit(JsonValue::Parse(text));
        EXPECT_FLOAT_EQ(enemy.GetPosition().x, r.expectedX) << r.name;
        EXPECT_TRUE(enemy.isInTrench) << r.name;
        enemy.Unload();
    }
    // An id that names no enemy, or none at all, does nothing.
    versus->_SyncUnit(JsonValue::Parse(R"({"instanceId":"nobody","posX":1,"posY":0})"));
    versus->_SyncUnit(JsonValue::Parse(R"({"posX":1,"posY":0})"));
}

}  // namespace
}  // namespace versus_test
