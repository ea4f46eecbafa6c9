/*
 * Numbers the handles of each scene load and zeroes them on cleanup.
 */
#include "services/GamePerformanceTunerController.hpp"

engine::Ref<GamePerformanceTunerController> GamePerformanceTunerController::instance;

void GamePerformanceTunerController::Awake() {
    if (instance && instance.get() != this) return;
    instance = this;
}

void GamePerformanceTunerController::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void GamePerformanceTunerController::OnLoadScene() {
    // The counter is not rewound by CleanupLoadingScreen, so the next load gets new numbers.
    groupHandle = nextHandle_++;
    eventHandle = nextHandle_++;
}

void GamePerformanceTunerController::CleanupLoadingScreen() {
    eventHandle = 0;
    groupHandle = 0;
}
