#pragma once
// The walk helper of a battlefield item (its WalkHelper): it moves the item along the stage's waypoints,
// one waypoint at a time, and at each waypoint applies the trench rules. The reactions to a trench or a
// guard position are the item's own (SceneItemBaseCtrl::OnUserUnitReachedTrench and friends).
//
// A walk is one waypoint long: StartWalk heads for the next point in the item's direction (higher
// point indices for the player, lower for the enemy), the step arrives exactly on the point's x (no
// rounding ever carries an item past a trench), and the trench decision there either walks on
// (StopWalk, StartWalk in the same frame) or lets the item enter (OnReachedTrench). With no point left
// the item has reached its end of the lane: while the war runs an enemy loses the battle for the player,
// a player item with `crossBorder` wins it, the returning spy leaves the field, anything else stays.
//
// Trench decision at a point with trench index t (the first row that matches):
//   t = -1                                            walk on
//   the side's trench is open (IsTrenchOpen / IsTrenchOpenEnemy of the stage)   pass
//   a player item that keeps to guard positions and t < the player's front     pass
//   a boss mission and t mod 3 is not 0 (player) or not 2 (enemy)              pass
//   the record has `avoidTrench`                                               pass
//   otherwise                                                                  enter
// Passing notes t as the item's trench and walks on. The spy (348) passes every trench and keeps to no
// guard position: it walks to the point it was sent to, plants its bomb and walks back.
//
// A guard-keeping item (walkable, not `runAndHit`) stops in every frame of its walk in which it stands at
// or beyond `guardPositionX` (OnReachedGuardPosition). Until a guard position is assigned (a lane without
// trenches) there is none to reach.
//
// StartWalk refuses silently while walking, before the entry is over, while reloading, for the
// aircraft, and for a dead item: nothing restarts a corpse. Main thread only.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class AudioSource;
}
class SceneItemBaseCtrl;
class StageItemBaseCtrl;
class WaypointsHelperCtrl;

class SceneItemWalkHelperCtrl : public engine::Component {
public:
    static constexpr float kNoGuardPlayer = -999999.0f;
    static constexpr float kNoGuardEnemy = 999999.0f;

    // Raised when the item arrives at a trench it enters (with the trench index) / in every frame in
    // which a walking guard-keeper stands at or beyond its guard position.
    engine::Event<int> OnReachedTrench;
    engine::Event<> OnReachedGuardPosition;
    // Reported by the versus synchronisation; the walk does not change it.
    bool isWalking = false;
    float guardPositionX = kNoGuardPlayer;
    bool walkStarted = false;
    engine::Ref<SceneItemBaseCtrl> _parent;
    engine::Ref<engine::AudioSource> walkSound;
    // Lane units per second.
    float _speed = 1;
    engine::Vector3 _targetPosition;

    // Stores the item, runs Init, then the speed: the record's plus randomParameter x 0.1.
    void SetParent(SceneItemBaseCtrl* parent);
    // No walk, no sound, no guard position.
    void Init();
    void StartWalk();
    void StopWalk();
    void StartWalkSound();
    void StopWalkSound();
    void Unload() { StopWalkSound(); }

    // The walk step (see the header comment).
    void Update() override;

private:
    void OnArrived();
    void PassTrench(int trenchIndex);
    StageItemBaseCtrl* Stage() const;
    WaypointsHelperCtrl* Waypoints() const;
};
