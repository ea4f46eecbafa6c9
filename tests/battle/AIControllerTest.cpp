// The timed enemy commander over the lane harness: its start and its gates, the timers per mission, its
// wallets and kill gains, the battlefield reading and state, the item choice, the three decisions and the
// drops they make.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LaneHarness.hpp"
#include "battle/AIController.hpp"
#include "data/SceneItemData.hpp"
#include "engine/time/Time.hpp"
#include "units/SceneItemBaseCtrl.hpp"

namespace battle_test {
namespace {

using State = AIController::State;

// Drives a live commander component over the lane harness in two ways. Some tests let its timers
// run on the harness clock and read wallets, drops or call times afterwards. Others start a
// battle, call the commander's own UnloadMission to stop those timers while the battle stays
// loaded, then set its fields and call one decision by hand, so that nothing else moves the
// wallets. Item records are reshaped before the units or decisions that read them, and the unit
// pools are reset between table rows so that no row sees the last one's units.
class AIControllerTest : public LaneHarness {
protected:
    // The harness must exist before the commander is created, and Init comes last so that the
    // commander is already there. The step of 0.25 s is exact in binary, so sums of frames can be
    // compared with whole seconds without rounding error.
    void SetUp() override {
        LaneHarness::SetUp();
        host->SetStep(0.25f);
        ai = &engine::GameObject::Create("Commander").AddComponent<AIController>();
        Init();
    }

    // A battle in `mission` without its wave graph.
    void Battle(int mission) {
        // Missions count from 1 and configs from 0, so mission 12 clears slot 11. Missions beyond
        // the table, such as a boss mission numbered by its item id, have no slot to clear.
        if (mission >= 1 && mission <= Items::kWaveConfigCount)
            items->_waveConfigs[static_cast<std::size_t>(mission - 1)].reset();
        // A test may call this once per table row, so a battle still loaded from the row before is
        // ended first.
        if (scene->stage) scene->UnloadMission();
        Load(mission);
        ASSERT_TRUE(scene->warStarted);
    }

    // Returns the catalogue's record itself, not a copy. A change applies to units of that id on
    // both sides, and to the commander's choices if the id is in its list.
    Data::SceneItemData& Record(int id) { return *items->GetSceneItemById(id); }

    // Enemy ids the test reshapes: the first `n` ids of the catalogue's enemy list that are plain walking
    // units, their costs and health set by the test.
    std::vector<int> NpcIds(std::size_t n) {
        // Keeps the catalogue's order, which matters to tests where the first of two equal items
        // wins. Items with a maximum count are left out because a limit would stop repeated drops.
        std::vector<int> out;
        for (int id : items->GetNPCList()) {
            const auto record = items->GetSceneItemById(id);
            if (!record || record->dragAndDrop || record->isVehicle || items->maxCounts.ContainsKey(id))
                continue;
            out.push_back(id);
            if (out.size() == n) break;
        }
        EXPECT_EQ(out.size(), n);
        return out;
    }
    // A plain walking player unit that is not on the enemy's list, so reshaping it leaves the commander's
    // items alone.
    int PlayerOnly() {
        // The enemy list is read once and each candidate searched in it. Records with no health
        // are passed over, and the id 56 is returned only after a failure has been recorded.
        const std::vector<int> npc = items->GetNPCList();
        for (int id : items->GetAllUnitsList()) {
            const auto record = items->GetSceneItemById(id);
            if (!record || record->dragAndDrop || record->isVehicle || record->healthPoints < 1) continue;
            if (std::find(npc.begin(), npc.end(), id) == npc.end()) return id;
        }
        ADD_FAILURE() << "no player-only unit";
        return 56;
    }
    // Sets the cost type (151 is paid from courage, 152 from rage), the cost and the health. The
    // zero prepare time removes the cooldown, so an item can be dropped in consecutive decisions;
    // a test that needs a cooldown sets it after this call.
    void Shape(int id, int costType, int cost, int health = 100) {
        Data::SceneItemData& record = Record(id);
        record.cost.costType = costType;
        record.cost.cost = cost;
        record.healthPoints = health;
        record.prepareTime = 0;
    }

