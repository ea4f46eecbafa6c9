#pragma once
// The battle orchestrator: the scene component of the main scene, `instance` from its creation until it
// is destroyed.
//
// So far it does the orchestrator's start-up work (Init), called once by the start-up sequence at the
// end of the frame in which the main scene has loaded. The battle itself (missions, wallets, pools,
// costs, earned rewards, victory and defeat) joins it later; it then installs the progress store's
// battle queries (LocalStore::battleCostCheck, LocalStore::questRewardPayer) and listens to the store's
// OnResetAllDailyQuestsEvent. Until then the store's fallbacks for a battle that is not there hold
// (stored balances for costs, refused quest claims).
//
// Main thread only.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
}

class SceneController : public engine::Component {
public:
    static engine::Ref<SceneController> instance;

    // The root of the user interface (activated at creation) and the design-time helpers (deactivated).
    engine::Ref<engine::GameObject> UIRoot;
    engine::Ref<engine::GameObject> Design;

    // Fuel refills by advertisement since start-up.
    int fuelRefilledByAds = 0;
    // The next instance id of a battlefield item.
    int _instanceIdCounter = 0;
    // The deck's extra slot is open for the next battle (watched advertisement / paid in coins).
    bool slotUnlockedByAds = false;
    bool slotUnlockedByPurchase = false;

    // The orchestrator, or null.
    static SceneController* Current() { return instance.get(); }

    void Awake() override;
    void OnDestroy() override;

    // Start-up: counters reset, then the opening screen (the main menu), then the extra slot's flags:
    // each opens when the catalogue offers no lock of that kind.
    virtual void Init();
};
