/*
 * Keeps one component across scene loads and runs its held callback at most once between two calls
 * of Init, when the storage reports its outcome.
 */
#include "services/CloudServicesController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "store/SaveGame.hpp"

namespace {

constexpr float kSaveDelay = 0.1f;

}  // namespace

engine::Ref<CloudServicesController> CloudServicesController::instance;

void CloudServicesController::Awake() {
    // A later copy returns before DontDestroyOnLoad and so is not kept across scene loads.
    if (instance && instance.get() != this) return;
    instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void CloudServicesController::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void CloudServicesController::Init(const std::function<void()>& /*callback*/) {
    engine::Debug::Log("CloudServicesController_Init");
    callbackCalled = false;
}

void CloudServicesController::OnKeyValueStoreInitialised(bool success) {
    if (success) {
        engine::Debug::Log("Saved-game storage initialised");
        InitSync();
    }
    // Failure gets here too, so a waiting caller is released either way. The flag is set before
    // the call, so a callback that re-enters this method is not run twice.
    if (callback && !callbackCalled) {
        callbackCalled = true;
        callback();
    }
}

void CloudServicesController::InitSync() {
    // Shows nothing: the window host has no overlay message window to say "Synchronizing.." in.
}

int CloudServicesController::GetXPFromData(std::string_view data) {
    return SaveGame::GetXPFromData(data);
}

void CloudServicesController::SaveGameProgress() {
    // Stopping the earlier routine leaves one at a time: calls at 0 and 0.05 s leave only the
    // second, ending at about 0.15 s.
    StopCoroutine(saveRoutine);
    saveRoutine = StartCoroutine(_SaveGameProgress(), "CloudServicesController.SaveGameProgress");
}

engine::Routine CloudServicesController::_SaveGameProgress() {
    co_await engine::WaitForSeconds(kSaveDelay);
}
