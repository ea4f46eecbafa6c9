// The orchestrator's life of a battle over the lane harness: start-up, loading campaign and boss missions,
// the start of the battle, the end of the war, unloading and restarting, the daily reset, bad data.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LaneHarness.hpp"
#include "engine/core/Engine.hpp"
#include "engine/time/Scheduler.hpp"
#include "engine/time/Time.hpp"
#include "support/LogCapture.hpp"
#include "units/SceneItemBaseCtrl.hpp"

namespace battle_test {
namespace {

using Data::LocationType;

// Adds nothing of its own: the empty subclass gives these tests a suite name, while scene, store,
// items, journal and host come from the harness.
class SceneControllerTest : public LaneHarness {};

// ---- Start-up ---------------------------------------------------------------------------------------------

TEST_F(SceneControllerTest, InitBuildsThePoolsStampsTheLoginAndStartsTheFuelCheck) {
    // Fuel has to be low and in production before Init, because the fuel check made at start-up is
    // what turns fuelRefilling on.
    store->SetFuelCount(10);
    store->StartFuelProduction(0);
    Init();
    EXPECT_EQ(scene->_instanceIdCounter, 100000);
    EXPECT_EQ(scene->userUnitsPooler.pooledCount, 30);
    EXPECT_EQ(scene->enemyUnitsPooler.pooledCount, 30);
    // Both pools hang their objects under one container, so it holds 30 user items plus 30 enemy
    // items.
    EXPECT_EQ(scene->SceneItemContainer->childCount(), 60);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("last_login_time_stamp"));
    EXPECT_TRUE(scene->fuelRefilling) << "fuel below its maximum refills from start-up on";
    EXPECT_FALSE(scene->stage) << "a returning player lands in the menus";
    EXPECT_TRUE(scene->slotUnlockedByAds);
    EXPECT_TRUE(scene->slotUnlockedByPurchase);
}

// The first three rows keep the backend off and show that mission 1 needs both zero wins and an
// unplayed tutorial: changing either one leaves the player without a stage. The last row differs
// from the third only in the backend flag, and that flag alone brings up the login window.
TEST_F(SceneControllerTest, InitOpensTheFirstMissionOnlyForANewPlayerWhoseFirstTutorialIsUnplayed) {
    struct Case {
        int wins;
        bool tutorialPlayed;
        bool backend;
        bool loadsMissionOne;
        bool login;
    };
    for (const Case& c : {Case{0, false, false, true, false}, Case{0, true, false, false, false},
                          Case{1, false, false, false, false}, Case{1, false, true, false, true}}) {
        SCOPED_TRACE("wins " + std::to_string(c.wins) + " played " + std::to_string(c.tutorialPlayed));
        // The rows share one scene, and the first one leaves mission 1 loaded. Without this unload
        // the next row would find that stage and take it for its own. It comes before the journal
        // is cleared so that the lines it writes are not counted.
        if (scene->stage) scene->UnloadMission();
        journal.clear();
        store->SetWins(LocationType::LOCATION_1, c.wins);
        tutorials->played = c.tutorialPlayed;
        Config::inHouseServerEnabled = c.backend;
        Init();
        EXPECT_EQ(static_cast<bool>(scene->stage), c.loadsMissionOne);
        if (c.loadsMissionOne) {
            EXPECT_EQ(scene->currentMission, 1);
            EXPECT_EQ(scene->stage->gameObject().name(), SceneController::kStageSingleMissionTutorial);
        }
        EXPECT_EQ(Has("ui.ShowLoginWindow"), c.login);
    }
}

// ---- Loading ----------------------------------------------------------------------------------------------

TEST_F(SceneControllerTest, EachMissionLoadsOnItsStageAndOnlyTheDefaultStageLaysOutItsLane) {
    // Mission 1 appears twice because its stage depends on the singleMissionTutorial flag; with
    // the flag off it shares Campaign1 with mission 2. Missions 4 and 57 stand for those that fall
    // to the default stage, and 554 is a boss.
    struct Case {
        int mission;
        bool singleMissionTutorial;
        std::string stage;
        bool laysOut;
    };
    for (const Case& c : {Case{1, true, "SingleMissionTutorialCampaign", false},
                          Case{1, false, "Campaign1", false}, Case{2, true, "Campaign1", false},
                          Case{3, true, "Campaign3", false}, Case{4, true, "CampaignDefault", true},
                          Case{57, true, "CampaignDefault", true}, Case{554, true, "BossStage1", false}}) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        // Set before Load, since the flag takes part in choosing the stage and has no effect on
        // one already built.
        Config::singleMissionTutorial = c.singleMissionTutorial;
        journal.clear();
        Load(c.mission);
        ASSERT_TRUE(scene->stage);
        EXPECT_EQ(scene->stage->gameObject().name(), c.stage);
        EXPECT_EQ(scene->stage->gameObject().parent(), scene->StageContainer.get());
        // The text matches the stage.CreateWaypointsAndTrenches line. Stages with a fixed layout
        // must not write it, while stage.Init is expected exactly once on either kind.
        EXPECT_EQ(Lines("stage.Create").size(), c.laysOut ? 1u : 0u);
        EXPECT_EQ(Lines("stage.Init").size(), 1u);
        ASSERT_TRUE(scene->stage->missionData);
        scene->UnloadMission();
    }
}

