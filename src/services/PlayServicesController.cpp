/*
 * Chooses between the device's progress and a saved game's by comparing experience. Synchronize
 * starts a load, and the load's callback hands over to SyncUpload or SyncLoad. Loads and saves
 * share loadedData for their text and isProcessing for the outstanding work, so a save is refused
 * while either is pending. The synced flag gates the delayed saves of SaveGameProgress: they
 * upload nothing until a Synchronize has reached a decision.
 */
#include "services/PlayServicesController.hpp"

#include "app/Main.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "services/GameServicesController.hpp"
#include "store/LocalStore.hpp"
#include "store/SaveGame.hpp"
#include "ui/UtilsUi.hpp"

namespace {

constexpr float kSaveDelay = 0.1f;

}  // namespace

engine::Ref<PlayServicesController> PlayServicesController::instance;

void PlayServicesController::Awake() {
    if (instance && instance.get() != this) return;
    instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    connectionStatus = ConnectionStatus::NOT_CONNECTED;
}

void PlayServicesController::OnDestroy() {
    // A later copy must not clear the reference to the surviving first one.
    if (instance.get() == this) instance.reset();
}

void PlayServicesController::Synchronize(const std::function<void()>& callback, bool restartAppNeeded) {
    // Cleared before the load starts, so a delayed save falling due meanwhile does nothing. It
    // stays false when the load is skipped or answers "FAILED".
    synced = false;
    if (!UtilsUi::IsNetworkConnected() || connectionStatus != ConnectionStatus::CONNECTED) {
        if (callback) callback();
        return;
    }
    LoadDataFromCloud([this, callback, restartAppNeeded](const std::optional<std::string>& text) {
        if (text && *text == "FAILED") {
            if (callback) callback();
            return;
        }
        if (!text || text->empty()) {
            engine::Debug::Log("test_3");
            SyncUpload(callback);
            return;
        }
        engine::Debug::Log("test_4");
        const int deviceXp = LocalStore::instance ? LocalStore::instance->xp() : 0;
        // Equal experience restores: with 500 on the device, a saved 450 leads to an upload and a
        // saved 500 to a restore. Without a progress store the device counts as 0.
        if (GetXPFromData(*text) < deviceXp)
            SyncUpload(callback);
        else
            SyncLoad(*text, callback, restartAppNeeded);
    });
}

void PlayServicesController::SaveGameProgress() {
    // Requests closer together than the delay merge: calls at 0 and 0.05 s give one save, at about
    // 0.15 s.
    StopCoroutine(saveRoutine);
    saveRoutine = StartCoroutine(_SaveGameProgress(), "PlayServicesController.SaveGameProgress");
}

engine::Routine PlayServicesController::_SaveGameProgress() {
    co_await engine::WaitForSeconds(kSaveDelay);
    if (UtilsUi::IsNetworkConnected() && synced) {
        SaveDataToCloud(nullptr);
        if (GameServicesController* services = GameServicesController::instance.get())
            services->PostAllLeaderBoards();
    }
}

void PlayServicesController::SaveDataToCloud(const std::function<void(bool)>& callback) {
    if (!isProcessing && connectionStatus == ConnectionStatus::CONNECTED) {
        saveDataToCloudCallback = callback;
        engine::Debug::Log("saving data to cloud");
        loadedData = SaveGame::GetUserDataText();
        isProcessing = true;
        return;
    }
    // A refused save still answers, so SyncUpload's caller gets its callback.
    if (callback) callback(false);
}

void PlayServicesController::LoadDataFromCloud(
    const std::function<void(const std::optional<std::string>&)>& callback) {
    StartCoroutine(LoadDataFromCloudRoutin(callback), "PlayServicesController.LoadDataFromCloudRoutin");
}

// The callback is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first wait.
engine::Routine PlayServicesController::LoadDataFromCloudRoutin(
    std::function<void(const std::optional<std::string>&)> callback) {
    loadedData.reset();
    isProcessing = true;
    while (isProcessing)
        co_await engine::NextFrame();
    if (callback) callback(loadedData);
}

void PlayServicesController::ProcessCloudData(const std::vector<std::uint8_t>& cloudData) {
    if (cloudData.empty()) {
        engine::Debug::Log("No Data saved to the cloud");
        return;
    }
    // Must be set before isProcessing is cleared, since the waiting routine then passes loadedData
    // on.
    loadedData = BytesToString(cloudData);
}

std::string PlayServicesController::BytesToString(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> PlayServicesController::StringToBytes(std::string_view stringToConvert) {
    return std::vector<std::uint8_t>(stringToConvert.begin(), stringToConvert.end());
}

int PlayServicesController::GetXPFromData(std::string_view data) {
    return SaveGame::GetXPFromData(data);
}

void PlayServicesController::SyncLoad(std::string_view data, const std::function<void()>& callback,
                                      bool restartNeeded) {
    engine::Debug::Log("SyncLoad");
    // When called from Synchronize, `data` views the text inside loadedData, so loadedData must
    // not change before this line has read it.
    SaveGame::SetUserDataText(data);
    synced = true;
    if (restartNeeded)
        if (Main* main = Main::instance.get()) main->Restart(false);
    if (callback) callback();
}

void PlayServicesController::SyncUpload(const std::function<void()>& callback) {
    engine::Debug::Log("SyncUpload");
    // Set before the outcome is known; a failed upload leaves it true.
    synced = true;
    SaveDataToCloud([callback](bool success) {
        engine::Debug::Log(std::string("SyncUpload success: ") + (success ? "True" : "False"));
        if (callback) callback();
    });
}
