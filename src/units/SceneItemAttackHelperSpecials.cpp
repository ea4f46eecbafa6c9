// The special weapons' modes of the attack helper: explosions and shell arrivals, trigger items, the
// grenade's fuse, the gas cloud, the player's artillery, the aircraft's strafing run and the bomber's.
#include <cmath>
#include <limits>

#include "battle/CameraController.hpp"
#include "battle/SceneController.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "services/SoundController.hpp"
#include "units/ParticleItemCtrl.hpp"
#include "units/SceneItemAttackHelperCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemRenderHelperCtrl.hpp"
#include "units/ShotTracerCtrl.hpp"

namespace {

// Items whose explosion shakes the camera.
constexpr int kTimeBomb = 349;
constexpr int kShakingMine = 251;
constexpr float kGrenadeFuse = 0.3f;
// Seconds from the end of the run's firing time to the item's death, waited out by RunRoutine.
constexpr float kAircraftDeathDelay = 2;
constexpr float kBomberDeathDelay = 3;
// The strafing run's shots scatter this much about the run's height.
constexpr float kRunScatter = 0.1f;
// The effects at the point hit are given this longer time; the trail from the muzzle gets the
// shorter one below.
constexpr float kAircraftShotFxTime = 10;
constexpr float kAircraftTrailTime = 1;
constexpr const char* kAircraftTrail = "Trail01";

// Does nothing without a camera controller, so a blast can go on without one.
void Shake() {
    if (CameraController* camera = CameraController::instance.get()) camera->ShakeCamera(0.1f, 0.5f);
}

// A missing item counts as dead, so a routine that resumes after a wait can test for both with one
// call.
bool Dead(const SceneItemBaseCtrl* item) {
    return item == nullptr || item->isDestroyed;
}

}  // namespace

// Several modes share _radius, _attackCycle and _lastHitTime, so a value left from an earlier life
// would change the first attacks of the next one.
void SceneItemAttackHelperCtrl::_ResetSpecials() {
    _gasAttackStarted = false;
    _gasAttackStartTime = 0;
    // With 0 here the first hit could be held back: at clock time 1 and a hitSpeed of 3, 1 - 0 is
    // below 3. Taking minus infinity from any time gives infinity, which passes the interval test.
    _lastHitTime = -std::numeric_limits<float>::infinity();
    _radius = 0;
    _attackCycle = 0;
    _isAttackStartedForUserArtillery = _isAttackStartedForAircraft = _isAttackStartedForBomber = false;
    _isAttackStartedForBuilding = false;
    // A routine of the last life ended with the item's deactivation; a new life starts its own.
    for (engine::RoutineHandle* handle : {&_granadeCoroutine, &_userArtilleryCoroutine, &_aircraftCoroutine,
                                          &_bomberCoroutine, &_doAttackForAttackBuildingCoroutine}) {
        // The handle names the routine to stop, so it is emptied only afterwards. An empty handle
        // is also what lets the update methods start a routine again.
        StopCoroutine(*handle);
        handle->reset();
    }
    _aircraftAttackStepDistance = _bomberAttackStepDistance = 0;
    _aircraftAttackCurrentPos = _bomberAttackCurrentPos = {};
    _aircraftAttackInitialPosY = _bomberAttackInitialPosY = 0;
}

// The damage is centred on pos, while the effects appear at the item's own gun point. The item
// stays in play here; UpdateAttackForTriggerItems unloads it afterwards.
void SceneItemAttackHelperCtrl::ExplosionAtPosition(engine::Vector3 pos) {
    SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr || item->itemData == nullptr) return;
    item->PlayAttackEffects(0);
    DoSplashAttackOnPoint(pos, item->itemData->splashAttackRadius, true);
    if (item->itemId == kTimeBomb || item->itemId == kShakingMine) Shake();
}

// Unlike ExplosionAtPosition, this plays the effects at the given point and shakes the camera
// whatever the item's id is.
void SceneItemAttackHelperCtrl::OnArrivedProjectile(engine::Vector3 point) {
    SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr || item->itemData == nullptr) return;
    item->PlayAttackEffects(0, point);
    DoSplashAttackOnPoint(point, item->itemData->splashAttackRadius, true);
    Shake();
}

