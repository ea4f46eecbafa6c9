#pragma once
// The battle overlay: a window over the battle, `instance` while it exists. The orchestrator closes it
// at the end of the war and asks it to refresh its item buttons after each courage refill.
//
// So far only those operations (the refresh does nothing yet); the panels, buttons and message log join
// it with the overlay's own work. Its template ("GameOverlayWindow", RegisterTemplate) is a strip along
// the top saying so, which leaves the battle in view and its taps to the battle. Escape does not close
// it: in a battle Escape belongs to the overlay (it opens the pause window).

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

class SceneItemBaseCtrl;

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
    void OnEscape() override {}

    static void RegisterTemplate();
    // Stage calls: a trench's button goes, the boss scope shows for 4 s, the time-out layer shows, a
    // dialogue bubble for the item of that side; the camera panned.
    virtual void HideTrenchActionButton(int /*trenchIndex*/) {}
    virtual void ShowBossScope() {}
    virtual void OnTimeout() {}
    virtual void ShowDialogue(SceneItemBaseCtrl& /*unit*/) {}
    virtual void OnUpdateScenePan() {}
};
