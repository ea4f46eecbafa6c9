// The orchestrator's placing of battlefield items: the player's button and drag-and-drop drops, the
// enemy's drops, masks, maximum counts, trench openings and the counts of items on the field.
#include <algorithm>

#include "battle/CameraController.hpp"
#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "multiplayer/StageMultiplayerHelperCtrl.hpp"
#include "services/SoundController.hpp"
#include "ui/TutorialController.hpp"
#include "ui/UIController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "ui/overlay/ItemButtonCtrl.hpp"
#include "units/ItemIds.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemWalkHelperCtrl.hpp"

using engine::GameObject;

namespace {

// Pools keep empty, inactive and soon-to-be-unloaded entries, so the loops over them in this file
// use this test before touching an item.
bool OnField(const SceneItemBaseCtrl* item) {
    return item != nullptr && item->gameObject().activeSelf() && !item->waitingToUnload;
}

// Null when no stage is running or the stage has no waypoints, so callers must supply their own
// fallback.
WaypointsHelperCtrl* Lane(const SceneController& scene) {
    StageItemBaseCtrl* stage = scene.stage.get();
    return stage ? stage->WaypointsHelper.get() : nullptr;
}

// A missing marker yields the origin instead of failing.
engine::Vector3 PointOf(const engine::Ref<GameObject>& point) {
    return point ? point->transform().position() : engine::Vector3{};
}

float GroundY(const SceneController& scene) {
    const StageItemBaseCtrl* stage = scene.stage.get();
    return stage && stage->GroundLevel ? stage->GroundLevel->transform().position().y : 0.0f;
}

// The overlay's button of a unit just placed starts its preparation fill.
void StartPrepareFill(int itemId) {
    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get())
        if (ItemButtonCtrl* button = overlay->GetItemButton(itemId)) button->StartProgressForPrepare();
}

// Empty names are skipped because the drop sound comes from item data and may not be set.
void PlaySound(std::string_view name, float volume) {
    if (SoundController* sound = SoundController::instance.get(); sound && !name.empty())
        sound->PlaySoundEffect(name, false, volume);
}

}  // namespace

// ---- The player's drops -----------------------------------------------------------------------------------

SceneItemBaseCtrl* SceneController::DropUnit(int itemId) {
    // A button press cancels a drag that is still armed, so the same tap cannot also place the
    // dragged item.
    ReadyDragAndDropUnit(-1);
    // The mask is an effect on the whole side and not a unit, so it takes its own path and leaves
    // lastDroppedUnit as it was.
    if (itemId == ItemIds::GAS_MASK) {
        DropMask();
        return nullptr;
    }
    SceneItemBaseCtrl* placed = DropUnit(itemId, {});
    // Stored even when the drop was refused, so lastDroppedUnit is null after a failed attempt.
    lastDroppedUnit = placed;
    if (placed) StartPrepareFill(itemId);
    return placed;
}

// The checked drop: the war must have started, the count must be below its maximum and the cost
// must be paid. DropUnitHard then does the placing.
SceneItemBaseCtrl* SceneController::DropUnit(int itemId, std::string_view instanceId) {
    if (!warStarted) return nullptr;
    // Tested before paying, so a refused drop costs nothing. With a maximum of 3, the third unit
    // is placed and the fourth is refused.
    if (GetUserUnitCount(itemId) >= GetUnitMaxCount(itemId)) {
        if (UIController* ui = UIController::Current())
            ui->ShowMessageLog("Reached maximum!", engine::Color(1, 0.92156863f, 0.015686275f, 1), false);
        return nullptr;
    }
    const auto record = Items::instance ? Items::instance->GetSceneItemById(itemId) : nullptr;
    // UseCost spends as it tests, so it has to stay the last condition before the unit is placed.
    if (record == nullptr || !UseCost(record->cost.costType, record->cost.cost)) return nullptr;
    return DropUnitHard(itemId, instanceId);
}

// Places a unit without testing the war state, the maximum or the cost; callers answer for those.
// The reinforcement pack uses it to drop units free of charge.
SceneItemBaseCtrl* SceneController::DropUnitHard(int itemId, std::string_view instanceId) {
    const WaypointsHelperCtrl* lane = Lane(*this);
    SceneItemBaseCtrl* item =
        AddSceneItem(itemId, instanceId, false, lane ? PointOf(lane->StartPoint) : engine::Vector3{});
    if (item == nullptr) return nullptr;
    if (item->WalkHelper) item->WalkHelper->StartWalk();
    // UseMask reaches only the units on the field at that moment, so one that arrives while the
    // mask is in force gets it here.
    if (isMaskActivatedUser) item->ActivateMask(true);
    PlaySound("go_main", 1);
    IncrementUsedItems(itemId);
    // Runs after the item has joined the pool, because the flags come from counting the pool.
    UpdateSniperPresence();
    return item;
}

