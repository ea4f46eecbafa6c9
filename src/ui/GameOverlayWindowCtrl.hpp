#pragma once
// The battle overlay: a window over the battle, `instance` while it exists. The orchestrator closes it
// at the end of the war and asks it to refresh its item buttons after each courage refill.
//
// So far only those operations (the refresh does nothing yet); the panels, buttons and message log join
// it with the overlay's own work.

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

class GameOverlayWindowCtrl : public ClosableWindowCtrl {
public:
    static inline engine::Ref<GameOverlayWindowCtrl> instance;

    void Awake() override {
        ClosableWindowCtrl::Awake();
        instance = this;
    }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
        ClosableWindowCtrl::OnDestroy();
    }

    virtual void RefreshItemButtons() {}
};
