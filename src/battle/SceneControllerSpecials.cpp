// The orchestrator's side of the special weapons: projectiles and attack buildings, the special-item
// request, the artillery and aircraft aiming modes, and the two sides' reactions to gas.
#include "battle/SceneController.hpp"
#include "data/BattleRecords.hpp"
#include "data/Items.hpp"
#include "data/MissionItemData.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/time/Random.hpp"
#include "multiplayer/MC_NPCHelperCtrl.hpp"
#include "multiplayer/MultiplayerController.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "units/ItemIds.hpp"
#include "units/ProjectileCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"

namespace {

// Item id of the units OnArtilleryMode chooses from; the one furthest along x is followed by the
// range circle.
constexpr int kOfficer = 57;
constexpr int kArtillery = 76;
// Seconds between entering an aiming mode and its flag turning true. The overlay is told at the
// start of this wait, not at its end.
constexpr float kModeDelay = 0.5f;
// Campaign missions before this one never see the enemy mask against the player's gas by itself.
constexpr int kFirstMaskingMission = 27;
constexpr engine::Color kNoticeColor{1, 0.92156863f, 0.015686275f, 1};

// May be null, so each use checks the result first.
GameOverlayWindowCtrl* Overlay() {
    return GameOverlayWindowCtrl::instance.get();
}

}  // namespace

// The record's prefabName doubles as the name of the projectile pool. Null comes back for an
// unknown id, when Items is not there, or when the pool gives nothing. This form hands SetData the
// firing unit.
ProjectileCtrl* SceneController::DropProjectile(int projectileId, SceneItemBaseCtrl& parent,
                                                engine::Vector3 target) {
    const auto record = Items::instance ? Items::instance->GetProjectileItem(projectileId) : nullptr;
    if (record == nullptr) return nullptr;
    ProjectileCtrl* projectile = GetProjectileByName(record->prefabName);
    if (projectile) projectile->SetData(record, &parent, target);
    return projectile;
}

// The same steps for a shot without a firing unit: SetData gets a start point in its place.
ProjectileCtrl* SceneController::DropProjectile(int projectileId, engine::Vector3 start,
                                                engine::Vector3 target) {
    const auto record = Items::instance ? Items::instance->GetProjectileItem(projectileId) : nullptr;
    if (record == nullptr) return nullptr;
    ProjectileCtrl* projectile = GetProjectileByName(record->prefabName);
    if (projectile) projectile->SetData(record, start, target);
    return projectile;
}

// The building is taken from the enemy pool and set up as an enemy whichever side owns it; the
// real side is written afterwards. OnUnitKilled reads that flag, so it decides whether the
// building's death counts as an enemy kill.
SceneItemBaseCtrl* SceneController::AddAttackBuilding(int itemId, bool isEnemy, engine::Vector3 position) {
    SceneItemBaseCtrl* building = AddSceneItem(itemId, {}, true, position);
    if (building) building->isEnemy = isEnemy;
    return building;
}

bool SceneController::_IsSatisfyingRequirement(const Data::SceneItemData& record) const {
    for (std::size_t k = 0; k < record.requiredItems.size(); ++k) {
        // A required item without a matching count needs 0 and so passes. With requiredItems {57,
        // 60} and counts {1}, one unit of 57 is enough. An empty list is met at once.
        const int needed = k < record.numberOfItemsRequired.size() ? record.numberOfItemsRequired[k] : 0;
        if (GetUserUnitCount(record.requiredItems[k]) < needed) return false;
    }
    return true;
}

