#pragma once
// The battlefield item: one pooled object per unit, vehicle, building or special item of either side.
// The orchestrator takes a free item from that side's pool (SceneController::AddSceneItem), activates it
// and makes it a catalogue item with SetData; the item walks, fights and dies; Unload gives it back to the
// pool by deactivating it. Nothing is freed during a battle: the next SetData starts the next life.
//
// The item's helpers sit on its own object (SceneItemBaseCtrl::BuildTemplate): the render helper (its
// renderer lives under the "RenderContainer" child), the walk helper, the attack helper, the wave-graph
// helper (it acts on enemy items only), the widget helper (its "UIContainer" rides in the render
// container, so the health bar and the texts keep to the unit's place) and the two visibility detectors
// (children outside the render container, which they switch). The walk's trench and guard reactions and
// the hits the item takes are the item's own operations.
//
// Life rules:
// 1. SetData resets every per-life field before anything can observe it: the kill and move listeners
//    are emptied first, then the position is set, so no listener of an earlier life hears the new one.
//    A record that the catalogue lacks gives one error line and an item that stays dead and unloads at
//    once (the caller's placement then shows nothing).
// 2. A dead item stays dead: Kill on a dead item does nothing; the walk refuses to start on it.
// 3. Deaths count only while the orchestrator's war runs (`warStarted`): outside it (the pools' reset
//    after a battle) Kill marks the item dead and sends no notice, counts nothing and starts no fade.
// 4. Unload delay: a dead item whose record has `destroyAfterKill` unloads more than 3.5 s of game time
//    after its death (0 s for a vehicle, but 3.5 s for the gas cloud); one without it stays until the
//    pool is reset. At that unload the death effect "DeadStateParticleSystem" shows for 5 s where the
//    renderer last stood, except for vehicles, items 66, 73, 141, 153 and 211, and without a position.
// 5. Entry: a record with `entryTime` above 0 enters (state ENTRY) for that many seconds before it may
//    walk or be a target; a player item is shielded for `initialShieldTime` seconds from its set-up.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/DataTypes.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Data {
class SceneItemData;
}
class ParticleItemCtrl;
class SceneItemAttackHelperCtrl;
class SceneItemRenderHelperCtrl;
class SceneItemSpecialHelperCtrl;
class SceneItemUIHelperCtrl;
class SceneItemWalkHelperCtrl;
class SceneItemWaveGraphHelperCtrl;

class SceneItemBaseCtrl : public engine::Component {
public:
    static constexpr float kUnloadDelay = 3.5f;
    static constexpr const char* kDeathEffect = "DeadStateParticleSystem";

    // Raised once when the item dies while a war runs; raised on every SetPosition. Emptied by SetData.
    engine::Event<> OnItemKilledEvent;
    engine::Event<> OnItemMovedEvent;

    engine::Ref<SceneItemRenderHelperCtrl> RenderHelper;
    engine::Ref<SceneItemWalkHelperCtrl> WalkHelper;
    engine::Ref<SceneItemAttackHelperCtrl> AttackHelper;
    // On enemy items only (a template may lack it).
    engine::Ref<SceneItemWaveGraphHelperCtrl> WaveGraphHelper;
    // The overhead widgets (health bar, raising texts); a template may lack it.
    engine::Ref<SceneItemUIHelperCtrl> UIHelper;
    // The money generator's and the time bomb's timers; a template may lack it.
    engine::Ref<SceneItemSpecialHelperCtrl> SpecialHelper;
    // The object where the death effect shows; set by the renderer with every state. Reset by SetData.
    engine::Ref<engine::GameObject> DeadStateParticleInstantiatePosition;

    int itemId = -1;
    // The catalogue record of `itemId`; null when the catalogue has none.
    std::shared_ptr<Data::SceneItemData> itemData;
    std::string instanceId;
    bool isEnemy = false;
    bool isBoss = false;
    int itemLevel = 0;
    // The trench last reached or passed, counted from the player's end (-1 for a new player item, 999
    // for a new enemy item), and whether the item sits in it.
    int currentTrenchIndex = -1;
    bool isInTrench = false;
    bool isDestroyed = false;
    bool isMaskActivated = false;
    // Drawn in [-1, 1] at SetData; varies the walking speed.
    float randomParameter = 0;
    bool finishedEntry = true;
    float lastAimedTime = 0;
    bool leftVisibleOnScreen = false;
    bool rightVisibleOnScreen = false;
    bool isVisibleOnScreen = false;
    int healthPoints = 0;
    // The health this life started with (its level's), the whole of the health bar.
    int fullHealthPoints = 0;
    int hitPoints = 0;
    float attackRange = 0;
    int cruelness = 0;
    // The sound played when the item dies, one of the record's comma-separated names; empty for none.
    std::string deadSound;
    // True from the item's death until it is unloaded (a dead item is still active meanwhile).
    bool waitingToUnload = false;
    float killedTime = 0;
    bool isTrenchOpenForMultiplayer = false;
    float initialShieldDeactivationTime = 0;
    bool initialShieldEnded = true;
    int _targetGuardTrench = -1;
    bool guardPositionReached = false;
    engine::Vector3 _currentPosition;
    // The effects of the latest shot, each with the generation it was shown in: when the item dies the
    // ones still showing that shot go back, and never an effect another item has taken since.
    struct AttackFx {
        engine::Ref<ParticleItemCtrl> effect;
        std::uint64_t generation = 0;
    };
    std::vector<AttackFx> _attackFxs;

