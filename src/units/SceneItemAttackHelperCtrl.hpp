#pragma once
// The attack helper of a battlefield item (its AttackHelper): whom the item may hit this frame, its shot
// timers, and the hits themselves.
//
// Every frame (Update), unless the item is missing, still entering, dead, dealing no damage, or the battle
// is paused or not running: the special weapons (gas 66, player artillery 76, aircraft 141, grenade 195,
// bomber 411, and trigger items) have modes of their own that join with the special weapons' work; every
// other item runs the unit mode, UpdateAttackForUnit.
//
// Shot timers (_CheckAttackConditions, with dt the frame's game time):
//   reload   `hitSpeed` s after every shot; the frame in which it ends may fire again;
//   burst    `hitTime` s from the first shot of a burst; when it ends with `cooldownTime` above 0 a rest
//            starts;
//   rest     `cooldownTime` s; every frame of it fires nothing, the frame it ends in included.
// A shot in the very frame a burst ends starts the next burst at once (its time runs on during the rest).
// Item 348 (the spy) never fires.
//
// Unit mode: while the item may not fire it walks on (a walkable item; the walk itself refuses while
// reloading, so it walks only during a rest) or holds IDLE (an item that cannot walk, resting). A
// walkable guard-keeper (not `runAndHit`) fires only once it has reached its guard position. Otherwise
// the opposite side's pool is searched from its last slot down, straight over the pool's item array. A
// candidate is on the field, not waiting to unload, past its entry and its entry shield, has a record
// with health, is attackable by units, is no vehicle for an attack building, sits in a trench for an
// attacker that hits trenches only, is not behind the attacker (equal x is in front for both sides), and
// within range:
//   splash attacker (`splashAttackRadius` above 0): every candidate within `attackRange` (items 58, 73,
//     252, 263 skip vehicles); each is hit for clamp01(1 - |dx| / splashAttackRadius) x hitPoints;
//   single attacker: one target within `_attackRange` (items 58 and 252 skip vehicles farther than 4),
//     the affinity pick (lowest `attackAffinity` rank below 100, first met on ties), else the fresh pick
//     (the first candidate not aimed at for more than 1 s, which is marked as aimed at now, also when
//     another pick wins), else the one waiting longest (first met on ties).
// With no target the item walks on (splash: unless in a trench; single: a walkable `runAndHit` item).
// An `inTrenchAttack` item fires only from inside a trench.
//
// The search does not walk the whole pool: once per frame each side's possible targets (on the field,
// past entry and shield, with a record attackable by units) are sorted by x (the search index), and a
// unit looks only at the slots whose x lies in its reach, in the same slot order as a walk over the
// pool, with the same tests on each. Every x change goes through SceneItemBaseCtrl::SetPosition, which
// reports how far an indexed item has moved since the build (_NoteMoved); the looked-up window is widened
// by that much. The index is built again when the pools or the frame change, an item has moved far, or
// an item may have become a target (_NoteChanged). So the picks are exactly those of the plain walk.
//
// Area damage (DoSplashAttackOnPoint, used by explosions): the items listed by _GetOpponentsOnRadius (the
// player's pool from slot 0 up, then the enemy's from its last slot down; with `includeAllUnits` both
// sides, else only the opposite one) whose x lies within the radius and whose entry shield has ended take
// clamp01(1 - |point x - item x| / radius) x hitPoints through the damage stage. A radius of 0 or less
// hits only an item standing exactly on the point, for full damage (no division by zero).
//
// Main thread only.

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

class SceneItemBaseCtrl;

class SceneItemAttackHelperCtrl : public engine::Component {
public:
    // May fire in this frame (computed every frame).
    bool canAttack = true;
    // True from a shot until a frame of search finds no target.
    bool isAttacking = false;
    engine::Ref<SceneItemBaseCtrl> _parent;
    // The reach of a single-target search; the item's `attackRange`, copied at Init.
    float _attackRange = 1;
    bool onReload = false;
    float reloadTimer = 0;
    bool onCooldown = false;
    float cooldownTimer = 0;
    bool onAttack = false;
    float attackTimer = 0;

    // Off: every search walks the whole opposite pool (the plain form the index must agree with).
    static inline bool indexedSearch = true;
    // Called by SceneItemBaseCtrl::SetPosition after the item's x has changed.
    static void _NoteMoved(const SceneItemBaseCtrl& item);
    // Called by SceneItemBaseCtrl when an item may have become a possible target: a new life, the end
    // of its entry or of its entry shield.
    static void _NoteChanged();
    // Whether the item was in the search index at its last build, and its x then.
    bool _indexed = false;
    float _indexedX = 0;

