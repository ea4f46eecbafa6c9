/*
 * Construction takes over `instance`; destruction clears it only while it still names this object.
 */
#include "store/stubs/MainMenuWindowCtrl.hpp"

MainMenuWindowCtrl* MainMenuWindowCtrl::instance = nullptr;

MainMenuWindowCtrl::MainMenuWindowCtrl() {
    instance = this;
}

MainMenuWindowCtrl::~MainMenuWindowCtrl() {
    if (instance == this) instance = nullptr;
}