// The first opponent in range is enough: the blast is centred on the item, so it makes no
// difference which one set it off.
bool SceneItemAttackHelperCtrl::UpdateAttackForTriggerItems() {
    SceneItemBaseCtrl* item = _parent.get();
    const SceneController* scene = SceneController::Current();
    if (item == nullptr || scene == nullptr) return false;
    // Only the opposite side can set the item off, although the blast then hurts both sides.
    const auto& pool = (item->isEnemy ? scene->userUnitsPooler : scene->enemyUnitsPooler).pooledItems;
    const float ownX = item->currentPositionX();
    for (std::size_t slot = pool.size(); slot-- > 0;) {
        const SceneItemBaseCtrl* other = pool[slot].get();
        if (other == nullptr || !other->gameObject().activeSelf() || other->waitingToUnload ||
            !other->initialShieldEnded || !other->finishedEntry || other->itemData == nullptr ||
            other->itemData->healthPoints == 0 || !other->itemData->isAttackableByUnits)
            continue;
        // Only x counts, and the limit itself is in range: with the item at 5 and a range of 1, an
        // opponent at 6 sets it off and one at 6.5 does not.
        if (std::fabs(other->currentPositionX() - ownX) <= _attackRange) {
            // The blast comes before Unload, while the renderer is still there to give the gun
            // point. Returning right after also means the pool is not walked further once the
            // blast may have killed items in it.
            ExplosionAtPosition(item->GetPosition());
            item->Unload();
            return true;
        }
    }
    return false;
}

// ---- Grenade
// -----------------------------------------------------------------------------------------------

void SceneItemAttackHelperCtrl::UpdateAttackForGranade() {
    if (_granadeCoroutine.id() != 0) return;  // the fuse is lit once per life
    _granadeCoroutine = StartCoroutine(_DoAttackForGranade(), "AttackHelper.Granade");
}

// The item is fetched and its position read after the wait, so the blast happens where the item is
// when the fuse ends, and a missing item ends the routine quietly.
engine::Routine SceneItemAttackHelperCtrl::_DoAttackForGranade() {
    co_await engine::WaitForSeconds(kGrenadeFuse);
    SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr) co_return;
    AttackForGranade(item->GetPosition());
    Shake();
    // Comes last, because unloading deactivates the object and gives up the renderer that the
    // effects need.
    item->Unload();
}

// The damage falls off from the point: with a splash radius of 2, a unit 0.5 away takes 1 - 0.5 /
// 2 = 0.75 of the hit points.
void SceneItemAttackHelperCtrl::AttackForGranade(engine::Vector3 point) {
    SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr || item->itemData == nullptr) return;
    _radius = item->itemData->splashAttackRadius;
    item->PlayAttackEffects(0);
    DoSplashAttackOnPoint(point, _radius, true);
}

// ---- Gas
// ---------------------------------------------------------------------------------------------------

void SceneItemAttackHelperCtrl::UpdateAttackForGas() {
    SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr || item->itemData == nullptr) return;
    const Data::SceneItemData& record = *item->itemData;
    SceneController* scene = SceneController::Current();
    const float now = engine::Time::time();
    // The flag makes this the first update only, so the scene hears of the start once; the
    // matching OnGasAttackEnded follows when the time is up.
    if (!_gasAttackStarted) {
        _gasAttackStarted = true;
        _gasAttackStartTime = now;
        _radius = 0;
        item->SetRenderState(Data::State::ATTACK);
        if (scene) scene->OnGasAttackStarted(item->isEnemy);
    }
    // Tested before the growth and the hit, so the frame that ends the cloud deals no damage. A
    // cloud started at 10 with a hitTime of 5 dies in the first update at or after 15.
    if (now - _gasAttackStartTime >= record.hitTime) {
        item->Kill();
        _gasAttackStarted = false;
        item->SetRenderState(Data::State::DESTROYED);
        // The scene is looked up again, since Kill has run the scene's callbacks in between.
        if (SceneController* current = SceneController::Current()) current->OnGasAttackEnded(item->isEnemy);
        return;
    }
    // Grows in every frame, also in those without a hit, and by elapsed time, so the spread does
    // not depend on the frame rate: at speed 0.5 the radius is 1 after 2 s.
    _radius += record.splashAttackRadiusSpeed * engine::Time::deltaTime();
    if (now - _lastHitTime < record.hitSpeed) return;
    _lastHitTime = now;
    // The cap is half the range because the cloud reaches to both sides: with a radius of 4 and an
    // attackRange of 6 the reach is 3. The range is the record's own, not the item's levelled one.
    const float reach = std::fmax(0.0f, std::fmin(_radius, record.attackRange * 0.5f));
    for (SceneItemBaseCtrl* other : _GetOpponentsOnRadius(item->GetPosition(), reach, true)) {
        // The list covers both sides, so the cloud itself may be in it. There is no falloff here:
        // OnReceiveHit starts from the full hit points and turns away masked units.
        if (other == item || !other->itemData->isAttackableByUnits || !other->initialShieldEnded) continue;
        other->OnReceiveHit(*item);
    }
}