bool SceneController::DropMask() {
    if (!warStarted) return false;
    const auto mask = Items::instance ? Items::instance->GetSceneItemById(ItemIds::GAS_MASK) : nullptr;
    // Payment happens here because UseMask charges nothing; it also serves the enemy side.
    if (mask == nullptr || !UseCost(mask->cost.costType, mask->cost.cost)) return false;
    UseMask(false);
    IncrementUsedItems(ItemIds::GAS_MASK);
    return false;
}

// Masks one side for the mask's duration. The flag covers units still to come, the loop those
// already on the field, and a held routine takes the masks off again.
void SceneController::UseMask(bool isEnemy) {
    (isEnemy ? isMaskActivatedEnemy : isMaskActivatedUser) = true;
    for (const auto& slot : (isEnemy ? enemyUnitsPooler : userUnitsPooler).pooledItems)
        if (SceneItemBaseCtrl* item = slot.get(); OnField(item)) item->ActivateMask(true);
    engine::RoutineHandle& held = isEnemy ? _maskDeactivationEnemyCoroutine : _maskDeactivationUserCoroutine;
    // Using a mask again restarts the full time instead of letting the first timer end it early.
    // With a duration of 10 seconds, a second use after 6 seconds lasts until second 16.
    StopCoroutine(held);
    const auto mask = Items::instance ? Items::instance->GetSceneItemById(ItemIds::GAS_MASK) : nullptr;
    const float duration = mask ? mask->specialItemDuration : 0.0f;
    if (gameObject().activeInHierarchy())
        held = StartCoroutine(_DeactivateMask(isEnemy, duration), "SceneController.Mask");
    // Only the player's own mask is announced to the versus helper; one applied for the enemy side
    // is not sent.
    if (!isEnemy)
        if (StageMultiplayerHelperCtrl* versus = StageMultiplayerHelperCtrl::Current())
            versus->EmitRoomActionForUseMask();
}

engine::Routine SceneController::_DeactivateMask(bool isEnemy, float duration) {
    co_await engine::WaitForSeconds(duration);
    (isEnemy ? isMaskActivatedEnemy : isMaskActivatedUser) = false;
    // The pool is walked afresh after the wait, so units placed while the mask was active lose
    // theirs too, and those that have left the field are passed over.
    for (const auto& slot : (isEnemy ? enemyUnitsPooler : userUnitsPooler).pooledItems)
        if (SceneItemBaseCtrl* item = slot.get(); OnField(item)) item->ActivateMask(false);
    if (!isEnemy)
        if (StageMultiplayerHelperCtrl* versus = StageMultiplayerHelperCtrl::Current())
            versus->EmitRoomActionForDeactivateMask();
}

// ---- Drag and drop
// -----------------------------------------------------------------------------------------

void SceneController::ReadyDragAndDropUnit(int itemId) {
    // Arms an item for dragging, or disarms with -1. An item that cannot be afforded is not armed,
    // and whatever was armed before stays so. The cost is only tested here; OnStopDragAndDrop
    // spends it.
    if (itemId == -1) {
        _readyDropUnit = -1;
        _specialItemData = nullptr;
    } else if (const auto record = Items::instance ? Items::instance->GetSceneItemById(itemId) : nullptr;
               record && IsCostAvailable(record->cost.costType, record->cost.cost)) {
        _readyDropUnit = itemId;
    }
    // Camera and overlay are told the resulting state and not the requested id, so a refused
    // request does not switch them into drag mode.
    if (CameraController* camera = CameraController::instance.get())
        camera->dragAndDropSceneItem = _readyDropUnit != -1;
    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get())
        overlay->ReadyDragAndDropUnit(_readyDropUnit);
}

// Looks the record up once and keeps it while the armed id stays the same, since IsDropAllowed
// asks for it on each drag update. The pointer is borrowed from _specialItemData and must not be
// used after the item is disarmed.
const Data::SceneItemData* SceneController::ArmedItemData() {
    if (_readyDropUnit == -1) return nullptr;
    if (!_specialItemData || _specialItemData->itemId != _readyDropUnit)
        _specialItemData = Items::instance ? Items::instance->GetSceneItemById(_readyDropUnit) : nullptr;
    return _specialItemData.get();
}

