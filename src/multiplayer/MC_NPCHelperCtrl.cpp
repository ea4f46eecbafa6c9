/*
 * Plays the enemy side of a match without a second player. CreateQuickGame picks a name and starts
 * a wait, which leads to StartGame; that loads the battle through the controller and starts a
 * decision loop that runs until the war ends. Each pass may add income, then draws an item, tests
 * it and drops it on the lane. The routines run on the controller, so their handles are kept here
 * to stop them when the match or this object goes.
 */
#include "multiplayer/MC_NPCHelperCtrl.hpp"

#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "multiplayer/MultiplayerController.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemWalkHelperCtrl.hpp"

using engine::Debug;

namespace {

bool WarEnded() {
    // No scene counts as an ended war, so code that has passed this test may use the current scene
    // without a null check.
    const SceneController* scene = SceneController::Current();
    return scene == nullptr || scene->warEnded;
}

bool OnField(const SceneItemBaseCtrl* item) {
    // The pool also lists units that are inactive or waiting to unload; those must not be touched.
    return item != nullptr && item->gameObject().activeSelf() && !item->waitingToUnload;
}

}  // namespace

MC_NPCHelperCtrl::MC_NPCHelperCtrl(MultiplayerController& host) : host_(&host) {}

MC_NPCHelperCtrl::~MC_NPCHelperCtrl() {
    DestroyQuickGame();
    // The mask expiry outlives a match, not its opponent: it would act on a destroyed object.
    if (MultiplayerController* host = host_.get()) host->StopCoroutine(_maskRoutine);
}

void MC_NPCHelperCtrl::CreateQuickGame() {
    // The upper bound is exclusive: 49 names give an index from 0 to 48.
    const int pick = engine::Random::Range(0, static_cast<int>(randomNames.size()));
    opponent = Data::UserData(userId, randomNames[static_cast<std::size_t>(pick)]);
    MultiplayerController* host = host_.get();
    if (host == nullptr) return;
    // Called once the opponent is set, because UpdateUsers copies it from here into the
    // controller's records.
    host->UpdateUsers();
    // A second call replaces the pending wait; otherwise both would run out and each would try to
    // start a battle.
    host->StopCoroutine(_matchmakingRoutine);
    const float wait = static_cast<float>(engine::Random::Range(3, 5));
    _matchmakingRoutine = host->StartCoroutine(_CreateQuickGame(wait), "NPCMatchmaking");
}

engine::Routine MC_NPCHelperCtrl::_CreateQuickGame(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    _matchmakingRoutine.reset();
    StartGame();
}

void MC_NPCHelperCtrl::StartGame() {
    const SceneController* scene = SceneController::Current();
    MultiplayerController* host = host_.get();
    if (scene == nullptr || host == nullptr || scene->warStarted) return;
    // The battle is loaded before the stage is read, so the trench count below belongs to the new
    // battle.
    host->StartGame();
    const StageItemBaseCtrl* stage = scene->stage.get();
    _difficultyLevel = engine::Random::Range(0, 10);
    _isMaskActivated = false;
    _isAircraftUsed = false;
    _isGasUsed = false;
    _moneyResource = kStartMoney;
    _startTime = engine::Time::time();
    _lastMoneyResourceUpdateTime = _startTime;
    // One past the last index, because _DecideFor counts down before it opens: with 4 trenches the
    // first one opened is 3, then 2.
    _lastOpenedTrenchIndex = stage ? stage->TrenchCount() : 0;
    host->StopCoroutine(_decisionRoutine);
    _decisionRoutine = host->StartCoroutine(_Decision(), "NPCDecision");
    Debug::Log("NPC difficulty level: " + std::to_string(_difficultyLevel));
}

engine::Routine MC_NPCHelperCtrl::_Decision() {
    co_await engine::WaitForSeconds(2);
    for (;;) {
        if (WarEnded()) co_return;
        const float now = engine::Time::time();
        // Level 0 earns 25 every 3.2 s, level 9 earns 43 every 2.3 s. As this is tested only every
        // half second, the income really lands after about 3.5 s and 2.5 s.
        if (now - _lastMoneyResourceUpdateTime >= 3.2f - 0.1f * static_cast<float>(_difficultyLevel)) {
            _moneyResource += 25 + 2 * _difficultyLevel;
            _lastMoneyResourceUpdateTime = now;
        }
        // Decided after the income, so money that has just arrived can be spent in the same pass.
        _Decide();
        co_await engine::WaitForSeconds(0.5f);
    }
}

void MC_NPCHelperCtrl::_Decide() {
    if (WarEnded()) return;
    // Drawn even when the mask rule below overrides it, so each decision takes its table draw from
    // the shared generator.
    const int id =
        _itemIDs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_itemIDs.size())))];
    _DecideFor(isMaskNeeded && !_isMaskActivated ? kMask : id);
}