// ---- Player artillery
// --------------------------------------------------------------------------------------

void SceneItemAttackHelperCtrl::UpdateAttackForUserArtillery() {
    SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr || item->itemData == nullptr) return;
    const Data::SceneItemData& record = *item->itemData;
    // Nothing is fired until the routine raises the flag. During its delay the held handle keeps a
    // second routine from starting.
    if (!_isAttackStartedForUserArtillery) {
        if ((record.attackCycles == -1 || _attackCycle < record.attackCycles) && !_userArtilleryCoroutine)
            _userArtilleryCoroutine = StartCoroutine(_DoAttackForUserArtillery(), "AttackHelper.Artillery");
        return;
    }
    AttackForUserArtillery(item->GetPosition());
}

engine::Routine SceneItemAttackHelperCtrl::_DoAttackForUserArtillery() {
    {
        // The pointer lives in this inner scope only, so it cannot be used after the wait; the
        // item is fetched and tested anew below.
        const SceneItemBaseCtrl* item = _parent.get();
        if (item == nullptr || item->itemData == nullptr) co_return;
        co_await engine::WaitForSeconds(
            engine::Random::Range(item->itemData->attackStartTimeMin, item->itemData->attackStartTimeMax));
    }
    SceneItemBaseCtrl* item = _parent.get();
    if (Dead(item) || item->itemData == nullptr) co_return;
    const Data::SceneItemData& record = *item->itemData;
    _isAttackStartedForUserArtillery = true;
    // A record with a growth speed starts from 0 and grows in AttackForUserArtillery; otherwise
    // the radius is fixed for the round.
    _radius = record.splashAttackRadiusSpeed > 0 ? 0.0f : record.splashAttackRadius;
    // Time, not the number of shells, closes the round: a hitSpeed of 2 with 5 cycles gives 10 s.
    co_await engine::WaitForSeconds(record.hitSpeed * static_cast<float>(record.attackCycles));
    // With handle and flag cleared, UpdateAttackForUserArtillery may start another round, provided
    // _attackCycle is still below the limit.
    _userArtilleryCoroutine.reset();
    _isAttackStartedForUserArtillery = false;
}

void SceneItemAttackHelperCtrl::AttackForUserArtillery(engine::Vector3 point) {
    SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr || item->itemData == nullptr) return;
    const Data::SceneItemData& record = *item->itemData;
    // Comes before the interval test, so the radius also grows in frames that fire nothing.
    if (record.splashAttackRadiusSpeed > 0)
        _radius += record.splashAttackRadiusSpeed * engine::Time::deltaTime();
    const float now = engine::Time::time();
    if (now - _lastHitTime < record.hitSpeed) return;
    // Shells land only towards +x and use the levelled range: a range of 10 puts them 0 to 5 units
    // ahead.
    const float r = engine::Random::Range(0.0f, item->attackRange * 0.5f);
    const engine::Vector3 shell{point.x + r, point.y, point.z};
    // The battery's drawing (and so its gun point) moves to the shell; the lane position stays.
    transform().SetPosition(shell);
    item->PlayAttackEffects(0);
    _lastHitTime = now;
    DoSplashAttackOnPoint(shell, _radius, true);
    // Counts shells, not rounds; UpdateAttackForUserArtillery compares it with `attackCycles`.
    ++_attackCycle;
}

// ---- Aircraft and bomber
// -----------------------------------------------------------------------------------

