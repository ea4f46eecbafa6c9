/*
 * Publishes the live controller as a shared instance and, on Init, resets the counters, opens the
 * main menu and sets the slot unlocks.
 */
#include "battle/SceneControllerCtrl.hpp"

#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/UIControllerCtrl.hpp"

engine::Ref<SceneControllerCtrl> SceneControllerCtrl::instance;

void SceneControllerCtrl::Awake() {
    instance = this;
    if (engine::GameObject* root = UIRoot.get()) root->SetActive(true);
    if (engine::GameObject* design = Design.get()) design->SetActive(false);
}

void SceneControllerCtrl::OnDestroy() {
    // A newer controller may already be registered and must stay so.
    if (instance.get() == this) instance.reset();
}

void SceneControllerCtrl::Init() {
    fuelRefilledByAds = 0;
    _instanceIdCounter = 100000;

    if (UIControllerCtrl* ui = UIControllerCtrl::Current()) ui->ShowMainMenuWindow();

    const Items* items = Items::instance;
    // A slot counts as unlocked when its lock is not offered, or when item data is missing.
    slotUnlockedByAds = !(items && items->slotLockWithAdsAvailable);
    slotUnlockedByPurchase = !(items && items->slotLockWithCoinsAvailable);
}
