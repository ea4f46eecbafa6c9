// The special weapons over the lane harness: shells in flight, explosions, trigger items, the grenade,
// the gas cloud, the artillery, aircraft and bomber runs, the time bomb, the money generator, the
// machine-gunner's gun, the attack-building marker, and the orchestrator's aiming modes and gas reactions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "UnitHarness.hpp"
#include "data/BattleRecords.hpp"
#include "data/MissionItemData.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/time/Time.hpp"
#include "units/AttackBuildingInstantiatorCtrl.hpp"
#include "units/ItemIds.hpp"
#include "units/MachineGunCtrl.hpp"
#include "units/ParticleItemCtrl.hpp"
#include "units/ProjectileCtrl.hpp"
#include "units/SceneItemAttackHelperCtrl.hpp"
#include "units/SceneItemSpecialHelperCtrl.hpp"
#include "units/ShotTracerCtrl.hpp"

namespace units_test {
namespace {

// The two projectile ids are looked up through Projectile(), the others through Record(). The two
// tables are separate, so an id has to go to the matching accessor.
constexpr int kShell = 3602;
constexpr int kBomb = 3603;
constexpr int kGas = 66;
constexpr int kArtillery = 76;
constexpr int kGrenade = 195;
constexpr int kLandmine = 251;
constexpr int kBomber = 411;

// Tests first adjust the shared records, then add units and step the host by hand. Records changed
// in SetUp make units stand still and hold fire, so the damage a test sees comes from the weapon
// it is about.
class SpecialsTest : public UnitHarness {
protected:
    void SetUp() override {
        UnitHarness::SetUp();
        host->SetStep(0.125f);  // exact in binary: the timers add up without rounding
        for (int id : {kRifleman, kOfficer, kArmoredCar, kPillbox}) {
            Data::SceneItemData& record = Record(id);
            // Targets must keep the x they were given, because the expected damage is worked out
            // from their distance to a blast.
            record.isWalkable = false;
            record.initialShieldTime = 0;
            record.hitPoints = record.hitPointsMax = 0;  // none of them fires
        }
        for (int id : {kGas, kArtillery, ItemIds::AIRCRAFT, kGrenade, kLandmine, kBomber, ItemIds::TIME_BOMB,
                       ItemIds::MONEY_GENERATOR}) {
            // With no entry delay, the times in the tests count from the moment the item is added.
            Record(id).entryTime = 0;
            Record(id).initialShieldTime = 0;
            Record(id).attackFXs.reset();
        }
    }
    // A target that stands and never fires.
    SceneItemBaseCtrl& Dummy(int itemId, bool isEnemy, float x, int health = 100000) {
        // The health is overwritten after the unit is added, and both fields are set together
        // because Lost() is their difference. The large default keeps a target alive through
        // repeated hits, so the damage can be read as an exact sum.
        SceneItemBaseCtrl& item = Add(itemId, isEnemy, x);
        item.healthPoints = item.fullHealthPoints = health;
        return item;
    }
    static int Lost(const SceneItemBaseCtrl& item) { return item.fullHealthPoints - item.healthPoints; }
    // An inactive object has left the field. This is separate from isDestroyed, which tells a
    // killed unit from one that was merely unloaded, and several tests check both.
    static bool Active(const SceneItemBaseCtrl& item) { return item.gameObject().activeSelf(); }
    Data::ProjectileItemData& Projectile(int id) { return *items->GetProjectileItem(id); }
};

// ---- Projectiles
// -------------------------------------------------------------------------------------------

TEST_F(SpecialsTest, AShellFliesItsArcArrivesOnTimeAndGoesBackToItsPool) {
    // The numbers fix the whole flight: 10 units at speed 5 take 2 s, the delay adds 0.5 s, and
    // the arc's height of 2 is reached halfway, at x = 5, on top of the line's y of 1.
    Data::ProjectileItemData& record = Projectile(kShell);
    record.speed = 5;
    record.height = 2;
    record.entryTime = 0.5f;
    ProjectileCtrl* shell =
        scene->DropProjectile(kShell, engine::Vector3{0, 1, 0}, engine::Vector3{10, 1, 0});
    ASSERT_NE(shell, nullptr);
    const float shot = engine::Time::time();
    EXPECT_FALSE(shell->SpriteRenderer->enabled()) << "hidden while it waits";

    host->RunFor(0.5f);
    ASSERT_TRUE(shell->projectileStarted);
    EXPECT_TRUE(shell->SpriteRenderer->enabled());
    EXPECT_FLOAT_EQ(shell->timeOfArrival - shot, 2.5f) << "2 s of flight after the 0.5 s delay";
    EXPECT_FALSE(shell->SmokeTrail->emitting) << "the trail starts 0.1 s after launch";
    // One step of 0.125 s is enough to pass the trail's 0.1 s delay.
    host->RunFor(0.125f);
    EXPECT_TRUE(shell->SmokeTrail->emitting);

    // Mid-flight: height above the straight line.
    while (shell->transform().position().x < 5)
        host->Frame();
    // The shell covers 0.625 units a step, so eight steps land exactly on x = 5 and the loop stops
    // at the very top of the arc. A different step or speed could overshoot, and the exact
    // comparisons would fail.
    EXPECT_FLOAT_EQ(shell->transform().position().x, 5);
    EXPECT_FLOAT_EQ(shell->transform().position().y, 1 + 2);
    // Turned along its path: level at the top of the arc.
    EXPECT_NEAR(shell->SpriteRenderer->transform().right().y, 0, 0.2f);

    while (shell->projectileStarted)
        host->Frame();
    EXPECT_FLOAT_EQ(engine::Time::time() - shot, 2.5f);
    EXPECT_FLOAT_EQ(shell->transform().position().x, 10);
    EXPECT_FLOAT_EQ(shell->transform().position().y, 1);
    EXPECT_FALSE(shell->SpriteRenderer->enabled());

    // The two runs lie on either side of the 5 s mark, at 4.875 s and 5.125 s after arrival. The
    // sprite is hidden on arrival, yet the object itself stays active until then.
    host->RunFor(4.875f);
    EXPECT_TRUE(shell->gameObject().activeSelf());
    host->RunFor(0.25f);
    EXPECT_FALSE(shell->gameObject().activeSelf()) << "back in its pool 5 s after arrival";
}

// Start and target share x = 3 and differ just in y, so the horizontal distance is zero. A flight
// that divided by that distance would give a position that is not a number, which the isfinite
// check would catch.
TEST_F(SpecialsTest, AShellWithNoWayToGoArrivesAtOnceAtTheTarget) {
    Projectile(kShell).entryTime = 0;
    ProjectileCtrl* shell =
        scene->DropProjectile(kShell, engine::Vector3{3, 2, 0}, engine::Vector3{3, -1, 0});
    ASSERT_NE(shell, nullptr);
    host->Frame();  // launched
    host->Frame();  // its first flight frame
    EXPECT_FALSE(shell->projectileStarted);
    EXPECT_FLOAT_EQ(shell->transform().position().y, -1);
    EXPECT_TRUE(std::isfinite(shell->transform().position().x));
    EXPECT_EQ(scene->DropProjectile(999999, engine::Vector3{}, engine::Vector3{1, 0, 0}), nullptr)
        << "an id without a record launches nothing";
}

// The blast takes its damage from the launcher's own hitPoints and its radius from the launcher's
// record. With 40 points and radius 2, the foe at the centre loses 40 and the friend 1 unit away
// loses 40 * (1 - 1/2) = 20.
TEST_F(SpecialsTest, ALaunchedShellLeavesWhereTheLauncherIsAfterTheDelayAndItsBlastHurtsBothSides) {
    Data::ProjectileItemData& record = Projectile(kShell);
    record.speed = 8;
    record.entryTime = 0.5f;
    SceneItemBaseCtrl& launcher = Dummy(kRifleman, false, -2);
    launcher.hitPoints = 40;
    Record(kRifleman).splashAttackRadius = 2;
    SceneItemBaseCtrl& foe = Dummy(kOfficer, true, 4);
    SceneItemBaseCtrl& friendNear = Dummy(kOfficer, false, 5);
    ProjectileCtrl* shell = scene->DropProjectile(kShell, launcher, engine::Vector3{4, 0, 0});
    ASSERT_NE(shell, nullptr);
    host->RunFor(0.25f);
    // The launcher moves halfway through the 0.5 s delay. A start point stored at the time of the
    // shot would lie near x = -2, one read at launch near x = -1, and the bound of -1.5 below
    // separates the two.
    launcher.SetPosition({-1, 0, 0});
    host->RunFor(0.25f);
    ASSERT_TRUE(shell->projectileStarted);
    EXPECT_FLOAT_EQ(shell->startPosition.x, launcher.RenderHelper->GetGunPointPosition().x);
    EXPECT_GT(shell->startPosition.x, -1.5f) << "from where the launcher stood at launch, not at the shot";
    EXPECT_EQ(Lost(foe), 0) << "no damage until it lands";
    // About 5 units at speed 8 take some 0.6 s, so a second is enough for the landing.
    host->RunFor(1);
    EXPECT_FALSE(shell->projectileStarted);
    EXPECT_EQ(Lost(foe), 40) << "full damage at the centre";
    EXPECT_EQ(Lost(friendNear), 20) << "half at half the radius, on the launcher's own side too";

    // Without a launcher nothing is hurt.
    const int before = Lost(foe);
    // This overload takes a plain start point and so has no unit to draw damage from. The shell
    // lands on the foe's own position after 0.5 s of delay and 0.5 s of flight, well within the 2
    // s run, so unchanged health is not due to a miss.
    ProjectileCtrl* stray = scene->DropProjectile(kShell, engine::Vector3{0, 0, 0}, engine::Vector3{4, 0, 0});
    ASSERT_NE(stray, nullptr);
    host->RunFor(2);
    EXPECT_FALSE(stray->projectileStarted);
    EXPECT_EQ(Lost(foe), before);
}

// ---- Grenade and trigger items
// -----------------------------------------------------------------------------

TEST_F(SpecialsTest, AGrenadeBlowsUpAfterItsFuseAndHurtsFriendsAndFoesByDistance) {
    // Damage falls off in a straight line to zero at the radius: 60 * (1 - 1/2) = 30 at a distance
    // of 1, and nothing at exactly 2. The cases put friends and foes on both sides of the grenade.
    Record(kGrenade).splashAttackRadius = 2;
    SceneItemBaseCtrl& grenade = Add(kGrenade, false, 0);
    grenade.hitPoints = 60;
    struct Case {
        bool enemy;
        float x;
        int lost;
    } cases[] = {{true, 0, 60}, {true, 1, 30}, {false, -1, 30}, {true, 2, 0}, {false, 2.5f, 0}};
    std::vector<SceneItemBaseCtrl*> targets;
    for (const Case& c : cases)
        targets.push_back(&Dummy(kOfficer, c.enemy, c.x));
    // The fuse ends between the two checks, after 0.25 s and by 0.5 s. The first check shows that
    // adding the grenade does no damage by itself.
    host->RunFor(0.25f);
    EXPECT_EQ(Lost(*targets[0]), 0) << "still on its fuse";
    host->RunFor(0.25f);
    for (std::size_t i = 0; i < targets.size(); ++i)
        EXPECT_EQ(Lost(*targets[i]), cases[i].lost) << "target at " << cases[i].x;
    EXPECT_FALSE(Active(grenade));
    EXPECT_FALSE(grenade.isDestroyed) << "unloaded, not killed";
}

// The trigger compares the distance without its sign, so -0.4 sets the mine off just as 0.4 does.
// The limit is inclusive: an enemy at exactly 0.5 triggers it, one at 0.75 does not.
TEST_F(SpecialsTest, ATriggerItemBlowsUpWhenAnOpponentComesNearFromEitherSide) {
    ASSERT_TRUE(Record(kLandmine).isTriggerItem);
    Record(kLandmine).attackRange = 0.5f;
    struct Case {
        float enemyX;
        bool explodes;
    } cases[] = {{0.4f, true}, {-0.4f, true}, {0.5f, true}, {0.75f, false}, {-1, false}};
    for (const Case& c : cases) {
        SceneItemBaseCtrl& mine = Add(kLandmine, false, 0);
        int killed = 0;
        mine.OnItemKilledEvent.Add([&killed] { ++killed; });
        SceneItemBaseCtrl& enemy = Dummy(kOfficer, true, c.enemyX);
        host->RunFor(0.25f);
        EXPECT_EQ(!Active(mine), c.explodes) << c.enemyX;
        EXPECT_EQ(Lost(enemy) > 0, c.explodes) << c.enemyX;
        EXPECT_EQ(killed, 0) << "a trigger item is never counted as killed";
        // A mine that did not go off has to leave the field here, or it would still be lying at x
        // = 0 when the next case places its enemy.
        if (Active(mine)) mine.Unload();
        enemy.Unload();
    }
}

// ---- Gas
// ---------------------------------------------------------------------------------------------------

TEST_F(SpecialsTest, AGasCloudHitsEverySecondWithinItsGrowingRadiusAndSparesTheMasked) {
    // Six seconds at one hit a second give six hits, at 0 to 5 s. The radius grows by 1 a second
    // and stops at half of attackRange, here 2, so 1.9 is inside the final cloud and 2.5 never is.
    Data::SceneItemData& record = Record(kGas);
    record.hitTime = 6;
    record.hitSpeed = 1;
    record.splashAttackRadiusSpeed = 1;
    record.attackRange = 4;
    // Two separate exemptions are covered: the vehicle is spared by its record though it wears no
    // mask, and the masked officer by his mask though his record allows gas damage.
    Record(kArmoredCar).isAttackableByGas = false;
    Record(kOfficer).isAttackableByGas = true;
    SceneItemBaseCtrl& near = Dummy(kOfficer, true, 0.1f);
    SceneItemBaseCtrl& far = Dummy(kOfficer, true, 1.9f);
    SceneItemBaseCtrl& beyond = Dummy(kOfficer, true, 2.5f);
    SceneItemBaseCtrl& masked = Dummy(kOfficer, true, 0.1f);
    masked.ActivateMask(true);
    SceneItemBaseCtrl& tank = Dummy(kArmoredCar, true, 0.1f);
    SceneItemBaseCtrl& own = Dummy(kOfficer, false, -0.1f);

    SceneItemBaseCtrl& gas = Add(kGas, false, 0);
    // The damage of one hit is read from the cloud itself, so the expectations are multiples of
    // it. It must be above zero, or the checks for spared units would prove nothing.
    const int hit = gas.hitPoints;
    ASSERT_GT(hit, 0);
    host->Frame();
    EXPECT_TRUE(scene->isGasAttackUser);
    EXPECT_EQ(Lost(near), hit) << "the first hit comes at once";
    // The run is longer than the cloud's 6 s, so the totals are final and the cloud has had time
    // to end.
    host->RunFor(10);
    EXPECT_EQ(Lost(near), 6 * hit) << "at 0, 1, ..., 5 s";
    EXPECT_EQ(Lost(own), 6 * hit) << "the player's own units are not spared";
    EXPECT_EQ(Lost(far), 4 * hit) << "reached once the radius is 1.9 (at 2 s)";
    EXPECT_EQ(Lost(beyond), 0) << "the reach stops at half the range";
    EXPECT_EQ(Lost(masked), 0);
    EXPECT_EQ(Lost(tank), 0);
    EXPECT_TRUE(gas.isDestroyed);
    EXPECT_FALSE(scene->isGasAttackUser) << "the end was told";
}

// The flag passed to the scene names the side that released the gas: true for the enemy, false for
// the player. The enemy's own gas masks its units within the call, without a frame in between.
TEST_F(SpecialsTest, EnemyGasMasksTheEnemyAtOnceAndPlayerGasOnlyAfterTheReactionDelay) {
    SceneItemBaseCtrl& enemy = Dummy(kOfficer, true, 4);
    scene->OnGasAttackStarted(true);
    EXPECT_TRUE(scene->isGasAttackEnemy);
    EXPECT_TRUE(scene->isMaskActivatedEnemy);
    EXPECT_TRUE(enemy.isMaskActivated);
    scene->OnGasAttackEnded(true);
    EXPECT_FALSE(scene->isGasAttackEnemy);
    host->RunFor(Record(ItemIds::GAS_MASK).specialItemDuration + 0.25f);
    EXPECT_FALSE(enemy.isMaskActivated) << "masks come off after their duration";

    // From mission 27 on the enemy reacts to the player's gas, unless the cloud is gone by then.
    scene->currentMission = 35;
    items->GetMissionItem(35)->difficulty = Data::DIFFICULTY::MEDIUM;
    scene->OnGasAttackStarted(false);
    // The cloud ends after 2 s, before the earliest reaction at 10 s. The further 15 s pass the
    // latest one at 14 s, so a reaction that was still pending would have shown itself.
    host->RunFor(2);
    scene->OnGasAttackEnded(false);
    host->RunFor(15);
    EXPECT_FALSE(enemy.isMaskActivated) << "the cloud ended before the reaction";

    scene->OnGasAttackStarted(false);
    // The reaction time is drawn between 10 and 14 s at this difficulty, so the checks sit just
    // outside that range, at 9.75 s and 14.25 s, and hold for whatever value is drawn.
    host->RunFor(9.75f);
    EXPECT_FALSE(enemy.isMaskActivated) << "not before 10 s";
    host->RunFor(4.5f);
    EXPECT_TRUE(enemy.isMaskActivated) << "by 14 s";
}

// Being masked has two sides that are checked apart: isMaskActivated, which the rules use, and the
// mask shown in the unit's picture. A vehicle has the first without the second.
TEST_F(SpecialsTest, MasksPutOnTheSidesUnitsAreDrawnOnThemAndGoneInAPooledUnitsNextLife) {
    SceneItemBaseCtrl& rifleman = Dummy(kRifleman, false, -2);
    SceneItemBaseCtrl& officer = Dummy(kOfficer, false, -1);
    SceneItemBaseCtrl& car = Dummy(kArmoredCar, false, -3);
    SceneItemBaseCtrl& foe = Dummy(kRifleman, true, 4);
    // A unit without a pixel sprite counts as not drawn. The mask object must also be active in
    // the hierarchy, so a mask hidden by an inactive parent does not count either.
    const auto drawn = [](const SceneItemBaseCtrl& item) {
        const SceneItemPixelSpriteCtrl* pixel = Pixel(item);
        return pixel && pixel->IsWearingMask() && pixel->Mask->activeInHierarchy();
    };
    for (const SceneItemBaseCtrl* item : {&rifleman, &officer, &car, &foe})
        EXPECT_FALSE(drawn(*item)) << item->itemId;

    scene->UseMask(false);  // what the gas-mask purchase does
    EXPECT_TRUE(rifleman.isMaskActivated && drawn(rifleman));
    EXPECT_TRUE(officer.isMaskActivated && drawn(officer));
    EXPECT_TRUE(car.isMaskActivated) << "a vehicle is masked in the rules";
    EXPECT_FALSE(drawn(car)) << "but has no mask to show";
    EXPECT_FALSE(foe.isMaskActivated || drawn(foe)) << "the other side is not masked";
    host->RunFor(Record(ItemIds::GAS_MASK).specialItemDuration + 0.25f);
    EXPECT_FALSE(drawn(rifleman) || drawn(officer)) << "the masks come off when they expire";

    // Masked, killed and unloaded: the next life of the pooled unit has no mask, on it or in its picture.
    scene->UseMask(false);
    // The picture's address is kept so that the test can show below that the very same clone comes
    // back. A fresh clone would have no mask anyway and would hide a leftover one.
    SceneItemPixelSpriteCtrl* picture = Pixel(rifleman);
    ASSERT_TRUE(drawn(rifleman));
    rifleman.Kill();
    host->RunFor(4);
    ASSERT_FALSE(rifleman.gameObject().activeSelf());
    // The masks run out while the unit is off the field, so nothing takes its picture's mask off.
    host->RunFor(Record(ItemIds::GAS_MASK).specialItemDuration);
    // The side's own mask must have expired by now, so that the next unit joins a side without
    // masks and a mask on it could come just from its previous life.
    EXPECT_FALSE(scene->isMaskActivatedUser);
    SceneItemBaseCtrl& again = Dummy(kRifleman, false, -2);
    // The pool has to hand out the same object, otherwise the checks that follow would look at a
    // unit that was never masked.
    ASSERT_EQ(&again, &rifleman);
    ASSERT_EQ(Pixel(again), picture) << "the same renderer clone is lent again";
    EXPECT_FALSE(again.isMaskActivated);
    EXPECT_FALSE(drawn(again));
}

// The delay is a random draw whose range narrows around 12 s as the difficulty rises: 10 to 14, 11
// to 13, then exactly 12. Before mission 27 it is 0, which stands for no reaction.
TEST_F(SpecialsTest, TheEnemyReactionTimeFollowsTheMissionAndItsDifficulty) {
    struct Case {
        int mission;
        Data::DIFFICULTY difficulty;
        float lo, hi;
    } cases[] = {
        {20, Data::DIFFICULTY::MEDIUM, 0, 0},  // before mission 27: never
        {35, Data::DIFFICULTY::MEDIUM, 10, 14},
        {35, Data::DIFFICULTY::HARD, 11, 13},
        {35, Data::DIFFICULTY::NIGHTMARE, 12, 12},
    };
    for (const Case& c : cases) {
        scene->currentMissionType = Data::MissionType::CAMPAIGN;
        scene->currentMission = c.mission;
        items->GetMissionItem(c.mission)->difficulty = c.difficulty;
        // The bounds start at opposite extremes, so the first draw replaces both.
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < 300; ++i) {
            const float t = scene->GetEnemyWearMaskTime();
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        }
        EXPECT_GE(lo, c.lo) << c.mission;
        EXPECT_LE(hi, c.hi) << c.mission;
        // Staying inside the range is not enough, since a constant 12 would pass too. At medium
        // difficulty the 300 draws must spread over at least 3.2 of the 4 s; where both limits are
        // equal, the required spread is 0.
        EXPECT_GE(hi - lo, (c.hi - c.lo) * 0.8f) << c.mission << ": the draw spans its range";
    }
}

// ---- Artillery, aircraft and bomber
// ------------------------------------------------------------------------

TEST_F(SpecialsTest, AnArtilleryBatteryFiresItsShellsAheadOfItselfAndStays) {
    // Five shots half a second apart after a 0.5 s start are over in about 3 s, and the loop below
    // runs for 10 s, so it also covers the time after the run.
    Data::SceneItemData& record = Record(kArtillery);
    record.attackCycles = 5;
    record.hitSpeed = 0.5f;
    record.attackStartTimeMin = record.attackStartTimeMax = 0.5f;
    record.attackRange = 3;
    SceneItemBaseCtrl& battery = Add(kArtillery, false, 0);
    SceneItemAttackHelperCtrl& attack = *battery.AttackHelper;
    std::vector<float> shells;
    int cycle = 0;
    for (int frame = 0; frame < 80; ++frame) {
        host->Frame();
        // A change of the cycle counter marks a shot. The object's transform is then at the point
        // fired on, while GetPosition() keeps the place in the lane, so the two must not be used
        // in place of each other.
        if (attack._attackCycle != cycle) {
            cycle = attack._attackCycle;
            shells.push_back(battery.transform().position().x);
        }
    }
    EXPECT_GE(shells.size(), 5u);
    EXPECT_LE(shells.size(), 6u) << "a shot due in the frame the run ends may add one";
    for (float x : shells) {
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 1.5f) << "up to half the range beyond the battery";
    }
    // The points must scatter: shots that fell on one spot within the limits would fail here.
    EXPECT_GT(
        *std::max_element(shells.begin(), shells.end()) - *std::min_element(shells.begin(), shells.end()),
        0.01f);
    EXPECT_FLOAT_EQ(battery.GetPosition().x, 0) << "its lane position stays";
    EXPECT_TRUE(Active(battery));
    EXPECT_FALSE(battery.isDestroyed) << "it stays on the field after its run";
}

