/*
 * Points `instance` at the newest object until that object's destruction.
 */
#include "store/stubs/UIController.hpp"

UIController* UIController::instance = nullptr;

UIController::UIController() {
    instance = this;
}

UIController::~UIController() {
    if (instance == this) instance = nullptr;
}
