// Walking the lane: point to point, the trench table, guard positions that move up with the front, the
// ends of the lane, the spy's bomb, and that nothing restarts a corpse (over the harness's test lane).
#include <gtest/gtest.h>

#include <cmath>

#include "UnitHarness.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "common/Config.hpp"
#include "engine/core/Templates.hpp"
#include "units/ItemIds.hpp"
#include "units/SceneItemWalkHelperCtrl.hpp"
#include "units/SceneItemWaveGraphHelperCtrl.hpp"

namespace units_test {
namespace {

// Each test drops units on the small authored lane, runs frames until they stop, and checks where
// they stand and what the battle made of it. Players walk from x = -8 towards higher trench
// indexes, enemies from x = 8 towards lower ones. The stage's front and opened-trench fields steer
// where they stop, so tests set them by hand to reach a situation without playing up to it.
class WalkTest : public UnitHarness {
protected:
    // The base set-up must come first, as it loads the battle that owns the stage. Three trenches
    // are required because the tests use trench indexes as indexes into kTrenches.
    void SetUp() override {
        UnitHarness::SetUp();
        stage = scene->stage.get();
        ASSERT_NE(stage, nullptr);
        ASSERT_EQ(stage->WaypointsHelper->TrenchCount(), 3);
    }

    // A player item placed at the start and walking, as a button drop places it.
    SceneItemBaseCtrl& Drop(int itemId) {
        SceneItemBaseCtrl* item = scene->DropUnitHard(itemId, {});
        EXPECT_NE(item, nullptr);
        return *item;
    }
    SceneItemBaseCtrl& DropEnemy(int itemId) {
        SceneItemBaseCtrl* item = scene->DropEnemy(itemId);
        EXPECT_NE(item, nullptr);
        return *item;
    }
    // Runs until the item stops walking (or leaves the field); false when it still walks after `seconds`.
    bool RunUntilStopped(SceneItemBaseCtrl& item, float seconds = 60) {
        // RunUntil counts frames, so 60 s become 3600 at 60 frames a second. An item that is not
        // walking meets the condition straight away, so it has to be started before this call. The
        // end of the war also counts as a stop, which lets the tests of the lane's ends use the
        // same helper.
        return host->RunUntil(
            [&] {
                return !item.gameObject().activeSelf() || !item.WalkHelper->walkStarted || scene->warEnded;
            },
            static_cast<int>(seconds * 60));
    }