// Both runs start 2 units behind the given point. The aircraft's four shots are 1 unit apart, at
// -2 to 1, the bomber's 2 units apart, at -2 to 4. The small radius of 0.25 means that a target is
// hurt just when a shot falls right at it.
TEST_F(SpecialsTest, AnAircraftStrafesAndABomberBombsALineFromBehindItsPoint) {
    struct Case {
        int itemId;
        std::vector<float> hit;     // points hit at full damage
        std::vector<float> missed;  // never hit
        float deathAfter;           // seconds after the run
    } cases[] = {
        {ItemIds::AIRCRAFT, {-2, -1, 0, 1}, {-3, 2.5f}, 2},
        {kBomber, {-2, 0, 2, 4}, {-4, 6.5f}, 3},
    };
    // Fast bombs keep their fall short, so that the last one lands within the half second left
    // after the run.
    Projectile(kBomb).speed = 20;
    for (const Case& c : cases) {
        Data::SceneItemData& record = Record(c.itemId);
        record.attackCycles = 4;
        record.hitSpeed = 0.25f;
        record.attackStartTimeMin = record.attackStartTimeMax = 0.5f;
        record.splashAttackRadius = 0.25f;
        record.splashAttackRadiusSpeed = 0;
        // The bomber does its damage through a linked projectile; the aircraft is given -1 and
        // hits without one.
        record.linkedProjectile = c.itemId == kBomber ? kBomb : -1;
        std::vector<SceneItemBaseCtrl*> hit, missed;
        for (float x : c.hit)
            hit.push_back(&Dummy(kOfficer, true, x));
        for (float x : c.missed)
            missed.push_back(&Dummy(kOfficer, true, x));
        SceneItemBaseCtrl& plane = Add(c.itemId, false, 0);
        const int damage = plane.hitPoints;
        // The sum is the start delay of 0.5 s, four cycles of 0.25 s, and half a second for what
        // is still in the air.
        host->RunFor(0.5f + 1 + 0.5f);
        for (std::size_t i = 0; i < hit.size(); ++i)
            EXPECT_EQ(Lost(*hit[i]), damage) << c.itemId << " at " << c.hit[i];
        for (std::size_t i = 0; i < missed.size(); ++i)
            EXPECT_EQ(Lost(*missed[i]), 0) << c.itemId << " at " << c.missed[i];
        EXPECT_FALSE(plane.isDestroyed);
        // Half a second since the run has already been spent above, so it is taken off, and a
        // quarter is added as a margin. For the aircraft this is 2 - 0.5 + 0.25 = 1.75 s.
        host->RunFor(c.deathAfter - 0.5f + 0.25f);
        EXPECT_TRUE(plane.isDestroyed) << c.itemId << " dies after its run";
        // The targets leave the field before the next case, whose shots cross some of the same
        // points.
        for (SceneItemBaseCtrl* item : hit)
            item->Unload();
        for (SceneItemBaseCtrl* item : missed)
            item->Unload();
        host->RunFor(4);
    }
}

