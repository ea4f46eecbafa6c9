/*
 * Turns the progress store's document into text and back, and holds the states that decide when
 * that text is restored or sent. Three scene components each guard their own static instance. In
 * the fullest path, Synchronize starts a load routine that waits on isProcessing; the loaded text
 * then goes to SyncLoad, which puts it into the progress store, or is passed over for SyncUpload,
 * which takes a new text from the store. Loads and saves share isProcessing and loadedData, so one
 * has to end before the next begins. Save requests are delayed, and a new one replaces the one
 * still waiting.
 */
#include "store/SaveGameServices.hpp"

#include "app/Main.hpp"
#include "common/JsonValue.hpp"
#include "common/UtilsUi.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "store/LocalStore.hpp"
#include "store/SaveGame.hpp"

namespace {

// Seconds. Requests at 0.00, 0.05 and 0.12 leave a single wait, which ends at about 0.22.
constexpr float kSaveDelay = 0.1f;

// The device's document as text; empty without a progress store.
std::string DeviceDocumentText() {
    return LocalStore::instance ? SaveGame::GetUserData(*LocalStore::instance).ToString() : std::string();
}

// Without a progress store the text is dropped before it is even parsed.
void RestoreDocument(std::string_view text) {
    if (LocalStore::instance) SaveGame::SetUserData(*LocalStore::instance, JsonValue::Parse(text));
}

}  // namespace

// ---- GameServicesControllerCtrl -------------------------------------------------------------------------

engine::Ref<GameServicesControllerCtrl> GameServicesControllerCtrl::instance;

// Until the first Awake has run, `instance` is empty, the test below fails and the base's
// registration stands.
GameServicesControllerCtrl::GameServicesControllerCtrl() {
    // The base made this object the progress store's save target; the first component keeps that role.
    if (GameServicesControllerCtrl* first = instance.get()) GameServicesController::instance = first;
}

GameServicesControllerCtrl::~GameServicesControllerCtrl() = default;

void GameServicesControllerCtrl::Awake() {
    // A duplicate leaves before it touches the save target or asks to survive scene loads. The
    // second half of the test lets the holder itself pass.
    if (instance && instance.get() != this) return;
    instance = this;
    GameServicesController::instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    connectionStatus = ConnectionStatus::NOT_CONNECTED;
}

void GameServicesControllerCtrl::OnDestroy() {
    // Only the holder clears the reference; otherwise a duplicate destroyed with its scene would
    // make the live component unreachable through `instance`.
    if (instance.get() == this) instance.reset();
}

void GameServicesControllerCtrl::Init(const std::function<void(bool)>& callback) {
    Login(callback, true);
}

void GameServicesControllerCtrl::Login(const std::function<void(bool)>& callback,
                                       bool /*isLoginFromAppStart*/) {
    // The refusal is delivered before Login returns and leaves connectionStatus as it was.
    if (!isServiceAvalable) {
        if (callback) callback(false);
        return;
    }
    connectionStatus = ConnectionStatus::CONNECTING;
}

void GameServicesControllerCtrl::Logout(const std::function<void()>& callback) {
    if (connectionStatus != ConnectionStatus::CONNECTED) return;
    // The state changes first, so a callback that reads connectionStatus already sees
    // NOT_CONNECTED.
    connectionStatus = ConnectionStatus::NOT_CONNECTED;
    if (callback) callback();
}

void GameServicesControllerCtrl::SaveGameProgress() {
    // The stop has to come before the assignment: once the handle is overwritten, the older
    // routine can no longer be stopped through it, and both would run to their end.
    StopCoroutine(saveRoutine);
    saveRoutine = StartCoroutine(_SaveGameProgress(), "GameServicesController.SaveGameProgress");
}

engine::Routine GameServicesControllerCtrl::_SaveGameProgress() {
    co_await engine::WaitForSeconds(kSaveDelay);
}

void GameServicesControllerCtrl::ShowLeaderboardUI(std::string_view) {}
void GameServicesControllerCtrl::PostToLeaderboard(std::int64_t) {}
void GameServicesControllerCtrl::PostAllLeaderBoards() {}
void GameServicesControllerCtrl::SyncWithCloud() {}

void GameServicesControllerCtrl::OnKeyValueStoreInitialised(bool success) {
    if (success) {
        engine::Debug::Log("Saved-game storage initialised");
        isCloudInitialized = true;
    } else {
        engine::Debug::Log("Saved-game storage failed to initialise");
    }
}

int GameServicesControllerCtrl::GetXPFromData(std::string_view data) {
    return SaveGame::GetXPFromData(data);
}

void GameServicesControllerCtrl::SyncLoad(std::string_view data) {
    // Until the storage has reported success, an incoming text is ignored and the device's
    // document stays as it is.
    if (!isCloudInitialized) return;
    engine::Debug::Log("SyncLoad");
    RestoreDocument(data);
}

void GameServicesControllerCtrl::SyncUpload() {
    engine::Debug::Log("step_3");
    if (!isCloudInitialized) return;
    engine::Debug::Log("SyncUpload");
    // The document's text is what a transport would store; none is attached.
    DeviceDocumentText();
}

// ---- PlayServicesController ------------------------------------------------------------------------------

engine::Ref<PlayServicesController> PlayServicesController::instance;

void PlayServicesController::Awake() {
    if (instance && instance.get() != this) return;
    instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    connectionStatus = ConnectionStatus::NOT_CONNECTED;
}

