#pragma once
// The saved-game synchronisation component the game talks to. No game-services platform is attached:
// nothing signs in, loads or stores a saved game or posts to a leaderboard. It keeps the states, the
// compare rule and the document of a synchronisation, so a transport can be attached later.
//
// It restarts its save routine on every saving write of the progress store (the store's
// OnChangedUserDataEvent; it listens from Awake when the store exists, else from Start, by which time
// the start-up sequence has made it): a wait of 0.1 s of game time after which nothing happens. A burst of
// writes therefore keeps one routine alive, which ends 0.1 s after the last write.
//
// A scene component: the first one created becomes `instance` and survives scene loads; a later one
// does nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

class GameServicesController : public engine::Component {
public:
    enum class ConnectionStatus { CONNECTING = 0, NOT_CONNECTED = 1, CONNECTED = 2 };

    // The first component created.
    static engine::Ref<GameServicesController> instance;

    ConnectionStatus connectionStatus = ConnectionStatus::NOT_CONNECTED;
    // Whether a game-services platform can be used; nothing sets it.
    bool isServiceAvalable = false;
    // The platform's saved-game storage is ready; set only by OnKeyValueStoreInitialised.
    bool isCloudInitialized = false;
    const std::string gameProgressKey = "game_save_data";
    // The running save routine.
    engine::RoutineHandle saveRoutine;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Login(callback, true). Nothing calls it.
    void Init(const std::function<void(bool)>& callback);
    // Without the service: callback(false) and nothing else. With it: CONNECTING (no sign-in follows).
    void Login(const std::function<void(bool)>& callback, bool isLoginFromAppStart);
    // Only when CONNECTED: NOT_CONNECTED, then the callback when given.
    void Logout(const std::function<void()>& callback);
    // Stops the held save routine when it still runs, then starts and holds a new one that waits 0.1 s.
    void SaveGameProgress();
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
    // Listens to the progress store's saving writes (once); false without a store.
    bool ListenToStore();
    engine::Routine _SaveGameProgress();
};
