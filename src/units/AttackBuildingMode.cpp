// The attack helper's building mode: cycles of attack of an item placed as a building. Each cycle waits a
// random time between the record's `attackStartTimeMin` and `attackStartTimeMax`, then holds ATTACK for
// `hitTime` seconds (a gas item, 66, tells the orchestrator that its side's gas attack starts and ends
// with it) and returns to IDLE; the next cycle starts at the next update, up to `attackCycles` cycles (-1:
// without limit). The per-frame dispatch does not run this mode: attack buildings fire in the unit mode.
#include "battle/SceneController.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/time/Random.hpp"
#include "units/ItemIds.hpp"
#include "units/SceneItemAttackHelperCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"

void SceneItemAttackHelperCtrl::UpdateAttackForEnemyArtillery() {
    const SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr || item->itemData == nullptr || item->isDestroyed) return;
    if (_isAttackStartedForBuilding || _doAttackForAttackBuildingCoroutine) return;
    const int cycles = item->itemData->attackCycles;
    if (cycles != -1 && _attackCycle >= cycles) return;
    if (!gameObject().activeInHierarchy()) return;
    _doAttackForAttackBuildingCoroutine =
        StartCoroutine(_DoAttackForAttackBuilding(), "AttackHelper.Building");
}

engine::Routine SceneItemAttackHelperCtrl::_DoAttackForAttackBuilding() {
    {
        const SceneItemBaseCtrl* item = _parent.get();
        if (item == nullptr || item->itemData == nullptr) {
            _doAttackForAttackBuildingCoroutine.reset();
            co_return;
        }
        co_await engine::WaitForSeconds(
            engine::Random::Range(item->itemData->attackStartTimeMin, item->itemData->attackStartTimeMax));
    }
    SceneItemBaseCtrl* item = _parent.get();
    if (item == nullptr || item->isDestroyed || item->itemData == nullptr) {
        // A building that fell during the wait fires no more; its next life starts afresh.
        _doAttackForAttackBuildingCoroutine.reset();
        co_return;
    }
    const bool gas = item->itemId == ItemIds::GAS_CLOUD;
    const bool enemy = item->isEnemy;
    _isAttackStartedForBuilding = true;
    item->SetRenderState(Data::State::ATTACK);
    if (gas)
        if (SceneController* scene = SceneController::Current()) scene->OnGasAttackStarted(enemy);
    co_await engine::WaitForSeconds(item->itemData->hitTime);
    if (SceneItemBaseCtrl* now = _parent.get(); now && !now->isDestroyed)
        now->SetRenderState(Data::State::IDLE);
    // The gas that was announced ends with its cycle, whatever became of the item.
    if (gas)
        if (SceneController* scene = SceneController::Current()) scene->OnGasAttackEnded(enemy);
    ResetAttackForBuilding();
}

void SceneItemAttackHelperCtrl::ResetAttackForBuilding() {
    _isAttackStartedForBuilding = false;
    _doAttackForAttackBuildingCoroutine.reset();
    ++_attackCycle;
}