// The trail is followed through its whole life: shown at the muzzle, in flight, landed with the
// head out and the line fading, back in the pool, and then shown a second time from elsewhere.
TEST_F(SpecialsTest, AnAircraftsShotTrailFliesFromItsMuzzleToTheShotPointThenFades) {
    ParticleItemCtrl::RegisterTemplates();
    scene->particlesPooler.emplace_back("Trail01", 2);
    Data::SceneItemData& record = Record(ItemIds::AIRCRAFT);
    record.attackCycles = 4;
    record.hitSpeed = 0.25f;
    record.attackStartTimeMin = record.attackStartTimeMax = 0.5f;
    SceneItemBaseCtrl& plane = Add(ItemIds::AIRCRAFT, false, 0);
    host->SetStep(1.0f / 64);  // frames short beside the trail's life, as in the game
    // Gives the first active clone of the trail's pool, or null while none is shown.
    const auto shown = [&] {
        for (const auto& pool : scene->particlesPooler)
            if (pool.itemToPool == "Trail01")
                for (const auto& clone : pool.pooledItems)
                    if (clone && clone->activeSelf()) return clone.get();
        // The cast gives both returns the same pointer type, which a lambda without a stated
        // return type needs.
        return static_cast<engine::GameObject*>(nullptr);
    };
    // The first shot is due after 0.5 s; the limit of 64 frames, one second, keeps the loop from
    // running forever if no trail appears.
    for (int frame = 0; frame < 64 && shown() == nullptr; ++frame)
        host->Frame();
    engine::GameObject* effect = shown();
    ASSERT_NE(effect, nullptr) << "the first shot shows its trail";
    ShotTracerCtrl* tracer = effect->GetComponentInChildren<ShotTracerCtrl>();
    ASSERT_NE(tracer, nullptr);
    const engine::Vector3 muzzle = plane.RenderHelper->GetGunPointPosition();
    EXPECT_NEAR(effect->transform().position().x, muzzle.x, 1e-4f);
    // The first shot of the run lands at x = -2, within 0.1 of the lane's height.
    const engine::Vector3 start = tracer->transform().position();
    EXPECT_TRUE(tracer->flying);
    // The expected length is the straight line from the muzzle to (-2, 0). The tolerance covers
    // the shot's height, which may be up to 0.1 off the lane.
    EXPECT_NEAR(tracer->distance, std::hypot(-2 - muzzle.x, 0 - muzzle.y), 0.11f);
    // A single frame of 1/64 s is short enough to catch the trail before it lands.
    host->Frame();
    EXPECT_TRUE(tracer->flying) << "mid-flight";
    EXPECT_TRUE(tracer->Head->activeSelf());
    EXPECT_GE(tracer->Trail->positionCount(), 2);
    const engine::Vector3 mid = tracer->transform().position();
    EXPECT_LT(mid.x, start.x) << "towards the shot point";
    host->RunFor(0.25f);
    const engine::Vector3 end = tracer->transform().position();
    EXPECT_FALSE(tracer->flying);
    EXPECT_FALSE(tracer->Head->activeSelf()) << "the head goes out where the shot lands";
    EXPECT_FALSE(tracer->Trail->emitting);
    EXPECT_NEAR(end.x, -2, 1e-3f);
    EXPECT_NEAR(end.y, 0, 0.1f + 1e-3f);
    host->RunFor(0.25f);
    EXPECT_EQ(tracer->Trail->positionCount(), 0) << "the trail has faded";
    host->RunFor(0.75f);
    EXPECT_FALSE(effect->activeSelf()) << "back in its pool a second after the show";

    // Shown again from the pool, a trail starts afresh at its new origin, without a distance given.
    ParticleItemCtrl* again = scene->ShowParticle("Trail01", {5, 1, 0}, 0, 1);
    ASSERT_NE(again, nullptr);
    ShotTracerCtrl* next = again->gameObject().GetComponentInChildren<ShotTracerCtrl>();
    EXPECT_TRUE(next->flying && next->Head->activeSelf());
    EXPECT_FLOAT_EQ(next->transform().position().x, 5);
    // Points left from the first flight would draw a streak from the old place to the new one, so
    // the line has to be empty at the start.
    EXPECT_EQ(next->Trail->positionCount(), 0);
    host->RunFor(0.5f);
    // With no distance given, the trail flies its default length in the direction of growing x.
    EXPECT_NEAR(next->transform().position().x, 5 + next->defaultDistance, 1e-3f);
}

