/*
 * Publishes the newest object in `instance`; destroying an older one leaves the pointer alone.
 */
#include "store/stubs/GameOverlayWindowCtrl.hpp"

GameOverlayWindowCtrl* GameOverlayWindowCtrl::instance = nullptr;

GameOverlayWindowCtrl::GameOverlayWindowCtrl() {
    instance = this;
}

GameOverlayWindowCtrl::~GameOverlayWindowCtrl() {
    if (instance == this) instance = nullptr;
}