// The whole journal is compared, so a missing, extra or moved step fails the test. Among the
// orders it fixes: the lane is laid out before the stage's Init, the wave player is stopped before
// it gets a new graph, and the commander hears of the mission last.
TEST_F(SceneControllerTest, ACampaignLoadGoesThroughItsStepsInOrder) {
    Load(4);
    ASSERT_TRUE(items->GetWaveConfig(4).has_value());
    // The node count is taken from the same wave graph the scene loads, so the expected line
    // follows the data when the graph is edited.
    const JsonValue graph = JsonValue::Parse(*items->GetWaveConfig(4));
    const Journal expected = {
        "ui.ShowMissionLoadingWindow 4 0",
        "stage.CreateWaypointsAndTrenches CampaignDefault",
        "stage.Init CampaignDefault",
        "analytics.Track Mission_4",
        "camera.OnMissionLoaded",
        "ui.OnMissionLoaded",
        "tutorial.OnMissionLoaded",
        "singleTutorial.OnMissionLoaded",
        "waves.Stop",
        "waves.Play " + std::to_string(graph.Get("nodes").Count()),
        "stage.OnMissionLoaded CampaignDefault",
        "ai.OnMissionLoaded 0",
    };
    EXPECT_EQ(journal, expected);
    // Without this check an empty graph would pass unnoticed, with "waves.Play 0" on both sides of
    // the comparison.
    EXPECT_GT(graph.Get("nodes").Count(), 0u);
    EXPECT_EQ(scene->currentMissionType, Data::MissionType::CAMPAIGN);
    EXPECT_EQ(scene->currentLocationtype, LocationType::LOCATION_1);
    EXPECT_TRUE(scene->warStarted);
    EXPECT_FALSE(scene->warEnded);
    EXPECT_TRUE(scene->IsInvoking("_RefillMoney"));
}

TEST_F(SceneControllerTest, AMissionWithoutWaveGraphLeavesTheEnemyToTheCommander) {
    // A guard on the data: were mission 41 given a wave graph, the test should stop here and not
    // fail further down for an unclear reason.
    ASSERT_FALSE(items->GetWaveConfig(41).has_value());
    Load(41);
    EXPECT_TRUE(Has("waves.Stop"));
    EXPECT_TRUE(Lines("waves.Play").empty());
    EXPECT_TRUE(Has("ai.OnMissionLoaded 0"));

    scene->UnloadMission();
    // Unloading writes its own waves.Stop, which would break the check for an empty list below.
    journal.clear();
    // Mission 4 does have a wave graph, so the silence that follows comes from the editor flag and
    // not from missing data. Even the Stop is left out.
    waves->editor = true;
    Load(4);
    EXPECT_TRUE(Lines("waves.").empty()) << "the editor's player is left alone";
}

