/*
 * Waits in a routine, then asks the current scene for an enemy building and sets its mask and
 * state.
 */
#include "units/AttackBuildingInstantiatorCtrl.hpp"

#include "battle/SceneController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "units/SceneItemBaseCtrl.hpp"

void AttackBuildingInstantiatorCtrl::Start() {
    if (buildingId != -1) StartCoroutine(_Instantiate(), "AttackBuildingInstantiator");
}

engine::Routine AttackBuildingInstantiatorCtrl::_Instantiate() {
    co_await engine::WaitForSeconds(instantiationTime);
    // Looked up after the wait, because the scene may have changed or gone by then; without one
    // nothing is placed.
    SceneController* scene = SceneController::Current();
    if (scene == nullptr) co_return;
    SceneItemBaseCtrl* building = scene->AddAttackBuilding(buildingId, true, transform().position());
    _itemInstance = building;
    if (building == nullptr) co_return;
    building->ActivateMask(scene->isGasAttackEnemy);
    building->SetRenderState(Data::State::ATTACK);
}