// Handles the gas mask, the artillery and the aircraft; other ids fall through without effect.
// Only the mask is paid for here, the other two just open their aiming mode. An unmet requirement
// gives a message for the artillery alone.
void SceneController::DropSpecialItem(int itemId) {
    if (!warStarted) return;
    const auto record = Items::instance ? Items::instance->GetSceneItemById(itemId) : nullptr;
    if (record == nullptr) return;
    const bool met = _IsSatisfyingRequirement(*record);
    UIController* ui = UIController::Current();
    if (met && itemId == ItemIds::GAS_MASK) {
        // Tested before UseCost, so a second request while the mask is on costs nothing.
        if (isMaskActivatedUser) {
            if (ui) ui->ShowMessageLog("Already used!", kNoticeColor, false);
        } else if (UseCost(record->cost.costType, record->cost.cost)) {
            UseMask(false);
            // Reached only after UseCost succeeded, so a request the player could not pay for is
            // not counted as used.
            IncrementUsedItems(ItemIds::GAS_MASK);
        }
    } else if (met && itemId == kArtillery) {
        // The flag is still false during the mode delay, so a second request in that time enters
        // again and restarts the wait.
        if (!isOnArtilleryMode) OnArtilleryMode();
    } else if (met && itemId == ItemIds::AIRCRAFT) {
        if (!isOnAircraftMode) OnAircraftMode();
    } else if (!met && itemId == kArtillery) {
        if (ui) ui->ShowMessageLog("No Officer!", kNoticeColor, false);
    }
}

// ---- Aiming modes
// ------------------------------------------------------------------------------------------

void SceneController::OnArtilleryMode() {
    SceneItemBaseCtrl* chosen = nullptr;
    // Lies below any expected lane position. The comparison is strict, so of two officers at the
    // same x the first in the list wins; officers at 2.5 and 4 give the one at 4.
    float best = -9999;
    for (SceneItemBaseCtrl* officer : GetUserUnits(kOfficer)) {
        if (officer->currentPositionX() > best) {
            best = officer->currentPositionX();
            chosen = officer;
        }
    }
    // With the same officer as before the listeners are already in place; adding them again would
    // run each handler twice.
    if (chosen != nullptr && chosen != artilleryControllingOfficer.get()) {
        if (SceneItemBaseCtrl* old = artilleryControllingOfficer.get()) {
            // The two listener fields hold one pair of ids, so the old officer has to be released
            // before they are overwritten.
            old->OnItemKilledEvent.Remove(_officerKilledListener);
            old->OnItemMovedEvent.Remove(_officerMovedListener);
        }
        artilleryControllingOfficer = chosen;
        _officerKilledListener = chosen->OnItemKilledEvent.Add([this] { _OnOfficerKilledEvent(); });
        _officerMovedListener = chosen->OnItemMovedEvent.Add([this] { _OnOfficerMovedEvent(); });
    }
    // Ends a wait still running from an earlier request, so that only one can set the flag.
    StopCoroutine(_OnArtilleryModeCoroutine);
    _OnArtilleryModeCoroutine = StartCoroutine(_OnArtilleryMode(), "SceneController.ArtilleryMode");
    if (GameOverlayWindowCtrl* overlay = Overlay()) overlay->OnArtilleryMode();
}

engine::Routine SceneController::_OnArtilleryMode() {
    co_await engine::WaitForSeconds(kModeDelay);
    isOnArtilleryMode = true;
}

void SceneController::_OnOfficerMovedEvent() {
    if (GameOverlayWindowCtrl* overlay = Overlay()) overlay->ResetArtilleryRangeCirclePosition();
}

void SceneController::_OnOfficerKilledEvent() {
    // Closes the mode first, so the flag and the overlay no longer depend on an officer when the
    // reference is dropped.
    ExitArtillery();
    if (SceneItemBaseCtrl* officer = artilleryControllingOfficer.get()) {
        officer->OnItemKilledEvent.Remove(_officerKilledListener);
        officer->OnItemMovedEvent.Remove(_officerMovedListener);
    }
    _officerKilledListener = _officerMovedListener = 0;
    // Unit objects are pooled, so a later officer may be this very object. Were the reference
    // kept, OnArtilleryMode would take it for the current officer and add no listeners.
    artilleryControllingOfficer.reset();
}

void SceneController::ExitArtillery() {
    isOnArtilleryMode = false;
    // Without this, leaving within the first half second would let the pending wait switch the
    // mode on again. The officer and its listeners are kept for the next entry.
    StopCoroutine(_OnArtilleryModeCoroutine);
    if (GameOverlayWindowCtrl* overlay = Overlay()) overlay->OnExitArtilleryMode();
}