TEST_F(SceneControllerTest, BattleStartGivesCourageByMissionTypeAndTwoRage) {
    int courageEvents = 0;
    int rageEvents = 0;
    scene->OnChangeCouragePointsCountEvent.Add([&] { ++courageEvents; });
    scene->OnChangeRagePointsEvent.Add([&] { ++rageEvents; });
    for (auto [mission, courage] : {std::pair{4, 15}, std::pair{554, 50}}) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        // 99 and 9 match none of the expected starting values, so 15 or 50 courage and 2 rage can
        // only come from a wallet that was set afresh, not added to or left alone.
        scene->SetCurrentCouragePoints(99);
        scene->SetCurrentRagePoints(9);
        // Cleared after the two setters, so that any event they raise is not counted and the 1
        // below belongs to Load alone.
        courageEvents = rageEvents = 0;
        Load(mission);
        EXPECT_EQ(scene->currentCouragePoints(), courage);
        EXPECT_EQ(scene->currentRagePoints(), 2);
        EXPECT_EQ(courageEvents, 1);
        EXPECT_EQ(rageEvents, 1);
        scene->UnloadMission();
        // The other half of the rule: unloading does not empty the wallet, it is the next battle's
        // start that overwrites it.
        EXPECT_EQ(scene->currentCouragePoints(), courage) << "the wallets keep their values after the battle";
    }
}

TEST_F(SceneControllerTest, EveryTenthCampaignMissionStartsWithTheEnemyBaseByTheEnd) {
    // Fills the pools first; the search below goes through pooledItems, and the base is taken from
    // there.
    Init();
    for (auto [mission, base] : {std::pair{10, true}, std::pair{20, true}, std::pair{30, true},
                                 std::pair{4, false}, std::pair{11, false}, std::pair{556, false}}) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        Load(mission);
        std::vector<SceneItemBaseCtrl*> enemies;
        // Pooled objects stay in the list while they are off the field, so only the active ones
        // count as enemies present.
        for (const auto& ref : scene->enemyUnitsPooler.pooledItems)
            if (ref && ref->gameObject().activeSelf()) enemies.push_back(ref.get());
        ASSERT_EQ(enemies.size(), base ? 1u : 0u);
        if (base) {
            EXPECT_EQ(enemies[0]->itemId, 706);
            EXPECT_TRUE(enemies[0]->isEnemy);
            EXPECT_FLOAT_EQ(enemies[0]->transform().position().x, 7.0f) << "the end point (8) less 1";
            // The base is also recorded as the last dropped enemy, just as a unit dropped during
            // the battle would be looked up.
            EXPECT_EQ(scene->lastDroppedEnemy.get(), enemies[0]);
        }
        scene->UnloadMission();
    }
}

TEST_F(SceneControllerTest, ABossLoadUsesItsLinkedMissionAndSendsItsName) {
    // Chosen to differ from LOCATION_1, which a load of mission 4 leaves here, so that an
    // overwritten location would show.
    scene->currentLocationtype = LocationType::COLDWAR;
    Load(554);
    EXPECT_EQ(scene->currentMissionType, Data::MissionType::BOSSES);
    EXPECT_EQ(scene->currentMission, 554);
    EXPECT_EQ(scene->currentLocationtype, LocationType::COLDWAR) << "a boss keeps the location";
    EXPECT_EQ(scene->stage->bossId, 554);
    // The stage has two sources: its bossId is the number that was loaded, 554, while its mission
    // data belong to the campaign-style record linked to that boss.
    EXPECT_EQ(scene->stage->missionData, items->GetLinkedMissionItemFromBossId(554));
    EXPECT_TRUE(Has("ui.ShowMissionLoadingWindow 554 0"));
    // Bosses are tracked by name, where a campaign mission is tracked by number, as in Mission_4.
    EXPECT_TRUE(Has("analytics.Track Mission_boss_Iron Colossus"));
}

