/*
 * Tracks the last constructed object in `instance` until that same object is destroyed.
 */
#include "store/stubs/SceneController.hpp"

SceneController* SceneController::instance = nullptr;

SceneController::SceneController() {
    instance = this;
}

SceneController::~SceneController() {
    if (instance == this) instance = nullptr;
}
