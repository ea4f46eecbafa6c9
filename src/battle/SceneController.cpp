#include "battle/SceneController.hpp"

#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/UIController.hpp"

engine::Ref<SceneController> SceneController::instance;

void SceneController::Awake() {
    instance = this;
    if (engine::GameObject* root = UIRoot.get()) root->SetActive(true);
    if (engine::GameObject* design = Design.get()) design->SetActive(false);
}

void SceneController::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void SceneController::Init() {
    fuelRefilledByAds = 0;
    _instanceIdCounter = 100000;

    if (UIController* ui = UIController::Current()) ui->ShowMainMenuWindow();

    const Items* items = Items::instance;
    slotUnlockedByAds = !(items && items->slotLockWithAdsAvailable);
    slotUnlockedByPurchase = !(items && items->slotLockWithCoinsAvailable);
}