    SceneItemBaseCtrl& Player(int id, float x) {
        SceneItemBaseCtrl* item = scene->AddSceneItem(id, {}, false, {x, 0, 0});
        EXPECT_NE(item, nullptr);
        return *item;
    }
    SceneItemBaseCtrl& Enemy(int id, float x) {
        SceneItemBaseCtrl* item = scene->AddSceneItem(id, {}, true, {x, 0, 0});
        EXPECT_NE(item, nullptr);
        return *item;
    }
    // The pool keeps entries that are no longer in play, so its size is not the number of units.
    // Only active units that are not waiting to unload count.
    int EnemyCount(int id) const {
        int n = 0;
        for (const auto& item : scene->enemyUnitsPooler.pooledItems)
            if (item && item->gameObject().activeInHierarchy() && !item->waitingToUnload &&
                item->itemId == id)
                ++n;
        return n;
    }

    // Replaces a timer's action by one that notes the game time of each call.
    std::vector<float>& Watch(const std::string& name) {
        // The lambda keeps a reference to the map's entry. A std::map does not move its entries
        // when others are added, so several names can be watched at once; clearing the map ends
        // those references.
        auto& calls = watched_[name];
        ai->RegisterAction(name, [&calls] { calls.push_back(engine::Time::time()); });
        return calls;
    }

