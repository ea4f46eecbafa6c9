// Deploying: button drops with their maximum counts and payment, the gas mask, drag-and-drop drops with
// the band and range rules, the enemy's drops and the trench openings.
#include <gtest/gtest.h>

#include "UnitHarness.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "ui/TutorialController.hpp"
#include "units/ItemIds.hpp"
#include "units/SceneItemWalkHelperCtrl.hpp"

namespace units_test {
namespace {

// Drives the scene through its public drop calls and reads back the units, points and counts they
// leave behind. Button and enemy drops are single calls, while a drag is armed with
// ReadyDragAndDropUnit, moved with OnUpdateDragAndDrop and released with OnStopDragAndDrop. Every
// test starts with 100000 courage and 100000 rage, so price decides nothing until a test lowers
// the points itself. The lane ends and the ground height are read from the loaded stage, and
// expected positions are offsets from them.
class DeployTest : public UnitHarness {
protected:
    void SetUp() override {
        UnitHarness::SetUp();
        scene->SetCurrentCouragePoints(100000);
        scene->SetCurrentRagePoints(100000);
        lane = scene->stage->WaypointsHelper.get();
        // A fatal failure in SetUp also skips the test body, so the tests can use the lane without
        // checking it again.
        ASSERT_NE(lane, nullptr);
        startX = lane->StartPoint->transform().position().x;
        endX = lane->EndPoint->transform().position().x;
        // A stage without a ground level counts as having its ground at height 0.
        ground = scene->stage->GroundLevel ? scene->stage->GroundLevel->transform().position().y : 0.0f;
    }

