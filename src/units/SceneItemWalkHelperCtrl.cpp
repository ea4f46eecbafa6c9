/*
 * Moves an item along its lane, one target point at a time. StartWalk picks the point and fills
 * _targetPosition, Update steps towards it, and OnArrived either restarts the walk for the next
 * point or raises OnReachedTrench. The flag walkStarted ties these together: StartWalk refuses
 * while it is set and Update does nothing while it is clear, so a restart is StopWalk followed by
 * StartWalk. The guard check comes last in the frame, on the item's newest position.
 */
#include "units/SceneItemWalkHelperCtrl.hpp"

#include <cmath>

#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "data/SceneItemData.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "multiplayer/MultiplayerController.hpp"
#include "multiplayer/StageMultiplayerHelperCtrl.hpp"
#include "services/SoundController.hpp"
#include "units/ItemIds.hpp"
#include "units/SceneItemAttackHelperCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"

StageItemBaseCtrl* SceneItemWalkHelperCtrl::Stage() const {
    SceneController* scene = SceneController::Current();
    return scene ? scene->stage.get() : nullptr;
}

WaypointsHelperCtrl* SceneItemWalkHelperCtrl::Waypoints() const {
    StageItemBaseCtrl* stage = Stage();
    return stage ? stage->WaypointsHelper.get() : nullptr;
}

void SceneItemWalkHelperCtrl::SetParent(SceneItemBaseCtrl* parent) {
    _parent = parent;
    Init();
    const float recordSpeed = parent && parent->itemData ? parent->itemData->speed : 0.0f;
    // A record speed of 0.5 with a randomParameter of 2 gives 0.5 + 0.2 = 0.7; an item without a
    // record gets just the random part.
    _speed = recordSpeed + (parent ? parent->randomParameter : 0.0f) * 0.1f;
}

void SceneItemWalkHelperCtrl::Init() {
    StopWalkSound();
    walkStarted = false;
    const SceneItemBaseCtrl* parent = _parent.get();
    guardPositionX = parent && parent->isEnemy ? kNoGuardEnemy : kNoGuardPlayer;
}

void SceneItemWalkHelperCtrl::StartWalk() {
    SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr || item->itemData == nullptr || walkStarted || !item->finishedEntry ||
        item->isDestroyed)
        return;
    if (const SceneItemAttackHelperCtrl* attack = item->AttackHelper.get(); attack && attack->onReload)
        return;
    if (item->itemId == ItemIds::AIRCRAFT) return;
    WaypointsHelperCtrl* lane = Waypoints();
    // A lane without waypoints has no way to walk (and no end to reach).
    if (lane == nullptr || lane->Points.empty()) return;

    const Data::SceneItemData& record = *item->itemData;
    // With five points, a player item at index 2 heads for 3, and one at 4 gets 5, which is out of
    // range and means the end of the lane. An enemy at 0 gets -1, likewise its end, while one at
    // index -1 heads for 4.
    const int index = lane->PositionToPointIndex(item->GetPosition(), item->isEnemy);
    const int next = item->isEnemy ? index - 1 : index + 1;
    const int count = static_cast<int>(lane->Points.size());
    // An enemy beyond the last point has index -1; it still has its way ahead of it.
    const int ahead = (item->isEnemy && index == -1 && count > 0) ? count - 1 : next;
    if (ahead >= 0 && ahead < count) {
        // The walk's own copy, so the shifts below leave the lane's points alone. A trench point
        // at y 0.8 after one at y 1.0 becomes 0.95 for an item that walks above trenches; x stays.
        _targetPosition = lane->PointPosition(ahead);
        if (record.dragAndDrop && lane->Points[static_cast<std::size_t>(ahead)] == lane->EndPoint)
            _targetPosition.x -= 0.5f;
        // The point before a trench in lane order (none before the first point).
        if (record.walkAboveTrench && lane->IsPointIsTrench(ahead) && ahead >= 1)
            _targetPosition.y = lane->PointPosition(ahead - 1).y - 0.05f;
        // Set for an item that is not walkable too; Update then leaves it in place, and it gets
        // neither sound nor walk state.
        walkStarted = true;
        if (record.isWalkable) {
            StartWalkSound();
            item->SetRenderState(Data::State::WALK);
        }
        return;
    }

    // The item stands at or beyond its side's last point.
    if (item->itemId == ItemIds::SPY) {
        item->Unload();
        return;
    }
    SceneController* scene = SceneController::Current();
    if (scene == nullptr || !scene->warStarted || scene->warEnded) return;
    if (item->isEnemy) {
        scene->Defeated();
    } else if (record.crossBorder) {
        scene->Victory();
    }
}

void SceneItemWalkHelperCtrl::StopWalk() {
    walkStarted = false;
    if (SceneItemBaseCtrl* item = _parent.get()) item->SetRenderState(Data::State::IDLE);
    StopWalkSound();
}

void SceneItemWalkHelperCtrl::StartWalkSound() {
    const SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr || item->itemData == nullptr || item->itemData->walkSound.empty() || walkSound)
        return;
    if (SoundController* sound = SoundController::instance.get())
        walkSound = sound->PlaySoundEffect(item->itemData->walkSound, true, 1);
}

void SceneItemWalkHelperCtrl::StopWalkSound() {
    if (!walkSound) return;
    if (SoundController* sound = SoundController::instance.get()) sound->StopSound(walkSound);
    walkSound.reset();
}

