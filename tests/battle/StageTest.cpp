/*
 * Drives the real stage of a loaded mission through its rules and timings: the truck, the trench
 * fronts and openings, the surges after the time limit, the choice of enemy units, the waves and
 * the end of a battle. A test calls Init, then Load, and then moves the game clock with
 * host->RunFor, often to just before and just after an expected event. Item and mission records
 * are edited in place, before Load where the load depends on them. An unload ends the stage, so
 * RealStage has to be asked again after the next Load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "LaneFixture.hpp"
#include "common/Config.hpp"
#include "engine/time/Time.hpp"

namespace battle_test {
namespace {

// The helpers skip the walk to a trench: a test places units where it needs them and tells the
// stage about arrivals and deaths itself.
class Stage : public LaneFixture {
protected:
    // A player item of `id` on the field at trench `trench`, inside it.
    SceneItemBaseCtrl* PlayerInTrench(int trench, int id = 56) {
        SceneItemBaseCtrl* unit = scene->AddSceneItem(id, "", false, Lane()->TrenchPosition(trench));
        // Set by hand because the unit has not walked here. This does not move the front; for that
        // a test still has to call OnUserUnitReachedTrench.
        unit->currentTrenchIndex = trench;
        unit->isInTrench = true;
        return unit;
    }
    // The unit dies before the stage is told, so when the stage looks for the new front the dead
    // unit no longer holds a trench.
    void Kill(SceneItemBaseCtrl* unit) {
        unit->Kill();
        RealStage()->OnUnitKilled(*unit);
    }
};

TEST_F(Stage, TruckArrivesHalfASecondAfterInitAndItsLossLosesTheBattle) {
    Init();
    Load(4);
    EXPECT_FALSE(RealStage()->truck);
    // This run and the next one stand on either side of the half second: nothing at 0.45 s, the
    // truck at 0.55 s.
    host->RunFor(0.45f);
    EXPECT_FALSE(RealStage()->truck);
    host->RunFor(0.1f);
    SceneItemBaseCtrl* truck = RealStage()->truck.get();
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->itemId, store->GetSelectedTruck());
    EXPECT_FLOAT_EQ(truck->transform().position().x, Lane()->StartPoint->transform().position().x + 0.5f);
    EXPECT_EQ(truck->GetRenderState(), Data::State::IDLE);

    // Shakes for a second; a destroyed truck does not shake.
    RealStage()->ShakeTruck();
    host->Frame();
    EXPECT_EQ(truck->GetRenderState(), Data::State::SHAKE);
    host->RunFor(1.05f);
    EXPECT_EQ(truck->GetRenderState(), Data::State::IDLE);

    // Killed directly, without the helper: the truck's death alone has to end the war as a defeat.
    truck->Kill();
    EXPECT_TRUE(scene->warEnded);
    EXPECT_FALSE(scene->warPassed);
    EXPECT_TRUE(Has("ui.ShowResultWindow 0"));
}

TEST_F(Stage, TrenchOpeningTables) {
    Init();
    Load(45);
    StageItemBaseCtrl& stage = *RealStage();
    ASSERT_EQ(stage.TrenchCount(), 5);
    struct Row {
        int trench;
        bool open;
        bool openEnemy;
    };
    // Player front at 2, momentary opening 3; enemy front at 3 (newer commander), momentary opening 1.
    stage.occuppiedTrench = 2;
    stage.temporaryOpenedTrench = 3;
    stage.occuppiedTrenchEnemy = 3;
    stage.temporaryOpenedTrenchEnemy = 1;
    Config::newAISystem = true;
    // For the player, trenches behind the front (0 and 1) are open, the front 2 is closed, 3 is
    // open for the moment and 4 is closed. The enemy comes from the other end: 4 lies behind its
    // front at 3 and is open, 1 is open for the moment, and 0, 2 and 3 are closed.
    const std::vector<Row> rows = {
        {0, true, false}, {1, true, true}, {2, false, false}, {3, true, false}, {4, false, true}};
    for (const Row& row : rows) {
        EXPECT_EQ(stage.IsTrenchOpen(row.trench), row.open) << row.trench;
        EXPECT_EQ(stage.IsTrenchOpenEnemy(row.trench), row.openEnemy) << row.trench;
    }
    // Without the newer commander the enemy passes every trench exactly once the time is out.
    Config::newAISystem = false;
    // The enemy's front and momentary opening are still set from above, yet even trenches 4 and 1
    // are closed, so these fields have no say in this mode.
    for (int t = 0; t < 5; ++t)
        EXPECT_FALSE(stage.IsTrenchOpenEnemy(t)) << t;
    stage.isTimedout = true;
    for (int t = 0; t < 5; ++t)
        EXPECT_TRUE(stage.IsTrenchOpenEnemy(t)) << t;
}

TEST_F(Stage, FrontTrenchMovesOnArrivalAndFallsBackOnDeath) {
    Init();
    Load(45);
    StageItemBaseCtrl& stage = *RealStage();
    SceneItemBaseCtrl* first = PlayerInTrench(0);
    stage.OnUserUnitReachedTrench(*first);
    EXPECT_EQ(stage.occuppiedTrench, 0);
    SceneItemBaseCtrl* second = PlayerInTrench(2);
    stage.OnUserUnitReachedTrench(*second);
    EXPECT_EQ(stage.occuppiedTrench, 2);
    // Arrives behind the front. The front is the highest trench reached, so it stays at 2, but the
    // unit is counted in trench 1 and can take over later.
    SceneItemBaseCtrl* third = PlayerInTrench(1);
    stage.OnUserUnitReachedTrench(*third);
    EXPECT_EQ(stage.occuppiedTrench, 2);
    EXPECT_EQ(stage.GetUnitsCount(1), 1);

    // The unit named by trench 1 has walked out of it: it still counts by its last trench.
    third->isInTrench = false;
    // The front falls to the highest trench that still has a living unit: 2, then 1, then 0, and
    // -1 when none is left.
    Kill(second);
    EXPECT_EQ(stage.occuppiedTrench, 1);
    Kill(third);
    EXPECT_EQ(stage.occuppiedTrench, 0);
    Kill(first);
    EXPECT_EQ(stage.occuppiedTrench, -1);

    // The enemy's front: the lowest trench reached, back to the trench count when nobody is left.
    SceneItemBaseCtrl* enemy = scene->DropEnemy(58, Lane()->TrenchPosition(3));
    ASSERT_NE(enemy, nullptr);
    enemy->OnEnemyUnitReachedTrench(3);
    EXPECT_EQ(stage.occuppiedTrenchEnemy, 3);
    EXPECT_EQ(stage.GetUnitsCountEnemy(3), 1);
    Kill(enemy);
    EXPECT_EQ(stage.occuppiedTrenchEnemy, 5);

    // After the war nothing moves.
    scene->Victory();
    // A unit in the last trench would normally take the front to 4; after the victory it stays at
    // -1.
    SceneItemBaseCtrl* late = PlayerInTrench(4);
    stage.OnUserUnitReachedTrench(*late);
    EXPECT_EQ(stage.occuppiedTrench, -1);
}

TEST_F(Stage, OneMomentarySlotPerSideClearedByTheRoutineThatSetIt) {
    Init();
    Load(45);
    StageItemBaseCtrl& stage = *RealStage();
    // There is one slot, so opening trench 2 a second later replaces trench 1 without restarting
    // the first routine's clock. The checks fall at 1.0 + 2.9 = 3.9 s and at 4.1 s, around that
    // routine's end.
    stage.OpenTrench(1);
    host->RunFor(1.0f);
    stage.OpenTrench(2);
    EXPECT_EQ(stage.temporaryOpenedTrench, 2);
    host->RunFor(2.9f);
    EXPECT_EQ(stage.temporaryOpenedTrench, 2);
    // The first routine's 4 s are over: the second trench was open for 3 s only.
    host->RunFor(0.2f);
    EXPECT_EQ(stage.temporaryOpenedTrench, -1);
    // The enemy's slot is a separate one: filling it leaves the player's at -1.
    stage.OpenTrenchEnemy(3);
    EXPECT_EQ(stage.temporaryOpenedTrenchEnemy, 3);
    EXPECT_EQ(stage.temporaryOpenedTrench, -1);
}

TEST_F(Stage, HoldingFlagsStayForTheMission) {
    Init();
    Load(45);  // the shipped record holds trenches 1 and 2
    StageItemBaseCtrl& stage = *RealStage();
    ASSERT_TRUE(stage.finishedHoldingTrenches);
    EXPECT_FALSE((*stage.finishedHoldingTrenches)[1]);
    stage.SetFinishHoldTimeForTrench(1);
    // Takes the trench and loses it again after the holding time was finished. The flag must not
    // go back with the front.
    SceneItemBaseCtrl* unit = PlayerInTrench(1);
    stage.OnUserUnitReachedTrench(*unit);
    Kill(unit);
    EXPECT_TRUE((*stage.finishedHoldingTrenches)[1]);
    stage.SetFinishHoldTimeForTrench(12);  // out of range: ignored
    scene->UnloadMission();
    Load(4);  // no holding trenches
    EXPECT_FALSE(RealStage()->finishedHoldingTrenches);
}

TEST_F(Stage, StationaryEnemiesOfMissionThirtyHard) {
    // Unlocks all candidates, so that rank plays no part in which of them are placed.
    for (int id : StageItemBaseCtrl::kStationaryCandidates)
        items->GetSceneItemById(id)->npcUnlockRank = 0;
    items->GetMissionItem(30)->difficulty = Data::DIFFICULTY::HARD;
    Init();
    Load(30);
    ASSERT_EQ(RealStage()->TrenchCount(), 4);
    // Collects the candidates on the field by item id with their x. Item 115 is included so that
    // it would raise the count if it were placed; three entries are expected.
    auto stationary = [this] {
        std::map<int, float> out;
        for (SceneItemBaseCtrl* item : OnField(true))
            if (item->itemId == 75 || item->itemId == 73 || item->itemId == 90 || item->itemId == 115)
                out[item->itemId] = item->transform().position().x;
        return out;
    };
    host->RunFor(0.9f);
    EXPECT_TRUE(stationary().empty());
    host->RunFor(0.2f);
    const std::map<int, float> placed = stationary();
    ASSERT_EQ(placed.size(), 3u);
    // The candidates are handed out from the last trench towards the first, each 2 beyond its
    // trench. Of the four trenches, 3, 2 and 1 get one of these.
    EXPECT_FLOAT_EQ(placed.at(75), Lane()->TrenchPosition(3).x + 2);
    EXPECT_FLOAT_EQ(placed.at(73), Lane()->TrenchPosition(2).x + 2);
    EXPECT_FLOAT_EQ(placed.at(90), Lane()->TrenchPosition(1).x + 2);

    // A boss mission places none.
    scene->UnloadMission();
    Load(554);
    host->RunFor(1.5f);
    EXPECT_TRUE(stationary().empty());
}

TEST_F(Stage, TimeoutSurgesFiveTimesTenWithTheirCadence) {
    OnlyEnemyUnit(56);
    Init();
    Load(45);
    host->RunFor(1.5f);  // the stationary enemies are placed
    const std::size_t before = OnField(true).size();
    auto dropped = [&] {
        std::size_t count = 0;
        for (SceneItemBaseCtrl* item : OnField(true))
            if (item->itemId == 56) ++count;
        // Both counts are unsigned, so subtracting a larger one would wrap round to a huge number.
        // Taking the smaller of the two makes the result stop at 0.
        return count - std::min(count, before);
    };
    RealStage()->StartTimeoutCatastrophe();
    EXPECT_TRUE(RealStage()->isTimedout);
    // The first place drops at once; then one every 0.15 s: ten in 1.35 s.
    EXPECT_EQ(dropped(), 1u);
    // The tenth drop comes after nine waits: 9 x 0.15 = 1.35 s.
    host->RunFor(1.40f);
    EXPECT_EQ(dropped(), 10u);
    // Then 4 s without a drop after the surge's last wait.
    host->RunFor(3.9f);
    EXPECT_EQ(dropped(), 10u);
    host->RunFor(0.3f);
    EXPECT_EQ(dropped(), 11u);
    // Surges start 5.5 s apart, so the fifth begins at 22 s and a sixth would begin at 27.5 s.
    // This run ends after 35 s, long enough to show that there are only five.
    host->RunFor(30.0f);
    EXPECT_EQ(dropped(), 50u);
}

TEST_F(Stage, ASpecialWeaponCountsAsPickedInASurgeAndStillWaits) {
    // Gas is left as the only choice, so each place in the surge has to pick it.
    OnlyEnemyUnit(StageItemBaseCtrl::kGas);
    Init();
    Load(45);
    const std::size_t before = OnField(true).size();
    RealStage()->StartTimeoutCatastrophe();
    const float start = engine::Time::time();
    // Stops before the next place, which would come at 1.05 s and move the recorded time on.
    host->RunFor(1.0f);
    // Places at 0, 0.15, ... 0.9 s each record the pick; nothing is dropped.
    const float last = RealStage()->_npcItemLastUsedTimes.at(StageItemBaseCtrl::kGas);
    EXPECT_NEAR(last - start, 0.9f, 0.02f);
    EXPECT_EQ(OnField(true).size(), before);
}

TEST_F(Stage, NoSurgeAfterTheWarEnds) {
    OnlyEnemyUnit(56);
    Init();
    Load(45);
    auto count56 = [&] {
        std::size_t count = 0;
        for (SceneItemBaseCtrl* item : OnField(true))
            count += item->itemId == 56;
        return count;
    };
    RealStage()->StartTimeoutCatastrophe();
    // Four places have passed by now, at 0, 0.15, 0.3 and 0.45 s. The war ends in the middle of a
    // surge, with six drops still to come.
    host->RunFor(0.5f);
    const std::size_t during = count56();
    scene->Victory();
    host->RunFor(10.0f);
    EXPECT_EQ(count56(), during);
}

TEST_F(Stage, TimeLimitStartsTheSurgesOnlyBeforeTheWarEnds) {
    Init();
    // The limit has to be in the record before Load, since that is when the mission's clock is set
    // up.
    items->GetMissionItem(45)->timeout = 5;
    Load(45);
    host->RunFor(5.1f);
    EXPECT_TRUE(RealStage()->isTimedout);
    scene->UnloadMission();

    Load(45);
    // Won before the limit of 5 s is reached, so the limit then passes without effect.
    scene->Victory();
    host->RunFor(5.1f);
    EXPECT_FALSE(RealStage()->isTimedout);
    scene->UnloadMission();

    // A timeout of -1 means no limit at all; 20 s go by without a surge.
    items->GetMissionItem(45)->timeout = -1;
    Load(45);
    host->RunFor(20.0f);
    EXPECT_FALSE(RealStage()->isTimedout);
}

TEST_F(Stage, UnitPickDrawsByWeightEveryEntryAndEndsWhenNothingIsUsable) {
    Init();
    Load(45);
    StageItemBaseCtrl& stage = *RealStage();
    // Takes the weight from every enemy unit, so that only the two given one below can be drawn.
    for (int npc : items->GetNPCList())
        if (auto record = items->GetSceneItemById(npc)) record->probablility = 0;
    auto a = items->GetSceneItemById(56);
    auto b = items->GetSceneItemById(57);
    ASSERT_TRUE(a && b);
    // Removes the other reasons to refuse a unit, preparation, field limit and rank, so the
    // weights alone decide.
    for (auto& r : {a, b}) {
        r->npcPrepareTime = 0;
        r->npcItemLimit = 0;
        r->npcUnlockRank = 0;
    }
    a->probablility = 0.02f;
    b->probablility = 0.01f;  // [A, A, B]: B, the last entry, can be drawn too
    std::map<int, int> drawn;
    for (int i = 0; i < 300; ++i)
        ++drawn[stage._GetUsableAttackUnitId()];
    // Twice the weight should give about 200 draws against 100 out of 300. The bounds are wide
    // because the draw is random.
    EXPECT_GT(drawn[56], drawn[57]);
    EXPECT_GT(drawn[57], 30);
    EXPECT_EQ(drawn.count(-1), 0u);

    // A only, field limit 2: not picked while two are on the field.
    b->probablility = 0;
    a->npcItemLimit = 2;
    // Two units on the field reach the limit of 2, and B has lost its weight, so no choice is
    // left.
    scene->DropEnemy(56);
    scene->DropEnemy(56);
    EXPECT_EQ(stage._GetUsableAttackUnitId(), -1);

    // Nothing usable (A waits for its preparation): -1 at once, no endless draw.
    a->npcItemLimit = 0;
    a->npcPrepareTime = 1e9f;
    EXPECT_EQ(stage._GetUsableAttackUnitId(), -1);
    EXPECT_EQ(stage._GetUsableAttackUnitId(), -1);
}

TEST_F(Stage, SpecialWeaponHalfPreparedWhenFirstConsidered) {
    Init();
    Load(45);
    StageItemBaseCtrl& stage = *RealStage();
    OnlyEnemyUnit(StageItemBaseCtrl::kGas);
    auto gas = items->GetSceneItemById(StageItemBaseCtrl::kGas);
    gas->npcPrepareTime = 20;
    // Starts well after zero, so that the time set back by half the preparation is still a moment
    // within the game.
    host->RunUntil([] { return engine::Time::time() >= 100.0f; }, 100000);
    const float now = engine::Time::time();
    EXPECT_EQ(stage._GetUsableAttackUnitId(), -1);
    EXPECT_FLOAT_EQ(stage._npcItemLastUsedTimes.at(StageItemBaseCtrl::kGas), now - 10);
    // The first look counted 10 of the 20 s as already past. After another 9.9 s the sum is 19.9,
    // which is not enough; at 10.0 s it is 20.
    host->RunUntil([now] { return engine::Time::time() >= now + 9.9f; }, 100000);
    EXPECT_EQ(stage._GetUsableAttackUnitId(), -1);
    host->RunUntil([now] { return engine::Time::time() >= now + 10.0f; }, 100000);
    // Not while the player's own gas attack runs.
    scene->isGasAttackUser = true;
    EXPECT_EQ(stage._GetUsableAttackUnitId(), -1);
    scene->isGasAttackUser = false;
    EXPECT_EQ(stage._GetUsableAttackUnitId(), StageItemBaseCtrl::kGas);
}

TEST_F(Stage, SpecialDropAimsAtTheStrongestGroupAndStopsBeforeTheEnd) {
    Init();
    Load(45);
    StageItemBaseCtrl& stage = *RealStage();
    // No player unit: the artillery still falls at x 4, the grenade nowhere.
    EXPECT_FLOAT_EQ(stage._GetSpecialItemDropPosition(StageItemBaseCtrl::kArtillery).x, 4.0f);
    EXPECT_FLOAT_EQ(stage._GetSpecialItemDropPosition(StageItemBaseCtrl::kAircraft).x, 0.0f);
    const float endX = Lane()->EndPoint->transform().position().x;
    // Frees the gas from the rule that it is thrown from the enemy's front, as there is no enemy
    // unit to measure from yet.
    items->GetSceneItemById(StageItemBaseCtrl::kGas)->dragRangeFromFrontUnit = false;
    SceneItemBaseCtrl* weak = scene->AddSceneItem(56, "", false, {5, 0, 0});
    SceneItemBaseCtrl* strong = scene->AddSceneItem(56, "", false, {endX - 1, 0, 0});
    weak->hitPoints = 10;
    strong->hitPoints = 50;
    EXPECT_FLOAT_EQ(stage._GetSpecialItemDropPosition(StageItemBaseCtrl::kGas).x, endX - 0.2f);
    // Now the unit at 5 is the stronger one, with 10 against 1, so hit points choose the target.
    // The drop lands at 7.5, which is 2.5 past that unit; the same lead from endX - 1 would pass
    // the end, and there the result was held at endX - 0.2.
    strong->hitPoints = 1;
    EXPECT_FLOAT_EQ(stage._GetSpecialItemDropPosition(StageItemBaseCtrl::kGas).x, 7.5f);

    // A weapon thrown from the enemy's front: without an enemy unit nobody counts; with one, only the
    // groups within the grenade's radius behind it.
    auto grenade = items->GetSceneItemById(StageItemBaseCtrl::kGrenade);
    ASSERT_TRUE(grenade->dragRangeFromFrontUnit);
    EXPECT_FLOAT_EQ(stage._GetEnemyWeightageAtPosition(5, StageItemBaseCtrl::kGrenade), 0);
    SceneItemBaseCtrl* front = scene->DropEnemy(58, {endX - 0.5f, 0, 0});
    ASSERT_NE(front, nullptr);
    // The enemy front stands at endX - 0.5. The group at endX - 1 is 0.5 away and within the
    // radius of 1, while the one at 5 is too far off to count.
    grenade->radius = 1;
    EXPECT_FLOAT_EQ(stage._GetEnemyWeightageAtPosition(5, StageItemBaseCtrl::kGrenade), 0);
    EXPECT_FLOAT_EQ(stage._GetEnemyWeightageAtPosition(endX - 1, StageItemBaseCtrl::kGrenade), 1);
}

class LegacyStage : public Stage {
protected:
    void ConfigureBuild() override {
        // The base settings go first, so that they cannot turn the newer commander on again after
        // it is switched off here.
        Stage::ConfigureBuild();
        Config::newAISystem = false;
    }
};

TEST_F(LegacyStage, WavesOfMissionTenMediumAndTheirLimit) {
    OnlyEnemyUnit(56);
    auto record = items->GetMissionItem(10);
    record->difficulty = Data::DIFFICULTY::MEDIUM;
    record->maximumWavesCount = 2;
    // Removes the units set out by the mission record, so that every unit 56 on the field comes
    // from a wave.
    record->trenchUnitsDataList.clear();
    Init();
    Load(10);
    ASSERT_EQ(RealStage()->GetUnitsCountPerWave(), 3);
    EXPECT_NEAR(RealStage()->GetWaveRepeatationTime(), 14.1667f, 1e-3f);
    auto count56 = [&] {
        std::size_t count = 0;
        for (SceneItemBaseCtrl* item : OnField(true))
            count += item->itemId == 56;
        return count;
    };
    EXPECT_EQ(count56(), 1u);
    host->RunFor(0.55f);
    EXPECT_EQ(count56(), 3u);
    // At 14.55 s the repeat time of 14.1667 s has passed since the first unit, yet nothing new has
    // come: the wait does not run from the start of the wave.
    host->RunFor(14.0f);
    EXPECT_EQ(count56(), 3u);
    host->RunFor(1.0f);
    EXPECT_EQ(count56(), 6u);
    // Time enough for several more waves; the limit of 2 keeps the total at 2 x 3 = 6.
    host->RunFor(60.0f);
    EXPECT_EQ(count56(), 6u);
}

TEST_F(LegacyStage, WaveFormulasAndTheBossDelay) {
    Init();
    Load(100);
    // Changed after Load on purpose: both formulas read the record when they are called.
    items->GetMissionItem(100)->difficulty = Data::DIFFICULTY::HARD;
    EXPECT_EQ(RealStage()->GetUnitsCountPerWave(), 9);
    EXPECT_NEAR(RealStage()->GetWaveRepeatationTime(), 5.6667f, 1e-3f);
    scene->UnloadMission();

    OnlyEnemyUnit(56);
    Load(554);
    auto count56 = [&] {
        std::size_t count = 0;
        for (SceneItemBaseCtrl* item : OnField(true))
            count += item->itemId == 56;
        return count;
    };
    const std::size_t atStart = count56();
    // A boss mission holds its first wave back for two seconds, unlike mission 10, where a unit
    // stands on the field at once. The checks fall at 1.9 s and 2.1 s.
    host->RunFor(1.9f);
    EXPECT_EQ(count56(), atStart);
    host->RunFor(0.2f);
    EXPECT_EQ(count56(), atStart + 1);
}

TEST_F(Stage, WinningSequenceOpensEveryTrenchAndMovesTheEnd) {
    Init();
    Load(45);
    const float endX = Lane()->EndPoint->transform().position().x;
    SceneItemBaseCtrl* unit = PlayerInTrench(2);
    // With its shield and entry both over, this unit is free to be sent out of its trench.
    unit->initialShieldEnded = true;
    unit->finishedEntry = true;
    // One still under its entry shield stays where it is.
    SceneItemBaseCtrl* shielded = PlayerInTrench(1);
    shielded->initialShieldEnded = false;
    scene->Victory();
    EXPECT_TRUE(Has("ui.ShowResultWindow 1"));
    host->RunFor(0.45f);
    EXPECT_FLOAT_EQ(Lane()->EndPoint->transform().position().x, endX);
    // The sequence starts half a second after the victory; this brings the clock from 0.45 s to
    // 0.55 s.
    host->RunFor(0.1f);
    EXPECT_FLOAT_EQ(Lane()->EndPoint->transform().position().x, endX + 10);
    EXPECT_EQ(RealStage()->temporaryOpenedTrench, 4);
    EXPECT_FALSE(unit->isInTrench);
    EXPECT_TRUE(shielded->isInTrench);
    // The opening lasts 4 s from its start at 0.5 s, so it still stands at 4.35 s and is gone at
    // 4.55 s.
    host->RunFor(3.8f);
    EXPECT_EQ(RealStage()->temporaryOpenedTrench, 4);
    host->RunFor(0.2f);
    EXPECT_EQ(RealStage()->temporaryOpenedTrench, -1);
}

TEST_F(Stage, UnloadRightAfterVictoryEndsTheWinningTimer) {
    Init();
    Load(45);
    scene->Victory();
    // Shorter than the half second the winning sequence waits, so its timer is still pending at
    // the unload.
    host->RunFor(0.2f);
    scene->UnloadMission();
    host->RunFor(1.0f);  // the stage is gone; its timer must not fire
    EXPECT_EQ(scene->stage.get(), nullptr);
    // A new stage gives a leftover timer something to act on: had it survived, it would open the
    // last trench here.
    Load(45);
    host->RunFor(1.0f);
    EXPECT_EQ(RealStage()->temporaryOpenedTrench, -1);
}

TEST_F(Stage, LinkedBossOnceWhenTheLastTrenchIsTaken) {
    Init();
    store->SetCurrentRank(100);  // every boss of the list is unlocked
    Load(205);
    StageItemBaseCtrl& stage = *RealStage();
    const int last = stage.TrenchCount() - 1;
    const auto enemiesBefore = OnField(true).size();
    stage.OnUserUnitReachedTrench(*PlayerInTrench(last - 1));
    EXPECT_FALSE(stage.bossInited);
    stage.OnUserUnitReachedTrench(*PlayerInTrench(last));
    EXPECT_TRUE(stage.bossInited);
    EXPECT_NE(stage.bossId, -1);
    EXPECT_EQ(OnField(true).size(), enemiesBefore + 1);
    // Reports the last trench as taken once more. bossInited is already set, so no second boss may
    // appear.
    stage.OnOccuppiedNewTrench(last);
    EXPECT_EQ(OnField(true).size(), enemiesBefore + 1);

    // Not in a mission that is not a multiple of five above 200.
    scene->UnloadMission();
    Load(206);
    // Takes the last trench just as in 205, so the mission number is the only reason that no boss
    // comes.
    RealStage()->OnUserUnitReachedTrench(*PlayerInTrench(RealStage()->TrenchCount() - 1));
    EXPECT_FALSE(RealStage()->bossInited);
}

}  // namespace
}  // namespace battle_test