    // Finds the helpers on its own object when the template did not set them.
    void Awake() override;
    // The unload after death and the end of the entry shield (rules 4 and 5).
    void Update() override;

    // Makes a pooled item the catalogue item `itemId` of that side at the position, for a new life: the
    // instance id given, or a new one from the orchestrator when empty.
    virtual void SetData(int itemId, std::string_view instanceId, bool isEnemy, engine::Vector3 position);
    void SetPosition(engine::Vector3 position);
    engine::Vector3 GetPosition() const { return _currentPosition; }
    float GetPositionX() const { return _currentPosition.x; }
    // The x every distance test of the lane uses.
    float currentPositionX() const { return _currentPosition.x; }

    // The item dies (rule 2 and 3): health and cruelness 0, the walk stops, state DESTROYED, then the
    // notices of OnUnitKilled.
    virtual void Kill();
    // The orchestrator's notice, the player's death count, the kill event, the versus lists, the boss
    // victory and the delayed fade, in that order; nothing outside a war.
    void OnUnitKilled();
    // The item leaves the field: its object is deactivated (ending its routines), its renderer goes back.
    virtual void Unload();
    void ActivateMask(bool isTrue);

    // ---- Hits and damage ----------------------------------------------------------------------------------

    // One item's single hit on this one, in this order: a gas attacker (66) does nothing to a masked item
    // or one its record makes safe from gas; the damage is the attacker's hitPoints, x 1.5 for an enemy
    // attacker in a match against the simulated opponent, x 0.2 (at least 1) on a shielded record unless
    // the attacker deals splash damage; the attacker's cruelness grows by 4; then the damage stage.
    void OnReceiveHit(SceneItemBaseCtrl& attacker);
    // The damage stage: nothing for a dead item, for a player item in a versus match other than against
    // the simulated opponent, or for a player item under the shield booster; an enemy takes double under
    // the attack booster. The damage is cut toward zero to whole points (a value that is not finite
    // counts 0). At 0 health or less the item dies; otherwise the points show as a red raising text for
    // 2 s, the health bar follows, a boss refreshes the overlay's boss bar and item 706 goes IDLE, then
    // HIT. An item that deals damage itself (hitPoints 1 or more) bleeds, dying or not.
    void OnReceiveHit(float hitpoints);
    // The attack sound, and each of the record's attack effects at the gun point (or at `position`),
    // turned by `angle` degrees, for the effect's own duration. Effects need a renderer.
    void PlayAttackEffects(float angle);
    void PlayAttackEffects(float angle, engine::Vector3 position);

    // ---- Trenches and guard positions (the walk's reactions) ----------------------------------------------

    // A player item arrives at trench t it enters: in the trench; a `runAndHit` item stops there and
    // waits for an order, any other walks on to its guard position; then the stage is told (it may move
    // the player's front).
    void OnUserUnitReachedTrench(int trenchIndex);
    // An enemy item arrives at (or is placed in) trench t: in it, stopped; the stage is told. Under the
    // timed commander (newAISystem off, no tutorial playing) it leaves again after the mission's wait,
    // unless it is one of the trench's stationary guards, and a boss reaching a trench loses the battle.
    virtual void OnEnemyUnitReachedTrench(int trenchIndex);
    void OnUnitReachedGuardPosition();
    // The item leaves its trench and walks on. Nothing for a dead item.
    virtual void OpenTrench();
    void OpenCurrentTrenchAndTriggerWalk();
    // The guard position behind the player's front (`guardDistance` before the front trench, trench 0
    // while there is none), or before the enemy's front; it only ever moves forward. True when it moved.
    bool AssignNewGuardDistance();
    bool AssignNewGuardDistanceEnemy();
    // The side's front trench moved: a guard-keeper takes its new guard position and walks to it.
    virtual void OnOccuppiedNewTrench();
    virtual void OnOccuppiedNewTrenchEnemy();

    // The state the renderer shows (kept by the render helper).
    void SetRenderState(Data::State state);
    Data::State GetRenderState() const;

    // The upgrade level of this life: the boss's level, the player's unit level, or for an enemy the
    // level of the `npcUnitUpgrades` entry with the most first-location wins at or below the player's.
    int _GetItemLevel() const;

    // Builds the battlefield-item template: the item with its helpers, the render container and the two
    // visibility detectors.
    static void BuildTemplate(engine::GameObject& root);

private:
    void _PlayAttackEffects(float angle, const engine::Vector3* position);
    // Gives back the latest shot's effects that are still showing it (the kill listener of every life).
    void _KillAttackEffects();
    void _Bleed();
    engine::Routine _Entry(float time);
    engine::Routine _LeaveTrench(float wait);
    engine::RoutineHandle _entryCoroutine;
};
