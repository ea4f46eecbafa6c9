#pragma once
// A full-screen click catcher (template "Blocker", made by UIController::AddBlocker on a canvas): a
// tap on it raises OnClick once and removes it.

#include "engine/core/Event.hpp"
#include "ui/UIBehaviour.hpp"

class BlockerCtrl : public UIBehaviour {
public:
    engine::Event<> OnClick;

    // The press action of the blocker's button: OnClick, then the blocker's object is destroyed.
    void OnClickThis();

    static void RegisterTemplate();
};