    // Not owned: the component belongs to its game object. The seeded-run test destroys that
    // object and points this at a new one.
    AIController* ai = nullptr;
    std::map<std::string, std::vector<float>> watched_;
};

// ---- Start ------------------------------------------------------------------------------------------------

TEST_F(AIControllerTest, StartsOnlyWithoutAGraphATutorialOrTheSilencingSwitches) {
    // The flag includesInTutorial is the argument handed to OnMissionLoaded. It lets the commander
    // start during the ordinary tutorial, but not during the single-mission one.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool includesInTutorial;
        bool starts;
    };
    const std::vector<Case> cases = {
        {"plain battle", [] {}, false, true},
        {"earlier enemy logic switched on", [] { Config::newAISystem = false; }, false, false},
        {"no enemy mode", [] { Config::noEnemyMode = true; }, false, false},
        {"tutorial playing", [this] { tutorials->isTutorialPlaying = true; }, false, false},
        {"tutorial step starts it", [this] { tutorials->isTutorialPlaying = true; }, true, true},
        {"single-mission tutorial playing",
         [this] {
             Config::singleMissionTutorial = true;
             singleTutorial->isTutorialPlaying = true;
         },
         true, false},
        {"single-mission tutorial switched off",
         [this] {
             Config::singleMissionTutorial = false;
             singleTutorial->isTutorialPlaying = true;
         },
         false, true},
        {"wave graph playing", [this] { waves->_isPlaying = true; }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Battle(41);
        // Battle may already have started the commander. Stopping it here makes IsRunning below
        // report only the explicit start.
        ai->UnloadMission();
        Config::ResetToDefaults();
        tutorials->isTutorialPlaying = false;
        singleTutorial->isTutorialPlaying = false;
        waves->_isPlaying = false;
        // Must follow the resets above, which would otherwise wipe out the switches the row has
        // just set.
        c.arrange();
        ai->OnMissionLoaded(c.includesInTutorial);
        EXPECT_EQ(ai->IsRunning(), c.starts);
        // The next row loads its battle before it resets anything, so the switches are put back
        // here.
        Config::ResetToDefaults();
    }
}

TEST_F(AIControllerTest, StartingWalletsAndOneImmediateRefill) {
    // Leftovers from an earlier battle: the start must overwrite both values, not add to them.
    ai->currentCouragePoints = 77;
    ai->rewardedCouragePoints = 9;
    Battle(41);
    EXPECT_EQ(ai->currentCouragePoints, 5 + 10);
    EXPECT_EQ(ai->currentRagePoints, 6);
    EXPECT_EQ(ai->rewardedCouragePoints, 0);
    // With no item to choose, nothing can be spent and the wallet shows the refill alone: 15 + 2 =
    // 17.
    ai->npcUnitList.clear();
    host->Frame();
    EXPECT_EQ(ai->currentCouragePoints, 15 + 2) << "the first refill comes in the next timer pass";
}

TEST_F(AIControllerTest, TimerIntervalsPerMission) {
    struct Case {
        int mission;
        float refill;
        float rage;
    };
    for (const Case& c : {Case{3, 2.5f, 8}, Case{15, 1.5f, 12}, Case{20, 1, 8}, Case{41, 1, 8}}) {
        SCOPED_TRACE(c.mission);
        watched_.clear();
        Battle(c.mission);
        // Read before the restart with no frame in between, so the restarted timers count from
        // this moment.
        const float start = engine::Time::time();
        // A restart of the commander (as the tutorials do) replaces the timers instead of adding more.
        ai->OnMissionLoaded(true);
        // From here the four timers only note their times. No courage is added and no unit dropped
        // during the 30 seconds.
        auto& refills = Watch("_RefillMoney");
        auto& courage = Watch("MakeDecisionForCourage");
        auto& rage = Watch("MakeDecisionForRage");
        auto& trenches = Watch("MakeDecisionForTrenches");
        host->RunFor(30);
        const auto relative = [start](const std::vector<float>& calls) {
            std::vector<float> out;
            for (float t : calls)
                out.push_back(t - start);
            return out;
        };
        // Lists the due times up to and including the limit. For rage in mission 15 that is 8 and
        // 20, since 32 is past 30; in the other missions it is 8, 16 and 24.
        const auto every = [](float first, float interval, float until) {
            std::vector<float> out;
            for (float t = first; t <= until + 1e-3f; t += interval)
                out.push_back(t);
            return out;
        };
        // The immediate refill fires in the next frame (0.25 s here).
        std::vector<float> expectedRefills = {0.25f};
        // Rounds each due time up to the next quarter-second frame; the small subtraction keeps an
        // exact multiple from being pushed one frame on. At 2.5 s this gives 12 refills, 13 with
        // the immediate one.
        for (float t = c.refill; t <= 30.0f + 1e-3f; t += c.refill)
            expectedRefills.push_back(std::ceil(t * 4 - 1e-3f) / 4);
        const auto gotRefills = relative(refills);
        ASSERT_EQ(gotRefills.size(), expectedRefills.size());
        EXPECT_NEAR(gotRefills[1] - gotRefills[0], c.refill - 0.25f, 0.26f);
        // Spans the regular refills only. In mission 3 there are 13 calls, so 11 intervals of 2.5
        // s, or 27.5 s, lie between the second and the last. A drift that adds up over the run
        // would show here.
        EXPECT_NEAR(gotRefills.back() - gotRefills[1], c.refill * static_cast<float>(gotRefills.size() - 2),
                    0.26f);
        EXPECT_EQ(relative(courage), every(2, 2, 30));
        EXPECT_EQ(relative(rage), every(8, c.rage, 30));
        EXPECT_EQ(relative(trenches), every(4, 4, 30));
        scene->UnloadMission();
        const std::size_t after = courage.size();
        // Five seconds cover two courage intervals, so a timer that outlived the unload would add
        // calls.
        host->RunFor(5);
        EXPECT_EQ(courage.size(), after) << "unload ends the timers";
    }
}

// ---- Economy ----------------------------------------------------------------------------------------------

TEST_F(AIControllerTest, KillsBankCourageUntilTheThresholdAndGiveRage) {
    Battle(41);
    ai->UnloadMission();
    items->moneyBonusThresholdLimit = 10;
    Data::SceneItemData& rifleman = Record(56);
    ASSERT_EQ(rifleman.gainResources.size(), 2u);
    // The counts run parallel to gainResources, hence the size check before: each kill is worth 3
    // courage and 1 rage.
    rifleman.gainResourceCounts = {3, 1};
    SceneItemBaseCtrl& unit = Player(56, -5);
    ai->currentCouragePoints = 20;
    ai->currentRagePoints = 28;
    // Courage is banked as 3, 6 and 9 while the wallet stays at 20. The fourth kill brings the
    // bank to 12, past the limit of 10, and the whole 12 moves over: 20 + 12 = 32. Rage goes
    // straight to its wallet, where 28 + 4 is cut to 30.
    for (int kill = 1; kill <= 4; ++kill) {
        SCOPED_TRACE(kill);
        ai->OnUnitKilled(unit);
        EXPECT_EQ(ai->currentCouragePoints, kill < 4 ? 20 : 32);
        EXPECT_EQ(ai->rewardedCouragePoints, kill < 4 ? 3 * kill : 0);
    }
    EXPECT_EQ(ai->currentRagePoints, 30) << "rage stops at its maximum";
    SceneItemBaseCtrl& enemy = Enemy(56, 5);
    ai->OnUnitKilled(enemy);
    EXPECT_EQ(ai->currentCouragePoints, 32) << "an enemy's death yields nothing";
}

TEST_F(AIControllerTest, ThePlayersCrueltyAddsUpToFourCouragePerDecision) {
    Battle(41);
    ai->UnloadMission();
    // With nothing to buy, the decision changes the wallet by the bonus alone.
    ai->npcUnitList.clear();
    struct Case {
        std::vector<int> cruelness;
        int bonus;
    };
    // The units' cruelness is summed: 40 and 35 give the same 4 as a single 75. A total of 14 is
    // too small to give anything, and the negative total of -15 takes nothing away.
    for (const Case& c :
         {Case{{75}, 4}, Case{{40, 35}, 4}, Case{{14}, 0}, Case{{30}, 2}, Case{{-20, 5}, 0}}) {
        SCOPED_TRACE(c.bonus);
        scene->userUnitsPooler.Reset();
        for (int cruelness : c.cruelness)
            Player(56, -6).cruelness = cruelness;
        ai->currentCouragePoints = 10;
        ai->MakeDecisionForCourage();
        EXPECT_EQ(ai->currentCouragePoints, 10 + c.bonus);
    }
}

// ---- Reading and state ------------------------------------------------------------------------------------

TEST_F(AIControllerTest, StateFollowsThePlayersFrontAcrossTheLane) {
    // The harness lane runs from -8 to 8: the middle is 0 and DANGER begins past 8 - 5 = 3.
    struct Case {
        float front;
        State state;
    };
    for (const Case& c : {Case{-6, State::ATTACK}, Case{0, State::ATTACK}, Case{0.01f, State::DEFENCE},
                          Case{3, State::DEFENCE}, Case{3.01f, State::DANGER}}) {
        SCOPED_TRACE(c.front);
        Battle(41);
        ai->UnloadMission();
        // A second unit further back shows that the front is the unit furthest along, not the
        // first one added or an average.
        Player(56, -7);
        Player(56, c.front);
        ai->InitForDecision();
        EXPECT_EQ(ai->currentState, c.state);
        EXPECT_FLOAT_EQ(ai->opponentFrontUnitPosition, c.front);
        EXPECT_FLOAT_EQ(ai->ourFrontUnitPosition, 8) << "no unit of its own: the end point";
    }
    const int boss = items->_bossItems.empty() ? -1 : items->_bossItems.front()->itemId;
    ASSERT_NE(boss, -1);
    // The boss item's id doubles as the mission number. A front at 5 would mean DANGER in mission
    // 41, so ATTACK here can only come from the mission.
    Battle(boss);
    ai->UnloadMission();
    Player(56, 5);
    ai->InitForDecision();
    EXPECT_EQ(ai->currentState, State::ATTACK) << "always ATTACK in a boss mission";
}

TEST_F(AIControllerTest, StrengthInReachCountsUnitsThatAreNeitherAirDropsNorVehicles) {
    Battle(41);
    ai->UnloadMission();
    // Both sides use item 56, so the commander's own unit also counts 10. The three player units
    // make 30, which leaves a need of 20, and their centre is (-1 + 1 - 3) / 3 = -1.
    Record(56).cost = {151, 10};
    Record(56).attackRange = 2;
    Record(56).speed = 1;
    Enemy(56, 4);
    Player(56, -1);
    Player(56, 1);
    Player(56, -3);
    ai->InitForDecision();
    EXPECT_FLOAT_EQ(ai->ourFrontUnitPosition, 4);
    EXPECT_FLOAT_EQ(ai->neededStrength, 30 - 10);
    EXPECT_FLOAT_EQ(ai->opponentCenter, -1);
    EXPECT_FLOAT_EQ(ai->opponentRange, 2);
    EXPECT_FLOAT_EQ(ai->opponentSpeed, 1);
    Player(56, -6.5f);  // beyond 4 - 10
    ai->InitForDecision();
    EXPECT_FLOAT_EQ(ai->neededStrength, 20) << "a unit out of reach does not count";
    scene->userUnitsPooler.Reset();
    ai->InitForDecision();
    // The value -999 lies far outside the lane and marks that there is no opponent to take a
    // centre from.
    EXPECT_FLOAT_EQ(ai->opponentCenter, -999);
    EXPECT_FLOAT_EQ(ai->opponentSpeed, 0);
}

// ---- Item choice ------------------------------------------------------------------------------------------

TEST_F(AIControllerTest, ChoiceTables) {
    Battle(41);
    ai->UnloadMission();
    const std::vector<int> ids = NpcIds(3);
    struct Item {
        int cost;
        int health;
    };
    struct Case {
        const char* what;
        State state;
        std::vector<Item> items;
        int budget;
        int chosen;  // index into items; -1 for none
    };
    // The ATTACK rows weigh health as well as cost: raising the second item's health from 300 to
    // 400 moves the choice to it. The DEFENCE rows ignore health, so 500 does not beat 50 at equal
    // cost.
    const std::vector<Case> cases = {
        {"defence: the dearest within budget", State::DEFENCE, {{10, 100}, {25, 100}, {35, 100}}, 30, 1},
        {"danger: the same rule", State::DANGER, {{10, 100}, {25, 100}, {35, 100}}, 30, 1},
        {"defence: the first of equal cost", State::DEFENCE, {{20, 50}, {20, 500}, {5, 100}}, 30, 0},
        {"defence: nothing affordable", State::DEFENCE, {{31, 100}, {40, 100}, {35, 100}}, 30, -1},
        {"attack: equal scores, the first wins", State::ATTACK, {{10, 100}, {25, 300}, {40, 999}}, 30, 0},
        {"attack: the best score", State::ATTACK, {{10, 100}, {25, 400}, {40, 999}}, 30, 1},
        {"attack: a free item scores nothing", State::ATTACK, {{0, 100}, {31, 100}, {40, 999}}, 30, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t i = 0; i < ids.size(); ++i)
            Shape(ids[i], 151, c.items[i].cost, c.items[i].health);
        ai->npcUnitList = ids;
        // The state is set by hand, so the choice is tested without units on the lane.
        ai->currentState = c.state;
        const auto chosen = ai->GetAvailableCourageItemByCost(c.budget);
        if (c.chosen < 0) {
            EXPECT_EQ(chosen, nullptr);
        } else {
            ASSERT_NE(chosen, nullptr);
            EXPECT_EQ(chosen->itemId, ids[static_cast<std::size_t>(c.chosen)]);
        }
    }

    // Rage items: the dearest affordable one; courage items are no rage items.
    Shape(ids[0], 152, 3);
    Shape(ids[1], 152, 5);
    Shape(ids[2], 151, 1);
    EXPECT_EQ(ai->GetAvailableRageItemByCost(6)->itemId, ids[1]);
    EXPECT_EQ(ai->GetAvailableRageItemByCost(4)->itemId, ids[0]);
    // The third item costs only 1, within the budget of 2, but it is paid in courage and so is not
    // offered.
    EXPECT_EQ(ai->GetAvailableRageItemByCost(2), nullptr);
}

TEST_F(AIControllerTest, AnItemCoolsDownAfterItsDropAndStopsAtItsMaximum) {
    Battle(41);
    ai->UnloadMission();
    const int id = NpcIds(1)[0];
    Shape(id, 151, 10);
    // Set after Shape, which clears it.
    Record(id).prepareTime = 3;
    ai->npcUnitList = {id};
    ai->currentCouragePoints = 100;
    EXPECT_TRUE(ai->DropUnit(items->GetSceneItemById(id)));
    EXPECT_FALSE(ai->IsEnableUnit(id));
    // Eleven frames end at 2.75 s, one short of the prepare time; the next frame reaches exactly 3
    // s and frees the item.
    host->RunFor(2.75f);
    EXPECT_FALSE(ai->IsEnableUnit(id));
    host->RunFor(0.25f);
    EXPECT_TRUE(ai->IsEnableUnit(id));
    // The unit dropped above is still on the lane, so a limit of one is already met. With the
    // cooldown over, the limit is what blocks the item. An id without a limit reports 999.
    items->maxCounts.Set(id, 1);
    EXPECT_TRUE(ai->IsMaxCountReachedEnemy(id));
    EXPECT_FALSE(ai->IsEnableUnit(id));
    EXPECT_EQ(ai->GetUnitMaxCount(12345), 999);
}

// ---- Decisions --------------------------------------------------------------------------------------------

TEST_F(AIControllerTest, TheSameItemFourTimesInARowIsSkippedOnceAndTheCountRestarts) {
    Battle(41);
    ai->UnloadMission();
    const int id = NpcIds(1)[0];
    Shape(id, 151, 10);
    ai->npcUnitList = {id};
    std::vector<int> drops;
    std::vector<int> counters;
    for (int decision = 1; decision <= 6; ++decision) {
        // Refilled for each decision, so a missing drop cannot be due to lack of courage.
        ai->currentCouragePoints = 50;
        const int before = EnemyCount(id);
        ai->MakeDecisionForCourage();
        drops.push_back(EnemyCount(id) - before);
        counters.push_back(ai->sameCourageUnitCounter);
    }
    EXPECT_EQ(drops, (std::vector<int>{1, 1, 1, 1, 0, 1}));
    // The first drop leaves the counter at 0 and each repeat adds one. With the counter at 3, the
    // fifth decision drops nothing and returns it to 0; the sixth drops the same item and counts
    // 1.
    EXPECT_EQ(counters, (std::vector<int>{0, 1, 2, 3, 0, 1})) << "the skip restarts the count";
}

TEST_F(AIControllerTest, RageIsUsedOnlyWhenThePlayerIsClearlyStronger) {
    Battle(41);
    ai->UnloadMission();
    const std::vector<int> ids = NpcIds(2);
    Shape(ids[0], 152, 3);
    Shape(ids[1], 152, 5);
    ai->npcUnitList = ids;
    const int unit = PlayerOnly();
    struct Case {
        int playerStrength;
        int dropped;  // index into ids; -1 for none
    };
    // The cost of the player's only unit is its strength. With no commander units on the lane, 10
    // and 15 are not enough to trigger a drop and 25 is. The dearer item is then taken, leaving 6
    // - 5 = 1 rage.
    for (const Case& c : {Case{10, -1}, Case{15, -1}, Case{25, 1}}) {
        SCOPED_TRACE(c.playerStrength);
        scene->userUnitsPooler.Reset();
        scene->enemyUnitsPooler.Reset();
        Record(unit).cost = {151, c.playerStrength};
        Player(unit, -2);
        ai->currentRagePoints = 6;
        ai->MakeDecisionForRage();
        EXPECT_EQ(ai->currentState, State::ATTACK);
        EXPECT_EQ(EnemyCount(ids[1]), c.dropped == 1 ? 1 : 0);
        EXPECT_EQ(EnemyCount(ids[0]), 0);
        EXPECT_EQ(ai->currentRagePoints, c.dropped == 1 ? 1 : 6);
    }
}

TEST_F(AIControllerTest, DangerDropsAtOnceWithoutSaving) {
    Battle(41);
    ai->UnloadMission();
    const std::vector<int> ids = NpcIds(2);
    Shape(ids[0], 151, 10, 100);
    Shape(ids[1], 151, 18, 1000);
    ai->npcUnitList = ids;
    const int unit = PlayerOnly();
    Record(unit).cost = {151, 100};
    Record(unit).speed = 1;
    Record(unit).attackRange = 1;
    Player(unit, 2).cruelness = 0;  // DEFENCE, strong: the commander saves up for the dearer item
    // Enough for the item at 10 but not for the one at 18. With cruelness at 0 no bonus joins the
    // 15, so the target below is exactly 15 + 6 = 21, which covers 18.
    ai->currentCouragePoints = 15;
    ai->MakeDecisionForCourage();
    EXPECT_EQ(EnemyCount(ids[0]), 0);
    // The player's front at 2 with reach 1 and speed 1 is (8 - 2 - 1) / 1 + 1 = 6 s from the commander's
    // front at 8: six more courage buys the dearer item.
    EXPECT_EQ(ai->waitCostCourage, 21);
    scene->userUnitsPooler.Reset();
    Player(unit, 5).cruelness = 0;  // DANGER
    ai->MakeDecisionForCourage();
    EXPECT_EQ(ai->currentState, State::DANGER);
    EXPECT_EQ(EnemyCount(ids[0]), 1);
    // The value -1 means that no saving is under way; the danger drop cancels the earlier target
    // of 21.
    EXPECT_EQ(ai->waitCostCourage, -1);
}

TEST_F(AIControllerTest, TrenchDecisionSendsAStrongTrenchOutButNeverTrenchZeroUpToMissionFour) {
    struct Case {
        int mission;
        int trench;
        int strength;      // of the commander's units in that trench
        bool playerAhead;  // a player unit past the middle: no ATTACK
        bool opens;
    };
    // The rows at 44 and 45 fix the lowest strength that opens a trench. Mission 4 holds back
    // trench 0 but not trench 1, and with the player past the middle even 60 is not enough.
    for (const Case& c :
         {Case{4, 0, 50, false, false}, Case{5, 0, 50, false, true}, Case{4, 1, 50, false, true},
          Case{5, 0, 44, false, false}, Case{5, 0, 45, false, true}, Case{5, 1, 60, true, false}}) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + " trench " + std::to_string(c.trench) +
                     " strength " + std::to_string(c.strength));
        Battle(c.mission);
        ai->UnloadMission();
        WaypointsHelperCtrl& lane = *scene->stage->WaypointsHelper;
        // The stage's own trenches are replaced by two at known places. Their order in the list is
        // the index that units and the opened-trench field refer to.
        lane.Trenches.clear();
        for (float x : {-2.0f, 4.0f}) {
            engine::GameObject& trench = engine::GameObject::Create("Trench", &lane.gameObject());
            trench.transform().SetPosition({x, 0, 0});
            lane.Trenches.push_back(&trench);
        }
        const int id = NpcIds(1)[0];
        Shape(id, 151, c.strength);
        Record(id).isWalkable = true;
        Record(id).inTrenchAttack = false;
        SceneItemBaseCtrl& unit = Enemy(id, c.trench == 0 ? -2.0f : 4.0f);
        // The unit is put in its trench by hand, with no frames run for it to walk there. Leaving
        // the trench clears isInTrench, which is what the check below reads.
        unit.currentTrenchIndex = c.trench;
        unit.isInTrench = true;
        if (c.playerAhead) Player(PlayerOnly(), 2).cruelness = 0;
        ai->InitForDecision();
        ai->MakeDecisionForTrenches();
        EXPECT_EQ(!unit.isInTrench, c.opens);
        EXPECT_EQ(scene->stage->temporaryOpenedTrenchEnemy, c.opens ? c.trench : -1);
    }
}