bool SceneController::IsDropAllowed(engine::Vector3 point) {
    const WaypointsHelperCtrl* lane = Lane(*this);
    const float ground = GroundY(*this);
    const float y = point.y + 0.5f;
    // The point must lie within 1 unit of the ground after the 0.5 lift. With the ground at 0, a y
    // of -1.2 becomes -0.7 and passes, while 0.6 becomes 1.1 and is refused.
    bool allowed = ground - 1 <= y && y <= ground + 1;
    const Data::SceneItemData* record = ArmedItemData();
    const float endX = lane ? PointOf(lane->EndPoint).x : 0.0f;
    // Items with a drag range may not go beyond the front unit plus their radius, nor closer than
    // 0.2 to the lane's end.
    if (allowed && record && record->dragRangeFromFrontUnit) {
        if (point.x > endX - 0.2f) allowed = false;
        const SceneItemBaseCtrl* front = GetFrontUnitUser();
        const TutorialController* tutorials = TutorialController::instance.get();
        const bool tutorial = tutorials && tutorials->isTutorialPlaying;
        const float base = front ? front->currentPositionX() : (lane ? PointOf(lane->StartPoint).x : 0.0f);
        // With the front unit at x 4 and a radius of 2 the limit is 6, or 7 during a tutorial.
        // With no unit on the field the radius counts from the lane's start and is not stretched.
        const float reach = front ? record->radius * (tutorial ? 1.5f : 1.0f) : record->radius;
        if (point.x > base + reach) allowed = false;
    }
    // These two items keep a wider gap from the lane's end, whether or not their record has a drag
    // range. If the lane ends at 8, they can be placed up to 6.5.
    if ((_readyDropUnit == ItemIds::SPY || _readyDropUnit == ItemIds::GROUND_ITEM) && point.x > endX - 1.5f)
        allowed = false;
    return allowed;
}

void SceneController::OnUpdateDragAndDrop(engine::Vector3 point) {
    // The verdict is stored because the release does not test the point again; it relies on the
    // last update.
    _allowedDragAndDropPosition = IsDropAllowed(point);
    const float ground = GroundY(*this);
    // The marker is held between the ground and 0.5 below it. With the ground at 0, a y of 0.3 is
    // lifted to 0.8 and shown at 0.
    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get())
        overlay->ShowTargetItem(true, {point.x, std::clamp(point.y + 0.5f, ground - 0.5f, ground), point.z},
                                _allowedDragAndDropPosition);
}

void SceneController::OnStopDragAndDrop(engine::Vector3 point) {
    const float ground = GroundY(*this);
    // Same lift and clamp as in OnUpdateDragAndDrop, so the item lands at the height where its
    // marker was shown.
    const float y = std::clamp(point.y + 0.5f, ground - 0.5f, ground);
    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get())
        overlay->ShowTargetItem(false, {point.x, y, point.z}, false);
    const Data::SceneItemData* record = ArmedItemData();
    // The order matters: the cost is taken only once the place is allowed and the record is known.
    if (_allowedDragAndDropPosition && record && UseCost(record->cost.costType, record->cost.cost)) {
        const int itemId = _readyDropUnit;
        const WaypointsHelperCtrl* lane = Lane(*this);
        SceneItemBaseCtrl* item = nullptr;
        // The spy enters at the start of the lane, and the release point is kept as her target.
        // Other items appear where they were released.
        if (itemId == ItemIds::SPY) {
            item = AddSceneItem(itemId, {}, false, lane ? PointOf(lane->StartPoint) : engine::Vector3{});
            spygirlTargetPosition = {point.x, y, point.z};
        } else {
            item = AddSceneItem(itemId, {}, false, {point.x, y, point.z});
        }
        lastDroppedUnit = item;
        if (item) StartPrepareFill(itemId);
        if (item && isMaskActivatedUser) item->ActivateMask(true);
        // The second mission's tutorial waits for its first grenade.
        if (TutorialController* tutorials = TutorialController::instance.get();
            item && currentMission == 2 && tutorials && tutorials->dragGranadeStepIsPlaying)
            tutorials->OnAfterDragAndDrop();
        // The record is still needed here, so disarming, which lets go of it, has to wait until
        // the end.
        PlaySound(record->dropSound, 1);
        IncrementUsedItems(itemId);
    }
    // Clearing the verdict means that a later release needs a new drag update before it can place
    // anything. Both resets run whether or not an item was placed.
    _allowedDragAndDropPosition = false;
    ReadyDragAndDropUnit(-1);
}

// ---- The enemy's drops ------------------------------------------------------------------------------------

SceneItemBaseCtrl* SceneController::DropEnemy(int unitId, engine::Vector3 position) {
    if (!warStarted) return nullptr;
    SceneItemBaseCtrl* item = AddSceneItem(unitId, {}, true, position);
    if (item == nullptr) return nullptr;
    lastDroppedEnemy = item;
    if (item->WalkHelper) item->WalkHelper->StartWalk();
    if (isMaskActivatedEnemy) item->ActivateMask(true);
    UpdateSniperPresence();
    return item;
}

