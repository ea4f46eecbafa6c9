// The battlefield item over the lane harness: its life (level, entry, shield, dead sound), its death and
// unload, and its render helper (renderer choice, jitter and order, mirroring, fade, gun point, off-screen
// hiding), and that a pooled item's next life shows nothing of its last one.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "UnitHarness.hpp"
#include "data/LevelRecords.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/time/Time.hpp"
#include "units/SceneItemAttackHelperCtrl.hpp"

namespace units_test {
namespace {

using SceneItemTest = UnitHarness;

// The level comes from the entry with the highest win count that is not above the player's wins.
// With entries at 0, 5 and 12, 7 wins take the entry at 5, 12 wins already take the one at 12, and
// 40 wins stay there.
TEST_F(SceneItemTest, AnEnemyTakesTheLevelOfTheMostWinsItsPlayerHasReached) {
    Data::SceneItemData& rifleman = Record(kRifleman);
    // The record's own entries are cleared first, so that only the ones added here can match.
    rifleman.npcUnitUpgrades = {};
    rifleman.npcUnitUpgrades.Add(2101, 0);
    rifleman.npcUnitUpgrades.Add(2102, 5);
    rifleman.npcUnitUpgrades.Add(2103, 12);
    // At 7 wins this entry at 6 would be the closest match. Since its level record does not exist,
    // the choice must fall back to the entry at 5 and not to level 0.
    rifleman.npcUnitUpgrades.Add(999999, 6);  // no such level record: skipped
    const int at5 = items->GetUnitLevelItemById(2102)->level;
    const int at12 = items->GetUnitLevelItemById(2103)->level;
    struct Case {
        int wins;
        int level;
    } cases[] = {{0, items->GetUnitLevelItemById(2101)->level}, {7, at5}, {12, at12}, {40, at12}};
    for (const Case& c : cases) {
        store->SetWins(Data::LocationType::LOCATION_1, c.wins);
        EXPECT_EQ(Add(kRifleman, true).itemLevel, c.level) << c.wins << " wins";
    }
    // With a single entry at 5, 4 wins match nothing and the level is 0.
    rifleman.npcUnitUpgrades = {};
    rifleman.npcUnitUpgrades.Add(2102, 5);
    store->SetWins(Data::LocationType::LOCATION_1, 4);
    EXPECT_EQ(Add(kRifleman, true).itemLevel, 0) << "no entry at or below the wins";
}

TEST_F(SceneItemTest, AnItemEntersAndIsShieldedForItsRecordsTimes) {
    Record(kRifleman).entryTime = 0;
    SceneItemBaseCtrl& soldier = Add(kRifleman);
    EXPECT_TRUE(soldier.finishedEntry) << "an entry time of 0 is done at once";

    Record(kOfficer).entryTime = 1.0f;
    Record(kOfficer).initialShieldTime = 1.5f;
    SceneItemBaseCtrl& officer = Add(kOfficer);
    // The enemy uses the same record with its 1.5 s shield, so the side alone makes the
    // difference.
    SceneItemBaseCtrl& enemy = Add(kOfficer, true);
    EXPECT_FALSE(officer.finishedEntry);
    EXPECT_EQ(officer.GetRenderState(), Data::State::ENTRY);
    EXPECT_FALSE(officer.initialShieldEnded);
    EXPECT_TRUE(enemy.initialShieldEnded) << "enemies have no entry shield";
    // The steps add up to 0.9, 1.1 and 1.6 s, around the entry's end at 1.0 and the shield's end
    // at 1.5. Both times count from the moment the item is added: a shield that began only after
    // the entry would last until 2.5 s and fail the last check.
    host->RunFor(0.9f);
    EXPECT_FALSE(officer.finishedEntry);
    host->RunFor(0.2f);
    EXPECT_TRUE(officer.finishedEntry);
    EXPECT_FALSE(officer.initialShieldEnded);
    host->RunFor(0.5f);
    EXPECT_TRUE(officer.initialShieldEnded);
}

TEST_F(SceneItemTest, TheDeadSoundIsOneOfTheRecordsNamesOrNone) {
    // The blank before "b" is deliberate: names are separated by commas and trimmed, and an
    // untrimmed " b" would leave the count for "b" at zero.
    Record(kRifleman).deadSound = "a, b,c";
    std::map<std::string, int> seen;
    for (int i = 0; i < 300; ++i) {
        SceneItemBaseCtrl& soldier = Add(kRifleman);
        ++seen[soldier.deadSound];
        // Unloading each time lets the pool lend the item again, so the 300 lives do not pile up
        // on the field.
        soldier.Unload();
    }
    // Three equally likely names give about 100 each in 300 lives. The bound of 60 lies nearly
    // five standard deviations below that, so chance alone will hardly ever fail the test.
    ASSERT_EQ(seen.size(), 3u);
    for (const char* name : {"a", "b", "c"})
        EXPECT_GT(seen[name], 60) << name;
    Record(kRifleman).deadSound.clear();
    EXPECT_EQ(Add(kRifleman).deadSound, "") << "nothing left from the earlier lives";
}

TEST_F(SceneItemTest, ADeadItemUnloadsAfterItsDelayWithItsDeathEffect) {
    // Set before any item is added, so that the last case has a unit which stays on the field
    // after its death.
    Record(kSupplyTruck).destroyAfterKill = false;
    struct Case {
        int itemId;
        float unloadedBy;  // -1: stays
        bool effect;
    } cases[] = {
        {kRifleman, 3.5f, true},       // a soldier after 3.5 s, with the effect where it stood
        {kArmoredCar, 0.0f, false},    // a vehicle in the first frame after its death, no effect
        {73, 3.5f, false},             // the mortar pit shows none
        {kSupplyTruck, -1.0f, false},  // no destroyAfterKill: stays dead on the field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId);
        SceneItemBaseCtrl& item = Add(c.itemId, false, 2);
        host->Frame();
        // Effects are compared as a difference per case, so whatever was on the field before the
        // kill does not count.
        const int effectsBefore = Effects();
        item.Kill();
        // Kill itself never hides the item in these cases. Even the vehicle is still active here
        // and goes only in the next frame.
        EXPECT_TRUE(item.gameObject().activeSelf());
        host->Frame();
        // A delay of 0 has its own branch because there is no time before the unload to check, and
        // 0 - 0.1 would be a negative wait.
        if (c.unloadedBy == 0) {
            EXPECT_FALSE(item.gameObject().activeSelf());
        } else {
            // For 3.5 s the item must still be there after about 3.4 s and be gone after 3.6. For
            // -1 the wait is 10 s, and the item must outlast the further 0.2 as well.
            host->RunFor(c.unloadedBy > 0 ? c.unloadedBy - 0.1f : 10.0f);
            EXPECT_TRUE(item.gameObject().activeSelf());
            host->RunFor(0.2f);
            EXPECT_EQ(item.gameObject().activeSelf(), c.unloadedBy < 0);
        }
        EXPECT_EQ(Effects() - effectsBefore, c.effect ? 1 : 0);
        if (item.gameObject().activeSelf()) item.Unload();
        // An effect left over from this case could end during the next one and make its difference
        // too small, so all of them are waited out first.
        host->RunFor(5.1f);  // effects given back
    }
}

TEST_F(SceneItemTest, ADeathCountsOnceAndOnlyWhileTheWarRuns) {
    SceneItemBaseCtrl& soldier = Add(kRifleman);
    SceneItemBaseCtrl& enemy = Add(kRifleman, true);
    int killed = 0;
    soldier.OnItemKilledEvent.Add([&] { ++killed; });
    soldier.Kill();
    // The second call on a dead item must do nothing, or both the listener and the death count
    // would reach 2.
    soldier.Kill();
    enemy.Kill();
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(scene->deathCount, 1) << "player items only, once each";
    EXPECT_EQ(soldier.healthPoints, 0);
    EXPECT_EQ(soldier.GetRenderState(), Data::State::DESTROYED);

    SceneItemBaseCtrl& late = Add(kRifleman);
    int lateKilled = 0;
    late.OnItemKilledEvent.Add([&] { ++lateKilled; });
    // The war is off only around this kill. The item still dies, but its listeners are not called
    // and the death is not counted.
    scene->warStarted = false;
    late.Kill();
    scene->warStarted = true;
    EXPECT_TRUE(late.isDestroyed);
    EXPECT_EQ(lateKilled, 0);
    EXPECT_EQ(scene->deathCount, 1);
    host->RunFor(12.0f);
    Record(kRifleman).destroyAfterKill = false;
}

TEST_F(SceneItemTest, EveryMoveIsHeardOnceAndANewLifeStartsWithoutTheOldListeners) {
    SceneItemBaseCtrl& item = Add(kRifleman, false, 1);
    int moved = 0;
    item.OnItemMovedEvent.Add([&] { ++moved; });
    item.SetPosition({1, 0, 0});
    // Setting the same position again still raises the event, so a listener must not take it as
    // proof that the item has changed place.
    item.SetPosition({1, 0, 0});
    EXPECT_EQ(moved, 2);
    EXPECT_FLOAT_EQ(item.currentPositionX(), 1);
    item.Unload();
    SceneItemBaseCtrl& again = Add(kOfficer, false, 3);
    // The pool lends the same object again, even for another item id. Without that, a silent
    // listener would prove nothing.
    ASSERT_EQ(&again, &item);
    EXPECT_EQ(moved, 2) << "the last life's listener heard nothing of the new placement";
}

TEST_F(SceneItemTest, AnIdTheCatalogueLacksGivesAnItemThatLeavesAtOnce) {
    SceneItemBaseCtrl& item = Add(123456);
    EXPECT_EQ(item.itemData, nullptr);
    EXPECT_TRUE(item.isDestroyed);
    EXPECT_FALSE(item.gameObject().activeSelf());
    // A few frames are run to show that the updates cope with an item that has no record.
    host->Frames(3);
}

// ---- The render helper ----------------------------------------------------------------------------------

TEST_F(SceneItemTest, TheRecordsPixelSheetIsHungUnderTheContainerMirroredForEnemies) {
    SceneItemBaseCtrl& player = Add(kRifleman);
    SceneItemBaseCtrl& enemy = Add(kRifleman, true);
    SceneItemPixelSpriteCtrl* mine = Pixel(player);
    SceneItemPixelSpriteCtrl* theirs = Pixel(enemy);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(mine->gameObject().name(), "Pixel_Rifleman");
    EXPECT_EQ(mine->gameObject().parent(), player.RenderHelper->RenderContainer.get());
    EXPECT_EQ(player.transform().localScale().x, 1);
    // Enemies are mirrored by a negative x scale on the item itself, so everything hung below it,
    // the sheet and its gun point included, turns with it.
    EXPECT_EQ(enemy.transform().localScale().x, -1);
    EXPECT_EQ(mine->MeshFilter->texture, mine->texture);
    // The sides share one sheet and differ only in which of its two textures the quad shows.
    EXPECT_EQ(theirs->MeshFilter->texture, theirs->enemyTexture);
    EXPECT_EQ(mine->_currentAnimation, "Idle");

    // A record that names both a pixel sheet and an armature is drawn from the sheet.
    Record(kOfficer).renderData.armaturePrefabName = "Armature_Officer";
    EXPECT_NE(Pixel(Add(kOfficer)), nullptr);
    // A record whose renderer has no pool is drawn by nothing; its gun point is its own position.
    Record(kOfficer).renderData.prefabPixelSpriteName = "NoSuchSheet";
    // Placed at 2.5 and not at 0, so that a gun point falling back to the item can be told from
    // one left at the origin.
    SceneItemBaseCtrl& bare = Add(kOfficer, false, 2.5f);
    EXPECT_EQ(Pixel(bare), nullptr);
    EXPECT_FLOAT_EQ(bare.RenderHelper->GetGunPointPosition().x, 2.5f);
}

// Both cars stand at x = 2. The gun point is one offset on the sheet, and the mirroring puts it to
// the right for the player and to the left for the enemy.
TEST_F(SceneItemTest, TheGunPointLiesAheadOfTheItemOnEitherSide) {
    SceneItemBaseCtrl& player = Add(kArmoredCar, false, 2);
    SceneItemBaseCtrl& enemy = Add(kArmoredCar, true, 2);
    ASSERT_NE(Pixel(player)->GunPoint, nullptr);
    EXPECT_GT(player.RenderHelper->GetGunPointPosition().x, 2.0f);
    EXPECT_LT(enemy.RenderHelper->GetGunPointPosition().x, 2.0f);
}

TEST_F(SceneItemTest, JitterAndDrawOrderFollowTheLaneHeight) {
    for (int i = 0; i < 30; ++i) {
        SceneItemBaseCtrl& soldier = Add(kRifleman);
        SceneItemRenderHelperCtrl& render = *soldier.RenderHelper;
        const engine::Vector3 at = render.RenderContainer->transform().localPosition();
        ASSERT_GE(at.x, -0.05f);
        ASSERT_LE(at.x, 0.05f);
        ASSERT_GE(at.y, -0.6f);
        ASSERT_LE(at.y, 0.6f);
        // The lower an item stands, the higher its order: a height of 0.6 gives 20, 0 gives 620
        // and -0.6 gives 1220.
        ASSERT_EQ(render.sortingOrder, static_cast<int>((0.6f - at.y) * 1000) + 20);
        // The order takes effect as depth: each step moves the picture 0.001 towards negative z,
        // so order 620 lies at -0.62.
        ASSERT_FLOAT_EQ(Pixel(soldier)->transform().localPosition().z, -render.sortingOrder / 1000.0f);
        // The argument is not used: the stored order stays.
        render.SetSortingOrder(5);
        ASSERT_FLOAT_EQ(Pixel(soldier)->transform().localPosition().z, -render.sortingOrder / 1000.0f);
    }
    // These ids stand at a fixed height instead of a random one. At -0.2 the order is 0.8 * 1000 +
    // 20 = 820, and at 0 it is 620.
    struct Case {
        int itemId;
        float y;
        int order;
    } cases[] = {{58, -0.2f, 820}, {410, -0.2f, 820}, {153, 0.0f, 620}};
    for (const Case& c : cases) {
        SceneItemBaseCtrl& item = Add(c.itemId);
        EXPECT_FLOAT_EQ(item.RenderHelper->RenderContainer->transform().localPosition().y, c.y) << c.itemId;
        EXPECT_EQ(item.RenderHelper->sortingOrder, c.order) << c.itemId;
    }
}

TEST_F(SceneItemTest, AnItemWithoutJitterStandsWhereTheTemplatePutsItWhateverItsLastLife) {
    SceneItemBaseCtrl& soldier = Add(kRifleman);
    // The jitter may come out as exactly 0, and then nothing would be left over to reset. The loop
    // starts new lives until the height differs, relying on the pool to lend the same object each
    // time, so that the reference stays good.
    while (soldier.RenderHelper->RenderContainer->transform().localPosition().y == 0) {
        soldier.Unload();
        Add(kRifleman);
    }
    soldier.Unload();
    SceneItemBaseCtrl& pillbox = Add(kPillbox);
    // Only if the pillbox is the soldier's old object does its height of 0 show that the jitter
    // was taken back.
    ASSERT_EQ(&pillbox, &soldier);
    EXPECT_FLOAT_EQ(pillbox.RenderHelper->RenderContainer->transform().localPosition().y, 0);
    EXPECT_EQ(pillbox.RenderHelper->sortingOrder, 620);
}

TEST_F(SceneItemTest, OnlyAnItemThatStaysOnTheFieldFadesEightSecondsAfterItsDeath) {
    SceneItemBaseCtrl& unloaded = Add(kRifleman);
    // Fetched before the kill, because by the time it is checked the item has been unloaded.
    SceneItemPixelSpriteCtrl* returned = Pixel(unloaded);
    unloaded.Kill();
    // Long enough for a fade begun at 8 s to show, had the unload not ended the wait.
    host->RunFor(12.0f);
    EXPECT_FALSE(unloaded.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(returned->MeshFilter->colors[0].a, 1.0f) << "the unload at 3.5 s cut the wait";

    Record(kRifleman).destroyAfterKill = false;
    SceneItemBaseCtrl& stays = Add(kRifleman);
    SceneItemPixelSpriteCtrl* pixel = Pixel(stays);
    stays.Kill();
    // The checks fall at 7.9, 8.9 and 10.1 s after the death: still opaque, partly faded and fully
    // transparent.
    host->RunFor(7.9f);
    EXPECT_FLOAT_EQ(pixel->MeshFilter->colors[0].a, 1.0f);
    host->RunFor(1.0f);
    EXPECT_LT(pixel->MeshFilter->colors[0].a, 1.0f);
    host->RunFor(1.2f);
    EXPECT_FLOAT_EQ(pixel->MeshFilter->colors[0].a, 0.0f);
}

TEST_F(SceneItemTest, APooledItemReusedShowsNothingOfItsLastLife) {
    SceneItemBaseCtrl& first = Add(kRifleman, false, 3);
    SceneItemPixelSpriteCtrl* pixel = Pixel(first);
    int killedListener = 0;
    first.OnItemKilledEvent.Add([&] { ++killedListener; });
    // The first life is left as untidy as possible: in a trench, at its guard position, and with a
    // blink and a fall under way. Each of these has a matching check on the second life.
    first.isInTrench = true;
    first.currentTrenchIndex = 2;
    first.guardPositionReached = true;
    first.RenderHelper->Blink();
    first.RenderHelper->DeadFall();
    // Stops partway through the blink and the fall, so that the death interrupts running routines
    // and not finished ones.
    host->RunFor(0.3f);
    first.Kill();
    // Just past the 3.5 s after which a dead soldier is unloaded.
    host->RunFor(3.7f);
    ASSERT_FALSE(first.gameObject().activeSelf());

    SceneItemBaseCtrl& second = Add(kRifleman, false, 0);
    ASSERT_EQ(&second, &first);
    ASSERT_EQ(Pixel(second), pixel) << "the same renderer clone is lent again";
    // Only what the new life itself shows: with no one to fire at, the attack helper would walk it on.
    second.AttackHelper->SetEnabled(false);
    // A second of play gives any blink, slide or unload left from the first life time to show
    // itself before the checks.
    host->RunFor(1.0f);
    EXPECT_FALSE(second.isDestroyed);
    EXPECT_FALSE(second.waitingToUnload);
    EXPECT_GT(second.healthPoints, 0);
    EXPECT_FALSE(second.isInTrench);
    EXPECT_EQ(second.currentTrenchIndex, -1);
    EXPECT_FALSE(second.guardPositionReached);
    EXPECT_EQ(second.GetRenderState(), Data::State::IDLE);
    EXPECT_EQ(pixel->_currentAnimation, "Idle");
    EXPECT_FLOAT_EQ(pixel->MeshFilter->colors[0].a, 1.0f);
    EXPECT_FLOAT_EQ(pixel->RenderPlane->transform().localPosition().x, pixel->renderPlaneRestPosition.x);
    // The one call already counted is the first life's own death. This kill must not reach the old
    // listener.
    second.Kill();
    EXPECT_EQ(killedListener, 1) << "the first life's kill listener is gone";
}

TEST_F(SceneItemTest, AnItemOffScreenIsHiddenOnlyWhenItsRecordAsksForIt) {
    engine::GameObject* camera = engine::Instantiate("Main Camera", nullptr, true);
    ASSERT_NE(camera, nullptr);
    // Looks at the origin from z = -10, so an item at x = 0 is in view and one at x = 40 is far
    // outside it.
    camera->transform().SetPosition({0, 0, -10});
    Record(kOfficer).renderData.invisibleOnOutOfScreen = false;
    SceneItemBaseCtrl& culled = Add(kRifleman, false, 0);
    SceneItemBaseCtrl& kept = Add(kOfficer, false, 0);
    host->Frame();
    EXPECT_TRUE(culled.isVisibleOnScreen);
    culled.SetPosition({40, 0, 0});
    kept.SetPosition({40, 0, 0});
    // A frame is run between each move and its checks, to give the visibility update its turn.
    host->Frame();
    EXPECT_FALSE(culled.isVisibleOnScreen);
    // Only the container with the picture is switched off. The item goes on being moved and
    // updated, which is how it can appear again once it is back in view.
    EXPECT_FALSE(culled.RenderHelper->RenderContainer->activeSelf());
    EXPECT_TRUE(kept.RenderHelper->RenderContainer->activeSelf());
    culled.SetPosition({0, 0, 0});
    host->Frame();
    EXPECT_TRUE(culled.RenderHelper->RenderContainer->activeSelf());
    EXPECT_TRUE(culled.leftVisibleOnScreen);
    EXPECT_TRUE(culled.rightVisibleOnScreen);
}

}  // namespace
}  // namespace units_test
