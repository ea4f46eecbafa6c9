#include "units/SceneItemBaseCtrl.hpp"

#include "engine/core/GameObject.hpp"

void SceneItemBaseCtrl::Kill() {
    if (waitingToUnload) return;
    waitingToUnload = true;
}

void SceneItemBaseCtrl::Unload() {
    gameObject().SetActive(false);
}
