/*
 * The latest object constructed becomes `instance`, and only that object's destructor resets it.
 */
#include "store/stubs/GameServicesController.hpp"

GameServicesController* GameServicesController::instance = nullptr;

GameServicesController::GameServicesController() {
    instance = this;
}

GameServicesController::~GameServicesController() {
    if (instance == this) instance = nullptr;
}