// ---- Time bomb and money generator
// -------------------------------------------------------------------------

TEST_F(SpecialsTest, ATimeBombBlastsThreeTimesAtItsPointThenEitherSide) {
    // Damage is 100 * (1 - distance / 2). The target at 6.5 is 1.5 from the blast at 5 and loses
    // 25, is 2.5 from the one at 4 and loses nothing, and is 0.5 from the one at 6 and loses 75.
    Record(ItemIds::TIME_BOMB).specialItemTime = 1;
    Record(ItemIds::TIME_BOMB).splashAttackRadius = 2;
    SceneItemBaseCtrl* bomb = scene->DropTimeBomb({5, 0, 0});
    ASSERT_NE(bomb, nullptr);
    bomb->hitPoints = 100;
    SceneItemBaseCtrl& target = Dummy(kOfficer, false, 6.5f);
    std::vector<int> blasts;
    std::vector<float> where;
    int lost = 0;
    // Seven steps of 0.125 s stop one frame short of the 1 s fuse, so the first blast falls in the
    // first frame of the loop.
    host->RunFor(0.875f);
    EXPECT_EQ(Lost(target), 0) << "still ticking";
    for (int frame = 0; frame < 8; ++frame) {
        host->Frame();
        // The loss is recorded per frame, as the difference from the total so far, which shows the
        // order of the blasts and not just their sum.
        blasts.push_back(Lost(target) - lost);
        lost = Lost(target);
        where.push_back(bomb->GetPosition().x);
    }
    // One blast a frame (0.1 s apart at this step): x 5 (a quarter), x 4 (out of reach), x 6 (three
    // quarters).
    const std::vector<int> expected = {25, 0, 75, 0, 0, 0, 0, 0};
    // The zeros at the end matter as well: they show that no fourth blast follows.
    EXPECT_EQ(blasts, expected);
    EXPECT_FLOAT_EQ(where[0], 5);
    EXPECT_FLOAT_EQ(where[1], 4);
    EXPECT_FLOAT_EQ(where[2], 6);
    EXPECT_FALSE(Active(*bomb));
    EXPECT_FALSE(bomb->isDestroyed);
}

