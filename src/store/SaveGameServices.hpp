#pragma once
// The saved-game synchronisation facades. No game-services platform is attached to any of them: nothing
// signs in, loads or stores a saved game or posts to a leaderboard. They keep the states, the compare
// rule and the document of a synchronisation, so a transport can be attached later.
//
// - GameServicesControllerCtrl: the one the game talks to. It carries GameServicesController, the
//   progress store's view of it: every saving write of the store restarts its save routine, a wait of
//   0.1 s of game time after which nothing happens. A burst of writes therefore keeps one routine
//   alive, which ends 0.1 s after the last write.
// - PlayServicesController: the complete reconciliation (load the saved game, compare experience,
//   restore or upload). Nothing calls it.
// - CloudServicesController: a smaller variant of the same facade. Nothing refers to it.
//
// Each is a scene component: the first one created becomes `instance` and survives scene loads; a later
// one does nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "store/stubs/GameServicesController.hpp"

class GameServicesControllerCtrl : public engine::Component, public GameServicesController {
public:
    enum class ConnectionStatus { CONNECTING = 0, NOT_CONNECTED = 1, CONNECTED = 2 };

    // The first component created (GameServicesController::instance names it too).
    static engine::Ref<GameServicesControllerCtrl> instance;

    ConnectionStatus connectionStatus = ConnectionStatus::NOT_CONNECTED;
    // Whether a game-services platform can be used; nothing sets it.
    bool isServiceAvalable = false;
    // The platform's saved-game storage is ready; set only by OnKeyValueStoreInitialised.
    bool isCloudInitialized = false;
    const std::string gameProgressKey = "game_save_data";
    // The running save routine.
    engine::RoutineHandle saveRoutine;

    GameServicesControllerCtrl();
    ~GameServicesControllerCtrl() override;

    void Awake() override;
    void OnDestroy() override;

    // Login(callback, true). Nothing calls it.
    void Init(const std::function<void(bool)>& callback);
    // Without the service: callback(false) and nothing else. With it: CONNECTING (no sign-in follows).
    void Login(const std::function<void(bool)>& callback, bool isLoginFromAppStart);
    // Only when CONNECTED: NOT_CONNECTED, then the callback when given.
    void Logout(const std::function<void()>& callback);
    // Stops the held save routine when it still runs, then starts and holds a new one that waits 0.1 s.
    void SaveGameProgress() override;
    void ShowLeaderboardUI(std::string_view globalId);
    void PostToLeaderboard(std::int64_t newScore);
    void PostAllLeaderBoards();
    void SyncWithCloud();
    // Logs; success marks the storage ready. Nothing calls it.
    void OnKeyValueStoreInitialised(bool success);
    static int GetXPFromData(std::string_view data);
    // When the storage is ready: logs "SyncLoad" and restores the document text into the progress store.
    void SyncLoad(std::string_view data);
    // Logs "step_3"; when the storage is ready logs "SyncUpload" and builds the document text (which
    // goes nowhere).
    void SyncUpload();

private:
    engine::Routine _SaveGameProgress();
};

class PlayServicesController : public engine::Component {
public:
    enum class ConnectionStatus { CONNECTING = 0, NOT_CONNECTED = 1, CONNECTED = 2 };

    static engine::Ref<PlayServicesController> instance;
    static constexpr const char* m_saveFileName = "game_save_data";

    ConnectionStatus connectionStatus = ConnectionStatus::NOT_CONNECTED;
    // A load or upload decision has been taken since the last Synchronize.
    bool synced = false;
    // Show "Synchronizing.." while synchronising; nothing sets it.
    bool synchronizeWindowNeeded = false;
    engine::RoutineHandle saveRoutine;
    std::function<void(bool)> saveDataToCloudCallback;
    // The text of the last load or of the document being saved; none while nothing is loaded.
    std::optional<std::string> loadedData;
    // A platform load or save is outstanding (nothing completes one).
    bool isProcessing = false;

    void Awake() override;
    void OnDestroy() override;

    // The reconciliation: `synced` cleared; when the network is reachable and CONNECTED, loads the saved
    // game and then: "FAILED" only calls back; an empty text uploads; otherwise a saved game with less
    // experience than the device's is replaced by an upload, and one with as much or more is restored.
    // Otherwise just the callback.
    void Synchronize(const std::function<void()>& callback, bool restartAppNeeded);
    // Restarts its own 0.1 s routine; after it, when online and synced, SaveDataToCloud without callback.
    void SaveGameProgress();
    // When nothing is outstanding and CONNECTED: keeps the callback, logs "saving data to cloud", puts the
    // document's text in loadedData and marks the save outstanding. Otherwise callback(false).
    void SaveDataToCloud(const std::function<void(bool)>& callback);
    void LoadDataFromCloud(const std::function<void(const std::optional<std::string>&)>& callback);
    // Clears loadedData, marks a load outstanding, waits frame by frame while one is, then calls back.
    engine::Routine LoadDataFromCloudRoutin(std::function<void(const std::optional<std::string>&)> callback);
    // The bytes of a loaded saved game ("No Data saved to the cloud" without any).
    void ProcessCloudData(const std::vector<std::uint8_t>& cloudData);
    static std::string BytesToString(const std::vector<std::uint8_t>& bytes);
    static std::vector<std::uint8_t> StringToBytes(std::string_view stringToConvert);
    static int GetXPFromData(std::string_view data);
    // Restores the document text into the progress store, marks synced, restarts to the main menu when
    // asked, then calls back.
    void SyncLoad(std::string_view data, const std::function<void()>& callback, bool restartNeeded);
    // Marks synced and saves the device's document; the continuation logs the outcome and calls back.
    void SyncUpload(const std::function<void()>& callback);

private:
    engine::Routine _SaveGameProgress();
};

class CloudServicesController : public engine::Component {
public:
    static engine::Ref<CloudServicesController> instance;

    bool callbackCalled = false;
    const std::string gameProgressKey = "game_save_data";
    // Called once after the storage is ready; nothing assigns it.
    std::function<void()> callback;
    engine::RoutineHandle saveRoutine;

    void Awake() override;
    void OnDestroy() override;

    // Logs "CloudServicesController_Init" and clears callbackCalled; the callback is not kept.
    void Init(const std::function<void()>& callback);
    // On success logs and synchronises; then the held callback once, when one is held.
    void OnKeyValueStoreInitialised(bool success);
    void InitSync();
    static int GetXPFromData(std::string_view data);
    // Restarts a routine that waits 0.1 s and ends.
    void SaveGameProgress();

private:
    engine::Routine _SaveGameProgress();
};