TEST_F(AIControllerTest, AirDropsLandByTheOpponentsCentreWithinTheLane) {
    Battle(41);
    ai->UnloadMission();
    struct Case {
        int id;
        float center;
        float front;
        float x;
    };
    // Item 250 lands 4 ahead of a centre at 0. The same shift from 5 would give 9, beyond the
    // lane's end at 8, so the result is held at 7.8. Item 59 lands on the centre itself.
    for (const Case& c : {Case{66, 0, 1, -2.5f}, Case{250, 0, 1, 4}, Case{250, 5, 6, 7.8f},
                          Case{195, -2, 3, 3}, Case{59, -1, 0, -1}}) {
        SCOPED_TRACE(c.id);
        scene->userUnitsPooler.Reset();
        Player(56, c.front);
        ai->opponentCenter = c.center;
        EXPECT_FLOAT_EQ(ai->GetDragAndDropItemPosition(c.id), c.x);
    }

    // An air drop out of its reach from the commander's front is paid and not dropped.
    const int id = NpcIds(1)[0];
    Shape(id, 151, 10);
    Data::SceneItemData& record = Record(id);
    record.dragAndDrop = true;
    record.dragRangeFromFrontUnit = true;
    record.radius = 2;
    scene->userUnitsPooler.Reset();
    ai->currentCouragePoints = 30;
    // Both positions are set by hand. From 6 with a radius of 2, a target at 3.9 is 2.1 away and
    // out of reach, while 4.1 is 1.9 away and within it.
    ai->ourFrontUnitPosition = 6;
    ai->opponentCenter = 3.9f;
    // A true result means the item was paid for, not that a unit appeared: the wallet falls from
    // 30 to 20 with none on the lane.
    EXPECT_TRUE(ai->DropUnit(items->GetSceneItemById(id)));
    EXPECT_EQ(ai->currentCouragePoints, 20);
    EXPECT_EQ(EnemyCount(id), 0);
    ai->opponentCenter = 4.1f;
    EXPECT_TRUE(ai->DropUnit(items->GetSceneItemById(id)));
    EXPECT_EQ(EnemyCount(id), 1);
    ASSERT_TRUE(scene->lastDroppedEnemy);
    EXPECT_FLOAT_EQ(scene->lastDroppedEnemy->currentPositionX(), 4.1f);
    EXPECT_FALSE(ai->DropUnit(nullptr));
    ai->currentCouragePoints = 5;
    EXPECT_FALSE(ai->DropUnit(items->GetSceneItemById(id))) << "too few points";
}