// The generator's clock runs while it shows WALK and rests while a bonus lies uncollected. Killing
// the bonus is what starts the next 10 s.
TEST_F(SpecialsTest, AMoneyGeneratorMakesOneBonusAtATimeAndStartsAgainWhenItIsCollected) {
    Record(ItemIds::MONEY_GENERATOR).specialItemTime = 10;
    SceneItemBaseCtrl& generator = Add(ItemIds::MONEY_GENERATOR, false, 0);
    // The list is asked for anew at each use, since it changes as bonuses appear. It may still
    // hold a collected bonus, so the later checks look at isDestroyed.
    const auto bonuses = [&] { return scene->GetUserUnits(ItemIds::MONEY_BONUS); };
    host->RunFor(9.75f);
    EXPECT_TRUE(bonuses().empty());
    EXPECT_EQ(generator.GetRenderState(), Data::State::WALK) << "producing";
    host->RunFor(0.5f);
    ASSERT_EQ(bonuses().size(), 1u);
    EXPECT_NEAR(bonuses().front()->GetPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(generator.GetRenderState(), Data::State::IDLE) << "a bonus waits";
    // Fifteen seconds are longer than one production time, so a generator that did not wait would
    // have made a second bonus.
    host->RunFor(15);
    EXPECT_EQ(bonuses().size(), 1u) << "never two at a time";

    bonuses().front()->Kill();  // collected
    host->RunFor(5);
    EXPECT_EQ(generator.GetRenderState(), Data::State::WALK);
    // Together with the 5 s before, this is 9.75 s since the collection, and the next run takes it
    // to 10.25 s.
    host->RunFor(4.75f);
    for (SceneItemBaseCtrl* bonus : bonuses())
        EXPECT_TRUE(bonus->isDestroyed) << "only the collected one so far";
    host->RunFor(0.5f);
    int fresh = 0;
    for (SceneItemBaseCtrl* bonus : bonuses())
        fresh += bonus->isDestroyed ? 0 : 1;
    EXPECT_EQ(fresh, 1) << "the next one 10 s after the collection";
}

// ---- Machine gun and attack-building marker
// ----------------------------------------------------------------

TEST_F(SpecialsTest, TheMachineGunnersGunAimsOnlyWhileIdleOrFiring) {
    // The gun is created as a child of the gunner, and its place is read right after each
    // SetRenderState with no frame between. The change therefore has to arrive with the state
    // itself, not with a later update.
    SceneItemBaseCtrl& gunner = Add(ItemIds::MACHINE_GUNNER, false, 0);
    engine::GameObject& gunObject = engine::GameObject::Create("Gun", &gunner.gameObject());
    auto& gun = gunObject.AddComponent<MachineGunCtrl>();
    gun.aimingPosition = {0.3f, 0.1f, 0};
    gun.runningPosition = {0.1f, -0.2f, 0};
    struct Case {
        Data::State state;
        bool aiming;
    } cases[] = {{Data::State::IDLE, true},   {Data::State::ATTACK, true}, {Data::State::WALK, false},
                 {Data::State::SHAKE, false}, {Data::State::HIT, false},   {Data::State::DESTROYED, false},
                 {Data::State::ATTACK, true}};
    // The list ends with ATTACK again to show that the aiming position returns after the other
    // states.
    for (const Case& c : cases) {
        gunner.SetRenderState(c.state);
        const engine::Vector3 at = gunObject.transform().localPosition();
        const engine::Vector3 want = c.aiming ? gun.aimingPosition : gun.runningPosition;
        EXPECT_FLOAT_EQ(at.x, want.x) << static_cast<int>(c.state);
        EXPECT_FLOAT_EQ(at.y, want.y) << static_cast<int>(c.state);
    }
}

// The marker without a building id has the shorter time, 0.5 s, which is over before the first
// count. That count therefore also shows that the unset marker did not add a pillbox.
TEST_F(SpecialsTest, AnAttackBuildingMarkerPlacesItsBuildingAfterItsTimeAndAnUnsetOnePlacesNothing) {
    const int before = scene->GetEnemyUnitCount(kPillbox);
    engine::GameObject& unset = engine::GameObject::Create("Marker");
    unset.AddComponent<AttackBuildingInstantiatorCtrl>().instantiationTime = 0.5f;
    engine::GameObject& marker = engine::GameObject::Create("Marker");
    marker.transform().SetLocalPosition({3, 0, 0});
    auto& placing = marker.AddComponent<AttackBuildingInstantiatorCtrl>();
    placing.buildingId = kPillbox;
    placing.instantiationTime = 1;
    // The flag is set directly instead of through OnGasAttackStarted, so no mask is handed out by
    // that call. The building has to take its mask from the scene's state when it is placed.
    scene->isGasAttackEnemy = true;
    // The checks lie on either side of the marker's 1 s, at 0.75 s and 1.25 s.
    host->RunFor(0.75f);
    EXPECT_EQ(scene->GetEnemyUnitCount(kPillbox), before);
    host->RunFor(0.5f);
    EXPECT_EQ(scene->GetEnemyUnitCount(kPillbox), before + 1);
    SceneItemBaseCtrl* building = placing._itemInstance.get();
    ASSERT_NE(building, nullptr);
    EXPECT_TRUE(building->isEnemy);
    EXPECT_FLOAT_EQ(building->GetPosition().x, 3);
    EXPECT_TRUE(building->isMaskActivated) << "masked while the enemy's gas runs";
    EXPECT_EQ(building->GetRenderState(), Data::State::ATTACK);
    EXPECT_EQ(unset.GetComponent<AttackBuildingInstantiatorCtrl>()->_itemInstance.get(), nullptr);
}

// With equal minimum and maximum the wait is a fixed 1 s, so the whole timetable is known: attacks
// from 1 to 3 s and from 4 to 6 s.
TEST_F(SpecialsTest, TheBuildingModeRunsItsCyclesOfAttackAfterTheirDelaysAndStopsAtItsCount) {
    Data::SceneItemData& record = Record(kPillbox);
    record.attackStartTimeMin = record.attackStartTimeMax = 1;
    record.hitTime = 2;
    record.attackCycles = 2;
    SceneItemBaseCtrl& building = Dummy(kPillbox, true, 3);
    SceneItemAttackHelperCtrl& attack = *building.AttackHelper;
    attack.SetEnabled(false);  // only the building mode runs, called each frame as an update would
    std::vector<Data::State> states;
    std::vector<int> cycles;
    for (int frame = 0; frame < 64; ++frame) {  // 8 s in eighths
        attack.UpdateAttackForEnemyArtillery();
        host->RunFor(0.125f);
        // Frames 3, 7, 11 and so on are the samples at 0.5, 1, 1.5 s. The second entry is
        // therefore the state at 1 s, when the first attack has just begun.
        if (frame % 4 == 3) {  // each half second
            states.push_back(building.GetRenderState());
            cycles.push_back(attack._attackCycle);
        }
    }
    using S = Data::State;
    // Waits 1 s, attacks 2 s, waits 1 s, attacks 2 s, then stays idle: two cycles.
    const std::vector<S> want = {S::IDLE, S::ATTACK, S::ATTACK, S::ATTACK, S::ATTACK, S::IDLE,
                                 S::IDLE, S::ATTACK, S::ATTACK, S::ATTACK, S::ATTACK, S::IDLE,
                                 S::IDLE, S::IDLE,   S::IDLE,   S::IDLE};
    EXPECT_EQ(states, want);
    // The counter goes up when an attack ends, not when it begins: it turns 1 at the 3 s sample
    // and 2 at the 6 s sample.
    EXPECT_EQ(cycles, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2}));
    // Both flags must be clear after the last cycle, with neither an attack nor a wait left
    // running.
    EXPECT_FALSE(attack._isAttackStartedForBuilding);
    EXPECT_FALSE(attack._doAttackForAttackBuildingCoroutine);
}