TEST_F(SceneControllerTest, OnMissionLoadedStartsABattleOnce) {
    Load(4);
    const std::size_t lines = journal.size();
    // Load has already started the battle, so this is a repeated call. It must neither write to
    // the journal nor start a second refill.
    scene->OnMissionLoaded();
    EXPECT_EQ(journal.size(), lines);
    host->Frame();
    // The battle starts with 15 and one tick brings 17, a gain of 2. A second refill running
    // beside the first would have given 19.
    EXPECT_EQ(scene->currentCouragePoints(), 17) << "one refill tick, not two";
}

// ---- The end of the war -----------------------------------------------------------------------------------

TEST_F(SceneControllerTest, TheFirstEndOfTheWarDecidesAndTheSecondDoesNothing) {
    for (bool victoryFirst : {true, false}) {
        SCOPED_TRACE(victoryFirst ? "victory first" : "defeat first");
        // With 3 wins, mission 4 is the next one to win, so either outcome moves a counter: a
        // victory takes wins to 4 and defeats to 0, a defeat leaves wins at 3 and takes defeats
        // from 2 to 3.
        store->SetWins(LocationType::LOCATION_1, 3);
        store->SetCurrentCampaignDefeatCount(2);
        Load(4);
        journal.clear();
        victoryFirst ? scene->Victory() : scene->Defeated();
        // A copy is needed, because the journal keeps growing and a reference would be compared
        // with itself. The counters and rewards are kept by value for the same reason.
        const Journal afterFirst = journal;
        const int wins = store->GetWins(LocationType::LOCATION_1);
        const int defeats = store->GetCurrentCampaignDefeatCount();
        const auto rewards = scene->earnedRewards;

        // The opposite outcome is the harder second call: if it were let through, it would flip
        // warPassed and change the counters.
        victoryFirst ? scene->Defeated() : scene->Victory();
        EXPECT_EQ(journal, afterFirst);
        EXPECT_EQ(scene->warPassed, victoryFirst);
        EXPECT_EQ(store->GetWins(LocationType::LOCATION_1), wins);
        EXPECT_EQ(store->GetCurrentCampaignDefeatCount(), defeats);
        EXPECT_EQ(scene->earnedRewards, rewards);
        EXPECT_EQ(wins, victoryFirst ? 4 : 3);
        EXPECT_EQ(defeats, victoryFirst ? 0 : 3);
        scene->UnloadMission();
    }
}

TEST_F(SceneControllerTest, AnEndOfTheWarWithoutABattleChangesNothing) {
    Load(12);
    // The battle is loaded and then removed, so the two calls meet a scene that has known a
    // mission but has no stage, which is different from a scene that was never used.
    scene->UnloadMission();
    store->SetWins(LocationType::LOCATION_1, 3);
    journal.clear();
    scene->Victory();
    scene->Defeated();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(store->GetWins(LocationType::LOCATION_1), 3);
    EXPECT_FALSE(scene->earnedRewards.has_value());
    EXPECT_FALSE(scene->warEnded);
}

TEST_F(SceneControllerTest, ACampaignVictoryRaisesTheWinsOnlyForANewMissionAndPostsItsTime) {
    struct Case {
        int winsBefore;
        int mission;
        int winsAfter;
    };
    // The rows are a new mission, a replay and a jump. With 75 wins and mission 80 the result is
    // 80 and not 76: the wins take the number of the mission won, and a lower number such as 4
    // after 10 leaves them alone.
    for (const Case& c : {Case{3, 4, 4}, Case{10, 4, 10}, Case{75, 80, 80}}) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        // Wins are kept per location, so the count has to be set and read for the location the
        // mission belongs to.
        const LocationType location = items->GetLocationType(c.mission);
        store->SetWins(location, c.winsBefore);
        store->SetCurrentCampaignDefeatCount(5);
        Load(c.mission);
        // Gives the battle a known length. It is kept as about 2.5 s in timePlayed but posted as
        // 2, in whole seconds.
        host->RunFor(2.5f);
        journal.clear();
        // Has to be read before Victory. The pay depends on whether the mission has been won
        // already, and Victory raises the wins, so a later read would give the replay's amount for
        // a first win.
        const Data::IntMap pay = *items->GetRewardsFromMission(c.mission, Data::MissionType::CAMPAIGN);
        scene->Victory();
        EXPECT_EQ(store->GetWins(location), c.winsAfter);
        EXPECT_EQ(store->GetCurrentCampaignDefeatCount(), 0) << "reset even on a replay";
        EXPECT_TRUE(scene->warEnded && scene->warPassed);
        EXPECT_NEAR(scene->timePlayed, 2.5f, 0.02f);
        EXPECT_TRUE(Has("analytics.PostMissionTime " + std::to_string(c.mission) + " 2"));
        EXPECT_TRUE(Has("stage.PlayWinningGimmics CampaignDefault"));
        EXPECT_TRUE(Has("waves.Stop"));
        ASSERT_TRUE(scene->earnedRewards.has_value());
        EXPECT_EQ(*scene->earnedRewards, pay) << "a first win pays the rewards, a replay the sub-rewards";
        scene->UnloadMission();
    }
}

