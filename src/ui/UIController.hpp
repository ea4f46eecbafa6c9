#pragma once
// The window host's front: the scene component on the interface root of the main scene, `instance` from
// its creation until it is destroyed.
//
// It passes the progress store's streak-token writes on as its own OnChangeQuestStreakCountEvent: it
// listens to the store that exists when it is created, and stops listening when it is destroyed.
//
// Main thread only.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

class UIController : public engine::Component {
public:
    // The singleton name (and template name) of the main-menu window.
    static constexpr const char* kMainMenuWindow = "main_menu_window";

    static engine::Ref<UIController> instance;

    // Raised after every write of the quest-streak token count (when it has listeners).
    engine::Event<> OnChangeQuestStreakCountEvent;

    // The window host's front, or null.
    static UIController* Current() { return instance.get(); }

    void Awake() override;
    void OnDestroy() override;

    // Opens the main-menu window through the window host (a singleton, not queued). Nothing without a
    // host.
    void ShowMainMenuWindow();
};