    WaypointsHelperCtrl* lane = nullptr;
    float startX = 0, endX = 0, ground = 0;
};

TEST_F(DeployTest, AButtonDropPaysAndPlacesUpToTheMaximumCount) {
    items->maxCounts.Set(ItemIds::SNIPER, 2);
    const int cost = Record(ItemIds::SNIPER).cost.cost;
    SceneItemBaseCtrl* first = scene->DropUnit(ItemIds::SNIPER);
    SceneItemBaseCtrl* second = scene->DropUnit(ItemIds::SNIPER);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(scene->lastDroppedUnit.get(), second);
    EXPECT_FLOAT_EQ(first->currentPositionX(), startX);
    EXPECT_TRUE(first->WalkHelper->walkStarted);
    EXPECT_TRUE(scene->userSniperPresence);
    EXPECT_EQ(scene->GetUsedItemCount(ItemIds::SNIPER), 2);
    // Read after two paid drops: the refused third must leave this figure alone, and the drop that
    // replaces the dead sniper must lower it by exactly one price.
    const int courage = scene->currentCouragePoints();
    EXPECT_EQ(scene->DropUnit(ItemIds::SNIPER), nullptr);
    EXPECT_EQ(scene->currentCouragePoints(), courage) << "nothing paid at the maximum";
    first->Kill();  // dead, not yet unloaded: no longer on the field
    EXPECT_NE(scene->DropUnit(ItemIds::SNIPER), nullptr);
    EXPECT_EQ(scene->currentCouragePoints(), courage - cost);
    EXPECT_EQ(scene->GetUnitMaxCount(kRifleman), 999) << "an id without an entry";

    // The rifleman's maximum is 999, so here only the empty purse can refuse the drop.
    scene->SetCurrentCouragePoints(0);
    EXPECT_EQ(scene->DropUnit(kRifleman), nullptr) << "unaffordable: nothing placed";
    EXPECT_EQ(scene->GetUserUnitCount(kRifleman), 0);
}

TEST_F(DeployTest, TheGasMaskPlacesNothingAndMasksThePlayersSideUntilItExpires) {
    SceneItemBaseCtrl* before = scene->DropUnit(kRifleman);
    ASSERT_NE(before, nullptr);
    // Both figures are taken after the first rifleman, so neither his price nor his place in the
    // pool enters the comparison.
    const int courage = scene->currentCouragePoints();
    const int users = scene->userUnitsPooler.ActiveCount();
    EXPECT_EQ(scene->DropUnit(ItemIds::GAS_MASK), nullptr);
    EXPECT_EQ(scene->userUnitsPooler.ActiveCount(), users);
    EXPECT_EQ(scene->currentCouragePoints(), courage);
    // Measured from the full 100000: the rifleman dropped before the mask took no rage.
    EXPECT_EQ(scene->currentRagePoints(), 100000 - Record(ItemIds::GAS_MASK).cost.cost)
        << "the mask costs rage";
    EXPECT_TRUE(before->isMaskActivated);
    SceneItemBaseCtrl* after = scene->DropUnit(kRifleman);
    EXPECT_TRUE(after->isMaskActivated) << "dropped while the masks are on";
    // The extra 0.1 s carries the clock past the expiry, so the checks do not fall on the very
    // frame where it happens.
    host->RunFor(Record(ItemIds::GAS_MASK).specialItemDuration + 0.1f);
    EXPECT_FALSE(scene->isMaskActivatedUser);
    EXPECT_FALSE(before->isMaskActivated);
    EXPECT_FALSE(scene->DropUnit(kRifleman)->isMaskActivated);
}

TEST_F(DeployTest, TheGroundItemLandsOnTheGroundAndTheSpyEntersAtTheStart) {
    SceneItemBaseCtrl* ground250 = scene->AddSceneItem(ItemIds::GROUND_ITEM, {}, false, {1, 3.5f, 0});
    EXPECT_FLOAT_EQ(ground250->GetPosition().y, ground);

    scene->ReadyDragAndDropUnit(ItemIds::SPY);
    ASSERT_EQ(scene->_readyDropUnit, ItemIds::SPY);
    // The drop rule adds 0.5 to the point's height, so a point 0.5 below the ground counts as
    // lying exactly on it.
    const engine::Vector3 point{startX + 6, ground - 0.5f, 0};
    scene->OnUpdateDragAndDrop(point);
    scene->OnStopDragAndDrop(point);
    SceneItemBaseCtrl* spy = scene->lastDroppedUnit.get();
    ASSERT_NE(spy, nullptr);
    EXPECT_EQ(spy->itemId, ItemIds::SPY);
    // The release point does not place the spy: she enters at the lane's start, and the point
    // becomes her target, with its height set to the ground.
    EXPECT_FLOAT_EQ(spy->currentPositionX(), startX);
    EXPECT_FLOAT_EQ(scene->spygirlTargetPosition.x, startX + 6);
    EXPECT_FLOAT_EQ(scene->spygirlTargetPosition.y, ground);
    EXPECT_EQ(scene->_readyDropUnit, -1) << "every release disarms";
}

TEST_F(DeployTest, ADragPointIsAllowedWithinTheBandAndTheReachAheadOfTheFront) {
    Data::SceneItemData& ranged = Record(250);
    // These edits go to the record the scene itself reads. With the range rule on and a radius of
    // 3, the furthest allowed x is the front unit's x plus 3.
    ranged.dragRangeFromFrontUnit = true;
    ranged.radius = 3;
    SceneItemBaseCtrl* front = scene->AddSceneItem(kRifleman, {}, false, {startX + 5, 0, 0});
    const float frontX = front->currentPositionX();
    // Most limits are tried from both sides. The reach of 3 is inclusive and refuses 3.1, and the
    // band ends at 1.0 above the ground, so 1.01 fails above and below. The spy is refused 1.4
    // before the lane's end but allowed 1.6 before it, while a rifleman may go as close as 0.1.
    struct Case {
        const char* what;
        int armed;
        float x, yAboveGround;  // y' = point.y + 0.5 measured from the ground
        bool tutorial;
        bool allowed;
    } cases[] = {
        {"within reach", 250, frontX + 3, 0, false, true},
        {"past the reach", 250, frontX + 3.1f, 0, false, false},
        {"a tutorial widens the reach", 250, frontX + 4.5f, 0, true, true},
        {"band top", kRifleman, frontX, 1.0f, false, true},
        {"above the band", kRifleman, frontX, 1.01f, false, false},
        {"below the band", kRifleman, frontX, -1.01f, false, false},
        {"the spy near the end", ItemIds::SPY, endX - 1.4f, 0, false, false},
        {"the spy short of it", ItemIds::SPY, endX - 1.6f, 0, false, true},
        {"no range limit near the end", kRifleman, endX - 0.1f, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tutorials->isTutorialPlaying = c.tutorial;
        scene->ReadyDragAndDropUnit(c.armed);
        ASSERT_EQ(scene->_readyDropUnit, c.armed);
        // Taking off 0.5 cancels the 0.5 the rule adds. For the band top, 1.0 gives a point at
        // ground + 0.5, which is measured as ground + 1.0.
        EXPECT_EQ(scene->IsDropAllowed({c.x, ground + c.yAboveGround - 0.5f, 0}), c.allowed);
        // An id of -1 disarms, so each case arms its unit from the same empty state.
        scene->ReadyDragAndDropUnit(-1);
    }
    tutorials->isTutorialPlaying = false;
    // Without a player unit the reach starts at the lane's start.
    front->Unload();
    scene->ReadyDragAndDropUnit(250);
    EXPECT_TRUE(scene->IsDropAllowed({startX + 3, ground - 0.5f, 0}));
    EXPECT_FALSE(scene->IsDropAllowed({startX + 3.1f, ground - 0.5f, 0}));
    // A refused release pays and places nothing.
    const int courage = scene->currentCouragePoints();
    // Unit 250 is still armed from the range checks, so the refusal comes from the point alone,
    // 0.1 past the reach.
    scene->OnUpdateDragAndDrop({startX + 3.1f, ground - 0.5f, 0});
    scene->OnStopDragAndDrop({startX + 3.1f, ground - 0.5f, 0});
    EXPECT_EQ(scene->currentCouragePoints(), courage);
    EXPECT_EQ(scene->GetUserUnitCount(250), 0);
}

TEST_F(DeployTest, EnemyDropsNeedARunningWarAndEnemyTrenchZeroStaysShutEarly) {
    SceneItemBaseCtrl* enemy = scene->DropEnemy(kRifleman);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(scene->lastDroppedEnemy.get(), enemy);
    EXPECT_FLOAT_EQ(enemy->currentPositionX(), endX);
    EXPECT_TRUE(enemy->WalkHelper->walkStarted);

    // The two missions on either side of the switch: in 4 the enemy stays in trench 0, from 5 on
    // the opening lets it out.
    struct Case {
        int mission;
        bool leaves;
    } cases[] = {{4, false}, {5, true}};
    for (const Case& c : cases) {
        scene->currentMission = c.mission;
        // The trench state is set by hand in every round, because the opening may have changed it
        // in the round before.
        enemy->isInTrench = true;
        enemy->currentTrenchIndex = 0;
        enemy->WalkHelper->StopWalk();
        scene->OpenTrenchEnemy(0);
        EXPECT_EQ(enemy->isInTrench, !c.leaves) << "mission " << c.mission;
    }
    // Unloading ends the war, and from then on the player's drops return null just as the enemy's
    // do.
    scene->UnloadMission();
    EXPECT_EQ(scene->DropEnemy(kRifleman), nullptr);
    EXPECT_EQ(scene->DropUnit(kRifleman), nullptr);
}

}  // namespace
}  // namespace units_test