TEST_F(AIControllerTest, NothingIsDecidedOnceTheWarHasEndedButCourageStillRefills) {
    Battle(41);
    scene->Defeated();
    const int before = EnemyCount(56);
    ai->currentCouragePoints = 50;
    host->RunFor(3);
    // At least, not exactly: three seconds bring three regular refills of 2, and the immediate one
    // at the start of the battle may add another.
    EXPECT_GE(ai->currentCouragePoints, 50 + 3 * 2) << "the refill goes on, nothing is spent";
    EXPECT_EQ(scene->enemyUnitsPooler.ActiveCount(), 0);
    EXPECT_EQ(EnemyCount(56), before);
}

// ---- A battle without its wave graph ----------------------------------------------------------------------

TEST_F(AIControllerTest, WithoutItsGraphMissionTwelveGetsTheCommandersDropsTheSameForTheSameSeed) {
    const auto run = [&] {
        // A fresh commander: a battle start keeps some of the last battle's fields.
        engine::Destroy(&ai->gameObject());
        // The destroy takes effect during a frame, so one is run before the new commander is
        // created.
        host->Frame();
        ai = &engine::GameObject::Create("Commander").AddComponent<AIController>();
        // Seeded before the battle loads, so that draws made while loading also repeat from run to
        // run.
        engine::Random::InitState(kSeed);
        Battle(12);
        EXPECT_FALSE(waves->_isPlaying);
        EXPECT_TRUE(ai->IsRunning());
        const float start = engine::Time::time();
        std::vector<std::pair<float, int>> log;
        std::set<std::string> seen;
        // 240 frames of 0.25 s make one minute of battle.
        for (int frame = 0; frame < 60 * 4; ++frame) {
            host->Frame();
            for (const auto& ref : scene->enemyUnitsPooler.pooledItems)
                if (const SceneItemBaseCtrl* item = ref.get();
                    item && item->gameObject().activeInHierarchy() && seen.insert(item->instanceId).second)
                    log.emplace_back(engine::Time::time() - start, item->itemId);
        }
        scene->UnloadMission();
        return log;
    };
    const auto first = run();
    // An empty log would let both the loop and the comparison of the two runs pass without testing
    // anything.
    ASSERT_FALSE(first.empty());
    for (const auto& [time, id] : first) {
        SCOPED_TRACE(time);
        // Courage decisions every 2 s, rage decisions every 8 s: every drop falls on an even second.
        EXPECT_FLOAT_EQ(std::fmod(time, 2.0f), 0.0f);
    }
    // Compares times and item ids in order, so a drop that comes one frame later also counts as a
    // difference.
    EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace battle_test