void PlayServicesController::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void PlayServicesController::Synchronize(const std::function<void()>& callback, bool restartAppNeeded) {
    // Cleared before the network test, so after an offline or failed attempt it stays false and
    // holds back the delayed save in _SaveGameProgress.
    synced = false;
    if (!UtilsUi::IsNetworkConnected() || connectionStatus != ConnectionStatus::CONNECTED) {
        if (callback) callback();
        return;
    }
    // The callback is captured by value because this continuation runs from the load routine,
    // after Synchronize has returned. `this` is a plain pointer, so the component must still exist
    // then.
    LoadDataFromCloud([this, callback, restartAppNeeded](const std::optional<std::string>& text) {
        // The failure marker travels in the same channel as the document. It ends the attempt with
        // `synced` still false and neither side changed.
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
        // Without a progress store the device counts as 0. With 500 on the device, a loaded 300
        // leads to an upload, while 500 or 700 is restored, so a tie goes to the loaded text.
        const int deviceXp = LocalStore::instance ? LocalStore::instance->xp() : 0;
        if (GetXPFromData(*text) < deviceXp)
            SyncUpload(callback);
        else
            SyncLoad(*text, callback, restartAppNeeded);
    });
}

void PlayServicesController::SaveGameProgress() {
    StopCoroutine(saveRoutine);
    saveRoutine = StartCoroutine(_SaveGameProgress(), "PlayServicesController.SaveGameProgress");
}

engine::Routine PlayServicesController::_SaveGameProgress() {
    co_await engine::WaitForSeconds(kSaveDelay);
    // Tested after the wait, so the state at the time of saving counts, not the state at the
    // request.
    if (UtilsUi::IsNetworkConnected() && synced) {
        // The null callback makes a refused save silent. The leaderboard call below follows
        // whether or not the save was accepted.
        SaveDataToCloud(nullptr);
        if (GameServicesControllerCtrl* services = GameServicesControllerCtrl::instance.get())
            services->PostAllLeaderBoards();
    }
}

void PlayServicesController::SaveDataToCloud(const std::function<void(bool)>& callback) {
    // A save requested during a load is refused with false, not queued. This also keeps it from
    // overwriting loadedData while the load still waits for its result.
    if (!isProcessing && connectionStatus == ConnectionStatus::CONNECTED) {
        saveDataToCloudCallback = callback;
        engine::Debug::Log("saving data to cloud");
        loadedData = DeviceDocumentText();
        isProcessing = true;
        return;
    }
    if (callback) callback(false);
}

void PlayServicesController::LoadDataFromCloud(
    const std::function<void(const std::optional<std::string>&)>& callback) {
    StartCoroutine(LoadDataFromCloudRoutin(callback), "PlayServicesController.LoadDataFromCloudRoutin");
}

// The callback is taken by value so that the coroutine frame owns a copy. A reference would dangle
// after the first suspension, when the caller's function object may be gone.
engine::Routine PlayServicesController::LoadDataFromCloudRoutin(
    std::function<void(const std::optional<std::string>&)> callback) {
    // Emptied first, so a load that delivers nothing hands on no text instead of one left by an
    // earlier load or save.
    loadedData.reset();
    isProcessing = true;
    // The flag was set just above, so the routine suspends at least once before it calls back.
    while (isProcessing)
        co_await engine::NextFrame();
    // The callback receives a reference to the member itself. A callback that starts a save, as
    // the upload branch of Synchronize does, replaces that text and must have finished reading it.
    if (callback) callback(loadedData);
}

void PlayServicesController::ProcessCloudData(const std::vector<std::uint8_t>& cloudData) {
    // Leaves loadedData untouched; after the reset at the start of a load that means no text,
    // which Synchronize answers with an upload.
    if (cloudData.empty()) {
        engine::Debug::Log("No Data saved to the cloud");
        return;
    }
    loadedData = BytesToString(cloudData);
}

// Copies byte for byte with an explicit range, so a zero byte does not end the text: 0x41 0x00
// 0x42 gives a string of length 3. StringToBytes reverses it exactly.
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
    // The document is in place before the restart and the callback, so both run with the restored
    // progress.
    RestoreDocument(data);
    synced = true;
    if (restartNeeded)
        if (Main* main = Main::instance.get()) main->Restart(false);
    if (callback) callback();
}

void PlayServicesController::SyncUpload(const std::function<void()>& callback) {
    engine::Debug::Log("SyncUpload");
    // Set before the save is tried: it records the decision, not the outcome, and stays true when
    // the save is refused. A refusal reaches the continuation at once, so the caller's callback
    // still runs.
    synced = true;
    SaveDataToCloud([callback](bool success) {
        engine::Debug::Log(std::string("SyncUpload success: ") + (success ? "True" : "False"));
        if (callback) callback();
    });
}

// ---- CloudServicesController -----------------------------------------------------------------------------

engine::Ref<CloudServicesController> CloudServicesController::instance;

void CloudServicesController::Awake() {
    if (instance && instance.get() != this) return;
    instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void CloudServicesController::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void CloudServicesController::Init(const std::function<void()>& /*callback*/) {
    engine::Debug::Log("CloudServicesController_Init");
    // Re-arms the single callback call in OnKeyValueStoreInitialised.
    callbackCalled = false;
}

void CloudServicesController::OnKeyValueStoreInitialised(bool success) {
    if (success) {
        engine::Debug::Log("Saved-game storage initialised");
        InitSync();
    }
    // Reached after a failure too, so the callback learns that initialising has ended, not that it
    // succeeded.
    if (callback && !callbackCalled) {
        // Marked before the call, so a callback that leads back here is not run a second time.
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
    StopCoroutine(saveRoutine);
    saveRoutine = StartCoroutine(_SaveGameProgress(), "CloudServicesController.SaveGameProgress");
}

engine::Routine CloudServicesController::_SaveGameProgress() {
    co_await engine::WaitForSeconds(kSaveDelay);
}
