#include "services/GamePerformanceTunerController.hpp"

engine::Ref<GamePerformanceTunerController> GamePerformanceTunerController::instance;

void GamePerformanceTunerController::Awake() {
    instance = this;
}

void GamePerformanceTunerController::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void GamePerformanceTunerController::OnLoadScene() {
    loadingGroupHandle = nextHandle_++;
    loadingEventHandle = nextHandle_++;
}

void GamePerformanceTunerController::CleanupLoadingScreen() {
    loadingEventHandle = 0;
    loadingGroupHandle = 0;
}