void SceneItemWalkHelperCtrl::Update() {
    SceneItemBaseCtrl* item = _parent.get();
    if (!walkStarted || item == nullptr || item->itemData == nullptr || !item->itemData->isWalkable) return;
    const Data::SceneItemData& record = *item->itemData;

    // 1. Towards the target, never past it: within reach the item lands on the target exactly.
    const engine::Vector3 position = item->GetPosition();
    const engine::Vector3 left = _targetPosition - position;
    const float distance = left.Magnitude();
    const float reach = _speed * engine::Time::deltaTime();
    engine::Vector3 moved = position;
    // With 0.03 left and a reach of 0.05 the item lands on the target; with 1.0 left it covers 5 %
    // of the way. A reach that is zero, negative or NaN leaves it where it is.
    if (distance <= reach || distance == 0.0f) {
        moved = _targetPosition;
    } else if (reach > 0 && std::isfinite(reach)) {
        moved = position + left * (reach / distance);
    }
    item->SetPosition(moved);

    // 2. The player's spy plants its bomb where it was sent and turns back as an enemy.
    SceneController* scene = SceneController::Current();
    if (item->itemId == ItemIds::SPY && !item->isEnemy && scene &&
        moved.x >= scene->spygirlTargetPosition.x) {
        if (SceneItemBaseCtrl* bomb = scene->DropTimeBomb(moved)) bomb->itemLevel = item->itemLevel;
        // The enemy is dropped where the spy stands before the spy unloads, and the return keeps
        // the arrival and guard checks from running on the unloaded item.
        scene->DropEnemy(ItemIds::SPY, moved);
        item->Unload();
        return;
    }

    // 3. Arrival at the waypoint.
    const engine::Vector3 gap = _targetPosition - moved;
    if (gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < 1e-10f) OnArrived();

    // 4. The guard check, in every frame of the walk.
    if (!item->gameObject().activeSelf() || record.runAndHit) return;
    // Needed because the markers would pass the comparison below: a player item at x 3 is beyond
    // -999999 and an enemy at 3 is below 999999, so the event would fire at once.
    const bool noGuard = guardPositionX == kNoGuardPlayer || guardPositionX == kNoGuardEnemy;
    if (noGuard) return;
    const float x = item->currentPositionX();
    if (item->isEnemy ? x <= guardPositionX : x >= guardPositionX) OnReachedGuardPosition.Invoke();
}

void SceneItemWalkHelperCtrl::OnArrived() {
    SceneItemBaseCtrl* item = _parent.get();
    WaypointsHelperCtrl* lane = Waypoints();
    StageItemBaseCtrl* stage = Stage();
    const SceneController* scene = SceneController::Current();
    if (item == nullptr || lane == nullptr || stage == nullptr) return;
    const Data::SceneItemData& record = *item->itemData;
    const int t = lane->PositionToTrenchIndex(item->GetPosition());
    if (t == -1) {
        StopWalk();
        StartWalk();
        return;
    }
    const bool enemy = item->isEnemy;
    const bool open = enemy ? stage->IsTrenchOpenEnemy(t) : stage->IsTrenchOpen(t);
    // Behind a side's own front trench a unit walks on: the player's always, the enemy's in a match
    // against the simulated opponent.
    const bool npcMatch = scene && scene->isOnMultiplayerMode &&
                          MultiplayerController::CurrentMode() == Data::MultiplayerMode::NPC;
    // With the player's front at 2, this rule passes trench 1 but not 2. Enemies walk towards
    // lower indices, so for them behind means higher: with their front at 3, trench 4 is passed.
    const bool behindFront = !record.runAndHit && (enemy ? npcMatch && t > stage->occuppiedTrenchEnemy
                                                         : t < stage->occuppiedTrench);
    // In a boss mission this leaves trenches 0, 3, 6 to the player's items and 2, 5, 8 to the
    // enemy's.
    const bool bossSkip =
        scene && scene->currentMissionType == Data::MissionType::BOSSES && (enemy ? t % 3 != 2 : t % 3 != 0);
    // The spy goes where it was sent and back again, through every trench.
    const bool spy = item->itemId == ItemIds::SPY;
    if (open || behindFront || bossSkip || record.avoidTrench || spy) {
        PassTrench(t);
        return;
    }
    // The walk is not stopped here. Unless a handler calls StopWalk or moves the item on, the next
    // Update finds it on its target and raises the event again.
    OnReachedTrench.Invoke(t);
}

void SceneItemWalkHelperCtrl::PassTrench(int trenchIndex) {
    SceneItemBaseCtrl* item = _parent.get();
    // A trench already noted is not reported a second time, and an enemy item notes its trench
    // without sending a message.
    if (item && trenchIndex != item->currentTrenchIndex) {
        item->currentTrenchIndex = trenchIndex;
        if (!item->isEnemy)
            if (StageMultiplayerHelperCtrl* versus = StageMultiplayerHelperCtrl::Current()) {
                JsonValue data = JsonValue::NewObject();
                data.Add("trenchIndex", JsonValue::NewNumber(trenchIndex));
                versus->EmitRoomActionForUnitEvents(item->instanceId, "openTrenchUnit", data);
            }
    }
    StopWalk();
    StartWalk();
}
