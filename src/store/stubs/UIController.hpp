#pragma once
// Stand-in for the window host until the window framework is built: only what the progress store
// uses. `instance` is set while such an object exists.

#include "engine/core/Event.hpp"

class UIController {
public:
    static UIController* instance;

    UIController();
    virtual ~UIController();
    UIController(const UIController&) = delete;
    UIController& operator=(const UIController&) = delete;

    // Raised after every write of the quest-streak token count (when it has listeners).
    engine::Event<> OnChangeQuestStreakCountEvent;
};
