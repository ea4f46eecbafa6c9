/*
 * Finds the interface root by casting the shared UIController instance, and passes main-menu
 * requests to the window host.
 */
#include "ui/UIControllerCtrl.hpp"

#include "ui/WindowController.hpp"

UIControllerCtrl* UIControllerCtrl::Current() {
    return dynamic_cast<UIControllerCtrl*>(UIController::instance);
}

void UIControllerCtrl::ShowMainMenuWindow() {
    if (WindowController* host = WindowController::instance.get())
        host->ShowWindow(kMainMenuWindow, kMainMenuWindow);
}