TEST_F(SceneControllerTest, ABossVictoryRaisesItsLevelWithinTheLevelRecordsAndPostsNoTime) {
    const int levels = static_cast<int>(items->GetBossLevels().size());
    // With only two levels, levels - 1 would be 1 and the second row would repeat the first,
    // leaving no case for the step up to the top level apart from an ordinary one.
    ASSERT_GT(levels, 2);
    // An ordinary step, the step onto the highest level, and a win at the highest level, which
    // must stay there because no record exists above it.
    for (auto [before, after] : {std::pair{1, 2}, std::pair{levels - 1, levels}, std::pair{levels, levels}}) {
        SCOPED_TRACE("level " + std::to_string(before));
        store->SetBossLevel(554, before);
        Load(554);
        journal.clear();
        scene->Victory();
        EXPECT_EQ(store->GetBossLevel(554), after);
        EXPECT_TRUE(Lines("analytics.PostMissionTime").empty());
        scene->UnloadMission();
    }
}

TEST_F(SceneControllerTest, ADefeatCountsOnlyForTheNextMissionToWin) {
    // With 3 wins the next mission is 4, and losing it takes the count from 1 to 2. Mission 3 is
    // already won and mission 6 lies beyond the next one, so both leave the count at 1.
    for (auto [mission, counted] : {std::pair{4, true}, std::pair{3, false}, std::pair{6, false}}) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        store->SetWins(LocationType::LOCATION_1, 3);
        store->SetCurrentCampaignDefeatCount(1);
        Load(mission);
        journal.clear();
        scene->Defeated();
        EXPECT_EQ(store->GetCurrentCampaignDefeatCount(), counted ? 2 : 1);
        EXPECT_TRUE(Has("ui.ShowResultWindow 0"));
        EXPECT_TRUE(Has("analytics.Track Mission_fail_" + std::to_string(mission)));
        EXPECT_TRUE(Has("waves.Stop")) << "nothing sends more enemies after the war";
        EXPECT_FALSE(scene->warPassed);
        EXPECT_TRUE(scene->IsInvoking("_RefillMoney")) << "the refill runs until unload";
        scene->UnloadMission();
    }
}

// ---- Unloading and restarting -----------------------------------------------------------------------------