    // ---- Special weapons (SceneItemAttackHelperSpecials.cpp) ----------------------------------------------
    // Gas cloud (66): grows `splashAttackRadiusSpeed` a second, hits everyone unmasked within
    // min(radius, attackRange / 2) every `hitSpeed` s, dies after `hitTime` s. Player artillery (76): after a
    // random delay fires shells for `hitSpeed` x `attackCycles` s, each up to half its range beyond it,
    // and stays. Aircraft (141) and bomber (411): after a random delay strafe (or bomb) a run of 4 (or 8)
    // lane units, starting half a run behind the item, then die 2 (or 3) s later. Grenade (195): blows up
    // 0.3 s after it lands. Trigger items blow up when an opponent comes within range. Every blast hurts
    // both sides with the usual falloff.
    static constexpr float _aircraftAttackrange = 4;
    static constexpr float _bomberAttackrange = 8;
    bool _gasAttackStarted = false;
    float _gasAttackStartTime = 0;
    // The time of the latest hit of a mode; minus infinity in a new life, so the first hit comes at once.
    float _lastHitTime = 0;
    float _radius = 0;
    int _attackCycle = 0;
    bool _isAttackStartedForUserArtillery = false;
    bool _isAttackStartedForAircraft = false;
    bool _isAttackStartedForBomber = false;
    engine::RoutineHandle _granadeCoroutine;
    engine::RoutineHandle _userArtilleryCoroutine;
    engine::RoutineHandle _aircraftCoroutine;
    engine::RoutineHandle _bomberCoroutine;
    float _aircraftAttackStepDistance = 0;
    engine::Vector3 _aircraftAttackCurrentPos;
    float _aircraftAttackInitialPosY = 0;
    float _bomberAttackStepDistance = 0;
    engine::Vector3 _bomberAttackCurrentPos;
    float _bomberAttackInitialPosY = 0;

    // True when the item blew up (and was unloaded) this frame.
    bool UpdateAttackForTriggerItems();
    void ExplosionAtPosition(engine::Vector3 pos);
    void OnArrivedProjectile(engine::Vector3 point);
    void UpdateAttackForGranade();
    void AttackForGranade(engine::Vector3 point);
    void UpdateAttackForGas();
    void UpdateAttackForUserArtillery();
    void AttackForUserArtillery(engine::Vector3 point);
    void UpdateAttackForAircraft();
    void AttackForAircraft(engine::Vector3 point);
    void UpdateAttackForBomber();
    void AttackForBomber(engine::Vector3 point);

    // ---- Building mode (AttackBuildingMode.cpp) -----------------------------------------------------------
    // Cycles of a building's attack: a random wait between `attackStartTimeMin` and `attackStartTimeMax`,
    // then ATTACK for `hitTime` s (a gas item announces its side's gas attack for that time), then IDLE;
    // each update without a cycle running starts the next, up to `attackCycles` (-1: no limit). Not part of
    // the per-frame dispatch.
    bool _isAttackStartedForBuilding = false;
    engine::RoutineHandle _doAttackForAttackBuildingCoroutine;
    void UpdateAttackForEnemyArtillery();
    engine::Routine _DoAttackForAttackBuilding();
    // Ends a cycle: no attack under way, no routine held, one more cycle counted.
    void ResetAttackForBuilding();

    // Stores the item and runs Init.
    void SetParent(SceneItemBaseCtrl* parent);
    // A new life: no timer running, may fire, the item's range.
    virtual void Init();
    void Unload() {}

    void Update() override;

    void UpdateAttackForUnit();
    void _CheckAttackConditions();
    // The search of the unit mode: every target in reach of a splash attacker, or the one pick of a
    // single attacker (none when nothing qualifies). The fresh pick is marked as aimed at.
    void _FindTargets(std::vector<SceneItemBaseCtrl*>& out);
    // Fires once at the targets (see the header comment); starts the reload, and the burst when none runs.
    void Attack(const std::vector<SceneItemBaseCtrl*>& targets, bool isSplashAttack);

    // Every special weapon's state back to the start of a life.
    void _ResetSpecials();
    engine::Routine _DoAttackForGranade();
    engine::Routine _DoAttackForUserArtillery();
    engine::Routine _DoAttackForAircraft();
    engine::Routine _DoAttackForBomber();

    std::vector<SceneItemBaseCtrl*> _GetOpponentsOnRadius(engine::Vector3 point, float radius,
                                                          bool includeAllUnits) const;
    void DoSplashAttackOnPoint(engine::Vector3 point, float radius, bool includeAllUnits);

    // The falloff of splash and area damage: 1 at the centre, 0 at the radius and beyond. A radius of 0
    // or less gives 1 exactly at the centre and 0 elsewhere.
    static float Falloff(float distance, float radius);
    // The signed angle in degrees from +x to (dx, dy), counter-clockwise positive.
    static float SignedAngle(float dx, float dy);

private:
    // Candidates of the current search, kept to spare an allocation per frame.
    std::vector<SceneItemBaseCtrl*> candidates_;
    // The slots the search index gives for the current search.
    std::vector<std::uint32_t> slots_;
};