namespace {

using Helper = SceneItemAttackHelperCtrl;

// The aircraft's strafing run and the bomber's bombing run are one kind of run: each keeps its own
// state in the helper, and has its own length, start, attack, routine and death delay.
struct AirRun {
    // The fields up to `body` are pointers to members, applied to a helper with `.*`. The table
    // thus holds no state of its own and one constant serves all items of its kind.
    bool Helper::*started;
    engine::RoutineHandle Helper::*routine;
    float Helper::*stepDistance;
    engine::Vector3 Helper::*currentPos;
    float Helper::*initialPosY;
    void (Helper::*attack)(engine::Vector3 point);
    engine::Routine (Helper::*body)();
    const char* routineName;
    float length;
    float startBehind;  // how far behind the item the run starts
    float deathDelay;
};

// With 4 cycles the step is 4 / 4 = 1, so a player's aircraft at x 10 strafes 8, 9, 10 and 11; an
// enemy's goes 12, 11, 10 and 9.
constexpr AirRun kAircraftRun{&Helper::_isAttackStartedForAircraft,
                              &Helper::_aircraftCoroutine,
                              &Helper::_aircraftAttackStepDistance,
                              &Helper::_aircraftAttackCurrentPos,
                              &Helper::_aircraftAttackInitialPosY,
                              &Helper::AttackForAircraft,
                              &Helper::_DoAttackForAircraft,
                              "AttackHelper.Aircraft",
                              Helper::_aircraftAttackrange,
                              Helper::_aircraftAttackrange * 0.5f,
                              kAircraftDeathDelay};
// The start is a quarter of the length behind the item, 8 x 0.5 x 0.5 = 2, so most of the run lies
// ahead: with 8 cycles and a player's item at 10, the bombs go to 8 up to 15.
constexpr AirRun kBomberRun{&Helper::_isAttackStartedForBomber,
                            &Helper::_bomberCoroutine,
                            &Helper::_bomberAttackStepDistance,
                            &Helper::_bomberAttackCurrentPos,
                            &Helper::_bomberAttackInitialPosY,
                            &Helper::AttackForBomber,
                            &Helper::_DoAttackForBomber,
                            "AttackHelper.Bomber",
                            Helper::_bomberAttackrange,
                            Helper::_bomberAttackrange * 0.5f * 0.5f,
                            kBomberDeathDelay};

// A frame of the run: before it starts, sets it up (once its routine has started it, the attacks
// follow); then one attack each `hitSpeed` s, stepping along the lane towards the other side.
void UpdateRun(Helper& helper, const AirRun& run) {
    SceneItemBaseCtrl* item = helper._parent.get();
    if (item == nullptr || item->itemData == nullptr) return;
    const Data::SceneItemData& record = *item->itemData;
    // A reference, so the steps below move the position that the helper keeps between frames.
    engine::Vector3& at = helper.*run.currentPos;
    if (!(helper.*run.started)) {
        // After the run the flag is down and the handle empty; once all attacks are made, this
        // count keeps a second run from starting during the death delay.
        if (record.attackCycles != -1 && helper._attackCycle >= record.attackCycles) return;
        helper.*run.stepDistance = run.length / static_cast<float>(record.attackCycles);
        // Set again in every frame of the delay, so the run starts from where the item stands when
        // the delay ends.
        at = item->GetPosition();
        at.x += item->isEnemy ? run.startBehind : -run.startBehind;
        helper.*run.initialPosY = item->GetPosition().y;
        if (!(helper.*run.routine))
            helper.*run.routine = helper.StartCoroutine((helper.*run.body)(), run.routineName);
        return;
    }
    if (engine::Time::time() - helper._lastHitTime < record.hitSpeed) return;
    // The scatter is taken from the stored height, not from the last y, so it cannot add up: a run
    // at height 2 stays between 1.9 and 2.1.
    at.y = helper.*run.initialPosY + engine::Random::Range(-kRunScatter, kRunScatter);
    (helper.*run.attack)(at);
    // The attack method itself sets _lastHitTime, which the interval test above relies on; a new
    // kind of run has to do the same.
    ++helper._attackCycle;
    // Stepping after the attack makes the first one fall on the starting point.
    at.x += item->isEnemy ? -(helper.*run.stepDistance) : helper.*run.stepDistance;
}

// The run's routine: a random delay, the sound, the run itself (`attackCycles` hits), then the item
// dies `deathDelay` s after.
engine::Routine RunRoutine(Helper& helper, const AirRun& run) {
    {
        const SceneItemBaseCtrl* item = helper._parent.get();
        if (item == nullptr || item->itemData == nullptr) co_return;
        co_await engine::WaitForSeconds(
            engine::Random::Range(item->itemData->attackStartTimeMin, item->itemData->attackStartTimeMax));
    }
    if (SoundController* sound = SoundController::instance.get())
        sound->PlaySoundEffect("aircraft", false, 1);
    // Fetched again, as the item may have died or gone during the delay.
    SceneItemBaseCtrl* item = helper._parent.get();
    if (Dead(item) || item->itemData == nullptr) co_return;
    const Data::SceneItemData& record = *item->itemData;
    helper.*run.started = true;
    helper._radius = record.splashAttackRadiusSpeed > 0 ? 0.0f : record.splashAttackRadius;
    item->SetRenderState(Data::State::ATTACK);
    co_await engine::WaitForSeconds(record.hitSpeed * static_cast<float>(record.attackCycles));
    (helper.*run.routine).reset();
    // From here the updates fire nothing more, while the item stays on the field for the death
    // delay.
    helper.*run.started = false;
    co_await engine::WaitForSeconds(run.deathDelay);
    if (SceneItemBaseCtrl* again = helper._parent.get(); !Dead(again)) again->Kill();
}

}  // namespace