TEST_F(SceneControllerTest, UnloadEndsEveryRoutineAndTimerTheBattleStarted) {
    Init();
    // Start-up leaves routines and timers of its own, such as the fuel check. The counts are taken
    // after Init so that unloading is measured against these and not against zero.
    const std::size_t routines = engine::Scheduler::RunningCount();
    const std::size_t timers = engine::Timer::PendingCount();
    // Mission 10 starts with an enemy base, which gives the check of the enemy pool something to
    // clear.
    Load(10);
    host->RunFor(3);
    RecordingStage* stage = Stage();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->routineRunning);
    EXPECT_GT(stage->ticks, 0);
    EXPECT_GT(engine::Scheduler::RunningCount(), routines);
    EXPECT_GT(engine::Timer::PendingCount(), timers);
    // The raw pointer must not be used once the stage is destroyed. The Ref turns false at that
    // moment and can still be asked after the unload.
    engine::Ref<RecordingStage> stageRef = stage;
    const int courage = scene->currentCouragePoints();

    journal.clear();
    scene->UnloadMission();
    // The stage is told first, while it still exists, and the wave player is stopped last. As with
    // loading, the full list is compared.
    EXPECT_EQ(journal, (Journal{"stage.OnMissionUnloaded CampaignDefault", "ui.OnMissionUnloaded",
                                "tutorial.OnMissionUnloaded", "ai.UnloadMission", "waves.Stop"}));
    EXPECT_FALSE(scene->stage);
    EXPECT_FALSE(scene->warStarted || scene->warEnded);
    EXPECT_FALSE(scene->IsInvoking("_RefillMoney"));
    EXPECT_EQ(engine::Scheduler::RunningCount(), routines);
    EXPECT_EQ(scene->enemyUnitsPooler.ActiveCount(), 0) << "the enemy base left the field";
    // Routines have to be back to their earlier number at once, but the timers and the stage
    // object are checked only after this run. It also gives a refill left running plenty of time
    // to change the courage.
    host->RunFor(40);
    EXPECT_FALSE(stageRef) << "the stage object is gone";
    EXPECT_EQ(engine::Timer::PendingCount(), timers);
    EXPECT_EQ(scene->currentCouragePoints(), courage) << "no refill after unload; the wallet keeps its value";
    EXPECT_EQ(scene->StageContainer->childCount(), 0);
}

TEST_F(SceneControllerTest, UnloadReportsNoDeathsOfTheItemsItTakesOffTheField) {
    Init();
    Load(4);
    int kills = 0;
    for (int i = 0; i < 3; ++i) {
        SceneItemBaseCtrl* unit = scene->AddSceneItem(56, {}, false, {0, 0, 0});
        ASSERT_NE(unit, nullptr);
        unit->OnItemKilledEvent.Add([&] { ++kills; });
    }
    // Slot 0 has to hold one of the three units added above, which the kills count of 1 confirms.
    // The other two stay alive for the unload to remove.
    scene->userUnitsPooler.pooledItems[0]->Kill();
    EXPECT_EQ(scene->deathCount, 1) << "a death in the war counts";
    // Takes two living units off the field. If that went through Kill, deathCount and kills would
    // both end at 3.
    scene->UnloadMission();
    EXPECT_EQ(scene->deathCount, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(scene->userUnitsPooler.ActiveCount(), 0);
}

TEST_F(SceneControllerTest, RestartLoadsTheSameMissionAgainOnAFreshStage) {
    Init();
    // One campaign mission and one boss, since the two are loaded by different calls and a restart
    // has to choose the right one.
    for (int mission : {7, 555}) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        Load(mission);
        const auto type = scene->currentMissionType;
        const auto location = scene->currentLocationtype;
        engine::Ref<StageItemBaseCtrl> before = scene->stage;
        // Ending the war first makes warEnded true, so its being false after the restart shows a
        // real reset.
        scene->Victory();
        scene->RestartMission();
        EXPECT_EQ(scene->currentMission, mission);
        EXPECT_EQ(scene->currentMissionType, type);
        EXPECT_EQ(scene->currentLocationtype, location);
        ASSERT_TRUE(scene->stage);
        EXPECT_NE(scene->stage.get(), before.get());
        EXPECT_TRUE(scene->warStarted);
        EXPECT_FALSE(scene->warEnded);
        scene->UnloadMission();
    }
}

TEST_F(SceneControllerTest, LoadingOverARunningBattleTearsItDownFirst) {
    Init();
    Load(4);
    engine::Ref<StageItemBaseCtrl> first = scene->stage;
    // Calls the scene directly with a battle still running and no unload in between; the scene has
    // to remove the old stage itself.
    scene->LoadCampaign(5, LocationType::LOCATION_1);
    // The old object is checked only after a frame, when its removal must be complete and the
    // container must hold the new stage alone.
    host->Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(scene->StageContainer->childCount(), 1);
    EXPECT_EQ(scene->currentMission, 5);
}

