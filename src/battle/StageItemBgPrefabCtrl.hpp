#pragma once
// A backdrop instance: made inactive under the orchestrator's StageItemBGContainer at start-up (one per
// backdrop template) and initialised once; the battle in progress activates the one its mission names.
//
// So far only its set-up hook (nothing yet) and its moving-objects component (found among its children
// when unset); the layers, tints and parallax join it with the backdrop's own work.

#include "battle/DynamicsHelperCtrl.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

class StageItemBgPrefabCtrl : public engine::Component {
public:
    engine::Ref<DynamicsHelperCtrl> DynamicsHelper;

    // Once, right after the instance is made.
    virtual void Init() {
        if (!DynamicsHelper) DynamicsHelper = gameObject().GetComponentInChildren<DynamicsHelperCtrl>(true);
    }
};