SceneItemBaseCtrl* SceneController::DropEnemy(int unitId) {
    const WaypointsHelperCtrl* lane = Lane(*this);
    // Without an end point there is nowhere for the enemy to enter, so nothing is placed, rather
    // than a unit at the origin.
    if (lane == nullptr || !lane->EndPoint) return nullptr;
    return DropEnemy(unitId, PointOf(lane->EndPoint));
}

// Adds the bomb to the enemy side directly. It does not depend on warStarted and leaves
// lastDroppedEnemy unchanged.
SceneItemBaseCtrl* SceneController::DropTimeBomb(engine::Vector3 position) {
    return AddSceneItem(ItemIds::TIME_BOMB, {}, true, position);
}

// ---- Trenches ---------------------------------------------------------------------------------------------

void SceneController::OpenTrench(int trenchIndex) {
    if (!warStarted) return;
    auto& units = userUnitsPooler.pooledItems;
    // Only units waiting in this very trench are sent out; those in other trenches keep their
    // position.
    for (auto it = units.rbegin(); it != units.rend(); ++it)
        if (SceneItemBaseCtrl* item = it->get();
            OnField(item) && item->isInTrench && item->currentTrenchIndex == trenchIndex)
            item->OpenTrench();
    PlaySound("whistle", 0.35f);
    if (StageItemBaseCtrl* running = stage.get()) running->OpenTrench(trenchIndex);
}

void SceneController::OpenTrenchEnemy(int trenchIndex) {
    // Up to mission 4 the enemy's trench 0 stays shut; from mission 5 on it opens like the others.
    if (!warStarted || (trenchIndex == 0 && currentMission <= 4)) return;
    auto& units = enemyUnitsPooler.pooledItems;
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        SceneItemBaseCtrl* item = it->get();
        if (!OnField(item) || !item->isInTrench || item->currentTrenchIndex != trenchIndex || !item->itemData)
            continue;
        // Units that cannot walk, or that fight from inside the trench, stay in it when it opens.
        if (item->itemData->isWalkable && !item->itemData->inTrenchAttack) item->OpenTrench();
    }
    if (StageItemBaseCtrl* running = stage.get()) running->OpenTrenchEnemy(trenchIndex);
}

// ---- Counts
// ------------------------------------------------------------------------------------------------

void SceneController::IncrementUsedItems(int itemId) {
    // Counts uses and not units on the field: the number does not go down here when a unit is
    // lost, and an item not yet used starts from 0.
    usedItems.Set(itemId, usedItems.Get(itemId, 0) + 1);
}

int SceneController::GetUsedItemCount(int itemId) const {
    return usedItems.Get(itemId, 0);
}

namespace {

// Counts what stands on the field now, so a unit waiting to unload already frees its place under
// the maximum.
int CountOnField(const SceneItemPooler& pool, int unitId) {
    int count = 0;
    for (const auto& slot : pool.pooledItems)
        if (const SceneItemBaseCtrl* item = slot.get(); OnField(item) && item->itemId == unitId) ++count;
    return count;
}

}  // namespace

int SceneController::GetUserUnitCount(int unitId) const {
    return CountOnField(userUnitsPooler, unitId);
}

int SceneController::GetEnemyUnitCount(int unitId) const {
    return CountOnField(enemyUnitsPooler, unitId);
}

int SceneController::GetUnitMaxCount(int unitId) const {
    // An item without an entry, or a game without item data, gets 999 as its limit.
    return Items::instance ? Items::instance->maxCounts.Get(unitId, 999) : 999;
}

bool SceneController::IsMaxCountReached(int unitId) const {
    return GetUserUnitCount(unitId) >= GetUnitMaxCount(unitId);
}

// The enemy side is measured against the same limits as the player's. DropEnemy does not apply
// them, so this has to be asked before calling it.
bool SceneController::IsMaxCountReachedEnemy(int unitId) const {
    return GetEnemyUnitCount(unitId) >= GetUnitMaxCount(unitId);
}

// The pointers are borrowed from the pool and describe this moment only; a listed unit may leave
// the field later.
std::vector<SceneItemBaseCtrl*> SceneController::GetUserUnits(int unitId) const {
    std::vector<SceneItemBaseCtrl*> out;
    for (const auto& slot : userUnitsPooler.pooledItems)
        if (SceneItemBaseCtrl* item = slot.get(); OnField(item) && item->itemId == unitId)
            out.push_back(item);
    return out;
}

void SceneController::UpdateSniperPresence() {
    // Both flags are counted anew instead of being adjusted, so they are right as of the last call
    // and do not follow later losses by themselves.
    userSniperPresence = GetUserUnitCount(ItemIds::SNIPER) > 0;
    enemySniperPresence = GetEnemyUnitCount(ItemIds::SNIPER) > 0;
}
