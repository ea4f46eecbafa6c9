#pragma once
// The overlay's boss health bar: `instance` while it exists. The stage hands it the boss it placed.
//
// So far only those calls, which do nothing; the bar's own work fills them in.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class SceneItemBaseCtrl;

class BossHealthComponentCtrl : public engine::Component {
public:
    static inline engine::Ref<BossHealthComponentCtrl> instance;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }

    virtual void SetData(SceneItemBaseCtrl& /*boss*/) {}
    // The boss took a hit it survived.
    virtual void Refresh() {}
};
