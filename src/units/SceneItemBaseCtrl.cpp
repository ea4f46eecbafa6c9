#include "units/SceneItemBaseCtrl.hpp"

#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"

void SceneItemBaseCtrl::SetData(int id, std::string_view instance, bool enemy, engine::Vector3 position) {
    itemId = id;
    itemData = Items::instance ? Items::instance->GetSceneItemById(id) : nullptr;
    SceneController* scene = SceneController::instance.get();
    instanceId = !instance.empty() ? std::string(instance)
                 : scene           ? scene->GetUnusedInstanceId()
                                   : std::string();
    isEnemy = enemy;
    waitingToUnload = false;
    OnItemKilledEvent.Clear();
    transform().SetPosition(position);
}

void SceneItemBaseCtrl::Kill() {
    if (waitingToUnload) return;
    waitingToUnload = true;
    SceneController* scene = SceneController::instance.get();
    if (scene == nullptr || !scene->warStarted) return;
    if (!isEnemy) ++scene->deathCount;
    OnItemKilledEvent.Invoke();
}

void SceneItemBaseCtrl::Unload() {
    gameObject().SetActive(false);
}