void MC_NPCHelperCtrl::_DecideFor(int id) {
    if (WarEnded()) return;
    SceneController* scene = SceneController::Current();
    const Items* items = Items::instance;
    if (items == nullptr) return;

    StageItemBaseCtrl* stage = scene->stage.get();
    if (id == kOpenTrench) {
        const int count = stage ? stage->TrenchCount() : 0;
        --_lastOpenedTrenchIndex;
        if (_lastOpenedTrenchIndex < 0) _lastOpenedTrenchIndex = count;
        scene->OpenTrenchEnemy(_lastOpenedTrenchIndex);
        return;
    }
    const float elapsed = engine::Time::time() - _startTime;
    if (id == kAircraft) {
        if (_isAircraftUsed || _difficultyLevel < 4) return;
        // The threshold is drawn anew at each try, so the chance grows with time: at 60 s the
        // values 20 to 59 pass, 40 of the 80 possible. From 100 s on every try passes.
        if (!(elapsed > static_cast<float>(engine::Random::Range(20, 100)))) return;
        _isAircraftUsed = true;
    } else if (id == kGas) {
        if (_isGasUsed || _difficultyLevel < 6) return;
        if (!(elapsed > static_cast<float>(engine::Random::Range(35, 125)))) return;
        _isGasUsed = true;
    } else if (id == kMask) {
        if (_isMaskActivated || _difficultyLevel <= 2) return;
    } else if (scene->IsMaxCountReachedEnemy(id)) {
        return;
    }

    const std::shared_ptr<Data::SceneItemData> record = items->GetSceneItemById(id);
    if (!record) {
        Debug::LogError("MC_NPCHelperCtrl: no record for item " + std::to_string(id));
        return;
    }
    if (_moneyResource < record->cost.cost) return;
    // Masks act on units already in the field, so nothing is dropped on the lane for them.
    if (id == kMask) {
        UseMask();
        return;
    }

    const WaypointsHelperCtrl* lane = stage ? stage->WaypointsHelper.get() : nullptr;
    const engine::GameObject* end = lane ? lane->EndPoint.get() : nullptr;
    // The lane's far end is the default drop point, or the origin when the stage, lane or end
    // point is missing.
    engine::Vector3 position = end ? end->transform().position() : engine::Vector3{};
    if (id == kAircraft) {
        position = _GetBestPositionForAircraft();
    } else if (id == kGas && lane) {
        const int front = stage->occuppiedTrenchEnemy;
        // A front index outside the list, such as a negative one, leaves the gas at the default
        // point.
        if (front >= 0 && front < static_cast<int>(lane->Trenches.size()))
            if (const engine::GameObject* trench = lane->Trenches[static_cast<std::size_t>(front)].get())
                position = trench->transform().position();
    }
    SceneItemBaseCtrl* unit = scene->AddSceneItem(id, "", true, position);
    if (unit == nullptr) return;
    // SetEnemyMasks reached only the units on the field at that moment, so one dropped later takes
    // over the current mask state here.
    unit->ActivateMask(_isMaskActivated);
    if (SceneItemWalkHelperCtrl* walk = unit->WalkHelper.get()) walk->StartWalk();
    // Paid last, so a unit the scene did not create costs nothing.
    _moneyResource -= record->cost.cost;
}

void MC_NPCHelperCtrl::SetEnemyMasks(bool on) {
    const SceneController* scene = SceneController::Current();
    if (scene == nullptr) return;
    for (const engine::Ref<SceneItemBaseCtrl>& ref : scene->enemyUnitsPooler.pooledItems)
        if (SceneItemBaseCtrl* item = ref.get(); OnField(item)) item->ActivateMask(on);
}

void MC_NPCHelperCtrl::UseMask() {
    _isMaskActivated = true;
    SetEnemyMasks(true);
    MultiplayerController* host = host_.get();
    if (host == nullptr) return;
    const std::shared_ptr<Data::SceneItemData> record =
        Items::instance ? Items::instance->GetSceneItemById(kMask) : nullptr;
    // An expiry from an earlier use, even from the previous match, may still be running and would
    // take the new masks off too early. With a duration of 10 s and uses at 0 and 6, they come off
    // at 16.
    host->StopCoroutine(_maskRoutine);
    _maskRoutine = host->StartCoroutine(_DeactivateMask(record ? record->specialItemDuration : 0), "NPCMask");
}

engine::Routine MC_NPCHelperCtrl::_DeactivateMask(float time) {
    co_await engine::WaitForSeconds(time);
    _isMaskActivated = false;
    SetEnemyMasks(false);
}

engine::Vector3 MC_NPCHelperCtrl::_GetBestPositionForAircraft() const {
    const SceneController* scene = SceneController::Current();
    const std::vector<SceneItemBaseCtrl*> soldiers =
        scene ? scene->GetUserUnits(kSoldier) : std::vector<SceneItemBaseCtrl*>();
    if (soldiers.empty()) return {999, 999, 999};
    // With three soldiers this gives 0 or 1; with one, the range 0 to 0 gives 0.
    const int index = engine::Random::Range(0, static_cast<int>(soldiers.size()) - 1);
    return soldiers[static_cast<std::size_t>(index)]->GetPosition();
}

void MC_NPCHelperCtrl::DestroyQuickGame() {
    MultiplayerController* host = host_.get();
    // The routines run on the controller, so without it there is nothing left to stop.
    if (host == nullptr) return;
    host->StopCoroutine(_matchmakingRoutine);
    host->StopCoroutine(_decisionRoutine);
    _matchmakingRoutine.reset();
    _decisionRoutine.reset();
}