TEST_F(SceneControllerTest, PauseHoldsGameTimeAndTheRefill) {
    Load(4);
    host->Frame();
    scene->Pause(true);
    EXPECT_TRUE(scene->isPaused);
    const int courage = scene->currentCouragePoints();
    // Long enough for several refill ticks if time were not held; the 1.01 s run after the pause
    // is enough for at least one.
    host->RunFor(5);
    EXPECT_EQ(scene->currentCouragePoints(), courage);
    scene->Pause(false);
    EXPECT_FALSE(scene->isPaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    host->RunFor(1.01f);
    EXPECT_GT(scene->currentCouragePoints(), courage);
}

// ---- The daily reset --------------------------------------------------------------------------------------

TEST_F(SceneControllerTest, TheDailyResetRunsWithoutAStampForAFutureOneAndAfterEighteenHours) {
    // Gives the age of the stamp in seconds: a negative age lies in the future, and an empty one
    // means that no stamp is stored.
    struct Case {
        const char* what;
        std::optional<double> stampSecondsAgo;
        bool resets;
    };
    // The limit is 18 x 3600 = 64800 s and is itself included, so 64799 keeps the quests and 64800
    // resets them. A very fresh stamp also resets: 0.5 s does, 1.5 s no longer does.
    const Case cases[] = {
        {"no stamp", std::nullopt, true}, {"in the future", -120.0, true},
        {"half a second", 0.5, true},     {"a second and a half", 1.5, false},
        {"just under", 64799.0, false},   {"eighteen hours", 64800.0, true},
        {"two days", 2 * 86400.0, true},
    };
    // Read once for all rows. The stamp written by a reset is compared with this value, so the
    // wall clock must not move during the loop.
    const engine::DateTime now = engine::WallClock::Now();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A reset in one row stores a new stamp, which would otherwise carry over into the next.
        engine::PlayerPrefs::DeleteKey("last_login_time_stamp");
        if (c.stampSecondsAgo)
            engine::PlayerPrefs::SetString("last_login_time_stamp",
                                           now.AddSeconds(-*c.stampSecondsAgo).ToString());
        // The two quests show both halves of a reset: 3002 falls from 2 to 0, while 3001 ends at 1
        // because the login is counted after the values are cleared.
        store->SetQuestValue(3001, 0);
        store->SetQuestValue(3002, 2);
        scene->ResetLoginTimeStamp();
        EXPECT_EQ(store->GetQuestValue(3002), c.resets ? 0 : 2);
        EXPECT_EQ(store->GetQuestValue(3001), c.resets ? 1 : 0) << "the login goal counts on a reset";
        if (c.resets) {
            EXPECT_EQ(engine::PlayerPrefs::GetString("last_login_time_stamp", ""), now.ToString());
        }
    }
}

TEST_F(SceneControllerTest, ResetLoginTimeStampIsNotRepeatedTwoSecondsLater) {
    scene->ResetLoginTimeStamp();
    store->SetQuestValue(3002, 2);
    // Two seconds is beyond the short span in which a fresh stamp still resets, so the stamp
    // written by the first call now holds the second one back.
    engine::WallClock::AdvanceSeconds(2);
    scene->ResetLoginTimeStamp();
    EXPECT_EQ(store->GetQuestValue(3002), 2);
}

class DevelopmentBuildTest : public LaneHarness {
    // Goes in through the harness's hook and not the test body, because the scene already has to
    // carry the development reset time when the test begins.
    void ConfigureBuild() override { Config::env = Data::ENVIRONMENT::DEVELOPMENT; }
};

TEST_F(DevelopmentBuildTest, TheDailyResetComesAfterFiveMinutesAndTheFuelKeysWork) {
    EXPECT_EQ(scene->_questStreakResetTime, 300);
    scene->ResetLoginTimeStamp();
    // Set after the first reset, so that only the second one can bring it back to 0. The 300 s
    // that follow are exactly the limit, which counts as reached.
    store->SetQuestValue(3002, 2);
    engine::WallClock::AdvanceSeconds(300);
    scene->ResetLoginTimeStamp();
    EXPECT_EQ(store->GetQuestValue(3002), 0);

    store->SetFuelCount(12);
    host->InjectKeyDown(engine::Key::T);
    // An injected key takes effect when a frame runs, so the fuel is read only after this.
    host->Frame();
    EXPECT_EQ(store->fuelCount(), 0);
}