// A cycle is a drawn wait of 0.5 to 1.5 s and an attack of 1 s, and a count of -1 sets no limit.
// As in the previous test, the helper is disabled and the building mode is called by hand before
// each step.
TEST_F(SpecialsTest, AGasBuildingAnnouncesItsGasForEachCycleAndAFallenBuildingFiresNoMore) {
    Data::SceneItemData& gas = Record(kGas);
    gas.attackStartTimeMin = 0.5f;
    gas.attackStartTimeMax = 1.5f;
    gas.hitTime = 1;
    gas.attackCycles = -1;
    SceneItemBaseCtrl& cloud = Add(kGas, true, 4);
    SceneItemAttackHelperCtrl& attack = *cloud.AttackHelper;
    attack.SetEnabled(false);
    int starts = 0;
    bool was = false;
    for (int frame = 0; frame < 8 * 20; ++frame) {  // 20 s
        attack.UpdateAttackForEnemyArtillery();
        host->RunFor(0.125f);
        // A start is counted where the flag goes from off to on, so an attack that lasts many
        // frames counts once.
        if (scene->isGasAttackEnemy && !was) ++starts;
        was = scene->isGasAttackEnemy;
        // The scene's flag and the building's state have to agree after every step, which ties
        // both the start and the end of the gas to the attack.
        ASSERT_EQ(scene->isGasAttackEnemy, cloud.GetRenderState() == Data::State::ATTACK) << frame;
    }
    // Cycles of 1.5 to 2.5 s without limit: at least 8 and at most 13 in 20 s, each announced once.
    EXPECT_GE(starts, 8);
    EXPECT_LE(starts, 13);
    // The helper counts finished attacks, while starts includes one that is still running. If the
    // 20 s end in the middle of an attack, the two differ by one.
    EXPECT_EQ(attack._attackCycle, starts - (scene->isGasAttackEnemy ? 1 : 0));

    // Killed during the wait before its attack: no attack, no more cycles.
    while (!attack._doAttackForAttackBuildingCoroutine || attack._isAttackStartedForBuilding) {
        // The loop goes on until the coroutine runs but its attack has not begun, which is the
        // wait the kill has to fall into.
        attack.UpdateAttackForEnemyArtillery();
        host->RunFor(0.125f);
    }
    const int done = attack._attackCycle;
    cloud.Kill();
    // These 3 s are longer than the longest wait and attack together, 2.5 s, so a cycle that
    // survived the kill would have been counted.
    for (int frame = 0; frame < 24; ++frame) {
        attack.UpdateAttackForEnemyArtillery();
        host->RunFor(0.125f);
    }
    EXPECT_FALSE(scene->isGasAttackEnemy);
    EXPECT_EQ(attack._attackCycle, done);
    EXPECT_FALSE(attack._doAttackForAttackBuildingCoroutine);
}

