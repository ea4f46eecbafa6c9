#pragma once
// A smaller variant of the saved-game synchronisation facade. Nothing refers to it.
//
// A scene component: the first one created becomes `instance` and survives scene loads; a later one
// does nothing. Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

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