    StageItemBaseCtrl* stage = nullptr;
};

TEST_F(WalkTest, UnitsOfBothSidesWalkPointToPointAtTheirSpeed) {
    SceneItemBaseCtrl& player = Drop(kRifleman);
    SceneItemBaseCtrl& enemy = DropEnemy(kRifleman);
    EXPECT_EQ(player.GetRenderState(), Data::State::WALK);
    // The start points are -8 and 8, so the first targets are the neighbouring points, two units
    // further in.
    EXPECT_FLOAT_EQ(player.WalkHelper->_targetPosition.x, -6);
    EXPECT_FLOAT_EQ(enemy.WalkHelper->_targetPosition.x, 6);
    const float speed = player.WalkHelper->_speed;
    host->RunFor(1.0f);
    // The tolerance is the distance of one frame, since the walk may begin a frame sooner or later
    // than the clock.
    EXPECT_NEAR(player.currentPositionX(), -8 + speed, speed / 60 + 1e-4);
    EXPECT_LT(enemy.currentPositionX(), 8);
    // Each point is reached exactly and the walk heads on to the next one.
    ASSERT_TRUE(host->RunUntil([&] { return player.WalkHelper->_targetPosition.x == -4; }, 600));
    EXPECT_GE(player.currentPositionX(), -6.0f);
    // Comparing floats for equality works here because the walk puts the unit on the point itself
    // instead of stepping past it. If that never happens the run ends after 600 frames and the
    // next check reports it.
    host->RunUntil([&] { return player.currentPositionX() == -4.0f; }, 600);
    EXPECT_EQ(player.currentPositionX(), -4.0f) << "lands on the trench exactly";
}

// Each unit's speed lies within 0.1 of its record, so two of them can be at most 0.2 apart. Fifty
// drops sample the spread, with a little slack for float rounding.
TEST_F(WalkTest, TwoUnitsDroppedTogetherDifferInSpeedByAtMostTwoTenths) {
    const float record = Record(kRifleman).speed;
    for (int i = 0; i < 50; ++i) {
        SceneItemBaseCtrl& unit = Drop(kRifleman);
        ASSERT_GE(unit.WalkHelper->_speed, record - 0.1f - 1e-6f);
        ASSERT_LE(unit.WalkHelper->_speed, record + 0.1f + 1e-6f);
        unit.Unload();
    }
}

TEST_F(WalkTest, TheTrenchTableDecidesWhereAPlayerUnitStops) {
    struct Case {
        const char* what;
        int front, opened;
        bool boss, avoid;
        // The front and opened columns hold trench indexes, with -1 for none. With the front at 1
        // and trench 1 opened, for instance, the unit passes x = -4 and x = 0 and stops at x = 4,
        // trench 2.
        int stopsIn;  // -1: walks off the enemy's end
    } cases[] = {
        {"no front: the first trench", -1, -1, false, false, 0},
        {"front at 2: passes 0 and 1", 2, -1, false, false, 2},
        {"front at 2 opened: passes all", 2, 2, false, false, -1},
        {"front at 1 opened: the next one", 1, 1, false, false, 2},
        {"avoids trenches", -1, -1, false, true, -1},
        {"boss mission: trench 0 only of 0..2", 0, -1, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All the inputs are set again for each case, because a unit that enters a trench moves
        // the front and the records keep their changes between cases.
        stage->occuppiedTrench = c.front;
        stage->temporaryOpenedTrench = c.opened;
        scene->currentMissionType = c.boss ? Data::MissionType::BOSSES : Data::MissionType::CAMPAIGN;
        Record(kRifleman).avoidTrench = c.avoid;
        Record(kRifleman).crossBorder = false;
        SceneItemBaseCtrl& unit = Drop(kRifleman);
        // Crossing the enemy's end without crossBorder leaves it standing there.
        RunUntilStopped(unit);
        if (c.stopsIn >= 0) {
            EXPECT_TRUE(unit.isInTrench);
            EXPECT_EQ(unit.currentTrenchIndex, c.stopsIn);
            EXPECT_EQ(unit.currentPositionX(), kTrenches[c.stopsIn]);
            EXPECT_EQ(unit.GetRenderState(), Data::State::IDLE);
        } else {
            EXPECT_FALSE(unit.isInTrench);
            EXPECT_EQ(unit.currentPositionX(), 8.0f);
            // The index follows the trenches a unit walks past as well as those it enters, so it
            // reads 2 here although the unit stands in none.
            EXPECT_EQ(unit.currentTrenchIndex, 2) << "the last trench passed";
        }
        EXPECT_FALSE(scene->warEnded);
        // Taken off the field so the next case starts without this unit on the lane.
        unit.Unload();
    }
}

// Holding a trench does not close it to the player's own units: the second one stops at the front
// the first has set. Which of them arrives first does not matter to the checks.
TEST_F(WalkTest, TwoRunAndHitUnitsStopInTheSameTrenchAndTheFrontMovesUp) {
    SceneItemBaseCtrl& first = Drop(kRifleman);
    host->RunFor(0.5f);
    SceneItemBaseCtrl& second = Drop(kRifleman);
    RunUntilStopped(first);
    RunUntilStopped(second);
    EXPECT_EQ(first.currentTrenchIndex, 0);
    EXPECT_EQ(second.currentTrenchIndex, 0);
    EXPECT_EQ(stage->occuppiedTrench, 0) << "the trench became the player's front";
}

// For enemies a lower front index means a further advance. With their front at 1, the second enemy
// passes trench 2 at x = 4 and stops in trench 1 at x = 0.
TEST_F(WalkTest, AnEnemyEntersTheTrenchNearestItUnlessItsSideHoldsIt) {
    SceneItemBaseCtrl& first = DropEnemy(kRifleman);
    RunUntilStopped(first);
    EXPECT_EQ(first.currentTrenchIndex, 2);
    EXPECT_EQ(stage->occuppiedTrenchEnemy, 2);
    // Trench 2 is now the enemy's own: the next one passes it and enters trench 1.
    stage->occuppiedTrenchEnemy = 1;
    SceneItemBaseCtrl& second = DropEnemy(kRifleman);
    RunUntilStopped(second);
    EXPECT_EQ(second.currentTrenchIndex, 1);
    EXPECT_EQ(second.currentPositionX(), 0.0f);
}

TEST_F(WalkTest, AGuardKeeperHoldsBehindTheFrontAndMovesUpWhenTheFrontMoves) {
    const float distance = Record(kOfficer).guardDistance;
    // With a distance of zero the guard position would be the trench itself and the checks could
    // not tell the two apart.
    ASSERT_GT(distance, 0);
    SceneItemBaseCtrl& officer = Drop(kOfficer);
    // With no front yet, the position is measured from trench 0 at x = -4, back towards the
    // player's end.
    EXPECT_FLOAT_EQ(officer.WalkHelper->guardPositionX, -4 - distance);
    RunUntilStopped(officer);
    EXPECT_TRUE(officer.guardPositionReached);
    EXPECT_GE(officer.currentPositionX(), -4 - distance);
    // The officer stops on the first frame at or past its position, so it may overshoot by up to
    // one frame's walk; 0.05 leaves room for that.
    EXPECT_LT(officer.currentPositionX(), -4 - distance + 0.05f);
    host->RunFor(2.0f);
    EXPECT_FALSE(officer.WalkHelper->walkStarted) << "it holds";

    // A rifleman takes trench 1: the front moves, the officer walks up behind it.
    stage->occuppiedTrench = 0;
    SceneItemBaseCtrl& rifleman = Drop(kRifleman);
    // Opened before a frame has run, so the rifleman passes trench 0 and takes trench 1. That is
    // what moves the front.
    stage->temporaryOpenedTrench = 0;
    RunUntilStopped(rifleman);
    ASSERT_EQ(rifleman.currentTrenchIndex, 1);
    EXPECT_EQ(stage->occuppiedTrench, 1);
    // Now measured from trench 1 at x = 0. The officer was standing still, so walkStarted shows
    // that the move of the front itself set it off again.
    EXPECT_FLOAT_EQ(officer.WalkHelper->guardPositionX, 0 - distance);
    EXPECT_TRUE(officer.WalkHelper->walkStarted);
    RunUntilStopped(officer);
    EXPECT_NEAR(officer.currentPositionX(), -distance, 0.05f);

    // A guard position never moves back.
    stage->occuppiedTrench = 0;
    // A front back at trench 0 would give -4 - distance, which lies behind the present -distance,
    // so the call refuses it and keeps the old value.
    EXPECT_FALSE(officer.AssignNewGuardDistance());
    EXPECT_FLOAT_EQ(officer.WalkHelper->guardPositionX, 0 - distance);
}

TEST_F(WalkTest, CrossingTheEnemysEndWinsAndAnEnemyAtThePlayersEndLoses) {
    // Both settings are needed: avoidTrench takes the runner past all three trenches, and
    // crossBorder lets it win at x = 8 instead of standing there as in the trench table test.
    Record(kRifleman).crossBorder = true;
    Record(kRifleman).avoidTrench = true;
    SceneItemBaseCtrl& runner = Drop(kRifleman);
    RunUntilStopped(runner);
    EXPECT_TRUE(scene->warEnded);
    EXPECT_TRUE(scene->warPassed) << "a victory";
}

TEST_F(WalkTest, AnEnemyAtThePlayersEndLosesTheBattleButOnlyWhileTheWarRuns) {
    // Avoiding trenches brings the enemy down the whole lane to x = -8 without a stop.
    Record(kRifleman).avoidTrench = true;
    SceneItemBaseCtrl& enemy = DropEnemy(kRifleman);
    RunUntilStopped(enemy);
    EXPECT_EQ(enemy.currentPositionX(), -8.0f);
    EXPECT_TRUE(scene->warEnded);
    EXPECT_FALSE(scene->warPassed) << "a defeat";
    EXPECT_TRUE(Has("ui.ShowResultWindow 0"));
}

TEST_F(WalkTest, TheSpyPlantsItsBombAndWalksBackToLeaveAtThePlayersEnd) {
    // The spy walks from -8 to this point and then leaves the field. A bomb and a second spy, both
    // taken from the enemy pool, replace it.
    scene->spygirlTargetPosition = {1, 0, 0};
    SceneItemBaseCtrl& spy = *scene->AddSceneItem(ItemIds::SPY, {}, false, {-8, 0, 0});
    spy.WalkHelper->StartWalk();  // the attack cycle starts an item without targets walking
    ASSERT_TRUE(host->RunUntil([&] { return !spy.gameObject().activeSelf(); }, 60 * 60));
    SceneItemBaseCtrl* bomb = nullptr;
    SceneItemBaseCtrl* back = nullptr;
    for (const auto& slot : scene->enemyUnitsPooler.pooledItems) {
        SceneItemBaseCtrl* item = slot.get();
        // Pool slots can be empty or hold items that are switched off, and neither kind is on the
        // field.
        if (item == nullptr || !item->gameObject().activeSelf()) continue;
        if (item->itemId == ItemIds::TIME_BOMB) bomb = item;
        if (item->itemId == ItemIds::SPY) back = item;
    }
    ASSERT_NE(bomb, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_GE(bomb->currentPositionX(), 1.0f);
    // The spy acts on the first frame at or past x = 1, so the bomb may lie up to a frame's walk
    // beyond it.
    EXPECT_LT(bomb->currentPositionX(), 1.05f);
    EXPECT_EQ(bomb->itemLevel, spy.itemLevel);
    EXPECT_TRUE(back->WalkHelper->walkStarted);
    ASSERT_TRUE(host->RunUntil([&] { return !back->gameObject().activeSelf(); }, 60 * 60));
    // The second spy comes from the enemy pool, yet its arrival at x = -8 must not count as the
    // defeat that an ordinary enemy brings there.
    EXPECT_FALSE(scene->warEnded) << "the returning spy leaves at the player's end, it wins nothing";
}

TEST_F(WalkTest, NothingStartsADeadItemWalking) {
    SceneItemBaseCtrl& unit = Drop(kRifleman);
    RunUntilStopped(unit);
    ASSERT_TRUE(unit.isInTrench);
    unit.Kill();
    // From here each route that could set a unit walking is tried on the corpse: opening its
    // trench through the scene, opening it on the unit, the news of a new front, and a direct
    // start.
    scene->OpenTrench(unit.currentTrenchIndex);
    unit.OpenTrench();
    unit.OnOccuppiedNewTrench();
    unit.WalkHelper->StartWalk();
    EXPECT_FALSE(unit.WalkHelper->walkStarted);
    EXPECT_EQ(unit.GetRenderState(), Data::State::DESTROYED);
    // The flags alone could hide a drift, so the position has to stay exactly the same for a
    // second as well.
    const float x = unit.currentPositionX();
    host->RunFor(1.0f);
    EXPECT_EQ(unit.currentPositionX(), x);
}

TEST_F(WalkTest, OpeningATrenchSendsItsLivingUnitsOn) {
    SceneItemBaseCtrl& unit = Drop(kRifleman);
    RunUntilStopped(unit);
    ASSERT_EQ(unit.currentTrenchIndex, 0);
    // The order takes effect within the call: the unit has left the trench and is walking before
    // another frame runs.
    scene->OpenTrench(0);
    EXPECT_FALSE(unit.isInTrench);
    EXPECT_TRUE(unit.WalkHelper->walkStarted);
    RunUntilStopped(unit);
    EXPECT_EQ(unit.currentTrenchIndex, 1) << "passes its own trench, stops in the next";
}

TEST_F(WalkTest, UnderTheTimedCommanderAnEnemyLeavesItsTrenchAfterTheMissionsWait) {
    Config::newAISystem = false;
    stage->isTimedout = false;
    ASSERT_NE(stage->missionData, nullptr);
    // The wait falls between 2 and 3 s. The checks sit just outside that range: at 1.9 s the enemy
    // must still be there, at 1.9 + 1.2 = 3.1 s it must be gone.
    stage->missionData->waitTimeMin = 2;
    stage->missionData->waitTimeMax = 3;
    SceneItemBaseCtrl& enemy = DropEnemy(kRifleman);
    RunUntilStopped(enemy);
    ASSERT_TRUE(enemy.isInTrench);
    ASSERT_EQ(enemy.currentTrenchIndex, 2);
    host->RunFor(1.9f);
    EXPECT_TRUE(enemy.isInTrench);
    host->RunFor(1.2f);
    EXPECT_FALSE(enemy.isInTrench) << "no stationary guard is asked of this trench: it leaves";
    EXPECT_TRUE(enemy.WalkHelper->walkStarted);
    EXPECT_FALSE(scene->warEnded);
}

TEST_F(WalkTest, TheOffensivenessOfAWaveSetsHowLongAnEnemyHoldsItsTrench) {
    struct Case {
        float offensiveness;
        // More offensive waves wait less, but not in proportion: 0.5 gives 18 s and 0.1 gives 60
        // s. The value 0.01 gives the same 120 s as zero, and -1 gives 1000 s, far longer than the
        // others.
        int seconds;
    } cases[] = {{1, 0}, {0.5f, 18}, {0.1f, 60}, {0, 120}, {0.01f, 120}, {-1, 1000}};
    for (const Case& c : cases)
        EXPECT_EQ(SceneItemWaveGraphHelperCtrl::TrenchWaitTime(c.offensiveness), c.seconds)
            << c.offensiveness;

    // Switched on before the drop, and the helper gets its parent and offensiveness before a frame
    // runs, so they are in place when the enemy reaches its trench.
    Config::newWaveGrapgSystem = true;
    SceneItemBaseCtrl& enemy = DropEnemy(kRifleman);
    ASSERT_NE(enemy.WaveGraphHelper, nullptr);
    enemy.WaveGraphHelper->SetParent(&enemy);
    enemy.WaveGraphHelper->SetOffensiveness(0.5f);
    RunUntilStopped(enemy);
    ASSERT_EQ(enemy.currentTrenchIndex, 2);
    // The wait for 0.5 is 18 s, so the enemy is still in at 17.5 s and out at 18.5 s.
    host->RunFor(17.5f);
    EXPECT_TRUE(enemy.isInTrench);
    host->RunFor(1.0f);
    EXPECT_FALSE(enemy.isInTrench) << "left after 18 s";
    RunUntilStopped(enemy);
    EXPECT_EQ(enemy.currentTrenchIndex, 1);
    EXPECT_TRUE(enemy.isInTrench) << "holds the next trench again";
}

TEST_F(WalkTest, AnEnemyFleesItsTrenchFromAnAirDroppedUnitNearby) {
    Config::newWaveGrapgSystem = true;
    SceneItemBaseCtrl& enemy = DropEnemy(kRifleman);
    enemy.WaveGraphHelper->SetParent(&enemy);
    enemy.WaveGraphHelper->SetRunFromAU(true);
    RunUntilStopped(enemy);
    ASSERT_TRUE(enemy.isInTrench);
    // The record is marked before the units are placed, so both count as dropped from the air.
    Record(250).dragAndDrop = true;
    scene->AddSceneItem(250, {}, false, {1.4f, 0, 0});  // 2.6 away: stays
    host->Frames(2);
    EXPECT_TRUE(enemy.isInTrench);
    // The enemy stands in trench 2 at x = 4, so the two drops put the fleeing distance between 2.4
    // and 2.6. The first unit stays on the field and still does not scare it off.
    scene->AddSceneItem(250, {}, false, {1.6f, 0, 0});  // 2.4 away: flees
    host->Frames(2);
    EXPECT_FALSE(enemy.isInTrench);
}

}  // namespace
}  // namespace units_test