void SceneItemAttackHelperCtrl::UpdateAttackForAircraft() {
    UpdateRun(*this, kAircraftRun);
}

void SceneItemAttackHelperCtrl::UpdateAttackForBomber() {
    UpdateRun(*this, kBomberRun);
}

// Not a coroutine itself: it passes on the one from RunRoutine, which holds the table by reference
// across its waits. The table must therefore outlive the routine, as a constant at namespace scope
// does and a local one would not.
engine::Routine SceneItemAttackHelperCtrl::_DoAttackForAircraft() {
    return RunRoutine(*this, kAircraftRun);
}

engine::Routine SceneItemAttackHelperCtrl::_DoAttackForBomber() {
    return RunRoutine(*this, kBomberRun);
}

void SceneItemAttackHelperCtrl::AttackForAircraft(engine::Vector3 point) {
    SceneItemBaseCtrl* item = _parent.get();
    SceneController* scene = SceneController::Current();
    if (item == nullptr || item->itemData == nullptr) return;
    const Data::SceneItemData& record = *item->itemData;
    if (scene && record.attackFXs)
        for (const std::string& fx : *record.attackFXs)
            scene->ShowParticle(fx, point, 0, kAircraftShotFxTime);
    if (scene) {
        const SceneItemRenderHelperCtrl* render = item->RenderHelper.get();
        // Without a render helper the item's own position stands in for the gun point.
        const engine::Vector3 muzzle = render ? render->GetGunPointPosition() : item->GetPosition();
        // The trail is turned towards the shot: from a muzzle at (0, 3) to a point at (3, 0) the
        // angle is -45 degrees.
        ParticleItemCtrl* trail = scene->ShowParticle(
            kAircraftTrail, muzzle, SignedAngle(point.x - muzzle.x, point.y - muzzle.y), kAircraftTrailTime);
        // The shot's tracer flies from the muzzle to the shot point.
        if (ShotTracerCtrl* tracer =
                trail ? trail->gameObject().GetComponentInChildren<ShotTracerCtrl>() : nullptr)
            tracer->Launch(std::hypot(point.x - muzzle.x, point.y - muzzle.y));
    }
    if (!record.attackSound.empty())
        if (SoundController* sound = SoundController::instance.get())
            sound->PlaySoundEffect(record.attackSound, false, record.attackSoundVolume);
    _lastHitTime = engine::Time::time();
    // The damage is dealt at once, without waiting for the tracer to arrive.
    DoSplashAttackOnPoint(point, _radius, true);
}

// Deals no damage here; it only has the scene drop the linked projectile. The time is set before
// the scene is looked up, so the interval holds even without a scene.
void SceneItemAttackHelperCtrl::AttackForBomber(engine::Vector3 point) {
    SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr || item->itemData == nullptr) return;
    _lastHitTime = engine::Time::time();
    if (SceneController* scene = SceneController::Current())
        scene->DropProjectile(item->itemData->linkedProjectile, *item, point);
}