// Same pattern as the artillery, with no unit to choose or follow.
void SceneController::OnAircraftMode() {
    StopCoroutine(_OnAircraftModeCoroutine);
    _OnAircraftModeCoroutine = StartCoroutine(_OnAircraftMode(), "SceneController.AircraftMode");
    if (GameOverlayWindowCtrl* overlay = Overlay()) overlay->OnAircraftMode();
}

engine::Routine SceneController::_OnAircraftMode() {
    co_await engine::WaitForSeconds(kModeDelay);
    isOnAircraftMode = true;
}

void SceneController::ExitAircraft() {
    isOnAircraftMode = false;
    // Stops a pending wait from setting the flag after the exit.
    StopCoroutine(_OnAircraftModeCoroutine);
    if (GameOverlayWindowCtrl* overlay = Overlay()) overlay->OnExitAircraftMode();
}

// ---- Gas
// -----------------------------------------------------------------------------------------------------

void SceneController::OnGasAttackStarted(bool isEnemy) {
    // isEnemy names the side that released the gas. For the enemy's gas UseMask(true) is called at
    // once; for the player's it comes after a delay, if at all.
    if (isEnemy) {
        isGasAttackEnemy = true;
        if (UIController* ui = UIController::Current())
            ui->ShowMessageLog("GAS GAS GAS!", {1, 1, 1, 1}, false);
        UseMask(true);
        return;
    }
    isGasAttackUser = true;
    if (isOnMultiplayerMode && MultiplayerController::CurrentMode() == Data::MultiplayerMode::NPC)
        if (MultiplayerController* versus = MultiplayerController::instance.get();
            versus && versus->npcHelper)
            versus->npcHelper->isMaskNeeded = true;
    // A time of 0 means no masking from here. Each call draws a new random time, so the coroutine
    // waits for its own draw and not for the one tested here.
    if (GetEnemyWearMaskTime() > 0 && gameObject().activeInHierarchy())
        StartCoroutine(_StartEnemyWearMask(), "SceneController.EnemyWearMask");
}

engine::Routine SceneController::_StartEnemyWearMask() {
    co_await engine::WaitForSeconds(GetEnemyWearMaskTime());
    // The gas may have ended during the wait; OnGasAttackEnded only clears the flag and leaves
    // this coroutine running.
    if (isGasAttackUser) UseMask(true);
}

void SceneController::OnGasAttackEnded(bool isEnemy) {
    (isEnemy ? isGasAttackEnemy : isGasAttackUser) = false;
}

// Seconds until the enemy masks against the player's gas. Mission types other than BOSSES and
// CAMPAIGN keep level and difficulty at 0, which gives 15 to 19.
float SceneController::GetEnemyWearMaskTime() const {
    const Items* items = Items::instance;
    float level = 0;
    float difficulty = 0;
    if (currentMissionType == Data::MissionType::BOSSES) {
        level =
            LocalStore::instance ? static_cast<float>(LocalStore::instance->GetBossLevel(currentMission)) : 0;
        // In a boss battle currentMission holds a boss id, so the difficulty comes from the
        // mission linked to it.
        const auto mission = items ? items->GetLinkedMissionItemFromBossId(currentMission) : nullptr;
        difficulty = mission ? static_cast<float>(static_cast<int>(mission->difficulty)) : 0;
    } else if (currentMissionType == Data::MissionType::CAMPAIGN) {
        if (currentMission < kFirstMaskingMission) return 0;
        level = static_cast<float>(currentMission);
        const auto mission = items ? items->GetMissionItem(currentMission) : nullptr;
        difficulty = mission ? static_cast<float>(static_cast<int>(mission->difficulty)) : 0;
    }
    // Seven levels take one second off. Difficulty narrows the range around a - 2: mission 35 has
    // a = 14, so difficulty 0 gives 10 to 14, difficulty 1 gives 11 to 13 and difficulty 2 exactly
    // 12.
    const float a = 19 - level / 7;
    return engine::Random::Range(difficulty + a - 4, a - difficulty);
}
