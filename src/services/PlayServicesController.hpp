#pragma once
// The complete saved-game reconciliation: load the saved game, compare experience, restore or upload.
// No platform is attached and nothing calls it.
//
// A scene component: the first one created becomes `instance` and survives scene loads; a later one
// does nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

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