// ---- Aiming modes
// ------------------------------------------------------------------------------------------

TEST_F(SpecialsTest, TheArtilleryModeNeedsAnOfficerRestartsOnASecondRequestAndEndsWithTheOfficer) {
    // The mode comes on half a second after a request. A full second is run here, so its absence
    // is due to the missing officer and not to an early check.
    scene->DropSpecialItem(kArtillery);
    host->RunFor(1);
    EXPECT_FALSE(scene->isOnArtilleryMode) << "no officer on the field";

    SceneItemBaseCtrl& back = Dummy(kOfficer, false, -3);
    SceneItemBaseCtrl& front = Dummy(kOfficer, false, 1);
    scene->DropSpecialItem(kArtillery);
    EXPECT_EQ(scene->artilleryControllingOfficer.get(), &front) << "the front-most officer";
    // The second request comes at 0.25 s. The check at 0.625 s is past the first request's half
    // second but before the restarted one ends at 0.75 s; the check at 0.875 s is after it.
    host->RunFor(0.25f);
    scene->DropSpecialItem(kArtillery);  // restarts the half second
    host->RunFor(0.375f);
    EXPECT_FALSE(scene->isOnArtilleryMode);
    host->RunFor(0.25f);
    EXPECT_TRUE(scene->isOnArtilleryMode);
    scene->DropSpecialItem(kArtillery);  // already on: nothing
    EXPECT_TRUE(scene->isOnArtilleryMode);

    // The mode ends within the kill itself, with no frame run. It is bound to the officer chosen
    // at the request, so the other one, still alive, does not take over.
    front.Kill();
    EXPECT_FALSE(scene->isOnArtilleryMode);
    EXPECT_EQ(scene->artilleryControllingOfficer.get(), nullptr);
    EXPECT_FALSE(back.isDestroyed);

    // The aircraft mode also needs its delay to pass, here 0.625 s, but is left through a call of
    // its own, which takes effect at once.
    scene->OnAircraftMode();
    host->RunFor(0.625f);
    EXPECT_TRUE(scene->isOnAircraftMode);
    scene->ExitAircraft();
    EXPECT_FALSE(scene->isOnAircraftMode);
}

}  // namespace
}  // namespace units_test
