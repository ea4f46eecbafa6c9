/*
 * Turns the progress store's change event into a restarting delay routine, and touches saved-game
 * text only once the cloud flag is set. Awake claims the instance and tries to subscribe; Start,
 * for that same instance, tries again and logs an error if there is still no store. Login and
 * Logout move connectionStatus, while SyncLoad and SyncUpload go through SaveGame for the document
 * text.
 */
#include "services/GameServicesController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "store/LocalStore.hpp"
#include "store/SaveGame.hpp"

namespace {

constexpr float kSaveDelay = 0.1f;

}  // namespace

engine::Ref<GameServicesController> GameServicesController::instance;

void GameServicesController::Awake() {
    // A later component leaves here, before it is made persistent or subscribed; Start repeats the
    // test, so it never listens.
    if (instance && instance.get() != this) return;
    instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    connectionStatus = ConnectionStatus::NOT_CONNECTED;
    ListenToStore();
}

void GameServicesController::Start() {
    if (instance.get() == this && !ListenToStore())
        engine::Debug::LogError("GameServicesController: no progress store to save from");
}

bool GameServicesController::ListenToStore() {
    LocalStore* store = LocalStore::instance;
    if (!store) return false;
    // Awake and Start can both get here, hence AddOnce. The owner argument is what OnDestroy uses
    // to drop the handler, which captures this.
    store->OnChangedUserDataEvent.AddOnce([this] { SaveGameProgress(); }, this);
    return true;
}

void GameServicesController::OnDestroy() {
    if (LocalStore* store = LocalStore::instance) store->OnChangedUserDataEvent.RemoveOwner(this);
    if (instance.get() == this) instance.reset();
}

void GameServicesController::Init(const std::function<void(bool)>& callback) {
    Login(callback, true);
}

void GameServicesController::Login(const std::function<void(bool)>& callback, bool /*isLoginFromAppStart*/) {
    if (!isServiceAvalable) {
        if (callback) callback(false);
        return;
    }
    connectionStatus = ConnectionStatus::CONNECTING;
}

void GameServicesController::Logout(const std::function<void()>& callback) {
    // In the other two states the callback is not called, so a caller must not wait for it.
    if (connectionStatus != ConnectionStatus::CONNECTED) return;
    connectionStatus = ConnectionStatus::NOT_CONNECTED;
    if (callback) callback();
}

void GameServicesController::SaveGameProgress() {
    // Stopping first keeps a burst down to one routine: writes at 0, 0.05 and 0.08 s leave a
    // single wait, due at 0.18 s.
    StopCoroutine(saveRoutine);
    saveRoutine = StartCoroutine(_SaveGameProgress(), "GameServicesController.SaveGameProgress");
}

engine::Routine GameServicesController::_SaveGameProgress() {
    co_await engine::WaitForSeconds(kSaveDelay);
}

void GameServicesController::ShowLeaderboardUI(std::string_view) {}
void GameServicesController::PostToLeaderboard(std::int64_t) {}
void GameServicesController::PostAllLeaderBoards() {}
void GameServicesController::SyncWithCloud() {}

void GameServicesController::OnKeyValueStoreInitialised(bool success) {
    if (success) {
        engine::Debug::Log("Saved-game storage initialised");
        isCloudInitialized = true;
    } else {
        engine::Debug::Log("Saved-game storage failed to initialise");
    }
}

int GameServicesController::GetXPFromData(std::string_view data) {
    return SaveGame::GetXPFromData(data);
}

void GameServicesController::SyncLoad(std::string_view data) {
    if (!isCloudInitialized) return;
    engine::Debug::Log("SyncLoad");
    SaveGame::SetUserDataText(data);
}

void GameServicesController::SyncUpload() {
    engine::Debug::Log("step_3");
    if (!isCloudInitialized) return;
    engine::Debug::Log("SyncUpload");
    // The document's text is what a transport would store; none is attached.
    SaveGame::GetUserDataText();
}
