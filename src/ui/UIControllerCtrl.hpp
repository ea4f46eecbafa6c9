#pragma once
// The window host's front as a scene component: the object that carries UIController (the interface
// root of the main scene), so that UIController::instance exists while the main scene does.
//
// Main thread only.

#include "engine/core/Component.hpp"
#include "store/stubs/UIController.hpp"

class UIControllerCtrl : public engine::Component, public UIController {
public:
    // The singleton name (and template name) of the main-menu window.
    static constexpr const char* kMainMenuWindow = "main_menu_window";

    // The carrier in the active scene, or null.
    static UIControllerCtrl* Current();

    // Opens the main-menu window through the window host (a singleton, not queued). Nothing without a
    // host.
    void ShowMainMenuWindow();
};
