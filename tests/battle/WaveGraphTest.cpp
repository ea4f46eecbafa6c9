// The wave graph: the document's reading and writing, timed play, holds, the reinforcement wave with its
// warning, restarts, the stop in editing mode, malformed documents, the shipped graphs in a battle.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "LaneHarness.hpp"
#include "battle/WaveGraphPlayerController.hpp"
#include "data/SceneItemData.hpp"
#include "engine/time/Time.hpp"
#include "support/LogCapture.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemWaveGraphHelperCtrl.hpp"

namespace battle_test {
namespace {

using Node = WaveGraphPlayerController::Node;

// Parses one node and reports a refusal together with its text. The check is not fatal, so the
// caller goes on with whatever was read and its own checks fail as well.
Node ReadNode(const std::string& text) {
    Node node;
    std::string error;
    EXPECT_TRUE(node.SetData(JsonValue::Parse(text), &error)) << text << ": " << error;
    return node;
}

// The smallest node that drops one unit at a given second. The offensiveness of 0.5 matters to
// tests that read the trench wait, which is 18 s for it.
Node Timed(int id, int second) {
    Node node;
    node.itemId = id;
    node.count = 1;
    node.offensiveness = 0.5f;
    node.timeStamp = second;
    return node;
}

// ---- The document ---------------------------------------------------------------------------------------

TEST(WaveGraphDocument, OptionalKeysDefaultAndCountIsClamped) {
    // The closing brace is left off on purpose: each case's tail either closes the object at once
    // or adds a count first.
    const std::string head = R"({"id": 56, "offensiveness": 0.25, "timestamp": 12)";
    struct Case {
        std::string tail;
        int count;
    };
    // A count stays within 1 to 25. A missing one, 0 and -3 all become 1, 7 and 25 are kept, and
    // 30 becomes 25.
    for (const Case& c : {Case{"}", 1}, Case{R"(, "count": 0})", 1}, Case{R"(, "count": -3})", 1},
                          Case{R"(, "count": 1})", 1}, Case{R"(, "count": 7})", 7},
                          Case{R"(, "count": 25})", 25}, Case{R"(, "count": 30})", 25}}) {
        SCOPED_TRACE(c.tail);
        const Node node = ReadNode(head + c.tail);
        EXPECT_EQ(node.count, c.count);
        EXPECT_EQ(node.itemId, 56);
        EXPECT_FLOAT_EQ(node.offensiveness, 0.25f);
        EXPECT_EQ(node.timeStamp, 12);
        EXPECT_EQ(node.logicIndex, 0);
        EXPECT_EQ(node.waitForIndex, 0);
        EXPECT_EQ(node.trench, 0);
        EXPECT_FALSE(node.isRunFromAU || node.isReinforcementItem || node.isRepeatItem);
    }
}

TEST(WaveGraphDocument, FlagsReadAsJsonBooleansAndAsOneAndZero) {
    struct Case {
        std::string value;
        bool expected;
    };
    // As a number, 1 alone means true: 2 reads as false and is not treated as "anything but zero".
    for (const Case& c :
         {Case{"true", true}, Case{"false", false}, Case{"1", true}, Case{"0", false}, Case{"2", false}}) {
        SCOPED_TRACE(c.value);
        // The same value goes into all three flags, so a flag read by a different rule would stand
        // out.
        const Node node =
            ReadNode(R"({"id": 1, "offensiveness": 0, "timestamp": 0, "isrunfromau": )" + c.value +
                     R"(, "isreinforcementitem": )" + c.value + R"(, "isrepeatitem": )" + c.value + "}");
        EXPECT_EQ(node.isRunFromAU, c.expected);
        EXPECT_EQ(node.isReinforcementItem, c.expected);
        EXPECT_EQ(node.isRepeatItem, c.expected);
    }
}

TEST(WaveGraphDocument, WritesElevenKeysInOrderWithFlagsAsNumbers) {
    Node node;
    node.itemId = 58;
    node.count = 3;
    node.offensiveness = 0.19f;
    node.timeStamp = 117;
    node.logicIndex = 3;
    node.aiSettingIndex = 1;
    node.isRunFromAU = true;
    node.waitForIndex = 2;
    node.isReinforcementItem = false;
    node.isRepeatItem = true;
    node.trench = 4;
    // The whole text is compared, which fixes the order of the keys as well as their values. The
    // float 0.19 has to be written as 0.19 and not with the extra digits it gains when widened to
    // double.
    EXPECT_EQ(node.GetData().ToString(),
              R"({"id":58,"offensiveness":0.19,"timestamp":117,"count":3,"logicindex":3,"aisettingindex":1,)"
              R"("isrunfromau":1,"waitforindex":2,"isreinforcementitem":0,"isrepeatitem":1,"trench":4})");
    // Reads the node back from its text, so a key written under one name and read under another
    // would be noticed.
    Node back;
    ASSERT_TRUE(back.SetData(JsonValue::Parse(node.GetData().ToString())));
    EXPECT_EQ(back, node);
}

TEST(WaveGraphDocument, EveryShippedGraphSurvivesTheRoundTripExactly) {
    int files = 0;
    for (const auto& text : ShippedWaveConfigs()) {
        // A mission may have no graph, and its entry is then empty.
        if (!text) continue;
        ++files;
        std::string error;
        const auto nodes = WaveGraphPlayerController::ReadDocument(*text, error);
        ASSERT_TRUE(nodes) << error;
        ASSERT_FALSE(nodes->empty());
        const std::string written = WaveGraphPlayerController::WriteDocument(*nodes).ToString();
        const auto again = WaveGraphPlayerController::ReadDocument(written, error);
        ASSERT_TRUE(again) << error;
        // Nodes and text are both compared: equal nodes show that nothing was lost in reading, and
        // equal text shows that a second save changes nothing.
        EXPECT_EQ(*again, *nodes);
        EXPECT_EQ(WaveGraphPlayerController::WriteDocument(*again).ToString(), written);
    }
    // Guards the loop itself, which would pass without checking anything if the graphs were not
    // found.
    EXPECT_EQ(files, 102);
}

TEST(WaveGraphDocument, MalformedDocumentsAreRefusedWithAReason) {
    // One bad entry refuses the whole document: this valid node is followed by a bare 7 below, and
    // nothing of it may be returned. The other cases are a text cut short, a wrong outer shape,
    // each required key left out, and a key of the wrong type.
    const std::string good = R"({"id": 56, "offensiveness": 0.2, "timestamp": 5})";
    for (const std::string& text :
         {std::string("{\"nodes\": ["), std::string("[]"), std::string("{}"), std::string(R"({"nodes": {}})"),
          std::string(R"({"nodes": [)") + good + ", 7]}",
          std::string(R"({"nodes": [{"offensiveness": 0.2, "timestamp": 5}]})"),
          std::string(R"({"nodes": [{"id": 56, "timestamp": 5}]})"),
          std::string(R"({"nodes": [{"id": 56, "offensiveness": 0.2}]})"),
          std::string(R"({"nodes": [{"id": "56", "offensiveness": 0.2, "timestamp": 5}]})"),
          std::string(R"({"nodes": [{"id": 56, "offensiveness": null, "timestamp": 5}]})")}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(WaveGraphPlayerController::ReadDocument(text, error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // Numbers outside the range of int are brought to its nearest end and are not refused.
    // Converting such a double to int directly is undefined behaviour in C++, so the limit has to
    // be applied first.
    const auto huge = WaveGraphPlayerController::ReadDocument(
        R"({"nodes": [{"id": 1e30, "offensiveness": 0, "timestamp": -1e30}]})", error);
    ASSERT_TRUE(huge) << error;
    EXPECT_EQ((*huge)[0].itemId, std::numeric_limits<int>::max());
    EXPECT_EQ((*huge)[0].timeStamp, std::numeric_limits<int>::min());
}

// ---- The player in a battle -------------------------------------------------------------------------------

struct RecordingPlayer : WaveGraphPlayerController {
    // `_currentTime` at each warning.
    std::vector<int> warnings;
    // Replaces the warning shown on screen and notes the second instead. A warning given twice in
    // one second would appear as a repeated entry.
    void ShowReinforcementWarning() override { warnings.push_back(_currentTime); }
};

// Plays graphs on a player the tests can look into. Most tests hand it nodes made in the test,
// while the last group lets the orchestrator load a mission's graph into it.
class WaveGraphPlayerTest : public LaneHarness {
protected:
    void SetUp() override {
        LaneHarness::SetUp();
        // Steps of a quarter second: whole seconds fall exactly on frames.
        host->SetStep(0.25f);
        // The player is added before Init and is the one a mission load starts, as the tests that
        // load mission 12 rely on.
        player = &engine::GameObject::Create("WavePlayer").AddComponent<RecordingPlayer>();
        Init();
    }

    // A battle in a mission without a wave graph, then these nodes played by time.
    void PlayNodes(std::vector<Node> nodes, int mission = 41) {
        // Missions count from 1 and the configs from 0, so mission 41 is entry 40. With the entry
        // emptied, the load starts no graph of its own and the given nodes are the only source.
        items->_waveConfigs[static_cast<std::size_t>(mission - 1)].reset();
        Load(mission);
        // A failed ASSERT leaves this helper and not the test that called it.
        ASSERT_TRUE(scene->warStarted);
        static_cast<WaveGraphPlayerController*>(player)->Play(std::move(nodes));
    }

    // Enemy items on the field by item id.
    std::map<int, int> EnemiesById() const {
        std::map<int, int> out;
        // Pooled objects stay in the list after their unit is gone, so inactive ones and those
        // waiting to unload are left out of the count.
        for (const auto& item : scene->enemyUnitsPooler.pooledItems)
            if (item && item->gameObject().activeInHierarchy() && !item->waitingToUnload) ++out[item->itemId];
        return out;
    }
    int Enemies() const {
        int n = 0;
        for (const auto& [id, count] : EnemiesById())
            n += count;
        return n;
    }
    // Runs until the player's clock shows `second`.
    void RunToSecond(int second) {
        // The limit turns a clock that has stopped into a failed check instead of an endless loop.
        // The run ends as soon as the second shows, so callers step one more frame before they
        // count the drops due in it.
        ASSERT_TRUE(host->RunUntil([&] { return player->_currentTime >= second; }, 100'000));
    }
    // The times as they stand now: a repeat node rewrites them while the graph plays.
    std::vector<int> Times() const {
        std::vector<int> out;
        for (const Node& node : player->_nodes)
            out.push_back(node.timeStamp);
        return out;
    }

    // Replaces the lane's trenches with ones at the given positions. The order in the list is the
    // trench index, from 0, while a node's trench number counts from 1. The stage has to be loaded
    // first.
    void AddTrenches(const std::vector<float>& xs) {
        WaypointsHelperCtrl& lane = *scene->stage->WaypointsHelper;
        lane.Trenches.clear();
        for (float x : xs) {
            engine::GameObject& trench = engine::GameObject::Create("Trench", &lane.gameObject());
            trench.transform().SetPosition({x, 0, 0});
            lane.Trenches.push_back(&trench);
        }
    }

    RecordingPlayer* player = nullptr;
};

TEST_F(WaveGraphPlayerTest, NodesDropAtTheirSecondsAndARepeatStretchesTheTimes) {
    // The repeat node is the last to come due and sends the graph round again from that second.
    Node repeat = Timed(56, 40);
    repeat.isRepeatItem = true;
    PlayNodes({Timed(56, 10), Timed(57, 20), Timed(56, 30), repeat});
    RunToSecond(9);
    EXPECT_EQ(Enemies(), 0);
    RunToSecond(10);
    host->Frame();
    EXPECT_EQ(Enemies(), 1);
    ASSERT_TRUE(scene->lastDroppedEnemy && scene->lastDroppedEnemy->WaveGraphHelper);
    EXPECT_FLOAT_EQ(scene->lastDroppedEnemy->WaveGraphHelper->_offensiveness, 0.5f);
    EXPECT_EQ(scene->lastDroppedEnemy->WaveGraphHelper->_trenchWaitTime, 18);
    RunToSecond(40);
    host->Frame();
    EXPECT_EQ(Enemies(), 3);
    // At second 40 each time becomes 40 plus 1.2 times its old value: 10 gives 52, 20 gives 64 and
    // 30 gives 76. The repeat node keeps its own 40.
    EXPECT_EQ(Times(), (std::vector<int>{52, 64, 76, 40}));
    RunToSecond(76);
    host->Frame();
    // The repeat node's 40 has long passed, so it fires as soon as the second pass ends at 76. Its
    // sums are cut to whole seconds: 76 + 1.2 * 52 = 138.4 gives 138, and likewise 152 and 167.
    EXPECT_EQ(Times(), (std::vector<int>{138, 152, 167, 40}));
    EXPECT_EQ(Enemies(), 6) << "the second pass dropped its three nodes";
}

TEST_F(WaveGraphPlayerTest, TheBackupWarningRunsEverySecondFromThirtySevenSecondsBefore) {
    // A reinforcement node needs no item id of its own, since the wave draws its units from a
    // pool.
    Node wave = Timed(0, 100);
    wave.isReinforcementItem = true;
    PlayNodes({Timed(56, 5), wave});
    EXPECT_EQ(player->_nodes.size(), 1u) << "the reinforcement node is held apart";
    RunToSecond(99);
    EXPECT_EQ(Enemies(), 1);
    RunToSecond(100);
    host->Frame();
    std::vector<int> expected;
    // 100 - 37 = 63, and the second of the wave itself is included, which makes 38 warnings with
    // one for each second.
    for (int second = 63; second <= 100; ++second)
        expected.push_back(second);
    EXPECT_EQ(player->warnings, expected);
    // The unit dropped at second 5 and the 19 draws of mission 41, so 20 in all.
    EXPECT_EQ(Enemies(), 1 + WaveGraphPlayerController::ReinforcementDraws(41));
    host->RunFor(5);
    EXPECT_EQ(player->warnings.size(), expected.size()) << "nothing after the wave";
}

TEST_F(WaveGraphPlayerTest, TheEarlierOfTwoReinforcementNodesSendsAWaveWithoutWarning) {
    Node early = Timed(0, 10);
    early.isReinforcementItem = true;
    Node late = Timed(0, 200);
    late.isReinforcementItem = true;
    // Two reinforcement nodes share one place for the announced wave, and the later one holds it.
    // The earlier one still sends its wave at second 10. The warnings for second 200 would begin
    // at 163, long after this test ends.
    PlayNodes({early, late});
    RunToSecond(10);
    host->Frame();
    EXPECT_EQ(Enemies(), WaveGraphPlayerController::ReinforcementDraws(41));
    EXPECT_TRUE(player->warnings.empty());
    EXPECT_EQ(player->_reinforcementNode.timeStamp, 200);
}

TEST_F(WaveGraphPlayerTest, DrawsPerMission) {
    struct Case {
        int mission;
        int draws;
    };
    // The cases sit at the steps of the scale: 26 still draws 12 and 27 draws 13, 29 draws 13 and
    // 30 draws 15. Mission 300 shows that the number stays at 22 after mission 45.
    for (const Case& c :
         {Case{1, 12}, Case{26, 12}, Case{27, 13}, Case{29, 13}, Case{30, 15}, Case{32, 15}, Case{33, 16},
          Case{36, 18}, Case{39, 19}, Case{41, 19}, Case{42, 21}, Case{45, 22}, Case{300, 22}}) {
        SCOPED_TRACE(c.mission);
        EXPECT_EQ(WaveGraphPlayerController::ReinforcementDraws(c.mission), c.draws);
    }
}

TEST_F(WaveGraphPlayerTest, TheWaveOfMissionFortyDrawsNineteenEachIdAtMostTwiceAndNoSpecialItem) {
    const std::vector<int> pool = WaveGraphPlayerController::ReinforcementPool();
    // Nineteen draws with no id used more than twice need at least ten ids, since nine would yield
    // 18 at most.
    ASSERT_GE(pool.size(), 10u);
    Load(40);
    // The mission's own graph is stopped and the field emptied, so every enemy counted below comes
    // from the direct call to the reinforcement.
    player->Stop();
    scene->enemyUnitsPooler.Reset();  // the enemy base of every tenth mission
    player->_StartReinforcement();
    const std::map<int, int> byId = EnemiesById();
    int total = 0;
    for (const auto& [id, count] : byId) {
        SCOPED_TRACE(id);
        total += count;
        EXPECT_LE(count, 2);
        EXPECT_NE(std::find(pool.begin(), pool.end(), id), pool.end());
        for (int excluded : {68, 195, 66, 141, 211, 250, 251, 294, 297, 411})
            EXPECT_NE(id, excluded);
    }
    EXPECT_EQ(total, 19);
}

TEST_F(WaveGraphPlayerTest, ASniperNodeWaitsForThePlayersSniperAndALaterNode) {
    Node sniper = Timed(56, 5);
    // A node with this wait is held back at its second if the player has no sniper on the field,
    // and is looked at again when a later node runs.
    sniper.waitForIndex = static_cast<int>(WaveGraphPlayerController::WaitFor::SNIPER);
    Node last = sniper;
    last.itemId = 57;
    last.timeStamp = 30;
    PlayNodes({sniper, Timed(57, 10), Timed(57, 20), last});
    RunToSecond(6);
    EXPECT_EQ(Enemies(), 0);
    EXPECT_EQ(player->_waitingNodes.size(), 1u);
    RunToSecond(10);
    host->Frame();
    // The map is a temporary copy, and its index operator adds a missing id with 0, so an id that
    // was never dropped reads as 0.
    EXPECT_EQ(EnemiesById()[56], 0) << "no sniper on the field yet";
    // Item 58 on the player's side is the sniper being waited for. Placing it releases nothing by
    // itself: the held node goes out with the node of second 20.
    ASSERT_NE(scene->AddSceneItem(58, {}, false, {-6, 0, 0}), nullptr);
    RunToSecond(20);
    host->Frame();
    EXPECT_EQ(EnemiesById()[56], 1) << "released when the next node ran";
    EXPECT_TRUE(player->_waitingNodes.empty());
    // The sniper is taken away before second 30, so the last node is held as well. No node runs
    // after it, so nothing looks at it again.
    scene->userUnitsPooler.Reset();
    RunToSecond(35);
    EXPECT_EQ(EnemiesById()[57], 2) << "the last node, held, is never released";
    EXPECT_EQ(player->_waitingNodes.size(), 1u);
}

TEST_F(WaveGraphPlayerTest, AnAirDropNearestTheFrontLandsFiveBeyondTheStartWithNobodyAhead) {
    int airDrop = -1;
    // Takes an air-dropped item from the catalogue, leaving out 250, so the test is not tied to
    // one id. The last match is used.
    for (int id : items->GetNPCList())
        if (auto record = items->GetSceneItemById(id); record && record->dragAndDrop && id != 250)
            airDrop = id;
    ASSERT_NE(airDrop, -1);
    Node node = Timed(airDrop, 2);
    node.logicIndex = static_cast<int>(WaveGraphPlayerController::LOGIC::NEAREST_UNIT);
    node.count = 2;
    PlayNodes({node, Timed(airDrop, 4)});
    // Changed in the player's own list, because PlayNodes has already handed the nodes over.
    // Nothing has dropped yet, so the second node is still at index 1.
    player->_nodes[1].logicIndex = node.logicIndex;
    // A unit at -4 is behind the nearest allowed place, -8 + 5 = -3, so the drop stays at -3. The
    // unit placed later at 1.5 is ahead of it and draws the drop to itself.
    ASSERT_NE(scene->AddSceneItem(56, {}, false, {-4, 0, 0}), nullptr);
    RunToSecond(2);
    host->Frame();
    ASSERT_TRUE(scene->lastDroppedEnemy);
    EXPECT_FLOAT_EQ(scene->lastDroppedEnemy->GetPosition().x, -3) << "start -8 plus 5";
    EXPECT_EQ(EnemiesById()[airDrop], 2);
    ASSERT_NE(scene->AddSceneItem(56, {}, false, {1.5f, 0, 0}), nullptr);
    RunToSecond(4);
    host->Frame();
    EXPECT_FLOAT_EQ(scene->lastDroppedEnemy->GetPosition().x, 1.5f) << "the player's unit farthest forward";
}

TEST_F(WaveGraphPlayerTest, OpeningNodesGoStraightIntoTheirTrenches) {
    items->_waveConfigs[40].reset();
    Load(41);
    // After the load, which brings the stage, and before Play, which places the opening nodes at
    // once.
    AddTrenches({-4, 0, 4});
    // Nodes at second 0 or earlier are the opening: they are placed during Play and not by the
    // clock. Trench numbers count from 1, so trench 2 is the middle one, with index 1 at position
    // 0.
    player->Play(JsonValue::Parse(
        R"({"nodes": [{"id": 56, "offensiveness": 0.5, "timestamp": 0, "count": 3, "trench": 2},)"
        R"({"id": 57, "offensiveness": 0.5, "timestamp": -5, "trench": 0},)"
        R"({"id": 57, "offensiveness": 0.5, "timestamp": 0, "trench": 4},)"
        R"({"id": 57, "offensiveness": 0.5, "timestamp": 10, "trench": 1}]})"));
    EXPECT_EQ(EnemiesById(), (std::map<int, int>{{56, 3}})) << "trench 0 and trench 4 of 3 place nothing";
    for (const auto& ref : scene->enemyUnitsPooler.pooledItems) {
        const SceneItemBaseCtrl* unit = ref.get();
        if (!unit || !unit->gameObject().activeInHierarchy()) continue;
        EXPECT_EQ(unit->currentTrenchIndex, 1);
        EXPECT_TRUE(unit->isInTrench);
        EXPECT_TRUE(unit->guardPositionReached);
        EXPECT_FLOAT_EQ(unit->currentPositionX(), 0);
        ASSERT_TRUE(unit->WaveGraphHelper);
        EXPECT_EQ(unit->WaveGraphHelper->_trenchWaitTime, 18) << "offensiveness 0.5 holds a trench 18 s";
    }
    // With three trenches the indices are 0 to 2, so 3 is one past the last and means none, even
    // though three units now stand in trench 1.
    EXPECT_EQ(scene->stage->occuppiedTrenchEnemy, 3) << "the enemy's front trench is none";
    // The node of second 10 is the one left to the clock. Its trench number does not make it an
    // opening node.
    EXPECT_EQ(player->_nodes.size(), 1u);
}

TEST_F(WaveGraphPlayerTest, AirDropPositionsFollowThePlayersTrenches) {
    items->_waveConfigs[40].reset();
    Load(41);
    using L = WaveGraphPlayerController::LOGIC;
    // Asks for the position directly, without dropping anything, so each rule can be checked
    // against a lane arranged by hand.
    const auto at = [&](L logic) { return player->_GetDropPosition(static_cast<int>(logic)).x; };
    for (L logic : {L::NULL_, L::FIRST_TRENCH, L::LAST_TRENCH, L::NEAREST_TRENCH_HAVING_UNITS,
                    L::TRENCH_CONTAINS_MORE_UNITS})
        EXPECT_FLOAT_EQ(at(logic), -3) << "no trench: five beyond the start";
    AddTrenches({-4, 0, 4});
    EXPECT_FLOAT_EQ(at(L::FIRST_TRENCH), -4);
    EXPECT_FLOAT_EQ(at(L::LAST_TRENCH), 4);
    EXPECT_FLOAT_EQ(at(L::NEAREST_TRENCH_HAVING_UNITS), -4) << "all empty: trench 0";
    EXPECT_FLOAT_EQ(at(L::TRENCH_CONTAINS_MORE_UNITS), -4);
    // The trench is assigned by index while the unit stands at -6, outside all three trenches, so
    // the results below depend on the index and not on where the unit is.
    const auto inTrench = [&](int trench) {
        SceneItemBaseCtrl* unit = scene->AddSceneItem(56, {}, false, {-6, 0, 0});
        ASSERT_NE(unit, nullptr);
        unit->currentTrenchIndex = trench;
    };
    // Two units in trench 0 and one in trench 1. The highest occupied trench is 1, at position 0,
    // while the fullest is trench 0, at -4. One more unit in trench 1 makes it two against two.
    inTrench(0);
    inTrench(0);
    inTrench(1);
    EXPECT_FLOAT_EQ(at(L::NEAREST_TRENCH_HAVING_UNITS), 0) << "the highest trench holding player units";
    EXPECT_FLOAT_EQ(at(L::TRENCH_CONTAINS_MORE_UNITS), -4);
    inTrench(1);
    EXPECT_FLOAT_EQ(at(L::TRENCH_CONTAINS_MORE_UNITS), -4) << "a tie goes to the lower trench";
    // A number that is none of the rules, as a document may contain, falls back to five beyond the
    // start even though trenches exist.
    EXPECT_FLOAT_EQ(at(static_cast<L>(9)), -3);
}

TEST_F(WaveGraphPlayerTest, ANodeWithoutARecordDropsNothingAndIsNotRetried) {
    // A node whose id has no record is used up at its second. It must not join the waiting nodes,
    // where later nodes would try it again.
    PlayNodes({Timed(123456, 2), Timed(56, 3)});
    RunToSecond(3);
    host->Frame();
    EXPECT_EQ(EnemiesById(), (std::map<int, int>{{56, 1}}));
    EXPECT_TRUE(player->_waitingNodes.empty());
}

TEST_F(WaveGraphPlayerTest, DefeatsSoftenTheGraphAndDelayTheBackup) {
    items->_waveConfigs[40].reset();
    Load(41);
    // The load may leave the player running, so it is stopped before each document is played
    // afresh.
    player->Stop();
    const std::string document =
        R"({"nodes": [{"id": 56, "offensiveness": 0.5, "timestamp": 10},)"
        R"({"id": 0, "offensiveness": 0.5, "timestamp": 120, "isreinforcementitem": true}]})";
    struct Case {
        int defeats;
        float offensiveness;
        int backup;
    };
    // Three defeats lower the offensiveness from 0.5 to 0.35 and move the backup from 120 to 140.
    // With 25 it ends at exactly 0 and does not go negative, and the backup moves to 250.
    for (const Case& c : {Case{0, 0.5f, 120}, Case{3, 0.35f, 140}, Case{25, 0, 250}}) {
        SCOPED_TRACE(c.defeats);
        store->SetCurrentCampaignDefeatCount(c.defeats);
        // The defeat count has to be set before Play, which applies it to the nodes. The document
        // is parsed anew for each case, so the changes of one case do not add to the next.
        player->Play(JsonValue::Parse(document));
        ASSERT_EQ(player->_nodes.size(), 1u);
        EXPECT_NEAR(player->_nodes[0].offensiveness, c.offensiveness, 1e-6);
        EXPECT_EQ(player->_reinforcementNode.timeStamp, c.backup);
        player->Stop();
    }
}

TEST_F(WaveGraphPlayerTest, StopLeavesTheFieldExceptInEditingMode) {
    PlayNodes({Timed(56, 1)});
    RunToSecond(1);
    host->Frame();
    ASSERT_NE(scene->AddSceneItem(56, {}, false, {-6, 0, 0}), nullptr);
    ASSERT_NE(scene->AddSceneItem(706, {}, true, {7, 0, 0}), nullptr);
    player->Stop();
    EXPECT_FALSE(player->_isPlaying);
    // The unit from the graph and the base 706 added by hand, so an ordinary stop removes neither.
    EXPECT_EQ(Enemies(), 2);
    // The player has already stopped, and this second Stop still clears both sides of the field.
    player->editor = true;
    player->Stop();
    EXPECT_EQ(EnemiesById(), (std::map<int, int>{{706, 1}})) << "the boss base is spared";
    EXPECT_EQ(scene->userUnitsPooler.ActiveCount(), 0);
}

TEST_F(WaveGraphPlayerTest, EditingModeSilencesTheOtherEnemySources) {
    // The object is created inactive, so the editor flag can be set before the component wakes.
    // The enemy sources are silenced when the object is activated, not when the component is
    // added.
    auto& editorPlayer =
        engine::GameObject::Create("Editor", nullptr, false).AddComponent<WaveGraphPlayerController>();
    editorPlayer.editor = true;
    EXPECT_FALSE(Config::noEnemyMode);
    editorPlayer.gameObject().SetActive(true);
    EXPECT_TRUE(Config::noEnemyMode);
}

// ---- Shipped graphs through the orchestrator ---------------------------------------------------------

TEST_F(WaveGraphPlayerTest, MissionTwelvesGraphDropsItsUnitsAtItsSeconds) {
    std::string error;
    // Entry 11 is mission 12. The same text is read here on its own, so the drops in the battle
    // are compared with the document and not with the player's list.
    const auto nodes = WaveGraphPlayerController::ReadDocument(*ShippedWaveConfigs()[11], error);
    ASSERT_TRUE(nodes) << error;
    // A finer step than the fixture's quarter second, so the check on each drop's time can be as
    // tight as one frame.
    host->SetStep(1.0f / 60.0f);
    Load(12);
    ASSERT_TRUE(player->_isPlaying);
    const float start = player->_startTime;

    // The game time of every drop, by the node's order.
    std::vector<std::pair<int, float>> drops;
    // By instance id: a special weapon that has done its work frees its pooled object for a later drop.
    std::set<std::string> seen;
    // Runs after every frame. The insert succeeds once for an instance id, so a unit is noted with
    // the time of the frame it first appeared in.
    const auto note = [&] {
        for (const auto& ref : scene->enemyUnitsPooler.pooledItems) {
            const SceneItemBaseCtrl* item = ref.get();
            if (item && item->gameObject().activeInHierarchy() && seen.insert(item->instanceId).second)
                drops.emplace_back(item->itemId, engine::Time::time() - start);
        }
    };
    note();
    EXPECT_TRUE(drops.empty()) << "the harness lane has no trenches: the opening nodes place nothing";
    while (engine::Time::time() - start < 185)
        host->Frame(), note();

    std::vector<std::pair<int, int>> expected;  // id, second
    // Opening nodes are left out because they place nothing on this lane, and repeat nodes because
    // they drop no unit. A node with a count of 3 gives three entries at the same second.
    for (const Node& node : *nodes)
        if (node.timeStamp > 0 && !node.isRepeatItem)
            for (int i = 0; i < node.count; ++i)
                expected.emplace_back(node.itemId, node.timeStamp);
    // More drops than expected are allowed, and the loop compares the first ones in order.
    ASSERT_GE(drops.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drops[i].first, expected[i].first);
        EXPECT_GE(drops[i].second, static_cast<float>(expected[i].second));
        // No drop may come early, and none later than one frame after its second. The added
        // thousandth covers float rounding.
        EXPECT_LT(drops[i].second, static_cast<float>(expected[i].second) + 1.0f / 60.0f + 1e-3f);
    }
}

TEST_F(WaveGraphPlayerTest, AMalformedGraphIsOneErrorAndTheBattleRunsWithoutIt) {
    // A text cut short, a document without nodes, and a node without its offensiveness. All three
    // have to end the same way: one error, no graph, and a battle that still runs.
    for (const std::string& text : {std::string("{\"nodes\": [1, 2"), std::string(R"({"waves": []})"),
                                    std::string(R"({"nodes": [{"id": 56, "timestamp": 4}]})")}) {
        SCOPED_TRACE(text);
        // From the second pass on, the battle of the previous pass is still loaded and has to be
        // cleared before the next load.
        if (scene->stage) scene->UnloadMission();
        items->_waveConfigs[11] = text;
        // A new capture for each pass, so the count of one error belongs to this load alone.
        test_support::LogCapture log;
        Load(12);
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_FALSE(player->_isPlaying);
        EXPECT_TRUE(Has("ai.OnMissionLoaded 0"));
        host->RunFor(10);
        EXPECT_EQ(Enemies(), 0);
        EXPECT_TRUE(scene->warStarted);
    }
}

TEST_F(WaveGraphPlayerTest, UnknownIdsAreNamedOnceAndTheRestPlays) {
    // Unlike a missing key, an id without a record does not refuse the document. The two nodes
    // share the id 99999 and give one error between them, and the unit of second 3 still drops.
    items->_waveConfigs[11] = R"({"nodes": [{"id": 99999, "offensiveness": 0.2, "timestamp": 1},)"
                              R"({"id": 99999, "offensiveness": 0.2, "timestamp": 2},)"
                              R"({"id": 56, "offensiveness": 0.2, "timestamp": 3}]})";
    test_support::LogCapture log;
    Load(12);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(player->_isPlaying);
    RunToSecond(3);
    host->Frame();
    EXPECT_EQ(EnemiesById(), (std::map<int, int>{{56, 1}}));
}

TEST_F(WaveGraphPlayerTest, NothingIsSentAfterTheWarEnds) {
    Node wave = Timed(0, 20);
    wave.isReinforcementItem = true;
    PlayNodes({Timed(56, 5), Timed(56, 15), wave});
    RunToSecond(6);
    // The defeat at second 6 stops the player, so neither the node of second 15 nor the wave of
    // second 20 is sent, and the one unit already dropped stays.
    scene->Defeated();
    EXPECT_FALSE(player->_isPlaying);
    host->RunFor(30);
    EXPECT_EQ(Enemies(), 1);
    // The wave is due at 20, so its 37 s of warning cover the whole time from the start. At most
    // six were given before the defeat, and the 30 s after it must add none.
    EXPECT_TRUE(player->warnings.size() <= 6u);
}

}  // namespace
}  // namespace battle_test