TEST_F(SceneControllerTest, TheFuelKeyDoesNothingInTheGameAPlayerRuns) {
    store->SetFuelCount(12);
    host->InjectKeyDown(engine::Key::T);
    // A second key is pressed along with T, so the test does not rest on one shortcut alone being
    // ignored.
    host->InjectKeyDown(engine::Key::D);
    host->Frame();
    EXPECT_EQ(store->fuelCount(), 12);
}

// ---- Bad data ---------------------------------------------------------------------------------------------

TEST_F(SceneControllerTest, MissionsThatCannotLoadGiveOneErrorAndChangeNothing) {
    Init();
    struct Case {
        const char* what;
        std::function<void()> load;
    };
    const std::vector<Case> cases = {
        {"a campaign mission without record", [&] { scene->LoadCampaign(9999, LocationType::LOCATION_1); }},
        {"a boss without record", [&] { scene->LoadBoss(9999); }},
        {"a missing default stage",
         [&] {
             // Changes made by a row stay on the scene for the rows after it. The last row can
             // still follow this one because mission 3 has a fixed stage and does not ask for the
             // default name.
             scene->StageItemBase = "NoSuchStage";
             scene->LoadCampaign(4, LocationType::LOCATION_1);
         }},
        {"a fixed stage the list lacks",
         [&] {
             scene->stagePrefabs = {"CampaignDefault"};
             scene->LoadCampaign(3, LocationType::LOCATION_1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        // Created inside the loop, so the single error expected belongs to this row only.
        test_support::LogCapture log;
        c.load();
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_FALSE(scene->stage);
        EXPECT_FALSE(scene->warStarted);
        EXPECT_EQ(scene->currentMission, -1);
        EXPECT_TRUE(journal.empty()) << "no loading window, no analytics";
        // Reports a finished load although nothing was loaded. With no stage there is no battle to
        // start, so the refill must not begin.
        scene->OnMissionLoaded();
        EXPECT_FALSE(scene->IsInvoking("_RefillMoney"));
    }
}

TEST_F(SceneControllerTest, AStageTemplateWithoutAStageGivesOneError) {
    // Replaces the default stage with a template that builds a bare object. The name is found, so
    // the failure comes later than with an unknown name, when an object already exists.
    engine::Templates::Register("CampaignDefault", [](engine::GameObject&) {});
    test_support::LogCapture log;
    scene->LoadCampaign(4, LocationType::LOCATION_1);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_FALSE(scene->stage);
    EXPECT_FALSE(scene->warStarted);
    // That half-built object has to be removed as well, and a frame is allowed for it before the
    // container is counted.
    host->Frame();
    EXPECT_EQ(scene->StageContainer->childCount(), 0);
}

// ---- The development start --------------------------------------------------------------------------------

TEST_F(SceneControllerTest, TheDevelopmentStartLoadsTheMissionAndStartsItsBattleInTheNextFrame) {
    for (auto [mission, type] :
         {std::pair{4, Data::MissionType::CAMPAIGN}, std::pair{556, Data::MissionType::BOSSES}}) {
        SCOPED_TRACE(mission);
        // The second row would otherwise start with the first row's mission still on the field.
        if (scene->stage) scene->UnloadMission();
        journal.clear();
        // Has to be set before Init, which reads it and loads the mission without any call from
        // the menus.
        SceneController::developmentBattle = mission;
        Init();
        EXPECT_EQ(scene->currentMission, mission);
        EXPECT_EQ(scene->currentMissionType, type);
        // Init has loaded the mission but not started the battle, so the camera has not been told
        // yet.
        EXPECT_FALSE(Has("camera.OnMissionLoaded"));
        host->Frame();
        EXPECT_TRUE(Has("camera.OnMissionLoaded"));
        // A second frame shows that the delayed start fires once and does not repeat.
        host->Frame();
        EXPECT_EQ(Lines("camera.").size(), 1u);
    }
}

}  // namespace
}  // namespace battle_test
